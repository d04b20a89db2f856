/*
 * Builds the editor's small scene markers and recolours vertex markers when edit mode changes. The
 * square handle and the disc both take their geometry from squareAt, so at one point they have the
 * same bounds.
 */
#include "tvndrawtackerrect.h"

#include <QBrush>
#include <QPen>

TvnDrawTackerRect::TvnDrawTackerRect(const QPointF &p, QGraphicsItem *parent)
    : QGraphicsRectItem(squareAt(p), parent)
{
    setBrush(QBrush(Qt::white, Qt::SolidPattern));
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    setZValue(9999);
}

void TvnDrawTackerRect::applyMarkerColours(QGraphicsItem *marker, bool editMode)
{
    // The cast accepts rectangles and ellipses alike; null or an item without a brush is left as
    // it is.
    auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(marker);
    if (!shape)
        return;
    QBrush brush = shape->brush();
    QPen pen = shape->pen();
    const QColor wanted = editMode ? QColor(Qt::black) : QColor(Qt::green);
    if (brush.color() == wanted)
        return;
    pen.setColor(editMode ? QColor(Qt::white) : QColor(Qt::black));
    brush.setColor(wanted);
    // A colour set on a NoBrush brush paints nothing, so the style has to become solid as well.
    if (brush.style() == Qt::NoBrush)
        brush.setStyle(Qt::SolidPattern);
    shape->setPen(pen);
    shape->setBrush(brush);
}

TvnDrawLineTackerRect::TvnDrawLineTackerRect(const QPointF &p, QGraphicsItem *parent)
    : QGraphicsEllipseItem(TvnDrawTackerRect::squareAt(p), parent)
{
    setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
}

TvnDrawLineEx::TvnDrawLineEx(const QPointF &p1, const QPointF &p2, QGraphicsItem *parent)
    : QGraphicsLineItem(QLineF(p1, p2), parent)
{
    // A hairline: the guide stays one pixel wide at every zoom.
    setPen(QPen(QBrush(Qt::black), 0, Qt::DotLine));
}
