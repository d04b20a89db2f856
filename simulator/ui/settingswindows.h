// The settings windows of the system: the Parameter Setting menu (the way to the password, time
// and screen-saver windows), the screen-saver, backlight and system settings windows, and the time
// setting window. Each is opened by the system-windows task for its request, applies its change to
// the system parameters and saves them, and on closing goes back where it was reached from: the
// menu for a window reached through it, the screen for one a function button opened.
#pragma once

#include "dialog.h"
#include "wm.h"

#include <cstdint>

constexpr int UI_REQ_SCREEN_SAVER = 5;
constexpr int UI_REQ_BACKLIGHT = 25;
constexpr int UI_REQ_SYS_SETTING = 47;
constexpr int UI_REQ_CALIBRATION = 0;

// Settings pages: who opened the window.
constexpr uint8_t SETTINGS_PAGE_MENU = 0;
constexpr uint8_t SETTINGS_PAGE_TIME = 1;
constexpr uint8_t SETTINGS_PAGE_SCREEN_SAVER = 2;
constexpr uint8_t SETTINGS_PAGE_BACKLIGHT = 3;

constexpr GuiColor SYSWIN_BLUE = 0xFF0000;
constexpr GuiColor SYSWIN_CYAN = 0xFFFF00;
constexpr GuiColor SYSWIN_WHITE = 0xFFFFFF;

// Ids of the widgets the windows share.
constexpr int SYSWIN_ID_VALUE = 256;
constexpr int SYSWIN_ID_SLIDER = 304;

// The menu's buttons.
constexpr int MENU_ID_PASSWORD = 2348;
constexpr int MENU_ID_TIME = 2349;
constexpr int MENU_ID_SCREEN_SAVER = 2350;
constexpr int MENU_ID_CANCEL = 2351;
// The screen-saver and backlight windows' buttons.
constexpr int SCREENSAVE_ID_APPLY = 2356;
constexpr int SCREENSAVE_ID_CANCEL = 2357;
constexpr int BACKLIGHT_ID_APPLY = 2358;
constexpr int BACKLIGHT_ID_CANCEL = 2359;
// The system settings window's buttons.
constexpr int SYSSET_ID_CALIBRATE = 2351;
constexpr int SYSSET_ID_TIME = 2352;
constexpr int SYSSET_ID_APPLY = 2356;
constexpr int SYSSET_ID_CANCEL = 2357;
constexpr int SYSSET_ID_USB_DEVICE = 2358;
constexpr int SYSSET_ID_USB_DISK = 2359;
constexpr int SYSSET_ID_CHINESE = 2360;
constexpr int SYSSET_ID_ENGLISH = 2361;
constexpr int SYSSET_ID_DEFAULT = 2362;
constexpr int SYSSET_ID_CYAN = 2363;
constexpr int SYSSET_ID_VERSION = 2364;
// The time setting window: 2348..2354 year, month, day, hour, minute, second, day of week.
constexpr int TIME_ID_FIRST_FIELD = 2348;
constexpr int TIME_ID_APPLY = 2355;
constexpr int TIME_ID_CANCEL = 2356;

// The screen-saver window's edit value: the minutes shown when it opens.
extern uint32_t ScreenSave_EditValue;

extern WmHWin ParamMenu_Handle;
extern WmHWin ScreenSave_Handle;
extern WmHWin Backlight_Handle;
extern WmHWin SysSetting_Handle;
extern WmHWin TimeSetting_Handle;

// The system settings window's choices: USB mode, language, key colour as shown.
struct SysSettingChoice {
    uint8_t usbMode;
    uint8_t language;
    uint16_t keyColour;
};
extern SysSettingChoice SysSetting_Choice;

// Creates a system window from its widget table, the frame first: the frame with its title bar,
// the title in the 16-pixel font of the language, and the widgets in the client area below the
// bar. Widgets that would reach past the client area's bottom are taken, all of the window's
// together, in proportion into its height, so that none is cut at the frame's lower edge.
WmHWin SysWin_CreateDialog(DialogWidget *table, int count, WmCallback callback, bool chinese);
bool SysWin_CyanStyle();
WmHWin ParamMenu_Open();
WmHWin ScreenSave_Open();
WmHWin Backlight_Open();
WmHWin SysSetting_Open();
WmHWin TimeSetting_Open();
// The time window's edit values from the panel clock, as every opener starts them.
void TimeSetting_FillFromClock();
// The clock field 1..7 of the panel clock: year - 2000, month, day, hour, minute, second, day of
// the week.
int32_t Clock_GetField(int field);
void SettingsWindows_Reset();
