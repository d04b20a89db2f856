// The chart's form in the project stream: the base part, the chart type, then the record of
// that chart type only. A ring's record came with project version 112.
#include "chartitem.h"

#include <QDataStream>

#include "itemdatakey.h"
#include "mainwindowservices.h"
#include "qelipseitem.h"
#include "qroundedrect.h"

namespace {

// The meter's label sizes the editor offers; anything else in a file is read as 8.
qint16 labelSize(qint16 size)
{
    // The bounds themselves pass: 5 and 100 stay as they are, while 4, 101 and the 0 of a fresh
    // ChartMeterPara become 8.
    return size < 5 || size > 100 ? qint16(8) : size;
}

// The order and width of these fields are the file format. Nothing in the stream marks where a
// field begins, so a field added, moved or widened here but not in readBar shifts the values read
// after it.
void writeBar(QDataStream &s, const ChartCommonPara &c)
{
    // The order is not that of the struct: the three source addresses follow sMonitorAddr, and
    // nSpare4 goes before nSpare3. The 16-bit members go out at their own width, so changing a
    // member's type changes the format.
    s << qint32(c.nSpare1) << qint32(c.nShapeId) << c.sMonitorAddr << c.addrMonitor << c.addrSourceMax
      << c.addrSourceMin << c.nDataType << c.nRangeType << qint32(c.nDirection) << c.sShowColor << c.sBackColor
      << c.nSpare2 << c.bSpare1 << c.bSpare2 << qint32(c.nSpare4) << c.nSpare3 << c.sSpare1 << qint32(c.nBarStyle)
      << c.dMainScaleLength << c.nSpare5 << c.sSourceMin << c.sSourceMax << c.bSpare3 << c.dShowMin << c.dShowMax
      << qint32(c.nShapeKind) << c.bSpare4 << c.bSpare5 << c.nSpare6 << c.bSpare6 << c.nPattern << c.sShapeColor
      << c.sSpare2 << c.bSpare7 << c.nSpare7 << c.nSpare8;
    const ChartRingPara &r = c.ring;
    // Each point is taken apart into two 32-bit numbers, x before y; readBar puts them together
    // again.
    s << qint32(r.ptRingPos.x()) << qint32(r.ptRingPos.y()) << qint32(r.ptRingPos2.x()) << qint32(r.ptRingPos2.y())
      << qint32(r.bCenterCircle) << r.sRingColor << r.sRingColor2 << r.sRingLineColor << qint32(r.nRingStart)
      << qint32(r.nRingSpan) << qint32(r.nRingScaleStart) << qint32(r.nRingScaleSpan) << qint32(r.nRingMainScale)
      << qint32(r.nRingSubScale) << r.bRingFlag << qint32(r.nCenterCircleSize);
    s << c.bAlarm << c.nAlarmType << c.sAlarmText1 << c.sAlarmText2 << c.sAlarmText3 << c.sAlarmText4
      << c.addrAlarmMin << c.addrAlarmMax << c.nStartAngle << c.nSpanAngle << c.nAlpha << c.bShowFrame
      << c.bBipolar << c.sMiddleValue << c.dMiddleValue;
}

// Does no checking of its own. A QDataStream keeps its first error status until it is reset, so
// load can judge the whole record by one look after the last field.
void readBar(QDataStream &s, ChartCommonPara &c)
{
    qint32 x = 0, y = 0, x2 = 0, y2 = 0;
    s >> c.nSpare1 >> c.nShapeId >> c.sMonitorAddr >> c.addrMonitor >> c.addrSourceMax >> c.addrSourceMin
        >> c.nDataType >> c.nRangeType >> c.nDirection >> c.sShowColor >> c.sBackColor >> c.nSpare2 >> c.bSpare1
        >> c.bSpare2 >> c.nSpare4 >> c.nSpare3 >> c.sSpare1 >> c.nBarStyle >> c.dMainScaleLength >> c.nSpare5
        >> c.sSourceMin >> c.sSourceMax >> c.bSpare3 >> c.dShowMin >> c.dShowMax >> c.nShapeKind >> c.bSpare4
        >> c.bSpare5 >> c.nSpare6 >> c.bSpare6 >> c.nPattern >> c.sShapeColor >> c.sSpare2 >> c.bSpare7
        >> c.nSpare7 >> c.nSpare8;
    ChartRingPara &r = c.ring;
    s >> x >> y >> x2 >> y2 >> r.bCenterCircle >> r.sRingColor >> r.sRingColor2 >> r.sRingLineColor
        >> r.nRingStart >> r.nRingSpan >> r.nRingScaleStart >> r.nRingScaleSpan >> r.nRingMainScale
        >> r.nRingSubScale >> r.bRingFlag >> r.nCenterCircleSize;
    r.ptRingPos = QPoint(x, y);
    r.ptRingPos2 = QPoint(x2, y2);
    s >> c.bAlarm >> c.nAlarmType >> c.sAlarmText1 >> c.sAlarmText2 >> c.sAlarmText3 >> c.sAlarmText4
        >> c.addrAlarmMin >> c.addrAlarmMax >> c.nStartAngle >> c.nSpanAngle >> c.nAlpha >> c.bShowFrame
        >> c.bBipolar >> c.sMiddleValue >> c.dMiddleValue;
}

// The label size is written as it stands and bounded only on reading. nSpare3 and nSpare4 are left
// out, so a loaded meter has them at 0.
void writeMeter(QDataStream &s, const ChartMeterPara &m)
{
    s << qint32(m.nSpare1) << qint32(m.nDirection) << m.sMonitorAddr << m.nDataType << m.nSpare2 << m.nRangeType
      << m.sMin << m.sMax << m.bSpare1 << m.dMin << m.dMax << m.bSpare2 << m.sPointerColor << m.sBackColor
      << m.sScaleColor << m.nMainScale << m.nSubScale << m.dMainScaleLength << m.bShowSubScale
      << m.bShowScaleValue << qint32(m.nPointerType) << m.nTransparent << m.nCircleStart << m.nCircleSpan
      << m.nScaleStart << m.nScaleSpan << m.bAlarm << m.nFontSize << m.sAlarmText1 << m.sAlarmText2
      << m.sAlarmText3 << m.sAlarmText4 << m.addrAlarmMin << m.addrAlarmMax << m.addrMonitor << m.addrSourceMax
      << m.addrSourceMin << m.bSpare3 << qint32(m.nShape);
}

void readMeter(QDataStream &s, ChartMeterPara &m)
{
    s >> m.nSpare1 >> m.nDirection >> m.sMonitorAddr >> m.nDataType >> m.nSpare2 >> m.nRangeType >> m.sMin
        >> m.sMax >> m.bSpare1 >> m.dMin >> m.dMax >> m.bSpare2 >> m.sPointerColor >> m.sBackColor
        >> m.sScaleColor >> m.nMainScale >> m.nSubScale >> m.dMainScaleLength >> m.bShowSubScale
        >> m.bShowScaleValue >> m.nPointerType >> m.nTransparent >> m.nCircleStart >> m.nCircleSpan
        >> m.nScaleStart >> m.nScaleSpan >> m.bAlarm >> m.nFontSize;
    // A failed read that left 0 also becomes 8 here, but load then drops the whole copy.
    m.nFontSize = labelSize(m.nFontSize);
    s >> m.sAlarmText1 >> m.sAlarmText2 >> m.sAlarmText3 >> m.sAlarmText4 >> m.addrAlarmMin >> m.addrAlarmMax
        >> m.addrMonitor >> m.addrSourceMax >> m.addrSourceMin >> m.bSpare3 >> m.nShape;
}

// Both angles are stored in whole degrees; the ring page works in sixteenths and converts on its
// way in and out.
void writeRing(QDataStream &s, const ChartDonutPara &d)
{
    s << qint32(d.nSpare1) << d.sMonitorAddr << d.nDataType << qint32(d.nAlpha) << qint32(d.nLineType)
      << qint32(d.nLineWidth) << qint32(d.nRadius) << qint32(d.nSpanAngle) << qint32(d.nStartAngle) << d.lineColor
      << d.addrMonitor << d.bFullRing << d.dMin << d.dMax << qint32(d.nRingWidth);
}

void readRing(QDataStream &s, ChartDonutPara &d)
{
    s >> d.nSpare1 >> d.sMonitorAddr >> d.nDataType >> d.nAlpha >> d.nLineType >> d.nLineWidth >> d.nRadius
        >> d.nSpanAngle >> d.nStartAngle >> d.lineColor >> d.addrMonitor >> d.bFullRing >> d.dMin >> d.dMax
        >> d.nRingWidth;
}

// The ring's two pattern colours have no place in its record: its shape part keeps them in its
// own stream, so a loaded ring takes them from there. A part without valid ones (none, or one
// an older editor stored without colours) gives the ring page's black and white, the colours
// of a new ring.
void ringColoursFromShape(const QGraphicsItem &item, ChartDonutPara &d)
{
    // A default QColor is invalid, which serves below as the mark for "not found".
    QColor front;
    QColor back;
    for (const QGraphicsItem *child : item.childItems()) {
        // The ring page gives this name to its full ring and to its arc alike, so the name must
        // stay the same in both places.
        if (child->data(ItemNameKey).toString() != QLatin1String("mDonut"))
            continue;
        // A full ring and an arc are parts of different classes, hence the two casts.
        if (auto *ring = dynamic_cast<const QElipseItem *>(child)) {
            front = ring->getFrontColor();
            back = ring->getBackColor();
        } else if (auto *arc = dynamic_cast<const FilledPathItem *>(child)) {
            front = arc->getFrontColor();
            back = arc->getBackColor();
        }
        // The first part with the name decides, even if neither cast fits it; the colours then
        // stay invalid and the defaults apply.
        break;
    }
    // Each colour is tested by itself: a valid front with an invalid back keeps the front and gets
    // white behind it.
    d.frontColor = front.isValid() ? front : QColor(0, 0, 0);
    d.backColor = back.isValid() ? back : QColor(255, 255, 255);
}

} // namespace

