#ifndef SCREENMACROINFO_H
#define SCREENMACROINFO_H

#include <QString>

#include "plcaddr.h"

class QDataStream;

// One macro that the panel runs for a screen or window: the library macro it names, how often
// and how many times it runs, and whether it runs unconditionally or on a trigger address.
class ScreenMacroInfo
{
public:
    bool operator==(const ScreenMacroInfo &other) const;
    bool operator!=(const ScreenMacroInfo &other) const { return !(*this == other); }

    QString sMacroName;
    QString sFuncName = QStringLiteral("MACRO_MAIN");
    qint32 nFreq = 10;  // period in units of 100 ms
    qint32 nCount = 0;  // 0 runs for ever
    qint16 nType = 0;   // run mode
    PlcAddr ctrlAddr;   // the controlled (trigger) address
    qint32 nAux = 0;    // carried unchanged
    bool bCtrl = false; // the controlled address counts as in use
};

// The stored form: the address, the flag, the further number, period, run count, function
// name, macro name, run mode.
QDataStream &operator<<(QDataStream &out, const ScreenMacroInfo &info);
QDataStream &operator>>(QDataStream &in, ScreenMacroInfo &info);

#endif
