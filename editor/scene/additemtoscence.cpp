/*
 * Takes one item out of a scene and puts it back as undo and redo run, keeping the project tree,
 * the selection and the item's handles in step. m_itemOut tells who holds the item: undo sets it,
 * redo clears it, and the destructor disposes of the item only while it is set.
 */
#include "additemtoscence.h"

#include <QGraphicsItem>

#include "commanditems.h"
#include "mainwindowservices.h"
#include "tvndrawitembase.h"
#include "editedscene.h"
#include "undoframe.h"

addItemToScence::addItemToScence(EditedScene *scene, QGraphicsItem *item, bool ignoreRedo)
    : m_scene(scene), m_item(item), m_ignoreRedo(ignoreRedo)
{
}

addItemToScence::~addItemToScence()
{
    if (m_itemOut)
        CommandItems::dispose(m_item);
}

void addItemToScence::redo()
{
    if (m_ignoreRedo || !m_item || !m_scene) {
        UndoFrame::markModified();
        return;
    }
    // With the old selection gone, the item selected below is the only one when OnSingleClickItem
    // runs.
    m_scene->clearSelection();
    m_scene->addItemEx(m_item, -1.0);
    m_itemOut = false;
    if (g_mainServices) {
        // The tree files the entry under the current scene, which need not be this one.
        g_mainServices->selectScene(m_scene);
        g_mainServices->addItemToTree(m_item);
        g_mainServices->upDatetreeScreenItem();
    }
    m_item->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_item->setSelected(true);
    if (g_mainServices)
        g_mainServices->OnSingleClickItem();
    // removeItemEx took the handles out together with the item without deleting them, so they have
    // to be added again.
    addHandlesToScene(m_scene, m_item);
    UndoFrame::closingSteps(m_scene);
}

void addItemToScence::undo()
{
    if (!m_item || !m_scene) {
        UndoFrame::markModified();
        return;
    }
    m_scene->removeItemEx(m_item);
    m_itemOut = true;
    // From here on a redo has real work to do, even if the first one was skipped.
    m_ignoreRedo = false;
    if (g_mainServices) {
        g_mainServices->removeTreeEntriesOfItems(QList<QGraphicsItem *>() << m_item);
        g_mainServices->PreviewWindow();
    }
    UndoFrame::closingSteps(m_scene);
}

void addHandlesToScene(EditedScene *scene, QGraphicsItem *item)
{
    TvnDrawItemBase *base = EditedScene::drawBase(item);
    if (!base || !scene)
        return;
    for (QGraphicsItem *h : std::as_const(base->m_handles))
        if (h && h->scene() != scene)
            scene->addItemEx(h, -1.0);
}
