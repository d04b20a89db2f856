// The kit's button widget: a window that shows a bitmap or a text per state (unpressed,
// pressed) and tells its parent when it is clicked, released, or left while pressed.
#pragma once

#include "wm.h"

// A 16-bit RGB565 bitmap as the buttons and the picture items blit it.
struct GuiBitmap {
    int xSize;
    int ySize;
    int bytesPerLine;
    int bitsPerPixel;
    const uint8_t *data;
    const uint16_t *palette;  // nullptr: the pixels are the colour indexes
};

constexpr int BUTTON_CI_UNPRESSED = 0;
constexpr int BUTTON_CI_PRESSED = 1;

WmHWin Button_Create(int x, int y, int w, int h, WmHWin parent, int id, int flags);
// The bitmap is kept by address: it must live as long as the button shows it.
void Button_SetBitmap(WmHWin h, int state, const GuiBitmap *bitmap);
void Button_SetText(WmHWin h, const char *text);
const char *Button_GetText(WmHWin h);  // "" for no button
void Button_SetTextColor(WmHWin h, int state, GuiColor color);
void Button_SetBkColor(WmHWin h, int state, GuiColor color);
// The font of the button's text; nullptr draws it in the font selected at paint time.
void Button_SetFont(WmHWin h, const GuiFont *font);
const GuiFont *Button_GetFont(WmHWin h);  // nullptr: the kit's current font
// A flat button has no raised frame and does not shift its face when pressed.
void Button_SetFlat(WmHWin h, bool flat);
bool Button_IsPressed(WmHWin h);
// Draws the button's face into the selected window (its paint).
void Button_Paint(WmHWin h);
