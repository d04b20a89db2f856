/*
 * Joins QRectItem and the permission record in one class with its own type number.
 */
#ifndef QRECTBASICITEM_H
#define QRECTBASICITEM_H

#include "qbasicgraphicsitem.h"
#include "qrectitem.h"

// The QRectItem that the drawing tools place, with its permission record.
class QRectBasicItem : public QRectItem, public QBasicGraphicsItem
{
public:
    QRectBasicItem() = default;
    QRectBasicItem(const QRectF &rect, QGraphicsItem *parent);

    int type() const override { return RectBasicItemType; }
    // The result is a new object that includes the permission record, which QRectItem's own copy
    // steps do not cover.
    QRectBasicItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
};

QDataStream &operator<<(QDataStream &out, QRectBasicItem *item);
QDataStream &operator>>(QDataStream &in, QRectBasicItem *item);

#endif
