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

void ModifyBaseItemCommand::exchange(QGraphicsItem *out, QGraphicsItem *in)
{
    if (!m_scene || !out || !in)
        return;
    const double z = out->zValue();
    m_scene->removeItemEx(out);
    m_scene->addItemEx(in, z);
    addHandlesToScene(m_scene, in);
    in->setFlag(QGraphicsItem::ItemIsSelectable, true);
    in->setSelected(true);
    UndoFrame::repaint(m_scene);
    UndoFrame::markModified();
}

void ModifyBaseItemCommand::redo()
{
    if (m_newItem && m_oldItem)
        m_newItem->setFlag(QGraphicsItem::ItemIsMovable, bool(m_oldItem->flags() & QGraphicsItem::ItemIsMovable));
    exchange(m_oldItem, m_newItem);
    m_newIn = true;
}

void ModifyBaseItemCommand::undo()
{
    exchange(m_newItem, m_oldItem);
    m_newIn = false;
}
