// The Parameter Setting menu, the screen-saver, backlight, system settings and time setting
// windows on the kit, touched as the panel's screen is touched, and the slider they use.
#include "button.h"
#include "compiledwriter.h"
#include "clocksync.h"
#include "debugprintf.h"
#include "dialog.h"
#include "framewin.h"
#include "guifonts.h"
#include "hzfont.h"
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

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Every panel the programs are built for, in both orientations.
struct PanelCase {
    // The size is that of the upright panel. A turned one swaps the two, so 480x272 with portrait
    // set is checked as 272 wide and 480 high.
    int w, h;
    bool portrait;
};
const PanelCase kEveryPanel[] = {{320, 240, false}, {320, 240, true}, {480, 272, false},
                                 {480, 272, true},  {800, 480, false}, {800, 480, true}};

// Reads a pixel back in the 16-bit form that Gui_Color2Index returns, so a drawn pixel and a
// window colour can be compared directly. framePixel alone gives the expanded colour, which would
// not match the index.
uint16_t pixel(int x, int y)
{
    return LCD_Reduce(framePixel(x, y));
}

// The fixture stands in for the task loop. A window opens when its flag in UiRequestFlags is set
// and the opening step runs, and its buttons mostly just raise further flags. The tests therefore
// alternate between raising a request, touching the window that came up and checking which flag or
// stored parameter the touch changed. Windows are reached through global handles, which are 0
// while the window is closed.
class SettingsWindows : public SysWindowTest {
protected:
    // Some tests call this again inside a loop to start each case from fresh windows and
    // parameters. The values set here are the ones the tests expect to see unchanged after CANCEL:
    // 5 minutes for the screen-saver, 80 for the backlight. Of the clock record, minute 45, day
    // 24, weekday 3 and year 2026 are checked later.
    void SetUp() override
    {
        // The base set-up comes first, so that the values assigned below are the ones that stand
        // when the test begins.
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
        // Slider positions run from 4 pixels inside the left edge over the width less 9. A slider
        // 209 pixels wide has a travel of 200, so value 50 of 100 is touched 104 pixels from its
        // left edge. The division truncates, so on a short slider neighbouring values can share a
        // pixel.
        const int travel = r.x1 - r.x0 + 1 - 9;
        tap(r.x0 + 4 + value * travel / max, (r.y0 + r.y1) / 2);
    }
    // Returns the text of the edit beside the slider, not the slider's own position. The two can
    // differ, as they do for a stored backlight beyond the slider's range.
    static std::string value(WmHWin window)
    {
        return Edit_GetText(Dialog_GetItem(window, SYSWIN_ID_VALUE));
    }
    // Runs the system-windows task's step for one request.
    // The system-windows task's first two steps: the system windows, then the upgrade windows.
    static void openRequested()
    {
        // One call serves the flags that are set at that moment. A touch that raises a flag has no
        // visible result until this runs again, which is why several tests call it after touching
        // a button.
        SysWindow_OpenRequested();
        Upgrade_OpenRequested();
    }
    static void request(int r)
    {
        // Setting the flag directly takes the place of the button or function key that would ask
        // for the window. Flags left over from earlier touches are not cleared here, so a test
        // that must not open a second window clears them itself first.
        UiRequestFlags[r] = 1;
        g_screenRebuild = 0;  // the screen's items were drawn again in between
        openRequested();
    }
    // Opens the requested decimal keyboard, types the keys on it and presses Enter.
    static void typeOnKeyboard(std::initializer_list<int> keys)
    {
        // The flag is 0 while the keyboard opens, 1 just around the call that enables the keys,
        // and 0 again before the first key is touched. The keyboard must already have been
        // requested, by touching a time field or the firmware button, or no handle comes back.
        g_sysWindowOpen = 0;
        Keyboard_OpenRequested();
        const WmHWin k = Keyboard_Open();
        // A failed assertion leaves this helper alone, not the test that called it. The caller
        // goes on and will then fail at its own checks of the keyboard or the window.
        ASSERT_NE(k, 0);
        g_sysWindowOpen = 1;
        PasswordKeyboard_EnableKeys();
        g_sysWindowOpen = 0;
        for (int id : keys)
            touch(k, id);
        // Enter is touched last on the same handle. An entry inside the range closes the keyboard,
        // which callers confirm by checking that Keyboard_Open returns 0.
        touch(k, 2364);
    }
    // The request on a panel of that size and orientation, cleared to black, with no window
    // open before; with the panel fonts of the font file when asked for.
    static void requestOn(int width, int height, bool portrait, int r, bool panelFonts = false)
    {
        // The order matters. The display is started in its new size first, then cleared, then the
        // window manager is set up on it, and the request comes last, once the old handles and
        // flags are gone. Callers that take the first non-zero handle as the opened window would
        // otherwise pick up one from the previous panel.
        startSimGui(width, height, true, portrait);
        if (panelFonts)
            HzFont_InstallDecoder();
        Gui_SetClipRect(nullptr);
        // The black background is relied on later: the layout test expects the value 0 just
        // outside a window's frame.
        Gui_SetBkColor(GUI_BLACK);
        Gui_Clear();
        // The simulator's orientation and the parameter's must agree, since the display is turned
        // by startSimGui while the program's own setting is kept in system_parameter.
        system_parameter.orientation = portrait ? 1 : 0;
        Wm_Init();
        SysWindows_Reset();
        std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
        request(r);
    }
};

TEST_F(SettingsWindows, SliderFollowsTheTouchWithinItsRange)
{
    // The slider covers x 20 to 228, and its values lie between x 24 and x 224. The tap at 124 is
    // halfway and gives 50, the one at 24 gives 0.
    const WmHWin s = Slider_Create(20, 20, 209, 20, Wm_GetDesktopWindow(), 1, WM_CF_SHOW);
    Slider_SetRange(s, 0, 100);
    tap(20 + 4 + 100, 30);
    EXPECT_EQ(Slider_GetValue(s), 50);
    tap(20 + 4, 30);
    EXPECT_EQ(Slider_GetValue(s), 0);
    // This is the slider's last pixel, 4 past the point for 100. A touch beyond the end of the
    // travel is held to the maximum.
    tap(20 + 208, 30);
    EXPECT_EQ(Slider_GetValue(s), 100);
    // Values set by the program are held to the range as well, not just touched ones.
    Slider_SetValue(s, 250);
    EXPECT_EQ(Slider_GetValue(s), 100);
    // Narrowing the range also pulls in a value already held: 100 becomes 60 without another call
    // to Slider_SetValue.
    Slider_SetRange(s, 0, 60);
    EXPECT_EQ(Slider_GetValue(s), 60);
}

