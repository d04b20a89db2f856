// The kit's TEXT and EDIT widgets: a window that shows one text (several lines split at '\n') in
// its font, colour and alignment. A TEXT is transparent unless given a background and hands
// touches on to its parent, so a text laid over a button leaves the button its touches; an EDIT
// has a frame, a background, and a maximum length. Every call takes the GUI lock.
#pragma once

#include "wm.h"

constexpr int TEXT_ALIGN_LEFT = 0;
constexpr int TEXT_ALIGN_RIGHT = 1;
constexpr int TEXT_ALIGN_HCENTER = 2;
constexpr int TEXT_ALIGN_TOP = 0;
constexpr int TEXT_ALIGN_BOTTOM = 4;
constexpr int TEXT_ALIGN_VCENTER = 12;  // the kit's value: top and bottom bits together
constexpr int TEXT_HALIGN_MASK = 3;
constexpr int TEXT_VALIGN_MASK = 12;
constexpr GuiColor TEXT_NO_BACKGROUND = 0xFF000000u;

constexpr int TEXT_MAX_LENGTH = 256;

WmHWin Text_Create(int x, int y, int w, int h, WmHWin parent, int id, int flags, const char *text,
                   int align);
bool Text_IsText(WmHWin h);
void Text_SetText(WmHWin h, const char *text);
const char *Text_GetText(WmHWin h);  // the text shown; "" for no text window
void Text_SetTextColor(WmHWin h, GuiColor color);
void Text_SetBkColor(WmHWin h, GuiColor color);  // TEXT_NO_BACKGROUND: transparent
void Text_SetFont(WmHWin h, const GuiFont *font);
const GuiFont *Text_GetFont(WmHWin h);  // nullptr: the kit's current font
void Text_SetTextAlign(WmHWin h, int align);

WmHWin Edit_Create(int x, int y, int w, int h, WmHWin parent, int id, int maxLength, int flags);
bool Edit_IsEdit(WmHWin h);
void Edit_SetText(WmHWin h, const char *text);
const char *Edit_GetText(WmHWin h);
void Edit_SetBkColor(WmHWin h, GuiColor color);
GuiColor Edit_GetBkColor(WmHWin h);
void Edit_SetTextColor(WmHWin h, GuiColor color);
void Edit_SetFont(WmHWin h, const GuiFont *font);
void Edit_SetTextAlign(WmHWin h, int align);
void Edit_SetMaxLength(WmHWin h, int maxLength);

// Draws a text of one or more lines inside a rectangle of the selected window (panel
// coordinates) in the current font, colour and text mode, at most `maxLength` bytes.
void Gui_DispStringInRect(const char *text, const GuiRect &rect, int align, int maxLength);
