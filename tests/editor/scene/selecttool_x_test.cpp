// The select tool under a real pointer and real modifier keys, on an X server of the test's own
// with a window manager: the main window maximised with a project that the New command made,
// shapes drawn with the drawing tools, and every press, move and release sent through the
// server. Each undo step goes through the window's own undo stack.
#include "../../support/ownxserver.h"
#include "../../support/pressdelay.h"
#include "../../support/programfolder.h"
#include "../projectfile/newbywizard.h"
#include "../projectfile/settingsdir.h"

#include "language.h"
#include "mainwindow.h"
#include "mygraphicsview.h"
#include "qlinecirclebasicitem.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "tvndrawscene.h"
#include "tvndrawselecttool.h"
#include "tvndrawtool.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char *const kOnXFlag = "TVN_SELECTTOOL_ON_X";

TEST(SelectToolOnX, RealPointerGesturesInANewProject)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("SelectToolRealInput.*"));
}

class SelectToolRealInput : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(settings.dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(settings.dir.path());
        copyProgramData(QStringLiteral(TVN_BIN_DIR), settings.dir.path());
        g_bEnglish = 0;
        g_currentShapeId = 0;
        g_drawingBusy = 0;
        window = std::make_unique<MainWindow>();
        window->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 60000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }, 60000));
        newByWizard(window.get(), QStringLiteral("Sel"), QStringLiteral("ULK070"));
        ASSERT_FALSE(window->m_bNoProject);
        ASSERT_TRUE(scene());
        ASSERT_TRUE(window->m_sceneView);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->m_sceneView->isVisible() && window->isActiveWindow(); },
                                    60000));
        ASSERT_TRUE(released());
    }
    void TearDown() override
    {
        OwnXServer::xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl"), QStringLiteral("shift")});
        window.reset();
        g_currentShapeId = 0;
        g_drawingBusy = 0;
        QDir::setCurrent(oldDir);
    }

    TvnDrawScene *scene() const { return window->currentDrawScene(); }
    QUndoStack *stack() const { return window->m_pUndoStack; }
    TvnDrawSelectTool *selectTool() const { return static_cast<TvnDrawSelectTool *>(TvnDrawTool::findTool(0)); }
    QPoint onScreen(const QPointF &scenePos) const
    {
        return window->m_sceneView->viewport()->mapToGlobal(window->m_sceneView->mapFromScene(scenePos));
    }
    static bool xdo(const QStringList &args) { return OwnXServer::xdotool(args); }
    static QStringList moveTo(const QPoint &p)
    {
        return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
    }
    // The pointer moved to the scene point while nothing is held; true once the view has seen it.
    bool hoverAt(const QPointF &scenePos) { return seen(moveTo(onScreen(scenePos)), QEvent::MouseMove, onScreen(scenePos), {}); }
    // A press at the scene point, true once the scene has taken it and its press delay is over.
    bool pressAt(const QPointF &scenePos)
    {
        const QPoint at = onScreen(scenePos);
        return seen(moveTo(at + QPoint(7, 7)), QEvent::MouseMove, at + QPoint(7, 7), {})
            && seen(moveTo(at), QEvent::MouseMove, at, {})
            && seen({QStringLiteral("mousedown"), QStringLiteral("1")}, QEvent::MouseButtonPress, at, Qt::LeftButton)
            && waitOutPressDelay(scene());
    }
    // The held pointer moved to the scene point; true once the view has seen the move.
    bool dragTo(const QPointF &scenePos)
    {
        return seen(moveTo(onScreen(scenePos)), QEvent::MouseMove, onScreen(scenePos), Qt::LeftButton);
    }
    // The button let go where the pointer is; true once the view has taken the release.
    bool releaseButton()
    {
        return seen({QStringLiteral("mouseup"), QStringLiteral("1")}, QEvent::MouseButtonRelease, QCursor::pos(), {});
    }
    // Every button up, as the view sees it once a move with nothing held reaches it.
    bool released()
    {
        const QPoint mark = window->m_sceneView->viewport()->mapToGlobal(QPoint(4 + (++m_marks % 5), 4));
        return seen(moveTo(mark), QEvent::MouseMove, mark, {});
    }
    bool dragFromTo(const QPointF &from, const QList<QPointF> &through)
    {
        if (!pressAt(from))
            return false;
        for (const QPointF &p : through)
            if (!dragTo(p))
                return false;
        return releaseButton();
    }
    bool clickAt(const QPointF &scenePos) { return pressAt(scenePos) && releaseButton(); }

    // A rectangle drawn by the rectangle tool with a real drag from a to b.
    QGraphicsItem *drawRect(const QPointF &a, const QPointF &b)
    {
        const int before = scene()->TopItems().size();
        window->OnDrawRect();
        if (g_currentShapeId != 2 || !dragFromTo(a, {(a + b) / 2, b}))
            return nullptr;
        const QList<QGraphicsItem *> items = scene()->TopItems();
        return items.size() == before + 1 ? items.first() : nullptr;
    }

    SettingsDir settings;
    QString oldDir;
    std::unique_ptr<MainWindow> window;

