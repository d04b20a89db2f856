// The data group display: the first one of a screen reads a block of values on a trigger bit,
// from the panel's own memory at once or from a PLC through the links, and draws them as a line
// with an optional value scale.
#pragma once

#include <cstdint>

constexpr int DATA_GROUP_VALUES = 480;
constexpr int DATA_GROUP_NONE = 255;

struct DataGroupDisplayState {
    uint8_t collecting;     // 1 from a start until the values are in
    uint16_t listPosition;  // next entry of the display's read list for the link task
    uint8_t hold;           // 1 while a started read waits for the count word
    uint8_t maximumReady;   // the maximum address has delivered a value other than 0
    uint8_t evaluated;      // the trigger bit has been evaluated once since the screen came
    int16_t values[DATA_GROUP_VALUES];
};
extern DataGroupDisplayState DataGroupDisplay;

// The reads that bring a PLC source's words, one list per link (COM1, COM2), each read at most
// one frame of the link.
constexpr int DATA_GROUP_READS = 100;
struct DataGroupRead {
    uint32_t start;
    uint16_t length;
};
struct DataGroupReadList {
    int count;
    DataGroupRead reads[DATA_GROUP_READS];
};
extern DataGroupReadList DataGroup_ReadLists[2];
// The read list of the first data group display's link, the other link's list empty; with its
// count from a word, at most `limit` words.
void DataGroup_PlanReads(int limit);

int DataGroup_FindItem();
void DataGroupDisplay_CheckTrigger();
// The trigger bit's new value, from internal memory or a link's reply: a rising edge starts a
// read; the first value after a screen change clears the values (0) or starts at once (1).
void DataGroupDisplay_TakeTrigger(int item, double value);
void DataGroupDisplay_Start(int item);
void DataGroupDisplay_CollectInternal();
void DataGroupDisplay_Draw(int item);
// A screen change or pop-up: every field but the values back to 0.
void DataGroupDisplay_ResetState();
// The display and its read lists as a start of the kernel finds them, the values too: no value
// of an earlier run in the same program is drawn.
void DataGroupDisplay_Reset();
// The count and maximum addresses of a data group display, after its word value was taken; a
// list read in flight keeps its list position.
void DataGroupDisplay_AddressTaken(int item, uint32_t address, double value,
                                   bool listReadInFlight = false);
