#ifndef CHARTRECORDS_H
#define CHARTRECORDS_H

#include <QColor>
#include <QPoint>
#include <QString>

#include "plcaddr.h"

// The settings of a chart item, one record per chart type; the item holds all three and its
// chart type picks the one in use. Fields marked "kept" are saved, loaded and copied but no
// part of the editor reads or sets them; files written by other versions may carry values there.

// The ring and scale block inside the bar graph record. No page edits it; the bar page writes
// it back as it read it.
struct ChartRingPara {
    QPoint ptRingPos;
    QPoint ptRingPos2;
    qint32 bCenterCircle = 0;
    qint32 nCenterCircleSize = 0;
    QString sRingColor;
    QString sRingColor2;
    QString sRingLineColor;
    qint32 nRingStart = 0;
    qint32 nRingSpan = 0;
    qint32 nRingScaleStart = 0;
    qint32 nRingScaleSpan = 0;
    qint32 nRingMainScale = 0;
    qint32 nRingSubScale = 0;
    bool bRingFlag = false;
    qint16 nRingAlpha = 0;   // not saved
    bool bRingFrame = false; // not saved
};

// The bar graph (chart type 0).
struct ChartCommonPara {
    qint32 nSpare1 = 0; // kept
    qint32 nShapeId = 0;
    QString sMonitorAddr;
    qint16 nDataType = 0;  // 0..6: 16/32-bit unsigned, 16/32-bit signed, 16/32-bit BCD, 32-bit float
    qint16 nRangeType = 0; // 0 the shown range, 1 the two source addresses
    qint32 nDirection = 0; // the bar grows 5 up, 6 down, 3 left, 4 right
    QString sShowColor;
    QString sBackColor;
    qint16 nSpare2 = 0; // kept
    bool bSpare1 = false;
    bool bSpare2 = false;
    qint16 nSpare3 = 0;
    QString sSpare1;
    qint32 nBarStyle = 0;          // 4 once a histogram bar has been compiled
    double dMainScaleLength = 0;   // written by the compile
    qint32 nSpare4 = 0;
    qint16 nSpare5 = 0;
    QString sSourceMin; // kept: the panel takes its range from dShowMin/dShowMax or the addresses
    QString sSourceMax;
    bool bSpare3 = false;
    double dShowMin = 0;
    double dShowMax = 0;
    qint32 nShapeKind = 0; // 0 frame, 1 or 2 circle, 3 histogram
    bool bSpare4 = false;
    bool bSpare5 = false;
    qint16 nSpare6 = 0;
    bool bSpare6 = false;
    qint16 nPattern = 0;
    QString sShapeColor;
    QString sSpare2;
    bool bSpare7 = false;
    qint16 nSpare7 = 0;
    qint16 nSpare8 = 0;
    ChartRingPara ring;
    bool bAlarm = false;
    qint16 nAlarmType = 0; // 1: the alarm limits come from the two alarm addresses
    QString sAlarmText1;
    QString sAlarmText2;
    PlcAddr addrAlarmMin;
    PlcAddr addrAlarmMax;
    QString sAlarmText3;
    QString sAlarmText4;
    PlcAddr addrMonitor;
    PlcAddr addrSourceMax;
    PlcAddr addrSourceMin;
    qint16 nStartAngle = 0;
    qint16 nSpanAngle = 360;
    qint16 nAlpha = 255;
    bool bShowFrame = true;
    bool bBipolar = false; // the bar grows both ways from dMiddleValue
    QString sMiddleValue;
    double dMiddleValue = 0;
};

// The meter (chart type 2).
struct ChartMeterPara {
    qint32 nSpare1 = 0;
    qint32 nDirection = 0; // 8 clockwise, 7 anticlockwise
    QString sMonitorAddr;
    qint16 nDataType = 0;
    qint16 nSpare2 = 0;
    qint16 nRangeType = 0;
    QString sMin;
    QString sMax;
    bool bSpare1 = false;
    double dMin = 0;
    double dMax = 0;
    bool bSpare2 = false;
    QString sPointerColor;
    QString sBackColor;
    QString sScaleColor;
    qint16 nMainScale = 0;
    qint16 nSpare3 = 0; // not saved
    qint16 nSubScale = 0;
    double dMainScaleLength = 0; // written by the compile
    bool bShowSubScale = false;
    bool bShowScaleValue = false;
    qint16 nTransparent = 0;
    qint32 nPointerType = 0; // 0 thin line, 1 wide line, 2 diamond, 3 triangle
    qint32 nSpare4 = 0;      // not saved
    qint16 nCircleStart = 0;
    qint16 nCircleSpan = 0;
    qint16 nScaleStart = 0;
    qint16 nScaleSpan = 0;
    bool bAlarm = false;
    qint16 nFontSize = 0; // pixel size of the scale labels, 5..100
    QString sAlarmText1;
    QString sAlarmText2;
    PlcAddr addrAlarmMin;
    PlcAddr addrAlarmMax;
    QString sAlarmText3;
    QString sAlarmText4;
    PlcAddr addrMonitor;
    PlcAddr addrSourceMax;
    PlcAddr addrSourceMin;
    bool bSpare3 = false;
    qint32 nShape = 0; // 0..3
};

// The ring (chart type 3). The two widths are indexes of the ring page's lists and are used
// unchanged as pen widths, in the editor and on the panel alike.
struct ChartDonutPara {
    qint32 nSpare1 = 0;
    qint32 nLineType = 0;
    qint32 nLineWidth = 0;
    qint32 nRingWidth = 0;
    qint32 nRadius = 0;
    qint32 nSpanAngle = 0;
    qint32 nAlpha = 0;
    qint32 nSpare2 = 0; // not saved
    qint32 nStartAngle = 0;
    bool bFullRing = false; // true a whole ring, false an arc
    QColor lineColor;
    QColor frontColor; // not saved
    QColor backColor;  // not saved
    double dMin = 0;
    double dMax = 0;
    QString sMonitorAddr;
    qint16 nDataType = 0;
    PlcAddr addrMonitor;
    qint16 nSpare3 = 0; // not saved
    qint16 nSpare4 = 0;
    qint16 nSpare5 = 0;
    qint16 nSpare6 = 0;
};

#endif