private:
    // Notes a mouse event of the type at the global point with the buttons held.
    class EventSeen : public QObject
    {
    public:
        EventSeen(QEvent::Type type, const QPoint &global, Qt::MouseButtons held, bool *seen)
            : m_type(type), m_global(global), m_held(held), m_seen(seen)
        {
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == m_type && watched->isWidgetType()) {
                auto *mouse = static_cast<QMouseEvent *>(event);
                if (mouse->globalPosition().toPoint() == m_global && mouse->buttons() == m_held)
                    *m_seen = true;
            }
            return false;
        }

    private:
        QEvent::Type m_type;
        QPoint m_global;
        Qt::MouseButtons m_held;
        bool *m_seen;
    };
    // Sends the xdotool command and waits until its event has been handled.
    bool seen(const QStringList &command, QEvent::Type type, const QPoint &global, Qt::MouseButtons held)
    {
        bool arrived = false;
        EventSeen filter(type, global, held, &arrived);
        qApp->installEventFilter(&filter);
        const bool handled = xdo(command) && QTest::qWaitFor([&arrived] { return arrived; }, 60000);
        qApp->removeEventFilter(&filter);
        return handled;
    }
    int m_marks = 0;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, SelectToolRealInput, name)

bool near(const QRectF &a, const QRectF &b, double by = 1.5)
{
    return qAbs(a.left() - b.left()) <= by && qAbs(a.top() - b.top()) <= by && qAbs(a.right() - b.right()) <= by
        && qAbs(a.bottom() - b.bottom()) <= by;
}

