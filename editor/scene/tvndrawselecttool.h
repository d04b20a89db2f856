#ifndef TVNDRAWSELECTTOOL_H
#define TVNDRAWSELECTTOOL_H

#include "tvndrawtool.h"

// The select tool (shape id 0). Selection by click and rubber band and the moving of items are
// the graphics framework's, which the scene runs for this tool; handle drags, point drags and
// the Control copy come with the mouse editing of the scene.
class TvnDrawSelectTool : public TvnDrawTool
{
public:
    TvnDrawSelectTool() : TvnDrawTool(0) {}
    // The select tool stays current: its release does not hand over.
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;

    // 0 idle, 1 rubber band, 2 moving the selection, 3 dragging a handle.
    int m_selectMode = 0;
};

#endif
