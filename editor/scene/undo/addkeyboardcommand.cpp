#include "addkeyboardcommand.h"

AddKeyBoardCommand::AddKeyBoardCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_edit(2, scene, sceneIndex, treePosition, inEffect)
{
}

AddKeyBoardCommand::~AddKeyBoardCommand()
{
    m_edit.release(!m_edit.m_inEffect);
}

void AddKeyBoardCommand::redo()
{
    m_edit.redoAdd();
}

void AddKeyBoardCommand::undo()
{
    m_edit.undoAdd();
}
