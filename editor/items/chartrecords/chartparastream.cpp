#include "chartparastream.h"

#include "plcaddr.h"

namespace {

enum class AxesForm { Curve, DataGroup, HisTrend };

// The eight leading fields both axes share, in their stored order.
void writeAxisHead(QDataStream &out, bool ticks, bool grid, const QColor &axis, const QColor &gridColour,
                   short major, short sub, bool marks, short fontSize)
{
    out << ticks << grid << axis << gridColour << qint16(major) << qint16(sub) << marks << qint16(fontSize);
}

void readAxisHead(QDataStream &in, bool &ticks, bool &grid, QColor &axis, QColor &gridColour, short &major,
                  short &sub, bool &marks, short &fontSize)
{
    qint16 m = 0, s = 0, f = 0;
    in >> ticks >> grid >> axis >> gridColour >> m >> s >> marks >> f;
    major = m;
    sub = s;
    fontSize = f;
}

void readShort(QDataStream &in, short &v)
{
    qint16 x = 0;
    in >> x;
    v = x;
}

void writeAxes(QDataStream &out, const ChartXYPara &a, AxesForm form)
{
    writeAxisHead(out, a.bShowTicksX, a.bShowGridX, a.AxisColorX, a.GridColorX, a.nMajorX, a.nSubX, a.bShowMarksX,
                  a.nFontSizeX);
    out << a.dMinX << a.dMaxX << qint16(a.nTotalDigitsX) << qint16(a.nFractionalX);
    if (form == AxesForm::HisTrend)
        out << a.bDisplayTime << qint16(a.nTimeFormat) << qint16(a.nHour) << qint16(a.nMinute)
            << qint16(a.nSecond);
    writeAxisHead(out, a.bShowTicksY, a.bShowGridY, a.AxisColorY, a.GridColorY, a.nMajorY, a.nSubY, a.bShowMarksY,
                  a.nFontSizeY);
    if (form == AxesForm::DataGroup)
        out << qint16(a.nLimitSource) << a.MaxLimitAddress;
    out << a.dMinY << a.dMaxY << qint16(a.nTotalDigitsY) << qint16(a.nFractionalY);
}

void readAxes(QDataStream &in, ChartXYPara &a, AxesForm form)
{
    readAxisHead(in, a.bShowTicksX, a.bShowGridX, a.AxisColorX, a.GridColorX, a.nMajorX, a.nSubX, a.bShowMarksX,
                 a.nFontSizeX);
    in >> a.dMinX >> a.dMaxX;
    readShort(in, a.nTotalDigitsX);
    readShort(in, a.nFractionalX);
    if (form == AxesForm::HisTrend) {
        in >> a.bDisplayTime;
        readShort(in, a.nTimeFormat);
        readShort(in, a.nHour);
        readShort(in, a.nMinute);
        readShort(in, a.nSecond);
    }
    readAxisHead(in, a.bShowTicksY, a.bShowGridY, a.AxisColorY, a.GridColorY, a.nMajorY, a.nSubY, a.bShowMarksY,
                 a.nFontSizeY);
    if (form == AxesForm::DataGroup) {
        readShort(in, a.nLimitSource);
        in >> a.MaxLimitAddress;
    }
    in >> a.dMinY >> a.dMaxY;
    readShort(in, a.nTotalDigitsY);
    readShort(in, a.nFractionalY);
}

} // namespace

void writeChannelPara(QDataStream &out, const ChannelPara &c)
{
    out << c.color << qint32(c.nLineStyle) << c.dMax << c.dMin;
}

void readChannelPara(QDataStream &in, ChannelPara &c)
{
    qint32 style = 0;
    in >> c.color >> style >> c.dMax >> c.dMin;
    c.nLineStyle = style;
}

void writeHisChannelPara(QDataStream &out, const HisChannelPara &c)
{
    out << c.color << qint32(c.nLineStyle) << c.dMax << c.dMin << c.sDataSource;
}

void readHisChannelPara(QDataStream &in, HisChannelPara &c)
{
    qint32 style = 0;
    in >> c.color >> style >> c.dMax >> c.dMin >> c.sDataSource;
    c.nLineStyle = style;
    if (c.sDataSource.isNull())
        c.sDataSource = QLatin1String("");
}

void writeCurveAxes(QDataStream &out, const ChartXYPara &axes)
{
    writeAxes(out, axes, AxesForm::Curve);
}

void readCurveAxes(QDataStream &in, ChartXYPara &axes)
{
    readAxes(in, axes, AxesForm::Curve);
}

void writeDataGroupAxes(QDataStream &out, const ChartXYPara &axes)
{
    writeAxes(out, axes, AxesForm::DataGroup);
}

void readDataGroupAxes(QDataStream &in, ChartXYPara &axes)
{
    readAxes(in, axes, AxesForm::DataGroup);
}

void writeHisTrendAxes(QDataStream &out, const ChartXYPara &axes)
{
    writeAxes(out, axes, AxesForm::HisTrend);
}

void readHisTrendAxes(QDataStream &in, ChartXYPara &axes)
{
    readAxes(in, axes, AxesForm::HisTrend);
}
