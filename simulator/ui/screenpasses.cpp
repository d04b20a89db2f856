// The screen runtime's share of the worker tasks' passes: the screen task runs the kit's pending
// work and the screen change requests, the system task the PLC screen register and the blink
// phase, the system-windows task the render requests that create and draw the item windows.
#include "screenpasses.h"

#include "calibration.h"
#include "clocksync.h"
#include "closewindows.h"
#include "debugprintf.h"
#include "history.h"
#include "itemdraw.h"
#include "messageboxes.h"
#include "messagewindow.h"
#include "numkeyboards.h"
#include "os.h"
#include "screens.h"
#include "startup.h"
#include "syspara.h"
#include "syswindows.h"
#include "tasktable.h"
#include "tickperiod.h"
#include "trends.h"
#include "upgradewindows.h"
#include "touchactions.h"
#include "workertasks.h"
#include "writequeue.h"

ResultBoxHooks g_resultBoxHooks{};

namespace {

// The blink phase's half period on the tick clock.
TickPeriod g_blink = TICK_PERIOD_STOPPED;
int g_systemPasses = 0;

void screenPass()
{
    Touch_DragStep();
    for (;;) {
        const int touched = Wm_PollTouch();
        const int painted = Wm_Exec1();
        if (!touched && !painted)
            break;
    }
    PopupWindow_RestAfterDeletion();
    IdleClose_Step();
    ReturnKey_Step();
    Screen_RequestProcess();
    AlarmJump_Process();
    PasswordKeyboard_EnableKeys();
    // The screen task ends an untouched calibration: its screen change waits for the
    // system-windows task's pass, which therefore must not be the one to make it.
    Calibration_TimeoutStep();
}

void systemPass()
{
    // The screen number is reported one pass after a change, and every panel status once on the
    // third pass after start-up.
    if (g_screenChanged == 1 && ++g_screenChangedRounds > 1) {
        PanelStatus_Write(0);
        g_screenChanged = 0;
        g_screenChangedRounds = 0;
    }
    if (g_systemPasses < 3 && ++g_systemPasses == 3)
        for (int kind = 0; kind <= 2; ++kind)
            PanelStatus_Write(kind);
    PlcControl_Process();
    ClockSync_WriteStep();
    ClockSync_ReadStep();
    History_Trigger();
    CommError_SystemStep();
    Blink_Step();
    Curve_SampleClock();
}

void sysWindowsPass()
{
    SysWindow_OpenRequested();
    Upgrade_OpenRequested();
    if (UiRequestFlags[6])
        Items_CreateAll();
    if (UiRequestFlags[7]) {
        if (!system_parameter.Window_Flag)
            Items_DrawAll();
        const bool commErrorPending =
            g_screenHooks.commErrorPending && g_screenHooks.commErrorPending();
        // The close asks for the item windows again: they are made on the next pass, over the
        // background the screen task paints meanwhile.
        if (!commErrorPending && !UiRequestFlags[21] && !UiRequestFlags[22])
            MessageWindow_Close();
    }
    if (UiRequestFlags[8])
        CreateWindowsButton();
    if (UiRequestFlags[9] && !UiRequestFlags[8]) {
        Wm_SelectWindow(g_popupWindow);
        OSSchedLock();
        const int base = Screen_BaseCount();
        Item_Draw(base, Item_Count, 1);
        OSSchedUnlock();
        g_screenRebuild = 0;
    }
    CommError_OpenRequested();
    Keyboard_OpenRequested();
    if (UiRequestFlags[UI_REQ_CLOSE_MESSAGE]) {
        UiRequestFlags[UI_REQ_CLOSE_MESSAGE] = 0;
        MessageWindow_Close();
    }
    if (UiRequestFlags[UI_REQ_ALARM_EXPORT]) {
        Debug_Printf("ExportHisAlarmData_message \r\n");
        MessageTitle = "Export Alarm Data";
        MessageText = "Exporting.......\nPlease Wait......";
        SysMessage_Show();
        UiRequestFlags[UI_REQ_ALARM_EXPORT] = 0;
    }
    const struct {
        int request;
        void (*show)();
    } results[] = {{UI_REQ_ALARM_EXPORT_FAILED, g_resultBoxHooks.showError},
                   {UI_REQ_ALARM_EXPORT_FINISHED, g_resultBoxHooks.showFinished}};
    for (const auto &r : results) {
        if (UiRequestFlags[r.request]) {
            if (r.show)
                r.show();
            UiRequestFlags[r.request] = 0;
        }
    }
    ResultBox_OpenRequested();
}

}  // namespace

void Blink_Step()
{
    // The project sets the flicker time in tenths of a second; the phase keeps it on the tick
    // clock, whatever a pass of the system task lasts (0 changes the phase every pass).
    const uint32_t ms = 100u * system_parameter.blinkPeriod;
    if (TickPeriod_Due(g_blink, TickPeriod_TicksOfMs(ms)))
        system_parameter.blinkPhase = system_parameter.blinkPhase ? 0 : 1;
}

void Blink_Reset()
{
    TickPeriod_Stop(g_blink);
    g_systemPasses = 0;  // the system task's passes count from start-up again
}

void ScreenPasses_Install()
{
    // The start report goes out on the system task's third pass after the start-up.
    g_startupHooks.armSystemReport = [] { g_systemPasses = 0; };
    g_workerPasses.screen = screenPass;
    g_workerPasses.system = systemPass;
    g_workerPasses.sysWindows = sysWindowsPass;
}

void ScreenPasses_RunSysWindows()
{
    sysWindowsPass();
}

void ScreenPasses_RunScreen()
{
    screenPass();
}
