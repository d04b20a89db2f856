#include "deletescenecommand.h"

DeleteSceneCommand::DeleteSceneCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_record(0, scene, sceneIndex, treePosition, inEffect)
{
    // Made before the main window deletes the scene, it sees the references that the deletion
    // rewrites and can put them back on undo.
    if (inEffect)
        m_record.saveRefs();
}

DeleteSceneCommand::~DeleteSceneCommand()
{
    m_record.release(m_record.m_inEffect);
}

void DeleteSceneCommand::redo()
{
    m_record.redoDelete();
}

void DeleteSceneCommand::undo()
{
    m_record.undoDelete();
}
