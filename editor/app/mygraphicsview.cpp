#include "mygraphicsview.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>

#include "tvndrawselecttool.h"

myGraphicsView::~myGraphicsView() = default;

bool myGraphicsView::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        // The scene's own key handling decides what Tab does; without a scene it is swallowed.
        if (QGraphicsScene *s = scene())
            QCoreApplication::sendEvent(s, event);
        return true;
    }
    return QGraphicsView::event(event);
}

void myGraphicsView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsScene *s = scene();
    const bool shiftAlone = s && event->button() == Qt::LeftButton && event->modifiers() == Qt::ShiftModifier;
    const QList<QGraphicsItem *> kept = shiftAlone ? s->selectedItems() : QList<QGraphicsItem *>();
    QGraphicsView::mousePressEvent(event);
    if (kept.isEmpty())
        return;
    // The select tool keeps the selection when Shift is held on an empty place; the framework's
    // press and the rubber band it starts would clear it, as they do unless Control is held.
    TvnDrawTool *tool = TvnDrawTool::findTool(g_currentShapeId);
    if (!tool || !tool->isSelectTool() || static_cast<TvnDrawSelectTool *>(tool)->m_selectMode != 1)
        return;
    for (QGraphicsItem *item : kept)
        if (item->scene() == s)
            item->setSelected(true);
}
