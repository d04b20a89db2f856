#ifndef VARRECORD_H
#define VARRECORD_H

#include "plcaddr.h"

#include <QString>

// The data type codes of a variable: each is the position of its text in the editor's data
// type list. Bit variables take bit addresses, every other type word addresses.
enum VarDataType : qint32 {
    VarBit = 0,
    VarInt16,
    VarInt32,
    VarUInt16,
    VarUInt32,
    VarBcd16,
    VarBcd32,
    VarFloat32,
    VarAsciiString,
};

// One named variable of the project's variable table.
class VarRecord
{
public:
    bool operator==(const VarRecord &other) const
    {
        return sName == other.sName && nDataType == other.nDataType && addr == other.addr;
    }

    QString sName;
    qint32 nDataType = VarBit; // a VarDataType code, stored as a 32-bit number
    PlcAddr addr;
};

#endif
