// The drawing tools driven by real mouse events on a shown, active view, and the undo step of
// each new shape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QGraphicsView>
#include <QTest>
#include <QTimer>

#include "../../support/pressdelay.h"
#include "additemtoscence.h"
#include "fakemainwindow.h"
#include "qarcitem.h"
#include "qelipseitem.h"
#include "qfoldlineitem.h"
#include "qlinecircleitem.h"
#include "qpolygonitem.h"
#include "qroundedrect.h"
#include "qlinebasicitem.h"
#include "qlinecirclebasicitem.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "tvndrawlinecircletool.h"
#include "tvndrawlinetool.h"
#include "tvndrawtackerrect.h"
#include "tvndrawtool.h"

namespace {

class ToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_currentShapeId = 0;
        g_drawingBusy = 0;
        scene.setPageRect(0, 0, 400, 300);
        view.setScene(&scene);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setFrameShape(QFrame::NoFrame);
        view.viewport()->setMouseTracking(true); // moves without a button, as the editor's view
        view.resize(440, 340);
        view.show();
        QApplication::setActiveWindow(&view);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        ASSERT_TRUE(scene.isActive()) << "the scene's handlers act only on an active scene";
        main.scene = &scene;
        main.view = &view;
    }
    void TearDown() override
    {
        for (TvnDrawTool *tool : TvnDrawTool::c_tools)
            tool->endDrawing(&scene);
        g_currentShapeId = 0;
    }

    QPoint at(const QPointF &scenePos) const { return view.mapFromScene(scenePos); }
    QWidget *port() { return view.viewport(); }

    // Press, wait out the scene's 200 ms press delay, drag in steps, release.
    void drag(const QPointF &from, const QPointF &to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(port(), button, {}, at(from));
        ASSERT_TRUE(waitOutPressDelay(&scene));
        QTest::mouseMove(port(), at((from + to) / 2));
        QTest::mouseMove(port(), at(to));
        QTest::mouseRelease(port(), button, {}, at(to));
    }
    // A free-hand stroke: press, wait out the press delay, eight moves along the way, release.
    void stroke(const QPointF &from, const QPointF &to)
    {
        QTest::mousePress(port(), Qt::LeftButton, {}, at(from));
        ASSERT_TRUE(waitOutPressDelay(&scene));
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(port(), at(from + (to - from) * i / 8));
        QTest::mouseRelease(port(), Qt::LeftButton, {}, at(to));
    }
    void click(const QPointF &p, Qt::MouseButton button = Qt::LeftButton)
    {
        // Another button's release opens the scene's context menu, which runs until it closes.
        if (button != Qt::LeftButton)
            QTimer::singleShot(0, [] {
                if (QWidget *menu = QApplication::activePopupWidget())
                    menu->close();
            });
        QTest::mouseClick(port(), button, {}, at(p));
        if (button != Qt::LeftButton)
            QApplication::setActiveWindow(&view); // the menu took the focus with it
    }

    // The one shape that the gesture left on the scene (handles and marks aside).
    QGraphicsItem *onlyShape()
    {
        const QList<QGraphicsItem *> top = scene.TopItems();
        EXPECT_EQ(top.size(), 1);
        return top.isEmpty() ? nullptr : top.first();
    }

    FakeMainWindow main;
    TvnDrawScene scene;
    QGraphicsView view;
};

} // namespace

TEST(ToolRegistry, LookupByShapeId)
{
    struct Case { int id; bool found; };
    const Case cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, true},
                          {6, true}, {7, true}, {8, true}, {9, true}, {16, true}, {17, true},
                          {10, false}, {15, false}, {18, false}, {32, false}, {-1, false}};
    for (const Case &c : cases) {
        TvnDrawTool *tool = TvnDrawTool::findTool(c.id);
        EXPECT_EQ(tool != nullptr, c.found) << "id " << c.id;
        if (tool) {
            EXPECT_EQ(tool->m_shapeId, c.id);
        }
    }
    QList<int> order;
    for (TvnDrawTool *tool : TvnDrawTool::c_tools)
        order << tool->m_shapeId;
    EXPECT_EQ(order, (QList<int>{2, 1, 3, 4, 0, 5, 6, 7, 16, 17, 8, 9}));
}

