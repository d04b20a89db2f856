#ifndef GRAPHICSSIMPLETEXTITEMTESEXT_H
#define GRAPHICSSIMPLETEXTITEMTESEXT_H

#include <QGraphicsItem>

#include "tvndrawitembase.h"

// A plain graphics item with the drawn-item part; the base of the text shape, which supplies
// its own bounding rectangle and painting.
class GraphicsSimpleTextItemTesExt : public QGraphicsItem, public TvnDrawItemBase
{
public:
    explicit GraphicsSimpleTextItemTesExt(QGraphicsItem *parent = nullptr) : QGraphicsItem(parent) {}
};

#endif
