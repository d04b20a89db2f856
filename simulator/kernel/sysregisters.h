// The system registers at the top of the panel's own memory, LW3915 and up and LB3970 and up:
// the panel's clock, user level, line settings, counters and a few commands, kept in step with
// the panel's state by the idle-screen task. A two-way register that differs from the value it
// held after the last pass was written by someone else and is taken over; otherwise the panel's
// state is written into it.
#pragma once

#include <cstdint>

// Word registers.
constexpr uint32_t LW_SCREEN_NUMBER = 3919;
constexpr uint32_t LW_CLOCK_SECOND = 3920;  // second, minute, hour, day, month, year, weekday
constexpr uint32_t LW_USER_LEVEL = 3927;
constexpr uint32_t LW_LEVEL_PASSWORD = 3928;
constexpr uint32_t LW_PASSWORDS = 3930;
constexpr uint32_t LW_SCREEN_SAVER = 3946;
constexpr uint32_t LW_BLINK_PERIOD = 3947;
constexpr uint32_t LW_TOUCH_X = 3948;
constexpr uint32_t LW_COM1_SETTINGS = 3951;
constexpr uint32_t LW_COM2_SETTINGS = 3959;
constexpr uint32_t LW_ALARM_HISTORY_COUNT = 3967;
constexpr uint32_t LW_HISTORY_COUNT = 3968;
constexpr uint32_t LW_ACTIVE_ALARMS = 3969;
constexpr uint32_t LW_TOUCH_SOUND_FLAG = 3970;
constexpr uint32_t LW_ALARM_SOUND_FLAG = 3972;
constexpr uint32_t LW_KBD_MAX = 3973;
constexpr uint32_t LW_KBD_MIN = 3975;
constexpr uint32_t LW_FIXED_DATE = 3990;
constexpr uint32_t LW_COM1_FRAMES = 3994;  // frames each link sent in the last statistics period
constexpr uint32_t LW_COM2_FRAMES = 3995;
constexpr uint32_t LW_IDLE_REQUEST = 4002;
constexpr uint32_t LW_LANGUAGE = 4003;
constexpr uint32_t LW_SYSTEM_WORDS = 4005;
constexpr uint32_t LW_RECIPE_STATE = 4009;
// Bit registers.
constexpr uint32_t LB_TOUCH_SOUND = 3970;
constexpr uint32_t LB_ALARM_SOUND = 3972;
constexpr uint32_t LB_REOPEN_COM2 = 3980;
constexpr uint32_t LB_SAVE_PASSWORDS = 3981;
constexpr uint32_t LB_SAVE_SCREEN_SAVER = 3982;
constexpr uint32_t LB_CLEAR_HISTORY = 3984;
constexpr uint32_t LB_RECIPE_DOWNLOAD = 3990;
constexpr uint32_t LB_RECIPE_UPLOAD = 3991;
constexpr uint32_t LB_RECIPE_SAVE = 3992;
constexpr uint32_t LB_RECIPE_DOWNLOADING = 3993;
constexpr uint32_t LB_RECIPE_UPLOADING = 3994;
constexpr uint32_t LB_RESTART_SAVE = 3995;
constexpr uint32_t LB_BACKLIGHT = 3996;
constexpr uint32_t LB_COM1_OK = 3997;
constexpr uint32_t LB_COM2_OK = 3998;
constexpr uint32_t LB_REOPEN_COM1 = 3999;
constexpr uint32_t LB_ACKNOWLEDGE = 4000;
constexpr uint32_t LB_USB_MODE = 4001;

// 0 normal, 1 backlight off, 2 idle screen.
extern uint32_t IdleState;
extern uint32_t Idle_Counters[2];
extern uint8_t Idle_TouchActivity;  // set on entering states 1 and 2, cleared by a touch release
// The calibration window, the idle screen or the system settings window is up: the
// communication-error notice is held back meanwhile.
extern uint8_t Idle_ScreenUp;
extern uint32_t IdleScreen_Enabled;  // the idle-screen setting; no compiled file carries it
extern uint8_t Restart_Requested;

// What the registers ask of the links, the clock and the history (nullptr: nothing of that kind).
struct SysRegisterHooks {
    bool (*linkInError)(int link);
    int (*com1Operation)();  // the operation of COM1's current request
    void (*openCom)(int link);
    void (*setClock)(const int32_t values[7]);  // year - 2000, month, day, hour, minute, second,
                                                 // weekday
    void (*historyClear)();
    void (*historyBuildSaveBlock)();
    uint32_t (*historyCount)();
};
extern SysRegisterHooks g_sysRegisterHooks;

void SystemBits_Update();
void SystemWords_Update();
// A clock register's value: the two BCD digits of its low byte, a digit above 9 counting as 0.
int SysRegister_ClockValue(uint16_t word);
// The BCD form of a number: its decimal digits as hexadecimal ones (59 -> 0x59).
uint16_t SysRegister_Bcd(uint32_t n);
void SysRegisters_Reset();
void SysRegisters_Install();
