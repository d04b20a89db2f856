/*
 * Emits doubleclick() when a double click hits the current picture, and does nothing while none is
 * set.
 */
#include "myqgraphicsscene.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

myQGraphicsScene::myQGraphicsScene(QObject *parent) : QGraphicsScene(parent) {}

myQGraphicsScene::~myQGraphicsScene() = default;

void myQGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_curItem)
        return;
    // contains() expects item coordinates, hence the mapping.
    if (m_curItem->contains(m_curItem->mapFromScene(event->scenePos())))
        emit doubleclick();
}
