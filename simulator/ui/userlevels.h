// The eight user levels: the password check that turns a typed number into a level, the logins
// it serves, and the password setting window that edits the levels' passwords. A level sees and
// changes the passwords of the levels up to its own, never those above it.
#pragma once

#include "wm.h"

#include <cstdint>

constexpr int USER_LEVEL_HIGHEST = 8;
constexpr int UI_REQ_PARAM_MENU = 2;
constexpr int UI_REQ_TIME_SETTING = 3;
constexpr int UI_REQ_PASSWORD_SETTING = 4;

constexpr int PASSWORD_ID_FIRST_LABEL = 352;   // 352..359: "Level1:" .. "Level8:"
constexpr int PASSWORD_ID_FIRST_FIELD = 2348;  // 2348..2355: the levels' passwords
constexpr int PASSWORD_ID_APPLY = 2356;
constexpr int PASSWORD_ID_CANCEL = 2357;

// The edit copy of the passwords that the password setting window shows and the keyboard changes.
extern uint32_t PasswordEdit[8];
extern WmHWin PasswordSetting_Handle;

// The level 1..8 a typed number logs in to; 0 when it is no password.
uint8_t UserLevel_CheckPassword(uint32_t value);
// Whether the current level may see and change the password of `level` (1..8).
bool UserLevel_MayEditPassword(int level);
// The current level becomes `level`, written to the user-level register when that is switched on.
void UserLevel_Set(int level);
// Function code 8: back to level 1.
void UserLevel_Logout();
// The Parameter Setting menu's way in: the edit copy starts from the stored passwords.
void PasswordSetting_Request();
WmHWin PasswordSetting_Open();
void PasswordSetting_Apply();
void UserLevels_Reset();
