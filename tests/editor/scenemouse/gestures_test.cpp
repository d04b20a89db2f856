// Editing gestures with real mouse events on a shown, active view: selection, moves with the
// page clamp, snapping and guides, handle resizes, point drags, the Control copy and locked
// items, each checked by the signal it sends, the undo steps and the geometry after.
#include "mousefixture.h"

#include <QCursor>
#include <cmath>
#include <QGraphicsSceneMouseEvent>

#include "../../support/popupwatch.h"
#include "additemtoscence.h"
#include "chartitem.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "language.h"
#include "qelipseitem.h"
#include "qfoldlineitem.h"
#include "qpixmapitem.h"
#include "qitemgroup.h"
#include "qlinecircleitem.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "tablemovedcommand.h"

namespace {

QRectItem *rectOn(TvnDrawScene &scene, const QRectF &r)
{
    auto *item = new QRectItem(r, nullptr);
    scene.addItemEx(item, -1.0);
    return item;
}

// A straight line from a to b, selected.
QLineItem *selectedLine(TvnDrawScene &scene, const QPointF &a, const QPointF &b)
{
    QPainterPath path(a);
    path.lineTo(b);
    auto *line = new QLineItem(path);
    scene.addItemEx(line, -1.0);
    scene.clearSelection();
    line->setSelected(true);
    return line;
}

// An empty scene and no edit recorded yet, for the next case of a table.
void startAfresh(TvnDrawScene &scene, MouseMainWindow &main)
{
    scene.clear();
    main.stack.clear();
    main.sent.clear();
}

// The handle drag just done left the item at `after` as one resize step, whose undo puts it back.
void expectOneResizeStep(MouseMainWindow &main, QGraphicsItem *item, const QRectF &after, const QRectF &before)
{
    EXPECT_EQ(item->sceneBoundingRect(), after);
    EXPECT_EQ(main.sent, QStringList{"itemResize"});
    ASSERT_EQ(main.stack.count(), 1);
    main.stack.undo();
    EXPECT_EQ(item->sceneBoundingRect(), before);
}

} // namespace

TEST_F(MouseTest, DraggingMovesTheItemsAsOneUndoStep)
{
    QRectItem *a = rectOn(scene, QRectF(50, 50, 40, 40));
    QRectItem *b = rectOn(scene, QRectF(150, 50, 40, 40));
    QRectItem *c = rectOn(scene, QRectF(250, 50, 40, 40));

    // One unselected item: the press selects it and the drag moves it.
    drag({70, 70}, {120, 90});
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(a->sceneBoundingRect(), QRectF(100, 70, 40, 40));
    EXPECT_EQ(main.sent, QStringList{"itemsMoved"});
    ASSERT_EQ(main.stack.count(), 1);

    // Three selected items move together; the frame around them lives for the gesture only.
    a->setSelected(true);
    b->setSelected(true);
    c->setSelected(true);
    drag({170, 70}, {170, 120}, {}, false);
    ASSERT_NE(g_boundRectItem, nullptr);
    EXPECT_EQ(g_boundRectItem->data(ItemNameKey).toString(), QStringLiteral("BOUNDRECT"));
    release({170, 120});
    EXPECT_EQ(g_boundRectItem, nullptr);
    EXPECT_EQ(a->sceneBoundingRect().topLeft(), QPointF(100, 120));
    EXPECT_EQ(b->sceneBoundingRect().topLeft(), QPointF(150, 100));
    EXPECT_EQ(c->sceneBoundingRect().topLeft(), QPointF(250, 100));
    EXPECT_EQ(main.sent, (QStringList{"itemsMoved", "itemsMoved"}));
    ASSERT_EQ(main.stack.count(), 2);

    main.stack.undo();
    EXPECT_EQ(a->sceneBoundingRect().topLeft(), QPointF(100, 70));
    EXPECT_EQ(b->sceneBoundingRect().topLeft(), QPointF(150, 50));
    EXPECT_EQ(c->sceneBoundingRect().topLeft(), QPointF(250, 50));
    main.stack.undo();
    EXPECT_EQ(a->sceneBoundingRect().topLeft(), QPointF(50, 50));
    main.stack.redo();
    main.stack.redo();
    EXPECT_EQ(b->sceneBoundingRect().topLeft(), QPointF(150, 100));

    // A click without a move sends nothing.
    click({170, 120});
    EXPECT_EQ(main.sent.size(), 2);
}

TEST_F(MouseTest, MovedSelectionSnapsToANeighbourWithin14Units)
{
    struct Case { int gap; double topAfter; };
    // The neighbour's top is at 100; the selection ends `gap` above it after moving down.
    const Case cases[] = {{14, 100}, {1, 100}, {15, 85}, {0, 100}, {-3, 103}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gap);
        scene.clear();
        main.stack.clear();
        rectOn(scene, QRectF(250, 100, 40, 40));
        QRectItem *moved = rectOn(scene, QRectF(50, 20, 40, 40));
        const double delta = 80 - c.gap;
        drag({70, 40}, {70, 40 + delta});
        EXPECT_EQ(moved->sceneBoundingRect().top(), c.topAfter);
        EXPECT_EQ(moved->sceneBoundingRect().left(), 50.0) << "a vertical move snaps nothing sideways";
        EXPECT_EQ(main.stack.count(), 1) << "the snap is part of the one move";
        main.stack.undo();
        EXPECT_EQ(moved->sceneBoundingRect().top(), 20.0);
    }
}

