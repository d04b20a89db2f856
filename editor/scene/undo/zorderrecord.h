#ifndef ZORDERRECORD_H
#define ZORDERRECORD_H

#include <QMap>

class QGraphicsItem;
class TvnDrawScene;

// The fields and bodies the four stacking commands share (their base): the one selected item and every top item's z value
// when the command was made. Redo restacks the item by a move of TvnDrawScene::changeZOrder;
// undo restores the recorded z values exactly (items added later keep theirs).
struct ZOrderRecord
{
    explicit ZOrderRecord(TvnDrawScene *scene);
    void restack(int move) const;
    void restoreZValues() const;

    TvnDrawScene *m_scene;
    QGraphicsItem *m_item;
    QMap<QGraphicsItem *, double> m_oldZValues;
};

#endif
