#ifndef ZORDERRECORD_H
#define ZORDERRECORD_H

#include <QMap>

class QGraphicsItem;
class TvnDrawScene;

// The bodies the four stacking commands share. Each command keeps the one selected item and
// every top item's z value from when it was made; redo restacks the item by a move of
// TvnDrawScene::changeZOrder, undo restores the recorded z values exactly (items added later
// keep theirs). Without an item both only mark the project modified.
namespace ZOrderRecord {
// The selected item when exactly one is selected, else null (also for no scene).
QGraphicsItem *selectedItem(TvnDrawScene *scene);
// Every top item of the scene mapped to its present z value.
QMap<QGraphicsItem *, double> topZValues(TvnDrawScene *scene);
void restack(TvnDrawScene *scene, QGraphicsItem *item, int move);
void restoreZValues(TvnDrawScene *scene, QGraphicsItem *item, const QMap<QGraphicsItem *, double> &zValues);
} // namespace ZOrderRecord

#endif
