/*
 * Creates a rectangle when the drag ends. Its final geometry is worked out before the item exists,
 * so nothing is resized after registration.
 */
#include "tvndrawrecttool.h"

#include "qrectbasicitem.h"
#include "editedscene.h"

void TvnDrawRectTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    beginRelease(scene);
    QGraphicsItem *item = s ? createItem(s->m_pressPos, s) : nullptr;
    endRelease(scene, item);
}

QRectBasicItem *TvnDrawRectTool::createItem(const QPointF &pressPos, EditedScene *scene)
{
    const Drag drag = dragOf(scene);
    QRectF r(pressPos, QSizeF(100, 100));
    // For a press at (100, 100) and a release at (95, 104), the left edge moves to 95 while the
    // right stays at 200, giving 105 x 100.
    r.setLeft(drag.rect.left());
    r.setTop(drag.rect.top());
    if (drag.sized)
        r = drag.rect;
    auto *item = new QRectBasicItem(r, nullptr);
    registerNewItem(scene, item, item);
    finishBoxItem(scene, item, item, item->sceneBoundingRect());
    return item;
}
