/*
 * Builds a dialog out of a frame window and the children listed in a widget table, and keeps one
 * state slot for each, found by the client window's handle. clientCallback sits on the client
 * window: it fills the background, then passes messages on to the dialog's own callback. The
 * public calls take the GUI lock and look the slot up again from a window handle, so a handle that
 * leads to no dialog gives 0, false or no effect. A slot is in use from Dialog_CreateIndirect
 * until the client window gets WM_DELETE.
 */
#include "dialog.h"

#include "button.h"
#include "framewin.h"
#include "slider.h"
#include "textwidget.h"

namespace {

struct DialogState {
    bool used;
    WmHWin frame;
    WmHWin client;
    WmCallback callback;
    GuiColor clientColor;
    int childCount;
    WmHWin children[DIALOG_MAX_CHILDREN];
    int ids[DIALOG_MAX_CHILDREN];
};

// Indexed by the client window's handle.
DialogState g_dialogs[WM_MAX_WINDOWS];

struct Lock {
    Lock() { Gui_Lock(); }
    ~Lock() { Gui_Unlock(); }
};

DialogState *byClient(WmHWin client)
{
    return Wm_IsWindow(client) && g_dialogs[client].used ? &g_dialogs[client] : nullptr;
}

// The frame stored in the slot has to match too, so a plain frame window made outside this code
// does not pass for a dialog.
DialogState *byFrame(WmHWin frame)
{
    const WmHWin client = Framewin_GetClientWindow(frame);
    DialogState *d = byClient(client);
    return d && d->frame == frame ? d : nullptr;
}

void clientCallback(WmMessage *msg)
{
    DialogState *d = byClient(msg->hWin);
    if (!d) {
        Wm_DefaultProc(msg);
        return;
    }
    const WmCallback user = d->callback;
    if (msg->msgId == WM_PAINT) {
        const GuiRect r = Wm_GetWindowRect(msg->hWin);
        // The old background colour is put back after the fill, so the user callback paints over
        // it with the colour that was set before.
        const GuiColor bk = Gui_GetBkColor();
        Gui_SetBkColor(d->clientColor);
        Gui_ClearRect(r.x0, r.y0, r.x1, r.y1);
        Gui_SetBkColor(bk);
    }
    if (msg->msgId == WM_DELETE) {
        // The user callback runs first, while the dialog's slot can still be looked up; clearing
        // `used` ends that.
        if (user)
            user(msg);
        d->used = false;
        return;
    }
    if (user)
        user(msg);
    else
        Wm_DefaultProc(msg);
}

}  // namespace

WmHWin Dialog_CreateIndirect(const DialogWidget *table, int count, WmCallback callback,
                             WmHWin parent)
{
    if (!table || count < 1 || table[0].kind != DIALOG_FRAMEWIN)
        return 0;
    Lock lock;
    const DialogWidget &f = table[0];
    const WmHWin frame = Framewin_Create(f.text, f.x, f.y, f.w, f.h,
                                         parent ? parent : Wm_GetDesktopWindow(),
                                         WM_CF_SHOW | WM_CF_STAYONTOP, f.para, false);
    if (!frame)
        return 0;
    const WmHWin client = Framewin_GetClientWindow(frame);
    DialogState &d = g_dialogs[client];
    d = DialogState{};
    d.used = true;
    d.frame = frame;
    d.client = client;
    d.clientColor = 0xC0C0C0;
    Wm_SetId(frame, f.id);
    Wm_SetCallback(client, clientCallback);
    // Entry 0 is the frame. An entry of another kind, or one whose widget could not be made, takes
    // no place, so children and ids stay packed and in step.
    for (int i = 1; i < count && d.childCount < DIALOG_MAX_CHILDREN; ++i) {
        const DialogWidget &w = table[i];
        WmHWin h = 0;
        switch (w.kind) {
        case DIALOG_BUTTON:
            h = Button_Create(w.x, w.y, w.w, w.h, client, w.id, WM_CF_SHOW);
            Button_SetText(h, w.text);
            break;
        case DIALOG_TEXT:
            h = Text_Create(w.x, w.y, w.w, w.h, client, w.id, WM_CF_SHOW, w.text, w.para);
            break;
        case DIALOG_EDIT:
            h = Edit_Create(w.x, w.y, w.w, w.h, client, w.id, w.para, WM_CF_SHOW);
            Edit_SetText(h, w.text);
            break;
        case DIALOG_SLIDER: h = Slider_Create(w.x, w.y, w.w, w.h, client, w.id, WM_CF_SHOW); break;
        default: break;
        }
        if (!h)
            continue;
        d.children[d.childCount] = h;
        d.ids[d.childCount] = w.id;
        ++d.childCount;
    }
    // The callback is set last, so that the init step sees every child.
    d.callback = callback;
    if (callback) {
        WmMessage m{WM_INIT_DIALOG, client, 0, 0, 0, 0};
        callback(&m);
    }
    Wm_InvalidateWindow(frame);
    return frame;
}

bool Dialog_IsDialog(WmHWin frame)
{
    Lock lock;
    return byFrame(frame) != nullptr;
}

WmHWin Dialog_GetItem(WmHWin frame, int id)
{
    Lock lock;
    DialogState *d = byFrame(frame);
    if (!d)
        d = byClient(frame);
    if (!d)
        return 0;
    // An entry counts only while its handle still names a child of this dialog's client window.
    // With equal ids the first in table order wins.
    for (int i = 0; i < d->childCount; ++i)
        if (d->ids[i] == id && Wm_IsWindow(d->children[i]) &&
            Wm_GetParent(d->children[i]) == d->client)
            return d->children[i];
    return 0;
}

WmHWin Dialog_FromClient(WmHWin client)
{
    Lock lock;
    const DialogState *d = byClient(client);
    return d ? d->frame : 0;
}

void Dialog_SetClientColor(WmHWin frame, GuiColor color)
{
    Lock lock;
    if (DialogState *d = byFrame(frame)) {
        d->clientColor = color;
        Wm_InvalidateWindow(d->client);
    }
}

GuiColor Dialog_GetClientColor(WmHWin frame)
{
    Lock lock;
    const DialogState *d = byFrame(frame);
    return d ? d->clientColor : 0;
}

void Dialog_End(WmHWin frame)
{
    Lock lock;
    if (byFrame(frame))
        Wm_DeleteWindow(frame);
}
