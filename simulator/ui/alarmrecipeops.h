// The recipe, alarm and history operations of the function buttons: recipe transfers, selection,
// saving, adding and deleting, the alarm and history displays' scrolling, the clearing of the
// alarm and history records and the exports' requests.
#pragma once

void Recipe_OperateByCode(int operand);
void Alarm_OperateByCode(int operand);
// The history data display's operations: clear, move and page up or down, export.
void History_OperateByCode(int operand);
// The first item of the control type among the items on display, -1 when none.
int Screen_FindItemOfType(int type);
// Fills the function buttons' entries for these operations and the alarm texts' refresh.
void AlarmRecipeOps_Install();
