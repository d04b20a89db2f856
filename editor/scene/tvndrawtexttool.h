#ifndef TVNDRAWTEXTTOOL_H
#define TVNDRAWTEXTTOOL_H

#include "tvndrawboxtool.h"

class QSimpleTextItem;

// Places a new text item, "Simple Text", by one drag; a click or a short drag gives 100 x 100.
class TvnDrawTextTool : public TvnDrawBoxTool
{
public:
    TvnDrawTextTool() : TvnDrawBoxTool(8) {}
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    QSimpleTextItem *createItem(const QRectF &rect, EditedScene *scene);
};

#endif