// Each menu button closes the menu, fills the edit values of the window it leads to and raises
// that window's request, without opening the window itself. The test checks both halves: the flag,
// and the edit values copied from the stored parameters or the clock.
TEST_F(SettingsWindows, MenuLeadsToEachWindowAndCancelGoesBackToTheScreen)
{
    request(UI_REQ_PARAM_MENU);
    ASSERT_NE(ParamMenu_Handle, 0);
    touch(ParamMenu_Handle, MENU_ID_PASSWORD);
    EXPECT_EQ(ParamMenu_Handle, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PASSWORD_SETTING], 1);
    EXPECT_EQ(PasswordEdit[4], system_parameter.userPasswords[4]);

    // The flag is put back by hand because the next request runs the whole opening step, which
    // would serve this leftover flag along with the menu's.
    UiRequestFlags[UI_REQ_PASSWORD_SETTING] = 0;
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
    // The menu is the top of the settings windows, so CANCEL asks for the screen's items to be
    // drawn again and does not ask for the menu.
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 0);
}

TEST_F(SettingsWindows, ScreenSaverReturnsWhereItWasOpenedFrom)
{
    // settingsPage records how the window was reached, and closing it chooses the way back from
    // that: the menu when it was opened from there, the screen when a function button led straight
    // to the window.
    struct Case {
        uint8_t page;
        int back;
    };
    for (const Case c : {Case{SETTINGS_PAGE_MENU, UI_REQ_PARAM_MENU},
                         Case{SETTINGS_PAGE_SCREEN_SAVER, UI_REQ_CREATE_ITEMS}}) {
        // A fresh start for each case, so that the window and the flags of the first case cannot
        // satisfy the checks of the second.
        SetUp();
        system_parameter.settingsPage = c.page;
        // The edit value is what the window opens with. Here 75 is above the slider's maximum of
        // 60, and both the edit and the text with id 355 must show 60.
        ScreenSave_EditValue = 75;  // held to the slider's range
        request(UI_REQ_SCREEN_SAVER);
        const WmHWin w = ScreenSave_Handle;
        ASSERT_NE(w, 0);
        EXPECT_EQ(value(w), "60");
        EXPECT_STREQ(Text_GetText(Dialog_GetItem(w, 355)), "60");
        // Dragging changes the window's own value alone. The stored time stays at 5 through
        // CANCEL, as the last check of the loop confirms.
        slide(w, 20, 60);
        EXPECT_EQ(value(w), "20");
        touch(w, SCREENSAVE_ID_CANCEL);
        EXPECT_EQ(ScreenSave_Handle, 0);
        EXPECT_EQ(UiRequestFlags[c.back], 1) << int(c.page);
        EXPECT_EQ(system_parameter.screenSaverMinutes, 5) << "CANCEL keeps the stored time";
    }
    // APPLY is tested apart from the loop, on the parameters the last case left behind. CANCEL did
    // not store anything, so the stored time is still 5 here and the 20 can come from this APPLY
    // alone.
    request(UI_REQ_SCREEN_SAVER);
    slide(ScreenSave_Handle, 20, 60);
    touch(ScreenSave_Handle, SCREENSAVE_ID_APPLY);
    EXPECT_EQ(system_parameter.screenSaverMinutes, 20);
    EXPECT_EQ(g_sysParaImage[3], 20) << "saved into the parameter image";
}

TEST_F(SettingsWindows, BacklightPreviewIsUndoneUnlessApplied)
{
    system_parameter.settingsPage = SETTINGS_PAGE_BACKLIGHT;
    // PasswordEdit[0] carries the value the window is given, so it has to be loaded from the
    // stored backlight before each request. A stale value there would be shown in place of the
    // current one.
    PasswordEdit[0] = system_parameter.backlight;
    request(UI_REQ_BACKLIGHT);
    WmHWin w = Backlight_Handle;
    ASSERT_NE(w, 0);
    EXPECT_EQ(value(w), "80");
    slide(w, 30, 100);
    EXPECT_EQ(value(w), "30");
    EXPECT_EQ(system_parameter.backlight, 30) << "the preview takes the value at once";
    touch(w, BACKLIGHT_ID_CANCEL);
    // Because the preview has already overwritten the stored parameter with 30, CANCEL must
    // actively put 80 back. Closing the window is not enough.
    EXPECT_EQ(system_parameter.backlight, 80);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);

    PasswordEdit[0] = system_parameter.backlight;
    request(UI_REQ_BACKLIGHT);
    w = Backlight_Handle;
    slide(w, 30, 100);
    touch(w, BACKLIGHT_ID_APPLY);
    EXPECT_EQ(Backlight_Handle, 0);
    EXPECT_EQ(system_parameter.backlight, 30);
    // The parameter itself was already 30 from the preview before APPLY was touched, so the image
    // is the check that shows APPLY saved it.
    EXPECT_EQ(g_sysParaImage[22], 30);
}

// The backlight window speaks English whatever the language and shows the value it is given; the
// screen-saver window beside it follows the Chinese setting.
TEST_F(SettingsWindows, TheBacklightWindowHasEnglishTextsOnlyAndShowsItsValueAsGiven)
{
    // Both language settings are switched because windows differ in which one they follow. With
    // default_level alone at 1, the system settings window opens in Chinese while the menu stays
    // English, as the system settings test below shows.
    KbdLanguageChinese = 1;
    system_parameter.default_level = 1;
    system_parameter.settingsPage = SETTINGS_PAGE_BACKLIGHT;
    PasswordEdit[0] = system_parameter.backlight;
    request(UI_REQ_BACKLIGHT);
    const WmHWin b = Backlight_Handle;
    ASSERT_NE(b, 0);
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(b, 352)), "Backlight Percent:");
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(b, 353)), "%");
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(b, BACKLIGHT_ID_APPLY)), "APPLY");
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(b, BACKLIGHT_ID_CANCEL)), "CANCEL");
    touch(b, BACKLIGHT_ID_CANCEL);

    // A stored value beyond the slider's range shows as it is in the edit; the slider stands at
    // its end, and CANCEL leaves the value as it was.
    system_parameter.backlight = 150;
    PasswordEdit[0] = system_parameter.backlight;
    request(UI_REQ_BACKLIGHT);
    ASSERT_NE(Backlight_Handle, 0);
    EXPECT_EQ(value(Backlight_Handle), "150");
    // The slider holds 150 to its maximum of 100 while the edit shows 150. CANCEL must restore the
    // value the window was given and not read the slider back, or the stored 150 would turn into
    // 100.
    EXPECT_EQ(Slider_GetValue(Dialog_GetItem(Backlight_Handle, SYSWIN_ID_SLIDER)), 100);
    touch(Backlight_Handle, BACKLIGHT_ID_CANCEL);
    EXPECT_EQ(system_parameter.backlight, 150);

    system_parameter.settingsPage = SETTINGS_PAGE_SCREEN_SAVER;
    request(UI_REQ_SCREEN_SAVER);
    ASSERT_NE(ScreenSave_Handle, 0);
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(ScreenSave_Handle, 352)),
                 "\xC6\xC1\xB1\xA3\xCA\xB1\xBC\xE4:");
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(ScreenSave_Handle, SCREENSAVE_ID_APPLY)),
                 "\xC8\xB7\xB6\xA8");
    touch(ScreenSave_Handle, SCREENSAVE_ID_CANCEL);
    // The fixture's set-up assigns default_level but not this flag, so a test that changes it sets
    // it back before it ends.
    KbdLanguageChinese = 0;
}