std::string text(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The right-edge handle dragged past the left edge turns the rectangle over; the drag goes on
// with the left-edge handle, so the rectangle keeps following the pointer. The whole drag is one
// undo step, which gives the rectangle back.
REAL_INPUT_TEST(AHandleDraggedPastTheOppositeEdgeTurnsTheShapeOverAndIsOneUndoStep)
{
    QGraphicsItem *rect = drawRect({200, 150}, {320, 230});
    ASSERT_NE(rect, nullptr);
    ASSERT_TRUE(clickAt(rect->sceneBoundingRect().center()));
    ASSERT_TRUE(rect->isSelected());
    const QRectF R = rect->sceneBoundingRect();
    const int steps = stack()->count();

    // Over the handle the pointer shows what a press would grab.
    const QPointF right(R.right(), R.center().y());
    ASSERT_TRUE(hoverAt(right));
    EXPECT_EQ(window->m_sceneView->cursor().shape(), Qt::SizeHorCursor);

    ASSERT_TRUE(pressAt(right));
    EXPECT_EQ(selectTool()->m_selectMode, 3);
    EXPECT_EQ(selectTool()->m_dragHandle, 4);
    ASSERT_TRUE(dragTo({R.right() - 40, R.center().y()}));
    EXPECT_TRUE(near(rect->sceneBoundingRect(), QRectF(R.left(), R.top(), R.width() - 40, R.height())))
        << text(rect->sceneBoundingRect());
    ASSERT_TRUE(dragTo({R.left() - 40, R.center().y()}));
    EXPECT_TRUE(near(rect->sceneBoundingRect(), QRectF(R.left() - 40, R.top(), 40, R.height())))
        << text(rect->sceneBoundingRect());
    EXPECT_EQ(selectTool()->m_dragHandle, 8) << "the drag goes on with the left-edge handle";
    ASSERT_TRUE(dragTo({R.left() - 60, R.center().y()}));
    EXPECT_TRUE(near(rect->sceneBoundingRect(), QRectF(R.left() - 60, R.top(), 60, R.height())))
        << text(rect->sceneBoundingRect());
    ASSERT_TRUE(releaseButton());
    EXPECT_EQ(selectTool()->m_selectMode, 0);
    EXPECT_EQ(selectTool()->m_dragHandle, 0);
    const QRectF resized = rect->sceneBoundingRect();

    // The handles sit on the new frame.
    auto *base = EditedScene::drawBase(rect);
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->m_handles.size(), 8);
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(base->m_handles.at(4))->rect(),
              QRectF(resized.right() - 3, resized.bottom() - 3, 5, 5));

    ASSERT_EQ(stack()->count(), steps + 1);
    stack()->undo();
    EXPECT_TRUE(near(rect->sceneBoundingRect(), R, 0.01)) << text(rect->sceneBoundingRect());
    stack()->redo();
    EXPECT_TRUE(near(rect->sceneBoundingRect(), resized, 0.01)) << text(rect->sceneBoundingRect());
}

// The right-edge handle dragged past the left edge by the rectangle's own width leaves it at its
// size beside where it was: that drag too is one undo step, which puts it back.
REAL_INPUT_TEST(AHandleDragThatTurnsTheShapeOverToItsOwnSizeIsOneUndoStep)
{
    QGraphicsItem *rect = drawRect({200, 150}, {320, 230});
    ASSERT_NE(rect, nullptr);
    ASSERT_TRUE(clickAt(rect->sceneBoundingRect().center()));
    ASSERT_TRUE(rect->isSelected());
    const QRectF R = rect->sceneBoundingRect();
    const int steps = stack()->count();

    const double y = R.center().y();
    ASSERT_TRUE(dragFromTo({R.right(), y}, {{R.right() - 40, y}, {R.left() - 40, y}, {R.left() - R.width(), y}}));
    const QRectF turned = rect->sceneBoundingRect();
    ASSERT_TRUE(near(turned, R.translated(-R.width(), 0))) << text(turned);

    ASSERT_EQ(stack()->count(), steps + 1) << "the drag left nothing to undo";
    stack()->undo();
    EXPECT_TRUE(near(rect->sceneBoundingRect(), R, 0.01)) << text(rect->sceneBoundingRect());
    stack()->redo();
    EXPECT_TRUE(near(rect->sceneBoundingRect(), turned, 0.01)) << text(rect->sceneBoundingRect());
}

