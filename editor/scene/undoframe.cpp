#include "undoframe.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QUndoStack>

#include "mainwindowservices.h"
#include "tvndrawscene.h"

void UndoFrame::refreshHandles(TvnDrawScene *scene)
{
    if (scene)
        scene->refreshHandles(true);
}

void UndoFrame::selectItem(QGraphicsItem *item)
{
    if (item)
        item->setSelected(true);
}

void UndoFrame::repaint(TvnDrawScene *scene)
{
    if (scene)
        scene->update();
}

void UndoFrame::markModified()
{
    if (g_mainServices)
        g_mainServices->setModified();
}

void UndoFrame::showScene(TvnDrawScene *scene)
{
    if (!g_mainServices)
        return;
    if (QGraphicsView *view = g_mainServices->mainView())
        view->setScene(scene);
}

void UndoFrame::selectScene(TvnDrawScene *scene)
{
    if (g_mainServices)
        g_mainServices->selectScene(scene);
}

void UndoFrame::closingSteps(TvnDrawScene *scene)
{
    markModified();
    showScene(scene);
    selectScene(scene);
}

void UndoFrame::push(QUndoCommand *command)
{
    QUndoStack *stack = g_mainServices ? g_mainServices->undoStack() : nullptr;
    if (stack)
        stack->push(command);
    else
        delete command;
}