TEST_F(SettingsWindows, SystemSettingsApplyKeepsTheWindowAndTheChoices)
{
    request(UI_REQ_SYS_SETTING);
    // The handle is kept for the whole first half of the test, because APPLY has to leave this
    // same window open and not replace it with a new one.
    WmHWin w = SysSetting_Handle;
    ASSERT_NE(w, 0);
    EXPECT_EQ(Dialog_GetClientColor(w), SYSWIN_CYAN);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, SYSSET_ID_CHINESE)), "Chinese");
    touch(w, SYSSET_ID_CHINESE);
    touch(w, SYSSET_ID_USB_DISK);
    touch(w, SYSSET_ID_CYAN);
    // The three touches so far are held in SysSetting_Choice. The stored parameters change
    // together on Apply, so leaving by CANCEL before that would discard them.
    EXPECT_EQ(system_parameter.default_level, 0) << "nothing is stored before Apply";
    touch(w, SYSSET_ID_APPLY);
    EXPECT_EQ(SysSetting_Handle, w) << "Apply keeps the window open";
    EXPECT_EQ(system_parameter.default_level, 1);
    EXPECT_EQ(system_parameter.usbMode, 1);
    // This parameter takes the window colour choice: it was 0 at the start, and touching the cyan
    // button followed by Apply makes it 1.
    EXPECT_EQ(system_parameter.Window_CloseButtonHeight, 1);
    EXPECT_EQ(SysSetting_Choice.language, 1);
    touch(w, SYSSET_ID_CANCEL);
    EXPECT_EQ(SysSetting_Handle, 0);

    // The next opening takes the Chinese table; the menu keeps its language until a restart.
    request(UI_REQ_SYS_SETTING);
    // Texts are taken when the window is created. The open window was not relabelled by Apply, so
    // it has to be closed and requested again before the Chinese caption appears.
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(SysSetting_Handle, SYSSET_ID_CHINESE)),
                 "\xD6\xD0\xCE\xC4 ");
    // Calibration closes the settings window and is passed on as a request. The test checks the
    // flag and does not run the calibration.
    touch(SysSetting_Handle, SYSSET_ID_CALIBRATE);
    EXPECT_EQ(SysSetting_Handle, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CALIBRATION], 1);
    request(UI_REQ_PARAM_MENU);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(ParamMenu_Handle, MENU_ID_PASSWORD)), "Password");
}

TEST_F(SettingsWindows, TimeFieldsGoThroughTheKeyboardAndApplyWritesTheClockRecord)
{
    // Entered directly, the window has no menu to load its values, so the test copies the clock
    // into the edit values itself. Without it the fields would show whatever an earlier edit left
    // there.
    TimeSetting_FillFromClock();
    request(UI_REQ_TIME_SETTING);
    WmHWin w = TimeSetting_Handle;
    ASSERT_NE(w, 0);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, TIME_ID_FIRST_FIELD)), "2026");
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, TIME_ID_FIRST_FIELD + 4)), "45");
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, TIME_ID_FIRST_FIELD + 6)), "3")
        << "the clock's day of the week";

    // The year field: the window gives way to the decimal keyboard with the year's range.
    touch(w, TIME_ID_FIRST_FIELD);
    // The time window closes while a field is being typed, so the handle held in w is no longer
    // valid and is read again once the window is back. The edit values live outside the window and
    // survive this.
    EXPECT_EQ(TimeSetting_Handle, 0);
    EXPECT_EQ(KbdTarget, 308);
    EXPECT_EQ(KbdMin, 2000);
    EXPECT_EQ(KbdMax, 2100);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 0) << "no return while the keyboard is open";
    typeOnKeyboard({2355, 2354, 2353, 2353});  // 2 1 0 0
    EXPECT_EQ(Keyboard_Open(), 0);
    // The test raises no flag here. That the window comes back shows the accepted entry asked for
    // it again.
    SysWindow_OpenRequested();
    w = TimeSetting_Handle;
    ASSERT_NE(w, 0);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(w, TIME_ID_FIRST_FIELD)), "2100");
    touch(w, TIME_ID_APPLY);
    EXPECT_EQ(TimeSetting_Handle, 0);
    // The clock-set record keeps the year as an offset from 2000, so the typed 2100 arrives as
    // 100. The minute and the day were not touched and are passed on as they were filled from the
    // clock.
    EXPECT_EQ(ClockSet_Values.year, 100);
    EXPECT_EQ(ClockSet_Values.minute, 45);
    EXPECT_EQ(ClockSet_Values.day, 24);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 1) << "reached through the menu: back to it";

    // Opened by the function button's page: CANCEL goes back to the screen and writes nothing.
    std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
    // The earlier APPLY left 100 in the record. Clearing it first is what makes the later check
    // for a year of 0 prove that CANCEL writes nothing.
    ClockSet_Values = ClockSetRecord{};
    system_parameter.settingsPage = SETTINGS_PAGE_TIME;
    request(UI_REQ_TIME_SETTING);
    touch(TimeSetting_Handle, TIME_ID_CANCEL);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);
    EXPECT_EQ(UiRequestFlags[UI_REQ_PARAM_MENU], 0);
    EXPECT_EQ(ClockSet_Values.year, 0);
}

// Each field of the time window asks the decimal keyboard for its own target and range; the
// day of the week takes the range of the minute and the second and goes unchecked into the
// clock-set record.
TEST_F(SettingsWindows, EachTimeFieldOpensTheKeyboardWithItsTargetAndRange)
{
    // The field number is added to TIME_ID_FIRST_FIELD to find the button: field 3 must give
    // target 311 and the range 0 to 23.
    struct Case {
        int field, target, min, max;
    };
    // Targets follow the field number up to 313, but the last is 318 and not 314, so each is
    // listed. That row has to stay last: the keyboard typed on after the loop is the one requested
    // by the final case, the day of the week.
    const Case cases[] = {{0, 308, 2000, 2100}, {1, 309, 0, 12}, {2, 310, 0, 31},
                          {3, 311, 0, 23},     {4, 312, 0, 59}, {5, 313, 0, 59},
                          {6, 318, 0, 59}};
    TimeSetting_FillFromClock();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        g_sysWindowOpen = 0;
        // Clearing the flags makes the later check of flag 14 meaningful. Without it, the keyboard
        // request of the previous field would still be set and would hide a field that asks for
        // nothing.
        std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
        request(UI_REQ_TIME_SETTING);
        ASSERT_NE(TimeSetting_Handle, 0);
        touch(TimeSetting_Handle, TIME_ID_FIRST_FIELD + c.field);
        EXPECT_EQ(TimeSetting_Handle, 0);
        EXPECT_EQ(KbdTarget, c.target);
        EXPECT_EQ(KbdMin, c.min);
        EXPECT_EQ(KbdMax, c.max);
        EXPECT_EQ(UiRequestFlags[14], 1) << "the decimal keyboard is asked for";
    }

    // A day of the week of 45, typed on the keyboard, reaches the record as it was typed.
    typeOnKeyboard({2357, 2348});  // 4 5
    // Key ids belong to the keyboard and are reused by other windows: 2348 is the key for 5 here
    // and a field button in the time window. Touches must therefore go to the right window's
    // handle.
    EXPECT_EQ(Keyboard_Open(), 0) << "45 is inside the field's range";
    SysWindow_OpenRequested();
    ASSERT_NE(TimeSetting_Handle, 0);
    EXPECT_STREQ(Button_GetText(Dialog_GetItem(TimeSetting_Handle, TIME_ID_FIRST_FIELD + 6)),
                 "45");
    touch(TimeSetting_Handle, TIME_ID_APPLY);
    EXPECT_EQ(ClockSet_Values.weekday, 45);
}

