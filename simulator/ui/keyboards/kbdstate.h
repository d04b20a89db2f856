// The one keyboard state of the panel: what a requester hands to the keyboard it asks for (the
// target, the limits, the value being edited) and what the keyboard hands back (the value parsed
// from the typed text). Only one keyboard is open at a time, so one set serves all of them.
#pragma once

#include "projectload.h"  // KbdLanguageChinese and KbdColourCyan, loaded with the project

#include <cstdint>

constexpr int KBD_TEXT_SIZE = 64;

// System targets of the decimal keyboard; item targets are item indexes below them.
constexpr int KBD_TARGET_LEVEL_PASSWORD = 300;  // 300..307: password of user level 1..8
constexpr int KBD_TARGET_CLOCK = 308;           // 308..313 and 318: the clock fields
constexpr int KBD_TARGET_LEVEL_CHANGE = 315;
constexpr int KBD_TARGET_ITEM_PASSWORD = 316;
constexpr int KBD_TARGET_FIRMWARE_CODE = 328;

extern uint16_t KbdTarget;
extern double KbdMax;
extern double KbdMin;
extern double KbdValue;
extern char KbdText[KBD_TEXT_SIZE];
extern int32_t KbdTextLen;
extern uint8_t KbdPendingItem;
extern int32_t KbdFormatItem;
extern uint8_t Kbd_WordSwitchDecimals;
extern uint16_t KbdHandle;

bool Kbd_IsSystemTarget(int target);
// Forgets the state (start-up and tests).
void Kbd_Reset();
