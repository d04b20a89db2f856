// Meters, donuts, circular scales and the linear scale figure.

#include "itemfigurebuilder.h"

#include <QGraphicsScene>
#include <QPolygon>
#include <QtMath>

#include "figureparts.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

using namespace FigureParts;

namespace {

// Builds meter, donut and linear scale figures out of child items and returns each as one group.
// The meter and donut builders store a fresh group in m_group first, because the pointer and
// circular scale steps add their parts to that member and do nothing while it is null. Both round
// figures share one geometry, a 100 by 100 square centred on (50, 50), in which the dial kind
// selects the sweep, the tick positions and the label offsets. The linear figure works on a local
// group and reads its settings from a property list by position.
const QColor Red(255, 0, 0, 255);

// Angular range (radians, with pi as 3.1415926), range in degrees and start offset of the
// four dial kinds.
struct Dial
{
    double range;
    double degrees;
    // Added to the tick angle, but left out of the degrees given to labelOffset. Only kind 3 has
    // one, an eighth of a turn.
    double offset;
};

bool dialOf(int kind, Dial &dial)
{
    switch (kind) {
    case 0: dial = {3.1415926, 180, 0}; return true;
    case 1: dial = {6.2831852, 360, 0}; return true;
    case 2: dial = {6.2831852, 360, 0}; return true;
    case 3: dial = {4.7123889, 270, 0.78539815}; return true;
    default: return false;
    }
}

// Growing theta runs clockwise for each kind, since y grows downwards. With r = 50, theta 0 gives
// (0, 50) for kind 0, (50, 0) for kind 1 and (50, 100) otherwise. The offset of kind 3 moves its
// first tick to about (14.6, 85.4), at the lower left.
QPointF dialPoint(int kind, double r, double theta)
{
    switch (kind) {
    case 0: return QPointF(50 - r * std::cos(theta), 50 - r * std::sin(theta));
    case 1: return QPointF(50 + r * std::sin(theta), 50 - r * std::cos(theta));
    default: return QPointF(50 - r * std::sin(theta), 50 + r * std::cos(theta));
    }
}

// Where a label's top-left corner lies from the outer end of its tick, so that it sits
// outside the dial: left of ticks on the left side, right on the right, above at the top and
// below at the bottom. a is the tick's angle from the start of the scale in degrees.
QPointF labelOffset(int kind, double a, int w, int h)
{
    // The halves are whole-number divisions taken before the sign, so w = 25 gives mw = -12 and lw
    // = -29. With lw the label's right edge ends 4 units left of the tick.
    const double lw = -w - 4, mh = -(h / 2), mw = -(w / 2);
    switch (kind) {
    case 0:
        if (a < 45) return QPointF(lw, mh);
        if (a < 135) return QPointF(mw - 3, -h);
        if (a < 225) return QPointF(1, mh);
        return QPointF(0, 0);
    case 1:
        if (a < 45) return QPointF(mw - 1, -h);
        if (a < 135) return QPointF(1, mh);
        if (a < 225) return QPointF(mw, 1);
        if (a < 315) return QPointF(lw, mh);
        return QPointF(mw, -h);
    case 2:
        if (a < 45) return QPointF(mw, 1);
        if (a < 135) return QPointF(lw, mh);
        if (a < 225) return QPointF(mw, -h);
        if (a < 315) return QPointF(1, mh);
        return QPointF(mw, 1);
    default:
        // The angle excludes the 45 degree start offset: 0 is the lower left, 135 the top and 270
        // the lower right. The inner splits at 90 and 180 separate left from top and top from
        // right.
        if (a < 45) return QPointF(lw, mh);
        if (a < 135) return a < 90 ? QPointF(lw, mh) : QPointF(mw - 4, -h);
        if (a < 225) return a < 180 ? QPointF(mw, -h) : QPointF(1, mh);
        if (a < 315) return QPointF(1, mh);
        return QPointF(0, 0);
    }
}

QPolygonF wholePoints(std::initializer_list<QPoint> points)
{
    return QPolygonF(QPolygon(QVector<QPoint>(points)));
}

} // namespace

