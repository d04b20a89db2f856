#include "tvndrawanimationtool.h"

#include <QGraphicsSceneMouseEvent>

#include "language.h"
#include "mainwindowservices.h"

void TvnDrawAnimationTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (g_mainServices)
        g_mainServices->emitInformation(
            pickText("动画控件尚不能放置：本版本还没有动画控件。",
                     "The animation item cannot be placed: this version has no animation item yet."),
            MSG_ERROR);
    event->accept();
    endDrawing(scene);
}

void TvnDrawAnimationTool::mouseReleaseEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
}
