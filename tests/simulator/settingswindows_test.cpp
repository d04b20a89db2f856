// The Parameter Setting menu, the screen-saver, backlight, system settings and time setting
// windows on the kit, touched as the panel's screen is touched, and the slider they use.
#include "button.h"
#include "clocksync.h"
#include "dialog.h"
#include "kbdstate.h"
#include "memoryareas.h"
#include "numkeyboards.h"
#include "screens.h"
#include "settingswindows.h"
#include "syswindowtest.h"
#include "slider.h"
#include "startup.h"
#include "syspara.h"
#include "systemtargets.h"
#include "syswindows.h"
#include "tasktable.h"
#include "textwidget.h"
#include "upgradewindows.h"
#include "userlevels.h"
#include "wm.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class SettingsWindows : public SysWindowTest {
protected:
    void SetUp() override
    {
        SysWindowTest::SetUp();
        system_parameter.orientation = 0;
        system_parameter.userLevel = 8;
        system_parameter.screenSaverMinutes = 5;
        system_parameter.backlight = 80;
        system_parameter.default_level = 0;
        system_parameter.usbMode = 0;
        system_parameter.Window_CloseButtonHeight = 0;
        system_parameter.settingsPage = SETTINGS_PAGE_MENU;
        PanelClock = PanelClockRecord{30, 45, 12, 3, 24, 12, 2026};
    }

    // Drags the window's slider to the value.
    static void slide(WmHWin window, int value, int max)
    {
        const GuiRect r = Wm_GetWindowRect(Dialog_GetItem(window, SYSWIN_ID_SLIDER));
        const int travel = r.x1 - r.x0 + 1 - 9;
        tap(r.x0 + 4 + value * travel / max, (r.y0 + r.y1) / 2);
    }
    static std::string value(WmHWin window)
    {
        return Edit_GetText(Dialog_GetItem(window, SYSWIN_ID_VALUE));
    }
    // Runs the system-windows task's step for one request.
    static void request(int r)
    {
        UiRequestFlags[r] = 1;
        g_screenRebuild = 0;  // the screen's items were drawn again in between
        SysWindow_OpenRequested();
    }
};

TEST_F(SettingsWindows, SliderFollowsTheTouchWithinItsRange)
{
    const WmHWin s = Slider_Create(20, 20, 209, 20, Wm_GetDesktopWindow(), 1, WM_CF_SHOW);
    Slider_SetRange(s, 0, 100);
    tap(20 + 4 + 100, 30);
    EXPECT_EQ(Slider_GetValue(s), 50);
    tap(20 + 4, 30);
    EXPECT_EQ(Slider_GetValue(s), 0);
    tap(20 + 208, 30);
    EXPECT_EQ(Slider_GetValue(s), 100);
    Slider_SetValue(s, 250);
    EXPECT_EQ(Slider_GetValue(s), 100);
    Slider_SetRange(s, 0, 60);
    EXPECT_EQ(Slider_GetValue(s), 60);
}

TEST_F(SettingsWindows, MenuLeadsToEachWindowAndCancelGoesBackToTheScreen)
{
    request(UI_REQ_PARAM_MENU);
    ASSERT_NE(ParamMenu_Handle, 0);
    touch(ParamMenu_Handle, MENU_ID_PASSWORD);
    EXPECT_EQ(ParamMenu_Handle, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PASSWORD_SETTING], 1);
    EXPECT_EQ(PasswordEdit[4], system_parameter.userPasswords[4]);

    request(UI_REQ_PARAM_MENU);
    touch(ParamMenu_Handle, MENU_ID_TIME);
    EXPECT_EQ(UiRequestFlags[UI_REQ_TIME_SETTING], 1);
    EXPECT_EQ(TimeEdit_Values[TIME_EDIT_YEAR], 2026u);
    EXPECT_EQ(TimeEdit_Values[TIME_EDIT_MINUTE], 45u);

    UiRequestFlags[UI_REQ_TIME_SETTING] = 0;
    request(UI_REQ_PARAM_MENU);
    touch(ParamMenu_Handle, MENU_ID_SCREEN_SAVER);
    EXPECT_EQ(UiRequestFlags[UI_REQ_SCREEN_SAVER], 1);
    EXPECT_EQ(ScreenSave_EditValue, 5u);

    std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
    request(UI_REQ_PARAM_MENU);
    touch(ParamMenu_Handle, MENU_ID_CANCEL);
    EXPECT_EQ(ParamMenu_Handle, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 0);
}