// Rounds v to a whole number and then places the point in the text without dividing, so 1234 with
// two decimals becomes 12.34. With decimals at zero or below, the whole number is returned as it
// is.
QString ItemFigureBuilder::scaleValueText(double v, int decimals)
{
    // Negative zero also compares equal to 0; replacing it keeps its sign out of the text.
    if (v == 0)
        v = 0.0;
    const QString t = QString::asprintf("%.0f", v);
    if (decimals <= 0)
        return t;
    // The sign is set aside so that the padding goes behind it: -5 with two decimals passes
    // through 5, 005 and 0.05 and ends as -0.05.
    const bool negative = t.startsWith(QLatin1Char('-'));
    QString digits = negative ? t.mid(1) : t;
    while (digits.size() <= decimals)
        digits.prepend(QLatin1Char('0'));
    digits.insert(digits.size() - decimals, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}

// Lays out the dial, then has the pointer and scale steps add to the same m_group. A given scene
// takes ownership of the finished group; with a null scene it is left to the caller. m_group still
// points at the group afterwards, so it must not be used once that group is deleted.
QItemGroup *ItemFigureBuilder::buildMeterFigure(QGraphicsScene *scene, int dialKind, int pointerType,
                                                int valueDirection, int mainCount, int subCount, double A, double B,
                                                int decimals, int pixelSize)
{
    m_group = new QItemGroup();

    auto *circle = new QElipseItem(QRectF(0, 0, 100, 100));
    circle->setName(QStringLiteral("mMeterCircle"));
    // The spans of 180 and 270 must agree with the degrees in dialOf, or rim and ticks would not
    // match. Other kinds keep the item's default angles.
    if (dialKind == 0) {
        circle->setStartAngle(0);
        circle->setSpanAngle(180);
    } else if (dialKind == 3) {
        circle->setStartAngle(315);
        circle->setSpanAngle(270);
    }
    circle->setBackColor(QColor(0, 255, 255, 255));
    circle->setZValue(1.0);

    auto *hub = new QElipseItem(QRectF(48, 48, 4, 4));
    hub->setBackColor(QColor(0, 0, 0, 255));
    hub->setZValue(2.0);
    hub->setLineType(0);
    hub->setName(QStringLiteral("mPointerBase"));

    m_group->addToGroup(hub);
    m_group->addToGroup(circle);
    buildMeterPointer(pointerType, dialKind);
    buildCircularScale(dialKind, valueDirection, mainCount, subCount, A, B, decimals, pixelSize);
    if (scene)
        scene->addItem(m_group);
    return m_group;
}

void ItemFigureBuilder::buildMeterPointer(int pointerType, int dialKind)
{
    if (!m_group)
        return;
    // Kind 2 starts its scale at the bottom, so its pointer is drawn downwards to the first tick.
    // Up is the first tick for kind 1 and the middle of the scale for kinds 0 and 3.
    const bool down = dialKind == 2;
    QGraphicsItem *pointer = nullptr;
    if (pointerType == 0 || pointerType == 1) {
        QLineItem *needle = down ? line(QPointF(50, 50), QPointF(50, 95)) : line(QPointF(50, 5), QPointF(50, 50));
        needle->setLineColor(Red);
        if (pointerType == 1)
            needle->setLineWidth(3);
        needle->setName(QStringLiteral("Pointer"));
        pointer = needle;
    } else if (pointerType == 2 || pointerType == 3) {
        QPolygonF shape;
        if (pointerType == 2)
            shape = down ? wholePoints({{50, 50}, {45, 60}, {50, 95}, {55, 60}})
                         : wholePoints({{50, 50}, {45, 40}, {50, 5}, {55, 40}});
        else
            shape = down ? wholePoints({{47, 50}, {50, 95}, {53, 50}}) : wholePoints({{47, 50}, {50, 5}, {53, 50}});
        auto *polygon = new QPolygonItem(shape);
        polygon->setLineType(0);
        polygon->setBackColor(Red);
        polygon->setName(QStringLiteral("Pointer"));
        pointer = polygon;
    }
    if (!pointer)
        return;
    pointer->setZValue(3.0);
    m_group->addToGroup(pointer);
}

// Forms the ring from three stacked discs: a grey base, the red value sector and a white hole that
// leaves the outer 10 units visible. The z values 1, 2 and 3 carry this; with the hole lowest, the
// sector would show as a solid pie.
QItemGroup *ItemFigureBuilder::buildDonutFigure(QGraphicsScene *scene, int dialKind, int valueDirection,
                                                int mainCount, int subCount, double A, double B, int decimals,
                                                int pixelSize)
{
    m_group = new QItemGroup();

    auto *base = new QElipseItem(QRectF(0, 0, 100, 100));
    base->setName(QStringLiteral("mBaseCircle"));
    base->setBackColor(QColor(224, 224, 224, 255));
    base->setLineType(0);
    base->setZValue(1.0);

    auto *pie = new QElipseItem(QRectF(0, 0, 100, 100));
    pie->setName(QStringLiteral("mPieCircle"));
    pie->setBackColor(Red);
    pie->setZValue(2.0);

    auto *hole = new QElipseItem(QRectF(10, 10, 80, 80));
    hole->setName(QStringLiteral("mCircle"));
    hole->setLineType(0);
    hole->setBackColor(QColor(255, 255, 255, 255));
    hole->setZValue(3.0);

    // The value sector covers half of the ring's range.
    const auto arc = [](QElipseItem *e, int start, int span) {
        e->setStartAngle(start);
        e->setSpanAngle(span);
    };
    if (dialKind == 0) {
        arc(base, 0, 180);
        arc(pie, 0, 90);
        arc(hole, 0, 180);
    } else if (dialKind == 1 || dialKind == 2) {
        arc(pie, 0, 180);
    } else if (dialKind == 3) {
        arc(base, 315, 270);
        arc(pie, 315, 135);
        arc(hole, 315, 270);
    }

    m_group->addToGroup(base);
    m_group->addToGroup(pie);
    m_group->addToGroup(hole);
    buildCircularScale(dialKind, valueDirection, mainCount, subCount, A, B, decimals, pixelSize);
    if (scene)
        scene->addItem(m_group);
    return m_group;
}

// Places main ticks, labels and sub ticks around the rim. For kind 0 with mainCount 5, A = 100 and
// B = 0, direction 0 writes 0, 25, 50, 75, 100 at 0, 45, 90, 135 and 180 degrees, and direction 1
// writes them in reverse. An unknown dial kind adds no scale.
void ItemFigureBuilder::buildCircularScale(int dialKind, int valueDirection, int mainCount, int subCount, double A,
                                           double B, int decimals, int pixelSize)
{
    Dial dial;
    // Fewer than two main ticks leave no interval to divide.
    if (!m_group || !dialOf(dialKind, dial) || mainCount < 2)
        return;
    const int intervals = mainCount - 1;
    const double step = (A - B) / intervals;
    const bool fullCircle = dialKind == 1 || dialKind == 2;
    // On a full circle the last division ends on the first tick, so no tick is drawn there.
    const int ticks = fullCircle ? mainCount - 1 : mainCount;

    // Stays 0 when the direction is neither 0 nor 1, so each label then shows zero.
    double v = 0;
    for (int i = 0; i < ticks; ++i) {
        const double theta = i * dial.range / intervals + dial.offset;
        const QPointF outer = dialPoint(dialKind, 56, theta);
        QLineItem *tick = line(dialPoint(dialKind, 50, theta), outer);
        tick->setLineColor(Red);
        tick->setZValue(4.0);
        tick->setName(QStringLiteral("MainLineScal") + QString::number(i));
        m_group->addToGroup(tick);

        if (valueDirection == 0) {
            v = B + i * step;
        } else if (valueDirection == 1) {
            v = A - i * step;
            // The closing value is set to B directly, free of rounding from the steps. On a full
            // circle the closing tick is tick 0, so the values 100, 0 and mainCount 5 give 0, 75,
            // 50, 25.
            if ((fullCircle && i == 0) || (!fullCircle && i == ticks - 1))
                v = B;
        }
        const QString text = scaleValueText(v, decimals);
        auto *label = new QSimpleTextItem(QRectF(0, 0, 100, 100), text);
        const QRect box = fitLabel(label, pixelSize, text);
        label->setPos(outer + labelOffset(dialKind, i * dial.degrees / intervals, box.width(), box.height()));
        label->setFontColor(Red);
        label->setName(QStringLiteral("MeterTxt") + QString::number(i));
        label->setShowFrame(false);
        label->setZValue(4.0);
        m_group->addToGroup(label);
    }

    // subCount is the number of divisions per interval here, so 5 gives four sub ticks between two
    // main ticks; multiples of it fall on main ticks and are skipped. With subCount 0 the loop
    // body never runs, so the remainder is not taken by zero.
    const int subs = subCount * intervals;
    for (int j = 1; j < subs; ++j) {
        if (j % subCount == 0)
            continue;
        const double theta = j * dial.range / subs + dial.offset;
        QLineItem *tick = line(dialPoint(dialKind, 50, theta), dialPoint(dialKind, 53, theta));
        tick->setLineColor(Red);
        tick->setZValue(4.0);
        tick->setName(QStringLiteral("SubLineScal") + QString::number(j));
        m_group->addToGroup(tick);
    }
}

// ---- linear scale ----

QString ItemFigureBuilder::scaleLabelText(int index, double A, double B, int mainCount, int valueDirection,
                                          int decimals)
{
    const int last = mainCount - 1;
    const double step = last != 0 ? (B - A) / last : 0.0;
    double v;
    // Direction 0 runs from B to A, any other from A to B. With A = 0, B = 100 and five ticks,
    // index 1 gives 75 or 25. The last tick takes its end value directly, so rounding in the step
    // cannot shift it.
    if (valueDirection == 0)
        v = index == last ? A : B - index * step;
    else
        v = index == last ? B : A + index * step;
    return scaleValueText(v, decimals);
}

int ItemFigureBuilder::labelTextWidth(const QString &text, QSimpleTextItem *item, int pixelSize)
{
    return textBox(item->getFont(), pixelSize, text).width();
}

QSimpleTextItem *ItemFigureBuilder::setupScaleLabel(QSimpleTextItem *item, int index, double x, double y,
                                                    const QString &text, int pixelSize, const QColor &colour)
{
    fitLabel(item, pixelSize, text);
    item->setPos(x, y);
    item->setFontColor(colour);
    item->setName(QStringLiteral("Txt") + QString::number(index));
    item->setShowFrame(false);
    return item;
}

// Reads sixteen settings by position, so their order is fixed. A shorter list gives an empty
// group, not null. The group is not added to a scene here, and m_group is left alone.
QItemGroup *ItemFigureBuilder::buildLinearScaleFigure(const QStringList &properties)
{
    auto *group = new QItemGroup();
    if (properties.size() < 16)
        return group;

    const QColor frameBack = colourAt(properties, 0);
    const QColor mainColour = colourAt(properties, 1);
    const QColor pointerBack = colourAt(properties, 2);
    const QColor pointerLine = colourAt(properties, 3);
    const int direction = intAt(properties, 4);
    const int pointerEnd = intAt(properties, 5);
    const bool scaleShown = intAt(properties, 6) != 0;
    const QColor scaleColour = colourAt(properties, 7);
    const int mainCount = intAt(properties, 8);
    const int subCount = intAt(properties, 9);
    const bool baseShown = intAt(properties, 10) != 0;
    const bool labelsShown = intAt(properties, 11) != 0;
    const int pixelSize = intAt(properties, 12);
    const double A = properties.at(13).toDouble();
    const double B = properties.at(14).toDouble();
    // Goes through a double so that text such as 2.0 gives 2; toInt would reject it and return 0.
    const int decimals = int(properties.at(15).toDouble());

    const int intervals = mainCount - 1;
    // subCount counts the ticks between two main ticks here, unlike in buildCircularScale. Five
    // main ticks with subCount 4 give 4 * 5 = 20 parts, so on the 128 unit line main ticks stand
    // 32 apart and sub ticks 6.4.
    const int parts = intervals * (subCount + 1);
    const double mainStep = intervals != 0 ? 128.0 / intervals : 0.0;
    const double subStep = parts != 0 ? 128.0 / parts : 0.0;
    const bool horizontal = direction == 1 || direction == 2;
    // A direction outside 1 to 4 still gets a 50 by 50 frame, an empty main line and a pointer
    // collapsed to one point, but no scale.
    const bool known = direction >= 1 && direction <= 4;

    QRectF frameRect(0, 0, 50, 50);
    QPainterPath mainPath;
    if (horizontal) {
        frameRect = QRectF(0, 0, 148, 32);
        mainPath.moveTo(10, 16);
        mainPath.lineTo(138, 16);
    } else if (known) {
        frameRect = QRectF(0, 0, 32, 148);
        mainPath.moveTo(16, 10);
        mainPath.lineTo(16, 138);
    }

    auto *frame = new QRectItem(frameRect, nullptr);
    frame->setBackColor(frameBack);
    frame->setLineType(0);
    frame->setName(QStringLiteral("mFramRect"));
    frame->setFlag(QGraphicsItem::ItemIsSelectable, false);
    group->addToGroup(frame);

    auto *mainLine = new QLineItem(mainPath, nullptr);
    mainLine->setLineColor(mainColour);
    mainLine->setName(QStringLiteral("MainLine"));
    mainLine->setLineWidth(3);
    mainLine->setFlag(QGraphicsItem::ItemIsSelectable, false);
    group->addToGroup(mainLine);

    // The pointer points at the scale side, at the end of the main line where A stands.
    QPolygonF shape = wholePoints({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    if (pointerEnd == 0 || pointerEnd == 1) {
        const bool near = pointerEnd == 1;
        switch (direction) {
        case 1:
            shape = near ? wholePoints({{10, 4}, {5, 8}, {5, 24}, {15, 24}, {15, 8}})
                         : wholePoints({{138, 4}, {133, 8}, {133, 24}, {143, 24}, {143, 8}});
            break;
        case 2:
            shape = near ? wholePoints({{5, 8}, {5, 24}, {10, 28}, {15, 24}, {15, 8}})
                         : wholePoints({{133, 8}, {133, 24}, {138, 28}, {143, 24}, {143, 8}});
            break;
        case 3:
            shape = near ? wholePoints({{4, 10}, {8, 5}, {24, 5}, {24, 15}, {8, 15}})
                         : wholePoints({{4, 138}, {8, 133}, {24, 133}, {24, 143}, {8, 143}});
            break;
        case 4:
            shape = near ? wholePoints({{8, 5}, {24, 5}, {28, 10}, {24, 15}, {8, 15}})
                         : wholePoints({{8, 133}, {24, 133}, {28, 138}, {24, 143}, {8, 143}});
            break;
        default: break;
        }
    }
    auto *pointer = new QPolygonItem(shape);
    pointer->setLineType(1);
    pointer->setBackColor(pointerBack);
    pointer->setLineColor(pointerLine);
    pointer->setName(QStringLiteral("Pointer"));
    group->addToGroup(pointer);

    if (!scaleShown || !known)
        return group;

    // Base line, ticks and labels on the scale side of the frame; c runs along the long side.
    const auto along = [&](double c, double from, double to) {
        return horizontal ? line(QPointF(c, from), QPointF(c, to)) : line(QPointF(from, c), QPointF(to, c));
    };
    double tickFrom = 0, tickTo = 0, subFrom = 0, subTo = 0, base = 0;
    // The frame is 32 units deep, so ticks go outwards from its edge at 0 or at 32. The default
    // case is direction 4, as unknown directions have already returned.
    switch (direction) {
    case 1: tickFrom = -10; tickTo = 0; subFrom = -5; subTo = 0; base = 0; break;
    case 2: tickFrom = 32; tickTo = 42; subFrom = 32; subTo = 37; base = 32; break;
    case 3: tickFrom = -10; tickTo = 0; subFrom = -5; subTo = 0; base = 0; break;
    default: tickFrom = 32; tickTo = 42; subFrom = 32; subTo = 37; base = 32; break;
    }

    if (baseShown) {
        QLineItem *zero = horizontal ? line(QPointF(10, base), QPointF(138, base))
                                     : line(QPointF(base, 10), QPointF(base, 138));
        zero->setLineColor(scaleColour);
        zero->setName(QStringLiteral("ZLine"));
        group->addToGroup(zero);
    }

    for (int i = 0; i < mainCount; ++i) {
        const double c = 10 + i * mainStep;
        QLineItem *tick = along(c, tickFrom, tickTo);
        tick->setLineColor(scaleColour);
        tick->setName((direction == 3 ? QStringLiteral("MLine%1") : QStringLiteral("SubLine%1")).arg(i));
        group->addToGroup(tick);
        if (!labelsShown)
            continue;
        // pointerEnd doubles as the value direction, which keeps A at the pointer: with 1 the
        // pointer sits at 10 and the labels start from A, with 0 it sits at 138 and they end at A.
        const QString text = scaleLabelText(i, A, B, mainCount, pointerEnd, decimals);
        auto *label = new QSimpleTextItem(frameRect, text);
        // Direction 4 starts its labels at a fixed left edge and needs no width. Direction 3 uses
        // it to align right edges at -14, and directions 1 and 2 to centre the text: w = 21 at c =
        // 42 gives x = 42 - 10 - 2 = 30.
        const int w = direction == 4 ? 0 : labelTextWidth(text, label, pixelSize);
        QPointF at;
        switch (direction) {
        case 1: at = QPointF(c - w / 2 - 2, -23); break;
        case 2: at = QPointF(c - w / 2 - 2, 46); break;
        case 3: at = QPointF(-14 - w, c - 6); break;
        default: at = QPointF(46, c - 6); break;
        }
        group->addToGroup(setupScaleLabel(label, i, at.x(), at.y(), text, pixelSize, scaleColour));
    }

    for (int j = 1; j < parts; ++j) {
        if (j % (subCount + 1) == 0)
            continue;
        QLineItem *tick = along(10 + j * subStep, subFrom, subTo);
        tick->setLineColor(scaleColour);
        tick->setName(QStringLiteral("SLine%1").arg(j));
        group->addToGroup(tick);
    }
    return group;
}
