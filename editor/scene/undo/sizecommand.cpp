/*
 * Undo and redo run one shared body with either the old or the new pair of size and corner, so
 * both directions end in the same finishing steps.
 */
#include "sizecommand.h"

#include <QGraphicsItem>

#include "itemgeometry.h"
#include "tvndrawscene.h"
#include "undoframe.h"

SizeCommand::SizeCommand(TvnDrawScene *scene, QGraphicsItem *item, const QSizeF &oldSize, const QPointF &oldTopLeft)
    : m_item(item), m_oldSize(oldSize), m_oldTopLeft(oldTopLeft), m_scene(scene)
{
    // Without an item the new pair keeps its default values, which are never used because apply()
    // tests the item as well.
    if (item) {
        m_newSize = item->boundingRect().size();
        m_newTopLeft = item->sceneBoundingRect().topLeft();
    }
}

SizeCommand::~SizeCommand() = default;

void SizeCommand::apply(const QSizeF &size, const QPointF &topLeft)
{
    if (m_item) {
        ItemGeometry::refreshPictureChildren(m_item);
        ItemGeometry::apply(m_item, size, topLeft);
    }
    if (m_scene) {
        UndoFrame::refreshHandles(m_scene);
        UndoFrame::repaint(m_scene);
    }
    // Runs even when there is no item, so the project is marked modified either way.
    UndoFrame::closingSteps(m_scene);
}

void SizeCommand::undo()
{
    apply(m_oldSize, m_oldTopLeft);
}

void SizeCommand::redo()
{
    apply(m_newSize, m_newTopLeft);
}
