#include "addscenecommand.h"

AddSceneCommand::AddSceneCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_edit(0, scene, sceneIndex, treePosition, inEffect)
{
}

AddSceneCommand::~AddSceneCommand()
{
    m_edit.release(!m_edit.m_inEffect);
}

void AddSceneCommand::redo()
{
    m_edit.redoAdd();
}

void AddSceneCommand::undo()
{
    m_edit.undoAdd();
}