TEST_F(ToolTest, BoxToolGesturesGiveOneShapeAndOneUndoStep)
{
    struct Case {
        const char *what;
        int tool;
        QPointF from, to;
        int type;
        QRectF geometry; // the rectangle in scene coordinates (pen margin left out)
    };
    const Case cases[] = {
        {"rectangle by a drag", 2, {20, 30}, {140, 90}, RectBasicItemType, {20, 30, 120, 60}},
        {"rectangle by a drag up and left", 2, {140, 90}, {20, 30}, RectBasicItemType, {20, 30, 120, 60}},
        {"rectangle by a click", 2, {50, 50}, {50, 50}, RectBasicItemType, {50, 50, 100, 100}},
        {"rectangle by a short drag left", 2, {50, 50}, {45, 47}, RectBasicItemType, {45, 47, 105, 103}},
        {"rectangle by a drag of exactly 10", 2, {50, 50}, {60, 60}, RectBasicItemType, {50, 50, 100, 100}},
        {"ellipse by a drag", 1, {20, 30}, {140, 90}, ElipseBasicItemType, {20, 30, 120, 60}},
        {"ellipse by a short drag left", 1, {50, 50}, {45, 47}, ElipseBasicItemType, {45, 47, 100, 100}},
        {"ellipse by a drag of 11 x 2", 1, {50, 50}, {61, 52}, ElipseBasicItemType, {50, 50, 11, 2}},
        {"rounded rectangle by a drag", 16, {20, 30}, {140, 90}, RoundedRectBasicType, {20, 30, 120, 60}},
        {"rounded rectangle by a click", 16, {50, 50}, {50, 50}, RoundedRectBasicType, {50, 50, 100, 100}},
        {"rounded rectangle by a drag of 11 x 2", 16, {50, 50}, {61, 52}, RoundedRectBasicType, {50, 50, 11, 2}},
        {"arc by a wide drag", 17, {20, 30}, {220, 80}, ArcBasicItemType, {20, 30, 200, 200}},
        {"arc by a tall drag", 17, {20, 30}, {50, 150}, ArcBasicItemType, {20, 30, 120, 120}},
        {"arc by a click", 17, {50, 50}, {50, 50}, ArcBasicItemType, {50, 50, 100, 100}},
        {"text by a drag", 8, {20, 30}, {140, 90}, SimpleTextItemType, {20, 30, 120, 60}},
        {"text by a click", 8, {50, 50}, {50, 50}, SimpleTextItemType, {50, 50, 100, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        scene.clear();
        main.stack.clear();
        main.reserved.clear();
        const int modifiedBefore = main.modifiedCount;
        g_currentShapeId = c.tool;
        if (c.from == c.to)
            click(c.from);
        else
            drag(c.from, c.to);

        QGraphicsItem *item = onlyShape();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->type(), c.type);
        QRectF r;
        if (auto *rect = dynamic_cast<QRectItem *>(item))
            r = rect->mapRectToScene(rect->rect());
        else if (auto *ellipse = dynamic_cast<QElipseItem *>(item))
            r = ellipse->mapRectToScene(ellipse->rect());
        else if (auto *rounded = dynamic_cast<QRoundedRect *>(item))
            r = QRectF(rounded->pos(), QSizeF(rounded->getWidth(), rounded->getHeight()));
        else if (auto *arc = dynamic_cast<QArcItem *>(item))
            r = QRectF(arc->mapToScene(arc->rect.topLeft()), QSizeF(arc->getWidth(), arc->getHeight()));
        else
            r = item->sceneBoundingRect();
        EXPECT_EQ(r, c.geometry);
        EXPECT_TRUE(item->isSelected());
        EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsMovable);
        EXPECT_EQ(g_currentShapeId, 0) << "the select tool is current again";
        EXPECT_EQ(main.stack.count(), 1) << "exactly one undo step";
        EXPECT_EQ(main.modifiedCount, modifiedBefore + 1) << "the push's redo marks the project changed";
        EXPECT_EQ(main.reserved, QList<int>{0}) << "a fresh id, reserved";
        auto *base = TvnDrawScene::drawBase(item);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->m_handles.size(), base->handleCount());
        if (c.type == SimpleTextItemType) {
            EXPECT_EQ(static_cast<QSimpleTextItem *>(item)->getText(), QStringLiteral("Simple Text"));
        }
    }
}

