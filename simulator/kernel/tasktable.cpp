#include "tasktable.h"

#include "debugprintf.h"
#include "gui.h"
#include "workertasks.h"

namespace {

OS_STK g_stk2[2048], g_stk3[2048], g_stk4[2048], g_stk5[2048], g_stk6[2048], g_stk7[4096],
    g_stk10[4096], g_stk17[256], g_stk18[2048], g_stk20[2048], g_stk21[2048], g_stk22[2048],
    g_stk23[2048], g_stk24[2048], g_stk25[2048];


const TaskTableEntry kTable[] = {
    {0, 2, 2048, Task_Sleep2000, g_stk2},
    {1, 3, 2048, Task_Com1Link, g_stk3},
    {2, 4, 2048, Task_Com2Link, g_stk4},
    {3, 5, 2048, Task_System, g_stk5},
    {4, 6, 2048, Task_DataRefresh, g_stk6},
    {5, 7, 4096, Task_Screen, g_stk7},
    {8, 10, 4096, Task_SysWindows, g_stk10},
    {15, 17, 256, Task_Sleep1000, g_stk17},
    {16, 18, 2048, Task_IdleScreen, g_stk18},
    {18, 20, 2048, Task_AlarmScan, g_stk20},
    {19, 21, 2048, Task_CommStats, g_stk21},
    {20, 22, 2048, Task_Macros, g_stk22},
    {21, 23, 2048, Task_WaitDownload, g_stk23},
    {22, 24, 2048, Task_TransferMessage, g_stk24},
    {23, 25, 2048, Task_PcLink, g_stk25},
};


void deletePriorities(const INT8U *prios, int count)
{
    for (int i = 0; i < count; ++i)
        OSTaskDel(prios[i]);
}

}  // namespace

const int kStartSetProject[13] = {15, 1, 2, 22, 3, 4, 18, 8, 5, 16, 23, 20, 19};
const int kStartSetNoProject[5] = {8, 5, 21, 23, 0};
const int kScreenWorkerSet[6] = {3, 4, 8, 16, 23, 20};
const INT8U kStopScreenWorkers[6] = {22, 25, 18, 10, 6, 5};
const INT8U kStopForTransfer[10] = {17, 3, 4, 5, 6, 10, 18, 20, 21, 22};

OS_EVENT *SysWindowSemaphore = nullptr;
uint8_t Task_UiFlashFlag = 0;
uint8_t Task_SysWindowWaiting = 0;
int32_t g_sysWindowOpen = 0;
int32_t g_popupClosedOnEntry = 0;
ScreenHooks g_screenHooks{};

const TaskTableEntry *Task_FindEntry(int id)
{
    for (const TaskTableEntry &e : kTable)
        if (e.id == id)
            return &e;
    return nullptr;
}

void Task_CreateById(int id)
{
    const TaskTableEntry *e = Task_FindEntry(id);
    if (!e)
        return;
    // A taken priority is refused by the kernel and changes nothing.
    OSTaskCreateExt(e->task, nullptr, &e->stack[e->stackWords - 1], e->prio, e->prio, e->stack,
                    e->stackWords, nullptr, OS_TASK_OPT_STK_CHK | OS_TASK_OPT_STK_CLR);
}

void Task_CreateStartSet(bool projectLoaded)
{
    if (projectLoaded)
        for (int id : kStartSetProject)
            Task_CreateById(id);
    else
        for (int id : kStartSetNoProject)
            Task_CreateById(id);
}

void Task_StartScreenWorkers()
{
    for (int id : kScreenWorkerSet)
        Task_CreateById(id);
}

void Task_WaitSysWindowsPass()
{
    if (Task_UiFlashFlag != 1)
        return;
    Debug_Printf("Task_UiFlashFlag 11\r\n");
    // The pass draws under the graphics kit's lock, and a touch's handling (a keyboard opened or
    // a screen changed from a touch) holds it: kept through the wait, the pass could never end
    // and both tasks would stop for good. The lock is given up for the wait and taken again as
    // deep as it was held.
    const int held = Gui_LockCount();
    for (int i = 0; i < held; ++i)
        Gui_Unlock();
    Task_SysWindowWaiting = 1;
    INT8U err = 0;
    OSSemPend(SysWindowSemaphore, 0, &err);
    Task_SysWindowWaiting = 0;
    for (int i = 0; i < held; ++i)
        Gui_Lock();
}

void Task_EndSysWindowsPass()
{
    if (Task_SysWindowWaiting)
        OSSemPost(SysWindowSemaphore);
}

void Task_StopScreenWorkers()
{
    Task_WaitSysWindowsPass();
    if (g_screenHooks.deleteItemWindows)
        g_screenHooks.deleteItemWindows();
    deletePriorities(kStopScreenWorkers, 6);
}

void Task_StopForTransfer()
{
    Task_WaitSysWindowsPass();
    deletePriorities(kStopForTransfer, 10);
}

int SysWindow_Enter()
{
    if (g_sysWindowOpen)
        return 0;
    Task_WaitSysWindowsPass();
    if (g_screenHooks.setScreenEnabled)
        g_screenHooks.setScreenEnabled(false);
    if (g_screenHooks.closeMessageWindow)
        g_screenHooks.closeMessageWindow();
    if (g_screenHooks.clearPendingEntry)
        g_screenHooks.clearPendingEntry();
    g_sysWindowOpen = 1;
    g_popupClosedOnEntry = 0;  // describes this entry only
    if (g_screenHooks.popupOpen && g_screenHooks.popupOpen()) {
        if (g_screenHooks.closePopup)
            g_screenHooks.closePopup();
        if (g_screenHooks.setScreenRebuild)
            g_screenHooks.setScreenRebuild();
        g_popupClosedOnEntry = 1;
    }
    OSTaskDel(18);
    OSTaskDel(6);
    return 1;
}

void SysWindow_Leave()
{
    if (!g_sysWindowOpen)
        return;
    if (g_screenHooks.redrawScreen)
        g_screenHooks.redrawScreen();
    if (!g_popupClosedOnEntry && g_screenHooks.changeToCurrentScreen)
        g_screenHooks.changeToCurrentScreen();
    UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
    if (g_screenHooks.commErrorPending && g_screenHooks.commErrorPending())
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    Task_CreateById(4);
    Task_CreateById(16);
    g_sysWindowOpen = 0;
    if (g_screenHooks.clearKeyboardWindow)
        g_screenHooks.clearKeyboardWindow();
    if (g_screenHooks.setScreenEnabled)
        g_screenHooks.setScreenEnabled(true);
}
