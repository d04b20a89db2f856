/*
 * Joins QFreeLineItem and the permission record in one class with its own type number.
 */
#ifndef QFREELINEBASICITEM_H
#define QFREELINEBASICITEM_H

#include "qbasicgraphicsitem.h"
#include "qfoldlineitem.h"

// The QFreeLineItem that the drawing tools place, with its permission record.
class QFreeLineBasicItem : public QFreeLineItem, public QBasicGraphicsItem
{
public:
    QFreeLineBasicItem() = default;
    QFreeLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);

    // The number differs from the plain shape's FreeLineItemType, so a reader knows from it
    // whether a permission record is in the stream.
    int type() const override { return FreeLineBasicItemType; }
    QFreeLineBasicItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
};

QDataStream &operator<<(QDataStream &out, QFreeLineBasicItem *item);
QDataStream &operator>>(QDataStream &in, QFreeLineBasicItem *item);

#endif
