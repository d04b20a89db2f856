#ifndef ADDSCENECOMMAND_H
#define ADDSCENECOMMAND_H

#include <QUndoCommand>

#include "scenelistedit.h"

// A new or copied screen was put into the project: undo takes it out (not the last scene), redo puts it back.
// Pushed already in effect, so the push only marks the project modified.
class AddSceneCommand : public QUndoCommand
{
public:
    AddSceneCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect);
    ~AddSceneCommand() override;

    void undo() override;
    void redo() override;

    // The scene, its index, its tree position and whether the change is in effect, with the
    // removal and re-insertion all four scene commands share.
    SceneListEdit m_record;
};

#endif