// The test goes through the settings windows on each panel and checks two levels: the frame lies
// within the display, and each widget found in it lies within the frame.
TEST_F(SettingsWindows, WindowsStayInsideThePanelAtEveryResolution)
{
    const int requests[] = {UI_REQ_PARAM_MENU, UI_REQ_SCREEN_SAVER, UI_REQ_BACKLIGHT,
                            UI_REQ_SYS_SETTING, UI_REQ_TIME_SETTING, UI_REQ_PASSWORD_SETTING,
                            UI_REQ_UPGRADE_SETTING};
    for (const PanelCase &c : kEveryPanel) {
        for (int r : requests) {
            requestOn(c.w, c.h, c.portrait, r);
            const WmHWin handles[] = {ParamMenu_Handle, ScreenSave_Handle, Backlight_Handle,
                                      SysSetting_Handle, TimeSetting_Handle,
                                      PasswordSetting_Handle, UpgradeSetting_Handle};
            // Just one window was requested after the reset, so the first non-zero handle is the
            // one that opened. If none did, frame stays 0.
            WmHWin frame = 0;
            for (WmHWin h : handles)
                frame = frame ? frame : h;
            if (r == UI_REQ_UPGRADE_SETTING && c.w == 320 && c.portrait) {
                EXPECT_EQ(frame, 0) << "the small panels upgrade in landscape only";
                continue;
            }
            ASSERT_NE(frame, 0) << r;
            const GuiRect f = Wm_GetWindowRect(frame);
            // Turning the panel exchanges the limits: 800x480 in portrait must hold a window whose
            // right edge is below 480 and whose bottom edge is below 800.
            const int pw = c.portrait ? c.h : c.w, ph = c.portrait ? c.w : c.h;
            EXPECT_TRUE(f.x0 >= 0 && f.y0 >= 0 && f.x1 < pw && f.y1 < ph)
                << c.w << "x" << c.h << (c.portrait ? " portrait" : "") << " request " << r;
            // The scan tries the ids the windows use and passes over those for which
            // Dialog_GetItem finds nothing. A new widget with an id outside 250 to 2399 would not
            // be checked until these bounds are widened.
            for (int id = 250; id < 2400; ++id) {
                const WmHWin child = Dialog_GetItem(frame, id);
                if (!child)
                    continue;
                const GuiRect g = Wm_GetWindowRect(child);
                // Rectangles include their last row and column, so a widget may end on the same
                // pixel as the frame. Against the panel's size the comparison has to be strict.
                EXPECT_TRUE(g.x0 >= f.x0 && g.y0 >= f.y0 && g.x1 <= f.x1 && g.y1 <= f.y1)
                    << c.w << "x" << c.h << (c.portrait ? " portrait" : "") << " request " << r
                    << " widget " << id;
            }
        }
    }
}

