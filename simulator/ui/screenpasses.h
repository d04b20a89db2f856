// The screen runtime's passes of the screen, system and system-windows tasks.
#pragma once

#include "tasktable.h"

void ScreenPasses_Install();
// One pass each, as the tasks run them.
void ScreenPasses_RunScreen();
void ScreenPasses_RunSysWindows();
// The blink phase of the system pass: it toggles every blink period + 1 passes.
void Blink_Step();
void Blink_Reset();

// The alarm export's message and result requests.
constexpr int UI_REQ_ALARM_EXPORT = 43;
constexpr int UI_REQ_ALARM_EXPORT_FAILED = 44;
constexpr int UI_REQ_ALARM_EXPORT_FINISHED = 45;
// The alarm export's result boxes of the system message boxes (nullptr: none).
struct ResultBoxHooks {
    void (*showError)();
    void (*showFinished)();
};
extern ResultBoxHooks g_resultBoxHooks;
