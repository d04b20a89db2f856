/*
 * Edits a chain of straight and curved segments by reading them back from the path and rebuilding
 * the path after a change. editPress picks a segment and point, editMove hands them to
 * dragSegmentPoint, and resetPathList ends the drag. During a drag pathList holds the segments and
 * the path is rebuilt from it, so each press empties it. The stored arrowType decides whether the
 * last sub-path is read as a segment or as the end mark, so the two must agree whenever the path
 * is read.
 */
#include "graphicsmultipathitem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <cmath>

#include "namedscene.h"
#include "qlineitem.h"
#include "tvndrawtackerrect.h"
#include "vertexhandles.h"

namespace {

// A point lies at another within 3 units on both axes (strict).
bool isAt(const QPointF &p, const QPointF &q)
{
    // With p at (50, 50), a q of (52.9, 48) counts and (53, 50) does not.
    return qAbs(p.x() - q.x()) < 3 && qAbs(p.y() - q.y()) < 3;
}

QPainterPath pathOf(const QPolygonF &polygon)
{
    QPainterPath p;
    p.addPolygon(polygon);
    return p;
}

// The editor's drawing surface; the markers and guides go onto no other scene.
NamedScene *drawSceneOf(QGraphicsScene *scene)
{
    return scene && scene->inherits("TvnDrawScene") ? dynamic_cast<NamedScene *>(scene) : nullptr;
}

// Where the line through a with the path's start slope meets the line through b with its end
// slope, for any a and b, the origin included; parallel tangents meet at the middle of a and b.
// False only for an empty path, which has no tangents.
bool tangentCrossing(const QPointF &a, const QPointF &b, const QPainterPath &path, QPointF &crossing)
{
    if (path.isEmpty())
        return false;
    // A curve is stored with its start as first control point, so both end tangents aim at the
    // other control point, and crossing them gets it back. Example: a (0, 0) with slope 1 and b
    // (10, 0) with slope -1 give x = (0 + 0 + 10) / 2 = 5 and y = 5.
    const qreal k1 = path.slopeAtPercent(0);
    const qreal k2 = path.slopeAtPercent(1);
    const bool vertical1 = !std::isfinite(k1);
    const bool vertical2 = !std::isfinite(k2);
    // The 1.0 is added because qFuzzyCompare does not work against zero, the slope of a level
    // tangent. Equal slopes must not reach the last branch, which divides by k1 - k2.
    if ((vertical1 && vertical2) || (!vertical1 && !vertical2 && qFuzzyCompare(k1 + 1.0, k2 + 1.0))) {
        crossing = (a + b) / 2;
    } else if (vertical1) {
        crossing = QPointF(a.x(), b.y() + (a.x() - b.x()) * k2);
    } else if (vertical2) {
        crossing = QPointF(b.x(), a.y() + (b.x() - a.x()) * k1);
    } else {
        const qreal x = ((b.y() - a.y()) + a.x() * k1 - b.x() * k2) / (k1 - k2);
        crossing = QPointF(x, (a.y() - a.x() * k1) + x * k1);
    }
    return true;
}

} // namespace

QPainterPath endMarkBetween(int type, const QPointF &a, const QPointF &b, const QPen &pen)
{
    // The straight line's own mark builder gives every line item the same marks.
    QPainterPath line;
    line.moveTo(a);
    line.lineTo(b);
    QLineItem probe(line, nullptr);
    probe.setPen(pen);
    probe.setArrowType(type);
    return probe.endMarkPath();
}

GraphicsMultiPathItem::GraphicsMultiPathItem() : QGraphicsPathItem(nullptr)
{
    init();
}

GraphicsMultiPathItem::GraphicsMultiPathItem(const QPainterPath &path, QGraphicsItem *parent)
    : QGraphicsPathItem(path, parent)
{
    init();
}

void GraphicsMultiPathItem::init()
{
    pathList.clear();
    guideLine1 = nullptr;
    guideLine2 = nullptr;
    controlMarker = nullptr;
    arrowType = 0;
    curSegment = -1;
    curPoint = -1;
}

// The order matters: storing 2 first on a path without a mark would make buildArrowPath take the
// last real segment for the old mark and drop it.
void GraphicsMultiPathItem::setArrowType(int type)
{
    buildArrowPath(type);
    arrowType = type;
}

