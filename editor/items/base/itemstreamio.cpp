/*
 * Writes and reads the tag and the id list in one fixed order, tag first, and holds the shared
 * rules for position, angle and pen. Reading fills a plain TagAndIds, so a shape can finish
 * reading its record before applyTagAndIds puts the values on the item.
 */
#include "itemstreamio.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QtMath>

#include "itemdatakey.h"
#include "streamlists.h"

void ItemStreamIO::writeTagAndIds(QDataStream &out, const QGraphicsItem *item)
{
    out << qint32(item->data(ItemTagKey).toInt());
    writeIds(out, item);
}

void ItemStreamIO::writeIds(QDataStream &out, const QGraphicsItem *item)
{
    out << item->data(ItemIdListKey).toStringList();
}

ItemStreamIO::TagAndIds ItemStreamIO::readTagAndIds(QDataStream &in)
{
    TagAndIds values;
    in >> values.tag;
    readTextList(in, values.ids);
    return values;
}

void ItemStreamIO::applyTagAndIds(QGraphicsItem *item, const TagAndIds &values)
{
    item->setData(ItemTagKey, int(values.tag));
    item->setData(ItemIdListKey, values.ids);
}

QPointF ItemStreamIO::scenePosition(const QGraphicsItem *item)
{
    const QGraphicsItem *parent = item->parentItem();
    // pos() is in the parent's coordinates, so the parent does the mapping; without a parent it is
    // a scene position already.
    return parent ? parent->mapToScene(item->pos()) : item->pos();
}

bool ItemStreamIO::isStoredAngle(double degrees)
{
    // The limit is 2147483647 / 16 = 134217727; NaN and the infinities fail the first test.
    return qIsFinite(degrees) && qAbs(degrees) <= kMaxAngleDegrees;
}

void ItemStreamIO::markDamaged(QDataStream &in)
{
    in.setStatus(QDataStream::ReadCorruptData);
}

QPen ItemStreamIO::defaultPen()
{
    QPen pen;
    pen.setWidth(0);
    return pen;
}
