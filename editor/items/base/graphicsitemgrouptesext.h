#ifndef GRAPHICSITEMGROUPTESEXT_H
#define GRAPHICSITEMGROUPTESEXT_H

#include <QGraphicsItemGroup>

#include "tvndrawitembase.h"

// A Qt item group with the drawn-item part; the base of every composite item.
class GraphicsItemGroupTesExt : public QGraphicsItemGroup, public TvnDrawItemBase
{
public:
    explicit GraphicsItemGroupTesExt(QGraphicsItem *parent = nullptr) : QGraphicsItemGroup(parent) {}
};

#endif
