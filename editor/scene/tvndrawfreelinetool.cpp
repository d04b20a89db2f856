/*
 * Records the pointer's path between press and release as one shape. The press puts the item on
 * the scene with its undo step, each recorded move rebuilds the whole path, and the release only
 * lets go of the item. A non-null m_item means that a stroke is running; m_points holds its points
 * in scene coordinates.
 */
#include "tvndrawfreelinetool.h"

#include <QGraphicsSceneMouseEvent>

#include "qfreelinebasicitem.h"
#include "editedscene.h"

QFreeLineBasicItem *TvnDrawFreeLineTool::createItem(const QPointF &p, EditedScene *scene)
{
    m_points = {p};
    auto *item = new QFreeLineBasicItem(QPainterPath(p), nullptr);
    registerNewItem(scene, item, item);
    m_item = item;
    addVertexHandle(scene, item, p);
    pushCreation(scene, item);
    return item;
}

void TvnDrawFreeLineTool::reset()
{
    m_item = nullptr;
    m_points.clear();
    m_moveCount = 0;
}

void TvnDrawFreeLineTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    if (!s)
        return;
    if (event->button() == Qt::LeftButton) {
        if (m_item) {
            // A stroke whose release never came: it ends here.
            endStroke(scene, event);
            return;
        }
        QGraphicsItem *item = createItem(event->scenePos(), s);
        scene->clearSelection();
        item->setSelected(true);
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        endStroke(scene, event);
    }
}

void TvnDrawFreeLineTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (m_item) {
        const QPointF p = event->scenePos();
        // With handles enabled the stroke is thinned: three moves are skipped and the fourth is
        // recorded with a handle, so ten moves record the 4th and the 8th. Without handles every
        // move is recorded and none gets a handle.
        if (m_item->m_bHandlesEnabled) {
            ++m_moveCount;
            if (m_moveCount <= 3) {
                // The early return bypasses the base class's move handling, so the cursor is set
                // here.
                setViewCursor(scene, Qt::CrossCursor);
                return;
            }
            m_moveCount = 0;
            addVertexHandle(scene, m_item, p);
        }
        m_points.append(p);
        // The points stay in scene coordinates and are mapped afresh on each rebuild, because
        // setPath takes item coordinates.
        QPainterPath path(m_item->mapFromScene(m_points.first()));
        for (int i = 1; i < m_points.size(); ++i)
            path.lineTo(m_item->mapFromScene(m_points.at(i)));
        m_item->setPath(path);
        m_item->setSelected(true);
        event->accept();
    }
    TvnDrawTool::mouseMoveEvent(scene, event);
}

void TvnDrawFreeLineTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    scene->clearSelection();
    // reset() clears m_item, so the pointer is kept first to select the stroke afterwards.
    QGraphicsItem *stroke = m_item;
    reset();
    if (stroke)
        stroke->setSelected(true);
    event->accept();
    g_currentShapeId = 0;
}

void TvnDrawFreeLineTool::endStroke(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem *stroke = m_item;
    reset();
    if (stroke) {
        scene->clearSelection();
        stroke->setSelected(true);
        event->accept();
    }
    g_currentShapeId = 0;
}

void TvnDrawFreeLineTool::mouseDoubleClickEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
}

void TvnDrawFreeLineTool::endDrawing(QGraphicsScene *scene)
{
    reset();
    TvnDrawTool::endDrawing(scene);
}

void TvnDrawFreeLineTool::forgetScene(QGraphicsScene *scene)
{
    TvnDrawTool::forgetScene(scene);
    // A stroke on another scene is left alone.
    if (m_item && m_item->scene() == scene) {
        m_item = nullptr; // the scene frees it, with the stack that holds its step
        reset();
    }
}
