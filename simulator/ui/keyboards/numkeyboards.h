// The four numeric keyboards (decimal, hexadecimal, octal, binary) and the keyboard return
// protocol: the system-windows task opens the keyboard an item asked for, the keys type into
// KbdText, Enter parses it in the keyboard's base and, within KbdMin..KbdMax, hands KbdValue to
// the item's writer; Esc hands back nothing. Every closing leaves the system-window bracket once.
#pragma once

#include "wm.h"

#include <cstdint>

enum class NumKeyboardKind : uint8_t { Binary, Decimal, Hex, Octal };

constexpr int KBD_ID_TEXT_LINE = 352;
constexpr int KBD_ID_ENTRY_LINE = 256;
constexpr int KBD_ID_FIRST_KEY = 2348;

constexpr uint32_t KBD_ENTRY_ACCEPTED = 0x90EE90;
constexpr uint32_t KBD_ENTRY_REJECTED = 0x0000FF;
constexpr uint32_t KBD_CLIENT_GREY = 0xAAAAAA;
constexpr uint32_t KBD_CLIENT_CYAN = 0xFFFF00;

// Calls into the system windows (nullptr: the keyboard does the plain item path).
struct KeyboardHooks {
    void (*systemSetting)();       // an accepted entry for a system target
    void (*cancelSystem)();        // Esc on a system target 300..318
    WmHWin (*openTextKeyboard)();  // the text keyboards of text items
};
extern KeyboardHooks g_keyboardHooks;

// The handles of the last keyboard of each kind.
extern WmHWin BinKeyboard_Handle;
extern WmHWin PasswordKeyboard_Handle;
extern WmHWin HexKeyboard_Handle;
extern WmHWin OctKeyboard_Handle;
// 1 from the decimal keyboard's opening until its keys are enabled on the next screen pass.
extern uint8_t PasswordKeyboard_EnableRequest;

WmHWin NumKeyboard_Open();
WmHWin PasswordKeyboard_Open();
WmHWin HexKeyboard_Open();
WmHWin OctKeyboard_Open();
void PasswordKeyboard_EnableKeys();
// The system-windows task's step: opens the keyboards that are asked for.
void Keyboard_OpenRequested();
// The keyboard window open now, 0 when none.
WmHWin Keyboard_Open();
// The decimal keyboard's entry line, red for a rejected entry (the keyboard stays open); it
// hides what is typed for a password, a level change and a masked item. For the system targets'
// entry processing, also Keyboard_CloseWindow: the window closes without the item path's
// closing steps.
void PasswordKeyboard_ShowText(bool rejected);
void Keyboard_CloseWindow();
// What every keyboard shares: the keys' colours and font, and the closing steps of a keyboard
// that is gone (no window open, the screen's items made again, the bracket left).
void Keyboard_StyleKey(WmHWin key);
// The white keys of the 800x480 keyboards: black text, black with white text while pressed.
void Keyboard_StyleWhiteKey(WmHWin key);
// The font of a keyboard's text line for its text: the designed one, or a smaller one of its
// kind where the limits are wider than the line (the small and turned panels' lines).
const GuiFont *Keyboard_TextLineFont(WmHWin line, const GuiFont *designed, const char *text);
void Keyboard_ClosingSteps();
void Keyboards_Reset();
