/*
 * Maps a panel model name to a keyboard page size and rescales a scene to such a page.
 * pageSizeFor() returns -1 x -1 for an unmatched name, which fit() turns away through its size
 * check. fit() takes the old page from the scene rectangle, so the scale factors must be worked
 * out before setPageRect() puts the new page in place.
 */
#include "keyboardfitter.h"

#include "itemmodifier.h"
#include "itemtypeid.h"
#include "qpixmapitem.h"
#include "editedscene.h"

QSize KeyboardFitter::pageSizeFor(const QString &modelName)
{
    static const char *const small[] = {"043", "050", "035", "3.5", "4.3"};
    static const char *const large[] = {"070", "102", "7.0"};
    for (const char *key : small)
        if (modelName.contains(QLatin1String(key)))
            return QSize(260, 180);
    for (const char *key : large)
        if (modelName.contains(QLatin1String(key)))
            return QSize(320, 230);
    return QSize();
}

void KeyboardFitter::fit(EditedScene *scene, const QSize &page)
{
    if (!scene || page.width() <= 0 || page.height() <= 0)
        return;
    // Old size over new size, so lengths are divided by it: from 320 to 260 wide, fx is about
    // 1.23.
    const qreal fx = qreal(int(scene->sceneRect().width())) / page.width();
    const qreal fy = qreal(int(scene->sceneRect().height())) / page.height();
    const QList<QGraphicsItem *> tops = scene->TopItems();
    for (QGraphicsItem *item : tops)
        item->setSelected(false);
    // An empty old page has no scale to take from.
    if (fx > 0 && fy > 0) {
        for (QGraphicsItem *item : tops) {
            const QRectF r = item->boundingRect();
            // Scales the visible left edge, not the origin: an edge at 64 lands at 52 when 320
            // becomes 260.
            item->setX((r.x() + item->scenePos().x()) / fx - r.x());
            item->setY((r.y() + item->scenePos().y()) / fy - r.y());
            const QList<QGraphicsItem *> children = item->childItems();
            for (QGraphicsItem *child : children)
                if (child->type() == PixmapItemType)
                    static_cast<QPixmapItem *>(child)->setRect(child->sceneBoundingRect());
            ItemModifier modifier(item);
            modifier.setWidth(item->sceneBoundingRect().width() / fx);
            modifier.setHeight(item->sceneBoundingRect().height() / fy);
        }
    }
    scene->setPageRect(0, 0, page.width(), page.height());
    scene->refreshHandles(false);
}