// The small panels' windows and the turned panels' menu and time window have layouts of their
// own: each widget where its table puts it in the client area below the title bar, and the
// window's pixels show it there.
TEST_F(SettingsWindows, SmallAndTurnedPanelsOpenTheWindowsOfTheirOwnLayouts)
{
    struct Place {
        int id;
        // Coordinates are absolute, with the frame's origin and the title bar already added in.
        int x, y, w, h;  // on the panel
        bool button;
    };
    struct Case {
        const char *what;
        int width, height;
        bool portrait;
        int request;
        // A pointer to the global handle and not its value, because the table is built before any
        // window exists. The handle is read after the request has run.
        WmHWin *handle;
        GuiRect frame;
        std::vector<Place> places;
        std::vector<int> absent;
    };
    // The cases here are 320 and 480 wide panels. On the 800 wide ones, most of these windows have
    // a bar of 28 rows, so this constant would not fit cases added for them.
    const int t = 18;  // every window's title bar, above its client area
    // The y values mix the frame's top into the numbers. In the small menu the frame starts at row
    // 10 and the client area at 28, so a button at t + 30, which is 48, stands 20 rows down in the
    // client area. The turned system settings rows spell it out as 30 + t + 60.
    const Case cases[] = {
        {"small menu", 320, 240, false, UI_REQ_PARAM_MENU, &ParamMenu_Handle, {0, 10, 319, 219},
         {{MENU_ID_PASSWORD, 40, t + 30, 240, 30, true}, {MENU_ID_TIME, 40, t + 70, 240, 30, true},
          {MENU_ID_SCREEN_SAVER, 40, t + 110, 240, 30, true},
          {MENU_ID_CANCEL, 40, t + 150, 240, 30, true}},
         {}},
        {"small backlight", 320, 240, false, UI_REQ_BACKLIGHT, &Backlight_Handle, {0, 10, 319, 219},
         {{SYSWIN_ID_VALUE, 80, t + 40, 80, 30, false},
          {SYSWIN_ID_SLIDER, 20, t + 130, 280, 20, false},
          {BACKLIGHT_ID_APPLY, 40, t + 170, 80, 20, true},
          {BACKLIGHT_ID_CANCEL, 200, t + 170, 80, 20, true}},
         {}},
        {"small screen saver", 320, 240, false, UI_REQ_SCREEN_SAVER, &ScreenSave_Handle,
         {0, 10, 319, 219},
         {{352, 16, t + 13, 180, 20, false}, {SYSWIN_ID_SLIDER, 20, t + 130, 280, 20, false},
          {SCREENSAVE_ID_APPLY, 40, t + 170, 80, 20, true},
          {SCREENSAVE_ID_CANCEL, 200, t + 170, 80, 20, true}},
         {}},
        {"small time", 320, 240, false, UI_REQ_TIME_SETTING, &TimeSetting_Handle, {0, 10, 319, 219},
         {{2348, 40, t + 50, 80, 20, true}, {2353, 200, t + 110, 80, 20, true},
          {2354, 140, t + 140, 80, 20, true},
          {TIME_ID_APPLY, 40, t + 170, 80, 20, true}, {TIME_ID_CANCEL, 200, t + 170, 80, 20, true}},
         {}},
        {"small system settings", 320, 240, false, UI_REQ_SYS_SETTING, &SysSetting_Handle,
         {0, 0, 319, 239},
         {{2349, 0, t, 110, 60, false}, {SYSSET_ID_CYAN, 220, t + 60, 90, 40, true},
          {SYSSET_ID_TIME, 160, t + 110, 140, 30, true},
          {SYSSET_ID_CANCEL, 160, t + 150, 150, 30, true},
          {SYSSET_ID_VERSION, 0, t + 190, 320, 20, false}},
         {2348, SYSSET_ID_USB_DEVICE, SYSSET_ID_USB_DISK}},
        {"small turned system settings", 320, 240, true, UI_REQ_SYS_SETTING, &SysSetting_Handle,
         {0, 30, 239, 269},
         {{2350, 10, 30 + t + 60, 70, 40, false},
          {SYSSET_ID_ENGLISH, 160, 30 + t + 10, 70, 40, true},
          {SYSSET_ID_TIME, 120, 30 + t + 110, 100, 30, true},
          {SYSSET_ID_CANCEL, 140, 30 + t + 150, 80, 30, true},
          {SYSSET_ID_VERSION, 0, 30 + t + 190, 240, 20, false}},
         {2348, SYSSET_ID_USB_DEVICE, SYSSET_ID_USB_DISK}},
        {"small turned time", 320, 240, true, UI_REQ_TIME_SETTING, &TimeSetting_Handle,
         {14, 55, 225, 264},
         {{2348, 29, t + 95, 60, 20, true}, {2350, 149, t + 95, 60, 20, true},
          {2351, 29, t + 155, 60, 20, true},
          {2354, 134, t + 185, 70, 20, true}, {TIME_ID_APPLY, 39, t + 215, 80, 20, true},
          {TIME_ID_CANCEL, 134, t + 215, 80, 20, true}},
         {}},
        {"small turned menu, narrowed to the display", 320, 240, true, UI_REQ_PARAM_MENU,
         &ParamMenu_Handle, {0, 10, 239, 219},
         {{MENU_ID_PASSWORD, 30, t + 30, 180, 30, true},
          {MENU_ID_CANCEL, 30, t + 150, 180, 30, true}},
         {}},
        {"turned menu", 480, 272, true, UI_REQ_PARAM_MENU, &ParamMenu_Handle, {30, 80, 241, 289},
         {{MENU_ID_PASSWORD, 41, t + 100, 190, 30, true},
          {MENU_ID_TIME, 41, t + 140, 190, 30, true},
          {MENU_ID_SCREEN_SAVER, 41, t + 180, 190, 30, true},
          {MENU_ID_CANCEL, 41, t + 220, 190, 30, true}},
         {}},
        {"turned time", 480, 272, true, UI_REQ_TIME_SETTING, &TimeSetting_Handle,
         {30, 80, 241, 289},
         {{355, 165, t + 100, 60, 16, false}, {2348, 45, t + 120, 60, 20, true},
          {2349, 105, t + 120, 60, 20, true},
          {2350, 165, t + 120, 60, 20, true}, {2351, 45, t + 180, 60, 20, true},
          {2353, 165, t + 180, 60, 20, true},
          {2354, 150, t + 210, 70, 20, true}, {TIME_ID_APPLY, 55, t + 240, 80, 20, true},
          {TIME_ID_CANCEL, 150, t + 240, 80, 20, true}},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        requestOn(c.width, c.height, c.portrait, c.request);
        const WmHWin frame = *c.handle;
        ASSERT_NE(frame, 0);
        // Creating a window does not yet draw it. The loop runs the window manager until nothing
        // is left to do, and reading pixels before that would find the cleared display.
        while (Wm_Exec1()) {
        }
        const GuiRect f = Wm_GetWindowRect(frame);
        EXPECT_EQ(f.x0, c.frame.x0);
        EXPECT_EQ(f.y0, c.frame.y0);
        EXPECT_EQ(f.x1, c.frame.x1);
        EXPECT_EQ(f.y1, c.frame.y1);
        // Nothing of the window outside its frame; the client's colour inside it, away from the
        // widgets (the client colour fills the frame's last row).
        if (f.x1 + 1 < c.width && !c.portrait) {
            EXPECT_EQ(framePixel(f.x1 + 1, f.y1), 0u);
        }
        // The row below the frame is read where the panel has one: a frame ending at row 219 of
        // 240 is checked at row 220, one ending at 239 is not. A turned panel is as high as its
        // width figure, which is why the limit switches.
        if (f.y1 + 1 < (c.portrait ? c.width : c.height)) {
            EXPECT_EQ(framePixel(f.x0, f.y1 + 1), 0u);
        }
        const uint16_t client = Gui_Color2Index(Dialog_GetClientColor(frame));
        // One pixel in from the bottom right corner, where none of the listed layouts has a
        // widget, so the client colour must show through.
        EXPECT_EQ(pixel(f.x1 - 1, f.y1 - 1), client);
        for (const Place &p : c.places) {
            SCOPED_TRACE(p.id);
            const WmHWin w = Dialog_GetItem(frame, p.id);
            ASSERT_NE(w, 0);
            const GuiRect r = Wm_GetWindowRect(w);
            EXPECT_EQ(r.x0, p.x);
            EXPECT_EQ(r.y0, p.y);
            EXPECT_EQ(r.x1 - r.x0 + 1, p.w);
            EXPECT_EQ(r.y1 - r.y0 + 1, p.h);
            // A button's face is drawn inside its rectangle, not the client's colour.
            if (p.button) {
                // Two rows below the button's top edge and halfway across. Texts, edits and
                // sliders are marked false in the table and are checked by position and size
                // alone.
                EXPECT_NE(pixel(p.x + p.w / 2, p.y + 2), client);
            }
        }
        for (int id : c.absent)
            EXPECT_EQ(Dialog_GetItem(frame, id), 0) << id;
    }
}

// The system settings window's title bar is grey on every panel; the narrow turned window calls
// its USB device button "USB Dev".
// The widest line of a caption in the font its widget draws it with.
int captionWidth(const char *text, const GuiFont *font)
{
    // A null font means the widget draws with the font currently set, so that one is used for
    // measuring. Either branch yields the font that was active before, and it is set back at the
    // end so that measuring does not affect later drawing.
    const GuiFont *previous = font ? Gui_SetFont(font) : Gui_GetFont();
    int widest = 0;
    std::string all(text), line;
    // The index runs one past the last character so that the end of the text closes a line just as
    // a line break does. Otherwise the last line, or the whole of a caption without breaks, would
    // go unmeasured. The captions are measured line by line since the upgrade message has two.
    for (size_t at = 0; at <= all.size(); ++at) {
        if (at == all.size() || all[at] == '\n') {
            widest = std::max(widest, Gui_GetStringDistX(line.c_str()));
            line.clear();
        } else {
            line += all[at];
        }
    }
    Gui_SetFont(previous);
    return widest;
}

// Every caption of the settings, password, time and upgrade windows stands whole inside its
// widget, within a button's frame, on every panel in both orientations and both languages.
TEST_F(SettingsWindows, EveryCaptionStandsWholeInItsWidget)
{
    // The font file has to be in the working directory before requestOn installs the panel fonts,
    // since both the Chinese and the English widths are measured with the fonts the panel draws
    // with.
    SimWorkDir dir;
    dir.linkFont();
    const int requests[] = {UI_REQ_PARAM_MENU,   UI_REQ_SCREEN_SAVER,     UI_REQ_BACKLIGHT,
                            UI_REQ_SYS_SETTING,  UI_REQ_TIME_SETTING,     UI_REQ_PASSWORD_SETTING,
                            UI_REQ_UPGRADE_SETTING, UI_REQ_UPGRADE_MESSAGE};
    for (const PanelCase &p : kEveryPanel)
        for (int zh = 0; zh < 2; ++zh)
            for (int r : requests) {
                SCOPED_TRACE(std::to_string(p.w) + (p.portrait ? " turned" : "") +
                             (zh ? " Chinese" : " English") + " request " + std::to_string(r));
                // The languages are set before the request because a window takes its texts when
                // it is created.
                KbdLanguageChinese = uint8_t(zh);
                system_parameter.default_level = uint8_t(zh);
                requestOn(p.w, p.h, p.portrait, r, true);
                const WmHWin handles[] = {ParamMenu_Handle,      ScreenSave_Handle,
                                          Backlight_Handle,      SysSetting_Handle,
                                          TimeSetting_Handle,    PasswordSetting_Handle,
                                          UpgradeSetting_Handle, UpgradeMessage_Handle};
                WmHWin frame = 0;
                for (WmHWin h : handles)
                    frame = frame ? frame : h;
                if (!frame)
                    continue;  // a window the panel does not have in this orientation
                // The texts by their tables' ids; the other captioned widgets are buttons.
                auto isText = [&](int id) {
                    // The same id can mean different widgets in different windows: 2348 to 2350
                    // are texts in the system settings window but field buttons in the time
                    // window. Asking a button for its text through the text widget's function
                    // would be wrong, so the frame decides.
                    return (id >= 352 && id <= 360) ||
                           (frame == SysSetting_Handle && (id <= 2350 || id == SYSSET_ID_VERSION));
                };
                for (int id = 352; id < 2400; ++id) {
                    const WmHWin h = Dialog_GetItem(frame, id);
                    // Hidden widgets do not need to fit, and ids 361 to 2347 are neither among the
                    // texts nor among the captioned buttons. Slider and edit are left out this
                    // way.
                    if (!h || !Wm_IsVisible(h) || (id > 360 && id < 2348))
                        continue;
                    const GuiRect box = Wm_GetWindowRect(h);
                    // Two pixels on each side are kept free for a button's frame, so a button 80
                    // pixels wide has room for a caption of 76. Texts are held to the same margin.
                    const int room = box.x1 - box.x0 + 1 - 4;
                    if (isText(id)) {
                        EXPECT_LE(captionWidth(Text_GetText(h), Text_GetFont(h)), room)
                            << id << " '" << Text_GetText(h) << "'";
                    } else if (*Button_GetText(h)) {
                        EXPECT_LE(captionWidth(Button_GetText(h), Button_GetFont(h)), room)
                            << id << " '" << Button_GetText(h) << "'";
                    }
                }
            }
    KbdLanguageChinese = 0;
    system_parameter.default_level = 0;
    // Takes out the decoder that requestOn installed with the panel fonts, so that tests which do
    // not ask for those fonts are not affected by it.
    Gui_SetTextDecoder(nullptr);
}

// The bar's pixels, row by row.
std::vector<uint32_t> titleBar(const GuiRect &f, int height)
{
    // Holds the full width of the frame for the given number of rows, in reading order. Two bars
    // can be compared as whole vectors provided the frames have the same rectangle.
    std::vector<uint32_t> bar;
    for (int y = f.y0; y < f.y0 + height; ++y)
        for (int x = f.x0; x <= f.x1; ++x)
            bar.push_back(framePixel(x, y));
    return bar;
}

// Every system window is a frame with its title on every panel, in both orientations and both
// languages: the bar shows the window's own title in the 16-pixel font of the language (the
// backlight window's in English only), the client area starts below it and holds every widget.
TEST_F(SettingsWindows, EverySystemWindowShowsItsTitleAboveItsWidgets)
{
    struct Window {
        int request;
        WmHWin *handle;
        // A null Chinese title marks a window that keeps its English title and font whatever the
        // language.
        const char *english, *chinese;
    };
    const Window windows[] = {
        {UI_REQ_PARAM_MENU, &ParamMenu_Handle, "Parameter Setting",
         "\xB2\xCE\xCA\xFD\xC9\xE8\xB6\xA8"},  // "参数设定"
        {UI_REQ_SCREEN_SAVER, &ScreenSave_Handle, "Screen Save Setting",
         "\xC6\xC1\xB1\xA3\xC9\xE8\xB6\xA8"},  // "屏保设定"
        {UI_REQ_BACKLIGHT, &Backlight_Handle, "Backlight  Setting", nullptr},
        {UI_REQ_SYS_SETTING, &SysSetting_Handle, "Sys Setting",
         "\xCF\xB5\xCD\xB3\xC9\xE8\xB6\xA8"},  // "系统设定"
        {UI_REQ_TIME_SETTING, &TimeSetting_Handle, "Time Setting",
         "\xCA\xB1\xBC\xE4\xC9\xE8\xB6\xA8"},  // "时间设定"
        {UI_REQ_PASSWORD_SETTING, &PasswordSetting_Handle, "Password Setting",
         "\xC3\xDC\xC2\xEB\xC9\xE8\xB6\xA8"},  // "密码设定"
    };
    SimWorkDir dir;
    dir.linkFont();
    for (const PanelCase &p : kEveryPanel)
        for (int zh = 0; zh < 2; ++zh)
            for (const Window &w : windows) {
                SCOPED_TRACE(std::to_string(p.w) + (p.portrait ? " turned" : "") +
                             (zh ? " Chinese " : " English ") + w.english);
                KbdLanguageChinese = uint8_t(zh);
                system_parameter.default_level = uint8_t(zh);
                requestOn(p.w, p.h, p.portrait, w.request, true);
                const WmHWin frame = *w.handle;
                ASSERT_NE(frame, 0);
                while (Wm_Exec1()) {
                }
                // The six windows in this table have a bar of 28 rows on the 800 wide panels and
                // 18 on the others. The upgrade windows are not in it: theirs is 18 rows there
                // too.
                const int title = p.w == 800 ? 28 : 18;
                const bool chinese = zh && w.chinese;
                const GuiFont *font = chinese ? &HzFont_16 : &GuiFont_Prop16;
                EXPECT_EQ(Framewin_GetTitleHeight(frame), title);
                EXPECT_EQ(Framewin_GetFont(frame), font);
                const GuiRect f = Wm_GetWindowRect(frame);
                const GuiRect client = Wm_GetWindowRect(Framewin_GetClientWindow(frame));
                // The client area begins directly under the bar and ends on the frame's last row,
                // so no border row lies between them.
                EXPECT_EQ(client.y0, f.y0 + title);
                EXPECT_EQ(client.y1, f.y1);
                for (int id = 250; id < 2400; ++id) {
                    const WmHWin child = Dialog_GetItem(frame, id);
                    if (!child)
                        continue;
                    const GuiRect g = Wm_GetWindowRect(child);
                    EXPECT_TRUE(g.x0 >= client.x0 && g.y0 >= client.y0 && g.x1 <= client.x1 &&
                                g.y1 <= client.y1)
                        << "widget " << id;
                }
                // The bar as a frame of the kit with the window's title draws it.
                const std::vector<uint32_t> shown = titleBar(f, title);
                const GuiColor colour = Framewin_GetTitleColor(frame);
                // The title colour is reduced to 16 bits and expanded again, the same way a drawn
                // pixel loses precision. Comparing the frame's pixels with the original colour
                // could count the plain background as ink.
                const uint32_t bar = LCD_Expand565(uint16_t(Gui_Color2Index(colour)));
                // More pixels than the bar has rows must differ from its background. A single
                // one-pixel column of another colour would give 18 in a bar of 18 rows and would
                // not pass for a title.
                EXPECT_GT(std::count_if(shown.begin(), shown.end(),
                                        [&](uint32_t c) { return c != bar; }),
                          title)
                    << "the title's ink";
                // The bar's pixels were copied beforehand, so the window can go and make room for
                // the reference frame at the same place.
                Dialog_End(frame);
                while (Wm_Exec1()) {
                }
                // The reference gets the expected title, the measured rectangle, the expected bar
                // height and font, and the window's own colour. Any pixel that differs then comes
                // from the title text or from how it is placed, since everything else was made
                // equal.
                const WmHWin reference = Framewin_Create(
                    chinese ? w.chinese : w.english, f.x0, f.y0, f.x1 - f.x0 + 1,
                    f.y1 - f.y0 + 1, Wm_GetDesktopWindow(), WM_CF_SHOW | WM_CF_STAYONTOP, title,
                    false);
                Framewin_SetFont(reference, font);
                Framewin_SetTitleColor(reference, colour);
                while (Wm_Exec1()) {
                }
                EXPECT_TRUE(shown == titleBar(f, title)) << "the title bar's pixels";
                // The reference is not one of the system windows and has no global handle, so it
                // is deleted here and not left to the reset in requestOn.
                Wm_DeleteWindow(reference);
            }
    KbdLanguageChinese = 0;
    system_parameter.default_level = 0;
    Gui_SetTextDecoder(nullptr);
}

TEST_F(SettingsWindows, SystemSettingsTitleBarIsGrey)
{
    struct Case {
        int width, height;
        bool portrait;
        int titleHeight;
        const char *usbDevice;
    };
    // A null name marks the small panels, whose system settings window has no USB buttons to look
    // up.
    const Case cases[] = {{320, 240, false, 18, nullptr}, {320, 240, true, 18, nullptr},
                          {480, 272, false, 18, "USB Device"}, {480, 272, true, 18, "USB Dev"},
                          {800, 480, false, 28, "USB Device"}, {800, 480, true, 28, "USB Dev"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.portrait ? " turned" : ""));
        requestOn(c.width, c.height, c.portrait, UI_REQ_SYS_SETTING);
        const WmHWin frame = SysSetting_Handle;
        ASSERT_NE(frame, 0);
        while (Wm_Exec1()) {
        }
        const GuiRect f = Wm_GetWindowRect(frame);
        const uint16_t grey = Gui_Color2Index(0x808080);
        // The bar is probed near its right edge at its second and last rows, and the row right
        // after it must already be cyan. For a bar of 18 that means grey at rows 1 and 17 and cyan
        // at row 18, which fixes the height exactly.
        EXPECT_EQ(pixel(f.x1 - 2, f.y0 + 1), grey);
        EXPECT_EQ(pixel(f.x1 - 2, f.y0 + c.titleHeight - 1), grey);
        EXPECT_EQ(pixel(f.x1 - 2, f.y0 + c.titleHeight), Gui_Color2Index(SYSWIN_CYAN));
        // The client area starts below the title bar.
        const GuiRect client = Wm_GetWindowRect(Dialog_GetItem(frame, SYSSET_ID_VERSION));
        EXPECT_GE(client.y0, f.y0 + c.titleHeight);
        if (c.usbDevice) {
            EXPECT_STREQ(Button_GetText(Dialog_GetItem(frame, SYSSET_ID_USB_DEVICE)), c.usbDevice);
        }
    }
}

