/*
 * Creates the text item on release, between the base class's beginRelease and endRelease; both run
 * on every release, and endRelease gets a null item when the scene is not an EditedScene.
 */
#include "tvndrawtexttool.h"

#include "qsimpletextitem.h"
#include "editedscene.h"

void TvnDrawTextTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    beginRelease(scene);
    QGraphicsItem *item = nullptr;
    if (s) {
        const Drag drag = dragOf(s);
        item = createItem(drag.sized ? drag.rect : QRectF(drag.rect.topLeft(), QSizeF(100, 100)), s);
    }
    endRelease(scene, item);
}

QSimpleTextItem *TvnDrawTextTool::createItem(const QRectF &rect, EditedScene *scene)
{
    auto *item = new QSimpleTextItem(rect, QStringLiteral("Simple Text"));
    registerNewItem(scene, item, item);
    finishBoxItem(scene, item, item, item->sceneBoundingRect());
    return item;
}
