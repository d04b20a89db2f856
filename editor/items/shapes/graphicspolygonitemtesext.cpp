/*
 * Makes the points of a polygon draggable, each by a marker of its own. Handle n stands for point
 * n - 1. moveVertex changes the polygon and moveHandle sees to the marker; neither calls the
 * other, so a drag needs both.
 */
#include "graphicspolygonitemtesext.h"

#include "vertexhandles.h"

GraphicsPolygonItemTesExt::GraphicsPolygonItemTesExt() : QGraphicsPolygonItem(nullptr)
{
}

GraphicsPolygonItemTesExt::GraphicsPolygonItemTesExt(const QPolygonF &polygon, QGraphicsItem *parent)
    : QGraphicsPolygonItem(polygon, parent)
{
}

int GraphicsPolygonItemTesExt::handleCount() const
{
    return polygon().size();
}

QPointF GraphicsPolygonItemTesExt::handlePoint(int n, const QRectF &) const
{
    const QPolygonF poly = polygon();
    if (n < 1 || n > poly.size())
        return QPointF(0, 0);
    return mapToScene(poly.at(n - 1));
}

QCursor GraphicsPolygonItemTesExt::handleCursor(int) const
{
    return VertexHandles::sizeAllCursor();
}

QRectF GraphicsPolygonItemTesExt::moveVertex(int index, const QPointF &scenePoint)
{
    QPolygonF poly = polygon();
    if (index >= 1 && index <= poly.size()) {
        // polygon() returned a copy, so the change takes effect only when setPolygon stores it.
        poly[index - 1] = mapFromScene(scenePoint);
        setPolygon(poly);
    }
    return QRectF(0, 0, 0, 0);
}

void GraphicsPolygonItemTesExt::moveHandle(int i, const QPointF &scenePos)
{
    VertexHandles::move(this, i, scenePos);
}

void GraphicsPolygonItemTesExt::createHandles(QGraphicsScene *scene)
{
    VertexHandles::create(this, this, polygon(), scene);
}

void GraphicsPolygonItemTesExt::refreshHandles(QGraphicsScene *scene)
{
    const QPolygonF poly = polygon();
    if (poly.isEmpty())
        return;
    if (m_handles.isEmpty()) {
        createHandles(scene);
        return;
    }
    // Placing needs a marker for each point; with more points than markers nothing is placed and
    // no markers are added.
    if (poly.size() <= m_handles.size())
        VertexHandles::place(this, this, poly, poly.size());
}
