#ifndef ADDRUSE_H
#define ADDRUSE_H

#include <QString>

class PlcAddr;

// One use of a PLC address by an item or a project setting. `addr` points at the owner's own
// record, so that a write through it changes the project; it is valid while the owner lives.
struct AddrUse {
    PlcAddr *addr = nullptr;
    QString text;      // where the address is used: the item's name and the role of the address
    quint8 kind = 0;   // the kind the use takes (0 bit, 1 word): the record's kind byte when the use
                       // was taken, or the field's own where the field takes only one
    quint16 number = 0;
    bool written = false; // the panel writes the address, not only reads it
};

#endif
