// Screens, pop-up windows and the windows and buttons that stand for the items: the screen
// state, screen changes, pop-ups opening and closing, the render requests that create the item
// windows, the touch notifications of the item buttons, and the screen change requests of the
// PLC's screen register.
#pragma once

#include "button.h"
#include "itemrecord.h"
#include "wm.h"

#include <cstdint>

constexpr int ITEM_WINDOW_BASE_ID = 2048;

struct ItemWindowEntry {
    uint8_t created;
    WmHWin handle;
};

// One set of item windows and buttons: the base screen's or the pop-up's, indexed by item (the
// pop-up's by item minus the base screen's count).
struct ItemWindowSet {
    ItemWindowEntry windows[ITEM_TABLE_MAX];
    WmHWin buttons[ITEM_TABLE_MAX];
    int buttonCount;
    uint8_t itemButton[ITEM_TABLE_MAX];
    GuiBitmap bitmaps[ITEM_TABLE_MAX];
};

extern ItemWindowSet g_baseWindows;
extern ItemWindowSet g_popupWindows;

extern WmHWin g_screenWindow;
extern WmHWin g_popupFrame;
extern WmHWin g_popupWindow;
extern uint8_t Screen_ChangeMode;    // 1 by screen number, 2 by index from a touch, 3 by index on closing
extern uint8_t Screen_ChangeTarget;
extern uint8_t g_screenRebuild;      // 1 until the base screen's items were drawn once
extern uint32_t g_screenChanged;     // the system task reports the new screen number
extern uint32_t g_screenChangedRounds;  // system passes since the change, for its report
extern uint32_t g_baseItemsCreated;
extern uint32_t g_popupItemsCreated;
extern uint32_t g_paintPending;
extern uint32_t g_popupDeletedByKit;
extern uint32_t g_itemAreasDamaged;
extern const uint8_t *g_itemPictureBase;

void Screen_Change(int sheet);
void PopupWindow_Open(int sheet);
void PopupWindow_Close();
// The rest that follows the kit's deletion of the pop-up, taken by the screen task after its
// pass has painted the screen beneath.
void PopupWindow_RestAfterDeletion();
void Sheet_CreateWindow(int sheet);
void Screen_Redraw();
void Items_CreateAll();
void CreateWindowsButton();
void Items_DrawAll();
void Control_ButtonCreate(int isWindow);
void ItemButton_Create(int item, int isWindow);
void Screen_DeleteItemWindows();
void PopupWindow_DeleteItemWindows();
void Screen_WndProc(WmMessage *msg);
void PopupWindow_WndProc(WmMessage *msg);
void Screen_RequestProcess();
void PlcControl_Process();
int Sheet_FindByNumber(int number);
int Touch_ResolveOverlap(int id);

// Where a pop-up of the sheet sits on the panel in its current orientation.
void Popup_Place(int sheet, int *x, int *y);
// The panel position of the open pop-up's content, where its background and items stand: its
// place, below the title bar of a titled frame.
void Popup_ContentOrigin(int *x, int *y);
// The base screen's item count and the item range of the sheet on display.
int Screen_BaseCount();
// The window set of the base screen or of the open pop-up, and the item's entry index in it.
ItemWindowSet &Screen_WindowSet(bool popup);

// Forgets the screen state and its windows (start-up and tests).
void Screens_Reset();
// Fills the start-up's, the bracket's and the workers' screen entries.
void Screens_InstallHooks();