TEST_F(ToolTest, RubberBandFollowsTheDragAndGoesOnRelease)
{
    g_currentShapeId = 1;
    QTest::mousePress(port(), Qt::LeftButton, {}, at({100, 100}));
    ASSERT_TRUE(waitOutPressDelay(&scene));
    QTest::mouseMove(port(), at({60, 70}));
    TvnDrawTool *tool = TvnDrawTool::findTool(1);
    ASSERT_NE(tool->m_preview, nullptr);
    auto *band = static_cast<QRectItem *>(tool->m_preview);
    EXPECT_EQ(band->rect(), QRectF(60, 70, 40, 30)) << "a drag up and left spans the same rectangle";
    EXPECT_EQ(band->getPattern(), 0);
    EXPECT_EQ(band->getLineType(), 3);
    EXPECT_EQ(band->getLineColor(), QColor(255, 0, 0));
    EXPECT_FALSE(band->flags() & QGraphicsItem::ItemIsSelectable);
    QTest::mouseMove(port(), at({50, 60}));
    ASSERT_NE(tool->m_preview, nullptr);
    EXPECT_EQ(static_cast<QRectItem *>(tool->m_preview)->rect(), QRectF(50, 60, 50, 40));
    EXPECT_EQ(scene.TopItems().size(), 1) << "each move replaces the preview";
    QTest::mouseRelease(port(), Qt::LeftButton, {}, at({50, 60}));
    EXPECT_EQ(tool->m_preview, nullptr);
    EXPECT_EQ(scene.TopItems().size(), 1) << "only the ellipse";
}

TEST_F(ToolTest, LineToolByDragAndByClick)
{
    struct Case { QPointF from, to, end; };
    const Case cases[] = {
        {{20, 30}, {200, 120}, {200, 120}},
        {{20, 30}, {20, 30}, {120, 130}}, // a click: the point plus (100, 100)
    };
    for (const Case &c : cases) {
        scene.clear();
        main.stack.clear();
        g_currentShapeId = 3;
        if (c.from == c.to)
            click(c.from);
        else
            drag(c.from, c.to);
        auto *line = dynamic_cast<QLineItem *>(onlyShape());
        ASSERT_NE(line, nullptr);
        const QPainterPath path = line->mapToScene(line->path());
        ASSERT_EQ(path.elementCount(), 2);
        EXPECT_EQ(QPointF(path.elementAt(0)), c.from);
        EXPECT_EQ(QPointF(path.elementAt(1)), c.end);
        ASSERT_EQ(line->m_handles.size(), 2) << "a vertex handle on each end";
        EXPECT_EQ(static_cast<QGraphicsRectItem *>(line->m_handles[1])->rect(),
                  QRectF(c.end - QPointF(3, 3), QSizeF(5, 5)));
        EXPECT_TRUE(line->isSelected());
        EXPECT_EQ(main.stack.count(), 1);
        EXPECT_EQ(g_currentShapeId, 0);
    }

    // A drag of half a unit is a line of its own, not the default one.
    TvnDrawScene other;
    auto *line = static_cast<TvnDrawLineTool *>(TvnDrawTool::findTool(3))
                     ->createItem(QPointF(10, 10), QPointF(10.5, 10), &other);
    EXPECT_EQ(QPointF(line->path().elementAt(1)), QPointF(10.5, 10));
}

