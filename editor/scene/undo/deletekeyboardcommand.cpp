#include "deletekeyboardcommand.h"

#include "datadisplaykeyboards.h"
#include "mainwindowservices.h"
#include "tvndrawscene.h"

DeleteKeyBoardCommand::DeleteKeyBoardCommand(TvnDrawScene *scene, int sceneIndex, int treePosition, bool inEffect)
    : SceneListEdit(2, scene, sceneIndex, treePosition, inEffect)
{
    // Made before the main window deletes the scene, it sees the references that the deletion
    // rewrites and can put them back on undo.
    if (inEffect)
        saveRefs();
}

DeleteKeyBoardCommand::~DeleteKeyBoardCommand()
{
    release(m_inEffect);
}

void DeleteKeyBoardCommand::redo()
{
    redoDelete();
    DataDisplayKeyboards::followKeyboards(g_mainServices ? g_mainServices->scenes() : nullptr);
}

void DeleteKeyBoardCommand::undo()
{
    undoDelete();
    DataDisplayKeyboards::followKeyboards(g_mainServices ? g_mainServices->scenes() : nullptr);
}
