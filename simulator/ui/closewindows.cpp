#include "closewindows.h"

#include "debugprintf.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "messagewindow.h"
#include "os.h"
#include "projectload.h"
#include "screens.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "valuecache.h"
#include "workertasks.h"

CloseWindowHooks g_closeWindowHooks{};
AlarmScreenRequest AlarmJump_OpenRequest{};
AlarmScreenRequest AlarmJump_ClearRequest{};

namespace {

constexpr INT16U CLOSE_WAIT = 500;

// The screen task waits for the system-windows task to finish its round; sleeping is for tasks
// only, and not while the scheduler is locked.
void waitForRound()
{
    if (OS_SelfPrio() >= 0 && !OS_SchedLocked())
        OSTimeDly(CLOSE_WAIT);
}

bool popupOpen()
{
    return system_parameter.Window_Flag != 0;
}

// A keyboard or system window met by a sequence or an alarm jump is deleted outright, and its
// open-window kind goes with it: a kind left behind keeps the pop-up's paint from asking for
// the communication-error box again.
void abandonSysWindow()
{
    Debug_Printf("AbnormalKeyExit \r\n");
    if (g_closeWindowHooks.deleteKeyboardWindow)
        g_closeWindowHooks.deleteKeyboardWindow();
    g_screenRebuild = 1;
    g_sysWindowOpen = 0;
    system_parameter.openWindowKind = 0;
}

// Closing the pop-up rebuilds the base screen, and the screen change clears the request block:
// the close sequence keeps its own state byte through it.
void closePopupInSequence()
{
    const uint8_t sequence = UiRequestFlags[UI_REQ_CLOSE_SEQUENCE];
    PopupWindow_Close();
    UiRequestFlags[UI_REQ_CLOSE_SEQUENCE] = sequence;
}

void closePopupAndWait()
{
    closePopupInSequence();
    waitForRound();
    g_screenRebuild = 1;
}

void closeMessageAndWait()
{
    MessageWindow_Close();
    waitForRound();
    g_screenRebuild = 1;
}

bool closeFirstSystemWindow()
{
    return g_closeWindowHooks.closeFirstSystemWindow && g_closeWindowHooks.closeFirstSystemWindow();
}

int sheetItems(int sheet)
{
    return sheet >= 0 && sheet < SHEET_TABLE_SIZE ? Sheet_ItemCount[sheet] : 0;
}

// Back to the return screen of the system parameters, with the values of the screen left kept.
void returnToScreen()
{
    ValueCache_Save(uint8_t(Cur_Sheet), VALUE_CACHE_BASE);
    if (OS_IsRunning())
        Task_StopScreenWorkers();
    else
        Screen_DeleteItemWindows();
    system_parameter.returnState[0] = uint8_t(Cur_Sheet);
    system_parameter.returnState[1] = 0;
    system_parameter.returnState[2] = 0;
    int target = system_parameter.returnScreen;
    if (target >= Sheet_Count || target >= SHEET_TABLE_SIZE)
        target = Cur_Sheet;
    Cur_Sheet = target;
    Item_Count = sheetItems(target) < ITEM_TABLE_MAX ? sheetItems(target) : ITEM_TABLE_MAX;
    system_parameter.Window_Flag = 0;
    Screen_Load(Cur_Sheet, 0);
    UiRequestFlags[9] = 0;
    for (int i = 0; i < Item_Count; ++i)
        Item_Attr[i].u8(ITEM_REDRAW) = 1;
    if (OS_IsRunning())
        Task_StartScreenWorkers();
    Input_ResetState();
    ValueCache_Restore(VALUE_CACHE_BASE, uint8_t(Cur_Sheet));
}

void showTarget(int target, bool asBaseScreen)
{
    Pre_Sheet = Cur_Sheet;
    if (asBaseScreen || sheet_s[target].Sheet_Type == 0) {
        Screen_Change(target);
        Screen_Redraw();
    } else if (sheet_s[target].Sheet_Type == 1) {
        PopupWindow_Open(target);
    }
}

// What lies over the screen is cleared first, one thing per round; true while the request has
// to wait.
bool clearTheWay()
{
    if (g_sysWindowOpen) {
        abandonSysWindow();
        return true;
    }
    if (popupOpen()) {
        closePopupAndWait();
        return true;
    }
    return g_screenRebuild != 0;
}

void processOpenRequest()
{
    const int target = AlarmJump_OpenRequest.screen;
    if (target >= Sheet_Count || target >= SHEET_TABLE_SIZE) {
        AlarmJump_OpenRequest.pending = 0;
        return;
    }
    if (clearTheWay())
        return;
    AlarmJump_OpenRequest.pending = 0;
    showTarget(target, false);
}

void processClearRequest()
{
    const int target = AlarmJump_ClearRequest.screen;
    if (target == ALARM_NO_SCREEN) {
        if (Memory_ReadBit(LB_ALARM_CLOSE_POPUP) == 1) {
            if (g_screenRebuild)
                return;
            if (popupOpen()) {
                PopupWindow_Close();
                g_screenRebuild = 1;
            }
        }
        AlarmJump_ClearRequest.pending = 0;
        return;
    }
    if (target >= Sheet_Count || target >= SHEET_TABLE_SIZE) {
        AlarmJump_ClearRequest.pending = 0;
        return;
    }
    if (clearTheWay())
        return;
    AlarmJump_ClearRequest.pending = 0;
    showTarget(target, true);
}

}  // namespace

