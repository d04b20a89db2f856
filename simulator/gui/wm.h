// The graphics kit's window manager: windows with callbacks, in a z-order of creation (stay-on-
// top windows above the others), each clipped to its ancestors; invalid windows are painted one
// per execution step; touches from the touch store go to the topmost window under the point and
// stay with it until release. Every call takes the GUI lock.
#pragma once

#include "gui.h"

#include <cstdint>

using WmHWin = int;  // 0: no window

constexpr int WM_MAX_WINDOWS = 1024;

// Messages.
constexpr int WM_CREATE = 1;
constexpr int WM_PAINT = 2;
constexpr int WM_DELETE = 3;
constexpr int WM_TOUCH = 4;
constexpr int WM_NOTIFY_PARENT = 5;
constexpr int WM_USER = 0x400;

// Notification codes a child sends its parent.
constexpr int WM_NOTIFICATION_CLICKED = 1;
constexpr int WM_NOTIFICATION_RELEASED = 2;
constexpr int WM_NOTIFICATION_MOVED_OUT = 3;
constexpr int WM_NOTIFICATION_SEL_CHANGED = 4;
constexpr int WM_NOTIFICATION_CHILD_DELETED = 7;

// Creation flags.
constexpr int WM_CF_SHOW = 1;
constexpr int WM_CF_MEMDEV = 2;
constexpr int WM_CF_STAYONTOP = 4;

struct WmMessage {
    int msgId;
    WmHWin hWin;
    WmHWin hWinSrc;  // the child of a notification
    int data;        // notification code; touch: 1 pressed, 0 released
    int x, y;        // touch point relative to the window
};

using WmCallback = void (*)(WmMessage *msg);

// Forgets every window but the desktop (at start and between tests).
void Wm_Init();
WmHWin Wm_GetDesktopWindow();
WmHWin Wm_CreateWindowAsChild(int x, int y, int w, int h, WmHWin parent, int flags,
                              WmCallback callback);
void Wm_DeleteWindow(WmHWin h);
bool Wm_IsWindow(WmHWin h);
void Wm_ShowWindow(WmHWin h);
void Wm_HideWindow(WmHWin h);
bool Wm_IsVisible(WmHWin h);  // shown, with every ancestor shown
void Wm_InvalidateWindow(WmHWin h);
bool Wm_IsInvalid(WmHWin h);
void Wm_SetCallback(WmHWin h, WmCallback callback);
void Wm_DefaultProc(WmMessage *msg);
void Wm_SendMessage(WmHWin h, WmMessage *msg);
void Wm_NotifyParent(WmHWin h, int code);
WmHWin Wm_GetParent(WmHWin h);
int Wm_GetId(WmHWin h);
void Wm_SetId(WmHWin h, int id);
GuiRect Wm_GetWindowRect(WmHWin h);  // panel coordinates
// Moves the window with its children so that its top-left corner lies at (x, y) relative to its
// parent; the areas it left and the one it now covers are painted again.
void Wm_MoveTo(WmHWin h, int x, int y);
// A disabled window and its children take no touches; a touch on them goes nowhere.
void Wm_EnableWindow(WmHWin h, bool enabled);
bool Wm_IsEnabled(WmHWin h);

// Selects a window for drawing: the clip becomes its visible part, less the stay-on-top windows
// over it that are not its own children, and Wm_GetOrgX/Y its top-left corner. Returns the
// window selected before.
WmHWin Wm_SelectWindow(WmHWin h);
WmHWin Wm_GetActiveWindow();
int Wm_GetOrgX();
int Wm_GetOrgY();

// One step: paints the next invalid window; 1 when it did. Its paint message runs with the
// clip on the window's invalid part (the box around the places invalidated since its last
// paint), so a paint handler learns what it repaints from the clip.
int Wm_Exec1();
// Routes a change of the touch store; 1 when there was one.
int Wm_PollTouch();
