/*
 * Gives QRectItem with a permission record its copy, compile and stream forms; both stream
 * directions work through a buffer that holds the plain shape's stream without the record.
 */
#include "qrectbasicitem.h"

#include "basicshapesplice.h"
#include "itemcloner.h"
#include "itemkindregistry.h"

QRectBasicItem::QRectBasicItem(const QRectF &rect, QGraphicsItem *parent) : QRectItem(rect, parent)
{
}

QRectBasicItem *QRectBasicItem::Clone()
{
    return cloneBasicShape<QRectItem>(this, new QRectBasicItem());
}

void QRectBasicItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    QRectItem::compile(sceneIndex, compileState, itemIndex);
    QBasicGraphicsItem::compile(sceneIndex, compileState, itemIndex);
}

QDataStream &operator<<(QDataStream &out, QRectBasicItem *item)
{
    writeSplicedShape<QRectItem>(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QRectBasicItem *item)
{
    // Fourteen types, in the order of QRectItem's stream up to its id. A change to that stream
    // must be repeated here, or the record and the fields after the change are read from the wrong
    // place.
    readSplicedShape<QRectItem>(in, item, {StreamField::PointF, StreamField::PointF, StreamField::Color, StreamField::Int32, StreamField::Color, StreamField::Color, StreamField::Int32, StreamField::PointF, StreamField::Int32, StreamField::Bool, StreamField::String, StreamField::Int32, StreamField::Int32, StreamField::StringList});
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QRectBasicItem> kQRectBasicItemKind(RectBasicItemType, true);
} // namespace

QRectBasicItem *ItemCloner::clone(QRectBasicItem *item)
{
    return item->Clone();
}
