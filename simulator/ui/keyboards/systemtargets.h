// The decimal keyboard's system targets: an accepted entry becomes a level password, a clock
// field, a login or the firmware-upgrade code check; Esc goes back to the window the entry came
// from. Installed as the keyboards' system hooks.
#pragma once

#include <cstdint>

// The time setting window's edit values: second, minute, hour, day of week, day, month, year.
constexpr int TIME_EDIT_SECOND = 0;
constexpr int TIME_EDIT_MINUTE = 1;
constexpr int TIME_EDIT_HOUR = 2;
constexpr int TIME_EDIT_WEEKDAY = 3;
constexpr int TIME_EDIT_DAY = 4;
constexpr int TIME_EDIT_MONTH = 5;
constexpr int TIME_EDIT_YEAR = 6;
extern uint32_t TimeEdit_Values[7];

// The code the firmware button of the upgrade window asks for: a panel setting, four decimal
// digits at most. The simulator takes it from the environment variable TOLVANE_FIRMWARE_CODE,
// and keeps the default for a value that is not one to four digits.
constexpr uint32_t UPGRADE_FIRMWARE_CODE_DEFAULT = 2580;
extern uint32_t Upgrade_FirmwareCode;
uint32_t SystemTargets_ConfiguredFirmwareCode();
// 1 once an accepted code handed the upgrade over.
extern uint8_t Upgrade_FirmwareAccepted;

// The typed digits as the entry's value; false when the text holds anything but digits or its
// value leaves the 32-bit range.
bool SystemEntry_Value(const char *text, int length, int32_t *value);
void System_SettingProcess();
void PasswordKeyboard_CancelSystem();
void SystemTargets_Reset();
