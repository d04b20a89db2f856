// The curve line: its segment model, segment editing with markers and guides, end marks on a
// chain of segments, copies and stored form.
#include <gtest/gtest.h>

#include "qlinecircleitem.h"
#include <QGraphicsScene>
#include "../../support/streambytes.h"
#include "tvndatastream.h"
// The markers and guides go only onto the editor's drawing scene.
#include "tvndrawscene.h"
#include "tvndrawtackerrect.h"

namespace {

QPainterPath chain(const QList<QPolygonF> &segments)
{
    QPainterPath p;
    for (const QPolygonF &s : segments) {
        p.moveTo(s.first());
        if (s.size() == 3)
            p.cubicTo(s.at(0), s.at(1), s.at(2));
        else
            p.lineTo(s.last());
    }
    return p;
}

int countOfType(const QGraphicsScene &scene, int type)
{
    int n = 0;
    for (QGraphicsItem *item : scene.items())
        n += item->type() == type ? 1 : 0;
    return n;
}

bool near(const QPointF &a, const QPointF &b, qreal tolerance = 1.0)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

// Reads a stored curve line into \p back: true when the record read cleanly, to its last byte.
bool readsWhole(const QByteArray &bytes, QLineCircleItem *back)
{
    TvnDataStream in(bytes);
    in >> back;
    return in.status() == QDataStream::Ok && in.atEnd();
}

} // namespace

TEST(CurveLineModel, TangentIntersection)
{
    QPainterPath p;
    p.moveTo(10, 10);
    p.lineTo(20, 10);
    p.lineTo(30, 20);
    EXPECT_EQ(GraphicsMultiPathItem::tangentIntersection(QPointF(0, 0), QPointF(30, 20), p), QPointF(0, 0));
    EXPECT_EQ(GraphicsMultiPathItem::tangentIntersection(QPointF(10, 10), QPointF(30, 20), QPainterPath()),
              QPointF(0, 0));
    // Start slope 0 through (10, 10), end slope 1 through (30, 20): they meet at (20, 10).
    EXPECT_EQ(GraphicsMultiPathItem::tangentIntersection(QPointF(10, 10), QPointF(30, 20), p), QPointF(20, 10));
    // A vertical end tangent.
    QPainterPath q;
    q.moveTo(10, 10);
    q.lineTo(40, 10);
    q.lineTo(40, 50);
    EXPECT_EQ(GraphicsMultiPathItem::tangentIntersection(QPointF(10, 10), QPointF(40, 50), q), QPointF(40, 10));
}

TEST(CurveLineModel, SegmentsReadBackFromThePath)
{
    QLineCircleItem item(chain({{{10, 10}, {100, 10}}, {{100, 10}, {150, 10}, {150, 60}}}), nullptr);
    const QList<QPolygonF> segments = item.segmentList();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments.at(0), QPolygonF({{10, 10}, {100, 10}}));
    ASSERT_EQ(segments.at(1).size(), 3);
    // Read back from the end tangents of the flattened curve, so a few units off the placed point.
    EXPECT_TRUE(near(segments.at(1).at(1), QPointF(150, 10), 6.0));
    EXPECT_EQ(segments.at(1).at(2), QPointF(150, 60));
    item.setArrowType(1);
    EXPECT_EQ(item.segmentList().size(), 2); // the mark is no segment
}

TEST(CurveLineEditing, DraggingAJointKeepsTheChainJoined)
{
    TvnDrawScene scene;
    auto *item = new QLineCircleItem(chain({{{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}}), nullptr);
    scene.addItem(item);
    item->refreshHandles(&scene);
    ASSERT_EQ(item->m_handles.size(), 3);

    EXPECT_EQ(item->editPress(QPointF(0, 0)), 0); // the chain's start is not dragged
    EXPECT_EQ(item->editPress(QPointF(100, 1)), 1);
    EXPECT_EQ(item->curPoint, 1);
    item->editMove(&scene, QPointF(120, 10));
    EXPECT_EQ(item->segmentList(), QList<QPolygonF>({{{0, 0}, {120, 10}}, {{120, 10}, {100, 100}}}));
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(item->m_handles.at(1))->rect(), QRectF(117, 7, 5, 5));
    EXPECT_FALSE(item->pathList.isEmpty());
    item->resetPathList();
    EXPECT_TRUE(item->pathList.isEmpty());
    EXPECT_EQ(item->curSegment, 0);
}

