#ifndef ITEMSECURITY_H
#define ITEMSECURITY_H

#include <QtGlobal>

#include "plcaddr.h"

class QDataStream;

// Which conditions a touch or show permission applies.
enum SecurityMode {
    ByBit = 0,         // the bit must hold the state
    ByLevel = 1,       // the logged-in user level alone
    NoCondition = 2,
    ByBitAndLevel = 3
};

// The permission record of every widget item and of every drawn "Basic" shape: whether touching
// and showing the item depend on a PLC bit and/or the user level, and whether the panel writes
// a notify bit after the item was operated. Fields in stream order.
struct ItemSecurity {
    bool touchEnabled = false;
    qint32 touchMode = NoCondition;
    PlcAddr touchAddr;
    qint32 touchState = 0;
    qint32 touchLevel = 0; // the lowest user level less one: 0 is level 1, 7 level 8
    bool notifyEnabled = false;
    qint32 notifyState = 0;
    PlcAddr notifyAddr;
    bool showEnabled = false;
    qint32 showMode = NoCondition;
    PlcAddr showAddr;
    qint32 showState = 0;
    qint32 showLevel = 0;

    bool operator==(const ItemSecurity &other) const;
    bool operator!=(const ItemSecurity &other) const { return !(*this == other); }

    // Level indexes the panel knows: 0 (level 1) to 7 (level 8).
    static constexpr qint32 kMaxLevelIndex = 7;
};

// The record's thirteen fields in order, unchanged.
void writeSecurity(QDataStream &out, const ItemSecurity &security);
// Reads the thirteen fields. A mode outside 0..3 or a state outside 0..1 is consumed and the
// field keeps its value; flags, addresses and levels are taken as read.
void readSecurity(QDataStream &in, ItemSecurity &security);

#endif
