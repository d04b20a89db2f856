// The recipe and alarm operations of the function buttons: recipe transfers, selection, saving,
// adding and deleting, and the alarm displays' scrolling, the clearing of the alarm history and
// the history export's message.
#pragma once

void Recipe_OperateByCode(int operand);
void Alarm_OperateByCode(int operand);
// The first item of the control type among the items on display, -1 when none.
int Screen_FindItemOfType(int type);
// Fills the function buttons' entries for these operations and the alarm texts' refresh.
void AlarmRecipeOps_Install();
