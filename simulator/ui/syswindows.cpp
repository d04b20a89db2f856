#include "syswindows.h"

#include "calibration.h"
#include "kbdstate.h"
#include "messageboxes.h"
#include "numkeyboards.h"
#include "screenpasses.h"
#include "screens.h"
#include "settingswindows.h"
#include "startup.h"
#include "systemtargets.h"
#include "textkeyboard.h"
#include "upgradewindows.h"
#include "userlevels.h"
#include "workertasks.h"

void SysWindow_OpenRequested()
{
    Calibration_TimeoutStep();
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
