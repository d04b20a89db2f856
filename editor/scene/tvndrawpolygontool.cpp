/*
 * Gives the shared click-by-click logic a polygon item, created on one point and then given the
 * whole list.
 */
#include "tvndrawpolygontool.h"

#include "qpolygonbasicitem.h"

QGraphicsItem *TvnDrawPolygonTool::newShape(const QPointF &p)
{
    return new QPolygonBasicItem(QPolygonF({p}));
}

void TvnDrawPolygonTool::setShapePoints(const QVector<QPointF> &itemPoints)
{
    static_cast<QPolygonBasicItem *>(m_item)->setPolygon(QPolygonF(itemPoints));
}
