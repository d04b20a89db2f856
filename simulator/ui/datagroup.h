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

int DataGroup_FindItem();
void DataGroupDisplay_CheckTrigger();
void DataGroupDisplay_Start(int item);
void DataGroupDisplay_CollectInternal();
void DataGroupDisplay_Draw(int item);
// A screen change or pop-up: every field but the values back to 0.
void DataGroupDisplay_ResetState();
// The count and maximum addresses of a data group display, after its word value was taken.
void DataGroupDisplay_AddressTaken(int item, uint32_t address, double value);
