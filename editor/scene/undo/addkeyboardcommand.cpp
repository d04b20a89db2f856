#include "addkeyboardcommand.h"

#include "datadisplaykeyboards.h"
#include "mainwindowservices.h"
#include "tvndrawscene.h"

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
    DataDisplayKeyboards::followKeyboards(g_mainServices ? g_mainServices->scenes() : nullptr);
}

void AddKeyBoardCommand::undo()
{
    m_edit.undoAdd();
    DataDisplayKeyboards::followKeyboards(g_mainServices ? g_mainServices->scenes() : nullptr);
}
