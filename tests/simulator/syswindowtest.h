// The fixture of the system-window tests: the kit on a 480x272 panel with the system windows'
// calls installed and touches as the window thread stores them.
#pragma once

#include "dialog.h"
#include "kbdstate.h"
#include "numkeyboards.h"
#include "screens.h"
#include "simtestgui.h"
#include "syspara.h"
#include "syswindows.h"
#include "tasktable.h"
#include "wm.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <cstring>

class SysWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // As a start does: no idle screen, window or record an earlier test left.
        Sim_ResetState();
        startSimGui(480, 272, true);
        Wm_Init();
        g_screenHooks = ScreenHooks{};
        Keyboards_Reset();
        Kbd_Reset();
        SysWindows_Reset();
        SysWindows_Install();
        std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
        KbdLanguageChinese = 0;
        KbdColourCyan = 0;
        Com1_Settings = LinkSettings{};
        g_screenRebuild = 0;
        g_sysWindowOpen = 0;
    }
    void TearDown() override
    {
        g_sysWindowOpen = 0;
        g_keyboardHooks = KeyboardHooks{};
    }

    // A touch at (x, y) as the window thread stores it, then its release.
    static void tap(int x, int y)
    {
        GuiTouchState t{x, y, 1};
        Gui_TouchStoreState(&t);
        Wm_PollTouch();
        t.pressed = 0;
        Gui_TouchStoreState(&t);
        Wm_PollTouch();
    }
    static void touch(WmHWin window, int id)
    {
        const WmHWin w = Dialog_GetItem(window, id);
        ASSERT_NE(w, 0) << "widget " << id;
        const GuiRect r = Wm_GetWindowRect(w);
        tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    }
};
