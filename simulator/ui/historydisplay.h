// The history data display: a table of the newest data-collection records, one row each, with
// their time, date and the channels the item shows.
#pragma once

void HistoryTable_Draw(int item);
// The text of a channel cell: the value scaled by the channel's gain and offset when scaling is
// on, with its decimal places.
void HistoryTable_ChannelText(int channel, unsigned record, int byteOffset, char *out, int size);
