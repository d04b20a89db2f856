#ifndef WORDSWITCHINFO_H
#define WORDSWITCHINFO_H

#include "plcaddr.h"

// What a touch of a switch writes to one PLC word.
struct WordSwitchInfo
{
    PlcAddr address; // length: the words of the data type
    int operation = 0; // 0 constant, 1 numeric input, 2 password, 3 add, 4 subtract, 5/6 wrap-around
    int dataType = 0;  // 0 u16, 1 u32, 2 s16, 3 s32, 4 bcd16, 5 bcd32, 6 float
    double constant = 0;
    bool itemFlag1 = false; // the switch item's own; carried unchanged
    double maximum = 0;
    double minimum = 0;
    int totalDigits = 0;
    int decimalDigits = 0;
    bool itemFlag2 = false;
    PlcAddr secondAddress; // the switch item's own; given the length of address
};

#endif
