#include "myqgraphicsscene.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

myQGraphicsScene::myQGraphicsScene(QObject *parent) : QGraphicsScene(parent) {}

myQGraphicsScene::~myQGraphicsScene() = default;

void myQGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_pCurrentItem)
        return;
    if (m_pCurrentItem->contains(m_pCurrentItem->mapFromScene(event->scenePos())))
        emit doubleclick();
}
