/*
 * Switches the panel between base screens and pop-ups and keeps windows, item table and request
 * flags in step. Screen_RequestProcess turns a pending Screen_ChangeMode into Screen_Change or
 * PopupWindow_Open, which load the sheet and raise g_screenRebuild to hold off further changes.
 * Painting the background clears g_paintPending, and then the items may be made and drawn: flags 6
 * and 7 ask for this on the base screen, 8 and 9 on a pop-up. Base items fill the front of
 * Item_Attr and a pop-up's items follow, so Screen_BaseCount is the border between them.
 */
#include "screens.h"

#include "alarmdisplay.h"
#include "closewindows.h"
#include "datagroup.h"
#include "itemdraw.h"
#include "itemvalues.h"
#include "messagewindow.h"
#include "os.h"
#include "pictures.h"
#include "projectload.h"
#include "recipes.h"
#include "simconfig.h"
#include "debugprintf.h"
#include "framewin.h"
#include "hzfont.h"
#include "screenpasses.h"
#include "touchactions.h"
#include "alarms.h"
#include "funcbuttons.h"
#include "dropdownitem.h"
#include "writequeue.h"
#include "addrtable.h"
#include "kbdstate.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "valuecache.h"
#include "workertasks.h"

#include <cstring>

ItemWindowSet g_baseWindows;
ItemWindowSet g_popupWindows;
WmHWin g_screenWindow = 0;
WmHWin g_popupFrame = 0;
WmHWin g_popupWindow = 0;
uint8_t Screen_ChangeMode = 0;
uint8_t Screen_ChangeTarget = 0;
uint8_t g_screenRebuild = 0;
uint32_t g_screenChanged = 0;
uint32_t g_screenChangedRounds = 0;
uint32_t g_baseItemsCreated = 0;
uint32_t g_popupItemsCreated = 0;
uint32_t g_paintPending = 0;
uint32_t g_popupDeletedByKit = 0;
uint32_t g_itemAreasDamaged = 0;
const uint8_t *g_itemPictureBase = nullptr;