TEST_F(ToolTest, UndoAndRedoOfADrawnShape)
{
    auto *other = new QRectItem(QRectF(300, 200, 20, 20), nullptr);
    scene.addItemEx(other, 4.0);
    g_currentShapeId = 2;
    drag({20, 30}, {140, 90});
    QGraphicsItem *shape = scene.TopItems().first();
    ASSERT_EQ(shape->type(), RectBasicItemType);
    EXPECT_EQ(shape->zValue(), 5.0) << "on top of every other item";
    EXPECT_TRUE(main.tree.isEmpty()) << "the push's redo only marks the project changed";

    main.log.clear();
    main.tree = {shape};
    TvnDrawScene elsewhere;
    view.setScene(&elsewhere);
    main.stack.undo();
    EXPECT_EQ(shape->scene(), nullptr);
    EXPECT_EQ(scene.TopItems(), QList<QGraphicsItem *>{other});
    for (QGraphicsItem *item : scene.items())
        EXPECT_NE(item->type(), TackerRectType) << "the handles left with the shape";
    EXPECT_TRUE(main.tree.isEmpty());
    EXPECT_EQ(main.log, (QStringList{"PreviewWindow", "setModified", "selectScene"}));
    EXPECT_EQ(view.scene(), &scene) << "undo shows the command's scene";
    EXPECT_EQ(main.selected, &scene);

    other->setZValue(9.0);
    main.log.clear();
    main.stack.redo();
    EXPECT_EQ(shape->scene(), &scene);
    EXPECT_EQ(shape->zValue(), 10.0);
    EXPECT_TRUE(shape->isSelected());
    EXPECT_EQ(main.tree, QList<QGraphicsItem *>{shape});
    auto *base = TvnDrawScene::drawBase(shape);
    for (QGraphicsItem *h : base->m_handles)
        EXPECT_EQ(h->scene(), &scene) << "the handles came back";
    // The command's own scene is made current first, so the tree files the entry under it.
    EXPECT_EQ(main.log, (QStringList{"selectScene", "OnSingleClickItem", "setModified", "selectScene"}));

    // Clearing the stack destroys the command and leaves the item alone.
    main.stack.clear();
    EXPECT_EQ(shape->scene(), &scene);
}

TEST_F(ToolTest, AnimationToolRefusesWithAMessage)
{
    g_currentShapeId = 9;
    click({50, 50});
    EXPECT_TRUE(scene.TopItems().isEmpty());
    EXPECT_EQ(main.stack.count(), 0);
    ASSERT_EQ(main.messages.size(), 1);
    EXPECT_TRUE(main.messages.first().startsWith("2:"));
    EXPECT_EQ(g_currentShapeId, 0);
}

TEST_F(ToolTest, EscapeAndControlZEndTheToolOrThePlacement)
{
    g_currentShapeId = 2;
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);

    g_currentShapeId = 32;
    view.setCursor(Qt::CrossCursor);
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);

    g_currentShapeId = 32;
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(g_currentShapeId, 32) << "Control+Shift+Z ends nothing";
    g_currentShapeId = 0;
}

TEST_F(ToolTest, PlacementModeDropsThePendingItemOnRelease)
{
    QRectItem pending;
    main.pending = &pending;
    g_currentShapeId = 32;
    drag({20, 20}, {80, 60});
    EXPECT_TRUE(main.log.contains("AddItemToScene"));
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(TvnDrawTool::findTool(2)->m_preview, nullptr) << "the placement's rubber band is gone";
    main.pending = nullptr;
}

namespace {

QPolygonF scenePolygon(QGraphicsItem *item)
{
    return item->mapToScene(static_cast<QGraphicsPolygonItem *>(item)->polygon());
}

QList<QPointF> handleCentres(QGraphicsItem *item)
{
    QList<QPointF> out;
    for (QGraphicsItem *h : TvnDrawScene::drawBase(item)->m_handles)
        out << static_cast<QGraphicsRectItem *>(h)->rect().topLeft() + QPointF(3, 3);
    return out;
}

} // namespace

TEST_F(ToolTest, PolygonClickByClickFinishedByARightClick)
{
    g_currentShapeId = 4;
    const QPointF a(20, 20), b(120, 20), c(120, 100), d(40, 120);
    click(a);
    EXPECT_EQ(g_drawingBusy, 1) << "a half-drawn polygon keeps the tool";
    QTest::mouseMove(port(), at(b));
    click(b);
    QTest::mouseMove(port(), at(c));
    click(c);
    QTest::mouseDClick(port(), Qt::LeftButton, {}, at(c)); // a double click adds one vertex
    QTest::mouseMove(port(), at(d));
    EXPECT_EQ(g_currentShapeId, 4);
    click(d, Qt::RightButton);

    QGraphicsItem *polygon = onlyShape();
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->type(), PolygonBasicItemType);
    EXPECT_EQ(scenePolygon(polygon), QPolygonF({a, b, c, d}));
    EXPECT_EQ(handleCentres(polygon), (QList<QPointF>{a, b, c, d}));
    EXPECT_EQ(g_drawingBusy, 0);
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(main.stack.count(), 1) << "one undo step for the whole polygon";
    EXPECT_TRUE(polygon->isSelected());

    // A second polygon whose right click lands on the last click point: no further handle, and
    // the floating vertex stays where the last move put it.
    scene.clear();
    main.stack.clear();
    g_currentShapeId = 4;
    const QPointF e(200, 40), f(300, 40), g(300, 150);
    click(e);
    QTest::mouseMove(port(), at(f));
    click(f);
    QTest::mouseMove(port(), at(g));
    click(f, Qt::RightButton);
    polygon = onlyShape();
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(scenePolygon(polygon), QPolygonF({e, f, g}));
    EXPECT_EQ(handleCentres(polygon), (QList<QPointF>{e, f}));
    EXPECT_EQ(g_drawingBusy, 0);

    // A first click exactly where the previous shape's last click was starts nothing.
    scene.clear();
    g_currentShapeId = 4;
    click(f);
    EXPECT_TRUE(scene.TopItems().isEmpty());
    EXPECT_EQ(g_drawingBusy, 0);
    g_currentShapeId = 0;
}

