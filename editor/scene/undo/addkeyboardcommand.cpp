/*
 * Both directions leave the list change to m_record and then call followKeyboards, which thus gets
 * the scenes as they are after the change.
 */
#include "addkeyboardcommand.h"

#include "datadisplaykeyboards.h"
#include "mainwindowservices.h"
#include "tvndrawscene.h"

AddKeyBoardCommand::AddKeyBoardCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_record(2, scene, sceneIndex, treePosition, inEffect)
{
}

AddKeyBoardCommand::~AddKeyBoardCommand()
{
    // An add that is not in effect means the keyboard is out of the project.
    m_record.release(!m_record.m_inEffect);
}

void AddKeyBoardCommand::redo()
{
    m_record.redoAdd();
    DataDisplayKeyboards::followKeyboards(g_mainServices ? g_mainServices->scenes() : nullptr);
}

void AddKeyBoardCommand::undo()
{
    m_record.undoAdd();
    DataDisplayKeyboards::followKeyboards(g_mainServices ? g_mainServices->scenes() : nullptr);
}