TEST(CurveLineEditing, ControlPointDragMovesOnlyTheControlPoint)
{
    TvnDrawScene scene;
    auto *item = new QLineCircleItem(chain({{{10, 10}, {60, 10}, {60, 60}}, {{60, 60}, {120, 60}}}), nullptr);
    scene.addItem(item);
    item->setArrowType(1);
    const QPolygonF control = item->segmentList().at(0);
    const QPointF c = control.at(1);

    // Hit only at its control point.
    EXPECT_EQ(item->subPathAt(QPointF(10, 10)), 0);
    EXPECT_EQ(item->subPathAt(c), 1);
    item->showControlGuides(1, &scene);
    EXPECT_EQ(countOfType(scene, LineExType), 2);
    EXPECT_EQ(countOfType(scene, LineTackerRectType), 1);

    EXPECT_EQ(item->editPress(c), 1);
    EXPECT_EQ(item->curPoint, 1);
    item->editMove(&scene, QPointF(90, 0));
    item->editMove(&scene, QPointF(95, 5));
    const QList<QPolygonF> after = item->segmentList();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after.at(0).first(), QPointF(10, 10));
    EXPECT_TRUE(near(after.at(0).last(), QPointF(60, 60), 0.01));
    EXPECT_FALSE(near(after.at(0).at(1), c, 3.0));
    EXPECT_EQ(after.at(1), QPolygonF({{60, 60}, {120, 60}}));
    // The guides were replaced, not added to; the mark still ends the path.
    EXPECT_EQ(countOfType(scene, LineExType), 2);
    EXPECT_EQ(item->path().toSubpathPolygons(QTransform()).size(), 3);
    EXPECT_EQ(item->path().toSubpathPolygons(QTransform()).last().first(), QPointF(120, 60));

    item->removeEndItems(&scene);
    EXPECT_EQ(countOfType(scene, LineExType), 0);
    EXPECT_EQ(item->guideLine1, nullptr);
    item->removeEndItems(&scene); // nothing left to do
}

TEST(CurveLineEditing, DraggingACurveEndMovesTheNextStart)
{
    TvnDrawScene scene;
    auto *item = new QLineCircleItem(chain({{{10, 10}, {60, 10}, {60, 60}}, {{60, 60}, {120, 60}}}), nullptr);
    scene.addItem(item);
    item->dragSegmentPoint(1, QPointF(70, 80), &scene, 2);
    const QList<QPolygonF> after = item->segmentList();
    ASSERT_EQ(after.size(), 2);
    EXPECT_TRUE(near(after.at(0).last(), QPointF(70, 80), 0.01));
    EXPECT_EQ(after.at(1).first(), QPointF(70, 80));
}