TEST_F(MouseTest, SnapNeedsMoreThanOneUnitOfTravelAndTakesOneRulePerAxis)
{
    QRectItem *partner = rectOn(scene, QRectF(100, 100, 40, 40));
    QRectItem *moved = rectOn(scene, QRectF(40, 40, 40, 40));
    // Travel of exactly 1 in x and y: never snaps, although the partner is in reach.
    press({60, 60});
    ASSERT_TRUE(waitOutPressDelay(&scene));
    moveHeld({61, 61});
    release({61, 61});
    EXPECT_EQ(moved->sceneBoundingRect().topLeft(), QPointF(41, 41));

    // Down and to the right at once: one vertical and one horizontal snap.
    drag({61, 61}, {111, 111});
    EXPECT_EQ(moved->sceneBoundingRect().topLeft(), QPointF(100, 100)) << partner->sceneBoundingRect().top();
}

TEST_F(MouseTest, GuidesShowTheEdgeInReachWhileDragging)
{
    rectOn(scene, QRectF(250, 100, 40, 40));
    QRectItem *moved = rectOn(scene, QRectF(50, 20, 40, 40));
    press({70, 40});
    ASSERT_TRUE(waitOutPressDelay(&scene));
    moveHeld({70, 90});  // top now at 70: 30 above the neighbour
    moveHeld({70, 106}); // seen from 70 while moving down: no edge in reach
    EXPECT_TRUE(scene.m_guideItems.isEmpty());
    moveHeld({70, 107}); // seen from 86: the top 14 units ahead
    ASSERT_EQ(scene.m_guideItems.size(), 1);
    const QRectF guide = scene.m_guideItems.first()->sceneBoundingRect();
    EXPECT_NEAR(guide.center().y(), 100, 1.0);
    EXPECT_GT(guide.width(), 399) << "a horizontal guide across the page";
    moveHeld({70, 107}); // no movement: no direction, no guide
    EXPECT_TRUE(scene.m_guideItems.isEmpty());
    release({70, 107});
    EXPECT_TRUE(scene.m_guideItems.isEmpty());
    EXPECT_EQ(moved->sceneBoundingRect().top(), 87.0) << "the last move had no direction: no snap";
}

TEST_F(MouseTest, DragOffThePageIsPutBackAndLockedItemsStay)
{
    QRectItem *a = rectOn(scene, QRectF(20, 100, 40, 40));
    QRectItem *locked = rectOn(scene, QRectF(200, 100, 40, 40));
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    a->setSelected(true);
    locked->setSelected(true);

    press({40, 120});
    ASSERT_TRUE(waitOutPressDelay(&scene));
    moveHeld({15, 120});
    moveHeld({-10, 120}); // seen with the left edge at -5: the pointer goes back to keep it on the page
    const int originX = port()->mapToGlobal(view.mapFromScene(QPointF(0, 0))).x();
    EXPECT_EQ(QCursor::pos().x(), originX + 20) << "press point 20 right of the selection's left edge";
    release({-10, 120});
    QTest::qWait(20); // the pointer move that the clamp made arrives here, not in a later test

    EXPECT_EQ(a->sceneBoundingRect().left(), 0.0);
    EXPECT_EQ(locked->sceneBoundingRect().left(), 200.0) << "a locked item stays";
    ASSERT_EQ(main.stack.count(), 1);
    main.stack.undo();
    EXPECT_EQ(a->sceneBoundingRect().left(), 20.0);

    // Dragging a locked item alone moves nothing and records nothing.
    scene.clearSelection();
    locked->setSelected(true);
    drag({220, 120}, {260, 160});
    EXPECT_EQ(locked->sceneBoundingRect().topLeft(), QPointF(200, 100));
    EXPECT_EQ(main.stack.count(), 1);
}

// A selection wider than the page, dragged, gets the left and the right correction both, each
// measured on the bounds before either: the net shift is the sum of the two.
TEST_F(MouseTest, ASelectionWiderThanThePageGetsBothCorrections)
{
    QRectItem *a = rectOn(scene, QRectF(0, 100, 200, 40));
    QRectItem *b = rectOn(scene, QRectF(205, 150, 200, 40));
    a->setSelected(true);
    b->setSelected(true);
    const QRectF startA = a->sceneBoundingRect();
    const QRectF startB = b->sceneBoundingRect();
    drag({100, 120}, {97, 120});
    QTest::qWait(20); // the pointer move that the clamp made arrives here, not in a later test
    // Dragged 3 left: the left bound lies left of the page and the right bound beyond it.
    const double leftBound = startA.left() - 3;
    const double rightBound = startB.right() - 3;
    ASSERT_LT(leftBound, 0.0);
    ASSERT_GT(rightBound, 400.0);
    const double shift = (0 - leftBound) + (400 - rightBound);
    EXPECT_DOUBLE_EQ(a->sceneBoundingRect().left(), leftBound + shift);
    EXPECT_DOUBLE_EQ(b->sceneBoundingRect().right(), rightBound + shift);
    EXPECT_EQ(main.stack.count(), 1);
}

