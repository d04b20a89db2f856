/*
 * These helpers carry the finishing steps of undo commands to the scene or, through
 * g_mainServices, to the main window. Without main window services the project, view and selection
 * steps do nothing.
 */
#include "undoframe.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QUndoStack>

#include "mainwindowservices.h"
#include "editedscene.h"

void UndoFrame::refreshHandles(EditedScene *scene)
{
    if (scene)
        scene->refreshHandles(true);
}

void UndoFrame::selectItem(QGraphicsItem *item)
{
    if (item)
        item->setSelected(true);
}

void UndoFrame::repaint(EditedScene *scene)
{
    if (scene)
        scene->update();
}

void UndoFrame::markModified()
{
    if (g_mainServices)
        g_mainServices->setModified();
}

void UndoFrame::showScene(EditedScene *scene)
{
    if (!g_mainServices)
        return;
    // A null scene is passed on as well, and the view then shows no scene.
    if (QGraphicsView *view = g_mainServices->mainView())
        view->setScene(scene);
}

void UndoFrame::selectScene(EditedScene *scene)
{
    if (g_mainServices)
        g_mainServices->selectScene(scene);
}

void UndoFrame::closingSteps(EditedScene *scene)
{
    markModified();
    showScene(scene);
    selectScene(scene);
}

void UndoFrame::push(QUndoCommand *command)
{
    // The caller gives up the command in both cases: QUndoStack takes ownership on push, otherwise
    // it is deleted here.
    QUndoStack *stack = g_mainServices ? g_mainServices->undoStack() : nullptr;
    if (stack)
        stack->push(command);
    else
        delete command;
}
