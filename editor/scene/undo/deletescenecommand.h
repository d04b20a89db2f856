#ifndef DELETESCENECOMMAND_H
#define DELETESCENECOMMAND_H

#include <QUndoCommand>

#include "scenelistedit.h"

// A screen was deleted from the project: undo puts it back with the jump references and start-screen settings the deletion rewrote, redo deletes it again.
// Pushed already in effect, so the push only marks the project modified.
class DeleteSceneCommand : public QUndoCommand
{
public:
    DeleteSceneCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect);
    ~DeleteSceneCommand() override;

    void undo() override;
    void redo() override;

    // The scene, its index, its tree position and whether the change is in effect, with the
    // removal and re-insertion all four scene commands share.
    SceneListEdit m_record;
};

#endif
