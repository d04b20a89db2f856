#include "deletescenecommand.h"

DeleteSceneCommand::DeleteSceneCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : SceneListEdit(0, scene, sceneIndex, treePosition, inEffect)
{
    // Made before the main window deletes the scene, it sees the references that the deletion
    // rewrites and can put them back on undo.
    if (inEffect)
        saveRefs();
}

DeleteSceneCommand::~DeleteSceneCommand()
{
    release(m_inEffect);
}

void DeleteSceneCommand::redo()
{
    redoDelete();
}

void DeleteSceneCommand::undo()
{
    undoDelete();
}