TEST_F(MouseTest, HandleDragsResizeTheOneSelectedItem)
{
    struct Case {
        const char *what;
        QPointF from, to;
        Qt::KeyboardModifiers mods;
        QRectF after;
    };
    const Case cases[] = {
        {"bottom-right", {180, 160}, {220, 200}, {}, {100, 100, 120, 100}},
        {"top-left moves the corner", {100, 100}, {80, 90}, {}, {80, 90, 100, 70}},
        {"right edge past the left edge turns over", {180, 130}, {60, 130}, {}, {60, 100, 40, 60}},
        {"bottom-right with Control: a square on the larger side", {180, 160}, {230, 170}, Qt::ControlModifier,
         {100, 100, 130, 130}},
        {"bottom edge with Control: the width follows", {140, 160}, {140, 200}, Qt::ControlModifier,
         {100, 100, 100, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh(scene, main);
        QRectItem *item = rectOn(scene, QRectF(100, 100, 80, 60));
        selectOnly(item);
        drag(c.from, c.to, c.mods);
        expectOneResizeStep(main, item, c.after, QRectF(100, 100, 80, 60));
    }
}

// A shape moved away from where it was drawn keeps its handles on its corners and edges while
// one of them is dragged: they follow the shape where the page shows it.
TEST_F(MouseTest, HandlesOfAMovedShapeStayOnItWhileOneIsDragged)
{
    struct Case {
        const char *what;
        QGraphicsItem *(*make)(const QRectF &);
    };
    const Case cases[] = {
        {"rectangle", [](const QRectF &r) -> QGraphicsItem * { return new QRectItem(r, nullptr); }},
        {"ellipse", [](const QRectF &r) -> QGraphicsItem * { return new QElipseItem(r); }},
        {"composite", [](const QRectF &r) -> QGraphicsItem * {
             auto *group = new QItemGroup;
             group->addToGroup(new QRectItem(r, nullptr));
             group->addToGroup(new QRectItem(QRectF(r.topLeft() + QPointF(10, 10), QSizeF(20, 20)), nullptr));
             group->setFlag(QGraphicsItem::ItemIsSelectable, true);
             group->setFlag(QGraphicsItem::ItemIsMovable, true);
             return group;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh(scene, main);
        QGraphicsItem *item = c.make(QRectF(100, 100, 80, 60));
        scene.addItemEx(item, -1.0);
        item->setPos(40, 20);
        selectOnly(item);
        const QRectF shown = item->sceneBoundingRect();
        drag(shown.bottomRight() - QPointF(0.5, 0.5), shown.bottomRight() + QPointF(40, 30), {}, false);
        TvnDrawItemBase *base = TvnDrawScene::drawBase(item);
        ASSERT_NE(base, nullptr);
        const QRectF after = item->sceneBoundingRect();
        EXPECT_GT(after.width(), shown.width()) << "the drag resized it";
        ASSERT_FALSE(base->m_handles.isEmpty());
        for (int n = 1; n <= base->m_handles.size(); ++n) {
            auto *handle = dynamic_cast<QGraphicsRectItem *>(base->m_handles.at(n - 1));
            ASSERT_NE(handle, nullptr);
            EXPECT_TRUE(handle->mapRectToScene(handle->rect()).contains(base->handlePoint(n, after)))
                << "handle " << n;
        }
        release(shown.bottomRight() + QPointF(40, 30));
    }
}

TEST_F(MouseTest, ThickEllipseStopsShrinkingAtTwiceItsPen)
{
    auto *ellipse = new QElipseItem(QRectF(100, 100, 80, 60));
    ellipse->setLineWidth(3);
    scene.addItemEx(ellipse, -1.0);
    selectOnly(ellipse);
    const QRectF before = ellipse->sceneBoundingRect();
    const QPointF right(before.right(), before.center().y());
    drag(right, QPointF(before.left() + 4, right.y()));
    const QRectF after = ellipse->sceneBoundingRect();
    EXPECT_LT(after.width(), before.width()) << "the first step still resized it";
    EXPECT_GT(after.width(), 6.0);
}

TEST_F(MouseTest, LockedItemKeepsItsSizeWhenAHandleIsDragged)
{
    QRectItem *item = rectOn(scene, QRectF(100, 100, 80, 60));
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    selectOnly(item);
    drag({180, 160}, {220, 200}, {}, false);
    EXPECT_EQ(selectTool()->m_selectMode, 3) << "the handle is grabbed all the same";
    release({220, 200});
    EXPECT_EQ(item->sceneBoundingRect(), QRectF(100, 100, 80, 60));
    EXPECT_EQ(main.stack.count(), 0);
}

TEST_F(MouseTest, CompositeHandleDragScalesEveryChild)
{
    // A 100 x 50 group with a child 20 x 20 at (60, 60); its bottom-right handle at (150, 100)
    // is dragged in two steps, through the middle of the way.
    struct Case { const char *what; QPointF to; Qt::KeyboardModifiers mods; QRectF group, child; };
    const Case cases[] = {
        {"twice as wide", {250, 100}, {}, {50, 50, 200, 50}, {70, 60, 40, 20}},
        // Through (200, 110): 60 x 60; then 70 x 70, the width following the height.
        {"Control keeps it square", {250, 120}, Qt::ControlModifier, {50, 50, 70, 70}, {57, 64, 14, 28}},
        // Through (200, 75): 150 x 25; the last step would leave it no height and is refused.
        {"never flat", {250, 50}, {}, {50, 50, 150, 25}, {65, 55, 30, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh(scene, main);
        auto *group = new QItemGroup;
        group->addToGroup(new QRectItem(QRectF(50, 50, 100, 50), nullptr));
        auto *child = new QRectItem(QRectF(60, 60, 20, 20), nullptr);
        group->addToGroup(child);
        group->setFlag(QGraphicsItem::ItemIsSelectable, true);
        group->setFlag(QGraphicsItem::ItemIsMovable, true);
        scene.addItemEx(group, -1.0);
        selectOnly(group);
        drag({150, 100}, c.to, c.mods);
        EXPECT_EQ(group->sceneBoundingRect(), c.group);
        EXPECT_EQ(child->sceneBoundingRect(), c.child);
        EXPECT_EQ(main.sent, QStringList{"itemResize"});
        ASSERT_EQ(main.stack.count(), 1);
        main.stack.undo();
        EXPECT_EQ(group->sceneBoundingRect(), QRectF(50, 50, 100, 50));
    }
}

// A meter, a ring and a bar graph drawn as a circle keep their proportions while a corner is
// dragged; the other bar graphs follow the pointer. The 100 x 50 chart's bottom-right handle at
// (150, 100) goes through (200, 105) to (250, 110).
TEST_F(MouseTest, RoundChartsKeepTheirProportionsUnderAHandle)
{
    struct Case {
        const char *what;
        int chartType, shapeKind;
        QRectF after;
    };
    const Case cases[] = {
        {"meter", ChartItem::Meter, 0, {50, 50, 120, 60}},
        {"ring", ChartItem::Ring, 0, {50, 50, 120, 60}},
        {"bar graph as a circle", ChartItem::BarGraph, 1, {50, 50, 120, 60}},
        {"bar graph as the other circle", ChartItem::BarGraph, 2, {50, 50, 120, 60}},
        {"bar graph in a frame", ChartItem::BarGraph, 0, {50, 50, 200, 60}},
        {"histogram", ChartItem::BarGraph, 3, {50, 50, 200, 60}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh(scene, main);
        auto *chart = new ChartItem;
        chart->m_nChartType = c.chartType;
        chart->m_commonPara.nShapeKind = c.shapeKind;
        chart->addToGroup(new QRectItem(QRectF(50, 50, 100, 50), nullptr));
        chart->setFlag(QGraphicsItem::ItemIsSelectable, true);
        chart->setFlag(QGraphicsItem::ItemIsMovable, true);
        scene.addItemEx(chart, -1.0);
        selectOnly(chart);
        drag({150, 100}, {250, 110});
        expectOneResizeStep(main, chart, c.after, QRectF(50, 50, 100, 50));
    }
}

// Shift on a handle of the one selected item drags the handle, as a press without Shift does;
// a straight line's point then snaps to the axis of its other end.
TEST_F(MouseTest, ShiftOnAHandleDragsTheHandle)
{
    QRectItem *rect = rectOn(scene, QRectF(100, 100, 80, 60));
    selectOnly(rect);
    drag({180, 160}, {220, 200}, Qt::ShiftModifier);
    expectOneResizeStep(main, rect, QRectF(100, 100, 120, 100), QRectF(100, 100, 80, 60));
    startAfresh(scene, main);

    QPainterPath path(QPointF(50, 50));
    path.lineTo(150, 50);
    auto *line = new QLineItem(path);
    scene.addItemEx(line, -1.0);
    selectOnly(line);
    drag({150, 50}, {200, 60}, Qt::ShiftModifier);
    EXPECT_EQ(main.sent, QStringList{"lineItemDrag"}) << "a reshape, not a move";
    const QPainterPath now = line->path();
    ASSERT_GE(now.elementCount(), 2);
    EXPECT_EQ(line->mapToScene(QPointF(now.elementAt(0))), QPointF(50, 50));
    EXPECT_EQ(line->mapToScene(QPointF(now.elementAt(1))), QPointF(200, 50)) << "snapped level with the start";
}

// While a line's point is dragged its handle square stays on the point, also where Shift has
// snapped the point away from the pointer.
TEST_F(MouseTest, ADraggedPointKeepsItsHandleOnThePoint)
{
    struct Case {
        const char *what;
        Qt::KeyboardModifiers mods;
        QPointF to, point;
    };
    const Case cases[] = {
        {"plain", {}, {200, 60}, {200, 60}},
        {"Shift snaps level with the start", Qt::ShiftModifier, {200, 60}, {200, 50}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh(scene, main);
        QLineItem *line = selectedLine(scene, {50, 50}, {150, 50});
        scene.refreshHandles(false);
        ASSERT_EQ(line->m_handles.size(), 2);
        drag({150, 50}, c.to, c.mods, false);
        EXPECT_EQ(line->mapToScene(QPointF(line->path().elementAt(1))), c.point);
        EXPECT_EQ(static_cast<QGraphicsRectItem *>(line->m_handles.at(1))->rect(),
                  QRectF(c.point.x() - 3, c.point.y() - 3, 5, 5));
        release(c.to, c.mods);
    }
}

TEST_F(MouseTest, DraggingAPointReshapesLinesAndPolygons)
{
    QPainterPath path(QPointF(50, 50));
    path.lineTo(150, 50);
    auto *line = new QLineItem(path);
    scene.addItemEx(line, -1.0);
    selectOnly(line);
    drag({150, 50}, {150, 100});
    EXPECT_EQ(main.sent, QStringList{"lineItemDrag"}) << "a reshape, not a move";
    const QPainterPath now = line->path();
    ASSERT_GE(now.elementCount(), 2);
    EXPECT_EQ(line->mapToScene(QPointF(now.elementAt(1))), QPointF(150, 100));
    EXPECT_EQ(line->mapToScene(QPointF(now.elementAt(0))), QPointF(50, 50));
    main.stack.undo();
    EXPECT_EQ(line->mapToScene(QPointF(line->path().elementAt(1))), QPointF(150, 50));

    main.sent.clear();
    auto *polygon = new QPolygonItem(QPolygonF({{200, 50}, {300, 50}, {250, 150}}));
    polygon->setFlag(QGraphicsItem::ItemIsSelectable, true);
    polygon->setFlag(QGraphicsItem::ItemIsMovable, true);
    scene.addItemEx(polygon, -1.0);
    selectOnly(polygon);
    drag({250, 150}, {250, 200});
    EXPECT_EQ(main.sent, QStringList{"polygonDrag"});
    EXPECT_EQ(polygon->mapToScene(polygon->polygon().at(2)), QPointF(250, 200));
    EXPECT_EQ(polygon->mapToScene(polygon->polygon().at(0)), QPointF(200, 50));
    main.stack.undo();
    EXPECT_EQ(polygon->mapToScene(polygon->polygon().at(2)), QPointF(250, 150));
}

// The control point of a curve lies off the curve, where nothing but its marker is; the press
// takes the marker away, so the press finds no item there. The drag still reshapes the one
// selected curve and ends as one reshape step, whose undo gives the old curve back.
TEST_F(MouseTest, DraggingACurvesControlPointIsOneReshapeStep)
{
    QPainterPath path(QPointF(50, 150));
    path.cubicTo(QPointF(50, 150), QPointF(150, 50), QPointF(250, 150));
    auto *curve = new QLineCircleItem(path, nullptr);
    curve->setFlag(QGraphicsItem::ItemIsSelectable, true);
    curve->setFlag(QGraphicsItem::ItemIsMovable, true);
    scene.addItemEx(curve, -1.0);
    selectOnly(curve);
    scene.refreshHandles(false);
    const QPainterPath before = curve->path();
    const QRectF frameBefore = curve->sceneBoundingRect();

    // The control point as the curve finds it again on its drawn segment, to whole units.
    ASSERT_EQ(curve->segmentList().size(), 1);
    ASSERT_EQ(curve->segmentList().first().size(), 3);
    const QPointF c = curve->mapToScene(curve->segmentList().first().at(1));
    const QPointF control(std::round(c.x()), std::round(c.y()));
    ASSERT_EQ(scene.itemAt(control, QTransform()), nullptr) << "the control point lies off the curve";

    drag(control, control - QPointF(0, 30));
    EXPECT_EQ(main.sent, QStringList{"lineItemDrag"}) << "a reshape, not a resize";
    ASSERT_EQ(main.stack.count(), 1);
    const QPainterPath after = curve->path();
    EXPECT_NE(after, before);
    EXPECT_LT(curve->sceneBoundingRect().top(), frameBefore.top()) << "the curve follows its control point";
    ASSERT_GE(after.elementCount(), 1);
    EXPECT_EQ(curve->mapToScene(QPointF(after.elementAt(0))), QPointF(50, 150)) << "the start stays";
    EXPECT_EQ(curve->pos(), QPointF(0, 0)) << "the line is not moved";

    main.stack.undo();
    EXPECT_EQ(curve->path(), before);
    EXPECT_EQ(curve->pos(), QPointF(0, 0));
    main.stack.redo();
    EXPECT_EQ(curve->path(), after);
}

TEST_F(MouseTest, ControlDragCopiesTheSelectedItem)
{
    QRectItem *original = rectOn(scene, QRectF(50, 50, 40, 40));
    selectOnly(original);
    drag({70, 70}, {170, 90}, Qt::ControlModifier);
    const QList<QGraphicsItem *> top = scene.TopItems();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(original->sceneBoundingRect(), QRectF(50, 50, 40, 40));
    QGraphicsItem *copy = top.first();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->sceneBoundingRect(), QRectF(150, 70, 40, 40));
    EXPECT_GT(copy->zValue(), original->zValue());
    EXPECT_TRUE(copy->isSelected());
    EXPECT_FALSE(original->isSelected());
    ASSERT_EQ(main.stack.count(), 2) << "the copy, then its move";
    EXPECT_NE(dynamic_cast<const addItemToScence *>(main.stack.command(0)), nullptr);
    main.stack.undo();
    EXPECT_EQ(copy->sceneBoundingRect(), QRectF(50, 50, 40, 40));
    main.stack.undo();
    EXPECT_EQ(scene.TopItems().size(), 1);

    // A template scene does not copy: the same gesture moves the item.
    main.stack.clear();
    scene.clearSelection();
    scene.m_bCtrlDragCopy = false;
    selectOnly(original);
    drag({70, 70}, {170, 90}, Qt::ControlModifier);
    EXPECT_EQ(scene.TopItems().size(), 1);
    EXPECT_EQ(original->sceneBoundingRect(), QRectF(150, 70, 40, 40));
}

// What the select tool leaves alone: a right click on a member of a multiple selection, a
// Shift press on an empty place, a Control press on a selected picture (no copy), and the
// Control copy of a free line, which leaves neither line selected.
TEST_F(MouseTest, GesturesThatKeepTheSelectionOrCopyNothing)
{
    main.view = nullptr; // not the editor's view: no context menu
    QRectItem *a = rectOn(scene, QRectF(50, 50, 40, 40));
    QRectItem *b = rectOn(scene, QRectF(150, 50, 40, 40));
    a->setSelected(true);
    b->setSelected(true);
    press({70, 70}, {}, Qt::RightButton);
    release({70, 70}, {}, Qt::RightButton);
    EXPECT_TRUE(a->isSelected() && b->isSelected()) << "right click on a member";
    // The tool's own press on an empty place with Shift: a rubber band starts, the selection
    // stays.
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setButton(Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        event.setModifiers(Qt::ShiftModifier);
        event.setScenePos({300, 250});
        scene.m_pressPos = {300, 250};
        selectTool()->mousePressEvent(&scene, &event);
        EXPECT_EQ(selectTool()->m_selectMode, 1);
        EXPECT_TRUE(a->isSelected() && b->isSelected()) << "Shift press on an empty place";
        selectTool()->m_selectMode = 0;
    }

    startAfresh(scene, main);
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    auto *picture = new QPixmapItem(QPixmap::fromImage(image), QSize(40, 20));
    picture->setFlag(QGraphicsItem::ItemIsSelectable, true);
    picture->setFlag(QGraphicsItem::ItemIsMovable, true);
    scene.addItemEx(picture, -1.0);
    picture->setPos(100, 100);
    selectOnly(picture);
    press(picture->sceneBoundingRect().center(), Qt::ControlModifier);
    EXPECT_EQ(scene.TopItems(), QList<QGraphicsItem *>{picture}) << "a picture is not copied";
    EXPECT_EQ(main.stack.count(), 0);
    release(picture->sceneBoundingRect().center(), Qt::ControlModifier);

    startAfresh(scene, main);
    QPainterPath path(QPointF(50, 50));
    path.lineTo(100, 60);
    path.lineTo(150, 50);
    auto *line = new QFreeLineItem(path, nullptr);
    line->setFlag(QGraphicsItem::ItemIsSelectable, true);
    line->setFlag(QGraphicsItem::ItemIsMovable, true);
    scene.addItemEx(line, -1.0);
    selectOnly(line);
    const QPointF onLine = line->mapToScene(QPointF(100, 55));
    ASSERT_EQ(scene.itemAt(onLine, QTransform()), line);
    // The tool's own press, as the scene hands it on, so that the framework's default press
    // after it leaves the selection as the tool made it.
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    event.setModifiers(Qt::ControlModifier);
    event.setScenePos(onLine);
    scene.m_pressPos = onLine;
    selectTool()->mousePressEvent(&scene, &event);
    const QList<QGraphicsItem *> top = scene.TopItems();
    ASSERT_EQ(top.size(), 2);
    EXPECT_NE(top.first(), line) << "the copy lies on top";
    EXPECT_EQ(top.first()->type(), line->type());
    EXPECT_FALSE(top.first()->isSelected());
    EXPECT_FALSE(line->isSelected());
    EXPECT_EQ(main.stack.count(), 1);
    selectTool()->m_selectMode = 0;
}

// Shift with a double click adds the item under the pointer to the selection; without Shift the
// select tool's double click changes no selection.
TEST_F(MouseTest, ShiftDoubleClickAddsTheItemToTheSelection)
{
    QRectItem *a = rectOn(scene, QRectF(50, 50, 40, 40));
    QRectItem *b = rectOn(scene, QRectF(150, 50, 40, 40));
    auto doubleClick = [&](const QPointF &at, Qt::KeyboardModifiers mods) {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
        event.setButton(Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        event.setModifiers(mods);
        event.setScenePos(at);
        selectTool()->mouseDoubleClickEvent(&scene, &event);
    };
    selectOnly(a);
    doubleClick({170, 70}, {});
    EXPECT_EQ(scene.selectedItems(), QList<QGraphicsItem *>{a});
    doubleClick({170, 70}, Qt::ShiftModifier);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
}

TEST_F(MouseTest, ClickShiftClickAndRubberBandChooseTheSelection)
{
    QRectItem *a = rectOn(scene, QRectF(50, 50, 40, 40));
    QRectItem *b = rectOn(scene, QRectF(150, 50, 40, 40));
    click({70, 70});
    EXPECT_EQ(scene.selectedItems(), QList<QGraphicsItem *>{a});
    click({170, 70}, Qt::ShiftModifier);
    EXPECT_EQ(scene.selectedItems().size(), 2);

    // A plain click on one member keeps the selection and makes it the reference item.
    click({170, 70});
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_TRUE(scene.itemEditFlag(b));
    EXPECT_FALSE(scene.itemEditFlag(a));

    // An empty place clears the selection, and the status shows no item name.
    main.itemName.setText("Rect");
    click({300, 250});
    EXPECT_TRUE(scene.selectedItems().isEmpty());
    EXPECT_EQ(main.itemName.text(), QStringLiteral("          "));

    drag({20, 20}, {250, 150});
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_TRUE(main.sent.isEmpty());
    EXPECT_EQ(main.stack.count(), 0);
}

// A Control click that leaves one item selected takes its reference mark away.
TEST_F(MouseTest, ControlClickLeavingOneItemClearsItsReferenceMark)
{
    QRectItem *a = rectOn(scene, QRectF(50, 50, 40, 40));
    QRectItem *b = rectOn(scene, QRectF(150, 50, 40, 40));
    a->setSelected(true);
    b->setSelected(true);
    scene.setItemEditFlag(b, true);
    click({70, 70}, Qt::ControlModifier);
    ASSERT_EQ(scene.selectedItems(), QList<QGraphicsItem *>{b});
    EXPECT_FALSE(scene.itemEditFlag(b));
    EXPECT_FALSE(scene.itemEditFlag(a));
}

// A placement ends with any button; only the left one places the waiting item.
TEST_F(MouseTest, PlacementEndsWithAnyButtonAndPlacesOnTheLeftOne)
{
    main.view = nullptr; // not the editor's view: the other button opens no menu
    QRectItem waiting(QRectF(0, 0, 10, 10), nullptr);
    main.pending = &waiting;
    g_currentShapeId = 32;
    press({60, 60}, {}, Qt::RightButton);
    release({60, 60}, {}, Qt::RightButton);
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_FALSE(main.log.contains("AddItemToScene"));
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);

    g_currentShapeId = 32;
    click({60, 60});
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(main.log.count("AddItemToScene"), 1);
    main.pending = nullptr;
}

TEST_F(MouseTest, OtherButtonSelectsTheWholeComposite)
{
    main.view = nullptr; // not the editor's view: no context menu
    auto *group = new QItemGroup;
    auto *part = new QRectItem(QRectF(50, 50, 40, 40), nullptr);
    group->addToGroup(part);
    group->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItemEx(group, -1.0);
    QRectItem *other = rectOn(scene, QRectF(200, 50, 40, 40));
    other->setSelected(true);
    press({70, 70}, {}, Qt::RightButton);
    release({70, 70}, {}, Qt::RightButton);
    EXPECT_EQ(scene.selectedItems(), QList<QGraphicsItem *>{group});
}

// On the start screen, named in the interface language, the right button selects the whole
// composite under it and opens no menu; on any other screen it opens one.
TEST_F(MouseTest, TheStartScreenOpensNoMenu)
{
    struct Case {
        int english;
        const char *name;
        int menus;
    };
    const Case cases[] = {{0, "启动", 0}, {1, "Start", 0}, {0, "Start", 1}, {1, "启动", 1}, {0, "画面1", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The view is active again after a menu, as on a window system.
        QApplication::setActiveWindow(&view);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        g_bEnglish = c.english;
        scene.clear();
        scene.m_sName = QString::fromUtf8(c.name);
        auto *group = new QItemGroup;
        group->addToGroup(new QRectItem(QRectF(50, 50, 40, 40), nullptr));
        group->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene.addItemEx(group, -1.0);
        PopupWatch watch;
        press({70, 70}, {}, Qt::RightButton);
        release({70, 70}, {}, Qt::RightButton);
        EXPECT_EQ(watch.opened, c.menus);
        EXPECT_EQ(scene.selectedItems(), QList<QGraphicsItem *>{group});
    }
    g_bEnglish = 0;
}

TEST_F(MouseTest, PointerPositionGoesToTheStatusBar)
{
    hover({120, 35});
    EXPECT_EQ(main.status, QStringLiteral("x=120,y=35"));
    QGraphicsSceneMouseEvent far(QEvent::GraphicsSceneMouseMove);
    far.setScenePos(QPointF(1234567, 35.5));
    QApplication::sendEvent(&scene, &far);
    EXPECT_EQ(main.status, QStringLiteral("x=1.23457e+06,y=35.5"));

    // Within 200 ms of a press with the button held nothing changes, not even the text.
    press({10, 10});
    moveHeld({60, 60});
    EXPECT_EQ(main.status, QStringLiteral("x=1.23457e+06,y=35.5"));
    release({60, 60});
}

TEST_F(MouseTest, GridDragOnALockedTableEndsWithOneStepAndStaysLocked)
{
    auto *table = new QItemGroup;
    auto *cell = new QRectItem(QRectF(50, 50, 100, 40), nullptr);
    table->addToGroup(cell);
    table->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItemEx(table, -1.0);
    // What a grid press on the locked table leaves: the item and its parts recorded, the grid
    // marked changed, the movable flag it had (off).
    scene.m_gridItem = table;
    scene.m_gridItemWasMovable = false;
    scene.m_tableOldGeometry = {QRectF(cell->pos(), cell->boundingRect().size())};
    table->setData(142, 100);
    release({100, 70});
    EXPECT_EQ(scene.m_gridItem, nullptr);
    EXPECT_FALSE(table->flags() & QGraphicsItem::ItemIsMovable);
    ASSERT_EQ(main.stack.count(), 1);
    EXPECT_NE(dynamic_cast<const tableMovedCommand *>(main.stack.command(0)), nullptr);

    // The next press records its edit state again.
    QRectItem *item = rectOn(scene, QRectF(200, 50, 40, 40));
    drag({220, 70}, {260, 70});
    EXPECT_EQ(item->sceneBoundingRect().left(), 240.0);
    EXPECT_EQ(main.sent, QStringList{"itemsMoved"});
}

TEST_F(MouseTest, SceneClearedInTheMiddleOfADragSendsNothing)
{
    QRectItem *a = rectOn(scene, QRectF(50, 50, 40, 40));
    QRectItem *b = rectOn(scene, QRectF(150, 50, 40, 40));
    a->setSelected(true);
    b->setSelected(true);
    drag({70, 70}, {120, 90}, {}, false);
    ASSERT_NE(g_boundRectItem, nullptr);
    scene.clear(); // the items, the frame and the edit record's entries are gone
    release({120, 90});
    EXPECT_EQ(g_boundRectItem, nullptr);
    EXPECT_TRUE(main.sent.isEmpty());
    EXPECT_EQ(main.stack.count(), 0);
}

// A picture standing on the screen by itself (an ungrouped one) can be selected, and Qt widens
// its bounds by half a pixel for the selection mark; the presses and releases that keep every
// picture's rectangle must not take those bounds for the picture.
TEST_F(MouseTest, ClicksOnAPictureLeaveItsSizeAndPlace)
{
    QPixmap pixels(12, 6);
    pixels.fill(Qt::red);
    auto *picture = new QPixmapItem(pixels, QSize(40, 20));
    scene.addItemEx(picture, -1.0);
    picture->setPos(100, 60);
    picture->setFlag(QGraphicsItem::ItemIsSelectable, true);
    picture->setFlag(QGraphicsItem::ItemIsMovable, true);
    for (int i = 0; i < 3; ++i) {
        click({120, 70});
        click({300, 250});
    }
    EXPECT_EQ(picture->pixmap().size(), QSize(40, 20));
    EXPECT_EQ(picture->pos(), QPointF(100, 60));
    EXPECT_EQ(picture->keptRect().size(), QSizeF(40, 20));
}

// What a press records, by its button and what lies under it: the points of every press, the
// offsets of the pointer from the dragged items' box for a left press only, and one selection
// frame however often a framed selection is pressed.
TEST_F(MouseTest, PressRecordsOffsetsByButtonAndTarget)
{
    QRectItem *a = rectOn(scene, QRectF(50, 50, 40, 40));
    QRectItem *b = rectOn(scene, QRectF(150, 50, 40, 40));

    // A left press on empty canvas empties the offsets and appends nothing.
    scene.m_pressOffsets = {1, 2, 3, 4};
    press({300, 250});
    EXPECT_TRUE(scene.m_pressOffsets.isEmpty());
    EXPECT_TRUE(scene.m_pressTimer->isActive());
    release({300, 250});
    ASSERT_TRUE(waitOutPressDelay(&scene));

    // A right press moves the points and clears the state box's entry, but starts no timer and
    // leaves the offsets alone. Its release lies outside the page: no menu.
    main.stateCombo.addItems({QStringLiteral("x"), QStringLiteral("y")});
    main.stateCombo.setCurrentIndex(1);
    scene.m_pressOffsets = {1, 2, 3, 4};
    press({70, 70}, {}, Qt::RightButton);
    EXPECT_EQ(scene.m_lastPos, QPointF(70, 70));
    EXPECT_EQ(scene.m_curPos, QPointF(70, 70));
    EXPECT_EQ(scene.m_moveStartPos, QPointF(70, 70));
    EXPECT_EQ(main.stateCombo.currentIndex(), -1);
    EXPECT_FALSE(scene.m_pressTimer->isActive());
    EXPECT_EQ(scene.m_pressOffsets, (QVector<qreal>{1, 2, 3, 4}));
    release({420, 320}, {}, Qt::RightButton);

    // With every selected item locked the box keeps its start values: the view's area turned
    // inside out.
    scene.clearSelection();
    for (QRectItem *item : {a, b}) {
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        item->setSelected(true);
    }
    press({70, 70});
    EXPECT_EQ(scene.m_pressOffsets, (QVector<qreal>{70.0 - view.width(), 70.0 - view.height(), 70, 70}));
    QGraphicsItem *frame = g_boundRectItem;
    ASSERT_NE(frame, nullptr);
    release({70, 70});
    EXPECT_EQ(g_boundRectItem, nullptr);

    // A second press while the frame stands makes no second frame.
    for (QRectItem *item : {a, b})
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
    press({70, 70});
    frame = g_boundRectItem;
    ASSERT_NE(frame, nullptr);
    const int before = scene.items().size();
    press({170, 70});
    EXPECT_EQ(g_boundRectItem, frame);
    EXPECT_EQ(scene.items().size(), before);
    release({170, 70});
}
