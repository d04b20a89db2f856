// The panel's task structure: the fixed table of worker tasks, the sets started and stopped
// together, the system-window bracket and the hand-shake with the system-windows task.
#pragma once

#include "os.h"

#include <cstdint>

struct TaskTableEntry {
    int id;
    INT8U prio;          // id + 2
    INT32U stackWords;
    void (*task)(void *);
    OS_STK *stack;       // static, one per priority
};

constexpr int TASK_TABLE_LAST_ID = 23;
constexpr INT8U TASK_START_PRIO = 0;
constexpr INT32U TASK_START_STACK = 256;

const TaskTableEntry *Task_FindEntry(int id);  // nullptr for ids without an entry
void Task_CreateById(int id);
void Task_CreateStartSet(bool projectLoaded);
void Task_StartScreenWorkers();
void Task_StopScreenWorkers();
void Task_StopForTransfer();

extern const int kStartSetProject[13];
extern const int kStartSetNoProject[5];
extern const int kScreenWorkerSet[6];
extern const INT8U kStopScreenWorkers[6];
extern const INT8U kStopForTransfer[10];

// The one-waiter hand-shake: a stop that finds the system-windows task inside a pass waits on the
// semaphore until the pass ends.
extern OS_EVENT *SysWindowSemaphore;
extern uint8_t Task_UiFlashFlag;       // 1 while Task_SysWindows is inside a pass
extern uint8_t Task_SysWindowWaiting;  // 1 while a caller waits on the semaphore
void Task_WaitSysWindowsPass();
void Task_EndSysWindowsPass();  // the system-windows task, at the end of each pass

// The system-window bracket around keyboards and system windows.
extern int32_t g_sysWindowOpen;
extern int32_t g_popupClosedOnEntry;
int SysWindow_Enter();
void SysWindow_Leave();

// What the bracket and the screen-worker stop do to screens and windows; filled in by the screen
// runtime (nullptr: nothing to do).
struct ScreenHooks {
    void (*setScreenEnabled)(bool enabled);
    void (*closeMessageWindow)();
    void (*clearPendingEntry)();
    bool (*popupOpen)();
    void (*closePopup)();
    void (*setScreenRebuild)();
    void (*redrawScreen)();
    void (*changeToCurrentScreen)();
    void (*deleteItemWindows)();
    bool (*commErrorPending)();
    void (*clearKeyboardWindow)();
};
extern ScreenHooks g_screenHooks;

constexpr int UI_REQ_CREATE_ITEMS = 6;
constexpr int UI_REQ_POPUP_BUTTON = 8;
constexpr int UI_REQ_SHOW_COMM_ERROR = 10;
constexpr int UI_REQ_DECIMAL_KEYBOARD = 14;
constexpr int UI_REQ_TEXT_KEYBOARD = 15;
constexpr int UI_REQ_CLOSE_MESSAGE = 24;
// The history data export's request; nothing serves it in the simulator.
constexpr int UI_REQ_HISTORY_EXPORT = 39;
