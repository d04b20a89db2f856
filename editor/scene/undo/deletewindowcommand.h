#ifndef DELETEWINDOWCOMMAND_H
#define DELETEWINDOWCOMMAND_H

#include <QUndoCommand>

#include "scenelistedit.h"

// A pop-up window was deleted from the project: undo puts it back, redo deletes it again.
// Pushed already in effect, so the push only marks the project modified.
class DeleteWindowCommand : public QUndoCommand
{
public:
    DeleteWindowCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect);
    ~DeleteWindowCommand() override;

    void undo() override;
    void redo() override;

    // The scene, its index, its tree position and whether the change is in effect, with the
    // removal and re-insertion all four scene commands share.
    SceneListEdit m_record;
};

#endif
