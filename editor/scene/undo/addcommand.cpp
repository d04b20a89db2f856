/*
 * Ownership of the item follows m_itemOut: redo hands the item to the scene and clears the flag,
 * undo takes it out and sets it, and the destructor frees the item only while the flag is set.
 */
#include "addcommand.h"

#include <QGraphicsItem>

#include "commanditems.h"
#include "tvndrawscene.h"
#include "undoframe.h"

AddCommand::AddCommand(TvnDrawScene *scene, QGraphicsItem *item, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_item(item)
{
}

AddCommand::~AddCommand()
{
    if (m_itemOut)
        CommandItems::dispose(m_item);
}

void AddCommand::redo()
{
    if (m_scene && m_item) {
        m_scene->clearSelection();
        CommandItems::putBack(m_scene, m_item, -1.0);
        m_itemOut = false;
        UndoFrame::repaint(m_scene);
    }
    UndoFrame::closingSteps(m_scene);
}

void AddCommand::undo()
{
    if (m_scene && m_item) {
        CommandItems::takeOut(m_scene, {m_item});
        m_itemOut = true;
    }
    UndoFrame::closingSteps(m_scene);
}
