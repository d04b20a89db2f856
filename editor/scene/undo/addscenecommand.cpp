/*
 * Hands undo and redo to the shared scene-list record, set up here with 0 as its first argument.
 */
#include "addscenecommand.h"

AddSceneCommand::AddSceneCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_record(0, scene, sceneIndex, treePosition, inEffect)
{
}

AddSceneCommand::~AddSceneCommand()
{
    m_record.release(!m_record.m_inEffect);
}

void AddSceneCommand::redo()
{
    m_record.redoAdd();
}

void AddSceneCommand::undo()
{
    m_record.undoAdd();
}