namespace {

// The tasks Screen_Change starts again, in this order, once the new sheet is loaded; 8 is the
// system-windows task.
constexpr int SCREEN_WORKER_IDS[] = {3, 4, 8, 16, 23, 20};
constexpr int SYS_WINDOWS_TASK_ID = 8;
constexpr INT8U SYS_WINDOWS_PRIO = 10;
constexpr int SCREEN_TASK_PRIO = 7;
constexpr INT16U POPUP_CLOSE_SLEEP = 500;
constexpr INT16U POPUP_DELETED_SLEEP = 200;

int g_plcScreenDebounce = 0;
bool g_plcScreenSeen = false;
bool g_drawAllRan = false;
// Set by popupDeleted in the screen task and used up by PopupWindow_RestAfterDeletion later in
// that task's pass, after the painting loop.
bool g_deletionRestPending = false;
bool g_closeRebuiltScreen = false;  // the last PopupWindow_Close built its base screen again

// Sleeping is for tasks only, and not while the scheduler is locked.
void sleepIfAllowed(INT16U ticks)
{
    if (OS_SelfPrio() >= 0 && !OS_SchedLocked())
        OSTimeDly(ticks);
}

bool popupOpen()
{
    return system_parameter.Window_Flag != 0;
}

// The kit paints what a closed pop-up uncovered. Painting is the screen task's; before the kernel
// runs, the caller is the only one.
void paintUncovered()
{
    if (OS_SelfPrio() == SCREEN_TASK_PRIO || !OS_IsRunning())
        while (Wm_Exec1()) {
        }
}

// A sheet outside the table counts as one without items, so the loops over it do nothing.
int sheetItems(int sheet)
{
    return sheet >= 0 && sheet < SHEET_TABLE_SIZE ? Sheet_ItemCount[sheet] : 0;
}

int clampToTable(int n)
{
    return n < ITEM_TABLE_MAX ? n : ITEM_TABLE_MAX;
}

// Types whose item is a plain child window.
bool isPlainWindowType(int type)
{
    switch (type) {
    case 11: case 14: case 15: case 17: case 18: case 19: case 20: case 21: case 32: case 34:
    case 35: case 40: case 47: case 50: case 51: case 52: case 113: return true;
    default: return false;
    }
}

bool isButtonType(int type)
{
    return type == 10 || type == 12 || type == 16 || type == 28 || type == 38;
}

// g_screenChanged has the system task report the new screen and keeps PlcControl_Process from
// taking a new number meanwhile. g_screenRebuild blocks Screen_RequestProcess until a drawing pass
// clears it.
void commonReset()
{
    system_parameter.blinkPhase = 0;
    g_screenChanged = 1;
    g_screenChangedRounds = 0;
    g_plcScreenDebounce = 0;
    Screen_ChangeMode = 0;
    g_screenRebuild = 1;
    DataGroupDisplay_ResetState();
}

void clearPopupPlace()
{
    system_parameter.Window_X = system_parameter.Window_Y = 0;
    system_parameter.Window_W = system_parameter.Window_H = 0;
}

// Steps 3 to 5 of closing a pop-up, shared with the kit's deletion of it.
void popupClosedState()
{
    system_parameter.Window_Flag = 0;
    UiRequestFlags[8] = 0;
    UiRequestFlags[9] = 0;
    UiRequestFlags[6] = 1;
    // The pop-up's entries lie behind the base items, so lowering the count is enough to drop
    // them.
    Item_Count = Screen_BaseCount();
    clearPopupPlace();
    g_popupDeletedByKit = 0;
    commonReset();
}

// Entries count from the set's first item: with 20 base items, the pop-up's item 23 is entry 3.
// The types come from Item_Attr, which must still describe the set's sheet. With windowsGone the
// kit has already deleted the windows and may have given their handles out again, so the records
// are cleared without deleting anything.
void deleteSet(ItemWindowSet &set, int first, int end, bool windowsGone)
{
    for (int i = end - 1; i >= first; --i) {
        ItemWindowEntry &e = set.windows[i - first];
        if (isPlainWindowType(Item_Attr[i].konglx()) && e.created) {
            if (!windowsGone)
                Wm_DeleteWindow(e.handle);
            e = ItemWindowEntry{};
        }
    }
    if (!windowsGone)
        for (int b = 0; b < set.buttonCount; ++b)
            Wm_DeleteWindow(set.buttons[b]);
    set.buttonCount = 0;
}

void markBaseForRedraw()
{
    for (int i = 0; i < clampToTable(Screen_BaseCount()); ++i)
        Item_Attr[i].u8(ITEM_REDRAW) = 1;
}

// Turns the kit's button messages into item presses and releases. Subtracting idBase from the
// window id gives the item's place in Item_Attr, for base and pop-up alike. Moving off a button
// counts as a release on the base screen but not in a pop-up.
void notifyTouch(WmMessage *msg, int idBase, bool popup)
{
    const int code = msg->data;
    if (code == WM_NOTIFICATION_CHILD_DELETED) {
        g_itemAreasDamaged = 1;
        if (popup)
            g_popupDeletedByKit = 1;
        return;
    }
    // The base screen's buttons answer only while its items are live and nothing lies over them;
    // the pop-up's while no keyboard or system window is open.
    const bool baseLive = !g_sysWindowOpen && !popupOpen() && UiRequestFlags[7] == 1;
    const bool allowed = popup ? !g_sysWindowOpen : baseLive;
    const int id = Wm_GetId(msg->hWinSrc);
    if (code == WM_NOTIFICATION_CLICKED || code == WM_NOTIFICATION_SEL_CHANGED) {
        const int resolved = popup ? id : Touch_ResolveOverlap(id);
        Touch_LastNotification = code == WM_NOTIFICATION_CLICKED ? 2 : 1;
        if (allowed)
            Item_OnPress(resolved - idBase);
    } else if (code == WM_NOTIFICATION_RELEASED ||
               (code == WM_NOTIFICATION_MOVED_OUT && !popup)) {
        // Cleared even when the item may not answer, so a press does not stay held when a window
        // opened over it before the finger was lifted.
        Touch_ClearItemPress();
        if (allowed)
            Item_OnRelease((popup ? id : Touch_ResolveOverlap(id)) - idBase);
    }
}

// Reached through WM_DELETE when the pop-up goes by another way than PopupWindow_Close; it sets
// the shared state back to a base screen standing alone.
void popupDeleted()
{
    // The kit has deleted the frame and everything in it; its handles may be given out again.
    g_popupWindow = g_popupFrame = 0;
    Screen_Redraw();
    if (g_screenHooks.closeMessageWindow)
        g_screenHooks.closeMessageWindow();
    popupClosedState();
    // The kit deletes the pop-up inside a touch's handling, under the GUI lock: a rest taken here
    // would keep every task from drawing, and the screen the pop-up uncovered would stay unpainted
    // for its whole length. The screen task takes it once its pass has painted that screen.
    if (OS_SelfPrio() == SCREEN_TASK_PRIO)
        g_deletionRestPending = true;
    else
        sleepIfAllowed(POPUP_DELETED_SLEEP);
}

// Where a sheet's background goes: the top-left corner of the window that shows the sheet.
void windowOrigin(int kind, int *x, int *y)
{
    *x = *y = 0;
    if (kind == 1)
        Popup_ContentOrigin(x, y);
}

}  // namespace

