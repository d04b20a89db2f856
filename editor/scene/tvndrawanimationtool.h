#ifndef TVNDRAWANIMATIONTOOL_H
#define TVNDRAWANIMATIONTOOL_H

#include "tvndrawtool.h"

// The tool that places a new animation item from the main window's template. The animation
// item does not exist in this editor yet: the tool is registered under its id and refuses every
// press with a message in the output pane, handing back to the select tool.
class TvnDrawAnimationTool : public TvnDrawTool
{
public:
    TvnDrawAnimationTool() : TvnDrawTool(9) {}
    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
};

#endif
