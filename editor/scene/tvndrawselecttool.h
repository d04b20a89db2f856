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
    // Chooses the gesture (rubber band, move, handle or point drag, Control copy) and changes
    // the selection; the scene's own press records the press point first.
    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    // Handle cursors while hovering, handle resizes and point drags of the one selected item.
    void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    // Ends the gesture. The select tool stays current: its release does not hand over.
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    // Shift + double click adds the item under the pointer to the selection.
    void mouseDoubleClickEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;

    // Renumbers m_dragHandle after the dragged rectangle turned over (flags of
    // TvnDrawItemBase::normalizeRect).
    void mirrorHandle(int flags);
    // The largest pen width among the item's direct children that are shapes; 0 for none.
    static double maxChildPenWidth(QGraphicsItem *item);

    // Same size: every movable selected item of a drawn kind takes the width (flags 0x01), the
    // height (0x10) or both (0x11) of the leftmost selected item, keeping its top-left corner;
    // nothing unless some selected item is the reference item (edit flag).
    void sameSize(int flags, EditedScene *scene);
    void sameWidthHeight(EditedScene *scene) { sameSize(0x11, scene); }
    void sameHeight(EditedScene *scene) { sameSize(0x10, scene); }
    void sameWidth(EditedScene *scene) { sameSize(0x01, scene); }
    // The selected item with the smallest scene-bounds left plus scene x, the first on a tie;
    // null with no scene or fewer than two selected items.
    static QGraphicsItem *leftmostSelected(EditedScene *scene);

    // 0 idle, 1 rubber band, 2 moving the selection, 3 dragging a handle.
    int m_selectMode = 0;
    // The handle or point under the press, 0 for none.
    int m_dragHandle = 0;
    // The sides the dragged handle moves: 0x11 corners, 0x01 top and bottom, 0x10 left and right.
    int m_dragAxes = 18;
    // 1 when the press grabbed a handle of a chart that keeps its proportions.
    int m_keepChartRatio = 0;

private:
    // One step of a composite's handle resize: its children scale about the fixed corner.
    void resizeGroupByHandle(EditedScene *scene, QGraphicsItem *item, TvnDrawItemBase *base,
                             const QRectF &frame, const QPointF &p, bool ctrl);
};

#endif