// Window_X and Window_Y give the place of the whole pop-up; with a title bar the content starts
// lower, so the real window's corner is used as soon as the window exists.
void Popup_ContentOrigin(int *x, int *y)
{
    *x = system_parameter.Window_X;
    *y = system_parameter.Window_Y;
    if (Wm_IsWindow(g_popupWindow)) {
        const GuiRect r = Wm_GetWindowRect(g_popupWindow);
        *x = r.x0;
        *y = r.y0;
    }
}

void PopupWindow_RestAfterDeletion()
{
    if (!g_deletionRestPending)
        return;
    g_deletionRestPending = false;
    sleepIfAllowed(POPUP_DELETED_SLEEP);
}

int Screen_BaseCount()
{
    return sheetItems(Cur_Sheet);
}

ItemWindowSet &Screen_WindowSet(bool popup)
{
    return popup ? g_popupWindows : g_baseWindows;
}

void Popup_Place(int sheet, int *x, int *y)
{
    const SheetParaEntry &e = sheet_s[sheet];
    // A 320 x 200 pop-up on an 800 x 480 screen lands at (800 - 320) / 2 = 240 and (480 - 200) / 2
    // = 140.
    if (e.centred == 1) {
        *x = (Sim_ScreenWidth() - e.width) / 2;
        *y = (Sim_ScreenHeight() - e.height) / 2;
    } else {
        *x = e.x;
        *y = e.y;
    }
}

void Sheet_CreateWindow(int sheet)
{
    if (sheet < 0 || sheet >= SHEET_TABLE_SIZE)
        return;
    // A newly opened sheet: its first background paint has its item pictures loaded again.
    Picture_SheetOpened = 1;
    const SheetParaEntry &e = sheet_s[sheet];
    if (e.Sheet_Type == 0) {
        // The base window is made once and reused by later base sheets; a change of base screen
        // just has it painted again.
        if (!Wm_IsWindow(g_screenWindow))
            g_screenWindow = Wm_CreateWindowAsChild(0, 0, g_simConfig.side, g_simConfig.side,
                                                    Wm_GetDesktopWindow(),
                                                    WM_CF_SHOW | WM_CF_MEMDEV, Screen_WndProc);
        Wm_SelectWindow(g_screenWindow);
        Wm_InvalidateWindow(g_screenWindow);
        g_paintPending = 1;
        return;
    }
    int x, y;
    Popup_Place(sheet, &x, &y);
    // Here the pop-up is a bare child of the screen window, without frame or title; in the other
    // branch a frame on the desktop carries it.
    if (Com1_Settings.plcType == 16) {
        g_popupFrame = 0;
        g_popupWindow = Wm_CreateWindowAsChild(x, y, e.width, e.height, g_screenWindow,
                                               WM_CF_SHOW | WM_CF_MEMDEV | WM_CF_STAYONTOP,
                                               PopupWindow_WndProc);
    } else {
        // The name may fill its field without a closing zero, hence the extra byte.
        char title[sizeof e.name + 1];
        std::memcpy(title, e.name, sizeof e.name);
        title[sizeof e.name] = 0;
        // The title bar is added to the frame's height so that the content keeps the sheet's own:
        // with a bar of 30, a sheet 200 high gets a frame of 230.
        const int titleHeight = e.windowOption != 0 ? g_simConfig.popupTitleHeight : 0;
        g_popupFrame = Framewin_Create(title, x, y, e.width, e.height + titleHeight,
                                       Wm_GetDesktopWindow(), WM_CF_SHOW, titleHeight);
        Framewin_SetFont(g_popupFrame, &HzFont_16);
        g_popupWindow = Wm_CreateWindowAsChild(0, 0, e.width, e.height,
                                               Framewin_GetClientWindow(g_popupFrame),
                                               WM_CF_SHOW | WM_CF_MEMDEV, PopupWindow_WndProc);
    }
    Wm_SelectWindow(g_popupWindow);
    Wm_InvalidateWindow(g_popupWindow);
    g_paintPending = 1;
    g_popupDeletedByKit = 0;
}

// Paints nothing itself. It marks the window for the screen task and raises g_paintPending, which
// holds back the creation of items until the background is there.
void Screen_Redraw()
{
    Wm_ShowWindow(g_screenWindow);
    Wm_SelectWindow(g_screenWindow);
    Wm_InvalidateWindow(g_screenWindow);
    Wm_SetCallback(g_screenWindow, Screen_WndProc);
    Wm_InvalidateWindow(g_screenWindow);
    g_screenRebuild = 1;
    g_paintPending = 1;
}

