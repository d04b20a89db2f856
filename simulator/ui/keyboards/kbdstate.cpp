/*
 * Holds the variables through which requesters and keyboards pass target, limits, text and value,
 * and puts them back to their start values.
 */
#include "kbdstate.h"

#include <cstring>

uint16_t KbdTarget = 0;
double KbdMax = 0.0;
double KbdMin = 0.0;
double KbdValue = 0.0;
char KbdText[KBD_TEXT_SIZE];
int32_t KbdTextLen = 0;
uint8_t KbdPendingItem = 0;
int32_t KbdFormatItem = 0;
uint8_t Kbd_WordSwitchDecimals = 0;
uint16_t KbdHandle = 0;

bool Kbd_IsSystemTarget(int target)
{
    // Both ends count, and so do the unnamed numbers between.
    return (target >= 300 && target <= 318) || target == KBD_TARGET_FIRMWARE_CODE;
}

void Kbd_Reset()
{
    KbdTarget = 0;
    KbdMax = KbdMin = KbdValue = 0.0;
    std::memset(KbdText, 0, sizeof KbdText);
    KbdTextLen = 0;
    KbdPendingItem = 0;
    KbdFormatItem = 0;
    Kbd_WordSwitchDecimals = 0;
    KbdHandle = 0;
}
