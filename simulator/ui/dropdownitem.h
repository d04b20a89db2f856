// The drop-down list items: one kit drop-down widget per item, listed per base screen and per
// pop-up, whose rows map to values.
#pragma once

#include "wm.h"

#include <cstdint>

struct DropDownTable {
    uint16_t handles[255];
    int count;
    uint8_t itemEntry[255];  // the item's position in the list, 0xFF for none
};
extern DropDownTable g_baseDropDowns;
extern DropDownTable g_popupDropDowns;

void DropDown_Create(int item, int inPopup);
void DropDown_ShowValue(int item);
// The item's widget (the pop-up's table while a pop-up is open), 0 when it has none.
WmHWin DropDown_Widget(int item);
// Deletes the widgets of the base screen or of the pop-up and empties the table.
void DropDown_DeleteAll(int inPopup);
// The row the item's widget has selected (for the touch's write), -1 when none.
int DropDown_Selection(int item);
