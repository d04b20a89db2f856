// Item drawing: the passes over the items on display that show, hide and redraw them, the picture
// and button mechanics shared by the items, and the drawing of switches, lamps, multi-function
// buttons, static texts, picture displays and animated pictures.
#pragma once

#include "itemrecord.h"

// One pass over the items first .. end - 1. The caller holds the kernel's scheduler lock for the
// whole pass, so that no other task changes an item record while the pass reads and draws it;
// what the link tasks store meanwhile is drawn by the next pass.
void Item_Draw(int first, int end, int isWindow);
// Tenths of a second of the tick clock since the drawing pass before this one (1 in the first
// pass). The items that refresh by a period the user set in seconds (alarm tables, X-Y curves)
// count it up to ten times their period, so that the period holds however long a pass of the
// system-windows task lasts.
double Item_DrawPassTenths();
void Item_SelectWindow(int item);
void Item_ReselectWindow();
void Item_DrawPicture(int item, int number);
void ItemButton_ShowFrame(int item, int frame, int isWindow);
void Item_DrawRefusedMark(int item);
void Item_Hide(int item);
void Items_MarkOverlapping(int x, int y, int width, int height, int item);

void Switch_Draw(int item, int isWindow);
void Lamp_DrawState(int item);
void MultiState_Draw(int item);
void StaticText_Draw(int item);
void PictureDisplay_Draw(int item);
void AnimatedPicture_Draw(int item);

// Frames per language of a switch (0: the switch has no picture and no button).
int Switch_FrameCount(const ItemAttr &item);
// The project's languages (at least 1) and the current one.
int Item_LanguageCount();
int Item_Language();
// Where sub-picture `number` of the item starts, or nullptr when it lies outside the item's
// pictures; size 0 takes the item's own sub-picture size.
const uint8_t *Item_PictureAddress(int item, int number, uint32_t size);
bool Item_IsDrawable(int type);
