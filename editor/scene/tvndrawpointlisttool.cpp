/*
 * Builds a shape from successive clicks while a floating last vertex follows the pointer. The
 * first press creates the item and its undo step, moves rewrite the last entry of m_points and
 * pass all points to setShapePoints, and further presses fix that vertex. Handles are added only
 * for fixed vertices, so while drawing there can be one more point than handles. settle ends the
 * shape, and finish also leaves the tool.
 */
#include "tvndrawpointlisttool.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

#include "tvndrawitembase.h"
#include "editedscene.h"

QGraphicsItem *TvnDrawPointListTool::createItem(const QPointF &p, EditedScene *scene)
{
    m_points = {p};
    QGraphicsItem *item = newShape(p);
    TvnDrawItemBase *base = EditedScene::drawBase(item);
    registerNewItem(scene, item, base);
    m_item = item;
    addVertexHandle(scene, base, p);
    pushCreation(scene, item);
    return item;
}

void TvnDrawPointListTool::settle()
{
    m_item = nullptr;
    m_points.clear();
    g_drawingBusy = 0;
}

void TvnDrawPointListTool::endOnOtherScene(QGraphicsScene *here)
{
    // An item that was taken off its scene has a null scene and so ends here too. Only settle is
    // called, which keeps the tool current for a new shape on this scene.
    if (m_item && m_item->scene() != here)
        settle();
}

void TvnDrawPointListTool::finish()
{
    settle();
    g_currentShapeId = 0;
}

void TvnDrawPointListTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    if (!s)
        return;
    endOnOtherScene(scene);
    const QPointF p = event->scenePos();
    const Qt::MouseButton button = event->button();
    // A repeated left press must not add a second vertex on the same spot, so it only renews the
    // selection.
    if (samePoint(p, m_lastClick)) {
        // The second press of a double click, or a right click where the last click was.
        if (button == Qt::LeftButton) {
            if (m_item)
                m_item->setSelected(true);
            event->accept();
            return;
        }
        if (button == Qt::RightButton) {
            if (m_item)
                m_item->setSelected(true);
            event->accept();
            finish();
            return;
        }
    }
    m_lastClick = p;
    if (button == Qt::RightButton) {
        // The floating vertex stays in the shape as its last vertex.
        if (m_item) {
            // The moves have already put this vertex into m_points and the shape; only its handle
            // is missing.
            addVertexHandle(scene, EditedScene::drawBase(m_item), p);
            scene->clearSelection();
            m_item->setSelected(true);
            event->accept();
        }
        finish();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    if (!m_item) {
        QGraphicsItem *item = createItem(p, s);
        scene->clearSelection();
        item->setSelected(true);
        event->accept();
        g_drawingBusy = 1;
        return;
    }
    // The floating vertex stays where it is and a copy becomes the new floating one. Clicking A
    // gives A; moving to B gives A, B; clicking there gives A, B, B; moving on to C gives A, B, C.
    m_points.append(p);
    m_item->setSelected(true);
    event->accept();
    addVertexHandle(scene, EditedScene::drawBase(m_item), p);
}

void TvnDrawPointListTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    endOnOtherScene(scene);
    if (m_item) {
        const QPointF p = event->scenePos();
        // After the first click there is no floating vertex yet, so the first move adds it instead
        // of overwriting the starting point.
        if (m_points.size() < 2)
            m_points.append(p);
        else
            m_points.last() = p;
        // The mapping works on a copy, because m_points must stay in scene coordinates for the
        // next move.
        QVector<QPointF> local = m_points;
        for (QPointF &q : local)
            q = m_item->mapFromScene(q);
        setShapePoints(local);
        m_item->setSelected(true);
        event->accept();
    }
    TvnDrawTool::mouseMoveEvent(scene, event);
}

void TvnDrawPointListTool::mouseReleaseEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
}

void TvnDrawPointListTool::mouseDoubleClickEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
}

void TvnDrawPointListTool::endDrawing(QGraphicsScene *scene)
{
    if (m_item) {
        TvnDrawItemBase *base = EditedScene::drawBase(m_item);
        // More points than handles means that the floating vertex has no handle yet: with A, B and
        // a floating C there are three points and two handles. This must run before settle, which
        // empties m_points.
        if (base && m_points.size() > base->m_handles.size())
            addVertexHandle(scene, base, m_points.last());
    }
    settle();
    TvnDrawTool::endDrawing(scene);
}

void TvnDrawPointListTool::forgetItem(QGraphicsScene *scene, QGraphicsItem *item)
{
    if (!m_item || m_item != item)
        return;
    m_item = nullptr; // its step is the command's now
    settle();
    TvnDrawTool::endDrawing(scene);
}

void TvnDrawPointListTool::forgetScene(QGraphicsScene *scene)
{
    TvnDrawTool::forgetScene(scene);
    if (m_item && m_item->scene() == scene) {
        m_item = nullptr; // the scene frees it, with the stack that holds its step
        settle();
    }
}
