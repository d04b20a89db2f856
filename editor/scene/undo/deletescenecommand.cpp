#include "deletescenecommand.h"

DeleteSceneCommand::DeleteSceneCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_edit(0, scene, sceneIndex, treePosition, inEffect)
{
    // Made before the main window deletes the scene, it sees the references that the deletion
    // rewrites and can put them back on undo.
    if (inEffect)
        m_edit.saveRefs();
}

DeleteSceneCommand::~DeleteSceneCommand()
{
    m_edit.release(m_edit.m_inEffect);
}

void DeleteSceneCommand::redo()
{
    m_edit.redoDelete();
}

void DeleteSceneCommand::undo()
{
    m_edit.undoDelete();
}
