/*
 * Paints, copies and streams a chain of segments whose end mark, if there is one, is stored in the
 * same path as its last sub-path. Painting therefore has to split the path, while copying can take
 * it whole.
 */
#include "qlinecircleitem.h"
#include "itemcloner.h"
#include "itemkindregistry.h"
#include "shapestream.h"

QLineCircleItem::QLineCircleItem()
{
    setLineType(1);
    setLineWidth(1);
}

QLineCircleItem::QLineCircleItem(const QPainterPath &path, QGraphicsItem *parent) : LinePenItem(path, parent)
{
    setLineType(1);
    setLineWidth(1);
}

void QLineCircleItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    QList<QPolygonF> polygons = path().toSubpathPolygons(QTransform());
    QPainterPath mark;
    // Taking the mark off leaves only the line: of three sub-paths with a mark, two are stroked
    // and the third is filled.
    if (hasEndMark() && !polygons.isEmpty())
        mark.addPolygon(polygons.takeLast());
    QPainterPath line;
    for (const QPolygonF &polygon : polygons)
        line.addPolygon(polygon);
    paintLine(painter, option, line, mark);
}

QGraphicsItem *QLineCircleItem::Clone()
{
    // The path is already in scene coordinates, so copyInto sets no position.
    auto *copy = new QLineCircleItem(mapToScene(path()), nullptr);
    copyInto(copy);
    return copy;
}

void QLineCircleItem::copyInto(QLineCircleItem *copy)
{
    copy->setPen(pen());
    copy->setLineType(getLineType());
    // The copied path already ends with the mark, so only its type is stored and nothing is
    // rebuilt.
    copy->arrowType = arrowType;
    copy->m_itemId = m_itemId;
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
}

QList<QPointF> QLineCircleItem::getEndPoints() const
{
    QList<QPointF> points;
    const QList<QPolygonF> segments = segmentList();
    // Each segment starts where the one before it ended, so later starts are skipped: three
    // segments give four points.
    for (int i = 0; i < segments.size(); ++i) {
        const QPolygonF s = mapToScene(segments.at(i));
        if (i == 0)
            points.append(s.first());
        points.append(s.last());
    }
    return points;
}

QDataStream &operator<<(QDataStream &out, QLineCircleItem *item)
{
    return writeShapeStream(out, item);
}

QDataStream &operator>>(QDataStream &in, QLineCircleItem *item)
{
    return readShapeStream(in, item);
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QLineCircleItem> kQLineCircleItemKind(LineCircleItemType);
} // namespace

QGraphicsItem *ItemCloner::clone(QLineCircleItem *item)
{
    return item->Clone();
}
