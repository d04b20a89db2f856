/*
 * Keeps the state of push buttons in a table and drives them all through one window callback.
 * Button_Create makes the window and then fills its slot; the setters change the slot under the
 * GUI lock, and a repaint request leads through WM_PAINT to Button_Paint, which draws from the
 * slot. Touch messages flip the pressed flag and notify the parent. WM_DELETE frees the slot,
 * after which button() gives null for the handle and the calls have no effect.
 */
#include "button.h"

#include <cstring>

namespace {

// The two-element arrays are indexed by state, 0 unpressed and 1 pressed. The bitmaps and the font
// are borrowed pointers, while the text is a copy.
struct ButtonState {
    bool used;
    bool pressed;
    bool flat;
    const GuiBitmap *bitmap[2];
    GuiColor textColor[2];
    GuiColor bkColor[2];
    char text[64];
    const GuiFont *font;
};

// Indexed by the window handle.
ButtonState g_buttons[WM_MAX_WINDOWS];

// The window test comes first, so the table is indexed only with a handle that Wm_IsWindow
// accepts; a window that is not a button fails on the used flag.
ButtonState *button(WmHWin h)
{
    return Wm_IsWindow(h) && g_buttons[h].used ? &g_buttons[h] : nullptr;
}

// Light top and left edges look raised; swapping the two colours when pressed makes the face look
// sunken.
void drawFrame(const GuiRect &r, bool pressed)
{
    const GuiColor light = 0xFFFFFF, dark = 0x555555;
    Gui_SetColor(pressed ? dark : light);
    Gui_DrawHLine(r.y0, r.x0, r.x1);
    Gui_DrawVLine(r.x0, r.y0, r.y1);
    Gui_SetColor(pressed ? light : dark);
    Gui_DrawHLine(r.y1, r.x0, r.x1);
    Gui_DrawVLine(r.x1, r.y0, r.y1);
}

void buttonCallback(WmMessage *msg)
{
    ButtonState *b = button(msg->hWin);
    // Button_Create marks the slot only after the window exists, so a message sent during creation
    // takes this path.
    if (!b) {
        Wm_DefaultProc(msg);
        return;
    }
    switch (msg->msgId) {
    case WM_PAINT: Button_Paint(msg->hWin); break;
    case WM_DELETE: b->used = false; break;
    case WM_TOUCH: {
        const GuiRect r = Wm_GetWindowRect(msg->hWin);
        // The rectangle's far edges are inclusive: for x0 = 10 and x1 = 49, x from 0 to 39 is
        // inside.
        const bool inside = msg->x >= 0 && msg->y >= 0 && msg->x <= r.x1 - r.x0 &&
                            msg->y <= r.y1 - r.y0;
        // The parent hears only of changes: holding still sends nothing, sliding out and back in
        // sends a second click, and lifting outside after sliding out sends no release.
        if (msg->data && inside && !b->pressed) {
            b->pressed = true;
            Wm_InvalidateWindow(msg->hWin);
            Wm_NotifyParent(msg->hWin, WM_NOTIFICATION_CLICKED);
        } else if (msg->data && !inside && b->pressed) {
            b->pressed = false;
            Wm_InvalidateWindow(msg->hWin);
            Wm_NotifyParent(msg->hWin, WM_NOTIFICATION_MOVED_OUT);
        } else if (!msg->data && b->pressed) {
            b->pressed = false;
            Wm_InvalidateWindow(msg->hWin);
            Wm_NotifyParent(msg->hWin, WM_NOTIFICATION_RELEASED);
        }
        break;
    }
    default: Wm_DefaultProc(msg); break;
    }
}

}  // namespace

WmHWin Button_Create(int x, int y, int w, int h, WmHWin parent, int id, int flags)
{
    Gui_Lock();
    const WmHWin handle = Wm_CreateWindowAsChild(x, y, w, h, parent, flags, buttonCallback);
    if (handle) {
        // Wipes whatever an earlier button left in this slot, since WM_DELETE only clears the used
        // flag.
        g_buttons[handle] = ButtonState{};
        g_buttons[handle].used = true;
        g_buttons[handle].bkColor[0] = g_buttons[handle].bkColor[1] = 0xC0C0C0;
        Wm_SetId(handle, id);
    }
    Gui_Unlock();
    return handle;
}

