#include "tvndrawpolygontool.h"

#include "qpolygonbasicitem.h"

#include <QPen>

QGraphicsItem *TvnDrawPolygonTool::newShape(const QPointF &p)
{
    auto *polygon = new QPolygonBasicItem(QPolygonF({p}));
    // The framework's default pen is one unit wide; every new shape, and a polygon once saved
    // and read back, draws its thinnest line with the cosmetic pen of width 0.
    QPen pen = polygon->pen();
    pen.setWidth(0);
    polygon->setPen(pen);
    return polygon;
}

void TvnDrawPolygonTool::setShapePoints(const QVector<QPointF> &itemPoints)
{
    static_cast<QPolygonBasicItem *>(m_item)->setPolygon(QPolygonF(itemPoints));
}
