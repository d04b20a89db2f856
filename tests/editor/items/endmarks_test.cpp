// End marks of the line items: their geometry from the line's last two points, how the path
// items rebuild them, and how the segment chain keeps its segments while the mark changes.
#include <gtest/gtest.h>

#include "qfoldlineitem.h"
#include "qlinecircleitem.h"

namespace {

QPainterPath polyline(const QPolygonF &points)
{
    QPainterPath p;
    p.addPolygon(points);
    return p;
}

QList<QPolygonF> subpaths(const QGraphicsPathItem &item)
{
    return item.path().toSubpathPolygons(QTransform());
}

bool samePolygon(const QPolygonF &a, const QPolygonF &b, qreal tolerance)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (qAbs(a.at(i).x() - b.at(i).x()) > tolerance || qAbs(a.at(i).y() - b.at(i).y()) > tolerance)
            return false;
    }
    return true;
}

std::string text(const QPolygonF &p)
{
    std::string s;
    for (const QPointF &q : p)
        s += "(" + std::to_string(q.x()) + ", " + std::to_string(q.y()) + ") ";
    return s;
}

} // namespace

TEST(EndMarks, GeometryFromTheLastTwoPoints)
{
    struct Case {
        const char *what;
        QPolygonF line;
        int type;
        QPolygonF mark;
        qreal tolerance;
    };
    const QList<Case> cases = {
        {"right, solid", {{0, 0}, {100, 0}}, 1, {{100, 0}, {88, -6}, {88, 6}, {100, 0}}, 0},
        {"left, solid", {{100, 0}, {0, 0}}, 1, {{0, 0}, {12, -6}, {12, 6}, {0, 0}}, 0},
        {"right, open arrow", {{0, 0}, {100, 0}}, 2, {{100, 0}, {88, -6}, {100, 0}, {88, 6}, {100, 0}}, 0},
        {"down, notched", {{50, 0}, {50, 100}}, 3, {{56, 88}, {50, 100}, {44, 88}, {50, 91}, {56, 88}}, 0},
        {"up, notched", {{50, 100}, {50, 0}}, 3, {{56, 12}, {50, 0}, {44, 12}, {50, 9}, {56, 12}}, 0},
        {"right, diamond", {{0, 0}, {100, 0}}, 4, {{100, 0}, {88, -6}, {76, 0}, {88, 6}, {100, 0}}, 0},
        {"diagonal, solid", {{0, 0}, {100, 100}}, 1, {{100, 100}, {87.272, 95.757}, {95.757, 87.272}, {100, 100}},
         0.001},
        {"3-4-5, solid", {{0, 0}, {30, 40}}, 1, {{30, 40}, {18.0, 34.0}, {27.6, 26.8}, {30, 40}}, 0.001},
        // Only the last segment of a polyline counts: the mark points along +x.
        {"polyline", {{0, 0}, {50, 50}, {100, 50}}, 1, {{100, 50}, {88, 44}, {88, 56}, {100, 50}}, 0},
    };
    for (const Case &c : cases) {
        QFoldLineItem item(polyline(c.line), nullptr);
        item.setArrowType(c.type);
        const QList<QPolygonF> parts = subpaths(item);
        ASSERT_EQ(parts.size(), 2) << c.what;
        EXPECT_EQ(parts.first(), c.line) << c.what;
        EXPECT_TRUE(samePolygon(parts.at(1), c.mark, c.tolerance)) << c.what << ": " << text(parts.at(1));
        // The mark alone, for painting it filled, is the same sub-path.
        const QList<QPolygonF> alone = item.endMarkPath().toSubpathPolygons(QTransform());
        ASSERT_EQ(alone.size(), 1) << c.what;
        EXPECT_TRUE(samePolygon(alone.first(), c.mark, c.tolerance)) << c.what;

        // The segment chain builds the same mark on a straight last segment.
        QLineCircleItem curve(polyline(c.line.mid(c.line.size() - 2)), nullptr);
        curve.setArrowType(c.type);
        const QList<QPolygonF> curveParts = subpaths(curve);
        ASSERT_EQ(curveParts.size(), 2) << c.what;
        EXPECT_TRUE(samePolygon(curveParts.at(1), c.mark, c.tolerance)) << c.what << ": " << text(curveParts.at(1));
    }
}

