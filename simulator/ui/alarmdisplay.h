// The three items that show alarms: the alarm display (the active alarms as a table), the history
// alarm display (the alarm history as a table) and the alarm bar (the active alarm texts as one
// scrolling line).
#pragma once

void AlarmDisplay_Draw(int item);
void AlarmHistoryDisplay_Draw(int item);
void AlarmBar_Draw(int item);
// The drawing step of an alarm item, by its kind; nothing while no alarm section is in use.
void AlarmItem_Step(int item);
// The bar text of the active alarms: each text to its zero and two spaces, newest first when
// asked; the bytes written (at most size - 1).
int AlarmBar_Text(bool newestFirst, char *out, int size);
void AlarmDisplay_Reset();
