#ifndef ADDWINDOWCOMMAND_H
#define ADDWINDOWCOMMAND_H

#include <QUndoCommand>

#include "scenelistedit.h"

// A new or copied pop-up window was put into the project: undo takes it out, redo puts it back.
// Pushed already in effect, so the push only marks the project modified.
class AddWindowCommand : public QUndoCommand
{
public:
    AddWindowCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect);
    ~AddWindowCommand() override;

    void undo() override;
    void redo() override;

    // The scene, its index, its tree position and whether the change is in effect, with the
    // removal and re-insertion all four scene commands share.
    SceneListEdit m_record;
};

#endif
