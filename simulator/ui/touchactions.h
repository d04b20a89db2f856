// What a touch on an item does: the screen window hands the touched item's press and release to
// Item_OnPress and Item_OnRelease, which by the item's control type write a bit or a word, step a
// state, change the screen, run a panel function, open a keyboard, or take a value from a list;
// the sliding touches move the knobs of movement tracks and turn rollers. The held increment and
// decrement buttons repeat through the alarm-scan task.
#pragma once

#include <cstdint>

// The increment or decrement button held down; -1 when none (item 0 repeats like any other).
struct PressedItemState {
    int16_t item;
    uint8_t repeatCounter;  // alarm-scan cycles since the last repeat
    uint8_t repeatMode;     // 1 waiting for the first repeat, 0 repeating
};
extern PressedItemState Touch_Pressed;
// 2 when the last notification was a click, 1 a selection change.
extern uint8_t Touch_LastNotification;

// The sliding-touch record of the screen task: state 0 idle, 1 armed, 2 pressed, 3 dragging.
struct DragState {
    uint8_t state;
    int16_t sumX, sumY;
    int32_t firstX, firstY;  // -1: no first point yet
    int32_t lastX, lastY;
    uint8_t pressed;
};
extern DragState Touch_Drag;

// Calls into parts of the runtime that other layers own (nullptr: nothing happens).
struct TouchHooks {
    void (*restartCom1ReadCycle)();    // momentary reset at the end of the read cycle
    int (*dropDownSelection)(int item);  // the row chosen in the item's list widget
};
extern TouchHooks g_touchHooks;

void Item_OnPress(int item);
void Item_OnRelease(int item);
void Touch_ClearItemPress();
// The alarm-scan task's repeat: clicks the held button again while it is still pressed.
void Touch_RepeatPressed();

void Switch_OnPress(int item);
void Switch_OnRelease(int item);
void Switch_WriteNotify(int item);
void Switch_SyncWatchers(int item);
void BitSwitch_Execute(int item);
void WordSwitch_Execute(int item);
void ScreenSwitch_Execute(int item);
void MultiState_OnPress(int item);
void MultiState_Step(int item);
void Word_OpenInput(int item);
void NumEntry_OpenKeyboard(int item);
void AsciiEntry_OpenKeyboard(int item);
void DropDown_OnSelect(int item);
bool Slider_HitTest(int item, int x, int y);
void Slider_SetFromTouch(int item, int x, int y);
bool Item_ContainsTouch(int item, int x, int y);
int Touch_DragItems();
void Touch_TrackDrag();
void Roller_Step(int item);
// The screen task's drag step over the touch store's state.
void Touch_DragStep();
// The login keyboard's request (target 315), used when a touch is refused by the user level.
void UserLevel_AskLogin();

// Forgets the pressed item, the drag record and the last notification.
void Touch_Reset();
