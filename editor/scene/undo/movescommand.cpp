/*
 * Restores item positions for a finished move. The command holds the positions before and after,
 * and index i in the three lists refers to the same item. Undo always writes the old positions,
 * while redo first checks whether there is anything to move.
 */
#include "movescommand.h"

#include <QGraphicsItem>

#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "undoframe.h"

MovesCommand::MovesCommand(TvnDrawScene *scene, const QList<QGraphicsItem *> &items,
                           const QList<QPointF> &oldPositions, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene)
{
    // With no scene the lists stay empty, so the loops in undo and redo do nothing.
    if (!scene)
        return;
    m_items = items;
    m_oldPositions = oldPositions;
    for (QGraphicsItem *item : items)
        m_newPositions.append(item->pos());
}

MovesCommand::~MovesCommand() = default;

void MovesCommand::undo()
{
    const int n = qMin(m_items.size(), m_oldPositions.size());
    for (int i = 0; i < n; ++i)
        m_items.at(i)->setPos(m_oldPositions.at(i));
    if (m_scene) {
        UndoFrame::refreshHandles(m_scene);
        UndoFrame::repaint(m_scene);
    }
    UndoFrame::closingSteps(m_scene);
}

void MovesCommand::redo()
{
    // On the push the items normally stand at their new positions already, so handles and view are
    // refreshed only when something really moved.
    bool moved = false;
    const int n = qMin(m_items.size(), m_newPositions.size());
    for (int i = 0; i < n; ++i) {
        // In place means within 1e-12 on each axis wherever the item stands; the framework's
        // point equality scales with the coordinates instead.
        if (!TvnDrawTool::samePoint(m_items.at(i)->pos(), m_newPositions.at(i))) {
            m_items.at(i)->setPos(m_newPositions.at(i));
            moved = true;
        }
    }
    if (moved && m_scene) {
        UndoFrame::refreshHandles(m_scene);
        UndoFrame::repaint(m_scene);
    }
    UndoFrame::closingSteps(m_scene);
}

// The class does not override mergeWith, and the inherited one refuses to merge, so the id alone
// joins no commands.
int MovesCommand::id() const
{
    return UndoFrame::MovesCommandId;
}