TEST_F(ToolTest, FoldLineEndedFromTheKeyboardKeepsItsFloatingVertex)
{
    g_currentShapeId = 5;
    const QPointF a(30, 30), b(150, 60), c(200, 200);
    click(a);
    QTest::mouseMove(port(), at(b));
    click(b);
    QTest::mouseMove(port(), at(c));
    QTest::keyClick(&view, Qt::Key_Escape);
    auto *line = dynamic_cast<QFoldLineItem *>(onlyShape());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->type(), FoldLineBasicItemType);
    const QPainterPath path = line->mapToScene(line->path());
    ASSERT_EQ(path.elementCount(), 3);
    EXPECT_EQ(QPointF(path.elementAt(2)), c);
    EXPECT_EQ(handleCentres(line), (QList<QPointF>{a, b, c}));
    EXPECT_EQ(g_drawingBusy, 0);
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(main.stack.count(), 1);
}

TEST_F(ToolTest, FreeLineSamplesEveryFourthMove)
{
    g_currentShapeId = 6;
    const QPointF start(20, 20);
    QTest::mousePress(port(), Qt::LeftButton, {}, at(start));
    ASSERT_TRUE(waitOutPressDelay(&scene));
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(port(), at(start + QPointF(10 * i, 5 * i)));
    QTest::mouseRelease(port(), Qt::LeftButton, {}, at(start + QPointF(80, 40)));
    auto *line = dynamic_cast<QFreeLineItem *>(onlyShape());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->type(), FreeLineBasicItemType);
    const QPainterPath path = line->mapToScene(line->path());
    ASSERT_EQ(path.elementCount(), 3) << "the press point and two sampled points";
    EXPECT_EQ(QPointF(path.elementAt(0)), start);
    EXPECT_EQ(QPointF(path.elementAt(1)), start + QPointF(40, 20));
    EXPECT_EQ(QPointF(path.elementAt(2)), start + QPointF(80, 40));
    EXPECT_EQ(line->m_handles.size(), 3);
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(main.stack.count(), 1);
    EXPECT_TRUE(line->isSelected());
}