void Screen_Change(int sheet)
{
    if (popupOpen()) {
        // PopupWindow_Close may call Screen_Change in turn. That inner call finds Window_Flag
        // already cleared and skips this block, so the nesting ends after one level.
        g_closeRebuiltScreen = false;
        PopupWindow_Close();
        // The screen task paints what the pop-up uncovered before it rests, so that the screen
        // beneath shows, and its items are drawn by the system-windows task, while it waits.
        paintUncovered();
        sleepIfAllowed(POPUP_CLOSE_SLEEP);
        // Closing the pop-up has built this very screen again: a second build would only take
        // its items off the display once more.
        if (g_closeRebuiltScreen && sheet == Cur_Sheet)
            return;
    }
    // Has to come before Cur_Sheet changes, because the values are filed under the sheet being
    // left.
    ValueCache_Save(uint8_t(Cur_Sheet), VALUE_CACHE_BASE);
    if (g_screenHooks.closeMessageWindow)
        g_screenHooks.closeMessageWindow();
    // The workers use the item table and the request flags, so they are stopped before both are
    // changed and started again after Screen_Load. Before the kernel runs there are none, and the
    // item windows are deleted directly.
    if (OS_IsRunning())
        Task_StopScreenWorkers();
    else
        Screen_DeleteItemWindows();
    // Requests still waiting belong to the screen being left; the one for the communication-error
    // notice outlives the change.
    for (int i = 0; i < UI_REQUEST_COUNT; ++i)
        if (i != UI_REQ_SHOW_COMM_ERROR)
            UiRequestFlags[i] = 0;
    Cur_Sheet = sheet;
    Item_Count = sheetItems(sheet);
    clearPopupPlace();
    system_parameter.Window_Flag = 0;
    Screen_Load(sheet, 0);
    if (OS_IsRunning())
        for (int id : SCREEN_WORKER_IDS)
            Task_CreateById(id);
    commonReset();
    ValueCache_Restore(VALUE_CACHE_BASE, uint8_t(sheet));
}

void PopupWindow_Open(int sheet)
{
    const bool wasOpen = popupOpen();
    if (wasOpen) {
        PopupWindow_Close();
        // Closing the first pop-up has built the base screen again. Its background is painted
        // where the first pop-up stood and its items are made and drawn once before the second
        // opens: the screen's paint and the items' creation wait while a pop-up is open, and
        // the first pop-up would otherwise stay on the display under the second.
        paintUncovered();
        Items_CreateAll();
        OSSchedLock();
        markBaseForRedraw();
        Items_DrawAll();
        OSSchedUnlock();
    }
    // The system-windows task makes and draws items, so it must not run while the table and the
    // Window_ fields move over to the pop-up. Since it is deleted here, it cannot be the caller.
    if (OS_IsRunning())
        OSTaskDel(SYS_WINDOWS_PRIO);
    const SheetParaEntry &e = sheet_s[sheet];
    system_parameter.Window_Sheet = uint8_t(sheet);
    system_parameter.Window_Flag = 1;
    system_parameter.Window_W = e.width;
    system_parameter.Window_H = e.height;
    int x, y;
    Popup_Place(sheet, &x, &y);
    system_parameter.Window_X = x;
    system_parameter.Window_Y = y;
    // The pop-up's items come behind those of the base screen; any that would pass the table's end
    // are left out.
    Item_Count = clampToTable(Screen_BaseCount() + sheetItems(sheet));
    // With flag 7 down the base screen's items are neither drawn nor answer touches under the
    // pop-up.
    UiRequestFlags[7] = 0;
    Screen_Load(sheet, 1);
    if (OS_IsRunning())
        Task_CreateById(SYS_WINDOWS_TASK_ID);
    commonReset();
}

void PopupWindow_Close()
{
    // Saved first, while the pop-up's items and its Window_Sheet are still in place.
    ValueCache_Save(system_parameter.Window_Sheet, VALUE_CACHE_POPUP);
    // Must run before popupClosedState, which resets the Item_Count and g_popupDeletedByKit that
    // the deletion goes by.
    PopupWindow_DeleteItemWindows();
    popupClosedState();
    AddrTable_LoadScreen(Cur_Sheet);
    // With a system window open or an alarm jump pending the base screen is not built again here.
    // When it is, the flag tells an outer Screen_Change that it can stop.
    if (!g_sysWindowOpen && !AlarmJump_Pending()) {
        Screen_Change(Cur_Sheet);
        g_closeRebuiltScreen = true;
    }
}