// A rounded rectangle whose frame is drawn without a line keeps its frame's width: a drag of its
// right-edge handle widens it by the drag and leaves its height, and a second drag does the same,
// so the frame does not shrink with each resize.
REAL_INPUT_TEST(ARoundedRectangleWithoutALineKeepsItsHeightThroughHandleDrags)
{
    const int before = scene()->TopItems().size();
    window->OnCreateRoundedRect();
    ASSERT_EQ(g_currentShapeId, 16);
    ASSERT_TRUE(dragFromTo({200, 150}, {{260, 190}, {320, 230}}));
    ASSERT_EQ(scene()->TopItems().size(), before + 1);
    auto *rounded = dynamic_cast<QRoundedRect *>(scene()->TopItems().first());
    ASSERT_NE(rounded, nullptr);
    rounded->setLineWidth(4);
    rounded->setLineType(0);
    ASSERT_TRUE(clickAt(rounded->sceneBoundingRect().center()));
    ASSERT_TRUE(rounded->isSelected());
    const QRectF R = rounded->sceneBoundingRect();

    for (int drag = 1; drag <= 2; ++drag) {
        const QRectF now = rounded->sceneBoundingRect();
        const QPointF right(now.right(), now.center().y());
        ASSERT_TRUE(pressAt(right));
        ASSERT_EQ(selectTool()->m_dragHandle, 4);
        ASSERT_TRUE(dragTo(right + QPointF(10, 0)));
        ASSERT_TRUE(dragTo(right + QPointF(20, 0)));
        ASSERT_TRUE(releaseButton());
        const QRectF after = rounded->sceneBoundingRect();
        EXPECT_TRUE(near(after, QRectF(R.left(), R.top(), R.width() + 20 * drag, R.height())))
            << drag << ": " << text(after) << " from " << text(R);
        EXPECT_EQ(rounded->getLineWidth(), 4);
    }
}

// With Control held, a corner drag gives a square on the larger side, anchored at the opposite
// corner.
REAL_INPUT_TEST(ControlKeepsACornerDragSquare)
{
    QGraphicsItem *rect = drawRect({200, 150}, {320, 190});
    ASSERT_NE(rect, nullptr);
    ASSERT_TRUE(clickAt(rect->sceneBoundingRect().center()));
    const QRectF R = rect->sceneBoundingRect();
    ASSERT_TRUE(xdo({QStringLiteral("keydown"), QStringLiteral("ctrl")}));
    ASSERT_TRUE(pressAt(R.bottomRight()));
    ASSERT_EQ(selectTool()->m_selectMode, 3) << "Control on a handle drags the handle";
    ASSERT_TRUE(dragTo(R.bottomRight() + QPointF(30, 10)));
    ASSERT_TRUE(releaseButton());
    ASSERT_TRUE(xdo({QStringLiteral("keyup"), QStringLiteral("ctrl")}));
    const QRectF now = rect->sceneBoundingRect();
    EXPECT_TRUE(near(now, QRectF(R.topLeft(), QSizeF(R.width() + 30, R.width() + 30)))) << text(now);
    EXPECT_EQ(scene()->TopItems().size(), 1) << "a handle press copies nothing";
}

// Control pressed on the selected item copies it: the copy goes on top and the drag moves the
// copy; the original stays. Undoing the steps takes the copy away again.
REAL_INPUT_TEST(ControlPressOnTheSelectedItemCopiesItAndTheDragMovesTheCopy)
{
    QGraphicsItem *rect = drawRect({200, 150}, {300, 210});
    ASSERT_NE(rect, nullptr);
    ASSERT_TRUE(clickAt(rect->sceneBoundingRect().center()));
    const QRectF R = rect->sceneBoundingRect();
    const int steps = stack()->count();
    ASSERT_TRUE(xdo({QStringLiteral("keydown"), QStringLiteral("ctrl")}));
    ASSERT_TRUE(pressAt(R.center()));
    ASSERT_TRUE(dragTo(R.center() + QPointF(60, 20)));
    ASSERT_TRUE(dragTo(R.center() + QPointF(120, 40)));
    ASSERT_TRUE(releaseButton());
    ASSERT_TRUE(xdo({QStringLiteral("keyup"), QStringLiteral("ctrl")}));

    const QList<QGraphicsItem *> top = scene()->TopItems();
    ASSERT_EQ(top.size(), 2);
    QGraphicsItem *copy = top.first();
    EXPECT_NE(copy, rect) << "the copy lies on top";
    EXPECT_EQ(copy->type(), rect->type());
    EXPECT_TRUE(near(rect->sceneBoundingRect(), R, 0.01)) << text(rect->sceneBoundingRect());
    EXPECT_FALSE(rect->isSelected());
    EXPECT_TRUE(copy->isSelected());
    EXPECT_TRUE(near(copy->sceneBoundingRect(), R.translated(120, 40), 2)) << text(copy->sceneBoundingRect());
    ASSERT_GT(stack()->count(), steps);
    while (stack()->index() > steps)
        stack()->undo();
    EXPECT_EQ(scene()->TopItems(), QList<QGraphicsItem *>{rect});
    EXPECT_TRUE(near(rect->sceneBoundingRect(), R, 0.01));
}