TEST(EndMarks, CircleGrowsWithThePenWidth)
{
    QFoldLineItem item(polyline({{0, 0}, {100, 0}}), nullptr);
    QPen pen = item.pen();
    pen.setWidth(3);
    item.setPen(pen);
    item.setArrowType(5);
    EXPECT_EQ(item.endMarkPath().boundingRect(), QRectF(92.5, -7.5, 15, 15));
    ASSERT_EQ(subpaths(item).size(), 2);
    EXPECT_EQ(subpaths(item).at(1).boundingRect(), QRectF(92.5, -7.5, 15, 15));

    // A pen of width 1 gives the radius 6.5; the one-pixel pen stores 0 and gives 6.
    pen.setWidth(1);
    item.setPen(pen);
    item.buildArrowPath();
    EXPECT_EQ(item.endMarkPath().boundingRect(), QRectF(93.5, -6.5, 13, 13));
    item.setLineWidth(1);
    item.buildArrowPath();
    EXPECT_EQ(item.endMarkPath().boundingRect(), QRectF(94, -6, 12, 12));
}

TEST(EndMarks, PathItemRebuildKeepsOneMarkAndFlattensOnlyWhenItMust)
{
    QPainterPath curved;
    curved.moveTo(0, 0);
    curved.cubicTo(30, 0, 60, 40, 100, 40);

    QFoldLineItem item(curved, nullptr);
    // Type 0 on a path of one sub-path leaves it as it is: the curve stays a curve.
    item.setArrowType(0);
    EXPECT_EQ(item.path(), curved);

    item.setArrowType(1);
    item.setArrowType(2);
    QList<QPolygonF> parts = subpaths(item);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(1).size(), 5); // the open arrow, not the triangle as well
    item.setArrowType(0);
    parts = subpaths(item);
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(item.path().elementCount(), parts.first().size()); // flattened: one element per point
    EXPECT_GT(parts.first().size(), 2);

    // An unknown type drops any mark and flattens the line.
    QFoldLineItem other(curved, nullptr);
    other.setArrowType(3);
    other.setArrowType(7);
    parts = subpaths(other);
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(other.path().elementCount(), parts.first().size());
    EXPECT_TRUE(other.endMarkPath().isEmpty());

    // An empty line is left as it was: no direction, no mark.
    QFoldLineItem empty;
    empty.setArrowType(1);
    EXPECT_TRUE(empty.path().isEmpty());
    EXPECT_EQ(empty.getArrowType(), 1);
}

TEST(EndMarks, ChainMarkChangesLeaveTheSegments)
{
    QPainterPath chain;
    chain.moveTo(10, 10);
    chain.cubicTo(10, 10, 60, 10, 60, 60);
    chain.moveTo(60, 60);
    chain.lineTo(160, 60);
    QLineCircleItem item(chain, nullptr);
    const QList<QPolygonF> segments = item.segmentList();
    ASSERT_EQ(segments.size(), 2);

    for (int type : {1, 2, 3, 4, 5, 0}) {
        item.setArrowType(type);
        EXPECT_EQ(item.getArrowType(), type);
        EXPECT_EQ(item.segmentList(), segments) << "type " << type;
        EXPECT_EQ(subpaths(item).size(), type == 0 ? 2 : 3) << "type " << type;
    }
    // A mark rebuilt with the stored type is the same mark; an unknown stored type gives none.
    item.setArrowType(4);
    const QPainterPath withMark = item.path();
    item.buildArrowPath(GraphicsMultiPathItem::KeepArrow);
    EXPECT_EQ(item.path(), withMark);
    item.buildArrowPath(9);
    EXPECT_EQ(subpaths(item).size(), 2);
}
