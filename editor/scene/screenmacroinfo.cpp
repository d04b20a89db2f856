/*
 * Compares screen macros field by field and streams them through QDataStream. Reader and writer
 * must keep one field order, since the stream carries no field names.
 */
#include "screenmacroinfo.h"

#include <QDataStream>

bool ScreenMacroInfo::operator==(const ScreenMacroInfo &other) const
{
    return sMacroName == other.sMacroName && sFuncName == other.sFuncName && nFreq == other.nFreq
        && nCount == other.nCount && nType == other.nType && ctrlAddr == other.ctrlAddr
        && nAux == other.nAux && bCtrl == other.bCtrl;
}

QDataStream &operator<<(QDataStream &out, const ScreenMacroInfo &info)
{
    // The member types set the stored widths, so changing one changes the format.
    out << info.ctrlAddr << info.bCtrl << info.nAux << info.nFreq << info.nCount << info.sFuncName
        << info.sMacroName << info.nType;
    return out;
}

QDataStream &operator>>(QDataStream &in, ScreenMacroInfo &info)
{
    in >> info.ctrlAddr >> info.bCtrl >> info.nAux >> info.nFreq >> info.nCount >> info.sFuncName
        >> info.sMacroName >> info.nType;
    return in;
}
