// While it lives, the clock registers reach the clock-setting values no more: the idle-screen
// task copies the panel's own clock there on each pass, so a test that waits for a clock read
// from a PLC to land there holds that copy back, or it may find the panel's clock instead.
#ifndef CLOCKSETHELDBACK_H
#define CLOCKSETHELDBACK_H

#include "sysregisters.h"

struct ClockSetHeldBack {
    decltype(g_sysRegisterHooks.setClock) kept = g_sysRegisterHooks.setClock;
    ClockSetHeldBack() { g_sysRegisterHooks.setClock = nullptr; }
    ~ClockSetHeldBack() { g_sysRegisterHooks.setClock = kept; }
    ClockSetHeldBack(const ClockSetHeldBack &) = delete;
    ClockSetHeldBack &operator=(const ClockSetHeldBack &) = delete;
};

#endif
