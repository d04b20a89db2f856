// The kit's drop-down widget: a box that shows the selected row and, when touched, opens its
// list below it (or above it) over everything else; touching a row selects it, closes the list
// and tells the parent "selection changed" when the row is another than before. Every call takes
// the GUI lock.
#pragma once

#include "wm.h"

constexpr int DROPDOWN_MAX_ROWS = 16;
constexpr int DROPDOWN_ROW_TEXT = 16;
constexpr int DROPDOWN_OPEN_UP = 1;

// Row states for the colours.
constexpr int DROPDOWN_CI_UNSEL = 0;
constexpr int DROPDOWN_CI_SEL = 1;
constexpr int DROPDOWN_CI_SELFOCUS = 2;

// A box of w x h with a list of listHeight pixels at most when open.
WmHWin Dropdown_Create(int x, int y, int w, int h, int listHeight, WmHWin parent, int id,
                       int flags, int listFlags);
bool Dropdown_IsDropdown(WmHWin h);
void Dropdown_SetFont(WmHWin h, const GuiFont *font);
void Dropdown_SetTextHeight(WmHWin h, int height);
void Dropdown_SetTextAlign(WmHWin h, int align);
void Dropdown_SetBkColor(WmHWin h, int state, GuiColor color);
void Dropdown_SetTextColor(WmHWin h, int state, GuiColor color);
void Dropdown_SetArrowColor(WmHWin h, GuiColor color);
void Dropdown_SetScrollbar(WmHWin h, int width, GuiColor thumb, GuiColor shaft);
void Dropdown_AddString(WmHWin h, const char *text);
int Dropdown_GetCount(WmHWin h);
// Selects a row without telling the parent; -1 or a row beyond the list is ignored.
void Dropdown_SetSel(WmHWin h, int row);
int Dropdown_GetSel(WmHWin h);  // -1 for no widget
bool Dropdown_IsOpen(WmHWin h);
// Where row `row` of the open list lies on the panel (for touches); false when closed.
bool Dropdown_RowRect(WmHWin h, int row, GuiRect *rect);
