// The full keyboard of text items with the Chinese-font setting: a 51-key typewriter keyboard
// with digits, letters, punctuation, a symbol set, upper case and cursor keys, and pinyin input:
// in Chinese mode the typed letters look up the dictionary, whose characters are offered seven at
// a time; the text is edited in a multi-line entry and handed back into the item with Save.
#pragma once

#include "pinyin.h"
#include "wm.h"

#include <cstdint>

constexpr int FULLKBD_ID_FIRST_KEY = 2048;  // 2048..2098 in key-table order
constexpr int FULLKBD_KEY_COUNT = 51;
constexpr int FULLKBD_ID_FIRST_CANDIDATE = 2148;
constexpr int FULLKBD_ID_PINYIN_LINE = 352;
constexpr int FULLKBD_MAX_LETTERS = 255;

struct FullKeyboardState {
    uint8_t english;  // 1 English, 0 Chinese
    uint8_t caps;
    uint8_t symbols;
    char letters[FULLKBD_MAX_LETTERS + 1];
    uint16_t letterCount;
    const char *candidates;  // of the dictionary entry, GB2312
    PinyinPaging paging;
    WmHWin candidateButtons[10];
};
extern FullKeyboardState FullKeyboard;

extern WmHWin FullKeyboard_Frame;
extern WmHWin FullKeyboard_Keys;   // the key window
extern WmHWin FullKeyboard_Entry;  // the multi-line entry
extern WmHWin FullKeyboard_PinyinLine;

WmHWin FullKeyboard_Open();
// The key of the id as the key table labels it now, nullptr for no key.
const char *FullKeyboard_KeyLabel(int id);
// Its windows deleted without a save and without the closing steps.
void FullKeyboard_Delete();
void FullKeyboard_Reset();
