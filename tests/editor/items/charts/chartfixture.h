// Charts as the chart pages build them: a bar graph of a background and a value rectangle,
// a meter from the meter figure, a ring of one ellipse or arc.
#ifndef CHARTFIXTURE_H
#define CHARTFIXTURE_H

#include "chartitem.h"
#include "itemdatakey.h"
#include "meterfigure.h"
#include "qelipseitem.h"
#include "qrectitem.h"
#include "switchfake.h"

// Builds one chart of each kind for the tests, as an item without a scene or a parent group. Each
// builder makes the child shapes and sets m_nChartType, then hands over a parameter record whose
// values repeat what the shapes show. Shapes and record are set separately, so a change to one has
// to be made to the other. The caller owns the returned pointer until a scene or a group takes it.
inline ChartItem *makeBar(const QRectF &rect = QRectF(0, 0, 100, 40))
{
    auto *item = new ChartItem;
    auto *frame = new QRectItem(QRectF(0, 0, rect.width(), rect.height()), nullptr);
    frame->setPos(rect.topLeft());
    frame->setLineType(0);
    frame->setPattern(1);
    frame->setBackColor(QColor(255, 255, 0));
    frame->setZValue(1);
    frame->setName(QStringLiteral("mFramRect"));
    item->addToGroup(frame);
    item->m_nChartType = ChartItem::BarGraph;
    ChartCommonPara c;
    c.sShowColor = QStringLiteral("255+0+0");
    c.sBackColor = QStringLiteral("255+255+0");
    c.sShapeColor = QStringLiteral("0+0+0");
    c.nPattern = 1;
    c.nDirection = 5;
    c.dShowMax = 100;
    item->setCommonPara(c);
    // Adds the value rectangle, so a finished bar has two children: the frame and mShowRect.
    item->resetBarShowRect(0, 0);
    return item;
}

// The meter of a new chart.
inline MeterPara defaultMeterFigure()
{
    return MeterFigure::newMeterPara();
}

// A half dial from 9 over 12 to 3 o'clock.
inline MeterPara halfDialFigure()
{
    // The circle and the scale get the same start and span, so the scale covers the whole arc. In
    // makeMeter the span of 180 gives shape 0.
    MeterPara p = defaultMeterFigure();
    p.nCircleStart = 0;
    p.nCircleSpan = 180;
    p.nScaleStart = 0;
    p.nScaleSpan = 180;
    return p;
}

inline ChartItem *makeMeter(const MeterPara &figure = defaultMeterFigure())
{
    ChartItem *item = MeterFigure::buildMeter(figure, 10, false);
    item->m_nChartType = ChartItem::Meter;
    ChartMeterPara m;
    // A figure direction of 0 is recorded as 8, and other directions as 7.
    m.nDirection = figure.nDirection == 0 ? 8 : 7;
    m.dMin = figure.dMin;
    m.dMax = figure.dMax;
    m.sPointerColor = figure.sPointerColor;
    m.sBackColor = figure.sBackColor;
    m.sScaleColor = figure.sScaleColor;
    m.nMainScale = qint16(figure.nMainScale);
    m.nSubScale = qint16(figure.nSubScale);
    m.nPointerType = figure.nPointerType;
    m.nCircleStart = qint16(figure.nCircleStart);
    m.nCircleSpan = qint16(figure.nCircleSpan);
    m.nScaleStart = qint16(figure.nScaleStart);
    m.nScaleSpan = qint16(figure.nScaleSpan);
    m.nShape = figure.nCircleSpan == 180 ? 0 : 1;
    m.nFontSize = 12;
    m.bShowScaleValue = figure.bShowScaleValue;
    item->setMeterPara(m);
    return item;
}

// The ellipse part is built the same way in both cases; fullRing goes into the record alone.
inline ChartItem *makeRing(bool fullRing, const QRectF &rect = QRectF(0, 0, 60, 60))
{
    auto *item = new ChartItem;
    auto *ring = new QElipseItem(QRectF(0, 0, rect.width(), rect.height()));
    ring->setPos(rect.topLeft());
    ring->setName(QStringLiteral("mDonut"));
    ring->setBackColor(QColor(255, 255, 255));
    item->addToGroup(ring);
    item->m_nChartType = ChartItem::Ring;
    ChartDonutPara d;
    d.bFullRing = fullRing;
    d.lineColor = QColor(0, 0, 255);
    d.nLineWidth = 4;
    d.nRingWidth = 3;
    // Half the width without its fraction: 60 gives 30, and 61 would give 30 too.
    d.nRadius = int(rect.width() / 2);
    d.nSpanAngle = 270;
    d.nStartAngle = 90;
    d.nAlpha = 255;
    d.dMax = 100;
    item->setDonutPara(d);
    return item;
}

#endif
