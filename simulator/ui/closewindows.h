// Orderly closing of what lies over the screen, one thing per round of the screen task: the
// idle-screen close sequence, the return-key sequence, the alarm screen requests, and the reset of
// the input state after a screen change.
#pragma once

#include <cstdint>

// The close sequence byte of the request block: 2 the idle-screen close, 1 the return key.
constexpr int UI_REQ_CLOSE_SEQUENCE = 1;
constexpr uint8_t CLOSE_SEQUENCE_RETURN_KEY = 1;
constexpr uint8_t CLOSE_SEQUENCE_IDLE = 2;

// What the sequences ask of the keyboards, system windows and touch layer (nullptr: nothing of
// that kind is open).
struct CloseWindowHooks {
    bool (*fullScreenPictureShown)();
    void (*deleteKeyboardWindow)();
    // Deletes the first open system window in the order password, time, screen saver, Parameter
    // Setting menu, system settings, backlight; false when none is open.
    bool (*closeFirstSystemWindow)();
    // The keyboard and touch-press state: pressed item, press counters, typed text and flags.
    void (*resetInputState)();
    // The link's "communication error shown" flag and the keyboard-finished flag.
    void (*resetCommErrorShown)();
};
extern CloseWindowHooks g_closeWindowHooks;

// The two requests that alarms post: a screen to show when an alarm rises and one when it clears
// (0xFFFF on the clear request: close the pop-up the alarm opened).
struct AlarmScreenRequest {
    uint8_t pending;
    uint16_t screen;
};
extern AlarmScreenRequest AlarmJump_OpenRequest;
extern AlarmScreenRequest AlarmJump_ClearRequest;
constexpr uint16_t ALARM_NO_SCREEN = 0xFFFF;
constexpr uint32_t LB_ALARM_CLOSE_POPUP = 4011;

void IdleClose_Step();
void ReturnKey_Step();
void AlarmJump_Process();
void Input_ResetState();
bool AlarmJump_Pending();
void CloseWindows_Reset();
