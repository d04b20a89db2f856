/*
 * Gives a line item two draggable ends by borrowing two of the rectangle handles of its base:
 * handle 1 uses corner 1 and handle 2 uses corner 5, for both position and cursor.
 * createEndHandles relies on the same pairing when it passes the base a frame spanned by the two
 * ends of the line.
 */
#include "graphicslineitemtesext.h"

GraphicsLineItemTesExt::GraphicsLineItemTesExt() : QGraphicsLineItem(nullptr) {}

GraphicsLineItemTesExt::GraphicsLineItemTesExt(const QLineF &line, QGraphicsItem *parent)
    : QGraphicsLineItem(line, parent)
{
}

int GraphicsLineItemTesExt::baseHandle(int n)
{
    return n == 1 ? 1 : n == 2 ? 5 : 0;
}

int GraphicsLineItemTesExt::handleCount() const
{
    return 2;
}

QPointF GraphicsLineItemTesExt::handlePoint(int n, const QRectF &r) const
{
    const int base = baseHandle(n);
    return base ? TvnDrawItemBase::handlePoint(base, r) : QPointF(0, 0);
}

QCursor GraphicsLineItemTesExt::handleCursor(int n) const
{
    return TvnDrawItemBase::handleCursor(baseHandle(n));
}

void GraphicsLineItemTesExt::createEndHandles(int kind, QGraphicsScene *scene)
{
    // A frame from the first end to the second puts its corners 1 and 5 on the two ends,
    // whichever way the line runs.
    const QLineF l = line();
    createHandles(kind, scene, QRectF(mapToScene(l.p1()), mapToScene(l.p2())));
}

void GraphicsLineItemTesExt::moveLineEnd(int end, const QPointF &scenePoint)
{
    QLineF l = line();
    // The line is stored in item coordinates, so the scene point has to be mapped first.
    const QPointF local = mapFromScene(scenePoint);
    if (end == 1)
        l.setP1(local);
    else if (end == 2)
        l.setP2(local);
    else
        return;
    setLine(l);
}
