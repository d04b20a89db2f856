#ifndef FUNCTIONSWITCHINFO_H
#define FUNCTIONSWITCHINFO_H

#include <QString>

// Which built-in panel function a switch runs.
struct FunctionSwitchInfo
{
    qint32 functionCode = 0; // -1: none chosen
    qint32 typeIndex = -1;   // entry of the function's type list, or the project language; -1: none
    QString text;            // the switch item's own; the page hands it back empty
    bool flag1 = false;      // the switch item's own
    bool flag2 = false;
};

#endif
