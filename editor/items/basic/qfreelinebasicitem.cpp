/*
 * Gives QFreeLineItem with a permission record its copy, compile and stream forms, and registers
 * the class under its type number.
 */
#include "qfreelinebasicitem.h"

#include "itemcloner.h"
#include "itemkindregistry.h"

QFreeLineBasicItem::QFreeLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QFreeLineItem(path, parent)
{
}

QFreeLineBasicItem *QFreeLineBasicItem::Clone()
{
    // The shape class is named explicitly so that its copyInto runs; cloneBasicShape then adds the
    // record, which that class knows nothing of.
    return cloneBasicShape<QFreeLineItem>(this, new QFreeLineBasicItem());
}

void QFreeLineBasicItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    QFreeLineItem::compile(sceneIndex, compileState, itemIndex);
    QBasicGraphicsItem::compile(sceneIndex, compileState, itemIndex);
}

QDataStream &operator<<(QDataStream &out, QFreeLineBasicItem *item)
{
    writeBasicShape(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QFreeLineBasicItem *item)
{
    // The permission record is loaded before the shape's fields are applied, since it precedes the
    // item id in the stream.
    readBasicShape(in, item);
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QFreeLineBasicItem> kQFreeLineBasicItemKind(FreeLineBasicItemType, true);
} // namespace

QFreeLineBasicItem *ItemCloner::clone(QFreeLineBasicItem *item)
{
    return item->Clone();
}
