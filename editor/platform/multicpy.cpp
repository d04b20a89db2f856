#include "multicpy.h"

#include <cmath>

QVector<MultiCopyPlace> Multicpy(const QRectF &bounds, const QRectF &sceneBounds, bool positioned,
                                 const MultiCopyGrid &grid, const QSizeF &limits)
{
    QVector<MultiCopyPlace> places;
    if (grid.columns < 1 || grid.rows < 1)
        return places;
    const bool rowsFirst = grid.direction != 2;
    // Widths and heights are cut to whole numbers, toward zero.
    const double stepX = grid.columnGap + std::trunc(bounds.width());
    const double stepY = grid.rowGap + std::trunc(bounds.height());
    // Along a line and across the lines, in the walk's own terms.
    const int along = rowsFirst ? grid.columns : grid.rows;
    const int across = rowsFirst ? grid.rows : grid.columns;
    const double stepAlong = rowsFirst ? stepX : stepY;
    const double stepAcross = rowsFirst ? stepY : stepX;
    const double limitAlong = rowsFirst ? limits.width() : limits.height();
    const double limitAcross = rowsFirst ? limits.height() : limits.width();
    auto farAlong = [&](const QRectF &r) { return rowsFirst ? r.right() : r.bottom(); };
    auto farAcross = [&](const QRectF &r) { return rowsFirst ? r.bottom() : r.right(); };
    auto offset = [&](double a, double b) { return rowsFirst ? QPointF(a, b) : QPointF(b, a); };

    int from = -1;                                      // the line's first item
    QRectF extent = positioned ? sceneBounds : bounds;  // that item's extent
    QPointF origin(0, 0);                               // where the line starts (other kinds)
    for (int line = 0; line < across; ++line) {
        for (int k = 1; k < along; ++k) {
            const double d = k * stepAlong;
            if (farAlong(extent) + d > limitAlong)
                break;
            const QPointF pos = positioned ? extent.topLeft() + offset(d, 0) : origin + offset(d, 0);
            places.append({from, pos});
        }
        if (line + 1 >= across)
            break;
        const double d = (line + 1) * stepAcross;
        if ((positioned ? farAcross(extent) + stepAcross : farAcross(bounds) + d) > limitAcross)
            break;
        // The next line starts with a copy of the source item.
        const QPointF pos = positioned ? sceneBounds.topLeft() + offset(0, d) : offset(0, d);
        places.append({-1, pos});
        from = int(places.size()) - 1;
        extent = positioned ? sceneBounds.translated(offset(0, d)) : bounds;
        origin = offset(0, d);
    }
    return places;
}