bool AlarmJump_Pending()
{
    return AlarmJump_OpenRequest.pending || AlarmJump_ClearRequest.pending;
}

void AlarmJump_Process()
{
    if (AlarmJump_OpenRequest.pending)
        processOpenRequest();
    else if (AlarmJump_ClearRequest.pending)
        processClearRequest();
}

void IdleClose_Step()
{
    uint8_t &sequence = UiRequestFlags[UI_REQ_CLOSE_SEQUENCE];
    if (sequence != CLOSE_SEQUENCE_IDLE)
        return;
    if (g_closeWindowHooks.fullScreenPictureShown && g_closeWindowHooks.fullScreenPictureShown()) {
        sequence = 0;
    } else if (g_sysWindowOpen) {
        abandonSysWindow();
    } else if (popupOpen()) {
        closePopupAndWait();
    } else if (MessageWindow_Flag == 1) {
        closeMessageAndWait();
    } else if (closeFirstSystemWindow()) {
        // one window per round
    } else if (!g_screenRebuild) {
        Screen_DeleteItemWindows();
        sequence = 0;
    }
}

void ReturnKey_Step()
{
    uint8_t &sequence = UiRequestFlags[UI_REQ_CLOSE_SEQUENCE];
    if (sequence != CLOSE_SEQUENCE_RETURN_KEY)
        return;
    if (popupOpen()) {
        closePopupInSequence();
    } else if (g_sysWindowOpen) {
        abandonSysWindow();
    } else if (MessageWindow_Flag == 1) {
        closeMessageAndWait();
    } else if (closeFirstSystemWindow()) {
        // one window per round
    } else if (!g_screenRebuild) {
        returnToScreen();
        sequence = 0;
    }
}

void Input_ResetState()
{
    g_screenChanged = 1;
    g_screenChangedRounds = 0;
    g_screenRebuild = 1;
    system_parameter.openWindowKind = 0;
    Screen_ChangeMode = 0;
    if (g_closeWindowHooks.resetCommErrorShown)
        g_closeWindowHooks.resetCommErrorShown();
    if (g_closeWindowHooks.resetInputState)
        g_closeWindowHooks.resetInputState();
}

void CloseWindows_Reset()
{
    AlarmJump_OpenRequest = AlarmScreenRequest{};
    AlarmJump_ClearRequest = AlarmScreenRequest{};
}
