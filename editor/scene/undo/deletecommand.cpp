/*
 * The constructor records the selection in m_items and removes it at once, so later undo and redo
 * work on that fixed list, whatever is selected by then. m_itemsOut tells the destructor whether
 * the items are the command's to free.
 */
#include "deletecommand.h"

#include <QGraphicsItem>

#include "additemtoscence.h"
#include "commanditems.h"
#include "mainwindowservices.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"
#include "undoframe.h"

DeleteCommand::DeleteCommand(TvnDrawScene *scene, QUndoCommand *parent) : QUndoCommand(parent), m_scene(scene)
{
    if (!scene)
        return;
    m_items = scene->selectedItems();
    for (QGraphicsItem *item : std::as_const(m_items)) {
        scene->removeItemEx(item);
        // The handles are separate scene items, so they are taken out as well.
        if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
            for (QGraphicsItem *h : std::as_const(base->m_handles))
                scene->removeItemEx(h);
    }
    m_itemsOut = true;
}

DeleteCommand::~DeleteCommand()
{
    if (m_itemsOut)
        CommandItems::disposeAll(m_items);
}

void DeleteCommand::redo()
{
    // On the push the constructor has already taken the items out; this loop serves a redo that
    // follows an undo.
    if (m_scene)
        for (QGraphicsItem *item : std::as_const(m_items))
            m_scene->removeItemEx(item);
    // Without a scene the flag stays false, and the list is empty too.
    m_itemsOut = m_scene != nullptr;
    UndoFrame::repaint(m_scene);
    if (g_mainServices) {
        g_mainServices->removeTreeEntriesOfItems(m_items);
        g_mainServices->PreviewWindow();
    }
    UndoFrame::closingSteps(m_scene);
}

void DeleteCommand::undo()
{
    if (m_scene) {
        for (QGraphicsItem *item : std::as_const(m_items)) {
            // Each item still carries its z value while it is out, so no list of old values is
            // kept.
            m_scene->addItemEx(item, item->zValue());
            CommandItems::enterInTree(m_scene, item);
            addHandlesToScene(m_scene, item);
        }
    }
    m_itemsOut = false;
    UndoFrame::repaint(m_scene);
    UndoFrame::closingSteps(m_scene);
}
