/*
 * Joins QFoldLineItem and the permission record in one class with its own type number.
 */
#ifndef QFOLDLINEBASICITEM_H
#define QFOLDLINEBASICITEM_H

#include "qbasicgraphicsitem.h"
#include "qfoldlineitem.h"

// The QFoldLineItem that the drawing tools place, with its permission record.
class QFoldLineBasicItem : public QFoldLineItem, public QBasicGraphicsItem
{
public:
    QFoldLineBasicItem() = default;
    QFoldLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);

    int type() const override { return FoldLineBasicItemType; }
    // The covariant return type keeps the Basic class visible to callers, who receive a new object
    // that they must delete or hand to an owner.
    QFoldLineBasicItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
};

QDataStream &operator<<(QDataStream &out, QFoldLineBasicItem *item);
QDataStream &operator>>(QDataStream &in, QFoldLineBasicItem *item);

#endif
