/*
 * Keeps the list of drawing tools and the work they share. Each constructor adds its tool to the
 * list, which findTool searches by shape id, and a tool gives up control by setting
 * g_currentShapeId to 0. While dragging, drawRubberBand replaces the single preview item held in
 * m_preview. A new shape passes through registerNewItem, then gets its handles, and pushCreation
 * records the undo step last.
 */
#include "tvndrawtool.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "additemtoscence.h"
#include "mainwindowservices.h"
#include "qrectitem.h"
#include "tvndrawitembase.h"
#include "editedscene.h"
#include "tvndrawtackerrect.h"
#include "undoframe.h"

int g_currentShapeId = 0;
int g_drawingBusy = 0;

TvnDrawTool::TvnDrawTool(int shapeId) : m_shapeId(shapeId), m_preview(nullptr)
{
    // The list holds a bare pointer and nothing here takes it out again, so a tool must outlive
    // every use of findTool.
    c_tools.append(this);
}

void TvnDrawTool::mousePressEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
}

void TvnDrawTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *)
{
    setViewCursor(scene, Qt::CrossCursor);
}

void TvnDrawTool::mouseReleaseEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
    g_currentShapeId = 0;
}

void TvnDrawTool::mouseDoubleClickEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
}

void TvnDrawTool::endDrawing(QGraphicsScene *scene)
{
    g_currentShapeId = 0;
    setViewCursor(scene, Qt::ArrowCursor);
}

TvnDrawTool *TvnDrawTool::findTool(int shapeId)
{
    for (TvnDrawTool *tool : std::as_const(c_tools))
        if (tool->m_shapeId == shapeId)
            return tool;
    return nullptr;
}

void TvnDrawTool::forgetScene(QGraphicsScene *scene)
{
    // Tools serve several scenes, so a preview on another scene is kept.
    if (m_preview && m_preview->scene() == scene)
        m_preview = nullptr; // the scene deletes it
}

void TvnDrawTool::forgetItem(QGraphicsScene *, QGraphicsItem *)
{
}

void TvnDrawTool::setViewCursor(QGraphicsScene *scene, Qt::CursorShape shape)
{
    if (!scene)
        return;
    const QList<QGraphicsView *> views = scene->views();
    if (!views.isEmpty())
        views.first()->setCursor(shape);
}

void TvnDrawTool::dropPreview(QGraphicsScene *scene)
{
    if (!m_preview)
        return;
    // The item is taken off its scene before it is deleted, and the pointer is cleared so that a
    // second call does nothing.
    if (auto *s = qobject_cast<EditedScene *>(scene))
        s->removeItemEx(m_preview);
    else if (m_preview->scene())
        m_preview->scene()->removeItem(m_preview);
    delete m_preview;
    m_preview = nullptr;
}

void TvnDrawTool::drawRubberBand(const QPointF &current, QGraphicsScene *scene)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    if (!s)
        return;
    // The old band must go first, since m_preview is overwritten below.
    dropPreview(scene);
    const QPointF anchor = s->m_moveStartPos;
    // Works for a drag in any direction: from (50, 40) to (20, 70) gives the corner (20, 40) and
    // the size 30 x 30.
    const QRectF r(qMin(anchor.x(), current.x()), qMin(anchor.y(), current.y()),
                   qAbs(current.x() - anchor.x()), qAbs(current.y() - anchor.y()));
    auto *band = new QRectItem(r, nullptr);
    band->setPattern(0);
    band->setLineType(3);
    band->setLineColor(QColor(255, 0, 0, 255));
    m_preview = band;
    s->addItemEx(band, -1.0);
    band->setFlag(QGraphicsItem::ItemIsSelectable, false);
    band->setFlag(QGraphicsItem::ItemIsMovable, false);
}

void TvnDrawTool::registerNewItem(EditedScene *scene, QGraphicsItem *item, TvnDrawItemBase *base,
                                  bool selectable)
{
    // Without the main window services the id is 0 and nothing is reserved. The item has its id
    // before it enters the scene.
    const int id = g_mainServices ? g_mainServices->newItemId() : 0;
    base->m_itemId = id;
    scene->addItemEx(item, -1.0);
    if (g_mainServices)
        g_mainServices->reserveItemId(id, false);
    if (selectable) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
}

void TvnDrawTool::finishBoxItem(EditedScene *scene, QGraphicsItem *item, TvnDrawItemBase *base,
                                const QRectF &frame)
{
    base->createHandles(1, scene, frame);
    pushCreation(scene, item);
}

void TvnDrawTool::pushCreation(EditedScene *scene, QGraphicsItem *item)
{
    UndoFrame::push(new addItemToScence(scene, item, true));
}

void TvnDrawTool::addVertexHandle(QGraphicsScene *scene, TvnDrawItemBase *base, const QPointF &p)
{
    if (!base->m_bHandlesEnabled || !scene)
        return;
    auto *handle = new TvnDrawTackerRect(p, nullptr);
    scene->addItem(handle);
    base->m_handles.append(handle);
}
