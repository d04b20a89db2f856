/*
 * Turns a finished drag into an arc. The release builds the default arc at the drag's top-left
 * corner, then scales it from its own bounding box, and endRelease selects it and leaves the tool.
 */
#include "tvndrawarctool.h"

#include "qarcbasicitem.h"
#include "editedscene.h"

void TvnDrawArcTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *)
{
    beginRelease(scene);
    QArcBasicItem *item = nullptr;
    if (auto *s = qobject_cast<EditedScene *>(scene)) {
        const Drag drag = dragOf(s);
        item = createItem(drag.rect.topLeft(), s);
        if (item && drag.sized) {
            const QRectF b = item->boundingRect();
            const qreal a = b.height() > 0 ? b.width() / b.height() : 1.0;
            const qreal w = drag.rect.width(), h = drag.rect.height();
            // The longer drag side sets the scale and the ratio gives the other side. With a ratio
            // of 1, a drag of 200 x 50 gives an arc of 200 x 200, which reaches below the dragged
            // rectangle.
            if (w > h) {
                item->setWidth(w);
                item->setHeight(w / a);
            } else {
                item->setWidth(a * h);
                item->setHeight(h);
            }
        }
    }
    endRelease(scene, item);
}

QArcBasicItem *TvnDrawArcTool::createItem(const QPointF &topLeft, QGraphicsScene *scene)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    if (!s)
        return nullptr;
    auto *item = new QArcBasicItem;
    item->setPos(topLeft);
    item->setBackColor(QColor(255, 255, 255, 255));
    registerNewItem(s, item, item);
    item->setLineType(0);
    finishBoxItem(s, item, item, item->mapRectToScene(item->rect));
    return item;
}
