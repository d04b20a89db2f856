#ifndef VERTEXHANDLES_H
#define VERTEXHANDLES_H

#include <QCursor>
#include <QPolygonF>

class GraphicsPathItemExt;
class QGraphicsItem;
class QGraphicsScene;
class TvnDrawItemBase;

// The vertex markers of the path and polygon items: one square per vertex, top-level items of
// the scene kept in the item's handle list in vertex order.
class VertexHandles
{
public:
    // One new marker per point (item coordinates of `item`), added to the scene and appended.
    static void create(QGraphicsItem *item, TvnDrawItemBase *base, const QPolygonF &points,
                       QGraphicsScene *scene);
    // Places markers 0 .. n - 1 on the points and colours them.
    static void place(QGraphicsItem *item, TvnDrawItemBase *base, const QPolygonF &points, int n);
    // The marker at place i - 1 goes to the scene point.
    static void move(TvnDrawItemBase *base, int i, const QPointF &scenePos);
    static QCursor sizeAllCursor();

    // The path items' markers sit on the points of the line, the first sub-path.
    static void createHandles(GraphicsPathItemExt *item, QGraphicsScene *scene);
    // No markers yet: make them; as many as points: place them; otherwise leave them.
    static void refreshHandles(GraphicsPathItemExt *item, QGraphicsScene *scene);
    static void moveHandle(GraphicsPathItemExt *item, int i, const QPointF &scenePos);
};

#endif
