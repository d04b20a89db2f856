// Flipping the one selected line, polyline, curve line or polygon about its own centre.

#include "tvndrawscene.h"

#include <QUndoStack>

#include "itemtypeid.h"
#include "mainwindowservices.h"
#include "mirrorcommand.h"
#include "tvndrawitembase.h"

void TvnDrawScene::mirrorItems(int direction)
{
    QGraphicsItem *item = singleSelectedItem();
    if (!item || selectedItems().size() != 1)
        return;
    switch (item->type()) {
    case RectBasicItemType:
    case ElipseBasicItemType:
    case RoundedRectBasicType:
        return; // symmetric: nothing to flip, no undo step
    case LineBasicItemType:
    case FoldLineBasicItemType:
    case FreeLineBasicItemType:
    case LineCircleBasicItemType: {
        const TvnDrawItemBase *base = drawBase(item);
        if (base && base->arrowType != 0)
            return; // end marks would point the wrong way
        break;
    }
    default:
        break;
    }
    // Arcs, shapes without a security record, texts, pictures and composite items keep their
    // geometry but still take the undo step, as they always have.
    mirrorCommand::flipItem(item, direction);
    if (g_mainServices)
        if (QUndoStack *stack = g_mainServices->undoStack())
            stack->push(new mirrorCommand(this, direction, true));
    refreshHandles(false);
}
