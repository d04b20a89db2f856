#ifndef TVNDRAWLINETOOL_H
#define TVNDRAWLINETOOL_H

#include "tvndrawboxtool.h"

class QLineBasicItem;

// Draws a straight line by one drag; a click gives the line to the click point plus (100, 100).
class TvnDrawLineTool : public TvnDrawBoxTool
{
public:
    TvnDrawLineTool() : TvnDrawBoxTool(3) {}
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    QLineBasicItem *createItem(const QPointF &start, const QPointF &end, EditedScene *scene);
};

#endif
