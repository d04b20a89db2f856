#ifndef GRAPHICSLINEITEMTESEXT_H
#define GRAPHICSLINEITEMTESEXT_H

#include <QGraphicsLineItem>
#include <QLineF>

#include "tvndrawitembase.h"

// A Qt line item with the drawn-item part: two handles, one on each end of the line, with the
// corner handles' cursors. The straight line the user draws is a path item (it carries an end
// mark), so no shape of the editor stands on this base.
class GraphicsLineItemTesExt : public QGraphicsLineItem, public TvnDrawItemBase
{
public:
    GraphicsLineItemTesExt();
    GraphicsLineItemTesExt(const QLineF &line, QGraphicsItem *parent);

    int handleCount() const override;
    // Handle 1 is the top-left corner of r, handle 2 its bottom-right corner (the drawn-item
    // part's handles 1 and 5); any other number gives (0, 0).
    QPointF handlePoint(int n, const QRectF &r) const override;
    QCursor handleCursor(int n) const override;

    // The handle markers for kind 1 or 2, placed on the line's two ends in scene coordinates.
    void createEndHandles(int kind, QGraphicsScene *scene);
    // Moves the line's first (end 1) or second (end 2) point to the scene point; any other end
    // changes nothing.
    void moveLineEnd(int end, const QPointF &scenePoint);

private:
    // The handle of the drawn-item part that handle n stands for; 0 for none.
    static int baseHandle(int n);
};

#endif
