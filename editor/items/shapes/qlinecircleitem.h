#ifndef QLINECIRCLEITEM_H
#define QLINECIRCLEITEM_H

#include "graphicsmultipathitem.h"
#include "itemtypeid.h"
#include "linepenitem.h"

// The curve line: a chain of straight and curved segments, edited segment by segment, with
// an optional end mark as its last sub-path.
class QLineCircleItem : public LinePenItem<GraphicsMultiPathItem>
{
public:
    QLineCircleItem();
    QLineCircleItem(const QPainterPath &path, QGraphicsItem *parent);

    int type() const override { return LineCircleItemType; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *Clone() override;
    // The copy steps of Clone after the copy is made with the path in scene coordinates, on a
    // new object that the caller made (the classes built on this one make theirs).
    void copyInto(QLineCircleItem *copy);
    // The vertices in scene coordinates: the first segment's start, then every segment's end.
    QList<QPointF> getEndPoints() const;

protected:
    // The saved path ends with its saved mark: the type is stored first, so that the rebuild
    // takes that mark off before it makes the new one.
    void applyArrow(int arrow) override
    {
        arrowType = arrow;
        setArrowType(arrow);
    }
};

QDataStream &operator<<(QDataStream &out, QLineCircleItem *item);
QDataStream &operator>>(QDataStream &in, QLineCircleItem *item);

#endif
