#ifndef GRAPHICSELLIPSEITEMTESEXT_H
#define GRAPHICSELLIPSEITEMTESEXT_H

#include <QGraphicsEllipseItem>

#include "tvndrawitembase.h"

// A Qt ellipse item with the drawn-item part; the base of the ellipse shape.
class GraphicsEllipseItemTesExt : public QGraphicsEllipseItem, public TvnDrawItemBase
{
public:
    GraphicsEllipseItemTesExt() : QGraphicsEllipseItem(nullptr) {}
    GraphicsEllipseItemTesExt(const QRectF &rect, QGraphicsItem *parent) : QGraphicsEllipseItem(rect, parent) {}
};

#endif
