#include "deletewindowcommand.h"

DeleteWindowCommand::DeleteWindowCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : SceneListEdit(1, scene, sceneIndex, treePosition, inEffect)
{
    // Made before the main window deletes the scene, it sees the references that the deletion
    // rewrites and can put them back on undo.
    if (inEffect)
        saveRefs();
}

DeleteWindowCommand::~DeleteWindowCommand()
{
    release(m_inEffect);
}

void DeleteWindowCommand::redo()
{
    redoDelete();
}

void DeleteWindowCommand::undo()
{
    undoDelete();
}
