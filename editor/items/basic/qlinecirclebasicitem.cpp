/*
 * Gives QLineCircleItem with a permission record its copy, compile and stream forms, and registers
 * the class under its type number.
 */
#include "qlinecirclebasicitem.h"

#include "itemcloner.h"
#include "itemkindregistry.h"

QLineCircleBasicItem::QLineCircleBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QLineCircleItem(path, parent)
{
}

QLineCircleBasicItem *QLineCircleBasicItem::Clone()
{
    // The parentless copy is built from the path in scene coordinates. For an unrotated, unscaled
    // top-level source at (100, 50), the path point (5, 5) is passed on as (105, 55).
    return cloneBasicShape<QLineCircleItem>(this, new QLineCircleBasicItem(mapToScene(path()), nullptr));
}

void QLineCircleBasicItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    QLineCircleItem::compile(sceneIndex, compileState, itemIndex);
    QBasicGraphicsItem::compile(sceneIndex, compileState, itemIndex);
}

QDataStream &operator<<(QDataStream &out, QLineCircleBasicItem *item)
{
    writeBasicShape(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QLineCircleBasicItem *item)
{
    readBasicShape(in, item);
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QLineCircleBasicItem> kQLineCircleBasicItemKind(LineCircleBasicItemType, true);
} // namespace

QLineCircleBasicItem *ItemCloner::clone(QLineCircleBasicItem *item)
{
    return item->Clone();
}