void Items_CreateAll()
{
    // Flag 6 stays set on this way out, so the system-windows task tries again on its next pass,
    // once the background is painted. Items made earlier would be covered by that paint.
    if (g_paintPending)
        return;
    OSSchedLock();
    if (!popupOpen() && !g_baseItemsCreated) {
        Control_ButtonCreate(0);
        g_baseItemsCreated = 1;
    }
    OSSchedUnlock();
    for (int i = 0; i < clampToTable(Screen_BaseCount()); ++i) {
        ItemAttr &item = Item_Attr[i];
        // Runs on each call, also when the windows already exist: the state bytes from
        // ITEM_TOUCH_PERMISSION up to and including ITEM_SHOWN go back to zero and the item is
        // marked for drawing.
        for (int b = ITEM_TOUCH_PERMISSION; b <= ITEM_SHOWN; ++b)
            item.u8(b) = 0;
        item.u8(ITEM_REDRAW) = 1;
    }
    UiRequestFlags[6] = 0;
    UiRequestFlags[7] = 1;
}

// The pop-up's counterpart of Items_CreateAll, asked for by flag 8. It too waits for the
// background and keeps its flag until then.
void CreateWindowsButton()
{
    if (g_paintPending)
        return;
    OSSchedLock();
    Debug_Printf("CreateWindowsButton %d\n", int(g_popupItemsCreated));
    if (!g_popupItemsCreated) {
        Control_ButtonCreate(1);
        // The values the pop-up had when it was last closed are put back once, together with the
        // creation of its items.
        ValueCache_Restore(VALUE_CACHE_POPUP, system_parameter.Window_Sheet);
        g_popupItemsCreated = 1;
    }
    OSSchedUnlock();
    for (int i = Screen_BaseCount(); i < clampToTable(Item_Count); ++i) {
        ItemAttr &item = Item_Attr[i];
        item.u8(ITEM_REDRAW) = 1;
        for (int b = ITEM_TOUCH_PERMISSION; b <= ITEM_SHOWN; ++b)
            item.u8(b) = 0;
    }
    // Flag 7 stays down to keep the base items still. Lowering flag 8 lets the system-windows pass
    // go on to flag 9, which draws the pop-up's items.
    UiRequestFlags[7] = 0;
    UiRequestFlags[8] = 0;
}

void Items_DrawAll()
{
    // Skipping the draw also leaves g_screenRebuild set, so a waiting screen change is held until
    // the items have really been drawn.
    if (UiRequestFlags[6] == 1 ||
        (g_pictureHooks.messageWindowShown && g_pictureHooks.messageWindowShown()))
        return;
    Wm_SelectWindow(g_screenWindow);
    OSSchedLock();
    Item_Draw(0, clampToTable(Screen_BaseCount()), 0);
    OSSchedUnlock();
    g_screenRebuild = 0;
    // Task 0 is started after the first complete drawing, and not again until Screens_Reset.
    if (!g_drawAllRan) {
        g_drawAllRan = true;
        if (OS_IsRunning())
            Task_CreateById(0);
    }
}

void Control_ButtonCreate(int isWindow)
{
    ItemWindowSet &set = Screen_WindowSet(isWindow != 0);
    std::memset(set.windows, 0, sizeof set.windows);
    // No item has a button until it is made; 0xFF is never a button number in use.
    std::memset(set.itemButton, 0xFF, sizeof set.itemButton);
    set.buttonCount = 0;
    // Done ahead of the loop, as the buttons made there need the addresses of their pictures.
    g_itemPictureBase = ControlPixel_LoadScreen(popupOpen() ? system_parameter.Window_Sheet
                                                            : Cur_Sheet);
    const int first = isWindow ? Screen_BaseCount() : 0;
    const int end = clampToTable(isWindow ? Item_Count : Screen_BaseCount());
    const WmHWin parent = isWindow ? g_popupWindow : g_screenWindow;
    for (int i = first; i < end; ++i) {
        ItemAttr &item = Item_Attr[i];
        const int type = item.konglx();
        Debug_Printf("Control_ButtonCreate Item_Attr[%d].konglx %d\r\n", i, type);
        if (isButtonType(type)) {
            ItemButton_Create(i, isWindow);
        } else if (type == KIND_DROPDOWN) {
            DropDown_Create(i, isWindow);
        } else if (isPlainWindowType(type)) {
            ItemWindowEntry &e = set.windows[i - first];
            e.handle = Wm_CreateWindowAsChild(item.u16(ITEM_X), item.u16(ITEM_Y), item.u16(ITEM_W),
                                              item.u16(ITEM_H), parent, WM_CF_SHOW | WM_CF_MEMDEV,
                                              nullptr);
            // An entry whose window could not be made stays uncreated, and deleteSet passes over
            // it.
            e.created = e.handle != 0 ? 1 : 0;
        }
    }
}

