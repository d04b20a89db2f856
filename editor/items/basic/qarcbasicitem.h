#ifndef QARCBASICITEM_H
#define QARCBASICITEM_H

#include "qbasicgraphicsitem.h"
#include "qarcitem.h"

// The QArcItem that the drawing tools place, with its permission record.
class QArcBasicItem : public QArcItem, public QBasicGraphicsItem
{
public:
    QArcBasicItem() = default;

    int type() const override { return ArcBasicItemType; }
    QArcBasicItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
};

QDataStream &operator<<(QDataStream &out, QArcBasicItem *item);
QDataStream &operator>>(QDataStream &in, QArcBasicItem *item);

#endif
