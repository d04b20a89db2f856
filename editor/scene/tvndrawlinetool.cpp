/*
 * Creates a straight line when the drag ends, from the scene's press point to its release point.
 * The item gets a handle at both ends before its creation is pushed.
 */
#include "tvndrawlinetool.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>

#include "qlinebasicitem.h"
#include "editedscene.h"

void TvnDrawLineTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    dropPreview(scene);
    QGraphicsItem *item = s ? createItem(s->m_pressPos, s->m_releasePos, s) : nullptr;
    if (item)
        item->setSelected(true);
    event->accept();
    setViewCursor(scene, Qt::ArrowCursor);
    g_currentShapeId = 0;
}

QLineBasicItem *TvnDrawLineTool::createItem(const QPointF &start, const QPointF &end, EditedScene *scene)
{
    // A click without a drag would give a line of no length, so the end moves away: a click at
    // (20, 30) gives a line to (120, 130).
    const QPointF to = samePoint(end, start) ? start + QPointF(100, 100) : end;
    QPainterPath path(start);
    path.lineTo(to);
    auto *item = new QLineBasicItem(path, nullptr);
    registerNewItem(scene, item, item);
    addVertexHandle(scene, item, start);
    addVertexHandle(scene, item, to);
    pushCreation(scene, item);
    return item;
}
