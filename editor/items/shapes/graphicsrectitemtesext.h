#ifndef GRAPHICSRECTITEMTESEXT_H
#define GRAPHICSRECTITEMTESEXT_H

#include <QGraphicsRectItem>

#include "tvndrawitembase.h"

// A Qt rectangle item with the drawn-item part; the base of the rectangle shape.
class GraphicsRectItemTesExt : public QGraphicsRectItem, public TvnDrawItemBase
{
public:
    GraphicsRectItemTesExt() : QGraphicsRectItem(nullptr) {}
    GraphicsRectItemTesExt(const QRectF &rect, QGraphicsItem *parent) : QGraphicsRectItem(rect, parent) {}
};

#endif
