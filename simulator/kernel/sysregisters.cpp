/*
 * Exchanges the panel's state with the system bits and word registers in the memory areas, one
 * pass at a time. SystemBits_Update turns command bits into actions and writes status bits;
 * SystemWords_Update publishes values and takes over what was written from outside. A two-way
 * register has a shadow of the value last seen or published, and a difference from it means
 * someone else wrote. Links, clock and history are reached through g_sysRegisterHooks, where an
 * unset entry is skipped or replaced by a default.
 */
#include "sysregisters.h"

#include "alarms.h"
#include "clocksync.h"
#include "debugprintf.h"
#include "funcbuttons.h"
#include "gui.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "linkstate.h"
#include "memoryareas.h"
#include "projectload.h"
#include "recipes.h"
#include "startup.h"
#include "syspara.h"
#include "valueconv.h"
#include "workertasks.h"

#include <cstring>

// 0 is normal running, 1 the state entered with the backlight bit or the backlightOff hook, 2 the
// state entered with the idle screen.
uint32_t IdleState = 0;
uint32_t Idle_Counters[2] = {0, 0};
uint8_t Idle_TouchActivity = 0;
uint8_t Idle_ScreenUp = 0;
uint32_t IdleScreen_Enabled = 0;
uint8_t Restart_Requested = 0;
SysRegisterHooks g_sysRegisterHooks{};