void GraphicsMultiPathItem::buildArrowPath(int type)
{
    // The polygons serve only to find the tip and its direction. If nothing but the mark is there,
    // the path stays as it is.
    QList<QPolygonF> polygons = path().toSubpathPolygons(QTransform());
    if (polygons.isEmpty())
        return;
    if (hasEndMark())
        polygons.removeLast();
    if (polygons.isEmpty())
        return;
    // The kept segments are copied element by element: rebuilt from their polygons, a curve
    // would come back cut into straight pieces, and every reading or OK would store more of them.
    const QPainterPath old = path();
    int subpaths = 0;
    for (int i = 0; i < old.elementCount(); ++i)
        subpaths += old.elementAt(i).type == QPainterPath::MoveToElement ? 1 : 0;
    // Two segments and a mark make three sub-paths, so kept is 2 and the copy stops at the third
    // moveTo.
    const int kept = subpaths - (hasEndMark() ? 1 : 0);
    QPainterPath rebuilt;
    int subpath = -1;
    for (int i = 0; i < old.elementCount(); ++i) {
        const QPainterPath::Element e = old.elementAt(i);
        if (e.type == QPainterPath::MoveToElement && ++subpath >= kept)
            break;
        if (e.type == QPainterPath::MoveToElement) {
            rebuilt.moveTo(e);
        } else if (e.type == QPainterPath::LineToElement) {
            rebuilt.lineTo(e);
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < old.elementCount()) {
            rebuilt.cubicTo(e, old.elementAt(i + 1), old.elementAt(i + 2));
            i += 2;
        }
    }
    const QPolygonF &last = polygons.last();
    const int t = type == KeepArrow ? arrowType : type;
    if (t >= 1 && t <= 5 && last.size() >= 2) {
        const QPointF b = last.last();
        // A curve's mark has to follow its end tangent, so the tangent crossing stands in for the
        // start point.
        const QPointF a = last.size() == 2 ? last.first() : tangentIntersection(last.first(), b, pathOf(last));
        rebuilt.addPath(endMarkBetween(t, a, b, pen()));
    }
    setPath(rebuilt);
}

void GraphicsMultiPathItem::addEndItem(QGraphicsItem *item, QGraphicsScene *scene)
{
    NamedScene *drawScene = drawSceneOf(scene);
    if (!item || !drawScene)
        return;
    // On top of every item; the joint markers keep their own z above all.
    drawScene->addItemEx(item, -1.0);
    item->setFlag(ItemIsSelectable, false);
    item->setFlag(ItemIsMovable, false);
}

void GraphicsMultiPathItem::removeEndItems(QGraphicsScene *scene)
{
    if (!scene)
        return;
    // Each aid leaves the scene it is in before it is deleted, and its pointer is cleared so that
    // a second call finds nothing.
    for (QGraphicsItem **aid : {&guideLine1, &guideLine2, &controlMarker}) {
        if (!*aid)
            continue;
        if ((*aid)->scene())
            (*aid)->scene()->removeItem(*aid);
        delete *aid;
        *aid = nullptr;
    }
}

QPointF GraphicsMultiPathItem::tangentIntersection(const QPointF &a, const QPointF &b, const QPainterPath &path)
{
    QPointF crossing;
    if ((a.x() == 0 && a.y() == 0) || (b.x() == 0 && b.y() == 0) || !tangentCrossing(a, b, path, crossing))
        return QPointF(0, 0);
    return crossing;
}

int GraphicsMultiPathItem::segmentPolygonCount(const QList<QPolygonF> &polygons) const
{
    // Any stored code but 0 and 6 keeps the last sub-path out of the segments.
    return polygons.size() - (arrowType != 0 && arrowType != KeepArrow ? 1 : 0);
}

QList<QPolygonF> GraphicsMultiPathItem::segmentList() const
{
    QList<QPolygonF> segments;
    const QList<QPolygonF> polygons = path().toSubpathPolygons(QTransform());
    const int n = segmentPolygonCount(polygons);
    for (int i = 0; i < n; ++i) {
        const QPolygonF &p = polygons.at(i);
        if (p.size() < 2)
            continue;
        if (p.size() == 2) {
            segments.append(QPolygonF({p.first(), p.last()}));
            continue;
        }
        // The segment's ends and its control point may lie anywhere, the item's origin too:
        // only a missing crossing drops the segment.
        QPointF c;
        if (!tangentCrossing(p.first(), p.last(), pathOf(p), c))
            continue;
        segments.append(QPolygonF({p.first(), c, p.last()}));
    }
    return segments;
}

