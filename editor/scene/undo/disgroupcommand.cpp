/*
 * Splits a selected composite into its parts and joins them again. The constructor fixes the
 * target from the selection, redo records the children as it releases them, and undo depends on
 * that recorded list. A flag follows which side owns the empty composite, so the destructor frees
 * it only while it is dissolved.
 */
#include "disgroupcommand.h"

#include "additemtoscence.h"
#include "commanditems.h"
#include "itemdatakey.h"
#include "mainwindowservices.h"
#include "qitemgroup.h"
#include "tvndrawscene.h"
#include "undoframe.h"

disgroupCommand::disgroupCommand(TvnDrawScene *scene)
    : m_scene(scene), m_group(nullptr), m_groupZValue(0)
{
    if (!scene)
        return;
    m_items = scene->selectedItems();
    // Anything but one item tagged 199 leaves m_group null, and redo and undo then only mark the
    // project modified.
    if (m_items.size() == 1 && m_items.first()->data(ItemTagKey).toInt() == 199) {
        m_group = dynamic_cast<QItemGroup *>(m_items.first());
        if (m_group)
            m_groupZValue = m_group->zValue();
    }
}

disgroupCommand::~disgroupCommand()
{
    // Dissolved, the composite is empty and out of the scene.
    if (m_dissolved)
        CommandItems::dispose(m_group);
}

void disgroupCommand::redo()
{
    if (!m_group || !m_scene) {
        UndoFrame::markModified();
        return;
    }
    m_scene->removeItemEx(m_group);
    m_scene->clearSelection();
    // The list is a copy, so releasing children inside the loop does not disturb the iteration;
    // undo needs it too, because the composite is empty by then.
    m_children = m_group->childItems();
    for (QGraphicsItem *child : std::as_const(m_children)) {
        m_group->removeFromGroup(child);
        m_scene->addItemEx(child, -1.0);
        addHandlesToScene(m_scene, child);
        child->setFlag(QGraphicsItem::ItemIsSelectable, true);
        child->setFlag(QGraphicsItem::ItemIsMovable, true);
        child->setSelected(true);
    }
    m_dissolved = true;
    UndoFrame::closingSteps(m_scene);
}

void disgroupCommand::undo()
{
    if (m_items.size() != 1 || !m_group || !m_scene) {
        UndoFrame::markModified();
        return;
    }
    m_scene->clearSelection();
    if (m_children.size() < 2)
        return;
    // The parts keep the z values they got on top; in child order these stack them as before.
    for (QGraphicsItem *child : std::as_const(m_children)) {
        // Inside the composite a part must not be selectable by itself; redo turns this back on.
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
        m_group->addToGroup(child);
    }
    m_scene->addItemEx(m_group, m_groupZValue);
    m_group->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_group->setFlag(QGraphicsItem::ItemIsMovable, true);
    CommandItems::renewHandles(m_scene, m_group);
    m_group->setSelected(true);
    m_group->setData(ItemTagKey, 199);
    // The composite belongs to the scene again, so the destructor must leave it alone.
    m_dissolved = false;
    if (g_mainServices)
        g_mainServices->enableUngroupAction();
    UndoFrame::closingSteps(m_scene);
}