// Makes the button of one item and files it in the next free slot of its set. The slot is taken at
// the very end, so an early return leaves the count alone and the item's button number at 0xFF,
// meaning none.
void ItemButton_Create(int item, int isWindow)
{
    ItemAttr &a = Item_Attr[item];
    const int type = a.konglx();
    int pressedLook = 0;
    switch (type) {
    case KIND_SWITCH:
        if (Switch_FrameCount(a) == 0)
            return;
        pressedLook = a.u8(164);
        break;
    case KIND_NUMERIC:
    case KIND_ASCII: pressedLook = a.u8(164); break;
    case KIND_MULTI_BUTTON: pressedLook = a.u8(160); break;
    default: break;
    }
    ItemWindowSet &set = Screen_WindowSet(isWindow != 0);
    if (set.buttonCount >= ITEM_TABLE_MAX)
        return;
    const int b = set.buttonCount;
    const int w = a.u16(ITEM_W), h = a.u16(ITEM_H);
    set.bitmaps[b] = GuiBitmap{w, h, 2 * w, 16, Item_PictureAddress(item, 0, 0), nullptr};
    // The item's place in the whole table goes into the id, also for a pop-up; notifyTouch
    // subtracts the same base to find the item again.
    const int id = (isWindow ? g_simConfig.popupItemIdBase : ITEM_WINDOW_BASE_ID) + item;
    const WmHWin handle = Button_Create(a.u16(ITEM_X), a.u16(ITEM_Y), w, h,
                                        isWindow ? g_popupWindow : g_screenWindow, id, WM_CF_SHOW);
    if (!handle)
        return;
    // A zero in the item's pressed-look byte gives a flat button; types without such a byte are
    // flat too.
    Button_SetFlat(handle, pressedLook == 0);
    if (type == KIND_ASCII || type == KIND_NUMERIC) {
        const GuiColor c = a.u32(type == KIND_ASCII ? 188 : 196);
        Button_SetTextColor(handle, BUTTON_CI_UNPRESSED, c);
        Button_SetTextColor(handle, BUTTON_CI_PRESSED, c);
    }
    set.buttons[b] = handle;
    // An item without a picture gets no bitmap at all rather than one with a null data pointer.
    const GuiBitmap *bm = set.bitmaps[b].data ? &set.bitmaps[b] : nullptr;
    Button_SetBitmap(handle, BUTTON_CI_UNPRESSED, bm);
    Button_SetBitmap(handle, BUTTON_CI_PRESSED, bm);
    set.buttonCount = b + 1;
    // Counted from the set's first item, like the window entries, so a pop-up's item has the base
    // count taken off.
    set.itemButton[isWindow ? item - Screen_BaseCount() : item] = uint8_t(b);
}

void Screen_DeleteItemWindows()
{
    // The flag makes a second call do nothing, so handles already given up are not deleted twice.
    if (!g_baseItemsCreated)
        return;
    deleteSet(g_baseWindows, 0, clampToTable(Screen_BaseCount()), false);
    DropDown_DeleteAll(0);
    g_baseItemsCreated = 0;
}

void PopupWindow_DeleteItemWindows()
{
    if (!g_popupItemsCreated)
        return;
    Wm_SelectWindow(g_popupWindow);
    deleteSet(g_popupWindows, Screen_BaseCount(), clampToTable(Item_Count),
              g_popupDeletedByKit != 0);
    if (g_popupDeletedByKit)
        g_popupDropDowns.count = 0;  // gone with the pop-up's windows
    else
        DropDown_DeleteAll(1);
    g_popupItemsCreated = 0;
    // The kit's deletion handler must not run for a pop-up closed here.
    Wm_SetCallback(g_popupWindow, nullptr);
    Wm_DeleteWindow(g_popupWindow);
    Wm_DeleteWindow(g_popupFrame);
    g_popupWindow = g_popupFrame = 0;
    markBaseForRedraw();
    Screen_Redraw();
}

namespace {

// A paint of the screen's or the pop-up's background covers the items in its clip (the part of
// the window being painted): every item whose rectangle touches it is drawn again by the next
// drawing pass. Item rectangles are relative to the painted window.
void markItemsUnderPaint()
{
    // The clip is in screen coordinates: with the window's origin at x = 100, a clip starting at
    // 150 is 50 within the window.
    const GuiRect r = Gui_GetClipRect();
    const int ox = Wm_GetOrgX(), oy = Wm_GetOrgY();
    Items_MarkOverlapping(r.x0 - ox, r.y0 - oy, r.x1 - r.x0, r.y1 - r.y0, -1);
}

}  // namespace

