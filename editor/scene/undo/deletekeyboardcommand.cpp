#include "deletekeyboardcommand.h"

#include "datadisplaykeyboards.h"
#include "mainwindowservices.h"
#include "tvndrawscene.h"

DeleteKeyBoardCommand::DeleteKeyBoardCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : m_record(2, scene, sceneIndex, treePosition, inEffect)
{
    // Made before the main window deletes the scene, it sees the references that the deletion
    // rewrites and can put them back on undo.
    if (inEffect)
        m_record.saveRefs();
}

DeleteKeyBoardCommand::~DeleteKeyBoardCommand()
{
    m_record.release(m_record.m_inEffect);
}

void DeleteKeyBoardCommand::redo()
{
    m_record.redoDelete();
    DataDisplayKeyboards::followKeyboards(g_mainServices ? g_mainServices->scenes() : nullptr);
}

void DeleteKeyBoardCommand::undo()
{
    m_record.undoDelete();
    DataDisplayKeyboards::followKeyboards(g_mainServices ? g_mainServices->scenes() : nullptr);
}
