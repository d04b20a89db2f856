/*
 * Joins the selected items under a composite that the command creates once and reuses on every
 * redo. Redo fills it and hands it to the scene; undo empties it and takes it back. The item list
 * is fixed at construction, so later selection changes do not alter what is grouped.
 */
#include "groupcommand.h"

#include "additemtoscence.h"
#include "commanditems.h"
#include "itemdatakey.h"
#include "mainwindowservices.h"
#include "qitemgroup.h"
#include "tvndrawscene.h"
#include "undoframe.h"

groupCommand::groupCommand(TvnDrawScene *scene) : m_group(new QItemGroup()), m_scene(scene)
{
    if (scene)
        m_items = scene->selectedItems();
}

groupCommand::~groupCommand()
{
    // Covers a command that was never run or was undone, and one with fewer than two items, whose
    // composite never entered the scene.
    if (m_groupOut)
        CommandItems::dispose(m_group);
}

void groupCommand::redo()
{
    if (m_items.size() < 2 || !m_scene) {
        UndoFrame::markModified();
        return;
    }
    for (QGraphicsItem *item : std::as_const(m_items))
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
    // The handles are refreshed and the selection cleared while the parts are still separate scene
    // items, before addToGroup makes them children.
    m_scene->refreshHandles(false);
    m_scene->clearSelection();
    for (QGraphicsItem *item : std::as_const(m_items)) {
        // The part keeps its handle items, hidden in the scene; undo shows them again.
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        m_group->addToGroup(item);
    }
    m_scene->addItemEx(m_group, -1.0);
    m_groupOut = false;
    m_group->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_group->setFlag(QGraphicsItem::ItemIsMovable, true);
    CommandItems::renewHandles(m_scene, m_group);
    m_group->setSelected(true);
    m_group->setData(ItemTagKey, 199);
    if (g_mainServices)
        g_mainServices->enableUngroupAction();
    UndoFrame::closingSteps(m_scene);
}

void groupCommand::undo()
{
    if (m_items.size() < 2 || !m_scene) {
        UndoFrame::markModified();
        return;
    }
    m_scene->removeItemEx(m_group);
    m_groupOut = true;
    m_scene->clearSelection();
    // A copy of the child list, since removeFromGroup shrinks the composite's own list during the
    // loop.
    const QList<QGraphicsItem *> children = m_group->childItems();
    for (QGraphicsItem *child : children) {
        m_group->removeFromGroup(child);
        // Each part returns at the z value it carries, not on top as the -1.0 used for the
        // composite would put it.
        m_scene->addItemEx(child, child->zValue());
        addHandlesToScene(m_scene, child);
        child->setFlag(QGraphicsItem::ItemIsSelectable, true);
        child->setFlag(QGraphicsItem::ItemIsMovable, true);
        child->setSelected(true);
    }
    UndoFrame::closingSteps(m_scene);
}