TEST_F(SettingsWindows, UpgradeWindowAsksTheFirmwareCodeOrStartsTheProjectUpgrade)
{
    g_projectLoaded = 1;
    // The bit areas are cleared before the one bit is set, so that no bit left by another test
    // takes part in choosing the window's look.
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
    // The firmware button closes the window and requests the keyboard through flag 14, as the time
    // fields do. What tells the two apart is the keyboard target, which decides how the entry is
    // checked.
    EXPECT_EQ(UpgradeSetting_Handle, 0);
    EXPECT_EQ(KbdTarget, KBD_TARGET_FIRMWARE_CODE);
    EXPECT_EQ(system_parameter.openWindowKind, 11);
    EXPECT_EQ(UiRequestFlags[14], 1);
    typeOnKeyboard({2355, 2348, 2351, 2353});  // 2 5 8 0: the code's default
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(Upgrade_FirmwareAccepted, 1);

    // The project data button: the message window, the upgrade marked running.
    request(UI_REQ_UPGRADE_SETTING);
    touch(UpgradeSetting_Handle, UPGRADE_ID_PROJECT);
    EXPECT_EQ(UpgradeSetting_Handle, 0);
    // The project button has raised the message window's request itself, so the opening step is
    // run without setting any flag. It is the second of its two steps that serves the upgrade
    // windows.
    openRequested();
    ASSERT_NE(UpgradeMessage_Handle, 0);
    EXPECT_STREQ(Text_GetText(Dialog_GetItem(UpgradeMessage_Handle, UPGRADE_ID_MESSAGE)),
                 "Upgrade HMI Data,\nPls don't cut off power");
    EXPECT_EQ(UiRequestFlags[UI_REQ_UPGRADE_RUNNING], 1);
}

