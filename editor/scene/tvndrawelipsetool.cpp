/*
 * Creates an ellipse when the drag ends. The item starts as 100 x 100 at the drag's top-left
 * corner, and a sized drag then replaces both measures independently, so the proportions follow
 * the drag.
 */
#include "tvndrawelipsetool.h"

#include "qelipsebasicitem.h"
#include "editedscene.h"

void TvnDrawElipseTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    beginRelease(scene);
    QElipseBasicItem *item = nullptr;
    if (s) {
        const Drag drag = dragOf(s);
        item = createItem(drag.rect.topLeft(), s);
        // The size follows the creation, inside the same undo step.
        if (drag.sized) {
            item->setWidth(drag.rect.width());
            item->setHeight(drag.rect.height());
        }
    }
    endRelease(scene, item);
}

QElipseBasicItem *TvnDrawElipseTool::createItem(const QPointF &topLeft, EditedScene *scene)
{
    auto *item = new QElipseBasicItem(QRectF(topLeft, QSizeF(100, 100)));
    registerNewItem(scene, item, item);
    // The item's rectangle is in item coordinates, so it is mapped to the scene before it is
    // passed on.
    finishBoxItem(scene, item, item, item->mapRectToScene(item->rect()));
    return item;
}
