// The meter figure. Angles of the scale count clockwise from 9 o'clock, so that a tick at
// scale angle a lies at (30 - r cos a, 30 - r sin a); the pointer and the labels are built
// upright and turned onto their angle.
#include "meterfigure.h"

#include <QFontMetricsF>

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

#include "chartitem.h"
#include "itemcloner.h"
#include "itemmodifier.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qpolygonitem.h"
#include "qsimpletextitem.h"

namespace {

// The panel's drawing uses this value of pi; ticks and needle must meet.
constexpr double kPi = 3.1415926;
const QPointF kCentre(30, 30);

QColor colour(const QString &text)
{
    return ItemModifier::stringToColor(text);
}

QPointF onScale(double radians, double r)
{
    return QPointF(30 - r * std::cos(radians), 30 - r * std::sin(radians));
}

// A turn of `degrees` clockwise on the screen about the dial's centre.
QTransform turn(double degrees)
{
    QTransform t;
    t.translate(kCentre.x(), kCentre.y());
    t.rotate(degrees);
    t.translate(-kCentre.x(), -kCentre.y());
    return t;
}

QLineItem *lineItem(const QPointF &a, const QPointF &b, const QString &name, const QColor &c, double z)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    auto *line = new QLineItem(path, nullptr);
    line->setLineColor(c);
    line->setName(name);
    line->setZValue(z);
    return line;
}

QString exactValue(double v)
{
    return QString::asprintf("%g", v);
}

QString roundedValue(double v)
{
    return QString::asprintf("%.0f", v);
}

} // namespace