// The bar stays at 18 rows even on the 800 wide panels, unlike the other system windows, whose bar
// grows to 28 there.
TEST_F(SettingsWindows, BothUpgradeWindowsHaveAnEighteenPixelTitleInTheSixteenPixelFont)
{
    struct Case {
        int w, h;
        bool portrait;
        uint8_t chinese;
    };
    const Case cases[] = {{480, 272, false, 0}, {480, 272, false, 1}, {480, 272, true, 0},
                          {800, 480, false, 0}, {800, 480, true, 1}};
    for (const Case &c : cases) {
        for (const int r : {UI_REQ_UPGRADE_SETTING, UI_REQ_UPGRADE_MESSAGE}) {
            SCOPED_TRACE(testing::Message() << c.w << (c.portrait ? " turned" : "")
                                            << (c.chinese ? " Chinese" : " English") << " request "
                                            << r);
            // default_level alone selects the language here. The font check below depends on it,
            // not on KbdLanguageChinese.
            system_parameter.default_level = c.chinese;
            g_projectLoaded = 1;
            requestOn(c.w, c.h, c.portrait, r);
            const WmHWin frame =
                r == UI_REQ_UPGRADE_SETTING ? UpgradeSetting_Handle : UpgradeMessage_Handle;
            ASSERT_NE(frame, 0);
            EXPECT_EQ(Framewin_GetTitleHeight(frame), 18);
            EXPECT_EQ(Framewin_GetFont(frame), c.chinese ? &HzFont_16 : &GuiFont_Prop16);
            // The frame keeps its size; the client area starts below the title bar.
            const GuiRect outer = Wm_GetWindowRect(frame);
            const GuiRect client = Wm_GetWindowRect(Framewin_GetClientWindow(frame));
            // The height of 210 includes the title bar, which leaves 192 rows for the client area.
            EXPECT_EQ(outer.y1 - outer.y0 + 1, 210);
            EXPECT_EQ(client.y0, outer.y0 + 18);
            EXPECT_EQ(client.y1, outer.y1);
            // Closed in each pass, so that the setting window is gone before the message window is
            // requested on the same panel.
            Dialog_End(frame);
        }
    }
    system_parameter.default_level = 0;
    g_projectLoaded = 0;
    // The last case was turned. The simulator is set upright again for the tests that follow,
    // which may open windows without going through requestOn.
    Sim_SetPortrait(false);
}

