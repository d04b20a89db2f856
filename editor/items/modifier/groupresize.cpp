/*
 * Scales items about one corner of a rectangle given in scene coordinates. resizeItemGroup turns
 * the dragged handle into the corner that stays fixed and walks the children: box-like children
 * get a new rectangle, lines, curves and polygons have their vertices moved, and nested groups are
 * entered with the same rectangle and factors. scaleVertexItem offers the vertex route for a
 * single item. Both routes compute positions with scalePointToRect, which keeps the parts of a
 * figure in place relative to each other.
 */
#include "groupresize.h"

#include <QGraphicsSvgItem>
#include <QPainterPath>

#include "graphicsmultipathitem.h"
#include "graphicspathitemext.h"
#include "itemtypeid.h"
#include "qarcitem.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "qsimpletextitem.h"

namespace {

// The corner of the group's rectangle that stays put while a handle is dragged: the one
// opposite the handle.
int fixedCorner(int handle)
{
    // An even handle shares its corner with an odd neighbour, for example 2 with 1 and 4 with 5.
    // Any handle outside 1..8 gives 0, for which scalePointToRect answers (0, 0) and the children
    // would collapse onto the scene origin, so callers must pass a real handle.
    switch (handle) {
    case 1:
    case 2: return 5;
    case 3: return 7;
    case 4:
    case 5:
    case 6: return 1;
    case 7:
    case 8: return 3;
    default: return 0;
    }
}

QPointF scaleItemPoint(QGraphicsItem *item, const QPointF &p, int corner, const QRectF &r, double sx, double sy)
{
    // The vertex is in item coordinates while r is in scene coordinates, so it has to make the
    // round trip through the scene. Scaling it directly would be wrong for an item that is moved
    // or transformed.
    return item->mapFromScene(scalePointToRect(corner, item->mapToScene(p), r, sx, sy));
}

} // namespace

QPointF scalePointToRect(int corner, const QPointF &p, const QRectF &r, double sx, double sy)
{
    const double right = r.x() + r.width();
    const double bottom = r.y() + r.height();
    // Each axis scales the distance to the fixed edge. With r = (10, 20, 100, 50), sx = 2 and sy =
    // 1, the point (30, 40) goes to (50, 40) for corner 1, as 10 + 20 * 2 = 50, and to (-50, 40)
    // for corner 5, as 110 - 80 * 2 = -50.
    switch (corner) {
    case 1: return QPointF(r.x() + (p.x() - r.x()) * sx, r.y() + (p.y() - r.y()) * sy);
    case 3: return QPointF(right - (right - p.x()) * sx, r.y() + (p.y() - r.y()) * sy);
    case 5: return QPointF(right - (right - p.x()) * sx, bottom - (bottom - p.y()) * sy);
    case 7: return QPointF(r.x() + (p.x() - r.x()) * sx, bottom - (bottom - p.y()) * sy);
    default: return QPointF(0, 0);
    }
}

bool scalePathItem(GraphicsPathItemExt *item, int corner, const QRectF &r, double sx, double sy)
{
    QPainterPath path = item->path();
    const QList<QPolygonF> polygons = path.toSubpathPolygons(QTransform());
    if (polygons.isEmpty())
        return false;
    // Points and path elements are matched by index: only the line, the first sub-path, moves;
    // the end mark behind it is built again below.
    const QPolygonF &line = polygons.first();
    // The polygon was taken before the path changes, so each step reads an old position. The
    // second bound keeps the index inside the path, because a flattened curve can have more points
    // than the path has elements.
    for (int k = 0; k < line.size() && k < path.elementCount(); ++k) {
        const QPointF p = scaleItemPoint(item, line.at(k), corner, r, sx, sy);
        path.setElementPositionAt(k, p.x(), p.y());
    }
    // The moved line has to be set before the end mark is built, since buildArrowPath gets no
    // geometry passed and works from the item.
    item->setPath(path);
    item->buildArrowPath();
    return true;
}

bool scaleCurveLine(GraphicsMultiPathItem *item, int corner, const QRectF &r, double sx, double sy)
{
    QList<QPolygonF> polygons = item->path().toSubpathPolygons(QTransform());
    if (polygons.isEmpty())
        return false;
    int segments = polygons.size();
    if (item->arrowType != 0)
        --segments; // the last sub-path is the old end mark; it is replaced, not scaled
    // With an end mark, three sub-paths mean that two are scaled; without one, all three are.
    for (int s = 0; s < segments; ++s) {
        QPolygonF &polygon = polygons[s];
        for (QPointF &p : polygon)
            p = scaleItemPoint(item, p, corner, r, sx, sy);
    }
    // Every polygon goes back as its own sub-path in the old order, the unscaled end mark last,
    // where buildArrowPath expects to replace it. Curves were flattened by toSubpathPolygons, so
    // the rebuilt path has straight pieces only.
    QPainterPath rebuilt;
    for (const QPolygonF &polygon : std::as_const(polygons)) {
        QPainterPath one;
        one.addPolygon(polygon);
        rebuilt.addPath(one);
    }
    item->setPath(rebuilt);
    item->buildArrowPath(GraphicsMultiPathItem::KeepArrow);
    return true;
}

void scalePolygonItem(QPolygonItem *item, int corner, const QRectF &r, double sx, double sy)
{
    QPolygonF polygon = item->polygon();
    for (QPointF &p : polygon)
        p = scaleItemPoint(item, p, corner, r, sx, sy);
    item->setPolygon(polygon);
    item->setPattern(item->getPattern()); // a gradient follows the new outline
}

