#include "itemgeometry.h"

#include <QGraphicsItem>

#include "itemmodifier.h"
#include "itemtypeid.h"
#include "qpixmapitem.h"

void ItemGeometry::refreshPictureChildren(QGraphicsItem *item)
{
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        if (child->type() == PixmapItemType)
            static_cast<QPixmapItem *>(child)->setRect(child->sceneBoundingRect());
}

void ItemGeometry::apply(QGraphicsItem *item, const QSizeF &size, const QPointF &topLeft)
{
    ItemModifier modifier(item);
    modifier.setWidth(size.width());
    modifier.setHeight(size.height());
    // The corner is the scene bounding rectangle's; the item has no parent at this level, so
    // its position is the corner less its own bounding rectangle's corner.
    item->setPos(topLeft - item->boundingRect().topLeft());
}
