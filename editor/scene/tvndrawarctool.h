#ifndef TVNDRAWARCTOOL_H
#define TVNDRAWARCTOOL_H

#include "tvndrawboxtool.h"

class QArcBasicItem;

// Draws an arc by one drag: the default shape keeps its proportions and fits the larger side of
// a sized drag; a click or a short drag gives the default 100 x 100.
class TvnDrawArcTool : public TvnDrawBoxTool
{
public:
    TvnDrawArcTool() : TvnDrawBoxTool(17) {}
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    // The default arc placed at the top-left point, white, without a line; null when the scene
    // is not a drawing scene.
    QArcBasicItem *createItem(const QPointF &topLeft, QGraphicsScene *scene);
};

#endif
