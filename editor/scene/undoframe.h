#ifndef UNDOFRAME_H
#define UNDOFRAME_H

class QGraphicsItem;
class QUndoCommand;
class EditedScene;

// What every undo command of the editor has in common. Each command derives from QUndoCommand
// alone, has no text, no parent and no children, holds plain pointers to the scenes and items it
// changes (never deleting one, also not in its destructor) and merges with no other command;
// only the move command reports an id of its own, which stays unmerged all the same. Undo and
// redo bodies end with some of the finishing steps below, always in this order:
//   refreshHandles, selectItem, repaint, then the closing steps markModified, showScene and
//   selectScene.
class UndoFrame
{
public:
    static constexpr int MovesCommandId = 12345;

    // Selected items show their resize handles, the others hide them (visibility kept as the
    // selection says; edit flags left alone).
    static void refreshHandles(EditedScene *scene);
    static void selectItem(QGraphicsItem *item);
    // A repaint of the whole scene.
    static void repaint(EditedScene *scene);
    // The project counts as changed.
    static void markModified();
    // The main window's drawing view shows the command's scene.
    static void showScene(EditedScene *scene);
    // The scene becomes the current one and its project-tree entry is selected.
    static void selectScene(EditedScene *scene);
    // markModified, showScene, selectScene.
    static void closingSteps(EditedScene *scene);

    // Hands a new command to the main window's undo stack, whose push runs its first redo; with
    // no stack the command is dropped unrun.
    static void push(QUndoCommand *command);
};

#endif
