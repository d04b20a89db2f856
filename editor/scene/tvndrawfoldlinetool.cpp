/*
 * Gives the shared click-by-click logic an open path as its shape.
 */
#include "tvndrawfoldlinetool.h"

#include "qfoldlinebasicitem.h"

QGraphicsItem *TvnDrawFoldLineTool::newShape(const QPointF &p)
{
    return new QFoldLineBasicItem(QPainterPath(p), nullptr);
}

void TvnDrawFoldLineTool::setShapePoints(const QVector<QPointF> &itemPoints)
{
    // The list must not be empty; the base class passes two points or more.
    QPainterPath path(itemPoints.first());
    for (int i = 1; i < itemPoints.size(); ++i)
        path.lineTo(itemPoints.at(i));
    static_cast<QFoldLineBasicItem *>(m_item)->setPath(path);
}
