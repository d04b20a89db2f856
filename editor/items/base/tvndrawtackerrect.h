#ifndef TVNDRAWTACKERRECT_H
#define TVNDRAWTACKERRECT_H

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>

#include "itemtypeid.h"

// The square handle marker of the scene: 5 x 5 around a point, white, above everything.
class TvnDrawTackerRect : public QGraphicsRectItem
{
public:
    TvnDrawTackerRect(const QPointF &p, QGraphicsItem *parent);
    int type() const override { return TackerRectType; }

    // The square around a scene point: (x - 3, y - 3, 5, 5).
    static QRectF squareAt(const QPointF &p) { return QRectF(p.x() - 3, p.y() - 3, 5, 5); }
    // Vertex markers are green with a black outline, and black with a white outline while the
    // item is in edit mode; a marker already in its colour is left alone.
    static void applyMarkerColours(QGraphicsItem *marker, bool editMode);
};

// The disc on a curve's control point while the curve is edited.
class TvnDrawLineTackerRect : public QGraphicsEllipseItem
{
public:
    TvnDrawLineTackerRect(const QPointF &p, QGraphicsItem *parent);
    int type() const override { return LineTackerRectType; }
};

// A dotted guide line from a curve's control point to one of its ends.
class TvnDrawLineEx : public QGraphicsLineItem
{
public:
    TvnDrawLineEx(const QPointF &p1, const QPointF &p2, QGraphicsItem *parent);
    int type() const override { return LineExType; }
};

#endif
