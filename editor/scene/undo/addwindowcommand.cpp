#include "addwindowcommand.h"

AddWindowCommand::AddWindowCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_edit(1, scene, sceneIndex, treePosition, inEffect)
{
}

AddWindowCommand::~AddWindowCommand()
{
    m_edit.release(!m_edit.m_inEffect);
}

void AddWindowCommand::redo()
{
    m_edit.redoAdd();
}

void AddWindowCommand::undo()
{
    m_edit.undoAdd();
}
