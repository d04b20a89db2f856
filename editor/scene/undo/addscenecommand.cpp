#include "addscenecommand.h"

AddSceneCommand::AddSceneCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : SceneListEdit(0, scene, sceneIndex, treePosition, inEffect)
{
}

AddSceneCommand::~AddSceneCommand()
{
    release(!m_inEffect);
}

void AddSceneCommand::redo()
{
    redoAdd();
}

void AddSceneCommand::undo()
{
    undoAdd();
}