void Button_SetBitmap(WmHWin h, int state, const GuiBitmap *bitmap)
{
    Gui_Lock();
    if (ButtonState *b = button(h); b && (state == 0 || state == 1)) {
        b->bitmap[state] = bitmap;
        Wm_InvalidateWindow(h);
    }
    Gui_Unlock();
}

void Button_SetText(WmHWin h, const char *text)
{
    Gui_Lock();
    if (ButtonState *b = button(h)) {
        // Copies at most 63 bytes and cuts the rest; strncpy adds no terminator to a text that
        // fills them, so the next line does.
        std::strncpy(b->text, text ? text : "", sizeof b->text - 1);
        b->text[sizeof b->text - 1] = 0;
        Wm_InvalidateWindow(h);
    }
    Gui_Unlock();
}

// The pointer leads into the slot, so a later Button_SetText on the same handle changes what it
// shows.
const char *Button_GetText(WmHWin h)
{
    const ButtonState *b = button(h);
    return b ? b->text : "";
}

// Requests no repaint, so the new colour shows at the next paint.
void Button_SetTextColor(WmHWin h, int state, GuiColor color)
{
    Gui_Lock();
    if (ButtonState *b = button(h); b && (state == 0 || state == 1))
        b->textColor[state] = color;
    Gui_Unlock();
}

void Button_SetBkColor(WmHWin h, int state, GuiColor color)
{
    Gui_Lock();
    if (ButtonState *b = button(h); b && (state == 0 || state == 1))
        b->bkColor[state] = color;
    Gui_Unlock();
}

const GuiFont *Button_GetFont(WmHWin h)
{
    Gui_Lock();
    const ButtonState *b = button(h);
    const GuiFont *font = b ? b->font : nullptr;
    Gui_Unlock();
    return font;
}

void Button_SetFont(WmHWin h, const GuiFont *font)
{
    Gui_Lock();
    if (ButtonState *b = button(h)) {
        b->font = font;
        Wm_InvalidateWindow(h);
    }
    Gui_Unlock();
}

void Button_SetFlat(WmHWin h, bool flat)
{
    Gui_Lock();
    if (ButtonState *b = button(h))
        b->flat = flat;
    Gui_Unlock();
}

bool Button_IsPressed(WmHWin h)
{
    Gui_Lock();
    const ButtonState *b = button(h);
    const bool pressed = b && b->pressed;
    Gui_Unlock();
    return pressed;
}

// Puts back the selected window, the font and the text mode it changes, so that other drawing code
// finds them as it left them.
void Button_Paint(WmHWin h)
{
    Gui_Lock();
    ButtonState *b = button(h);
    if (!b) {
        Gui_Unlock();
        return;
    }
    const WmHWin previous = Wm_SelectWindow(h);
    const GuiRect r = Wm_GetWindowRect(h);
    const int state = b->pressed ? 1 : 0;
    const int shift = b->pressed && !b->flat ? 1 : 0;
    if (const GuiBitmap *bm = b->bitmap[state]) {
        Gui_DrawBitmap(r.x0 + shift, r.y0 + shift, bm->xSize, bm->ySize, bm->bitsPerPixel,
                       bm->bytesPerLine, bm->data, bm->palette);
    } else {
        Gui_SetBkColor(b->bkColor[state]);
        Gui_ClearRect(r.x0, r.y0, r.x1, r.y1);
    }
    if (b->text[0]) {
        Gui_SetColor(b->textColor[state]);
        const GuiFont *previousFont = b->font ? Gui_SetFont(b->font) : nullptr;
        const int mode = Gui_SetTextMode(GUI_TM_TRANS);
        const int w = Gui_GetStringDistX(b->text);
        // Centres the text: with x0 = 10, x1 = 49 and a width of 20, it starts at 10 + (40 - 20) /
        // 2 = 20, or at 21 while a button that is not flat is pressed.
        Gui_DispStringAt(b->text, r.x0 + (r.x1 - r.x0 + 1 - w) / 2 + shift,
                         r.y0 + (r.y1 - r.y0 + 1 - Gui_GetFontSizeY()) / 2 + shift);
        Gui_SetTextMode(mode);
        if (previousFont)
            Gui_SetFont(previousFont);
    }
    if (!b->flat)
        drawFrame(r, b->pressed);
    Wm_SelectWindow(previous);
    Gui_Unlock();
}
