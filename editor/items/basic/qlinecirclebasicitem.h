/*
 * Joins QLineCircleItem and the permission record in one class with its own type number.
 */
#ifndef QLINECIRCLEBASICITEM_H
#define QLINECIRCLEBASICITEM_H

#include "qbasicgraphicsitem.h"
#include "qlinecircleitem.h"

// The QLineCircleItem that the drawing tools place, with its permission record.
class QLineCircleBasicItem : public QLineCircleItem, public QBasicGraphicsItem
{
public:
    QLineCircleBasicItem() = default;
    // Clone passes a path already mapped to the scene and a null parent here, so the path's
    // coordinates carry the source's place.
    QLineCircleBasicItem(const QPainterPath &path, QGraphicsItem *parent);

    int type() const override { return LineCircleBasicItemType; }
    QLineCircleBasicItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
};

QDataStream &operator<<(QDataStream &out, QLineCircleBasicItem *item);
QDataStream &operator>>(QDataStream &in, QLineCircleBasicItem *item);

#endif
