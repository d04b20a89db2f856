#include "syswindows.h"

#include "calibration.h"
#include "closewindows.h"
#include "dialog.h"
#include "fullkeyboard.h"
#include "kbdstate.h"
#include "linkstate.h"
#include "messageboxes.h"
#include "numkeyboards.h"
#include "screenpasses.h"
#include "screens.h"
#include "settingswindows.h"
#include "startup.h"
#include "systemtargets.h"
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
    Upgrade_OpenRequested();
    if (g_screenRebuild)
        return;
    Calibration_OpenRequested();
    if (UiRequestFlags[UI_REQ_PASSWORD_SETTING]) {
        UiRequestFlags[UI_REQ_PASSWORD_SETTING] = 0;
        PasswordSetting_Open();
    }
    SettingsWindows_OpenRequested();
    MessageBoxes_OpenRequested();
}

void SysWindows_Install()
{
    g_keyboardHooks.systemSetting = System_SettingProcess;
    g_keyboardHooks.cancelSystem = PasswordKeyboard_CancelSystem;
    g_keyboardHooks.openTextKeyboard = TextKeyboard_OpenForItem;
    g_resultBoxHooks.show = ResultBox_Show;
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
