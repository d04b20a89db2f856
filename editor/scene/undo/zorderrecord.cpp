/*
 * The stacking commands take their record here when they are made, through selectedItem() and
 * topZValues(), and hand it back on each redo and undo. Both directions finish with the closing
 * steps.
 */
#include "zorderrecord.h"

#include <QGraphicsItem>

#include "tvndrawscene.h"
#include "undoframe.h"

namespace ZOrderRecord {

QGraphicsItem *selectedItem(TvnDrawScene *scene)
{
    return scene ? scene->singleSelectedItem() : nullptr;
}

QMap<QGraphicsItem *, double> topZValues(TvnDrawScene *scene)
{
    QMap<QGraphicsItem *, double> values;
    if (!scene)
        return values;
    const QList<QGraphicsItem *> top = scene->TopItems();
    for (QGraphicsItem *item : top)
        values.insert(item, item->zValue());
    return values;
}

void restack(TvnDrawScene *scene, QGraphicsItem *item, int move)
{
    if (!item || !scene) {
        UndoFrame::markModified();
        return;
    }
    // The move arrives as a plain int and is cast unchecked, so callers must pass a ZOrderMove
    // value such as ZOneDown.
    scene->changeZOrder(item, ZOrderMove(move));
    UndoFrame::closingSteps(scene);
}

void restoreZValues(TvnDrawScene *scene, QGraphicsItem *item, const QMap<QGraphicsItem *, double> &zValues)
{
    if (!item || !scene) {
        UndoFrame::markModified();
        return;
    }
    const QList<QGraphicsItem *> top = scene->TopItems();
    // The walk goes over the items present now, not over the record: an item that has left the
    // scene is only an unused key and its pointer is never followed.
    for (QGraphicsItem *present : top) {
        auto it = zValues.constFind(present);
        if (it != zValues.constEnd())
            present->setZValue(it.value());
    }
    UndoFrame::closingSteps(scene);
}

} // namespace ZOrderRecord
