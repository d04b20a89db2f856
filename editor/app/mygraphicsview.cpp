#include "mygraphicsview.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>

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