void resizeItemGroup(QItemGroup *group, const QRectF &r, double sx, double sy, int handle)
{
    if (!group)
        return;
    const int corner = fixedCorner(handle);
    // The loop takes children out of the group and puts them back, so it must walk this copy of
    // the list.
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children) {
        const int type = child->type();
        auto *arc = type == ArcItemType || type == ArcBasicItemType ? dynamic_cast<QArcItem *>(child) : nullptr;
        // The old rectangle is in scene coordinates in all three cases: a picture supplies its
        // kept rectangle, an arc its own rect mapped to the scene, and the others their scene
        // bounds.
        const QRectF old = type == PixmapItemType ? static_cast<QPixmapItem *>(child)->keptRect()
                           : arc                  ? arc->mapRectToScene(arc->rect)
                                                  : child->sceneBoundingRect();
        // Scaling the top-left corner and the size is enough. With r = (0, 0, 100, 100), corner 5
        // and both factors 2, an old rectangle (20, 20, 10, 10) becomes (-60, -60, 20, 20).
        QRectF scaled(scalePointToRect(corner, old.topLeft(), r, sx, sy),
                      QSizeF(old.width() * sx, old.height() * sy));
        // Pictures and SVG items are placed from the scene rectangle; the setters of the other
        // shapes take item coordinates.
        const bool sceneGeometry = type == PixmapItemType || type == QGraphicsSvgItem::Type;
        if (!sceneGeometry)
            scaled = child->mapRectFromScene(scaled);
        // A negative factor gives a negative width or height; normalizing swaps the edges so that
        // the shapes receive a proper rectangle.
        scaled = scaled.normalized();

        switch (type) {
        case RectItemType:
        case RectBasicItemType:
            if (auto *rect = dynamic_cast<QRectItem *>(child))
                rect->setRectKeepPen(scaled);
            break;
        case RoundedRectType:
        case RoundedRectBasicType:
            if (auto *rounded = dynamic_cast<QRoundedRect *>(child))
                rounded->setRectKeepPen(scaled);
            break;
        case ArcItemType:
        case ArcBasicItemType:
            if (arc)
                arc->setRect(scaled);
            break;
        case ElipseItemType:
        case ElipseBasicItemType:
            if (auto *ellipse = dynamic_cast<QElipseItem *>(child))
                ellipse->setRect(scaled);
            break;
        case SimpleTextItemType:
            if (auto *text = dynamic_cast<QSimpleTextItem *>(child))
                text->setRect(scaled);
            break;
        case PixmapItemType:
            static_cast<QPixmapItem *>(child)->setRect(scaled);
            break;
        case QGraphicsSvgItem::Type: {
            // An SVG item has no size to set, so the ratio of new to present size is multiplied
            // into its transform: 40 wide going to 60 adds a factor of 1.5. An empty item skips
            // this, as the ratio would divide by zero.
            const QRectF now = child->sceneBoundingRect();
            if (now.width() > 0 && now.height() > 0)
                child->setTransform(QTransform::fromScale(scaled.width() / now.width(),
                                                          scaled.height() / now.height()),
                                    true);
            // setPos takes parent coordinates, which are scene coordinates only for an item
            // without a parent.
            child->setPos(child->parentItem() ? child->parentItem()->mapFromScene(scaled.topLeft())
                                              : scaled.topLeft());
            break;
        }
        case LineItemType:
        case LineBasicItemType:
        case FoldLineItemType:
        case FoldLineBasicItemType:
        case FreeLineItemType:
        case FreeLineBasicItemType:
            if (auto *line = dynamic_cast<GraphicsPathItemExt *>(child))
                scalePathItem(line, corner, r, sx, sy);
            break;
        case PolygonItemType:
        case PolygonBasicItemType:
            if (auto *polygon = dynamic_cast<QPolygonItem *>(child))
                scalePolygonItem(polygon, corner, r, sx, sy);
            break;
        case LineCircleItemType:
        case LineCircleBasicItemType:
            if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(child))
                scaleCurveLine(curve, corner, r, sx, sy);
            break;
        case ItemGroupType:
            // The nested group gets the outer rectangle, not its own, so its parts move with the
            // whole figure. It has taken its new bounds by the time this group adds it again.
            resizeItemGroup(dynamic_cast<QItemGroup *>(child), r, sx, sy, handle);
            break;
        default:
            break;
        }
        // Taking the child out and back in makes the group take its new bounds.
        group->removeFromGroup(child);
        group->addToGroup(child);
    }
}

bool scaleVertexItem(QGraphicsItem *item, int corner, const QRectF &r, double sx, double sy)
{
    // True means that the type is a vertex type, not that something changed: the result of the
    // scaling, such as false for an empty path, is dropped.
    switch (item->type()) {
    case LineItemType:
    case LineBasicItemType:
    case FoldLineItemType:
    case FoldLineBasicItemType:
    case FreeLineItemType:
    case FreeLineBasicItemType:
        if (auto *line = dynamic_cast<GraphicsPathItemExt *>(item))
            scalePathItem(line, corner, r, sx, sy);
        return true;
    case LineCircleItemType:
    case LineCircleBasicItemType:
        if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item))
            scaleCurveLine(curve, corner, r, sx, sy);
        return true;
    case PolygonItemType:
    case PolygonBasicItemType:
        if (auto *polygon = dynamic_cast<QPolygonItem *>(item))
            scalePolygonItem(polygon, corner, r, sx, sy);
        return true;
    default:
        return false;
    }
}