TEST_F(ToolTest, CurveLineWithOneStraightAndOneCurvedSegment)
{
    g_currentShapeId = 7;
    auto *tool = static_cast<TvnDrawLineCircleTool *>(TvnDrawTool::findTool(7));
    const QPointF v1(30, 30), v2(130, 40), d(160, 90), v3(200, 150);
    click(v1);
    EXPECT_EQ(g_drawingBusy, 1);
    ASSERT_NE(tool->m_item, nullptr);
    EXPECT_LE(tool->m_item->path().elementCount(), 1) << "the first press alone draws nothing";
    QTest::mouseMove(port(), at(v1 + QPointF(10, 15))); // 25 away: the preview stays as it is
    EXPECT_LE(tool->m_segmentPreview->path().elementCount(), 1);
    QTest::mouseMove(port(), at(v1 + QPointF(10, 16)));
    EXPECT_GE(tool->m_segmentPreview->path().elementCount(), 2);

    // A press at v2 dragged to d before the release: a cubic segment from v1 to v2.
    QTest::mousePress(port(), Qt::LeftButton, {}, at(v2));
    ASSERT_TRUE(waitOutPressDelay(&scene));
    QTest::mouseMove(port(), at(d));
    QTest::mouseRelease(port(), Qt::LeftButton, {}, at(d));
    const QPointF control = 2 * v2 - d;
    EXPECT_EQ(tool->m_points, (QVector<QPointF>{v1, control, v2}));
    QGraphicsItem *item = tool->m_item;
    click(v3); // a plain click: a straight segment from v2 to v3
    click(v3 + QPointF(40, 0), Qt::RightButton);

    EXPECT_EQ(g_drawingBusy, 0);
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(tool->m_segmentPreview, nullptr);
    ASSERT_EQ(scene.TopItems(), QList<QGraphicsItem *>{item});
    auto *curve = static_cast<QLineCircleItem *>(item);
    EXPECT_EQ(curve->type(), LineCircleBasicItemType);
    EXPECT_TRUE(curve->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(curve->isSelected());
    const QPainterPath path = curve->path();
    // move v1, cubic (v1, control, v2), move v2, line v3
    ASSERT_GE(path.elementCount(), 6);
    EXPECT_EQ(path.elementAt(1).type, QPainterPath::CurveToElement);
    EXPECT_EQ(QPointF(path.elementAt(1)), v1);
    EXPECT_EQ(QPointF(path.elementAt(2)), control);
    EXPECT_EQ(QPointF(path.elementAt(3)), v2);
    EXPECT_EQ(QPointF(path.elementAt(path.elementCount() - 1)), v3);
    EXPECT_EQ(main.stack.count(), 1);
}

TEST_F(ToolTest, ControlZEndsAnUnfinishedPolygon)
{
    g_currentShapeId = 4;
    click({50, 60});
    ASSERT_EQ(g_drawingBusy, 1);
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g_drawingBusy, 0) << "Control+Z ends the shape";
    EXPECT_EQ(g_currentShapeId, 0);
    // Ending keeps the one-point shape with its step: the undo that Control+Z runs next takes
    // that shape back, not the step before it.
    EXPECT_EQ(main.stack.count(), 1);
}

namespace {

// The distinct points of a shape in scene coordinates, in the order they are first met.
QList<QPointF> shapePoints(QGraphicsItem *item)
{
    QList<QPointF> points;
    auto add = [&points](const QPointF &p) {
        if (!points.contains(p))
            points << p;
    };
    if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(item)) {
        for (const QPointF &p : item->mapToScene(polygon->polygon()))
            add(p);
    } else if (auto *path = dynamic_cast<QGraphicsPathItem *>(item)) {
        const QPainterPath own = path->path();
        for (int i = 0; i < own.elementCount(); ++i)
            add(item->mapToScene(QPointF(own.elementAt(i))));
    }
    return points;
}

// Whether the shape is the one of a single click at p: a polygon keeps that one point, a path
// of one point draws nothing and holds no element.
bool oneClickShape(QGraphicsItem *item, const QPointF &p)
{
    const QList<QPointF> points = shapePoints(item);
    return points.isEmpty() ? dynamic_cast<QGraphicsPathItem *>(item) != nullptr : points == QList<QPointF>{p};
}

} // namespace

// A shape tool used with one click and ended at once keeps its shape of that one point: it
// stays on the page, selected, with the one undo step of its creation, and the select tool is
// current again. The undo takes it away and leaves the step before it.
TEST_F(ToolTest, AShapeEndedOnItsFirstPointStaysWithItsUndoStep)
{
    enum Ending { RightClickThere, Escape, ReleaseOnly };
    struct Case {
        const char *what;
        int tool;
        Ending ending;
    };
    const Case cases[] = {{"polygon, right click on the point", 4, RightClickThere},
                          {"polygon, Escape", 4, Escape},
                          {"fold line, right click on the point", 5, RightClickThere},
                          {"fold line, Escape", 5, Escape},
                          {"curve line, right click on the point", 7, RightClickThere},
                          {"curve line, Escape", 7, Escape},
                          {"free line, a click without a move", 6, ReleaseOnly}};
    QRectItem *earlier = new QRectItem(QRectF(0, 0, 20, 20), nullptr);
    scene.addItemEx(earlier, -1);
    main.stack.push(new addItemToScence(&scene, earlier, true));
    double x = 40;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_currentShapeId = c.tool;
        const QPointF p(x += 23, 70);
        click(p);
        if (c.ending == RightClickThere)
            click(p, Qt::RightButton);
        else if (c.ending == Escape)
            QTest::keyClick(&view, Qt::Key_Escape);
        EXPECT_EQ(g_drawingBusy, 0);
        EXPECT_EQ(g_currentShapeId, 0);
        QList<QGraphicsItem *> shapes = scene.TopItems();
        shapes.removeAll(earlier);
        ASSERT_EQ(shapes.size(), 1) << "the one-point shape stays";
        QGraphicsItem *shape = shapes.first();
        EXPECT_TRUE(oneClickShape(shape, p));
        EXPECT_TRUE(shape->isSelected());
        EXPECT_TRUE(shape->flags() & QGraphicsItem::ItemIsSelectable);
        EXPECT_EQ(main.stack.count(), 2) << "the step before and the shape's own";
        EXPECT_EQ(main.stack.index(), 2);
        main.stack.undo();
        EXPECT_EQ(scene.TopItems(), QList<QGraphicsItem *>{earlier});
        EXPECT_EQ(main.stack.index(), 1);
        main.stack.setIndex(1);
        g_currentShapeId = 0;
    }
}

