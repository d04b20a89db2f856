#ifndef ITEMGEOMETRY_H
#define ITEMGEOMETRY_H

#include <QPointF>
#include <QSizeF>

class QGraphicsItem;

// Giving one item a size and a top-left corner, as the resize and same-size commands do.
class ItemGeometry
{
public:
    // The picture children keep their present scene rectangle as their stored one, so the
    // scaling below starts from what is on screen.
    static void refreshPictureChildren(QGraphicsItem *item);
    // Scales the item to the width, then the height (a size of 0 or less leaves that direction
    // alone), then moves it so that its bounding rectangle's top-left lies at the corner.
    static void apply(QGraphicsItem *item, const QSizeF &size, const QPointF &topLeft);
};

#endif