void Screen_WndProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_PAINT:
        // While a pop-up is open the base background is not painted and g_paintPending stays as it
        // is.
        if (!popupOpen() || g_popupDeletedByKit) {
            if (g_projectLoaded && Sheet_DrawBackground(Cur_Sheet, 0) && !popupOpen())
                markItemsUnderPaint();
            // Cleared even when no background was drawn; otherwise the items would wait for a
            // paint that may not come.
            g_paintPending = 0;
        }
        break;
    case WM_TOUCH: break;
    case WM_NOTIFY_PARENT: notifyTouch(msg, ITEM_WINDOW_BASE_ID, false); break;
    // Message + 2 asks for the items to be made and drawn, + 3 for drawing alone.
    case WM_USER + 2:
        UiRequestFlags[6] = 1;
        UiRequestFlags[7] = 1;
        break;
    case WM_USER + 3: UiRequestFlags[7] = 1; break;
    default: Wm_DefaultProc(msg); break;
    }
}

void PopupWindow_WndProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_DELETE: popupDeleted(); break;
    case WM_TOUCH: break;
    case WM_PAINT:
        if (Sheet_DrawBackground(system_parameter.Window_Sheet, 1))
            markItemsUnderPaint();
        g_paintPending = 0;
        break;
    case WM_NOTIFY_PARENT: notifyTouch(msg, g_simConfig.popupItemIdBase, true); break;
    // As on the base screen, one message asks for creation and the other for drawing.
    case WM_USER: UiRequestFlags[8] = 1; break;
    case WM_USER + 1: UiRequestFlags[9] = 1; break;
    default: Wm_DefaultProc(msg); break;
    }
}

// Finds a switch or numeric item lying wholly inside the touched one and answers with its id.
// Inside a 200 x 100 item at (100, 100), a 50 x 40 switch qualifies with its corner at x 100 to
// 250 and y 100 to 160. The first match in table order wins, a touched switch also matches itself,
// and without a match the id comes back unchanged.
int Touch_ResolveOverlap(int id)
{
    const int t = id - ITEM_WINDOW_BASE_ID;
    if (t < 0 || t >= ITEM_TABLE_MAX)
        return id;
    const ItemAttr &a = Item_Attr[t];
    const int x = a.u16(ITEM_X), y = a.u16(ITEM_Y), w = a.u16(ITEM_W), h = a.u16(ITEM_H);
    for (int i = 0; i < clampToTable(Screen_BaseCount()); ++i) {
        const ItemAttr &b = Item_Attr[i];
        if (b.konglx() != KIND_SWITCH && b.konglx() != KIND_NUMERIC)
            continue;
        const int bx = b.u16(ITEM_X), by = b.u16(ITEM_Y);
        if (bx >= x && bx <= x + w - b.u16(ITEM_W) && by >= y && by <= y + h - b.u16(ITEM_H))
            return ITEM_WINDOW_BASE_ID + i;
    }
    return id;
}

// Gives the table index of the sheet with this number, the first one if several share it, or -1,
// which Screen_RequestProcess drops as invalid.
int Sheet_FindByNumber(int number)
{
    for (int i = 0; i < Sheet_Count && i < SHEET_TABLE_SIZE; ++i)
        if (sheet_s[i].number == number)
            return i;
    return -1;
}

void Screen_RequestProcess()
{
    int index;
    // Mode 1 carries a sheet number that has to be looked up, modes 2 and 3 the table index
    // itself.
    switch (Screen_ChangeMode) {
    case 1: index = Sheet_FindByNumber(Screen_ChangeTarget); break;
    case 2:
    case 3: index = Screen_ChangeTarget; break;
    default: return;
    }
    // The request is kept, not dropped: it is taken up on a later pass, after the last change has
    // been drawn.
    if (g_screenRebuild)
        return;
    if (index < 0 || index >= Sheet_Count) {
        Screen_ChangeMode = 0;
        return;
    }
    // A touch's change (mode 2) stands for the switch's own screen change, which builds the
    // shown screen afresh; the PLC's and the system windows' requests leave it as it is.
    const bool rebuild = Screen_ChangeMode == 2;
    // The wanted screen is already the base screen, so closing a pop-up over it is all that is
    // left to do.
    if (index == Cur_Sheet && !rebuild) {
        if (popupOpen())
            PopupWindow_Close();
        Screen_ChangeMode = 0;
        return;
    }
    if (popupOpen() && index == system_parameter.Window_Sheet) {
        Screen_ChangeMode = 0;
        return;
    }
    // Noted before the change, which overwrites Cur_Sheet.
    Pre_Sheet = Cur_Sheet;
    Debug_Printf("system_parameter.Pre_Sheet %d\r\n", Pre_Sheet);
    if (sheet_s[index].Sheet_Type == 0) {
        Screen_Change(index);
        Screen_Redraw();
    } else if (sheet_s[index].Sheet_Type == 1) {
        PopupWindow_Open(index);
    }
    PanelStatus_Write(0);
    Screen_ChangeMode = 0;
}