// The warning keeps the text widget's own colour (black) on the grey client: the window sets
// none of its own.
TEST_F(SettingsWindows, UpgradeMessageIsWrittenInTheTextWidgetsColour)
{
    g_projectLoaded = 1;
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "turned" : "upright");
        requestOn(480, 272, portrait, UI_REQ_UPGRADE_MESSAGE);
        ASSERT_NE(UpgradeMessage_Handle, 0);
        while (Wm_Exec1()) {
        }
        const GuiRect r = Wm_GetWindowRect(Dialog_GetItem(UpgradeMessage_Handle, UPGRADE_ID_MESSAGE));
        // Counting the two exact colours inside the text's rectangle is enough to tell them apart:
        // the grey client gives neither, so black pixels come from the letters, and a white count
        // of 0 rules out white letters.
        int black = 0, white = 0;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) {
                black += pixel(x, y) == 0x0000 ? 1 : 0;
                white += pixel(x, y) == 0xFFFF ? 1 : 0;
            }
        EXPECT_GT(black, 0);
        EXPECT_EQ(white, 0);
        Dialog_End(UpgradeMessage_Handle);
    }
    g_projectLoaded = 0;
    Sim_SetPortrait(false);
}

// The 320x240 panels open the message window through their own step, which names itself in the
// debug output and shows the window in landscape only.
TEST_F(SettingsWindows, SmallPanelsOpenTheUpgradeMessageInLandscapeOnly)
{
    // The sink is a plain function pointer, so the lambda cannot capture a local variable. A
    // static string can be reached without a capture, but it keeps its content between cases and
    // has to be cleared in the loop.
    static std::string debug;
    Debug_SetSink([](const char *text) { debug += text; });
    struct Case {
        int w, h;
        bool portrait;
        // The first flag expects the step's name in the debug output, the second expects the
        // window. The turned small panel has the first without the second: its step runs and
        // announces itself but opens nothing.
        bool named, shown;
    };
    for (const Case c : {Case{320, 240, false, true, true}, Case{320, 240, true, true, false},
                         Case{480, 272, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + (c.portrait ? " turned" : ""));
        debug.clear();
        requestOn(c.w, c.h, c.portrait, UI_REQ_UPGRADE_MESSAGE);
        // The request is used up even when no window is shown, so it does not come round again on
        // the next pass.
        EXPECT_EQ(UiRequestFlags[UI_REQ_UPGRADE_MESSAGE], 0);
        EXPECT_EQ(debug.find("UpgradeHMIFrame_Init\r\n") != std::string::npos, c.named);
        EXPECT_EQ(UpgradeMessage_Handle != 0, c.shown);
        // The upgrade is marked as running together with the window. A turned small panel must not
        // be left with an upgrade in progress and no message about it.
        EXPECT_EQ(UiRequestFlags[UI_REQ_UPGRADE_RUNNING], c.shown ? 1 : 0);
        if (UpgradeMessage_Handle) {
            EXPECT_STREQ(Text_GetText(Dialog_GetItem(UpgradeMessage_Handle, UPGRADE_ID_MESSAGE)),
                         c.w == 320 ? "Upgrade HMI Data,\nPlease Don't cut off power"
                                    : "Upgrade HMI Data,\nPls don't cut off power");
            Dialog_End(UpgradeMessage_Handle);
        }
    }
    // The sink is removed so that later tests do not keep adding to this test's string.
    Debug_SetSink(nullptr);
    Sim_SetPortrait(false);
}

TEST_F(SettingsWindows, UpgradeCancelNeedsAScreenToGoBackTo)
{
    for (const uint8_t project : {uint8_t(0), uint8_t(1)}) {
        // Needed between the two cases because without a project CANCEL leaves the window open,
        // and the second case has to begin with a window of its own.
        SetUp();
        g_projectLoaded = project;
        request(UI_REQ_UPGRADE_SETTING);
        const WmHWin w = UpgradeSetting_Handle;
        ASSERT_NE(w, 0);
        // Cleared after the window has opened, so the later value can come from the touch on
        // CANCEL alone.
        UiRequestFlags[UI_REQ_CREATE_ITEMS] = 0;
        touch(w, UPGRADE_ID_CANCEL);
        // With no project loaded the window stays and no redraw is requested, as there is no
        // screen to return to. With one loaded it closes and asks for the screen's items.
        EXPECT_EQ(UpgradeSetting_Handle == 0, project == 1) << int(project);
        EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], project) << int(project);
    }
    g_projectLoaded = 0;
}

}  // namespace

namespace {

// The Chinese Calibrate button of the system settings window: the small panels' text keeps its
// leading space, the others' has none.
TEST_F(SettingsWindows, SmallPanelsCalibrateButtonKeepsItsLeadingSpace)
{
    for (const int width : {320, 480}) {
        SCOPED_TRACE(width);
        system_parameter.default_level = 1;
        KbdLanguageChinese = 1;
        // The width picks the matching height, 240 for 320 and 272 for 480, and both are opened
        // upright.
        requestOn(width, width == 320 ? 240 : 272, false, UI_REQ_SYS_SETTING);
        ASSERT_NE(SysSetting_Handle, 0);
        const std::string calibrate =
            Button_GetText(Dialog_GetItem(SysSetting_Handle, SYSSET_ID_CALIBRATE));
        // The bytes after the optional space are the same on both panels, so comparing the whole
        // string checks the space and also that nothing else differs.
        EXPECT_EQ(calibrate, std::string(width == 320 ? " " : "") +
                                 "\xB4\xA5\xC3\xFE\xD0\xA3\xD5\xFD");
    }
    KbdLanguageChinese = 0;
}

}  // namespace
