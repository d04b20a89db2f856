/*
 * Gives QElipseItem with a permission record its copy, compile and stream forms; the streams run
 * the shape's own operators on a buffer and splice the record in front of the item id.
 */
#include "qelipsebasicitem.h"

#include "basicshapesplice.h"
#include "itemcloner.h"
#include "itemkindregistry.h"

QElipseBasicItem::QElipseBasicItem(const QRectF &rect) : QElipseItem(rect)
{
}

QElipseBasicItem *QElipseBasicItem::Clone()
{
    // The copy is built on copyRect() first, and copyInto then works on that object.
    return cloneBasicShape<QElipseItem>(this, new QElipseBasicItem(copyRect()));
}

void QElipseBasicItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    QElipseItem::compile(sceneIndex, compileState, itemIndex);
    QBasicGraphicsItem::compile(sceneIndex, compileState, itemIndex);
}

QDataStream &operator<<(QDataStream &out, QElipseBasicItem *item)
{
    writeSplicedShape<QElipseItem>(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QElipseBasicItem *item)
{
    // These 19 types must match, in order, what the shape's writer emits before the item id. A
    // missing or wrong entry would make loadSecurity start at the wrong byte.
    readSplicedShape<QElipseItem>(in, item, {StreamField::Color, StreamField::Int32, StreamField::PointF, StreamField::PointF, StreamField::String, StreamField::Int32, StreamField::Int32, StreamField::Int32, StreamField::Double, StreamField::Color, StreamField::Color, StreamField::Int32, StreamField::Int32, StreamField::StringList, StreamField::PointF, StreamField::Bool, StreamField::Int32, StreamField::StringList, StreamField::Float});
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QElipseBasicItem> kQElipseBasicItemKind(ElipseBasicItemType, true);
} // namespace

QElipseBasicItem *ItemCloner::clone(QElipseBasicItem *item)
{
    return item->Clone();
}
