/*
 * Exchanges a shape for its edited copy and back, keeping the place in the stacking order. Both
 * directions use one exchange routine, and its result decides which of the two the command owns
 * and frees.
 */
#include "modifybaseitemcommand.h"

#include <QGraphicsItem>

#include "additemtoscence.h"
#include "commanditems.h"
#include "tvndrawscene.h"
#include "undoframe.h"

ModifyBaseItemCommand::ModifyBaseItemCommand(TvnDrawScene *scene, QGraphicsItem *oldItem, QGraphicsItem *newItem)
    : m_scene(scene), m_oldItem(oldItem), m_newItem(newItem)
{
}

ModifyBaseItemCommand::~ModifyBaseItemCommand()
{
    CommandItems::dispose(m_newIn ? m_oldItem : m_newItem);
}

bool ModifyBaseItemCommand::exchange(QGraphicsItem *out, QGraphicsItem *in)
{
    if (!m_scene || !out || !in)
        return false;
    // Read before the removal, so the incoming item takes the height its counterpart has at that
    // moment.
    const double z = out->zValue();
    m_scene->removeItemEx(out);
    m_scene->addItemEx(in, z);
    addHandlesToScene(m_scene, in);
    in->setFlag(QGraphicsItem::ItemIsSelectable, true);
    in->setSelected(true);
    UndoFrame::repaint(m_scene);
    UndoFrame::markModified();
    return true;
}

void ModifyBaseItemCommand::redo()
{
    // The exchange makes the incoming item selectable but does not touch its movable flag, so a
    // shape that could not be moved would otherwise be replaced by a copy with its own setting.
    if (m_newItem && m_oldItem)
        m_newItem->setFlag(QGraphicsItem::ItemIsMovable, bool(m_oldItem->flags() & QGraphicsItem::ItemIsMovable));
    // The copy is the scene's only once it went in; until then the caller's shape stays put.
    if (exchange(m_oldItem, m_newItem))
        m_newIn = true;
}

void ModifyBaseItemCommand::undo()
{
    if (exchange(m_newItem, m_oldItem))
        m_newIn = false;
}
