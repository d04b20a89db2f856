/*
 * Declares the two hooks through which the point-list base class creates and reshapes a polygon,
 * under shape id 4.
 */
#ifndef TVNDRAWPOLYGONTOOL_H
#define TVNDRAWPOLYGONTOOL_H

#include "tvndrawpointlisttool.h"

// Builds a closed polygon click by click.
class TvnDrawPolygonTool : public TvnDrawPointListTool
{
public:
    TvnDrawPolygonTool() : TvnDrawPointListTool(4) {}

protected:
    QGraphicsItem *newShape(const QPointF &p) override;
    void setShapePoints(const QVector<QPointF> &itemPoints) override;
};

#endif
