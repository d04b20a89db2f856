/*
 * Declares the two hooks through which the point-list base class creates and reshapes an open
 * line, under shape id 5.
 */
#ifndef TVNDRAWFOLDLINETOOL_H
#define TVNDRAWFOLDLINETOOL_H

#include "tvndrawpointlisttool.h"

// Builds an open polyline click by click.
class TvnDrawFoldLineTool : public TvnDrawPointListTool
{
public:
    TvnDrawFoldLineTool() : TvnDrawPointListTool(5) {}

protected:
    QGraphicsItem *newShape(const QPointF &p) override;
    void setShapePoints(const QVector<QPointF> &itemPoints) override;
};

#endif