TEST_F(SettingsWindows, ScreenSaverReturnsWhereItWasOpenedFrom)
{
    struct Case {
        uint8_t page;
        int back;
    };
    for (const Case c : {Case{SETTINGS_PAGE_MENU, UI_REQ_PARAM_MENU},
                         Case{SETTINGS_PAGE_SCREEN_SAVER, UI_REQ_CREATE_ITEMS}}) {
        SetUp();
        system_parameter.settingsPage = c.page;
        ScreenSave_EditValue = 75;  // held to the slider's range
        request(UI_REQ_SCREEN_SAVER);
        const WmHWin w = ScreenSave_Handle;
        ASSERT_NE(w, 0);
        EXPECT_EQ(value(w), "60");
        EXPECT_STREQ(Text_GetText(Dialog_GetItem(w, 355)), "60");
        slide(w, 20, 60);
        EXPECT_EQ(value(w), "20");
        touch(w, SCREENSAVE_ID_CANCEL);
        EXPECT_EQ(ScreenSave_Handle, 0);
        EXPECT_EQ(UiRequestFlags[c.back], 1) << int(c.page);
        EXPECT_EQ(system_parameter.screenSaverMinutes, 5) << "CANCEL keeps the stored time";
    }
    request(UI_REQ_SCREEN_SAVER);
    slide(ScreenSave_Handle, 20, 60);
    touch(ScreenSave_Handle, SCREENSAVE_ID_APPLY);
    EXPECT_EQ(system_parameter.screenSaverMinutes, 20);
    EXPECT_EQ(g_sysParaImage[3], 20) << "saved into the parameter image";
}

TEST_F(SettingsWindows, BacklightPreviewIsUndoneUnlessApplied)
{
    system_parameter.settingsPage = SETTINGS_PAGE_BACKLIGHT;
    PasswordEdit[0] = system_parameter.backlight;
    request(UI_REQ_BACKLIGHT);
    WmHWin w = Backlight_Handle;
    ASSERT_NE(w, 0);
    EXPECT_EQ(value(w), "80");
    slide(w, 30, 100);
    EXPECT_EQ(value(w), "30");
    EXPECT_EQ(system_parameter.backlight, 30) << "the preview takes the value at once";
    touch(w, BACKLIGHT_ID_CANCEL);
    EXPECT_EQ(system_parameter.backlight, 80);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);

    PasswordEdit[0] = system_parameter.backlight;
    request(UI_REQ_BACKLIGHT);
    w = Backlight_Handle;
    slide(w, 30, 100);
    touch(w, BACKLIGHT_ID_APPLY);
    EXPECT_EQ(Backlight_Handle, 0);
    EXPECT_EQ(system_parameter.backlight, 30);
    EXPECT_EQ(g_sysParaImage[22], 30);
}

TEST_F(SettingsWindows, SystemSettingsApplyKeepsTheWindowAndTheChoices)
{
    request(UI_REQ_SYS_SETTING);
    WmHWin w = SysSetting_Handle;
    ASSERT_NE(w, 0);
    EXPECT_EQ(Dialog_GetClientColor(w), SYSWIN_CYAN);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, SYSSET_ID_CHINESE)), "Chinese");
    touch(w, SYSSET_ID_CHINESE);
    touch(w, SYSSET_ID_USB_DISK);
    touch(w, SYSSET_ID_CYAN);
    EXPECT_EQ(system_parameter.default_level, 0) << "nothing is stored before Apply";
    touch(w, SYSSET_ID_APPLY);
    EXPECT_EQ(SysSetting_Handle, w) << "Apply keeps the window open";
    EXPECT_EQ(system_parameter.default_level, 1);
    EXPECT_EQ(system_parameter.usbMode, 1);
    EXPECT_EQ(system_parameter.Window_CloseButtonHeight, 1);
    EXPECT_EQ(SysSetting_Choice.language, 1);
    touch(w, SYSSET_ID_CANCEL);
    EXPECT_EQ(SysSetting_Handle, 0);

    // The next opening takes the Chinese table; the menu keeps its language until a restart.
    request(UI_REQ_SYS_SETTING);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(SysSetting_Handle, SYSSET_ID_CHINESE)),
                 "\xD6\xD0\xCE\xC4 ");
    touch(SysSetting_Handle, SYSSET_ID_CALIBRATE);
    EXPECT_EQ(SysSetting_Handle, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CALIBRATION], 1);
    request(UI_REQ_PARAM_MENU);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(ParamMenu_Handle, MENU_ID_PASSWORD)), "Password");
}