namespace {

// Error-free passes a link needs before its OK bit comes on.
constexpr int COMM_OK_PASSES = 20;
constexpr int LINK_REGISTERS = 6;

// The shadows of the two-way word registers, by register number from LW3915.
constexpr uint32_t FIRST_REGISTER = 3915;
// Covers LW3915 to LW4009, 95 words. The index is not checked, so changed and publish may be used
// only for registers in that range.
uint16_t g_shadow[4010 - FIRST_REGISTER];
// The backlight bit as the last pass saw it, which lets SystemBits_Update act on its edges.
uint8_t g_backlightBit = 0;
int g_commPasses[2] = {0, 0};

uint16_t &shadow(uint32_t reg)
{
    return g_shadow[reg - FIRST_REGISTER];
}

uint16_t word(uint32_t reg)
{
    return Memory_ReadWord('W', reg);
}

void setWord(uint32_t reg, uint16_t v)
{
    Memory_WriteWord('W', reg, v);
}

// A register written by someone else since the last pass.
bool changed(uint32_t reg)
{
    // Holds until publish or an explicit shadow update, so a caller must do one of them in the
    // same pass or the write is taken again in the next.
    return word(reg) != shadow(reg);
}

// The panel's value into the register, and the shadow to match.
void publish(uint32_t reg, uint16_t v)
{
    setWord(reg, v);
    shadow(reg) = v;
}

bool takeBit(uint32_t bit)
{
    // The bit is cleared before the caller acts, so one request runs once and a request set again
    // during the action is kept for the next pass.
    if (Memory_ReadBit(bit) != 1)
        return false;
    Memory_WriteBit(bit, 0);
    return true;
}

void openCom(int link)
{
    if (g_sysRegisterHooks.openCom)
        g_sysRegisterHooks.openCom(link);
}

bool linkInError(int link)
{
    return g_sysRegisterHooks.linkInError && g_sysRegisterHooks.linkInError(link);
}

void commOkBit(int link, uint32_t bit)
{
    // The bit drops in the first pass with an error but returns only after 20 passes without one,
    // which keeps a flickering link from showing as good. The count advances only while the bit is
    // 0, so it stands still once the bit is on. The link must be 1 or 2.
    int &passes = g_commPasses[link - 1];
    if (linkInError(link)) {
        Memory_WriteBit(bit, 0);
        passes = 0;
    } else if (Memory_ReadBit(bit) == 0 && ++passes >= COMM_OK_PASSES) {
        Memory_WriteBit(bit, 1);
    }
}

// The settings bytes behind the six two-way registers of a link: parity, baud, stop bits, data
// bits, the panel's own station and the default PLC station.
uint8_t *linkByte(LinkSettings &s, int i)
{
    uint8_t *bytes[LINK_REGISTERS] = {&s.parity,   &s.baudIndex,      &s.stopBits,
                                      &s.dataBits, &s.slaveOperation, &s.defaultStation};
    return bytes[i];
}

void linkRegisters(LinkSettings &s, uint32_t first, bool reopen, int link)
{
    bool reopenNow = false;
    for (int i = 0; i < LINK_REGISTERS; ++i) {
        // A written word is cut to its low byte: 0x0103 is taken as 3, and the publish loop below
        // puts 3 back into the register.
        if (!changed(first + uint32_t(i)))
            continue;
        *linkByte(s, i) = uint8_t(word(first + uint32_t(i)));
        SysPara_Save();
        // Only parity and baud, the first two entries, ask for a reopen.
        reopenNow = reopenNow || i < 2;
    }
    // Reopening waits until all six registers are taken, so the port opens once and with the
    // complete new settings.
    if (reopen && reopenNow)
        openCom(link);
    for (int i = 0; i < LINK_REGISTERS; ++i)
        publish(first + uint32_t(i), *linkByte(s, i));
    // Type and subtype go one way: whatever is written to these two registers is overwritten in
    // the next pass.
    setWord(first + LINK_REGISTERS, s.plcType);
    setWord(first + LINK_REGISTERS + 1, s.plcSubtype);
}

void clockRegisters()
{
    // Second, minute, hour, day, month, year, weekday as the registers lie.
    const int32_t panel[7] = {PanelClock.second, PanelClock.minute, PanelClock.hour,
                              PanelClock.day,    PanelClock.month,  PanelClock.year,
                              PanelClock.weekday};
    // Read before the loop below refreshes the registers, otherwise a time written from outside
    // would be lost before the hook sees it.
    int32_t taken[7];
    for (int i = 0; i < 7; ++i)
        taken[i] = SysRegister_ClockValue(word(LW_CLOCK_SECOND + uint32_t(i)));
    // The record's order: year within the century, month, day, hour, minute, second, weekday.
    const int32_t record[7] = {taken[5], taken[4], taken[3], taken[2], taken[1], taken[0],
                               taken[6]};
    if (g_sysRegisterHooks.setClock)
        g_sysRegisterHooks.setClock(record);
    for (int i = 0; i < 7; ++i) {
        const uint32_t reg = LW_CLOCK_SECOND + uint32_t(i);
        // A written value is left standing for this pass and only noted in the shadow. In the next
        // pass it counts as unchanged and the panel's own time replaces it.
        if (changed(reg))
            shadow(reg) = word(reg);
        else
            publish(reg, SysRegister_Bcd(uint32_t(panel[i] < 0 ? 0 : panel[i])));
    }
}

// The passwords of levels 1 to 8, two words each. A write of either half is taken over with the
// other half as it stands, so a PLC that writes word by word sets the password it means.
void passwordRegisters()
{
    for (int n = 0; n < 8; ++n) {
        const uint32_t low = LW_PASSWORDS + 2 * uint32_t(n), high = low + 1;
        if (changed(low) || changed(high)) {
            // High word 0x0001 and low word 0x86A0 give 100000.
            system_parameter.userPasswords[n] = uint32_t(word(high)) << 16 | word(low);
            SysPara_Save();
        }
        // Both halves are published even when nothing was written, which brings the shadows in
        // line with the stored password.
        const uint32_t password = system_parameter.userPasswords[n];
        publish(low, uint16_t(password));
        publish(high, uint16_t(password >> 16));
    }
}

// The current level's password; a level outside 1..8 leaves the two words as they are.
void levelPasswordRegisters(int level)
{
    if (level < 1 || level > 8)
        return;
    const uint32_t password = system_parameter.userPasswords[level - 1];
    setWord(LW_LEVEL_PASSWORD, uint16_t(password));
    setWord(LW_LEVEL_PASSWORD + 1, uint16_t(password >> 16));
}

void languageRegister()
{
    if (changed(LW_LANGUAGE)) {
        // Only the low half changes; the language count in the high half stays.
        SysPara_Language = (SysPara_Language & 0xFFFF0000u) | word(LW_LANGUAGE);
        // Texts already on the screen are in the old language, so each item is marked for
        // redrawing. The second bound keeps the loop inside the table if Item_Count exceeds it.
        for (int i = 0; i < Item_Count && i < ITEM_TABLE_MAX; ++i)
            Item_Attr[i].u8(ITEM_REDRAW) = 1;
        Alarm_RefreshTexts();
        SysPara_Save();
    }
    publish(LW_LANGUAGE, uint16_t(SysPara_Language & 0xFFFF));
}

void put32(uint32_t reg, double v)
{
    // Limits come first because converting a double outside the int32_t range is undefined.
    // Fractions are cut toward zero, and -2 is written as 0xFFFE in the low word and 0xFFFF in the
    // high one.
    const int32_t n = v >= 2147483647.0 ? 2147483647 : (v <= -2147483648.0 ? INT32_MIN : int32_t(v));
    setWord(reg, uint16_t(uint32_t(n)));
    setWord(reg + 1, uint16_t(uint32_t(n) >> 16));
}

// What a restart keeps: the retentive image, the alarm history and the history data.
void saveBeforeRestart()
{
    Retentive_BuildImage(3899, nullptr);
    AlarmHistory_Save();
    if (g_sysRegisterHooks.historyBuildSaveBlock)
        g_sysRegisterHooks.historyBuildSaveBlock();
}

}  // namespace

