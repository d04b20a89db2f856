#ifndef DELETEKEYBOARDCOMMAND_H
#define DELETEKEYBOARDCOMMAND_H

#include <QUndoCommand>

#include "scenelistedit.h"

// A custom keyboard was deleted from the project: undo puts it back, redo deletes it again.
// Pushed already in effect, so the push only marks the project modified.
class DeleteKeyBoardCommand : public QUndoCommand
{
public:
    DeleteKeyBoardCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect);
    ~DeleteKeyBoardCommand() override;

    void undo() override;
    void redo() override;

    // The scene, its index, its tree position and whether the change is in effect, with the
    // removal and re-insertion all four scene commands share.
    SceneListEdit m_record;
};

#endif
