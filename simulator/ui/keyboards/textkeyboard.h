// The text keyboard of text input items: 26 letter keys with three key sets (upper case, lower
// case, digits and symbols) chosen by ALT, the typed length checked against the item's limits and
// the text handed back into the item's entered-text buffer before the item's text write.
#pragma once

#include "wm.h"

#include <cstdint>

constexpr int TEXTKBD_ID_FIRST_LETTER = 2348;  // Q..P, A..L, Z..M: 2348..2373
constexpr int TEXTKBD_ID_ALT = 2374;
constexpr int TEXTKBD_ID_CLEAR = 2375;
constexpr int TEXTKBD_ID_BACK = 2376;
constexpr int TEXTKBD_ID_ESC = 2377;
constexpr int TEXTKBD_ID_ENTER = 2378;
// The 320x240 panels' space and underscore keys, shown in the digits-and-symbols set only.
constexpr int TEXTKBD_ID_SPACE = 2379;
constexpr int TEXTKBD_ID_UNDERSCORE = 2380;

// Key sets, held in the open-window kind while the keyboard is open.
constexpr uint8_t TEXTKBD_UPPER = 5;
constexpr uint8_t TEXTKBD_LOWER = 12;
constexpr uint8_t TEXTKBD_SYMBOLS = 6;

extern WmHWin AsciiKeyboard_Handle;

WmHWin AsciiKeyboard_Open();
// The character a letter key types in the current key set; 0 for other ids.
char AsciiKeyboard_KeyChar(int id);
// The text keyboard for the text item in KbdTarget (installed as the keyboards' text hook).
WmHWin TextKeyboard_OpenForItem();
void TextKeyboard_Reset();
