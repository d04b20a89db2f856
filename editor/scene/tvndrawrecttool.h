#ifndef TVNDRAWRECTTOOL_H
#define TVNDRAWRECTTOOL_H

#include "tvndrawboxtool.h"

class QRectBasicItem;

// Draws a rectangle by one drag; a click or a short drag gives 100 x 100.
class TvnDrawRectTool : public TvnDrawBoxTool
{
public:
    TvnDrawRectTool() : TvnDrawBoxTool(2) {}
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    // The new rectangle for the press point P: 100 x 100 at P, its left and top edges moved to
    // the drag's left and top (right and bottom edges kept), or the drag itself when sized.
    QRectBasicItem *createItem(const QPointF &pressPos, EditedScene *scene);
};

#endif
