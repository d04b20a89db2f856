// The kit's dialogs from widget tables: the first entry is the frame window (its title bar
// hidden unless the entry gives it a height; a dialog's title bar has no close button), the
// others are its BUTTON, TEXT, EDIT and SLIDER children, placed in the frame's client area. The
// dialog's callback gets WM_INIT_DIALOG once the children exist, the children's notifications,
// and the client area's paint after the client colour has been filled in.
#pragma once

#include "wm.h"

constexpr int WM_INIT_DIALOG = 0x20;

enum DialogWidgetKind : uint8_t {
    DIALOG_FRAMEWIN,
    DIALOG_BUTTON,
    DIALOG_TEXT,
    DIALOG_EDIT,
    DIALOG_SLIDER,
};

struct DialogWidget {
    DialogWidgetKind kind;
    const char *text;
    int id;
    int x, y, w, h;
    int para;  // EDIT: the maximum length; TEXT: the alignment; FRAMEWIN: the title bar's height
};

constexpr int DIALOG_MAX_CHILDREN = 40;

// Creates the dialog over `parent` (the desktop when 0); returns the frame, 0 when the kit could
// not make it.
WmHWin Dialog_CreateIndirect(const DialogWidget *table, int count, WmCallback callback,
                             WmHWin parent);
bool Dialog_IsDialog(WmHWin frame);
// The child with the id; 0 when none.
WmHWin Dialog_GetItem(WmHWin frame, int id);
// The dialog a child or the client window belongs to.
WmHWin Dialog_FromClient(WmHWin client);
void Dialog_SetClientColor(WmHWin frame, GuiColor color);
GuiColor Dialog_GetClientColor(WmHWin frame);
// Deletes the dialog with its children.
void Dialog_End(WmHWin frame);
