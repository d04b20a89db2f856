// The panel's worker tasks: each an endless loop of one pass and a delay. The passes are filled
// in by the parts of the runtime that own the work; the loop shapes, delays and the system-
// windows hand-shake live here.
#pragma once

#include <cstdint>

constexpr int UI_REQUEST_COUNT = 59;
extern uint8_t UiRequestFlags[UI_REQUEST_COUNT];
extern uint8_t g_transferState;  // 0: no transfer in progress

void Task_Sleep2000(void *);
void Task_Com1Link(void *);
void Task_Com2Link(void *);
void Task_System(void *);
void Task_DataRefresh(void *);
void Task_Screen(void *);
void Task_SysWindows(void *);
void Task_Sleep1000(void *);
void Task_IdleScreen(void *);
void Task_AlarmScan(void *);
void Task_CommStats(void *);
void Task_Macros(void *);
void Task_WaitDownload(void *);
void Task_TransferMessage(void *);
void Task_PcLink(void *);

// Optional pass bodies, set by the parts of the runtime that own them (nullptr: an empty pass).
struct WorkerPasses {
    void (*screen)();
    void (*system)();
    void (*dataRefresh)();
    void (*sysWindows)();
    void (*idleScreen)();
    // Ticks until the idle-screen pass has timed work due (0: now); the task wakes for it when
    // that comes before the end of its own delay.
    uint32_t (*idleScreenDue)();
    void (*alarmScan)();
    void (*commStats)();
    void (*waitDownload)();
    void (*transferMessage)();
    void (*com1Link)();
    void (*com2Link)();
    void (*pcLink)();
    // One round of the macro task; false when there is nothing to run (no macros, or macros
    // not enabled), and the task then ends.
    bool (*macros)();
};
extern WorkerPasses g_workerPasses;
