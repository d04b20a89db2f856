#ifndef GROUPRESIZE_H
#define GROUPRESIZE_H

#include <QPointF>
#include <QRectF>

class GraphicsMultiPathItem;
class GraphicsPathItemExt;
class QItemGroup;
class QGraphicsItem;
class QPolygonItem;

// Scaling of items and of the children of composite items, shared by the numeric resize of
// ItemModifier, the select tool's handle drag and the same-size commands.

// Where p goes when r is scaled by (sx, sy) with one corner fixed: corner 1 top-left, 3
// top-right, 5 bottom-right, 7 bottom-left; any other corner gives (0, 0).
QPointF scalePointToRect(int corner, const QPointF &p, const QRectF &r, double sx, double sy);

// Scales every child of `group` into r scaled by (sx, sy), nested groups included, with the
// corner that dragging `handle` (1..8) keeps fixed; the group's bounds follow its children.
// The group's own position is left alone. A null group does nothing.
void resizeItemGroup(QItemGroup *group, const QRectF &r, double sx, double sy, int handle);

// The vertex scaling of one item, in scene coordinates about the given corner of r:
// a line's first sub-path (its end mark built again), every segment of a curve line (its old
// end mark replaced), every vertex of a polygon (its fill laid again). The path items return
// false, changing nothing, when their path has no sub-path.
bool scalePathItem(GraphicsPathItemExt *item, int corner, const QRectF &r, double sx, double sy);
bool scaleCurveLine(GraphicsMultiPathItem *item, int corner, const QRectF &r, double sx, double sy);
void scalePolygonItem(QPolygonItem *item, int corner, const QRectF &r, double sx, double sy);
// Picks the vertex scaling above by the item's type (lines, fold and free lines, curve lines,
// polygons and their Basic twins). False for any other item, which it leaves alone.
bool scaleVertexItem(QGraphicsItem *item, int corner, const QRectF &r, double sx, double sy);

#endif