// A drawn curve line with an end mark, moved on the page, copied by a Control drag: the copy's
// line and end mark are the original's, only shifted, and it keeps its class.
REAL_INPUT_TEST(AControlDraggedCopyOfACurveLineKeepsItsEndMark)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(30, 10);
    path.lineTo(60, 40);
    auto *line = new QLineCircleBasicItem(path, nullptr);
    line->setArrowType(2);
    line->setFlag(QGraphicsItem::ItemIsSelectable, true);
    line->setFlag(QGraphicsItem::ItemIsMovable, true);
    scene()->addItemEx(line, -1.0);
    line->setPos(207, 159);
    // A press inside the filled end mark, which a pointer can hit whatever the view's rounding.
    const QPolygonF mark = line->path().toSubpathPolygons().last();
    const QPointF onLine = line->mapToScene(mark.boundingRect().center());
    ASSERT_TRUE(scene()->items(onLine).contains(line));
    ASSERT_TRUE(clickAt(onLine));
    ASSERT_TRUE(line->isSelected());
    const QPainterPath shown = line->mapToScene(line->path());

    ASSERT_TRUE(xdo({QStringLiteral("keydown"), QStringLiteral("ctrl")}));
    ASSERT_TRUE(pressAt(onLine));
    ASSERT_TRUE(dragTo(onLine + QPointF(60, 20)));
    ASSERT_TRUE(dragTo(onLine + QPointF(120, 40)));
    ASSERT_TRUE(releaseButton());
    ASSERT_TRUE(xdo({QStringLiteral("keyup"), QStringLiteral("ctrl")}));

    const QList<QGraphicsItem *> top = scene()->TopItems();
    ASSERT_EQ(top.size(), 2);
    auto *copy = dynamic_cast<QLineCircleBasicItem *>(top.first());
    ASSERT_NE(copy, nullptr) << "the copy lies on top, of the original's class";
    ASSERT_NE(copy, line);
    EXPECT_EQ(line->mapToScene(line->path()), shown) << "the original stays";
    const QPainterPath copied = copy->mapToScene(copy->path());
    ASSERT_EQ(copied.elementCount(), shown.elementCount());
    ASSERT_GT(shown.elementCount(), 3) << "the end mark follows the line's three points";
    const QPointF shift = QPointF(copied.elementAt(0)) - QPointF(shown.elementAt(0));
    EXPECT_GT(shift.x(), 100);
    for (int i = 0; i < shown.elementCount(); ++i) {
        const QPointF want = QPointF(shown.elementAt(i)) + shift;
        EXPECT_NEAR(copied.elementAt(i).x, want.x(), 0.01) << i;
        EXPECT_NEAR(copied.elementAt(i).y, want.y(), 0.01) << i;
    }
}

// Shift held while the end point of a straight line is dragged snaps the point level with the
// line's start; the point's handle square stays on the point itself all along the drag.
REAL_INPUT_TEST(AShiftDraggedLinePointKeepsItsHandleOnThePoint)
{
    window->OnDrawLine();
    ASSERT_EQ(g_currentShapeId, 3);
    ASSERT_TRUE(dragFromTo({150, 150}, {{200, 150}, {260, 150}}));
    QList<QGraphicsItem *> items = scene()->TopItems();
    ASSERT_EQ(items.size(), 1);
    auto *line = dynamic_cast<QLineItem *>(items.first());
    ASSERT_NE(line, nullptr);
    if (!line->isSelected()) {
        ASSERT_TRUE(clickAt({200, 150}));
    }
    ASSERT_TRUE(line->isSelected());
    auto *base = EditedScene::drawBase(line);
    ASSERT_NE(base, nullptr);
    ASSERT_GE(base->m_handles.size(), 2);

    ASSERT_TRUE(xdo({QStringLiteral("keydown"), QStringLiteral("shift")}));
    ASSERT_TRUE(pressAt({260, 150}));
    ASSERT_EQ(selectTool()->m_selectMode, 3);
    ASSERT_TRUE(dragTo({300, 162}));
    const QPointF end = line->mapToScene(QPointF(line->path().elementAt(1)));
    EXPECT_EQ(end.y(), 150) << "snapped level with the start";
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(base->m_handles.at(1))->rect(),
              QRectF(end.x() - 3, end.y() - 3, 5, 5))
        << "the handle square sits on the point, not on the pointer";
    ASSERT_TRUE(releaseButton());
    ASSERT_TRUE(xdo({QStringLiteral("keyup"), QStringLiteral("shift")}));
}

