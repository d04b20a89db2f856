/*
 * Gives QLineItem with a permission record its copy, compile and stream forms; like the other
 * spliced shapes it buffers the plain shape's stream to place the record before the item id.
 */
#include "qlinebasicitem.h"

#include "basicshapesplice.h"
#include "itemcloner.h"
#include "itemkindregistry.h"

QLineBasicItem::QLineBasicItem(const QPainterPath &path, QGraphicsItem *parent) : QLineItem(path, parent)
{
}

QLineBasicItem *QLineBasicItem::Clone()
{
    return cloneBasicShape<QLineItem>(this, new QLineBasicItem());
}

void QLineBasicItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    QLineItem::compile(sceneIndex, compileState, itemIndex);
    QBasicGraphicsItem::compile(sceneIndex, compileState, itemIndex);
}

QDataStream &operator<<(QDataStream &out, QLineBasicItem *item)
{
    // The splice counts back four bytes from the end of the buffer, so QLineItem's stream must end
    // with its qint32 id.
    writeSplicedShape<QLineItem>(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QLineBasicItem *item)
{
    // Twelve types, from the path to the string list. The item id is not among them, because
    // readSplicedShape copies it after taking out the record.
    readSplicedShape<QLineItem>(in, item, {StreamField::Path, StreamField::Int32, StreamField::Int32, StreamField::Color, StreamField::PointF, StreamField::Bool, StreamField::String, StreamField::Int32, StreamField::Int32, StreamField::Int32, StreamField::Int32, StreamField::StringList});
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QLineBasicItem> kQLineBasicItemKind(LineBasicItemType, true);
} // namespace

QLineBasicItem *ItemCloner::clone(QLineBasicItem *item)
{
    return item->Clone();
}
