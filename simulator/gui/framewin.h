// The kit's frame window: a title bar with the title and a close button over a client window.
// The close button deletes the frame with everything in it.
#pragma once

#include "wm.h"

// titleHeight 0: no title bar, the client window fills the frame. A title bar has a close button
// unless closeButton is false.
WmHWin Framewin_Create(const char *title, int x, int y, int w, int h, WmHWin parent, int flags,
                       int titleHeight, bool closeButton = true);
WmHWin Framewin_GetClientWindow(WmHWin frame);
void Framewin_SetFont(WmHWin frame, const GuiFont *font);
const GuiFont *Framewin_GetFont(WmHWin frame);  // 0: the kit's own title font
int Framewin_GetTitleHeight(WmHWin frame);
void Framewin_SetTitleCentred(WmHWin frame, bool centred);
void Framewin_SetTitleColor(WmHWin frame, GuiColor color);  // the title bar's colour
GuiColor Framewin_GetTitleColor(WmHWin frame);
// The width of the title bar that the title may take: left of the close button.
int Framewin_GetTitleRoom(WmHWin frame);