// Deleting a screen while a shape is half drawn on it leaves no tool holding a deleted item.
TEST_F(ToolTest, ASceneDeletedInTheMiddleOfAShapeIsForgotten)
{
    struct Case { int tool; const char *what; };
    const Case cases[] = {{4, "polygon"}, {5, "fold line"}, {7, "curve line"}, {6, "free line"}, {2, "rectangle"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto *doomed = new TvnDrawScene;
        doomed->setPageRect(0, 0, 400, 300);
        view.setScene(doomed);
        g_currentShapeId = c.tool;
        QTest::mousePress(port(), Qt::LeftButton, {}, at({60, 70}));
        ASSERT_TRUE(waitOutPressDelay(doomed));
        QTest::mouseMove(port(), at({90, 120})); // the rectangle tool's rubber band
        if (c.tool != 6 && c.tool != 2)
            QTest::mouseRelease(port(), Qt::LeftButton, {}, at({90, 120}));
        view.setScene(&scene);
        delete doomed;
        EXPECT_EQ(g_drawingBusy, 0);

        // The same tool goes on to draw on another scene.
        scene.clear();
        g_currentShapeId = 0;
        QTest::mouseRelease(port(), Qt::LeftButton, {}, at({90, 120}));
        g_currentShapeId = c.tool;
        if (c.tool == 6) {
            stroke({150, 160}, {230, 200});
        } else {
            click({150, 160});
            QTest::mouseMove(port(), at({230, 200}));
            click({230, 200});
            click({230, 200}, Qt::RightButton);
        }
        EXPECT_FALSE(scene.TopItems().isEmpty());
        TvnDrawTool::findTool(c.tool)->endDrawing(&scene);
    }
}


// Every click kind on an open shape of each multi-click tool, on top of another item: a left
// click adds a point, a double click adds one point and opens no dialog, a right click finishes
// the shape (the polygon and the fold line keep the point that follows the pointer). A free
// line ends with its first click: a stroke of that one point, the later clicks the select tool's.
TEST_F(ToolTest, EveryClickKindExtendsOrEndsTheOpenShapeAsItsToolSays)
{
    struct Case {
        const char *what;
        int tool;
        QList<QPointF> points; // of the one shape left on the page besides the other item
    };
    const QPointF a(30, 30), b(150, 40), c(160, 150), d(60, 170);
    const Case cases[] = {{"polygon", 4, {a, b, c, d}}, {"fold line", 5, {a, b, c, d}},
                          {"curve", 7, {a, b, c}}, {"free line", 6, {a}}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        scene.clear();
        main.stack.clear();
        auto *under = new QRectItem(QRectF(10, 10, 250, 200), nullptr);
        under->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene.addItemEx(under, -1.0);
        QSignalSpy opened(&scene, &TvnDrawScene::DoubleClickItem);
        g_currentShapeId = k.tool;
        click(a);
        QTest::mouseMove(port(), at(b));
        click(b);
        QTest::mouseMove(port(), at(c));
        // A double click as the window system delivers it: a press and a release, then the
        // second press as a double click and its release.
        QTest::mousePress(port(), Qt::LeftButton, {}, at(c));
        QTest::mouseRelease(port(), Qt::LeftButton, {}, at(c));
        QTest::mouseDClick(port(), Qt::LeftButton, {}, at(c));
        QTest::mouseRelease(port(), Qt::LeftButton, {}, at(c));
        // A free line ends with each release, so its double click is the select tool's.
        const QList<QList<QVariant>> whileOpen = k.tool == 6 ? QList<QList<QVariant>>() : QList<QList<QVariant>>(opened);
        for (const QList<QVariant> &args : whileOpen) {
            auto *item = args.first().value<QGraphicsItem *>();
            EXPECT_TRUE(item == nullptr || item->type() == TackerRectType)
                << "a double click while drawing opens the dialog of no shape";
        }
        if (k.tool != 6) {
            EXPECT_EQ(g_drawingBusy, 1) << "a double click does not end the shape";
        }
        QTest::mouseMove(port(), at(d));
        click(d, Qt::RightButton);
        EXPECT_EQ(g_drawingBusy, 0);
        EXPECT_EQ(g_currentShapeId, 0);

        QList<QGraphicsItem *> shapes = scene.TopItems();
        shapes.removeAll(under);
        ASSERT_EQ(shapes.size(), 1);
        EXPECT_EQ(main.stack.count(), 1) << "one undo step for the shape";
        if (k.points.size() == 1) {
            EXPECT_TRUE(oneClickShape(shapes.first(), k.points.first()));
        } else {
            EXPECT_EQ(shapePoints(shapes.first()), k.points);
        }
        EXPECT_TRUE(shapes.first()->flags() & QGraphicsItem::ItemIsSelectable);
    }
}

// The pointer goes on working on another screen while a shape is open on the first: the shape
// ends on its own screen as it was drawn, one point or more, the other screen stays shown, and
// the clicks there draw a shape of the other screen only.
TEST_F(ToolTest, AShapeLeftOpenOnAnotherScreenEndsThere)
{
    struct Case { int tool; const char *what; bool twoPoints; };
    const Case cases[] = {{4, "polygon, two points", true}, {5, "fold line, two points", true},
                          {7, "curve, two points", true}, {4, "polygon, one point", false},
                          {5, "fold line, one point", false}, {7, "curve, one point", false}};
    const QPointF a(40, 40), b(160, 60), p(60, 200), q(220, 230);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        scene.clear();
        main.stack.clear();
        TvnDrawScene other;
        other.setPageRect(0, 0, 400, 300);
        g_currentShapeId = c.tool;
        click(a);
        if (c.twoPoints) {
            QTest::mouseMove(port(), at(b));
            click(b);
        }
        const QList<QGraphicsItem *> first = scene.TopItems();
        QPainterPath before;
        if (!first.isEmpty())
            if (auto *path = dynamic_cast<QGraphicsPathItem *>(first.first()))
                before = path->path();
        QPolygonF beforePolygon;
        if (!first.isEmpty())
            if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(first.first()))
                beforePolygon = polygon->polygon();

        view.setScene(&other);
        QTest::mouseMove(port(), at(p));
        EXPECT_EQ(view.scene(), &other) << "the screen the pointer works on stays shown";
        EXPECT_EQ(g_drawingBusy, 0);
        click(p);
        QTest::mouseMove(port(), at(q));
        click(q);
        click(q, Qt::RightButton);
        EXPECT_EQ(view.scene(), &other);
        EXPECT_EQ(other.TopItems().size(), 1) << "a shape of its own";

        QList<QGraphicsItem *> left;
        for (QGraphicsItem *item : scene.TopItems())
            if (item->type() != TackerRectType)
                left << item;
        ASSERT_EQ(left.size(), 1);
        if (auto *path = dynamic_cast<QGraphicsPathItem *>(left.first())) {
            EXPECT_EQ(path->path(), before) << "the other screen's clicks leave it alone";
        }
        if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(left.first())) {
            EXPECT_EQ(polygon->polygon(), beforePolygon) << "the other screen's clicks leave it alone";
        }
        if (c.twoPoints) {
            EXPECT_EQ(shapePoints(left.first()), (QList<QPointF>{a, b}));
        } else {
            EXPECT_TRUE(oneClickShape(left.first(), a));
        }
        for (QGraphicsItem *handle : TvnDrawScene::drawBase(left.first())->m_handles)
            EXPECT_EQ(handle->scene(), &scene) << "no handle of the shape on the other screen";
        EXPECT_EQ(main.stack.count(), 2) << "a step for each screen's shape";
        main.stack.clear();
        view.setScene(&scene);
        g_currentShapeId = 0;
    }
}
