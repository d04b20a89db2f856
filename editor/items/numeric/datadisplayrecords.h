#ifndef DATADISPLAYRECORDS_H
#define DATADISPLAYRECORDS_H

#include <QString>
#include <QtGlobal>

#include "plcaddr.h"

// A rectangle as the panel records it: whole pixels in 16 bits.
struct ShortRect {
    qint16 x = 0;
    qint16 y = 0;
    qint16 width = 0;
    qint16 height = 0;
};

// A numeric input/display: the PLC value it shows, its format and look, and what input does.
// Made empty: no text and no number of its own; the display item gives it its starting values.
struct ValueDisplayPara {
    int nDisplayType = 0;
    ShortRect itemRect;
    ShortRect textRect;
    QString sPicPath;
    QString sMonitorAddr;
    PlcAddr monitorAddr;
    bool bAllowInput = false;
    bool bShowMonitorAddr = false;
    bool bShowInputFlag = false;
    bool bCustomShow = false;
    QString sCustomText;
    bool bScale = false;
    QString sGain;
    QString sOffset;
    qint16 nDataType = 0;
    qint16 nFontIndex = 0;
    QString sFontName;
    qint16 nFontSizeIndex = 0;
    qint16 nTotalDigits = 0;
    qint16 nDecimals = 0;
    int nReserved1 = 0;
    QString sValueColor;
    QString sValueBackColor;
    QString sHighColor;
    QString sLowColor;
    QString sReserved;
    bool bRangeShow = false;
    qint16 nRangeSource = 0; // 0 constant limits, 1 limit addresses
    QString sHighLimit;
    QString sLowLimit;
    PlcAddr highLimitAddr;
    PlcAddr lowLimitAddr;
    bool bUseMacro = false;
    QString sMacroName;
    QString sMacroEntry;
    qint16 nReserved2 = 0;
    int nTransparency = 0;
    qint16 nLimitSource = 0; // 0 constant input range, 1 range from addresses
    PlcAddr maxLimitAddr;
    PlcAddr minLimitAddr;
    QString sMaxLimit;
    QString sMinLimit;
    bool bInputIsMonitor = false;
    PlcAddr inputAddr;
    qint16 nLeadingStyle = 0;
    bool bPassword = false;
    bool b3D = false;
    bool bAutoWrap = false;

    // Data types 0 to 4 and 11 take one word of the PLC, the others two.
    static int wordLength(int dataType) { return (dataType >= 0 && dataType <= 4) || dataType == 11 ? 1 : 2; }
};

// An ASCII input/display: a text held in consecutive PLC words.
struct AsciiDisplayPara {
    int nDisplayType = 1;
    ShortRect itemRect;
    ShortRect textRect;
    QString sPicPath;
    QString sMonitorAddr;
    qint16 nDataType = 0;
    bool bAllowInput = false;
    bool bShowMonitorAddr = false;
    bool bShowInputFlag = false;
    bool bReserved = false; // copied with the item, never stored
    qint16 nFontIndex = 0;
    QString sFontName;
    qint16 nFontSizeIndex = 0;
    qint16 nCharCount = 0;
    int nReserved1 = 0;
    qint16 nGB2312 = 0; // 0 ASCII, 1 GB2312
    QString sTextColor;
    QString sBackColor;
    PlcAddr monitorAddr;
    QString sAuxAddr;
    PlcAddr auxAddr;
    bool bUseMacro = false;
    QString sMacroName;
    QString sMacroEntry;
    qint16 nReserved2 = 0;
    int nTransparency = 255;
    bool bInputIsMonitor = false;
    PlcAddr inputAddr;
    bool bSwapBytes = false;
    bool b3D = false;
    bool bAutoWrap = false;
};

// A date and time display of the panel's clock.
struct DateTimeDisplayPara {
    int nDisplayType = 2;
    ShortRect itemRect;
    ShortRect textRect;
    QString sPicPath;
    qint16 nFontIndex = 0;
    QString sFontName;
    qint16 nFontSizeIndex = 0;
    qint16 nReserved2 = 0;
    qint16 nDateFormat = 0;
    qint16 nTimeFormat = 0;
    QString sTextColor;
    QString sBackColor;
    bool bShowDate = false;
    bool bShowTime = false;
    bool bShowWeek = false;
    int nReserved1 = 0;
    QString sPreview;
    qint16 nReserved3 = 0;
    int nTransparency = 255;
};

#endif
