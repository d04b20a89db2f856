#include "addkeyboardcommand.h"

#include "datadisplaykeyboards.h"
#include "mainwindowservices.h"
#include "tvndrawscene.h"

AddKeyBoardCommand::AddKeyBoardCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : SceneListEdit(2, scene, sceneIndex, treePosition, inEffect)
{
}

AddKeyBoardCommand::~AddKeyBoardCommand()
{
    release(!m_inEffect);
}

void AddKeyBoardCommand::redo()
{
    redoAdd();
    DataDisplayKeyboards::followKeyboards(g_mainServices ? g_mainServices->scenes() : nullptr);
}

void AddKeyBoardCommand::undo()
{
    undoAdd();
    DataDisplayKeyboards::followKeyboards(g_mainServices ? g_mainServices->scenes() : nullptr);
}
