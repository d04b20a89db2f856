/*
 * Replaces a batch of items with their new versions, pair by pair, as one undo step. Both lists
 * are filtered together at construction, so an index means the same pair in either one, and the
 * ownership flag tells the destructor which whole list to free.
 */
#include "modifyitemscommand.h"

#include <QGraphicsItem>

#include "additemtoscence.h"
#include "commanditems.h"
#include "tvndrawscene.h"
#include "undoframe.h"

ModifyItemsCommand::ModifyItemsCommand(TvnDrawScene *scene, const QList<QGraphicsItem *> &oldItems,
                                       const QList<QGraphicsItem *> &newItems, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene)
{
    const int n = qMin(oldItems.size(), newItems.size());
    for (int i = 0; i < n; ++i) {
        // A pair with a null on either side is dropped whole; dropping one side would shift the
        // later pairs. Lists of 3 and 2 give n = 2.
        if (oldItems.at(i) && newItems.at(i)) {
            m_oldItems.append(oldItems.at(i));
            m_newItems.append(newItems.at(i));
        }
    }
}

ModifyItemsCommand::~ModifyItemsCommand()
{
    CommandItems::disposeAll(m_newIn ? m_oldItems : m_newItems);
}

void ModifyItemsCommand::exchange(const QList<QGraphicsItem *> &out, const QList<QGraphicsItem *> &in)
{
    if (!m_scene)
        return;
    m_scene->clearSelection();
    for (int i = 0; i < out.size(); ++i) {
        // The height comes from the old item in both directions, so undo and redo agree even if
        // the new item's z value differs.
        m_scene->addItemEx(in.at(i), m_oldItems.at(i)->zValue());
        m_scene->removeItemEx(out.at(i));
        addHandlesToScene(m_scene, in.at(i));
        in.at(i)->setFlag(QGraphicsItem::ItemIsSelectable, true);
        in.at(i)->setSelected(true);
    }
    UndoFrame::repaint(m_scene);
    UndoFrame::closingSteps(m_scene);
}

void ModifyItemsCommand::redo()
{
    exchange(m_oldItems, m_newItems);
    // Without a scene nothing was exchanged, and the new items stay the command's to free.
    m_newIn = m_scene != nullptr;
}

void ModifyItemsCommand::undo()
{
    exchange(m_newItems, m_oldItems);
    m_newIn = false;
}
