// Items that run panel functions instead of plain writes: the function button (a switch of kind
// 3) runs one function by its code on release; the multi-function button runs its list of bit,
// word and screen actions in order, after asking for a value on the keyboard when an action wants
// one.
#pragma once

#include <cstdint>

void FuncButton_Execute(int item);
void HistoryData_Operate(int operand);
void Recipe_Operate(int operand);
void AlarmDisplay_Operate(int operand);
int Screen_FindHistoryDataDisplay();
int Screen_FindHisAlarmDisplay();
int Screen_FindAlarmDisplay();

void MultiF_OnPress(int item);
void MultiF_RunActions(int item);
void MultiF_OpenInput(int item);
void MultiF_WriteInput(int item);
void MultiF_ChangeScreen(int action, int item);
// The writers of the button's current action: the bit toggled, the bit set until its release,
// the word constant.
void MultiF_BitToggle(int item);
void MultiF_BitMomentary(int item);
void MultiF_WriteConstant(int item);
// A screen change asked for by a touch, by index: its target is built afresh, also when it is the
// screen shown or the open pop-up, and an open pop-up closes first.
void Touch_RequestScreen(int target);

// Panel functions whose state belongs to other parts of the runtime (history records, recipes,
// alarm displays, the idle screen, the settings windows); nullptr: the function does nothing.
struct FuncButtonHooks {
    void (*historyOperate)(int operand);
    void (*recipeOperate)(int operand);
    void (*alarmOperate)(int operand);
    void (*backlightOff)();
    void (*systemRestart)();
    void (*refreshAlarmTexts)();
};
extern FuncButtonHooks g_funcButtonHooks;
// The settings windows' time-out: 200 passes, counted from 0.
extern int32_t FuncButton_WindowTimer;
extern int32_t FuncButton_WindowTimerCount;