// A curve with an end at the item's origin is a segment like any other: dragging the next
// segment rebuilds the chain from the segment list and must not lose it.
TEST(CurveLineEditing, CurveEndingAtTheOriginSurvivesADragOfTheNextSegment)
{
    struct Case {
        const char *what;
        QList<QPolygonF> chain;
        int dragged;        // segment whose end is dragged
        QPointF to;
    };
    const QList<Case> cases = {
        {"curve starting at the origin",
         {{{0, 0}, {50, 0}, {50, 50}}, {{50, 50}, {120, 50}}}, 2, {130, 70}},
        {"curve ending at the origin",
         {{{-60, -60}, {-60, 10}}, {{-60, 10}, {0, 10}, {0, 0}}, {{0, 0}, {40, -30}}}, 3, {50, -40}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TvnDrawScene scene;
        auto *item = new QLineCircleItem(chain(c.chain), nullptr);
        scene.addItem(item);
        const QList<QPolygonF> before = item->segmentList();
        ASSERT_EQ(before.size(), c.chain.size());
        item->dragSegmentPoint(c.dragged, c.to, &scene, 1);
        const QList<QPolygonF> after = item->segmentList();
        ASSERT_EQ(after.size(), c.chain.size());
        for (int i = 0; i < c.chain.size(); ++i) {
            if (i == c.dragged - 1)
                continue;
            ASSERT_EQ(after.at(i).size(), before.at(i).size()) << "segment " << i;
            // A control point is read back from the flattened curve, a little off each time.
            for (int k = 0; k < after.at(i).size(); ++k) {
                const bool control = after.at(i).size() == 3 && k == 1;
                EXPECT_TRUE(near(after.at(i).at(k), before.at(i).at(k), control ? 6.0 : 0.01))
                    << "segment " << i << " point " << k;
            }
        }
        EXPECT_TRUE(near(after.at(c.dragged - 1).last(), c.to, 0.01));
    }
}

TEST(CurveLineEditing, MovedItemKeepsMarkersOnItsJointsInScene)
{
    TvnDrawScene scene;
    auto *item = new QLineCircleItem(chain({{{0, 0}, {50, 0}}, {{50, 0}, {50, 50}}}), nullptr);
    scene.addItem(item);
    item->setPos(200, 100);
    item->refreshHandles(&scene);
    item->refreshHandles(&scene);
    ASSERT_EQ(item->m_handles.size(), 3);
    auto *last = static_cast<QGraphicsRectItem *>(item->m_handles.at(2));
    EXPECT_EQ(last->rect(), QRectF(247, 147, 5, 5));
    EXPECT_EQ(last->brush().color(), QColor(Qt::green));
    EXPECT_EQ(item->editPress(QPointF(250, 101)), 1);
    item->editMove(&scene, QPointF(260, 110));
    EXPECT_EQ(item->segmentList().at(0).last(), QPointF(60, 10));
}

TEST(CurveLineEditing, JointMarkersStayAboveAllAndGuidesGoOnTopOfTheItems)
{
    TvnDrawScene scene;
    auto *other = new QGraphicsRectItem(0, 0, 10, 10);
    scene.addItem(other);
    other->setZValue(5);
    auto *item = new QLineCircleItem(chain({{{10, 10}, {60, 10}, {60, 60}}, {{60, 60}, {90, 60}}}), nullptr);
    scene.addItem(item);
    item->setZValue(2);
    item->createHandles(1, &scene);
    ASSERT_EQ(item->m_handles.size(), 3);
    for (QGraphicsItem *marker : std::as_const(item->m_handles)) {
        EXPECT_EQ(marker->zValue(), 9999);
        EXPECT_FALSE(marker->flags() & QGraphicsItem::ItemIsSelectable);
        EXPECT_FALSE(marker->flags() & QGraphicsItem::ItemIsMovable);
    }
    item->showControlGuides(1, &scene);
    ASSERT_NE(item->guideLine1, nullptr);
    ASSERT_NE(item->controlMarker, nullptr);
    // Each aid is put above what the scene holds, and the scene's top z follows it.
    EXPECT_EQ(item->guideLine1->zValue(), 6);
    EXPECT_EQ(item->guideLine2->zValue(), 7);
    EXPECT_EQ(item->controlMarker->zValue(), 8);
    EXPECT_EQ(scene.m_topZ, 8);
    item->removeEndItems(&scene);
}

// On a scene that is not the editor's drawing scene no aid is put into the scene, yet the item
// keeps what it made: one marker per joint in its marker list and the three guides in their
// fields, which the next removal deletes.
TEST(CurveLineEditing, PlainSceneHoldsNoAidsButTheItemKeepsThem)
{
    QGraphicsScene plain;
    QLineCircleItem item(chain({{{10, 10}, {60, 10}, {60, 60}}, {{60, 60}, {90, 60}}}), nullptr);
    auto *aid = new TvnDrawLineEx(QPointF(0, 0), QPointF(1, 1), nullptr);
    item.addEndItem(aid, &plain);
    EXPECT_EQ(aid->scene(), nullptr);
    EXPECT_TRUE(aid->flags() == QGraphicsItem::GraphicsItemFlags());
    delete aid;

    item.createHandles(1, &plain);
    ASSERT_EQ(item.m_handles.size(), 3);
    const QList<QPointF> joints = {{10, 10}, {60, 60}, {90, 60}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(item.m_handles.at(k)->scene(), nullptr);
        EXPECT_EQ(static_cast<QGraphicsRectItem *>(item.m_handles.at(k))->rect(),
                  TvnDrawTackerRect::squareAt(joints.at(k)));
    }
    EXPECT_TRUE(plain.items().isEmpty());

    item.showControlGuides(1, &plain);
    ASSERT_NE(item.guideLine1, nullptr);
    ASSERT_NE(item.guideLine2, nullptr);
    ASSERT_NE(item.controlMarker, nullptr);
    EXPECT_EQ(item.controlMarker->scene(), nullptr);
    EXPECT_TRUE(plain.items().isEmpty());
    item.removeEndItems(&plain);
    EXPECT_EQ(item.guideLine1, nullptr);
    EXPECT_EQ(item.guideLine2, nullptr);
    EXPECT_EQ(item.controlMarker, nullptr);
    qDeleteAll(item.m_handles);
    item.m_handles.clear();
}

TEST(CurveLineEndMarks, MarkFollowsTheLastSegment)
{
    QLineCircleItem leftward(chain({{{200, 0}, {100, 0}}, {{100, 0}, {0, 0}}}), nullptr);
    leftward.setArrowType(1);
    QList<QPolygonF> polygons = leftward.path().toSubpathPolygons(QTransform());
    ASSERT_EQ(polygons.size(), 3);
    EXPECT_EQ(polygons.last(), QPolygonF({{0, 0}, {12, -6}, {12, 6}, {0, 0}}));

    leftward.setArrowType(2);
    polygons = leftward.path().toSubpathPolygons(QTransform());
    ASSERT_EQ(polygons.size(), 3);
    EXPECT_EQ(polygons.last(), QPolygonF({{0, 0}, {12, -6}, {0, 0}, {12, 6}, {0, 0}}));
    EXPECT_EQ(leftward.segmentList().size(), 2);
    leftward.setArrowType(0);
    EXPECT_EQ(leftward.path().toSubpathPolygons(QTransform()).size(), 2);

    // Along a curve's end tangent: the curve ends heading straight down.
    QLineCircleItem curve(chain({{{10, 10}, {60, 10}, {60, 60}}}), nullptr);
    curve.setArrowType(1);
    const QPolygonF mark = curve.path().toSubpathPolygons(QTransform()).last();
    EXPECT_EQ(mark.first(), QPointF(60, 60));
    for (int k : {1, 2})
        EXPECT_TRUE(mark.at(k).y() > 46 && mark.at(k).y() < 52) << mark.at(k).y();
    EXPECT_LT((mark.at(1).x() - 60) * (mark.at(2).x() - 60), 0); // one on either side of the line
}

TEST(CurveLineStream, RoundTripKeepsOneMark)
{
    QLineCircleItem item(chain({{{0, 0}, {40, 0}}, {{40, 0}, {80, 30}}}), nullptr);
    item.setPos(5, 6);
    item.setArrowType(2);
    item.setLineColor(QColor(1, 2, 3));
    item.setEndCap(1);
    item.m_itemId = 17;
    const QByteArray bytes = streamBytes(&item);
    QLineCircleItem back;
    ASSERT_TRUE(readsWhole(bytes, &back));
    EXPECT_EQ(back.getArrowType(), 2);
    EXPECT_EQ(back.path().toSubpathPolygons(QTransform()).size(), 3);
    EXPECT_EQ(back.segmentList(), item.segmentList());
    EXPECT_EQ(back.pen().capStyle(), Qt::RoundCap);
    EXPECT_EQ(back.m_itemId, 17);
    EXPECT_EQ(streamBytes(&back), bytes);

    std::unique_ptr<QGraphicsItem> made(item.Clone());
    auto *copy = static_cast<QLineCircleItem *>(made.get());
    EXPECT_EQ(copy->pos(), QPointF(0, 0));
    EXPECT_EQ(copy->path().elementAt(0), QPointF(5, 6));
    EXPECT_EQ(copy->getArrowType(), 2);
    EXPECT_EQ(copy->path().toSubpathPolygons(QTransform()).size(), 3);
    EXPECT_TRUE(copy->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(copy->getEndPoints(), QList<QPointF>({{5, 6}, {45, 6}, {85, 36}}));
}

// A record may carry an end-mark code outside 0..5. Any code but 0 and 6 makes the last
// sub-path the mark for the segment list and the drag, which carry it along untouched; only 0
// lets the hit test reach the last sub-path.
TEST(CurveLineEditing, StoredCodesOutsideTheListKeepTheirOwnRules)
{
    struct Case {
        int code;
        int segments;    // in the segment list
        int hitAtLastEnd; // sub-path hit at the end of the last segment
    };
    const Case cases[] = {{0, 2, 2}, {6, 2, 0}, {7, 1, 0}, {-1, 1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        TvnDrawScene scene;
        auto *item = new QLineCircleItem(chain({{{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}}), nullptr);
        scene.addItem(item);
        item->arrowType = c.code;
        auto *read = new QLineCircleItem();
        scene.addItem(read);
        ASSERT_TRUE(readsWhole(streamBytes(item), read));
        EXPECT_EQ(read->getArrowType(), c.code);
        EXPECT_EQ(read->path().toSubpathPolygons(QTransform()).size(), 2);
        EXPECT_EQ(read->segmentList().size(), c.segments);
        EXPECT_EQ(read->subPathAt(QPointF(100, 100)), c.hitAtLastEnd);
        EXPECT_EQ(read->subPathAt(QPointF(0, 1)), 1);

        // Dragging the first segment's end keeps both sub-paths.
        read->dragSegmentPoint(1, QPointF(120, 10), &scene, 1);
        const QList<QPolygonF> after = read->path().toSubpathPolygons(QTransform());
        ASSERT_EQ(after.size(), 2);
        EXPECT_EQ(after.at(0), QPolygonF({{0, 0}, {120, 10}}));
        EXPECT_EQ(after.at(1).last(), QPointF(100, 100));
    }
}

// A drawn curve is stored as a curve: reading it back, with or without an end mark, keeps its
// elements, so an unchanged project is saved again to the same bytes.
TEST(CurveLineStream, CurvedSegmentsReadBackAsCurves)
{
    for (int mark : {0, 3, 5}) {
        SCOPED_TRACE(mark);
        QLineCircleItem item(chain({{{10, 10}, {60, 10}, {60, 60}}, {{60, 60}, {120, 60}}}), nullptr);
        item.setArrowType(mark);
        const QByteArray bytes = streamBytes(&item);
        QLineCircleItem back;
        ASSERT_TRUE(readsWhole(bytes, &back));
        EXPECT_EQ(back.path().elementAt(1).type, QPainterPath::CurveToElement);
        EXPECT_EQ(streamBytes(&back), bytes);
    }
}
