/*
 * Implements the polyline and the freehand line, which differ mainly in type number, in whether a
 * copy keeps the name and in how the cap code affects the join. Pen handling, painting and the
 * stored fields come from the shared line base, and the helpers here serve both classes. A copy
 * has its geometry in scene coordinates and no position of its own.
 */
#include "qfoldlineitem.h"

#include "itemcloner.h"
#include "itemkindregistry.h"
#include "shapestream.h"

namespace {

// Curves come back flattened to straight pieces, further sub-paths are ignored, and an empty path
// gives an empty polygon.
QPolygonF firstSubpathInScene(const GraphicsPathItemExt *item)
{
    const QList<QPolygonF> polygons = item->path().toSubpathPolygons(QTransform());
    return polygons.isEmpty() ? QPolygonF() : item->mapToScene(polygons.first());
}

template <class T>
void copyLineInto(T *copy, T *source, bool withName)
{
    if (withName)
        copy->setName(source->getName());
    // The source's position is now part of the path: a point (5, 5) on an item at (10, 0) becomes
    // (15, 5). Setting a position on the copy too would shift it twice.
    copy->setPath(source->mapToScene(source->path()));
    copy->setPen(source->pen());
    // The line type follows the pen, since setPen replaces the whole pen.
    copy->setLineType(source->getLineType());
    copy->arrowType = source->arrowType;
    copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
    copy->setFlag(QGraphicsItem::ItemIsMovable, true);
    copy->m_itemId = source->m_itemId;
}

} // namespace

QFoldLineItem::QFoldLineItem()
{
    // The base constructor only stores code 1; this call also applies it to the pen.
    setLineType(1);
}

QFoldLineItem::QFoldLineItem(const QPainterPath &path, QGraphicsItem *parent) : LinePenItem(path, parent)
{
    setLineType(1);
}

void QFoldLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // The end mark is passed apart from the path, so that it gets the solid pen and the fill while
    // the line is only stroked.
    paintLine(painter, option, path(), endMarkPath());
}

QGraphicsItem *QFoldLineItem::Clone()
{
    auto *copy = new QFoldLineItem();
    copyInto(copy);
    return copy;
}

void QFoldLineItem::copyInto(QFoldLineItem *copy)
{
    copyLineInto(copy, this, true);
}

QPolygonF QFoldLineItem::getScenePoints() const
{
    return firstSubpathInScene(this);
}

QFreeLineItem::QFreeLineItem()
{
    setLineType(1);
}

QFreeLineItem::QFreeLineItem(const QPainterPath &path, QGraphicsItem *parent) : LinePenItem(path, parent)
{
    setLineType(1);
}

void QFreeLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    paintLine(painter, option, path(), endMarkPath());
}

QGraphicsItem *QFreeLineItem::Clone()
{
    auto *copy = new QFreeLineItem();
    copyInto(copy);
    return copy;
}

void QFreeLineItem::copyInto(QFreeLineItem *copy)
{
    // A freehand copy does not take over the name, unlike a polyline copy.
    copyLineInto(copy, this, false);
}

QPolygonF QFreeLineItem::getScenePoints() const
{
    return firstSubpathInScene(this);
}

QDataStream &operator<<(QDataStream &out, QFoldLineItem *item)
{
    return writeShapeStream(out, item);
}

QDataStream &operator>>(QDataStream &in, QFoldLineItem *item)
{
    return readShapeStream(in, item);
}

QDataStream &operator<<(QDataStream &out, QFreeLineItem *item)
{
    return writeShapeStream(out, item);
}

QDataStream &operator>>(QDataStream &in, QFreeLineItem *item)
{
    return readShapeStream(in, item);
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QFoldLineItem> kQFoldLineItemKind(FoldLineItemType);
const ShapeKindRegistration<QFreeLineItem> kQFreeLineItemKind(FreeLineItemType);
} // namespace

QGraphicsItem *ItemCloner::clone(QFoldLineItem *item)
{
    return item->Clone();
}

QGraphicsItem *ItemCloner::clone(QFreeLineItem *item)
{
    return item->Clone();
}
