#ifndef TVNDRAWFREELINETOOL_H
#define TVNDRAWFREELINETOOL_H

#include <QVector>

#include "tvndrawtool.h"

class QFreeLineBasicItem;

// Records a free-hand stroke while the button is held: one stroke per press, a vertex handle on
// every 4th point.
class TvnDrawFreeLineTool : public TvnDrawTool
{
public:
    TvnDrawFreeLineTool() : TvnDrawTool(6), m_item(nullptr), m_moveCount(0) {}

    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void endDrawing(QGraphicsScene *scene) override;
    void forgetScene(QGraphicsScene *scene) override;

    QFreeLineBasicItem *createItem(const QPointF &p, EditedScene *scene);

    QVector<QPointF> m_points;
    QFreeLineBasicItem *m_item;
    unsigned int m_moveCount;

private:
    // The tool forgets the stroke, which stays as drawn.
    void reset();
    // The stroke ends: the shape stays selected and the select tool is current again.
    void endStroke(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event);
};

#endif
