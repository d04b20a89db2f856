#ifndef MULTICPY_H
#define MULTICPY_H

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

// The grid of a multiple copy: how many items along X and Y (the source item counted), the
// gaps between one item's far edge and the next one's near edge, and the walk order.
struct MultiCopyGrid {
    int columns = 5;
    int rows = 5;
    int columnGap = 10;
    int rowGap = 10;
    int direction = 1; // 1 rows first ("right"), 2 columns first ("down")
};

// One copy to make, in the order the copies are made: the item it is copied from (-1 the
// source item, k >= 0 the k-th copy of this list: the first item of a row or column) and the
// position the copy is given.
struct MultiCopyPlace {
    int from = -1;
    QPointF pos;
};

// Lays out a multiple copy. `bounds` is the source item's bounding rectangle in its own
// coordinates, `sceneBounds` its scene bounding rectangle; `positioned` marks the kinds whose
// geometry follows their position (rounded rectangles and arcs), which are measured and placed
// by their scene rectangle; `limits` is the size of the screen. A copy that would go past the
// right or bottom limit ends its row (or column); a row (or column) that would go past it ends
// the walk. Touching a limit is allowed. Counts below 1 give no copies.
QVector<MultiCopyPlace> Multicpy(const QRectF &bounds, const QRectF &sceneBounds, bool positioned,
                                 const MultiCopyGrid &grid, const QSizeF &limits);

#endif
