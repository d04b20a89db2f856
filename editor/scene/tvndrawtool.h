#ifndef TVNDRAWTOOL_H
#define TVNDRAWTOOL_H

#include <QPointF>
#include <QtGlobal>
#include <QVector>
#include <Qt>

class QGraphicsItem;
class QRectF;
class QGraphicsScene;
class QGraphicsSceneMouseEvent;
class TvnDrawItemBase;
class EditedScene;

// The shape id of the active drawing tool: 0 select, 1 ellipse, 2 rectangle, 3 line,
// 4 polygon, 5 fold line, 6 free line, 7 line-circle, 8 text, 9 animation, 16 rounded
// rectangle, 17 arc; 32 is the placement mode, in which a prepared item waits for the next
// click and no tool is active.
extern int g_currentShapeId;
// 1 while a multi-click tool has an unfinished shape; the main window's drawing commands do not
// switch tools while it is set.
extern int g_drawingBusy;

// One drawing tool per kind of shape. The tools are built once at program start and serve every
// scene; the scene looks the current one up by g_currentShapeId on every mouse event and hands
// the event on. A tool gives control back by setting the id to 0.
class TvnDrawTool
{
public:
    explicit TvnDrawTool(int shapeId);

    virtual void mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event);
    // Base: the cross cursor on the scene's first view.
    virtual void mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event);
    // Base: back to the select tool.
    virtual void mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event);
    virtual void mouseDoubleClickEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event);
    // The user ends or abandons the drawing with the keyboard. Base: select tool, arrow cursor.
    virtual void endDrawing(QGraphicsScene *scene);

    // The first registered tool with the id, null when there is none (8 to 15 but the text and
    // animation tools, 18 and above, 32, negative ids).
    static TvnDrawTool *findTool(int shapeId);
    // Replaces the preview rectangle: red, dotted and unfilled, spanning the scene's last press
    // and the current point, on top of every item, neither selectable nor movable.
    void drawRubberBand(const QPointF &current, QGraphicsScene *scene);
    // Takes the preview rectangle off the scene and destroys it.
    void dropPreview(QGraphicsScene *scene);
    bool isSelectTool() const { return m_shapeId == 0; }
    // The scene is going away: the tool drops every item of it that it holds, so that the next
    // event on another scene finds no item that is gone.
    virtual void forgetScene(QGraphicsScene *scene);
    // The item leaves the scene by a command while the tool may still be drawing it (an undo
    // from the tool bar, a delete, a cut): a shape the tool holds ends with it, as the keyboard
    // ends it, and the select tool is current again. Base: nothing.
    virtual void forgetItem(QGraphicsScene *scene, QGraphicsItem *item);

    static void setViewCursor(QGraphicsScene *scene, Qt::CursorShape shape);
    // Two points are one when both coordinates differ by at most 1e-12.
    static bool samePoint(const QPointF &a, const QPointF &b)
    {
        return qAbs(a.x() - b.x()) <= 1e-12 && qAbs(a.y() - b.y()) <= 1e-12;
    }

    int m_shapeId;
    QGraphicsItem *m_preview; // owned while on the scene

    static QVector<TvnDrawTool *> c_tools;

protected:
    // The common creation sequence of every tool: a new item id from the main window, the item
    // added on top of the scene, the id reserved, and, when selectable, the selectable and
    // movable flags on. The caller then gives it its handles and records the creation with
    // pushCreation.
    static void registerNewItem(EditedScene *scene, QGraphicsItem *item, TvnDrawItemBase *base,
                                bool selectable = true);
    // Box shapes: resize handles on the frame (scene coordinates), then the undo step.
    static void finishBoxItem(EditedScene *scene, QGraphicsItem *item, TvnDrawItemBase *base,
                              const QRectF &frame);
    // One undo step for the new item, already on the scene.
    static void pushCreation(EditedScene *scene, QGraphicsItem *item);
    // A vertex handle at the scene point, when the item takes handles.
    static void addVertexHandle(QGraphicsScene *scene, TvnDrawItemBase *base, const QPointF &p);
};

#endif
