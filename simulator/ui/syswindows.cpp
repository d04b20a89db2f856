#include "syswindows.h"

#include "calibration.h"
#include "closewindows.h"
#include "dialog.h"
#include "fullkeyboard.h"
#include "kbdstate.h"
#include "linkstate.h"
#include "messagewindow.h"
#include "messageboxes.h"
#include "numkeyboards.h"
#include "screenpasses.h"
#include "screens.h"
#include "settingswindows.h"
#include "startup.h"
#include "systemtargets.h"
#include "tasktable.h"
#include "textkeyboard.h"
#include "touchactions.h"
#include "upgradewindows.h"
#include "userlevels.h"
#include "workertasks.h"

#include <cstring>

namespace {

// A sequence that meets a keyboard deletes it outright, whichever kind it is.
void deleteKeyboardWindow()
{
    if (Keyboard_Open())
        Keyboard_CloseWindow();
    FullKeyboard_Delete();
    if (AsciiKeyboard_Handle) {
        Gui_Lock();
        Dialog_End(AsciiKeyboard_Handle);
        Gui_Unlock();
    }
    KbdHandle = 0;
}

// The first open system window in the order password, time, screen saver, Parameter Setting
// menu, system settings, backlight; each window clears its own handle when it is deleted.
bool closeFirstSystemWindow()
{
    WmHWin *const windows[] = {&PasswordSetting_Handle, &TimeSetting_Handle, &ScreenSave_Handle,
                               &ParamMenu_Handle,       &SysSetting_Handle,  &Backlight_Handle};
    for (WmHWin *w : windows) {
        if (!*w)
            continue;
        const WmHWin frame = *w;
        Gui_Lock();
        Dialog_End(frame);
        Gui_Unlock();
        *w = 0;
        return true;
    }
    return false;
}

// The press and typing state a screen change leaves behind.
void resetInputState()
{
    Touch_Reset();
    KbdTextLen = 0;
    std::memset(KbdText, 0, sizeof KbdText);
}

void resetCommErrorShown()
{
    CommError_Pending = 0;
}

}  // namespace

void SysWindow_OpenRequested()
{
    // The calibration and the Parameter Setting menu open at once, the screen rebuilt or not.
    Calibration_OpenRequested();
    if (UiRequestFlags[UI_REQ_PARAM_MENU]) {
        UiRequestFlags[UI_REQ_PARAM_MENU] = 0;
        ParamMenu_Open();
    }
    // The system settings window: at once without a project; with one, once the screen is
    // built, and a communication error on show is closed first (the window comes next round).
    if (UiRequestFlags[UI_REQ_SYS_SETTING] && (!g_projectLoaded || !g_screenRebuild)) {
        if (g_projectLoaded && MessageWindow_Flag == 1 && CommError_Pending) {
            MessageWindow_Close();
        } else {
            UiRequestFlags[UI_REQ_SYS_SETTING] = 0;
            SysSetting_Open();
        }
    }
    if (g_screenRebuild)
        return;
    struct Opener {
        int request;
        WmHWin (*open)();
    };
    static const Opener openers[] = {{UI_REQ_TIME_SETTING, TimeSetting_Open},
                                     {UI_REQ_PASSWORD_SETTING, PasswordSetting_Open},
                                     {UI_REQ_SCREEN_SAVER, ScreenSave_Open},
                                     {UI_REQ_BACKLIGHT, Backlight_Open}};
    for (const Opener &o : openers) {
        if (!UiRequestFlags[o.request])
            continue;
        // The window stands for the screen: its items are neither made nor drawn meanwhile.
        UiRequestFlags[o.request] = 0;
        UiRequestFlags[9] = 0;
        UiRequestFlags[UI_REQ_CREATE_ITEMS] = 0;
        UiRequestFlags[7] = 0;
        o.open();
    }
    if (UiRequestFlags[UI_REQ_VERSION]) {
        UiRequestFlags[UI_REQ_VERSION] = 0;
        Version_Show();
    }
}

void SysWindows_Install()
{
    g_keyboardHooks.systemSetting = System_SettingProcess;
    g_keyboardHooks.cancelSystem = PasswordKeyboard_CancelSystem;
    g_keyboardHooks.openTextKeyboard = TextKeyboard_OpenForItem;
    g_resultBoxHooks.showError = AlarmExport_ShowError;
    g_resultBoxHooks.showFinished = AlarmExport_ShowFinished;
    g_startupHooks.calibrationDefaults = Calibration_SetDefaults;
    g_closeWindowHooks.deleteKeyboardWindow = deleteKeyboardWindow;
    g_closeWindowHooks.closeFirstSystemWindow = closeFirstSystemWindow;
    g_closeWindowHooks.resetInputState = resetInputState;
    g_closeWindowHooks.resetCommErrorShown = resetCommErrorShown;
}

void SysWindows_Reset()
{
    TextKeyboard_Reset();
    UserLevels_Reset();
    SystemTargets_Reset();
    SettingsWindows_Reset();
    Calibration_Reset();
    UpgradeWindows_Reset();
}
