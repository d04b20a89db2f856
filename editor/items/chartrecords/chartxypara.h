#ifndef CHARTXYPARA_H
#define CHARTXYPARA_H

#include <QColor>

#include <tuple>

#include "plcaddr.h"

// The two axes of a chart: the X part first, then the Y part. Plain data; the items write
// the fields they use one by one.
struct ChartXYPara
{
    bool bShowTicksX = true;
    bool bShowGridX = true; // grid lines parallel to the Y axis at the X divisions
    QColor AxisColorX = QColor(0, 0, 0);
    QColor GridColorX = QColor(0, 128, 0);
    short nMajorX = 4;
    short nSubX = 2;
    bool bShowMarksX = true;
    short nFontSizeX = 16;
    double dMinX = 0.0;
    double dMaxX = 1000.0;
    short nTotalDigitsX = 4;
    short nFractionalX = 0;
    // History trend only: the X texts as times over a span of hours, minutes and seconds.
    bool bDisplayTime = true;
    short nTimeFormat = 0; // 0 "HH:MM", 1 "HH:MM:SS"
    short nHour = 1;
    short nMinute = 0;
    short nSecond = 0;

    bool bShowTicksY = true;
    bool bShowGridY = true; // grid lines parallel to the X axis at the Y divisions
    QColor AxisColorY = QColor(0, 0, 0);
    QColor GridColorY = QColor(0, 128, 0);
    short nMajorY = 4;
    short nSubY = 2;
    bool bShowMarksY = true;
    short nFontSizeY = 16;
    // Data group only: the Y upper value from dMaxY (0) or from MaxLimitAddress (1).
    short nLimitSource = 0;
    PlcAddr MaxLimitAddress;
    double dMinY = 0.0;
    double dMaxY = 1000.0;
    short nTotalDigitsY = 4;
    short nFractionalY = 0;
};

inline bool operator==(const ChartXYPara &a, const ChartXYPara &b)
{
    const auto fields = [](const ChartXYPara &p) {
        return std::tie(p.bShowTicksX, p.bShowGridX, p.AxisColorX, p.GridColorX, p.nMajorX, p.nSubX, p.bShowMarksX,
                        p.nFontSizeX, p.dMinX, p.dMaxX, p.nTotalDigitsX, p.nFractionalX, p.bDisplayTime,
                        p.nTimeFormat, p.nHour, p.nMinute, p.nSecond, p.bShowTicksY, p.bShowGridY, p.AxisColorY,
                        p.GridColorY, p.nMajorY, p.nSubY, p.bShowMarksY, p.nFontSizeY, p.nLimitSource,
                        p.MaxLimitAddress, p.dMinY, p.dMaxY, p.nTotalDigitsY, p.nFractionalY);
    };
    return fields(a) == fields(b);
}

#endif
