#ifndef TVNDRAWBOXTOOL_H
#define TVNDRAWBOXTOOL_H

#include <QRectF>

#include "tvndrawtool.h"

// What the tools that create a shape by one drag share: the press clears the selection, the
// move shows the rubber band while the left button is held, a double click does nothing.
class TvnDrawBoxTool : public TvnDrawTool
{
public:
    explicit TvnDrawBoxTool(int shapeId) : TvnDrawTool(shapeId) {}

    void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event) override;

    // The rectangle spanned by the scene's last press and release; sized when it is more than
    // 10 units wide or high, otherwise the shape keeps its default size.
    struct Drag {
        QRectF rect;
        bool sized;
    };
    static Drag dragOf(const EditedScene *scene);

protected:
    // Release steps shared by the box tools: the preview goes; afterwards the new item is
    // selected, the arrow cursor shows and the select tool is current again.
    void beginRelease(QGraphicsScene *scene);
    static void endRelease(QGraphicsScene *scene, QGraphicsItem *created);
};

#endif
