/*
 * Turns stored pattern, line and join codes into Qt brushes and pens. The brush is built from one
 * linear and one radial gradient prepared for the rectangle, which each pattern then redirects and
 * gives its colours. The pen helpers read an item's pen, change one property and set it again,
 * because pen() gives a copy.
 */
#include "fillpattern.h"

#include <QAbstractGraphicsShapeItem>
#include <QLinearGradient>
#include <QRadialGradient>

QBrush FillPattern::brush(int pattern, const QRectF &r, const QColor &back, const QColor &front,
                          const QBrush &current, OutOfRange outOfRange, bool allowRing, double ring)
{
    const qreal L = r.x(), T = r.y(), R = r.x() + r.width(), B = r.y() + r.height();
    const QPointF C(r.x() + 0.5 * r.width(), r.y() + 0.5 * r.height());

    QLinearGradient linear(QPointF(L, T), QPointF(R, B));
    linear.setSpread(QGradient::PadSpread);
    // The radius is half the width whatever the height: a 100 by 40 rectangle gets 50, so the
    // circle reaches beyond its top and bottom.
    QRadialGradient radial(C, 0.5 * r.width(), C);

    // Keeps the current style and takes the front colour; patterns 0 and 1 then set their own
    // style, and the last return uses it unchanged.
    QBrush copy = current;
    copy.setColor(front);

    auto twoStops = [&](QGradient &g, const QColor &c0, const QColor &c1) {
        g.setColorAt(0, c0);
        g.setColorAt(1, c1);
    };
    auto threeStops = [&](QGradient &g) {
        g.setColorAt(0, front);
        g.setColorAt(0.5, back);
        g.setColorAt(1, front);
    };

    switch (pattern) {
    case 0:
        copy.setStyle(Qt::NoBrush);
        return copy;
    case 1:
        copy.setColor(back);
        copy.setStyle(Qt::SolidPattern);
        return copy;
    case 2:
    case 3:
        // In the pairs 2/3, 4/5 and 8/9 the even code blends two colours and the odd one runs
        // front, back, front along the same axis. Here the axis goes from left to right.
        linear.setStart(L, B);
        linear.setFinalStop(R, B);
        pattern == 2 ? twoStops(linear, front, back) : threeStops(linear);
        return QBrush(linear);
    case 4:
    case 5:
        linear.setStart(R, T);
        linear.setFinalStop(R, B);
        pattern == 4 ? twoStops(linear, front, back) : threeStops(linear);
        return QBrush(linear);
    case 6:
        // Uses the axis set at construction, top left to bottom right; pattern 11 has the same
        // axis with the colours swapped.
        twoStops(linear, front, back);
        return QBrush(linear);
    case 7:
        threeStops(linear);
        return QBrush(linear);
    case 8:
    case 9:
        linear.setStart(L, B);
        linear.setFinalStop(R, T);
        pattern == 8 ? twoStops(linear, back, front) : threeStops(linear);
        return QBrush(linear);
    case 10:
        // The axis of pattern 8 reversed, so the back colour starts at the top right instead of
        // the bottom left.
        linear.setStart(R, T);
        linear.setFinalStop(L, B);
        twoStops(linear, back, front);
        return QBrush(linear);
    case 11:
        twoStops(linear, back, front);
        return QBrush(linear);
    case 12:
        twoStops(radial, back, front);
        return QBrush(radial);
    case 13:
        // Moves the start of the blend from the centre to the middle of the left edge.
        radial.setFocalPoint(L, C.y());
        twoStops(radial, back, front);
        return QBrush(radial);
    default:
        break;
    }

    if (pattern == RingPattern && allowRing) {
        // The ring is see-through up to the fraction ring of the radius and solid beyond: 0.5 is
        // clear to 0.5 and back-coloured from 0.51. Qt accepts stops from 0 to 1 only, so ring
        // must not exceed 0.99.
        const QColor clear(255, 0, 0, 0);
        radial.setColorAt(0, clear);
        radial.setColorAt(ring, clear);
        radial.setColorAt(ring + 0.01, back);
        radial.setColorAt(1, back);
        return QBrush(radial);
    }
    // Reached by codes outside 0 to 13, including the ring's when allowRing is false.
    if (outOfRange == KeepOutOfRange)
        return current;
    // No stops were set on this gradient, so Qt paints its default, black to white. Negative codes
    // fall through to the recoloured current brush.
    if (pattern > 13)
        return QBrush(linear);
    return copy;
}

void FillPattern::applyLineType(QPen &pen, int lineType)
{
    // Codes 0 to 6 equal Qt's PenStyle values, from no line to custom dash; any other code leaves
    // the pen's style alone.
    if (lineType >= 0 && lineType <= 6)
        pen.setStyle(static_cast<Qt::PenStyle>(lineType));
}

Qt::PenJoinStyle FillPattern::joinStyle(JoinStyleCode code)
{
    switch (code) {
    case 1: return Qt::BevelJoin;
    case 2: return Qt::RoundJoin;
    default: return Qt::MiterJoin;
    }
}

JoinStyleCode FillPattern::joinCode(Qt::PenJoinStyle style)
{
    switch (style) {
    case Qt::BevelJoin: return 1;
    case Qt::RoundJoin: return 2;
    // Every other Qt join is stored as 0, which joinStyle reads back as a miter join.
    default: return 0;
    }
}

void FillPattern::setPenColor(QAbstractGraphicsShapeItem *item, const QColor &c)
{
    QPen p = item->pen();
    // Replaces the alpha along with the colour, so a separate alpha has to be set afterwards with
    // setPenAlpha.
    p.setColor(c);
    item->setPen(p);
}

void FillPattern::setPenWidth(QAbstractGraphicsShapeItem *item, int width)
{
    QPen p = item->pen();
    p.setWidth(storedWidth(width));
    item->setPen(p);
}

void FillPattern::setPenLineType(QAbstractGraphicsShapeItem *item, int lineType)
{
    QPen p = item->pen();
    applyLineType(p, lineType);
    item->setPen(p);
}

void FillPattern::setPenAlpha(QAbstractGraphicsShapeItem *item, int alpha)
{
    QPen p = item->pen();
    QColor c = p.color();
    c.setAlpha(alpha);
    p.setColor(c);
    item->setPen(p);
}
