#include "deletewindowcommand.h"

DeleteWindowCommand::DeleteWindowCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_edit(1, scene, sceneIndex, treePosition, inEffect)
{
    // Made before the main window deletes the scene, it sees the references that the deletion
    // rewrites and can put them back on undo.
    if (inEffect)
        m_edit.saveRefs();
}

DeleteWindowCommand::~DeleteWindowCommand()
{
    m_edit.release(m_edit.m_inEffect);
}

void DeleteWindowCommand::redo()
{
    m_edit.redoDelete();
}

void DeleteWindowCommand::undo()
{
    m_edit.undoDelete();
}
