#ifndef TVNDRAWELIPSETOOL_H
#define TVNDRAWELIPSETOOL_H

#include "tvndrawboxtool.h"

class QElipseBasicItem;

// Draws an ellipse by one drag; a click or a short drag gives 100 x 100.
class TvnDrawElipseTool : public TvnDrawBoxTool
{
public:
    TvnDrawElipseTool() : TvnDrawBoxTool(1) {}
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    // A 100 x 100 ellipse at the top-left point.
    QElipseBasicItem *createItem(const QPointF &topLeft, EditedScene *scene);
};

#endif