// Without the main services the current project version counts, so a ring's record is then judged
// by PROJECT_FILE_VERSION. Both save and load ask here, and must get the same answer for the same
// stream.
int ChartItem::projectVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

void ChartItem::save(QDataStream &s)
{
    QVisableItem::save(s);
    s << qint32(m_nChartType);
    switch (m_nChartType) {
    case BarGraph: writeBar(s, m_commonPara); break;
    case Meter: writeMeter(s, m_meterPara); break;
    case Ring:
        // For an older project version the stream ends after the chart type, as load expects by
        // the same test.
        if (projectVersion() >= kRingVersion)
            writeRing(s, m_donutPara);
        break;
    default: break;
    }
}

void ChartItem::load(QDataStream &s)
{
    // Set before anything is read, so it also holds when the load breaks off below.
    m_bJustLoaded = true;
    QVisableItem::load(s);
    if (s.status() != QDataStream::Ok)
        return;
    qint32 type = 0;
    s >> type;
    if (s.status() != QDataStream::Ok)
        return;
    // The type is taken over before its record is read, so a failed record leaves the new type
    // beside the item's earlier settings.
    m_nChartType = type;
    // Each record is read into a copy that replaces the item's only when it was read whole.
    switch (type) {
    // The braces give the record a scope of its own; C++ forbids a jump to a later case past its
    // initialisation.
    case BarGraph: {
        ChartCommonPara c;
        readBar(s, c);
        if (s.status() == QDataStream::Ok)
            m_commonPara = c;
        break;
    }
    case Meter: {
        ChartMeterPara m;
        readMeter(s, m);
        if (s.status() == QDataStream::Ok)
            m_meterPara = m;
        break;
    }
    case Ring:
        if (projectVersion() >= kRingVersion) {
            ChartDonutPara d;
            readRing(s, d);
            // The copy also brings default values for the members that are not saved: nSpare2
            // becomes 0 and the two pattern colours invalid, which the call below then fills.
            if (s.status() == QDataStream::Ok)
                m_donutPara = d;
        }
        // Must come after the assignment, which would wipe the colours, and after the base part.
        // It runs for projects without a ring record too.
        ringColoursFromShape(*this, m_donutPara);
        break;
    default: break;
    }
}
