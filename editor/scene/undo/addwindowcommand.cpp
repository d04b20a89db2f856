#include "addwindowcommand.h"

AddWindowCommand::AddWindowCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : SceneListEdit(1, scene, sceneIndex, treePosition, inEffect)
{
}

AddWindowCommand::~AddWindowCommand()
{
    release(!m_inEffect);
}

void AddWindowCommand::redo()
{
    redoAdd();
}

void AddWindowCommand::undo()
{
    undoAdd();
}
