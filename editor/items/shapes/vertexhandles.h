#ifndef VERTEXHANDLES_H
#define VERTEXHANDLES_H

#include <QCursor>
#include <QPolygonF>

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
};

#endif
