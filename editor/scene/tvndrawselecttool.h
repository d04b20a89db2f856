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

    // Same size: every movable selected item of a drawn kind takes the width (flags 0x01), the
    // height (0x10) or both (0x11) of the leftmost selected item, keeping its top-left corner;
    // nothing unless some selected item is the reference item (edit flag).
    void sameSize(int flags, TvnDrawScene *scene);
    void sameWidthHeight(TvnDrawScene *scene) { sameSize(0x11, scene); }
    void sameHeight(TvnDrawScene *scene) { sameSize(0x10, scene); }
    void sameWidth(TvnDrawScene *scene) { sameSize(0x01, scene); }
    // The selected item with the smallest scene-bounds left plus scene x, the first on a tie;
    // null with no scene or fewer than two selected items.
    static QGraphicsItem *leftmostSelected(TvnDrawScene *scene);

    // 0 idle, 1 rubber band, 2 moving the selection, 3 dragging a handle.
    int m_selectMode = 0;
};

#endif
