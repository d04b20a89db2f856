/*
 * Compares, writes and reads the permission record of an item. Writing and reading name the same
 * thirteen fields in the same order and nothing here marks the fields in the stream, so a change
 * on one side needs the same change on the other.
 */
#include "itemsecurity.h"

#include <QDataStream>

bool ItemSecurity::operator==(const ItemSecurity &o) const
{
    return touchEnabled == o.touchEnabled && touchMode == o.touchMode && touchAddr == o.touchAddr
        && touchState == o.touchState && touchLevel == o.touchLevel && notifyEnabled == o.notifyEnabled
        && notifyState == o.notifyState && notifyAddr == o.notifyAddr && showEnabled == o.showEnabled
        && showMode == o.showMode && showAddr == o.showAddr && showState == o.showState
        && showLevel == o.showLevel;
}

void writeSecurity(QDataStream &out, const ItemSecurity &s)
{
    out << s.touchEnabled << s.touchMode << s.touchAddr << s.touchState << s.touchLevel;
    out << s.notifyEnabled << s.notifyState << s.notifyAddr;
    out << s.showEnabled << s.showMode << s.showAddr << s.showState << s.showLevel;
}

namespace {

void takeIfIn(qint32 value, qint32 low, qint32 high, qint32 &field)
{
    if (value >= low && value <= high)
        field = value;
}

} // namespace

void readSecurity(QDataStream &in, ItemSecurity &s)
{
    // Modes and states pass through this variable, so a refused number is still taken off the
    // stream: a touchMode of 7 leaves the field as it was, and touchAddr is read from its right
    // place.
    qint32 value = 0;
    in >> s.touchEnabled >> value;
    takeIfIn(value, ByBit, ByBitAndLevel, s.touchMode);
    in >> s.touchAddr >> value;
    takeIfIn(value, 0, 1, s.touchState);
    in >> s.touchLevel;

    in >> s.notifyEnabled >> value;
    takeIfIn(value, 0, 1, s.notifyState);
    in >> s.notifyAddr;

    in >> s.showEnabled >> value;
    takeIfIn(value, ByBit, ByBitAndLevel, s.showMode);
    in >> s.showAddr >> value;
    takeIfIn(value, 0, 1, s.showState);
    in >> s.showLevel;
}
