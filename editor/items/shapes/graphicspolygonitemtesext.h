#ifndef GRAPHICSPOLYGONITEMTESEXT_H
#define GRAPHICSPOLYGONITEMTESEXT_H

#include <QGraphicsPolygonItem>

#include "tvndrawitembase.h"

// A Qt polygon item with the drawn-item part; the base of the polygon shape. Its handles are
// its vertices, one marker square each.
class GraphicsPolygonItemTesExt : public QGraphicsPolygonItem, public TvnDrawItemBase
{
public:
    GraphicsPolygonItemTesExt();
    GraphicsPolygonItemTesExt(const QPolygonF &polygon, QGraphicsItem *parent);

    int handleCount() const override;
    // Vertex n - 1 in scene coordinates; (0, 0) outside 1 .. count.
    QPointF handlePoint(int n, const QRectF &r) const override;
    QCursor handleCursor(int n) const override;
    // Vertex index - 1 goes to the scene point; other indexes change nothing. Always an
    // all-zero rectangle.
    virtual QRectF moveVertex(int index, const QPointF &scenePoint);

    void moveHandle(int i, const QPointF &scenePos);
    void createHandles(QGraphicsScene *scene);
    // No markers yet: make them; at least as many markers as vertices: place the first ones.
    void refreshHandles(QGraphicsScene *scene);
};

#endif