int SysRegister_ClockValue(uint16_t w)
{
    // Only the low byte is converted, so a year register of 0x2024 delivers the value of 0x24, the
    // year within the century.
    return Bcd8_ToNumber(uint8_t(w));
}

uint16_t SysRegister_Bcd(uint32_t n)
{
    // Puts one decimal digit into each four bits, lowest first: 2024 becomes 0x2024. Digits beyond
    // the fourth are dropped, so 12345 becomes 0x2345.
    uint16_t bcd = 0;
    for (int shift = 0; shift < 16; shift += 4, n /= 10)
        bcd = uint16_t(bcd | (n % 10) << shift);
    return bcd;
}

void SystemBits_Update()
{
    Memory_WriteBit(LB_TOUCH_SOUND, system_parameter.touchSound ? 1 : 0);
    Memory_WriteBit(LB_ALARM_SOUND, system_parameter.alarmSound ? 1 : 0);
    if (takeBit(LB_RECIPE_DOWNLOAD))
        Recipe_TransferStep();
    if (takeBit(LB_RECIPE_UPLOAD))
        Recipe_RequestUpload();
    if (takeBit(LB_RECIPE_SAVE))
        Recipe_SaveBufferToGroup();
    // -1 matches neither operation, so both progress bits read 0 without the hook.
    const int operation = g_sysRegisterHooks.com1Operation ? g_sysRegisterHooks.com1Operation() : -1;
    Memory_WriteBit(LB_RECIPE_DOWNLOADING, operation == 5 ? 1 : 0);
    Memory_WriteBit(LB_RECIPE_UPLOADING, operation == 6 ? 1 : 0);
    // The save calls come before the flag, so whoever acts on Restart_Requested finds them done.
    if (Memory_ReadBit(LB_RESTART_SAVE) == 1) {
        saveBeforeRestart();
        Restart_Requested = 1;
    }
    // Only a change of the bit acts. A bit left at 1 does not force state 1 again after something
    // else has returned IdleState to 0, and state 2 is not touched by either edge.
    const uint8_t backlight = Memory_ReadBit(LB_BACKLIGHT);
    if (backlight == 1 && IdleState == 0 && g_backlightBit == 0) {
        IdleState = 1;
        Idle_TouchActivity = 1;
    } else if (backlight == 0 && IdleState == 1 && g_backlightBit == 1) {
        IdleState = 0;
        Idle_Counters[0] = Idle_Counters[1] = 0;
    }
    // Has to follow both comparisons, which need the previous pass's value.
    g_backlightBit = backlight;
    commOkBit(1, LB_COM1_OK);
    commOkBit(2, LB_COM2_OK);
    if (takeBit(LB_REOPEN_COM1)) {
        SysPara_Save();
        openCom(1);
    }
    if (takeBit(LB_REOPEN_COM2)) {
        SysPara_Save();
        // A timeout of 0 means COM2 is not configured: the port is not opened and the type is set
        // to 0xFF. That happens after the save, so this save does not carry the 0xFF.
        if (Com2_Settings.timeout == 0)
            Com2_Settings.plcType = 0xFF;
        else
            openCom(2);
    }
    if (takeBit(LB_SAVE_PASSWORDS))
        SysPara_Save();
    if (takeBit(LB_SAVE_SCREEN_SAVER))
        SysPara_Save();
    if (takeBit(LB_CLEAR_HISTORY)) {
        if (g_sysRegisterHooks.historyClear)
            g_sysRegisterHooks.historyClear();
        // Marks the first history item found and stops there.
        for (int i = 0; i < Item_Count && i < ITEM_TABLE_MAX; ++i)
            if (Item_Attr[i].konglx() == KIND_HIS_DATA) {
                Item_Attr[i].u8(ITEM_REDRAW) = 1;
                break;
            }
    }
    // The request is only cleared; nothing else happens on it here.
    takeBit(LB_ACKNOWLEDGE);
    Memory_WriteBit(LB_USB_MODE, system_parameter.usbMode ? 1 : 0);
}