namespace MeterFigure {

MeterPara newMeterPara()
{
    MeterPara p;
    p.bShowScaleValue = true;
    p.nShape = 1;
    p.nPointerType = 1;
    p.nDirection = 0;
    p.nMainScale = 4;
    p.nSubScale = 2;
    p.nCircleStart = 0;
    p.nCircleSpan = 360;
    p.nScaleStart = 90;
    p.nScaleSpan = 360;
    p.dMax = 100.0;
    p.dMin = 0.0;
    p.sName = QStringLiteral("001");
    p.sPointerColor = QStringLiteral("255+0+0");
    p.sBackColor = QStringLiteral("0+255+255");
    p.sScaleColor = QStringLiteral("255+0+0");
    return p;
}

ChartItem *buildMeter(const MeterPara &para, int fontSize, bool transparentBack)
{
    auto *item = new ChartItem();
    auto *inner = new QItemGroup();

    auto *dial = new QElipseItem(QRectF(0, 0, 60, 60));
    dial->setName(QStringLiteral("mMeterCircle"));
    dial->setZValue(1);
    dial->setStartAngle(para.nCircleStart);
    dial->setSpanAngle(para.nCircleSpan);
    dial->setBackColor(colour(para.sBackColor));
    dial->setAlpha(transparentBack ? 0 : 255);
    dial->setLineColor(colour(para.sScaleColor));

    auto *hub = new QElipseItem(QRectF(28, 28, 4, 4));
    hub->setName(QStringLiteral("mPointerBase"));
    hub->setZValue(2);
    hub->setBackColor(colour(para.sScaleColor));
    hub->setLineType(0);

    inner->addToGroup(hub);
    item->addToGroup(dial);
    buildPointer(inner, para);
    buildScale(inner, para, fontSize, para.bShowScaleValue);
    inner->setZValue(3);
    item->addToGroup(inner);
    return item;
}

void buildPointer(QItemGroup *group, const MeterPara &para)
{
    if (!group)
        return;
    const double degrees = para.nDirection == 0 ? para.nScaleStart - 90.0
                                                : para.nScaleStart + para.nScaleSpan - 90.0;
    // The turn goes into the points: a shape's stored form keeps its points, not a rotation.
    const QTransform t = turn(degrees);
    const QColor c = colour(para.sPointerColor);
    QGraphicsItem *pointer = nullptr;
    if (para.nPointerType == 0 || para.nPointerType == 1) {
        const QPointF tip = para.nPointerType == 0 ? QPointF(30, 5) : QPointF(30, 10);
        QLineItem *line = lineItem(t.map(kCentre), t.map(tip), QStringLiteral("Pointer"), c, 6);
        if (para.nPointerType == 1)
            line->setLineWidth(3);
        pointer = line;
    } else if (para.nPointerType == 2 || para.nPointerType == 3) {
        const QPolygonF shape = para.nPointerType == 2
                                    ? QPolygonF({QPointF(30, 30), QPointF(27, 22), QPointF(30, 5), QPointF(33, 22)})
                                    : QPolygonF({QPointF(28, 30), QPointF(30, 5), QPointF(32, 30)});
        auto *polygon = new QPolygonItem(t.map(shape));
        polygon->setLineType(0);
        polygon->setBackColor(c);
        polygon->setName(QStringLiteral("Pointer"));
        polygon->setZValue(3);
        pointer = polygon;
    }
    if (pointer)
        group->addToGroup(pointer);
}

void buildScale(QItemGroup *group, const MeterPara &para, int fontSize, bool show)
{
    const int n = para.nMainScale;
    // Without a division there is no step between ticks (and none to divide by).
    if (!group || !show || n < 1)
        return;
    const int s = para.nSubScale;
    const bool clockwise = para.nDirection == 0;
    const bool fullTurn = para.nScaleSpan == 360;
    const double step = (para.dMax - para.dMin) / n;
    const int ticks = fullTurn ? n : n + 1;
    const double start = para.nScaleStart * kPi / 180;
    const double span = para.nScaleSpan * kPi / 180;
    const QColor c = colour(para.sScaleColor);

    auto *labels = new QItemGroup();
    labels->setZValue(0);
    for (int i = 0; i < ticks; ++i) {
        const double a = start + i * span / n;
        group->addToGroup(lineItem(onScale(a, 30), onScale(a, 36), QStringLiteral("MainLineScal") + QString::number(i), c, 4));

        QString text = roundedValue(clockwise ? para.dMin + i * step : para.dMax - i * step);
        if (!fullTurn && i == n)
            text = exactValue(clockwise ? para.dMax : para.dMin);
        else if (fullTurn && !clockwise && i == 0)
            text = exactValue(para.dMin);

        // Built above the dial, turned onto the tick, then kept as an upright text on the
        // turned box's outline.
        QSimpleTextItem turned(QRectF(20, -26, 20, 20), text);
        turned.setFontSize(fontSize);
        turned.setFontColor(c);
        turned.setShowFrame(false);
        turned.setTransformOriginPoint(kCentre);
        turned.QGraphicsItem::setRotation(para.nScaleStart + double(i) * para.nScaleSpan / n - 90.0);
        QSimpleTextItem *label = ItemCloner::clone(&turned);
        // The box holds three digits; a longer label widens it about its centre, so that a
        // scale up to 1000 or more shows its values whole.
        const QRectF box = label->boundingRect();
        const qreal needed = QFontMetricsF(label->getFont()).horizontalAdvance(text) + 4;
        if (needed > box.width())
            label->setRect(QRectF(box.center().x() - needed / 2, box.top(), needed, box.height()));
        label->setFlag(QGraphicsItem::ItemIsSelectable, false);
        label->setFlag(QGraphicsItem::ItemIsMovable, false);
        labels->addToGroup(label);
    }
    group->addToGroup(labels);

    if (s <= 0)
        return;
    const int subs = n * s;
    for (int j = 1; j < subs; ++j) {
        if (j % s == 0)
            continue;
        const double b = start + j * span / subs;
        group->addToGroup(lineItem(onScale(b, 30), onScale(b, 33), QStringLiteral("SubLineScal") + QString::number(j), c, 4));
    }
}

} // namespace MeterFigure
