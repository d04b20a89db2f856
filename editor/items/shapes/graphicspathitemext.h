#ifndef GRAPHICSPATHITEMEXT_H
#define GRAPHICSPATHITEMEXT_H

#include <QGraphicsPathItem>

#include "tvndrawitembase.h"

// A Qt path item with the drawn-item part; the base of the straight line, the polyline and the
// freehand line. Its line is the first sub-path of the item's path; a second sub-path, when
// present, is the end mark at the line's last point. Handles sit on the path's points.
class GraphicsPathItemExt : public QGraphicsPathItem, public TvnDrawItemBase
{
public:
    enum EndMark { NoArrow = 0, SolidTriangle = 1, OpenArrow = 2, NotchedTriangle = 3, Diamond = 4,
                   Circle = 5, KeepArrow = 6 };

    GraphicsPathItemExt();
    GraphicsPathItemExt(const QPainterPath &path, QGraphicsItem *parent);

    int handleCount() const override;
    QPointF handlePoint(int n, const QRectF &r) const override;
    QCursor handleCursor(int n) const override;

    // Moves path element index - 1 to the scene point mapped into item coordinates; an index
    // outside 1 .. element count changes nothing. The result is always an all-zero rectangle.
    virtual QRectF moveVertex(int index, const QPointF &scenePoint);

    // The markers sit on the points of the line, the first sub-path; the end mark gets none.
    void createHandles(QGraphicsScene *scene);
    // No markers yet: make them; as many as points: place them; otherwise leave them.
    void refreshHandles(QGraphicsScene *scene);
    void moveHandle(int i, const QPointF &scenePos);

    // Stores the end-mark type and rebuilds the path for it.
    void setArrowType(int type);
    int getArrowType() const { return arrowType; }
    // Rebuilds the path from its first sub-path and the stored end-mark type.
    void buildArrowPath();
    // The end mark alone, for painting it filled; empty where no mark results.
    QPainterPath endMarkPath() const;

private:
    void init();
    QPolygonF linePoints() const;
};

#endif
