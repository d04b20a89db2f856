#include "workertasks.h"

#include "os.h"
#include "tasktable.h"

uint8_t UiRequestFlags[UI_REQUEST_COUNT];
uint8_t g_transferState = 0;
WorkerPasses g_workerPasses{};

namespace {

// A delay under a locked scheduler returns at once, so the next pass follows directly.
void runForever(void (*const *pass)(), INT16U delay)
{
    for (;;) {
        if (*pass)
            (*pass)();
        OSTimeDly(delay);
    }
}

// The link tasks' request cycle belongs to the link engine, whose pass ends with the turn's own
// wait: one wake-up a turn. Until the engine runs a pass, the tasks only wait a short while.
constexpr INT16U kLinkDelay = 10;

void runLinkForever(void (*const *pass)())
{
    for (;;) {
        if (*pass)
            (*pass)();
        else
            OSTimeDly(kLinkDelay);
    }
}

}  // namespace

void Task_Sleep2000(void *)
{
    for (;;)
        OSTimeDly(2000);
}

void Task_Sleep1000(void *)
{
    for (;;)
        OSTimeDly(1000);
}

void Task_Com1Link(void *)
{
    runLinkForever(&g_workerPasses.com1Link);
}

void Task_Com2Link(void *)
{
    runLinkForever(&g_workerPasses.com2Link);
}

void Task_System(void *)
{
    runForever(&g_workerPasses.system, 100);
}

void Task_DataRefresh(void *)
{
    runForever(&g_workerPasses.dataRefresh, 100);
}

void Task_Screen(void *)
{
    for (;;) {
        if (g_workerPasses.screen)
            g_workerPasses.screen();
        OSTimeDly(g_transferState ? 100 : 20);
    }
}

void Task_SysWindows(void *)
{
    for (;;) {
        Task_UiFlashFlag = 1;
        if (g_workerPasses.sysWindows)
            g_workerPasses.sysWindows();
        Task_UiFlashFlag = 0;
        Task_EndSysWindowsPass();
        OSTimeDly(100);
    }
}

void Task_IdleScreen(void *)
{
    constexpr uint32_t kDelay = 200;
    for (;;) {
        if (g_workerPasses.idleScreen)
            g_workerPasses.idleScreen();
        // A period that falls due within the delay is served on its time, not at the end of the
        // delay: its runs would otherwise come early and late by turns.
        uint32_t delay = kDelay;
        if (g_workerPasses.idleScreenDue) {
            const uint32_t due = g_workerPasses.idleScreenDue();
            delay = due < 1 ? 1 : due < kDelay ? due : kDelay;
        }
        OSTimeDly(INT16U(delay));
    }
}

void Task_AlarmScan(void *)
{
    runForever(&g_workerPasses.alarmScan, 100);
}

void Task_CommStats(void *)
{
    runForever(&g_workerPasses.commStats, 1000);
}

void Task_Macros(void *)
{
    // A project without macros, or whose macros are not enabled, ends the task at its first
    // round; the simulator's macro blocks load none.
    while (g_workerPasses.macros && g_workerPasses.macros())
        OSTimeDly(96);
    OSTaskDel(OS_PRIO_SELF);
}

void Task_WaitDownload(void *)
{
    runForever(&g_workerPasses.waitDownload, 100);
}

void Task_TransferMessage(void *)
{
    g_transferState = 0;
    OSTimeDly(3);
    runForever(&g_workerPasses.transferMessage, 100);
}

void Task_PcLink(void *)
{
    // The PC link's requests are answered inside the pass; the loop rests 300 ticks after it.
    runForever(&g_workerPasses.pcLink, 300);
}
