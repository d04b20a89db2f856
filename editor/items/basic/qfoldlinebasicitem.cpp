/*
 * Gives QFoldLineItem with a permission record its copy, compile and stream forms, and registers
 * the class under its type number.
 */
#include "qfoldlinebasicitem.h"

#include "itemcloner.h"
#include "itemkindregistry.h"

QFoldLineBasicItem::QFoldLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QFoldLineItem(path, parent)
{
}

QFoldLineBasicItem *QFoldLineBasicItem::Clone()
{
    return cloneBasicShape<QFoldLineItem>(this, new QFoldLineBasicItem());
}

void QFoldLineBasicItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    // Both bases declare compile, so each call names its base; an unqualified call would come back
    // to this override.
    QFoldLineItem::compile(sceneIndex, compileState, itemIndex);
    QBasicGraphicsItem::compile(sceneIndex, compileState, itemIndex);
}

QDataStream &operator<<(QDataStream &out, QFoldLineBasicItem *item)
{
    // The order is the shape's fields, the record, then the item id, and the reader below depends
    // on it.
    writeBasicShape(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QFoldLineBasicItem *item)
{
    readBasicShape(in, item);
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QFoldLineBasicItem> kQFoldLineBasicItemKind(FoldLineBasicItemType, true);
} // namespace

QFoldLineBasicItem *ItemCloner::clone(QFoldLineBasicItem *item)
{
    return item->Clone();
}
