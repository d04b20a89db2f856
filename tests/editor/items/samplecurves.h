#ifndef SAMPLECURVES_H
#define SAMPLECURVES_H

#include <QGraphicsItem>
#include <QList>
#include <QPainterPath>

#include <cmath>

#include "itemdatakey.h"
#include "qfoldlineitem.h"

// The sample curves ("PenLine" and digits) of a chart figure, in child order.
inline QList<QFoldLineItem *> sampleCurves(QGraphicsItem *item)
{
    QList<QFoldLineItem *> curves;
    for (QGraphicsItem *child : item->childItems()) {
        auto *curve = dynamic_cast<QFoldLineItem *>(child);
        if (curve && child->data(ItemNameKey).toString().startsWith(QLatin1String("PenLine")))
            curves << curve;
    }
    return curves;
}

// Moves every sample point half a unit down, off the whole numbers the figure's random curves
// stand on, so that a copy of them cannot pass for a new drawing; returns the moved paths.
inline QList<QPainterPath> moveSampleCurvesOffTheGrid(QGraphicsItem *item)
{
    QList<QPainterPath> paths;
    for (QFoldLineItem *curve : sampleCurves(item)) {
        QPainterPath path = curve->path();
        for (int i = 0; i < path.elementCount(); ++i)
            path.setElementPositionAt(i, path.elementAt(i).x, path.elementAt(i).y + 0.5);
        curve->setPath(path);
        paths << path;
    }
    return paths;
}

// Whether every sample point of the item's curves stands on a whole number, as a new drawing's do.
inline bool sampleCurvesOnTheGrid(QGraphicsItem *item)
{
    for (QFoldLineItem *curve : sampleCurves(item)) {
        const QPainterPath path = curve->path();
        for (int i = 0; i < path.elementCount(); ++i)
            if (path.elementAt(i).y != std::floor(path.elementAt(i).y))
                return false;
    }
    return true;
}

#endif
