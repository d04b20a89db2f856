#ifndef DELETEKEYBOARDCOMMAND_H
#define DELETEKEYBOARDCOMMAND_H

#include <QUndoCommand>

#include "scenelistedit.h"

// A custom keyboard was deleted from the project: undo puts it back, redo deletes it again.
// Pushed already in effect, so the push only marks the project modified.
class DeleteKeyBoardCommand : public QUndoCommand, public SceneListEdit
{
public:
    DeleteKeyBoardCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect);
    ~DeleteKeyBoardCommand() override;

    void undo() override;
    void redo() override;
};

#endif