// The result counts from 1, with 0 for no hit. A curve answers only at its control point, a
// straight segment at either end. Where two straight segments meet the earlier one wins, so a drag
// there moves its end.
int GraphicsMultiPathItem::subPathAt(const QPointF &scenePos) const
{
    const QList<QPolygonF> polygons = path().toSubpathPolygons(QTransform());
    // Only with no mark at all is the last sub-path one that a press may hit.
    const int n = polygons.size() - (arrowType != 0 ? 1 : 0);
    for (int i = 0; i < n; ++i) {
        const QPolygonF p = mapToScene(polygons.at(i));
        if (p.size() >= 3) {
            QPointF c;
            if (tangentCrossing(p.first(), p.last(), pathOf(p), c) && isAt(scenePos, c))
                return i + 1;
            continue;
        }
        for (const QPointF &q : p) {
            if (isAt(scenePos, q))
                return i + 1;
        }
    }
    return 0;
}

// The index is that of the segmentList entry: 0 is the start, 1 a straight segment's end or a
// curve's control point, 2 a curve's end.
int GraphicsMultiPathItem::pointIndexAt(const QPointF &scenePos) const
{
    const QList<QPolygonF> segments = segmentList();
    const int k = subPathAt(scenePos) - 1;
    if (k < 0 || k >= segments.size())
        return -1;
    const QPolygonF s = mapToScene(segments.at(k));
    for (int i = 0; i < s.size(); ++i) {
        if (isAt(scenePos, s.at(i)))
            return i;
    }
    return -1;
}

QCursor GraphicsMultiPathItem::cursorAt(const QPointF &scenePos) const
{
    const QList<QPolygonF> segments = segmentList();
    const int k = subPathAt(scenePos) - 1;
    if (k < 0 || k >= segments.size() || segments.at(k).isEmpty())
        return QCursor(Qt::ArrowCursor);
    const QPolygonF s = mapToScene(segments.at(k));
    for (const QPointF &q : s) {
        if (isAt(scenePos, q))
            return VertexHandles::sizeAllCursor();
    }
    return QCursor(Qt::SizeAllCursor);
}

int GraphicsMultiPathItem::editPress(const QPointF &scenePos)
{
    // An empty list makes the first drag step read the segments from the path as it now is.
    pathList.clear();
    curSegment = subPathAt(scenePos);
    if (curSegment == 1 && !m_handles.isEmpty() && m_handles.first()) {
        // The start of the whole chain is not dragged here.
        const QPointF corner = m_handles.first()->sceneBoundingRect().topLeft();
        if (scenePos.x() >= corner.x() && scenePos.x() <= corner.x() + 5 && scenePos.y() >= corner.y()
            && scenePos.y() <= corner.y() + 5) {
            curSegment = 0;
            return 0;
        }
    }
    // On a miss curPoint keeps its old value, and curSegment 0 stops editMove from using it.
    if (curSegment > 0) {
        curPoint = pointIndexAt(scenePos);
        return curSegment;
    }
    return 0;
}

void GraphicsMultiPathItem::editMove(QGraphicsScene *scene, const QPointF &scenePos)
{
    if (!scene)
        return;
    const QList<QGraphicsView *> views = scene->views();
    if (!views.isEmpty())
        views.first()->setCursor(curSegment < 1 ? cursorAt(scenePos) : VertexHandles::sizeAllCursor());
    // Index 0 is not dragged: a segment's start moves along with the end of the segment before it.
    if (curSegment >= 1 && (curPoint == 1 || curPoint == 2)) {
        dragSegmentPoint(curSegment, scenePos, scene, curPoint);
        moveHandle(curSegment, scenePos);
        buildArrowPath(KeepArrow);
        return;
    }
    if (!scene->items(scenePos).isEmpty())
        showControlGuides(subPathAt(scenePos), scene);
}

void GraphicsMultiPathItem::showGuides(const QPointF &start, const QPointF &control, const QPointF &end,
                                       const QPointF &disc, QGraphicsScene *scene)
{
    removeEndItems(scene);
    guideLine1 = new TvnDrawLineEx(start, control, nullptr);
    guideLine2 = new TvnDrawLineEx(control, end, nullptr);
    controlMarker = new TvnDrawLineTackerRect(disc, nullptr);
    // Kept whether the scene took them or not: the next removal deletes them either way.
    for (QGraphicsItem *aid : {guideLine1, guideLine2, controlMarker})
        addEndItem(aid, scene);
}

void GraphicsMultiPathItem::showControlGuides(int segment, QGraphicsScene *scene)
{
    if (!scene || segment <= 0)
        return;
    const QList<QPolygonF> segments = segmentList();
    if (segments.isEmpty() || segment > segments.size() || segments.at(segment - 1).size() <= 2)
        return;
    const QPolygonF s = mapToScene(segments.at(segment - 1));
    showGuides(s.at(0), s.at(1), s.at(2), s.at(1), scene);
}

