#ifndef VARRECORD_H
#define VARRECORD_H

#include "plcaddr.h"

#include <QString>

// One named variable of the project's variable table.
class VarRecord
{
public:
    bool operator==(const VarRecord &other) const
    {
        return sName == other.sName && nDataType == other.nDataType && addr == other.addr;
    }

    QString sName;
    qint32 nDataType = 0; // position in the editor's data type list; 0 is the one bit type
    PlcAddr addr;
};

#endif
