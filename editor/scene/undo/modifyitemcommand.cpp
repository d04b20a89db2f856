#include "modifyitemcommand.h"

#include <QGraphicsItem>

#include "additemtoscence.h"
#include "commanditems.h"
#include "tvndrawscene.h"
#include "undoframe.h"

ModifyItemCommand::ModifyItemCommand(QGraphicsItem *oldItem, QGraphicsItem *newItem, TvnDrawScene *scene,
                                     const QString &, QUndoCommand *)
    : m_scene(nullptr), m_oldItem(nullptr), m_newItem(nullptr)
{
    if (oldItem && newItem && scene) {
        m_scene = scene;
        m_oldItem = oldItem;
        m_newItem = newItem;
    }
}

ModifyItemCommand::~ModifyItemCommand()
{
    CommandItems::dispose(m_newIn ? m_oldItem : m_newItem);
}

void ModifyItemCommand::exchange(QGraphicsItem *out, QGraphicsItem *in)
{
    if (!m_scene)
        return;
    // The item coming in takes the stacking height the old item has.
    m_scene->addItemEx(in, m_oldItem->zValue());
    m_scene->removeItemEx(out);
    addHandlesToScene(m_scene, in);
    // The replacement hides some old items before they leave (arcs, texts); one that comes
    // back must be seen again, or it stays in the project out of sight and out of reach.
    in->setVisible(true);
    in->setFlag(QGraphicsItem::ItemIsSelectable, true);
    in->setSelected(true);
    UndoFrame::repaint(m_scene);
    UndoFrame::closingSteps(m_scene);
}

void ModifyItemCommand::redo()
{
    exchange(m_oldItem, m_newItem);
    m_newIn = m_scene != nullptr;
}

void ModifyItemCommand::undo()
{
    exchange(m_newItem, m_oldItem);
    m_newIn = false;
}
