/*
 * Joins QElipseItem and the permission record in one class with its own type number.
 */
#ifndef QELIPSEBASICITEM_H
#define QELIPSEBASICITEM_H

#include "qbasicgraphicsitem.h"
#include "qelipseitem.h"

// The QElipseItem that the drawing tools place, with its permission record.
class QElipseBasicItem : public QElipseItem, public QBasicGraphicsItem
{
public:
    QElipseBasicItem() = default;
    explicit QElipseBasicItem(const QRectF &rect);

    int type() const override { return ElipseBasicItemType; }
    QElipseBasicItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
};

// The overload is chosen by the pointer's static type: through a QElipseItem pointer the plain
// operators run and the record is left out.
QDataStream &operator<<(QDataStream &out, QElipseBasicItem *item);
QDataStream &operator>>(QDataStream &in, QElipseBasicItem *item);

#endif