void SystemWords_Update()
{
    // A current sheet outside the table shows as screen number 0.
    setWord(LW_SCREEN_NUMBER,
            Cur_Sheet >= 0 && Cur_Sheet < SHEET_TABLE_SIZE ? sheet_s[Cur_Sheet].number : 0);
    clockRegisters();
    const int level = system_parameter.userLevel;
    setWord(LW_USER_LEVEL, uint16_t(level));
    levelPasswordRegisters(level);
    passwordRegisters();
    // The new value is only taken into the record; LB_SAVE_SCREEN_SAVER packs it into the image.
    // It is cut to a byte, so 300 becomes 44 and the register then shows 44.
    if (changed(LW_SCREEN_SAVER))
        system_parameter.screenSaverMinutes = uint8_t(word(LW_SCREEN_SAVER));
    publish(LW_SCREEN_SAVER, system_parameter.screenSaverMinutes);
    setWord(LW_BLINK_PERIOD, system_parameter.blinkPeriod);
    GuiTouchState touch{};
    Gui_TouchGetState(&touch);
    setWord(LW_TOUCH_X, uint16_t(touch.x));
    setWord(LW_TOUCH_X + 1, uint16_t(touch.y));
    setWord(LW_TOUCH_X + 2, touch.pressed ? 1 : 0);
    // A changed parity or baud reopens COM1 at once, while COM2 waits for its reopen bit.
    linkRegisters(Com1_Settings, LW_COM1_SETTINGS, true, 1);
    linkRegisters(Com2_Settings, LW_COM2_SETTINGS, false, 2);
    setWord(LW_ALARM_HISTORY_COUNT, AlarmHistory.count);
    setWord(LW_HISTORY_COUNT,
            uint16_t(g_sysRegisterHooks.historyCount ? g_sysRegisterHooks.historyCount() : 0));
    setWord(LW_ACTIVE_ALARMS, Alarm_Active().count);
    setWord(LW_TOUCH_SOUND_FLAG, system_parameter.touchSound);
    if (changed(LW_ALARM_SOUND_FLAG))
        system_parameter.alarmSound = uint8_t(word(LW_ALARM_SOUND_FLAG));
    publish(LW_ALARM_SOUND_FLAG, system_parameter.alarmSound);
    languageRegister();
    put32(LW_KBD_MAX, KbdMax);
    put32(LW_KBD_MIN, KbdMin);
    setWord(LW_FIXED_DATE, 0x0017);
    setWord(LW_FIXED_DATE + 1, 0x0006);
    setWord(LW_FIXED_DATE + 2, 0x2014);
    for (uint32_t i = 0; i < 3; ++i)
        setWord(LW_SYSTEM_WORDS + i, system_parameter.systemWords[i]);
    // While the idle screen is not enabled the request stays in the register and takes effect once
    // it is. Clearing the register at the end makes one request count once.
    if (word(LW_IDLE_REQUEST) == 1 && IdleScreen_Enabled == 1) {
        Debug_Printf("enter idle screen\r\n");
        UiRequestFlags[1] = 2;
        Idle_Counters[0] = Idle_Counters[1] = 0;
        IdleState = 2;
        Idle_TouchActivity = 1;
        Idle_ScreenUp = 1;
        setWord(LW_IDLE_REQUEST, 0);
    }
    setWord(LW_RECIPE_STATE, Recipe_Image[1]);
}

void SysRegisters_Reset()
{
    // With zero shadows, a two-way register that holds anything but 0 at the next pass counts as
    // written from outside and is taken over. The hooks and IdleScreen_Enabled are left as they
    // are.
    std::memset(g_shadow, 0, sizeof g_shadow);
    g_backlightBit = 0;
    g_commPasses[0] = g_commPasses[1] = 0;
    IdleState = 0;
    Idle_Counters[0] = Idle_Counters[1] = 0;
    Idle_TouchActivity = Idle_ScreenUp = 0;
    Restart_Requested = 0;
}

void SysRegisters_Install()
{
    g_sysRegisterHooks.linkInError = [](int link) {
        // A link counts as in error while its request is marked busy; the range test keeps other
        // numbers away from Link_Channel.
        return (link == 1 || link == 2) && Link_Channel(link).request.busy == 1;
    };
    g_sysRegisterHooks.com1Operation = [] { return int(Com1_Link.request.operation); };
    // The start-up hooks are looked up at the time of the call, so they may be filled in after
    // this install.
    g_sysRegisterHooks.openCom = [](int link) {
        if (link == 1 && g_startupHooks.openCom1)
            g_startupHooks.openCom1();
        else if (link == 2 && g_startupHooks.openCom2)
            g_startupHooks.openCom2();
    };
    g_sysRegisterHooks.setClock = [](const int32_t *v) {
        // The order is the one clockRegisters builds: year, month, day, hour, minute, second,
        // weekday.
        ClockSet_Values = ClockSetRecord{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
    };
    g_funcButtonHooks.backlightOff = [] {
        // Enters the same state as a rising backlight bit.
        IdleState = 1;
        Idle_TouchActivity = 1;
    };
    // The restart button saves as a restart would; the simulator itself goes on running.
    g_funcButtonHooks.systemRestart = saveBeforeRestart;
}
