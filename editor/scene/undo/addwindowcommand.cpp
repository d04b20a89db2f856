/*
 * Hands undo and redo to the shared scene-list record, set up here with 1 as its first argument.
 */
#include "addwindowcommand.h"

AddWindowCommand::AddWindowCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_record(1, scene, sceneIndex, treePosition, inEffect)
{
}

AddWindowCommand::~AddWindowCommand()
{
    m_record.release(!m_record.m_inEffect);
}

void AddWindowCommand::redo()
{
    m_record.redoAdd();
}

void AddWindowCommand::undo()
{
    m_record.undoAdd();
}
