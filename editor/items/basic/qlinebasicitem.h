/*
 * Joins QLineItem and the permission record in one class with its own type number.
 */
#ifndef QLINEBASICITEM_H
#define QLINEBASICITEM_H

#include "qbasicgraphicsitem.h"
#include "qlineitem.h"

// The QLineItem that the drawing tools place, with its permission record.
class QLineBasicItem : public QLineItem, public QBasicGraphicsItem
{
public:
    QLineBasicItem() = default;
    QLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);

    int type() const override { return LineBasicItemType; }
    QLineBasicItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
};

// Streaming through a QLineItem pointer selects the plain shape's operators instead, which neither
// write nor expect the record.
QDataStream &operator<<(QDataStream &out, QLineBasicItem *item);
QDataStream &operator>>(QDataStream &in, QLineBasicItem *item);

#endif
