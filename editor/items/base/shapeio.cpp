#include "shapeio.h"

#include <QGraphicsItem>

#include "itemkindregistry.h"

bool ShapeIO::handles(int type)
{
    return ItemKindRegistry::shape(type) != nullptr;
}

bool ShapeIO::write(QDataStream &out, QGraphicsItem *item)
{
    const ItemKindRegistry::ShapeKind *kind = item ? ItemKindRegistry::shape(item->type()) : nullptr;
    return kind && kind->write(out, item);
}

QGraphicsItem *ShapeIO::read(QDataStream &in, int type)
{
    const ItemKindRegistry::ShapeKind *kind = ItemKindRegistry::shape(type);
    return kind ? kind->read(in) : nullptr;
}

QGraphicsItem *ShapeIO::clone(QGraphicsItem *item)
{
    const ItemKindRegistry::ShapeKind *kind = item ? ItemKindRegistry::shape(item->type()) : nullptr;
    return kind ? kind->clone(item) : nullptr;
}
