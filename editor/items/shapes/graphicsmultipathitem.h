#ifndef GRAPHICSMULTIPATHITEM_H
#define GRAPHICSMULTIPATHITEM_H

#include <QGraphicsPathItem>
#include <QList>
#include <QPolygonF>

#include "tvndrawitembase.h"

class QGraphicsScene;

// A Qt path item with the drawn-item part; the base of the curve line. Its line is a chain of
// segments, one sub-path each: a straight segment (two points) or a cubic curve whose first
// control point is its start. When an end mark is set it is the last sub-path. The chain is
// edited segment by segment with its own markers and guides (the generic handles stay the
// eight rectangle ones).
class GraphicsMultiPathItem : public QGraphicsPathItem, public TvnDrawItemBase
{
public:
    enum { KeepArrow = 6 };

    GraphicsMultiPathItem();
    GraphicsMultiPathItem(const QPainterPath &path, QGraphicsItem *parent);

    // Rebuilds with the new type (the rebuild still sees the old one), then stores it.
    void setArrowType(int type);
    int getArrowType() const { return arrowType; }
    // Drops the old mark (the last sub-path while the stored type is 1..5) and adds the mark of
    // `type`, or of the stored type for KeepArrow. Curves come back flattened.
    void buildArrowPath(int type);
    // Whether the stored type puts a mark at the end of the path.
    bool hasEndMark() const { return arrowType >= 1 && arrowType <= 5; }

    // Puts an editing aid on top of a drawing scene, not selectable, not movable; nothing is
    // done for no item, no scene or a scene that is not a drawing scene.
    void addEndItem(QGraphicsItem *item, QGraphicsScene *scene);
    // Removes and deletes the two guide lines and the control-point disc that are shown.
    void removeEndItems(QGraphicsScene *scene);
    // Where the line through a with the path's start slope meets the line through b with its
    // end slope; (0, 0) when a or b is (0, 0) or the path is empty. Parallel tangents have no
    // crossing: the middle of a and b stands for it.
    static QPointF tangentIntersection(const QPointF &a, const QPointF &b, const QPainterPath &path);

    // The segments read back from the path, item coordinates: (start, end) or
    // (start, control point, end).
    QList<QPolygonF> segmentList() const;
    int subPathAt(const QPointF &scenePos) const;
    int pointIndexAt(const QPointF &scenePos) const;
    QCursor cursorAt(const QPointF &scenePos) const;

    int editPress(const QPointF &scenePos);
    void editMove(QGraphicsScene *scene, const QPointF &scenePos);
    void showControlGuides(int segment, QGraphicsScene *scene);
    void dragSegmentPoint(int segment, const QPointF &scenePos, QGraphicsScene *scene, int point);
    void createHandles(int mode, QGraphicsScene *scene);
    void refreshHandles(QGraphicsScene *scene);
    void moveHandle(int place, const QPointF &scenePos);
    void resetPathList();

    QList<QPolygonF> pathList;
    int curSegment;
    int curPoint;
    QGraphicsItem *guideLine1;
    QGraphicsItem *guideLine2;
    QGraphicsItem *controlMarker;

private:
    void init();
    void showGuides(const QPointF &start, const QPointF &control, const QPointF &end, const QPointF &disc,
                    QGraphicsScene *scene);
    int segmentPolygonCount(const QList<QPolygonF> &polygons) const;
};

// The end mark of `type` at tip b of a line arriving from a, for a pen of the given width.
QPainterPath endMarkBetween(int type, const QPointF &a, const QPointF &b, const QPen &pen);

#endif
