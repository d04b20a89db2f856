/*
 * Takes a set of finished copies out of a scene and puts them back, with their project-tree
 * entries. The command owns the copies only between an undo and the next redo, which the out flag
 * records for the destructor.
 */
#include "multicopycommand.h"

#include "commanditems.h"
#include "mainwindowservices.h"
#include "tvndrawscene.h"
#include "undoframe.h"

multiCopyCommand::multiCopyCommand(TvnDrawScene *scene, const QList<QGraphicsItem *> &items, bool ignoreRedo)
    : m_scene(scene), m_items(items), m_ignoreRedo(ignoreRedo)
{
}

multiCopyCommand::~multiCopyCommand()
{
    if (m_itemsOut)
        CommandItems::disposeAll(m_items);
}

void multiCopyCommand::redo()
{
    // Works once: the copies are already in place at the push, and adding them again would repeat
    // their tree entries.
    if (m_ignoreRedo) {
        m_ignoreRedo = false;
        UndoFrame::markModified();
        return;
    }
    if (m_scene && !m_items.isEmpty()) {
        if (g_mainServices)
            g_mainServices->selectScene(m_scene); // the tree files the entries under the current scene
        for (QGraphicsItem *item : std::as_const(m_items)) {
            m_scene->addItemEx(item, -1.0);
            if (g_mainServices) {
                g_mainServices->addItemToTree(item);
                g_mainServices->upDatetreeScreenItem();
            }
        }
    }
    m_itemsOut = false;
    UndoFrame::closingSteps(m_scene);
}

void multiCopyCommand::undo()
{
    CommandItems::takeOut(m_scene, m_items);
    // Without a scene the copies are not counted as taken out, so the destructor does not free
    // them.
    m_itemsOut = m_scene != nullptr;
    UndoFrame::closingSteps(m_scene);
}