void GraphicsMultiPathItem::dragSegmentPoint(int segment, const QPointF &scenePos, QGraphicsScene *scene, int point)
{
    // Read once per drag: later steps work on the list, so control points are carried over instead
    // of being worked out again from the flattened path.
    if (pathList.isEmpty())
        pathList = segmentList();
    if (pathList.isEmpty())
        return;
    const int k = segment - 1;
    if (k < 0 || k >= pathList.size())
        return;
    const QPolygonF s = mapToScene(pathList.at(k));
    const QPointF p = mapFromScene(scenePos);

    removeEndItems(scene);
    const bool curve = s.size() == 3;
    if (curve && point == 1)
        showGuides(s.at(0), scenePos, s.at(2), scenePos, scene);
    else if (curve && point == 2)
        showGuides(s.at(0), s.at(1), scenePos, s.at(1), scene);

    const bool hasNext = k + 1 < pathList.size() && !pathList.at(k + 1).isEmpty();
    // Point 1 is a straight segment's end, shared with the next start, but a curve's control
    // point, which concerns that curve alone. Dragging the end of (0, 0)-(10, 0) to (10, 5) turns
    // a following (10, 0)-(20, 0) into (10, 5)-(20, 0).
    if (point == 1 && pathList.at(k).size() > 1) {
        pathList[k][1] = p;
        if (!curve && hasNext)
            pathList[k + 1][0] = p;
    } else if (point == 2 && pathList.at(k).size() > 2) {
        pathList[k][2] = p;
        if (hasNext)
            pathList[k + 1][0] = p;
    }

    QPainterPath rebuilt;
    // Each segment opens with its own moveTo, which keeps one sub-path per segment. A curve
    // repeats its start as first control point, so segmentList can find the other one from the
    // tangents.
    for (const QPolygonF &seg : pathList) {
        if (seg.size() == 2) {
            rebuilt.moveTo(seg.at(0));
            rebuilt.lineTo(seg.at(1));
        } else if (seg.size() == 3) {
            rebuilt.moveTo(seg.at(0));
            rebuilt.cubicTo(seg.at(0), seg.at(1), seg.at(2));
        }
    }
    // The old mark goes back in as last sub-path because buildArrowPath takes that one off before
    // it adds the mark at the new tip. Without it the last segment would be dropped instead.
    if (arrowType != 0 && arrowType != KeepArrow) {
        const QList<QPolygonF> polygons = path().toSubpathPolygons(QTransform());
        if (!polygons.isEmpty())
            rebuilt.addPolygon(polygons.last());
    }
    setPath(rebuilt);
    buildArrowPath(KeepArrow);
}

// Puts one marker on the chain's start and one on each segment's end, so three segments get four.
// They are appended to m_handles, which is why refreshHandles calls this only while the list is
// empty.
void GraphicsMultiPathItem::createHandles(int mode, QGraphicsScene *scene)
{
    if ((mode != 1 && mode != 2) || !scene)
        return;
    const QList<QPolygonF> segments = segmentList();
    auto addMarker = [&](const QPointF &p) {
        auto *marker = new TvnDrawTackerRect(p, nullptr);
        addEndItem(marker, scene);
        m_handles.append(marker);
    };
    for (int i = 0; i < segments.size(); ++i) {
        const QPolygonF s = mapToScene(segments.at(i));
        if (i == 0)
            addMarker(s.first());
        addMarker(s.last());
    }
}

void GraphicsMultiPathItem::refreshHandles(QGraphicsScene *scene)
{
    const QList<QPolygonF> segments = segmentList();
    if (segments.isEmpty())
        return;
    // Neighbouring segments share a joint, so all the starts plus the last end follow the order in
    // which createHandles made the markers.
    QPolygonF joints;
    for (const QPolygonF &s : segments)
        joints.append(s.first());
    joints.append(segments.last().last());
    if (m_handles.isEmpty()) {
        createHandles(1, scene);
        return;
    }
    VertexHandles::place(this, this, joints, joints.size());
}

// The extra 1 allows for the marker on the chain's start: the end of segment 2 is the third
// marker.
void GraphicsMultiPathItem::moveHandle(int place, const QPointF &scenePos)
{
    VertexHandles::move(this, place + 1, scenePos);
}

// A list left filled would make a later dragSegmentPoint rebuild the path from the old segments.
void GraphicsMultiPathItem::resetPathList()
{
    curSegment = 0;
    pathList.clear();
}
