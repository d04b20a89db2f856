// The history displays: the history data display, a table of the newest data-collection records, one row each, with
// their time, date and the channels the item shows.
#pragma once

#include <cstdint>

void HistoryTable_Draw(int item);
// The text of a channel cell: the value scaled by the channel's gain and offset when scaling is
// on, with its decimal places.
void HistoryTable_ChannelText(int channel, unsigned record, int byteOffset, char *out, int size);
// A channel's value as the displays show it: scaled, and divided by its decimal places unless it
// is a float.
double History_ScaledValue(int channel, unsigned record, int byteOffset);
// The history trend: one line per pen over the time window that ends at the newest record, with
// time labels under the chart.
void HistoryTrend_Draw(int item);
// The byte offset of a channel in a record: the sizes of the channels before it.
int History_ChannelOffset(int channel);
