#ifndef TVNDRAWPOINTLISTTOOL_H
#define TVNDRAWPOINTLISTTOOL_H

#include <QVector>

#include "tvndrawtool.h"

// What the polygon and fold-line tools share: a shape built click by click, its last vertex
// following the pointer, finished by a right click or by the keyboard (endDrawing). The item goes
// onto the undo stack once, when its first point is set.
class TvnDrawPointListTool : public TvnDrawTool
{
public:
    explicit TvnDrawPointListTool(int shapeId) : TvnDrawTool(shapeId), m_item(nullptr) {}

    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void endDrawing(QGraphicsScene *scene) override;
    void forgetScene(QGraphicsScene *scene) override;
    void forgetItem(QGraphicsScene *scene, QGraphicsItem *item) override;

    // The new shape on its first point P, on the scene with its undo step.
    QGraphicsItem *createItem(const QPointF &p, EditedScene *scene);

    QVector<QPointF> m_points; // scene coordinates; the last one follows the pointer
    QGraphicsItem *m_item;     // the shape being drawn, owned by the scene
    QPointF m_lastClick;       // kept across shapes

protected:
    // The shape's own item on the single point, and how it takes the points (item coordinates).
    virtual QGraphicsItem *newShape(const QPointF &p) = 0;
    virtual void setShapePoints(const QVector<QPointF> &itemPoints) = 0;

private:
    // The shape is done and stays as drawn; the tool forgets it.
    void settle();
    void finish();
    // The pointer works on another screen than the open shape's: the shape ends there, so that
    // clicks here do not put points and handles of this screen into a shape of that one.
    void endOnOtherScene(QGraphicsScene *here);
};

#endif
