/*
 * Carries out a confirmed decimal entry according to KbdTarget, and finds the way back when the
 * entry is cancelled. An entry passes the digit and range checks first; its target then stores the
 * value, logs a user in or compares the firmware code. Follow-up windows are mostly asked for
 * through UiRequestFlags, and a rejected entry leaves the keyboard open. The firmware code from
 * the environment counts only after SystemTargets_Reset has run; until then the default holds.
 */
#include "systemtargets.h"

#include "debugprintf.h"
#include "funcbuttons.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "numkeyboards.h"
#include "os.h"
#include "screens.h"
#include "simconfig.h"
#include "syspara.h"
#include "tasktable.h"
#include "touchactions.h"
#include "userlevels.h"
#include "workertasks.h"

#include <cstdlib>
#include <cstring>

uint32_t TimeEdit_Values[7];
uint32_t Upgrade_FirmwareCode = UPGRADE_FIRMWARE_CODE_DEFAULT;
uint8_t Upgrade_FirmwareAccepted = 0;

namespace {

constexpr INT16U CANCEL_PAUSE_TICKS = 100;

bool commErrorPending()
{
    // The hook may be unset; that counts as no error pending.
    return g_screenHooks.commErrorPending && g_screenHooks.commErrorPending();
}

int timeField(int target)
{
    switch (target) {
    case 308: return TIME_EDIT_YEAR;
    case 309: return TIME_EDIT_MONTH;
    case 310: return TIME_EDIT_DAY;
    case 311: return TIME_EDIT_HOUR;
    case 312: return TIME_EDIT_MINUTE;
    case 313: return TIME_EDIT_SECOND;
    case 318: return TIME_EDIT_WEEKDAY;
    default: return -1;
    }
}

// The steps every login shares: the level, the keyboard closed and the bracket left.
void logIn(int level)
{
    // Kind 0 matches none of the keyboards that CommError_SystemStep reopens after a link
    // recovers, so a finished login does not bring its keyboard back.
    system_parameter.openWindowKind = 0;
    Keyboard_CloseWindow();
    SysWindow_Leave();
    UserLevel_Set(level);
}

}  // namespace

bool SystemEntry_Value(const char *text, int length, int32_t *value)
{
    // The 64-bit sum is checked after every digit and so cannot overflow: 2147483647 passes,
    // 2147483648 fails. *value is written on success only, and a length of 0 gives 0.
    int64_t sum = 0;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        sum = sum * 10 + (c - '0');
        if (sum > INT32_MAX)
            return false;
    }
    *value = int32_t(sum);
    return true;
}