TEST_F(SettingsWindows, TimeFieldsGoThroughTheKeyboardAndApplyWritesTheClockRecord)
{
    TimeSetting_FillFromClock();
    request(UI_REQ_TIME_SETTING);
    WmHWin w = TimeSetting_Handle;
    ASSERT_NE(w, 0);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, TIME_ID_FIRST_FIELD)), "2026");
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, TIME_ID_FIRST_FIELD + 4)), "45");

    // The year field: the window gives way to the decimal keyboard with the year's range.
    touch(w, TIME_ID_FIRST_FIELD);
    EXPECT_EQ(TimeSetting_Handle, 0);
    EXPECT_EQ(KbdTarget, 308);
    EXPECT_EQ(KbdMin, 2000);
    EXPECT_EQ(KbdMax, 2100);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 0) << "no return while the keyboard is open";
    g_sysWindowOpen = 0;
    Keyboard_OpenRequested();
    const WmHWin k = Keyboard_Open();
    ASSERT_NE(k, 0);
    g_sysWindowOpen = 1;
    PasswordKeyboard_EnableKeys();
    g_sysWindowOpen = 0;
    for (int id : {2355, 2354, 2353, 2353})  // 2 1 0 0
        touch(k, id);
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), 0);
    SysWindow_OpenRequested();
    w = TimeSetting_Handle;
    ASSERT_NE(w, 0);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, TIME_ID_FIRST_FIELD)), "2100");
    touch(w, TIME_ID_APPLY);
    EXPECT_EQ(TimeSetting_Handle, 0);
    EXPECT_EQ(ClockSet_Values.year, 100);
    EXPECT_EQ(ClockSet_Values.minute, 45);
    EXPECT_EQ(ClockSet_Values.day, 24);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 1) << "reached through the menu: back to it";

    // Opened by the function button's page: CANCEL goes back to the screen and writes nothing.
    std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
    ClockSet_Values = ClockSetRecord{};
    system_parameter.settingsPage = SETTINGS_PAGE_TIME;
    request(UI_REQ_TIME_SETTING);
    touch(TimeSetting_Handle, TIME_ID_CANCEL);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 0);
    EXPECT_EQ(ClockSet_Values.year, 0);
}

TEST_F(SettingsWindows, WindowsStayInsideThePanelAtEveryResolution)
{
    struct Case {
        int w, h;
        bool portrait;
    };
    const Case cases[] = {{320, 240, false}, {320, 240, true}, {480, 272, false},
                          {480, 272, true},  {800, 480, false}, {800, 480, true}};
    const int requests[] = {UI_REQ_PARAM_MENU, UI_REQ_SCREEN_SAVER, UI_REQ_BACKLIGHT,
                            UI_REQ_SYS_SETTING, UI_REQ_TIME_SETTING, UI_REQ_PASSWORD_SETTING,
                            UI_REQ_UPGRADE_SETTING};
    for (const Case &c : cases) {
        for (int r : requests) {
            startSimGui(c.w, c.h, true, c.portrait);
            system_parameter.orientation = c.portrait ? 1 : 0;
            Wm_Init();
            SysWindows_Reset();
            std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
            request(r);
            const WmHWin handles[] = {ParamMenu_Handle, ScreenSave_Handle, Backlight_Handle,
                                      SysSetting_Handle, TimeSetting_Handle,
                                      PasswordSetting_Handle, UpgradeSetting_Handle};
            WmHWin frame = 0;
            for (WmHWin h : handles)
                frame = frame ? frame : h;
            if (r == UI_REQ_UPGRADE_SETTING && c.w == 320 && c.portrait) {
                EXPECT_EQ(frame, 0) << "the small panels upgrade in landscape only";
                continue;
            }
            ASSERT_NE(frame, 0) << r;
            const GuiRect f = Wm_GetWindowRect(frame);
            const int pw = c.portrait ? c.h : c.w, ph = c.portrait ? c.w : c.h;
            EXPECT_TRUE(f.x0 >= 0 && f.y0 >= 0 && f.x1 < pw && f.y1 < ph)
                << c.w << "x" << c.h << (c.portrait ? " portrait" : "") << " request " << r;
            for (int id = 250; id < 2400; ++id) {
                const WmHWin child = Dialog_GetItem(frame, id);
                if (!child)
                    continue;
                const GuiRect g = Wm_GetWindowRect(child);
                EXPECT_TRUE(g.x0 >= f.x0 && g.y0 >= f.y0 && g.x1 <= f.x1 && g.y1 <= f.y1)
                    << c.w << "x" << c.h << (c.portrait ? " portrait" : "") << " request " << r
                    << " widget " << id;
            }
        }
    }
}

