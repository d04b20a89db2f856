#include "deletewindowcommand.h"

DeleteWindowCommand::DeleteWindowCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_record(1, scene, sceneIndex, treePosition, inEffect)
{
    // Made before the main window deletes the scene, it sees the references that the deletion
    // rewrites and can put them back on undo.
    if (inEffect)
        m_record.saveRefs();
}

DeleteWindowCommand::~DeleteWindowCommand()
{
    m_record.release(m_record.m_inEffect);
}

void DeleteWindowCommand::redo()
{
    m_record.redoDelete();
}

void DeleteWindowCommand::undo()
{
    m_record.undoDelete();
}
