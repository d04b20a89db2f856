// The system windows' share of the system-windows task, and the calls they install in the
// keyboards: the text keyboard of text items and the decimal keyboard's system targets.
#pragma once

// The system-windows task's step: opens the system windows that are asked for.
void SysWindow_OpenRequested();
void SysWindows_Install();
void SysWindows_Reset();