// Two shapes chosen by a click and a Shift-click: the release keeps a reference item, so the
// same-width command gives the other shape the width of the leftmost one, about its own top-left
// corner, as one undo step.
REAL_INPUT_TEST(SameWidthOnAShiftClickedSelection)
{
    QGraphicsItem *left = drawRect({100, 100}, {220, 140});
    ASSERT_NE(left, nullptr);
    QGraphicsItem *other = drawRect({300, 200}, {350, 220});
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(clickAt(left->sceneBoundingRect().center()));
    ASSERT_TRUE(xdo({QStringLiteral("keydown"), QStringLiteral("shift")}));
    ASSERT_TRUE(clickAt(other->sceneBoundingRect().center()));
    ASSERT_TRUE(xdo({QStringLiteral("keyup"), QStringLiteral("shift")}));
    ASSERT_EQ(scene()->selectedItems().size(), 2);
    const QRectF L = left->sceneBoundingRect();
    const QRectF O = other->sceneBoundingRect();
    const int steps = stack()->count();

    window->onWidthSame();
    EXPECT_TRUE(near(other->sceneBoundingRect(), QRectF(O.topLeft(), QSizeF(L.width(), O.height())), 0.01))
        << text(other->sceneBoundingRect());
    EXPECT_TRUE(near(left->sceneBoundingRect(), L, 0.01));
    ASSERT_EQ(stack()->count(), steps + 1);
    stack()->undo();
    EXPECT_TRUE(near(other->sceneBoundingRect(), O, 0.01)) << text(other->sceneBoundingRect());
}

// A press on an empty place of the page clears the selection; with Shift held the selection
// stays, through the framework's press and the view's rubber band that follow the tool's.
REAL_INPUT_TEST(AShiftPressOnAnEmptyPlaceKeepsTheSelection)
{
    QGraphicsItem *left = drawRect({100, 100}, {160, 140});
    ASSERT_NE(left, nullptr);
    QGraphicsItem *other = drawRect({250, 100}, {310, 140});
    ASSERT_NE(other, nullptr);
    const QPointF empty(500, 300);
    ASSERT_TRUE(scene()->items(empty).isEmpty());
    ASSERT_TRUE(clickAt(left->sceneBoundingRect().center()));
    ASSERT_TRUE(xdo({QStringLiteral("keydown"), QStringLiteral("shift")}));
    ASSERT_TRUE(clickAt(other->sceneBoundingRect().center()));
    ASSERT_EQ(scene()->selectedItems().size(), 2);

    ASSERT_TRUE(pressAt(empty));
    EXPECT_EQ(selectTool()->m_selectMode, 1) << "the press starts a rubber band";
    EXPECT_TRUE(left->isSelected() && other->isSelected()) << "Shift press on an empty place";
    ASSERT_TRUE(releaseButton());
    ASSERT_TRUE(xdo({QStringLiteral("keyup"), QStringLiteral("shift")}));
    EXPECT_TRUE(left->isSelected() && other->isSelected()) << "after its release";

    ASSERT_TRUE(clickAt(empty));
    EXPECT_TRUE(scene()->selectedItems().isEmpty()) << "a plain press on an empty place";
}

} // namespace