void PlcControl_Process()
{
    SysAddrRecord &screen = PlcControl_Records[0];
    if (screen.enabled) {
        ItemAddr *a = reinterpret_cast<ItemAddr *>(screen.addr);
        if (!g_plcScreenSeen) {
            g_plcScreenSeen = true;
            // Any register value other than 101 now differs from the previous one, so the first
            // reading already counts as a change.
            a->previous = 101.0;
        }
        if (a->value == a->previous) {
            g_plcScreenDebounce = 0;
        } else if (g_screenChanged != 1) {
            // A difference has to be seen on three passes: the first two raise the counter to 1
            // and 2, the third acts. A pass where the values agree starts the count again.
            if (g_plcScreenDebounce < 2) {
                ++g_plcScreenDebounce;
            } else {
                a->previous = a->value;
                if (double(Sheet_Count) > a->value) {
                    Screen_ChangeMode = 1;
                    Screen_ChangeTarget = uint8_t(int(a->value));
                }
                g_plcScreenDebounce = 0;
            }
        }
    }
    PlcControl_RecipeRecords();
    SysAddrRecord &level = PlcControl_Records[3];
    if (level.enabled) {
        ItemAddr *a = reinterpret_cast<ItemAddr *>(level.addr);
        if (a->value != a->previous) {
            // Remembered whatever its value, so a level outside 1 to 8 is passed over once and not
            // looked at again until the register changes.
            a->previous = a->value;
            if (a->value > 0.0 && a->value <= 8.0) {
                system_parameter.userLevel = uint8_t(int(a->value));
                PanelStatus_Write(2);
            }
        }
    }
}

void Screens_Reset()
{
    std::memset(&g_baseWindows, 0, sizeof g_baseWindows);
    std::memset(&g_popupWindows, 0, sizeof g_popupWindows);
    g_screenWindow = g_popupFrame = g_popupWindow = 0;
    Screen_ChangeMode = Screen_ChangeTarget = 0;
    g_screenRebuild = 0;
    g_screenChanged = g_screenChangedRounds = 0;
    g_baseItemsCreated = g_popupItemsCreated = 0;
    g_paintPending = g_popupDeletedByKit = g_itemAreasDamaged = 0;
    g_plcScreenDebounce = 0;
    g_plcScreenSeen = false;
    g_drawAllRan = false;
    g_deletionRestPending = false;
    g_itemPictureBase = nullptr;
    Blink_Reset();
    AlarmDisplay_Reset();
    DataGroupDisplay_Reset();
    CloseWindows_Reset();
    MessageWindow_Reset();
    // Comes last, after the window handles kept here have been dropped.
    Wm_Init();
}

void Screens_InstallHooks()
{
    ScreenPasses_Install();
    // Without this hook a pop-up's background would be drawn at (0, 0) instead of in its window.
    g_pictureHooks.windowOrigin = windowOrigin;
    g_pictureHooks.messageWindowShown = [] { return MessageWindow_Flag == 1; };
    // While a keyboard or system window is open, touches do not reach the screen's items.
    g_screenHooks.setScreenEnabled = [](bool enabled) { Wm_EnableWindow(g_screenWindow, enabled); };
    g_screenHooks.closeMessageWindow = MessageWindow_Close;
    g_screenHooks.popupOpen = popupOpen;
    g_screenHooks.closePopup = PopupWindow_Close;
    g_screenHooks.setScreenRebuild = [] { g_screenRebuild = 1; };
    g_screenHooks.redrawScreen = Screen_Redraw;
    // Cur_Sheet is read when the hook is called, not when it is installed.
    g_screenHooks.changeToCurrentScreen = [] { Screen_Change(Cur_Sheet); };
    g_screenHooks.deleteItemWindows = Screen_DeleteItemWindows;
    g_screenHooks.clearKeyboardWindow = [] { KbdHandle = 0; };
    g_screenHooks.clearPendingEntry = [] { Num_DisplayValue = 0.0; };
    g_touchHooks.dropDownSelection = DropDown_Selection;
    g_alarmScanHooks.repeatMode = [] { return int(Touch_Pressed.repeatMode); };
    g_alarmScanHooks.repeatPressed = Touch_RepeatPressed;
    g_alarmScanHooks.repeatCounter = [] { return &Touch_Pressed.repeatCounter; };
    g_funcButtonHooks.refreshAlarmTexts = Alarm_RefreshTexts;
}
