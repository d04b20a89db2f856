/*
 * Swaps a line item's whole path between the one before and the one after a point drag. Undo and
 * redo both go through one routine that picks the way to set the path by item type. The path is
 * replaced rather than adjusted, so repeated undo and redo cannot accumulate drift.
 */
#include "lineitemcommand.h"

#include <QGraphicsPathItem>

#include "graphicsmultipathitem.h"
#include "itemtypeid.h"
#include "tvndrawscene.h"
#include "undoframe.h"

LineItemCommand::LineItemCommand(TvnDrawScene *scene, QGraphicsItem *item, const QPainterPath &oldPath,
                                 const QPainterPath &newPath)
    : m_scene(scene), m_item(item), m_oldPath(oldPath), m_newPath(newPath)
{
}

LineItemCommand::~LineItemCommand() = default;

void LineItemCommand::apply(const QPainterPath &path)
{
    if (m_item) {
        switch (m_item->type()) {
        case LineItemType: case FoldLineItemType: case FreeLineItemType:
        case LineBasicItemType: case FoldLineBasicItemType: case FreeLineBasicItemType:
            if (auto *line = dynamic_cast<QGraphicsPathItem *>(m_item))
                line->setPath(path);
            break;
        case LineCircleItemType: case LineCircleBasicItemType:
            // Both curve-line twins show dotted guides and a control disc while a point is
            // dragged; the new geometry leaves them stale, so they go.
            if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(m_item)) {
                // The path goes in before the end items are removed, so what remains on screen
                // belongs to the new geometry.
                curve->setPath(path);
                curve->removeEndItems(m_scene);
            }
            break;
        default:
            break;
        }
    }
    // These steps run even for a null item or a type not handled above, so the project is still
    // reported as changed.
    UndoFrame::refreshHandles(m_scene);
    UndoFrame::selectItem(m_item);
    UndoFrame::repaint(m_scene);
    UndoFrame::closingSteps(m_scene);
}

void LineItemCommand::undo()
{
    apply(m_oldPath);
}

void LineItemCommand::redo()
{
    apply(m_newPath);
}
