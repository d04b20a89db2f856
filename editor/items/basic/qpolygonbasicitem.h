/*
 * Joins QPolygonItem and the permission record in one class with its own type number.
 */
#ifndef QPOLYGONBASICITEM_H
#define QPOLYGONBASICITEM_H

#include "qbasicgraphicsitem.h"
#include "qpolygonitem.h"

// The QPolygonItem that the drawing tools place, with its permission record.
class QPolygonBasicItem : public QPolygonItem, public QBasicGraphicsItem
{
public:
    QPolygonBasicItem() = default;
    // Being explicit, it keeps a bare QPolygonF from turning into a scene item by implicit
    // conversion.
    explicit QPolygonBasicItem(const QPolygonF &polygon);

    int type() const override { return PolygonBasicItemType; }
    QPolygonBasicItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
};

QDataStream &operator<<(QDataStream &out, QPolygonBasicItem *item);
QDataStream &operator>>(QDataStream &in, QPolygonBasicItem *item);

#endif
