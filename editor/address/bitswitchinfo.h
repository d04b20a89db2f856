#ifndef BITSWITCHINFO_H
#define BITSWITCHINFO_H

#include "plcaddr.h"

// What a touch of a switch does to one PLC bit.
struct BitSwitchInfo
{
    PlcAddr address;
    int operation = 0; // 0 set, 1 reset, 2 momentary, 3 alternate
    bool itemFlag1 = false; // the switch item's own; carried unchanged
    bool itemFlag2 = false;
    int itemValue = 0;
};

#endif