TEST_F(SettingsWindows, UpgradeWindowAsksTheFirmwareCodeOrStartsTheProjectUpgrade)
{
    g_projectLoaded = 1;
    Memory_ClearAreas();
    Memory_WriteBit(3987, 1);  // the cyan look asked for by the internal bit
    request(UI_REQ_UPGRADE_SETTING);
    WmHWin w = UpgradeSetting_Handle;
    ASSERT_NE(w, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_UPGRADE_SETTING], 0);
    EXPECT_EQ(Dialog_GetClientColor(w), SYSWIN_CYAN);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, UPGRADE_ID_FIRMWARE)), "Upgrade Firmware");

    // The firmware button: the code entry on the decimal keyboard, masked, checked against the
    // setting.
    touch(w, UPGRADE_ID_FIRMWARE);
    EXPECT_EQ(UpgradeSetting_Handle, 0);
    EXPECT_EQ(KbdTarget, KBD_TARGET_FIRMWARE_CODE);
    EXPECT_EQ(system_parameter.openWindowKind, 11);
    EXPECT_EQ(UiRequestFlags[14], 1);
    g_sysWindowOpen = 0;
    Keyboard_OpenRequested();
    const WmHWin k = Keyboard_Open();
    ASSERT_NE(k, 0);
    g_sysWindowOpen = 1;
    PasswordKeyboard_EnableKeys();
    g_sysWindowOpen = 0;
    for (int id : {2355, 2348, 2351, 2353})  // 2 5 8 0: the code's default
        touch(k, id);
    touch(k, 2364);
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(Upgrade_FirmwareAccepted, 1);

    // The project data button: the message window, the upgrade marked running.
    request(UI_REQ_UPGRADE_SETTING);
    touch(UpgradeSetting_Handle, UPGRADE_ID_PROJECT);
    EXPECT_EQ(UpgradeSetting_Handle, 0);
    SysWindow_OpenRequested();
    ASSERT_NE(UpgradeMessage_Handle, 0);
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(UpgradeMessage_Handle, UPGRADE_ID_MESSAGE)),
                 "Upgrade HMI Data,\nPls don't cut off power");
    EXPECT_EQ(UiRequestFlags[UI_REQ_UPGRADE_RUNNING], 1);
}

TEST_F(SettingsWindows, UpgradeCancelNeedsAScreenToGoBackTo)
{
    for (const uint8_t project : {uint8_t(0), uint8_t(1)}) {
        SetUp();
        g_projectLoaded = project;
        request(UI_REQ_UPGRADE_SETTING);
        const WmHWin w = UpgradeSetting_Handle;
        ASSERT_NE(w, 0);
        UiRequestFlags[UI_REQ_CREATE_ITEMS] = 0;
        touch(w, UPGRADE_ID_CANCEL);
        EXPECT_EQ(UpgradeSetting_Handle == 0, project == 1) << int(project);
        EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], project) << int(project);
    }
    g_projectLoaded = 0;
}

}  // namespace
