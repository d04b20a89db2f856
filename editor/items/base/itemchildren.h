#ifndef ITEMCHILDREN_H
#define ITEMCHILDREN_H

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QTransform>

#include "itemtypeid.h"
#include "qsimpletextitem.h"

// Small operations on the children of a composite item, shared by the item families.
namespace ItemChildren {

inline QSimpleTextItem *asText(QGraphicsItem *item)
{
    return item && item->type() == SimpleTextItemType ? static_cast<QSimpleTextItem *>(item) : nullptr;
}

// Takes a child out of its group and scene, as a group's own removal would leave it in the scene.
inline void detach(QGraphicsItem *child)
{
    if (auto *group = child->group())
        group->removeFromGroup(child);
    if (child->scene())
        child->scene()->removeItem(child);
}

// Scales a vector picture so that it covers a size; a picture that did not load, or an empty
// size, leaves it as it is.
inline void coverSize(QGraphicsSvgItem *svg, qreal width, qreal height)
{
    const QRectF own = svg->sceneBoundingRect();
    if (own.width() > 0 && own.height() > 0 && width > 0 && height > 0)
        svg->setTransform(QTransform::fromScale(width / own.width(), height / own.height()), true);
}

} // namespace ItemChildren

#endif // ITEMCHILDREN_H
