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
    // The curve is done: kept with its flags on when it has a segment between two different
    // points, else its creation is taken back.
    // Whether the shape was kept.
    bool finishShape(QGraphicsScene *scene);
    // The pointer works on another screen than the open shape's: the shape ends there.
    void endOnOtherScene(QGraphicsScene *here);
    QUndoCommand *m_creation = nullptr; // the undo step of m_item
};

#endif
