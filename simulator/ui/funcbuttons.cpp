/*
 * Carries out the panel functions and action lists that a touched button holds in its Item_Attr
 * record. FuncButton_Execute switches on one function code and changes settings, calls a hook or
 * raises a flag in UiRequestFlags. A multi-function button starts in MultiF_OnPress: if a word
 * action wants a typed value, the keyboard opens and MultiF_WriteInput runs the list later,
 * otherwise MultiF_RunActions runs it at once. The byte at 162 of the record holds the current
 * action's index, shared by the keyboard path and the action writers, so it must be set before
 * they are called.
 */
#include "funcbuttons.h"

#include "debugprintf.h"
#include "itemrecord.h"
#include "itemvalues.h"
#include "kbdstate.h"
#include "memoryareas.h"
#include "projectload.h"
#include "screens.h"
#include "settingswindows.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "touchactions.h"
#include "userlevels.h"
#include "workertasks.h"
#include "writequeue.h"

#include <cmath>
#include <cstring>

FuncButtonHooks g_funcButtonHooks{};
int32_t FuncButton_WindowTimer = 0;
int32_t FuncButton_WindowTimerCount = 0;

namespace {

// Action i starts at 168 + 52 * i, so action 2 is at 272. Within it, byte 0 is the kind (1 bit, 2
// word, 3 screen), 4 the operation and 5 the word data type. At 8 lies the bit's address, the
// constant or the screen number, depending on the kind, and at 16 the word's address.
constexpr int ACTION_BASE = 168;
constexpr int ACTION_SIZE = 52;
constexpr uint32_t LW_TOUCH_SOUND = 3970;

struct ActionType {
    int words;
    int rangeCode;  // the word data type whose full range the keyboard offers
};

// The multi-function button's own numbering of word data types.
ActionType actionType(int code)
{
    // Code 6, the float, and any unknown code share the default of two words.
    switch (code) {
    case 0: return {1, 2};
    case 1: return {2, 3};
    case 2: return {1, 0};
    case 3: return {2, 1};
    case 4: return {1, 4};
    case 5: return {2, 5};
    default: return {2, 6};
    }
}

int itemsOnDisplay()
{
    return Item_Count < ITEM_TABLE_MAX ? Item_Count : ITEM_TABLE_MAX;
}

int findType(int type)
{
    for (int i = 0; i < itemsOnDisplay(); ++i)
        if (Item_Attr[i].konglx() == type)
            return i;
    return -1;
}

void requestOnly(int flag)
{
    // Clearing the whole array first leaves one request pending: a newer request replaces an older
    // one that was not yet served.
    std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
    UiRequestFlags[flag] = 1;
}

void requestSettings(int page, int kind, int flag)
{
    system_parameter.settingsPage = uint8_t(page);
    // A negative kind leaves openWindowKind as it is.
    if (kind >= 0)
        system_parameter.openWindowKind = uint8_t(kind);
    FuncButton_WindowTimer = 200;
    FuncButton_WindowTimerCount = 0;
    requestOnly(flag);
}

uint8_t *action(ItemAttr &a, int i)
{
    return a.data + ACTION_BASE + ACTION_SIZE * i;
}

int actionCount(const ItemAttr &a)
{
    // Actions past the compiled record cannot be held: 9 fit between 168 and the runtime part.
    int n = int8_t(a.u8(161));
    const int fit = (ITEM_KONGLX - ACTION_BASE) / ACTION_SIZE;
    return n < 0 ? 0 : (n > fit ? fit : n);
}

ItemAddr *actionAddr(ItemAttr &a, int i, int at)
{
    return reinterpret_cast<ItemAddr *>(action(a, i) + at);
}

double held(double v, double lo, double hi)
{
    // A NaN fails both comparisons and comes back unchanged, so callers test for finite values
    // before they convert the result to an integer.
    return v < lo ? lo : (v > hi ? hi : v);
}

uint32_t floatBits(double v)
{
    const float f = float(v);
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// The bits of a word action's value by its data type.
uint32_t actionBits(double v, int code)
{
    if (code == 4 || code == 5)
        v = Value_ToBcd(v);
    // Tested after the BCD conversion so that its result is covered too; a value that is not
    // finite is written as 0.
    if (!std::isfinite(v))
        return 0;
    // The bounds keep the conversion to int64_t defined, and the step from there to uint32_t wraps
    // negative values to two's complement: -5 becomes 0xFFFFFFFB, and 70000 as code 0 is held at
    // 32767.
    switch (code) {
    case 0: return uint32_t(int64_t(held(v, -32768.0, 32767.0)));
    case 1: return uint32_t(int64_t(held(v, -2147483648.0, 2147483647.0)));
    case 2: return uint32_t(int64_t(held(v, 0.0, 65535.0)));
    case 3: return uint32_t(int64_t(held(v, 0.0, 4294967295.0)));
    case 6: return floatBits(v);
    default: return uint32_t(int64_t(held(v, -4294967295.0, 4294967295.0)));
    }
}

}  // namespace

void Touch_RequestScreen(int target)
{
    // Records the request in two variables and returns; the target is kept in one byte.
    Screen_ChangeMode = 2;
    Screen_ChangeTarget = uint8_t(target);
}

int Screen_FindHistoryDataDisplay()
{
    return findType(KIND_HIS_DATA);
}

int Screen_FindHisAlarmDisplay()
{
    return findType(KIND_HIS_ALARM);
}

int Screen_FindAlarmDisplay()
{
    return findType(KIND_ALARM);
}

void HistoryData_Operate(int operand)
{
    if (g_funcButtonHooks.historyOperate)
        g_funcButtonHooks.historyOperate(operand);
}

void Recipe_Operate(int operand)
{
    if (g_funcButtonHooks.recipeOperate)
        g_funcButtonHooks.recipeOperate(operand);
}

void AlarmDisplay_Operate(int operand)
{
    // Operand 2 toggles the alarm sound here and works without a hook; other operands go to the
    // hook.
    if (operand == 2) {
        system_parameter.alarmSound = system_parameter.alarmSound ? 0 : 1;
        return;
    }
    if (g_funcButtonHooks.alarmOperate)
        g_funcButtonHooks.alarmOperate(operand);
}

void FuncButton_Execute(int item)
{
    ItemAttr &a = Item_Attr[item];
    Switch_WriteNotify(item);
    const uint32_t operand = a.u32(184);
    // Each case leaves by break, so the item's macro is triggered after the function, also for a
    // code that does nothing.
    switch (a.u32(180)) {
    case 0:
        if (g_funcButtonHooks.backlightOff)
            g_funcButtonHooks.backlightOff();
        break;
    case 1: requestSettings(0, 7, 2); break;
    case 2:
        if (g_funcButtonHooks.systemRestart)
            g_funcButtonHooks.systemRestart();
        break;
    case 3:
        // The edit value is loaded before the window is requested, so that it opens on the present
        // setting; the clock and backlight cases do the same.
        ScreenSave_EditValue = system_parameter.screenSaverMinutes;
        requestSettings(2, 10, 5);
        break;
    case 4: requestOnly(0); break;
    case 5:
        TimeSetting_FillFromClock();
        requestSettings(1, 9, 3);
        break;
    case 7: UserLevel_AskLogin(); break;
    case 8: UserLevel_Logout(); break;
    case 9:
        system_parameter.touchSound = system_parameter.touchSound ? 0 : 1;
        Memory_WriteWord('W', LW_TOUCH_SOUND, system_parameter.touchSound);
        break;
    case 10: HistoryData_Operate(int(operand)); break;
    case 11: Recipe_Operate(int(operand)); break;
    case 12: AlarmDisplay_Operate(int(operand)); break;
    case 13:
        // The operand replaces the low 16 bits and the high half is kept: 0x00010002 with operand
        // 3 becomes 0x00010003. The items are then marked for redraw because their texts depend on
        // the language.
        SysPara_Language = (SysPara_Language & 0xFFFF0000u) | (operand & 0xFFFFu);
        for (int i = 0; i < itemsOnDisplay(); ++i)
            Item_Attr[i].u8(ITEM_REDRAW) = 1;
        if (g_funcButtonHooks.refreshAlarmTexts)
            g_funcButtonHooks.refreshAlarmTexts();
        SysPara_Save();
        break;
    case 14: requestOnly(18); break;
    case 15:
        PasswordEdit[0] = system_parameter.backlight;
        requestSettings(3, -1, 25);
        break;
    default: break;
    }
    Item_TriggerMacro(item);
}

void MultiF_OnPress(int item)
{
    ItemAttr &a = Item_Attr[item];
    const int n = actionCount(a);
    bool asks = false;
    for (int i = 0; i < n; ++i) {
        const uint8_t *e = action(a, i);
        if (e[0] == 2 && int8_t(e[4]) == 0) {
            a.u8(162) = uint8_t(i);
            MultiF_OpenInput(item);
            asks = true;
        }
    }
    // When a value is asked for, the list waits for MultiF_WriteInput; running it here as well
    // would carry out the actions twice. A button without actions does not trigger its macro
    // either.
    if (n > 0 && !asks)
        MultiF_RunActions(item);
}

void MultiF_OpenInput(int item)
{
    ItemAttr &a = Item_Attr[item];
    const int i = int8_t(a.u8(162));
    if (i < 0 || i >= actionCount(a))
        return;
    KbdValue = 0.0;
    KbdTarget = uint16_t(item);
    Keyboard_SetWordLimits(actionType(action(a, i)[5]).rangeCode, 0, 0, 0.0, 0.0);
    Keyboard_RequestForItem();
    system_parameter.openWindowKind = 2;
    SysWindow_Enter();
}

void MultiF_WriteInput(int item)
{
    ItemAttr &a = Item_Attr[item];
    const int i = int8_t(a.u8(162));
    if (i >= 0 && i < actionCount(a)) {
        const int code = action(a, i)[5];
        // The typed value is written before MultiF_RunActions, which overwrites the index at 162
        // as it walks the list and passes over word actions of operation 0.
        Write_Bits(actionAddr(a, i, 16), item, actionBits(KbdValue, code), actionType(code).words);
    }
    MultiF_RunActions(item);
    ReWrite_diandong();
}

// The action writers take the button's current action (the index at 162).
void MultiF_BitToggle(int item)
{
    ItemAttr &a = Item_Attr[item];
    ItemAddr *bit = actionAddr(a, a.u8(162), 8);
    // The new state comes from the value held in the record, not from a fresh read. It is updated
    // along with the write, so a second toggle starts from the state just written.
    const bool on = bit->value == 1.0;
    Write_Bits(bit, item, on ? 0 : 1, 1);
    bit->value = on ? 0.0 : 1.0;
    bit->previous = on ? 1.0 : 0.0;
}

// Writes 1 and has the reset wait in the list of momentary writes.
void MultiF_BitMomentary(int item)
{
    ItemAttr &a = Item_Attr[item];
    Write_Bits(actionAddr(a, a.u8(162), 8), item, 1, 1, 1);
}

void MultiF_WriteConstant(int item)
{
    ItemAttr &a = Item_Attr[item];
    const int i = a.u8(162);
    const uint8_t *e = action(a, i);
    double constant;
    std::memcpy(&constant, e + 8, sizeof constant);
    const int code = e[5];
    uint32_t bits;
    if (code == 3 && std::isfinite(constant))
        bits = uint32_t(uint64_t(held(constant, 0.0, 4294967295.0)));
    else
        bits = actionBits(constant, code);
    Write_Bits(actionAddr(a, i, 16), item, bits, actionType(code).words);
}

void MultiF_RunActions(int item)
{
    ItemAttr &a = Item_Attr[item];
    const int n = actionCount(a);
    int screenAction = -1;
    for (int i = 0; i < n; ++i) {
        a.u8(162) = uint8_t(i);
        uint8_t *e = action(a, i);
        const int op = int8_t(e[4]);
        switch (e[0]) {
        case 1:
            if (op == 0)
                Write_Bits(actionAddr(a, i, 8), item, 1, 1);
            else if (op == 1)
                Write_Bits(actionAddr(a, i, 8), item, 0, 1);
            else if (op == 2)
                MultiF_BitToggle(item);
            else if (op == 3)
                MultiF_BitMomentary(item);
            break;
        case 2:
            if (op == 1)
                MultiF_WriteConstant(item);
            break;
        case 3: screenAction = i; break;
        default: break;
        }
    }
    // The screen change waits until the bit and word actions have been written, wherever it stands
    // in the list, and the last screen action wins: bit, screen 3, word, screen 5 writes the bit
    // and the word, then goes to 5. MultiF_ChangeScreen triggers the macro itself, hence the else.
    if (screenAction >= 0) {
        ReWrite_diandong();
        MultiF_ChangeScreen(screenAction, item);
    } else {
        Item_TriggerMacro(item);
    }
}

void MultiF_ChangeScreen(int actionIndex, int item)
{
    ItemAttr &a = Item_Attr[item];
    const uint8_t *e = action(a, actionIndex);
    const int op = int8_t(e[4]);
    uint32_t screen;
    std::memcpy(&screen, e + 8, sizeof screen);
    int target;
    switch (op) {
    case 0:
    case 2: target = int(screen); break;
    // Read before Pre_Sheet is overwritten below, so repeated presses swap two screens: on screen
    // 5 with 2 as the previous one, the target is 2 and Pre_Sheet becomes 5.
    case 1: target = Pre_Sheet; break;
    case 3:
        Item_TriggerMacro(item);
        if (system_parameter.Window_Flag)
            PopupWindow_Close();
        // The screen it was touched on is the previous screen, as after every screen action.
        Pre_Sheet = Cur_Sheet;
        return;
    default: return;
    }
    Pre_Sheet = Cur_Sheet;
    // With 10 screens, target 12 becomes 9. The lower bound comes second so that a Sheet_Count of
    // 0 gives 0 and not -1.
    if (target > Sheet_Count - 1)
        target = Sheet_Count - 1;
    if (target < 0)
        target = 0;
    Item_TriggerMacro(item);
    Debug_Printf("MultiF_ChangeScreen sheet_s[ScreenIndex].Sheet_Type %d\r\n",
                 int(sheet_s[target].Sheet_Type));
    Touch_RequestScreen(target);
}
