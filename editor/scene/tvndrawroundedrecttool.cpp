/*
 * Creates a rounded rectangle when the drag ends. createItem places and registers the default
 * shape at the drag's top-left corner, and a sized drag then sets width and height separately,
 * without keeping proportions.
 */
#include "tvndrawroundedrecttool.h"

#include "qroundedrectbasic.h"
#include "editedscene.h"

void TvnDrawRoundedRectTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *)
{
    beginRelease(scene);
    QRoundedRectBasic *item = nullptr;
    if (auto *s = qobject_cast<EditedScene *>(scene)) {
        const Drag drag = dragOf(s);
        item = createItem(drag.rect.topLeft(), s);
        if (item && drag.sized) {
            item->setWidth(drag.rect.width());
            item->setHeight(drag.rect.height());
        }
    }
    endRelease(scene, item);
}

QRoundedRectBasic *TvnDrawRoundedRectTool::createItem(const QPointF &topLeft, QGraphicsScene *scene)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    if (!s)
        return nullptr;
    auto *item = new QRoundedRectBasic;
    item->setPos(topLeft);
    item->setBackColor(QColor(255, 255, 255, 255));
    registerNewItem(s, item, item);
    // This runs before any drag size is applied, so the bounds passed here are those of the
    // default shape.
    finishBoxItem(s, item, item, item->sceneBoundingRect());
    return item;
}
