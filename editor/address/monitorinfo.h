#ifndef MONITORINFO_H
#define MONITORINFO_H

#include "plcaddr.h"

#include <QVector>

// The indicator lamp of a switch or multi-function button: what it watches and its states.
struct MonitorInfo
{
    int monitorKind = 0;        // 0 no lamp, 1 a bit, 2 a word whose value picks the state
    bool isWordAddress = false; // bit lamp on a bit of a word address (bitIndex)
    int bitIndex = 0;           // 0 .. 15
    bool sameAsOperation = false;
    PlcAddr address;            // length 2 for a 32-bit word lamp
    int dataType = 0;           // word lamp: 0 16-bit unsigned, 1 32-bit unsigned
    int stateCount = 0;
    int itemValue = 0;          // the item's own; carried unchanged
    QVector<double> stateValues;
};

#endif
