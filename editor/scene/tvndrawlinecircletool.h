#ifndef TVNDRAWLINECIRCLETOOL_H
#define TVNDRAWLINECIRCLETOOL_H

#include <QVector>

#include "tvndrawtool.h"

class QLineCircleBasicItem;
class QPainterPath;

// Builds a curve line click by click: each segment is straight, or a cubic curve when the user
// drags at the new vertex (the pointer mirrored through the vertex is the curve's second control
// point). A segment preview shows the segment under construction.
class TvnDrawLineCircleTool : public TvnDrawTool
{
public:
    TvnDrawLineCircleTool();
    ~TvnDrawLineCircleTool();

    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void endDrawing(QGraphicsScene *scene) override;
    void forgetScene(QGraphicsScene *scene) override;
    void forgetItem(QGraphicsScene *scene, QGraphicsItem *item) override;

    // The new curve on its first point; null (nothing on the scene) when the scene is not a
    // drawing scene.
    QLineCircleBasicItem *createItem(const QPointF &p, QGraphicsScene *scene);

    QPointF m_lastPoint;
    QVector<QPointF> m_points; // vertices, and before a vertex reached by a curve its control point
    QPainterPath *m_path;      // owned
    QLineCircleBasicItem *m_item;
    QLineCircleBasicItem *m_segmentPreview; // owned; on the scene without id, z or undo step
    bool m_bButtonDown;
    bool m_bCurving;

private:
    void dropSegmentPreview();
    // The curve is done: it stays as drawn, with its selectable and movable flags on, selected.
    void finishShape();
    // The pointer works on another screen than the open shape's: the shape ends there, so that
    // clicks here do not put points and handles of this screen into a shape of that one.
    void endOnOtherScene(QGraphicsScene *here);
};

#endif
