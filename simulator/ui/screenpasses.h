// The screen runtime's passes of the screen, system and system-windows tasks.
#pragma once

void ScreenPasses_Install();
// One pass each, as the tasks run them.
void ScreenPasses_RunScreen();
void ScreenPasses_RunSysWindows();
// The blink phase of the system pass: it toggles every blink period + 1 passes.
void Blink_Step();
void Blink_Reset();
