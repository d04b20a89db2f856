/*
 * Gives QArcItem with a permission record its copy, compile and stream forms, and registers the
 * class under its type number so that it can be handled without naming it.
 */
#include "qarcbasicitem.h"

#include "itemcloner.h"
#include "itemkindregistry.h"

QArcBasicItem *QArcBasicItem::Clone()
{
    return cloneBasicShape<QArcItem>(this, new QArcBasicItem());
}

void QArcBasicItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    QArcItem::compile(sceneIndex, compileState, itemIndex);
    QBasicGraphicsItem::compile(sceneIndex, compileState, itemIndex);
}

QDataStream &operator<<(QDataStream &out, QArcBasicItem *item)
{
    writeBasicShape(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QArcBasicItem *item)
{
    // The fields, the record and the item id are all read before apply changes the arc.
    readBasicShape(in, item);
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QArcBasicItem> kQArcBasicItemKind(ArcBasicItemType, true);
} // namespace

QArcBasicItem *ItemCloner::clone(QArcBasicItem *item)
{
    return item->Clone();
}
