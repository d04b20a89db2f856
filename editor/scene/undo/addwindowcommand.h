#ifndef ADDWINDOWCOMMAND_H
#define ADDWINDOWCOMMAND_H

#include <QUndoCommand>

#include "scenelistedit.h"

// A new or copied pop-up window was put into the project: undo takes it out, redo puts it back.
// Pushed already in effect, so the push only marks the project modified.
class AddWindowCommand : public QUndoCommand, public SceneListEdit
{
public:
    AddWindowCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect);
    ~AddWindowCommand() override;

    void undo() override;
    void redo() override;
};

#endif
