/*
 * Common mouse handling for shapes made by one drag. The corner points come from the scene's
 * m_pressPos and m_releasePos, not from the events, so both must be set before dragOf runs. A
 * release handler calls beginRelease, creates its item and ends with endRelease.
 */
#include "tvndrawboxtool.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

#include "editedscene.h"

void TvnDrawBoxTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    scene->clearSelection();
    event->accept();
}

void TvnDrawBoxTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    if (s && s->m_bPressed)
        drawRubberBand(event->scenePos(), scene);
    TvnDrawTool::mouseMoveEvent(scene, event);
}

void TvnDrawBoxTool::mouseDoubleClickEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
}

TvnDrawBoxTool::Drag TvnDrawBoxTool::dragOf(const EditedScene *scene)
{
    const QPointF a = scene->m_pressPos, b = scene->m_releasePos;
    const qreal w = qAbs(b.x() - a.x()), h = qAbs(b.y() - a.y());
    // A press at (50, 40) and a release at (20, 45) give the rectangle (20, 40, 30, 5), sized
    // because 30 > 10. A drag of exactly 10 x 10 is not sized.
    return Drag{QRectF(qMin(a.x(), b.x()), qMin(a.y(), b.y()), w, h), w > 10 || h > 10};
}

void TvnDrawBoxTool::beginRelease(QGraphicsScene *scene)
{
    dropPreview(scene);
}

void TvnDrawBoxTool::endRelease(QGraphicsScene *scene, QGraphicsItem *created)
{
    if (created)
        created->setSelected(true);
    setViewCursor(scene, Qt::ArrowCursor);
    g_currentShapeId = 0;
}
