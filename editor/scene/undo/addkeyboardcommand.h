#ifndef ADDKEYBOARDCOMMAND_H
#define ADDKEYBOARDCOMMAND_H

#include <QUndoCommand>

#include "scenelistedit.h"

// A custom keyboard was put into the project: undo takes it out, redo puts it back.
// Pushed already in effect, so the push only marks the project modified.
class AddKeyBoardCommand : public QUndoCommand
{
public:
    AddKeyBoardCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect);
    ~AddKeyBoardCommand() override;

    void undo() override;
    void redo() override;

    // The scene, its index, its tree position and whether the change is in effect, with the
    // removal and re-insertion all four scene commands share.
    SceneListEdit m_record;
};

#endif
