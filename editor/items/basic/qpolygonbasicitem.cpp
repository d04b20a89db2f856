/*
 * Gives QPolygonItem with a permission record its copy, compile and stream forms, and registers
 * the class under its type number.
 */
#include "qpolygonbasicitem.h"

#include "itemcloner.h"
#include "itemkindregistry.h"

QPolygonBasicItem::QPolygonBasicItem(const QPolygonF &polygon) : QPolygonItem(polygon)
{
}

QPolygonBasicItem *QPolygonBasicItem::Clone()
{
    return cloneBasicShape<QPolygonItem>(this, new QPolygonBasicItem());
}

void QPolygonBasicItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    QPolygonItem::compile(sceneIndex, compileState, itemIndex);
    QBasicGraphicsItem::compile(sceneIndex, compileState, itemIndex);
}

QDataStream &operator<<(QDataStream &out, QPolygonBasicItem *item)
{
    // The item id is written after the record and not by writeTo, so the stream differs from a
    // plain QPolygonItem's.
    writeBasicShape(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QPolygonBasicItem *item)
{
    readBasicShape(in, item);
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QPolygonBasicItem> kQPolygonBasicItemKind(PolygonBasicItemType, true);
} // namespace

QPolygonBasicItem *ItemCloner::clone(QPolygonBasicItem *item)
{
    // The item must not be null; the copy comes from Clone and therefore includes the permission
    // record.
    return item->Clone();
}
