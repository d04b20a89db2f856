#ifndef QFOLDLINEITEM_H
#define QFOLDLINEITEM_H

#include "graphicspathitemext.h"
#include "itemtypeid.h"
#include "linepenitem.h"

// The polyline: a path of straight segments with a handle on each vertex and an optional
// end mark at its last point.
class QFoldLineItem : public LinePenItem<GraphicsPathItemExt>
{
public:
    QFoldLineItem();
    QFoldLineItem(const QPainterPath &path, QGraphicsItem *parent);

    int type() const override { return FoldLineItemType; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *Clone() override;
    // The copy steps of Clone, on a new object that the caller made as Clone makes its own
    // (the classes built on this one make theirs).
    void copyInto(QFoldLineItem *copy);
    // The line's points in scene coordinates.
    QPolygonF getScenePoints() const;
};

// The freehand line: a free-form path; its end-cap code sets the pen's join as well.
class QFreeLineItem : public LinePenItem<GraphicsPathItemExt>
{
public:
    QFreeLineItem();
    QFreeLineItem(const QPainterPath &path, QGraphicsItem *parent);

    int type() const override { return FreeLineItemType; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *Clone() override;
    // The copy steps of Clone, on a new object that the caller made as Clone makes its own
    // (the classes built on this one make theirs).
    void copyInto(QFreeLineItem *copy);
    QPolygonF getScenePoints() const;

protected:
    bool capSetsJoin() const override { return true; }
};

QDataStream &operator<<(QDataStream &out, QFoldLineItem *item);
QDataStream &operator>>(QDataStream &in, QFoldLineItem *item);
QDataStream &operator<<(QDataStream &out, QFreeLineItem *item);
QDataStream &operator>>(QDataStream &in, QFreeLineItem *item);

#endif
