/*
 * Draws and runs frame windows: an optional title bar, with or without a close button, over a
 * client window. Framewin_Create sets up a slot in g_frames under the frame's handle, then makes
 * the client and the button as children; frameCallback paints the frame and deletes it once the
 * button is released. Getters read the slot through readFrame, which gives a fallback value for a
 * handle that is no frame; setters lock, change the slot and invalidate the window. WM_DELETE
 * marks the slot as unused.
 */
#include "framewin.h"

#include "button.h"
#include "guifonts.h"

#include <cstring>

namespace {

constexpr int CLOSE_BUTTON_ID = 0x1FF;
constexpr GuiColor TITLE_COLOR = 0x800000;   // dark blue
constexpr GuiColor FRAME_COLOR = 0xC0C0C0;

struct FrameState {
    bool used;
    int titleHeight;
    WmHWin client;
    WmHWin close;
    const GuiFont *font;
    bool centred;
    GuiColor titleColor;
    char title[48];
};

FrameState g_frames[WM_MAX_WINDOWS];

FrameState *frame(WmHWin h)
{
    return Wm_IsWindow(h) && g_frames[h].used ? &g_frames[h] : nullptr;
}

// What `read` takes from the frame under the kit's lock; `none` when h is no frame.
template <typename T, typename Read>
T readFrame(WmHWin h, T none, Read read)
{
    Gui_Lock();
    const FrameState *f = frame(h);
    const T value = f ? read(*f) : none;
    Gui_Unlock();
    return value;
}

// The width of the title bar left of the close button.
int titleRoom(const FrameState &f, const GuiRect &r)
{
    const int width = r.x1 - r.x0 + 1;
    // Without a live close button the title has the full width; otherwise its room ends where the
    // button starts. A frame 200 wide with a title bar of 24 has a 20 pixel button at x 178, so
    // the room is 178.
    if (!Wm_IsWindow(f.close))
        return width;
    return Wm_GetWindowRect(f.close).x0 - r.x0;
}

void frameCallback(WmMessage *msg)
{
    FrameState *f = frame(msg->hWin);
    if (!f) {
        Wm_DefaultProc(msg);
        return;
    }
    switch (msg->msgId) {
    case WM_PAINT: {
        const GuiRect r = Wm_GetWindowRect(msg->hWin);
        if (f->titleHeight > 0) {
            Gui_SetColor(f->titleColor);
            Gui_FillRect(r.x0, r.y0, r.x1, r.y0 + f->titleHeight - 1);
            Gui_SetColor(GUI_WHITE);
            const int mode = Gui_SetTextMode(GUI_TM_TRANS);
            // The font is set before x and y are worked out, because Gui_GetStringDistX and
            // Gui_GetFontSizeY measure with the current font.
            const GuiFont *old = Gui_SetFont(f->font ? f->font : &GuiFont_Prop13);
            // Centred in the room the close button leaves, so that it never covers the title.
            const int room = titleRoom(*f, r);
            // With a room of 178 and a title 60 wide, x lies 59 pixels from the left edge.
            const int x = f->centred ? r.x0 + (room - Gui_GetStringDistX(f->title)) / 2 : r.x0 + 3;
            Gui_DispStringAt(f->title, x, r.y0 + (f->titleHeight - Gui_GetFontSizeY()) / 2);
            Gui_SetFont(old);
            Gui_SetTextMode(mode);
        }
        Gui_SetColor(FRAME_COLOR);
        Gui_FillRect(r.x0, r.y0 + f->titleHeight, r.x1, r.y1);
        break;
    }
    case WM_NOTIFY_PARENT:
        // This deletes the very window whose message is being handled, so f is not touched
        // afterwards.
        if (msg->hWinSrc == f->close && msg->data == WM_NOTIFICATION_RELEASED)
            Wm_DeleteWindow(msg->hWin);
        break;
    case WM_DELETE: f->used = false; break;
    default: Wm_DefaultProc(msg); break;
    }
}

}  // namespace

WmHWin Framewin_Create(const char *title, int x, int y, int w, int h, WmHWin parent, int flags,
                       int titleHeight, bool closeButton)
{
    Gui_Lock();
    const WmHWin handle = Wm_CreateWindowAsChild(x, y, w, h, parent, flags, frameCallback);
    if (handle) {
        FrameState &f = g_frames[handle];
        f = FrameState{};
        f.used = true;
        // A title bar that would leave no room for the client, or a height below 1, is dropped: 30
        // in a frame 30 high becomes 0.
        f.titleHeight = titleHeight > 0 && titleHeight < h ? titleHeight : 0;
        f.titleColor = TITLE_COLOR;
        // At most 47 characters are copied into a slot that was zeroed above, so the last byte
        // still ends the string.
        std::strncpy(f.title, title ? title : "", sizeof f.title - 1);
        f.client = Wm_CreateWindowAsChild(0, f.titleHeight, w, h - f.titleHeight, handle,
                                          WM_CF_SHOW, nullptr);
        if (f.titleHeight > 0 && closeButton) {
            // The button is square, with 2 pixels left free above, below and at its right.
            const int side = f.titleHeight - 4;
            f.close = Button_Create(w - side - 2, 2, side, side, handle, CLOSE_BUTTON_ID,
                                    WM_CF_SHOW);
            Button_SetText(f.close, "x");
        }
    }
    Gui_Unlock();
    return handle;
}

WmHWin Framewin_GetClientWindow(WmHWin h)
{
    return readFrame(h, WmHWin(0), [](const FrameState &f) { return f.client; });
}

void Framewin_SetFont(WmHWin h, const GuiFont *font)
{
    Gui_Lock();
    if (FrameState *f = frame(h)) {
        f->font = font;
        Wm_InvalidateWindow(h);
    }
    Gui_Unlock();
}

const GuiFont *Framewin_GetFont(WmHWin h)
{
    return readFrame(h, static_cast<const GuiFont *>(nullptr),
                     [](const FrameState &f) { return f.font; });
}

int Framewin_GetTitleHeight(WmHWin h)
{
    return readFrame(h, 0, [](const FrameState &f) { return f.titleHeight; });
}

void Framewin_SetTitleCentred(WmHWin h, bool centred)
{
    Gui_Lock();
    if (FrameState *f = frame(h); f && f->centred != centred) {
        f->centred = centred;
        Wm_InvalidateWindow(h);
    }
    Gui_Unlock();
}

void Framewin_SetTitleColor(WmHWin h, GuiColor color)
{
    Gui_Lock();
    if (FrameState *f = frame(h); f && f->titleColor != color) {
        f->titleColor = color;
        Wm_InvalidateWindow(h);
    }
    Gui_Unlock();
}

int Framewin_GetTitleRoom(WmHWin h)
{
    return readFrame(h, 0, [h](const FrameState &f) { return titleRoom(f, Wm_GetWindowRect(h)); });
}

GuiColor Framewin_GetTitleColor(WmHWin h)
{
    return readFrame(h, GuiColor(0), [](const FrameState &f) { return f.titleColor; });
}
