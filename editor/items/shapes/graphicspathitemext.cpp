/*
 * Keeps a line as the first sub-path and its end mark as an optional second one, and lets the
 * points of the line be dragged. Markers are made from linePoints, so the mark gets none.
 * moveVertex moves a single path element and leaves the mark alone, so buildArrowPath has to run
 * afterwards to bring the mark to the new tip.
 */
#include "graphicspathitemext.h"

#include <QPen>
#include <QPolygonF>

#include "vertexhandles.h"

GraphicsPathItemExt::GraphicsPathItemExt() : QGraphicsPathItem(nullptr)
{
    init();
}

GraphicsPathItemExt::GraphicsPathItemExt(const QPainterPath &path, QGraphicsItem *parent)
    : QGraphicsPathItem(path, parent)
{
    init();
}

void GraphicsPathItemExt::init()
{
    arrowType = 0;
    QPen p = pen();
    p.setWidth(1);
    setPen(p);
}

// Counts the points of the fill polygon, the same list that handlePoint indexes; the points of an
// end mark are in it too.
int GraphicsPathItemExt::handleCount() const
{
    return path().toFillPolygon().size();
}

QPointF GraphicsPathItemExt::handlePoint(int n, const QRectF &r) const
{
    Q_UNUSED(r);
    const QPolygonF poly = path().toFillPolygon();
    if (n < 1 || n > poly.size())
        return QPointF(0, 0);
    // Handles are top-level scene items, so a moved line keeps them on its vertices.
    return mapToScene(poly.at(n - 1));
}

QCursor GraphicsPathItemExt::handleCursor(int n) const
{
    Q_UNUSED(n);
    return VertexHandles::sizeAllCursor();
}

QRectF GraphicsPathItemExt::moveVertex(int index, const QPointF &scenePoint)
{
    QPainterPath p = path();
    if (index >= 1 && index <= p.elementCount()) {
        const QPointF local = mapFromScene(scenePoint);
        p.setElementPositionAt(index - 1, local.x(), local.y());
        setPath(p);
    }
    return QRectF(0, 0, 0, 0);
}

QPolygonF GraphicsPathItemExt::linePoints() const
{
    const QList<QPolygonF> polygons = path().toSubpathPolygons(QTransform());
    return polygons.isEmpty() ? QPolygonF() : polygons.first();
}

void GraphicsPathItemExt::createHandles(QGraphicsScene *scene)
{
    VertexHandles::create(this, this, linePoints(), scene);
}

void GraphicsPathItemExt::refreshHandles(QGraphicsScene *scene)
{
    const QPolygonF points = linePoints();
    if (points.isEmpty())
        return;
    const int h = m_handles.size();
    if (h == 0) {
        createHandles(scene);
        return;
    }
    if (h == points.size())
        VertexHandles::place(this, this, points, h);
}

void GraphicsPathItemExt::moveHandle(int i, const QPointF &scenePos)
{
    VertexHandles::move(this, i, scenePos);
}

// The type is stored first because the rebuild reads it. The old mark needs no removal of its own,
// as only the first sub-path is carried over.
void GraphicsPathItemExt::setArrowType(int type)
{
    arrowType = type;
    buildArrowPath();
}

namespace {

// The mark of the given type at tip b of a line arriving from a.
QPainterPath endMarkFor(int type, const QPointF &a, const QPointF &b, int penWidth)
{
    QPainterPath mark;
    if (type < 1 || type > 5)
        return mark;
    qreal k, c, sx, sy;
    TvnDrawItemBase::lineSlope(a, b, k, c, sx, sy);
    QPointF p1, p2, p3, p4;
    // Near-level line: with the tip at (100, 50) and sx 1, the base centre p1 is (88, 50), its
    // corners are (88, 44) and (88, 56), and the notch p4 has x = 0.5 * (94 + 88) = 91, a quarter
    // of the way from base to tip.
    if (k == 0 || qAbs(k) < 0.01) {
        p1 = QPointF(b.x() - 12 * sx, b.y());
        p2 = QPointF(p1.x(), b.y() - 6);
        p3 = QPointF(p1.x(), b.y() + 6);
        p4 = QPointF(0.5 * (0.5 * (b.x() + p1.x()) + p1.x()), b.y());
    } else if (k < 99999) {
        QPointF pts[6];
        TvnDrawItemBase::pointOnSlope(k, b, pts, sx, sy);
        p1 = pts[0];
        p2 = pts[1];
        p3 = pts[2];
        p4 = pts[5];
    } else {
        p1 = QPointF(b.x(), b.y() - 12 * sy);
        p2 = QPointF(b.x() + 6, p1.y());
        p3 = QPointF(b.x() - 6, p1.y());
        p4 = QPointF(b.x(), 0.5 * (0.5 * (b.y() + p1.y()) + p1.y()));
    }
    // Type 2 returns through the tip, so it is two strokes that enclose nothing. Type 4 mirrors
    // the tip across the base: (88 + 88 - 100, 44 + 56 - 50) = (76, 50).
    switch (type) {
    case 1: mark.addPolygon(QPolygonF({b, p2, p3, b})); break;
    case 2: mark.addPolygon(QPolygonF({b, p2, b, p3, b})); break;
    case 3: mark.addPolygon(QPolygonF({p2, b, p3, p4, p2})); break;
    case 4: mark.addPolygon(QPolygonF({b, p2, p2 + p3 - b, p3, b})); break;
    case 5: {
        // The circle is centred on the tip and grows with the pen: width 2 gives radius 7.
        const qreal r = 0.5 * penWidth + 6;
        mark.addEllipse(QRectF(b.x() - r, b.y() - r, 2 * r, 2 * r));
        break;
    }
    default: break;
    }
    return mark;
}

} // namespace

void GraphicsPathItemExt::buildArrowPath()
{
    const QList<QPolygonF> polygons = path().toSubpathPolygons(QTransform());
    if (polygons.isEmpty())
        return;
    const QPolygonF &line = polygons.first();
    if (line.size() < 2)
        return;
    QPainterPath rebuilt;
    rebuilt.addPolygon(line);
    // With no mark wanted, the path is set again only if a further sub-path has to go.
    if (arrowType == 0) {
        if (polygons.size() > 1)
            setPath(rebuilt);
        return;
    }
    if (arrowType >= 1 && arrowType <= 5)
        rebuilt.addPath(endMarkFor(arrowType, line.at(line.size() - 2), line.last(), pen().width()));
    setPath(rebuilt);
}

// Worked out afresh from the line, the stored type and the current pen width, not taken from the
// path's second sub-path.
QPainterPath GraphicsPathItemExt::endMarkPath() const
{
    const QList<QPolygonF> polygons = path().toSubpathPolygons(QTransform());
    if (polygons.isEmpty() || polygons.first().size() < 2)
        return QPainterPath();
    const QPolygonF &line = polygons.first();
    return endMarkFor(arrowType, line.at(line.size() - 2), line.last(), pen().width());
}