void System_SettingProcess()
{
    if (KbdTextLen <= 0)
        return;
    int32_t value = 0;
    if (!SystemEntry_Value(KbdText, KbdTextLen, &value) || value > KbdMax || value < KbdMin) {
        PasswordKeyboard_ShowText(true);
        return;
    }
    const int target = KbdTarget;
    // Eight consecutive targets map to PasswordEdit[0] to PasswordEdit[7].
    if (target >= KBD_TARGET_LEVEL_PASSWORD && target < KBD_TARGET_LEVEL_PASSWORD + 8) {
        PasswordEdit[target - KBD_TARGET_LEVEL_PASSWORD] = uint32_t(value);
        Keyboard_CloseWindow();
        SysWindow_Leave();
        UiRequestFlags[UI_REQ_PASSWORD_SETTING] = 1;
        return;
    }
    if (const int field = timeField(target); field >= 0) {
        TimeEdit_Values[field] = uint32_t(value);
        Keyboard_CloseWindow();
        SysWindow_Leave();
        UiRequestFlags[UI_REQ_TIME_SETTING] = 1;
        return;
    }
    switch (target) {
    case KBD_TARGET_LEVEL_CHANGE: {
        const uint8_t level = UserLevel_CheckPassword(uint32_t(value));
        if (level == 0) {
            PasswordKeyboard_ShowText(true);
            return;
        }
        UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
        if (commErrorPending())
            UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
        logIn(level);
        return;
    }
    case KBD_TARGET_ITEM_PASSWORD: {
        const uint8_t level = UserLevel_CheckPassword(uint32_t(value));
        const int item = KbdPendingItem;
        const int64_t needed = int64_t(Item_Attr[item].u32(32));
        // Level n opens items that need up to n - 1: level 3 passes a need of 2 and fails one of
        // 3. The 64-bit types keep a large unsigned need from turning negative.
        if (level == 0 || int64_t(level) - 1 < needed) {
            PasswordKeyboard_ShowText(true);
            return;
        }
        logIn(level);
        // The protected switch goes to the screen its record names, whatever its operation:
        // a window opens as the pop-up, a screen becomes the base screen. Then its level setting
        // and its notify write.
        const ItemAttr &a = Item_Attr[item];
        // A field with all bits set reads as -1 and requests no screen.
        const int32_t screen = int32_t(a.u32(188));
        if (screen >= 0 && screen < Sheet_Count)
            Touch_RequestScreen(screen);
        // Runs after logIn has set the password's level, so the record's level is the later write.
        if (a.u8(169) == 1)
            system_parameter.userLevel = a.u8(192);
        if (g_simConfig.layouts320 && a.u8(22) == 1)
            Debug_Printf("maddr->nAddrValue %d,%d\n", int(a.u32(96)), int(a.u8(36)));
        Switch_WriteNotify(item);
        Touch_ClearItemPress();
        if (commErrorPending())
            UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
        return;
    }
    case KBD_TARGET_FIRMWARE_CODE:
        if (uint32_t(value) != Upgrade_FirmwareCode) {
            PasswordKeyboard_ShowText(true);
            return;
        }
        // The simulator has no upgrade loader: the keyboard closes and the hand-over is marked.
        Keyboard_CloseWindow();
        Upgrade_FirmwareAccepted = 1;
        return;
    // Other targets do nothing here and the keyboard stays open.
    default: return;
    }
}

void PasswordKeyboard_CancelSystem()
{
    // Read before the window is left, so the branches below keep the target whatever leaving does
    // to KbdTarget. A firmware-code entry matches none of them and raises no request.
    const int target = KbdTarget;
    SysWindow_Leave();
    OSTimeDly(CANCEL_PAUSE_TICKS);
    if (target >= KBD_TARGET_LEVEL_PASSWORD && target < KBD_TARGET_LEVEL_PASSWORD + 8) {
        UiRequestFlags[UI_REQ_PASSWORD_SETTING] = 1;
    } else if (timeField(target) >= 0) {
        UiRequestFlags[UI_REQ_TIME_SETTING] = 1;
    } else if (target == KBD_TARGET_LEVEL_CHANGE || target == KBD_TARGET_ITEM_PASSWORD) {
        system_parameter.openWindowKind = 0;
        UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
        if (commErrorPending())
            UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    }
}

uint32_t SystemTargets_ConfiguredFirmwareCode()
{
    const char *text = std::getenv("TOLVANE_FIRMWARE_CODE");
    if (!text || !*text || std::strlen(text) > 4)
        return UPGRADE_FIRMWARE_CODE_DEFAULT;
    uint32_t code = 0;
    for (const char *c = text; *c; ++c) {
        if (*c < '0' || *c > '9')
            return UPGRADE_FIRMWARE_CODE_DEFAULT;
        // Leading zeros do not count: "0042" gives 42, which a typed 42 also matches.
        code = code * 10 + uint32_t(*c - '0');
    }
    return code;
}

void SystemTargets_Reset()
{
    for (uint32_t &v : TimeEdit_Values)
        v = 0;
    Upgrade_FirmwareCode = SystemTargets_ConfiguredFirmwareCode();
    Upgrade_FirmwareAccepted = 0;
}
