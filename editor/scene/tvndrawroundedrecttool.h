#ifndef TVNDRAWROUNDEDRECTTOOL_H
#define TVNDRAWROUNDEDRECTTOOL_H

#include "tvndrawboxtool.h"

class QRoundedRectBasic;

// Draws a rounded rectangle by one drag; a click or a short drag gives the default 100 x 100.
class TvnDrawRoundedRectTool : public TvnDrawBoxTool
{
public:
    TvnDrawRoundedRectTool() : TvnDrawBoxTool(16) {}
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    // The default shape placed at the top-left point with a white back colour; null when the
    // scene is not a drawing scene.
    QRoundedRectBasic *createItem(const QPointF &topLeft, QGraphicsScene *scene);
};

#endif
