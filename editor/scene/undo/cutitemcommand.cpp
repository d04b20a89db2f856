/*
 * m_itemsOut says whether the command or the scene holds the items, and redo, undo and the
 * destructor all go by it.
 */
#include "cutitemcommand.h"

#include <QGraphicsItem>

#include "commanditems.h"
#include "editedscene.h"
#include "undoframe.h"

cutItemCommand::cutItemCommand(EditedScene *scene, const QList<QGraphicsItem *> &items, bool itemsOut)
    : m_scene(scene), m_items(items), m_itemsOut(itemsOut)
{
}

cutItemCommand::~cutItemCommand()
{
    if (m_itemsOut)
        CommandItems::disposeAll(m_items);
}

void cutItemCommand::redo()
{
    // When built with itemsOut true, the push finds the cut already done; after an undo the flag
    // is false and redo takes the items out.
    if (m_itemsOut || m_items.isEmpty()) {
        UndoFrame::markModified();
        return;
    }
    CommandItems::takeOut(m_scene, m_items);
    m_itemsOut = true;
    UndoFrame::closingSteps(m_scene);
}

void cutItemCommand::undo()
{
    if (m_itemsOut && m_scene) {
        m_itemsOut = false;
        // Cleared once before the loop, since putBack selects each item it restores.
        m_scene->clearSelection();
        for (QGraphicsItem *item : std::as_const(m_items))
            CommandItems::putBack(m_scene, item, item->zValue());
        UndoFrame::repaint(m_scene);
    }
    UndoFrame::closingSteps(m_scene);
}
