// Arrow nudges as undo steps, keyboard resizes outside them, Tab order, Escape and Control+Z ending a
// tool, the wheel zoom and the double click.
#include "keysfixture.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QUndoStack>

#include "movescommand.h"
#include "qitemgroup.h"
#include "qrectitem.h"
#include "sizecommand.h"

namespace {

// What the main window does with the scene's move report.
void pushMoves(TvnDrawScene *scene, QUndoStack *stack)
{
    // The scene is also the context object, so the connection ends with it. The lambda holds a
    // bare pointer, so the stack has to live as long as the scene can still report.
    QObject::connect(scene, &TvnDrawScene::itemsMoved, scene,
                     [stack](TvnDrawScene *s, QList<QGraphicsItem *> items, QList<QPointF> old) {
                         // push() takes ownership of the command and calls its redo() at once,
                         // while the items already stand at their new places, so that first redo
                         // must leave them there.
                         stack->push(new MovesCommand(s, items, old));
                     });
}

} // namespace

TEST_F(KeysTest, ArrowNudgeIsOneUndoStepPerKeystroke)
{
    pushMoves(&scene, &fake.stack);
    // Positions through the test: (10, 10), then (11, 10) after Right and (11, 11) after Down. Two
    // undos walk that back in reverse order, and the single redo replays just the first step, so y
    // is 10 again.
    auto *a = box(10, 10, 40, 20);
    auto *b = box(100, 50, 10, 10, false); // locked: stays
    a->setSelected(true);
    b->setSelected(true);

    // The locked box is selected as well and cannot move, yet the key counts as handled because
    // the other item could.
    EXPECT_TRUE(press(Qt::Key_Right));
    EXPECT_EQ(a->pos(), QPointF(11, 10));
    EXPECT_EQ(b->pos(), QPointF(100, 50));
    EXPECT_EQ(fake.stack.count(), 0) << "the move is reported on the release";
    release(Qt::Key_Right);
    ASSERT_EQ(fake.stack.count(), 1);
    EXPECT_TRUE(press(Qt::Key_Down));
    release(Qt::Key_Down);
    EXPECT_EQ(a->pos(), QPointF(11, 11));
    ASSERT_EQ(fake.stack.count(), 2);

    fake.stack.undo();
    EXPECT_EQ(a->pos(), QPointF(11, 10));
    fake.stack.undo();
    EXPECT_EQ(a->pos(), QPointF(10, 10));
    fake.stack.redo();
    EXPECT_EQ(a->pos(), QPointF(11, 10));
}

TEST_F(KeysTest, NudgeLimits)
{
    // Without this connection the stack would stay empty whatever the scene reported, and the zero
    // count below would prove nothing.
    pushMoves(&scene, &fake.stack);
    auto *a = box(0, 0, 40, 20);
    a->setSelected(true);
    EXPECT_FALSE(press(Qt::Key_Up)) << "at the page top the key goes on to the framework";
    EXPECT_FALSE(press(Qt::Key_Left));
    release(Qt::Key_Left);
    EXPECT_EQ(a->pos(), QPointF(0, 0));
    EXPECT_EQ(fake.stack.count(), 0) << "nothing moved, nothing reported";

    // Down and Right may leave the page up to the view's scene rectangle.
    a->setPos(780, 470);
    // At (780, 470) the 40 x 20 box already reaches 820 and 490, past the 800 x 480 page, and it
    // still moves since the view's rectangle goes on to 1920 x 1080.
    EXPECT_TRUE(press(Qt::Key_Right));
    EXPECT_TRUE(press(Qt::Key_Down));
    EXPECT_EQ(a->pos(), QPointF(781, 471));
    a->setPos(1880, 1060);
    // 1880 + 40 = 1920 and 1060 + 20 = 1080: the box touches the right and bottom limits exactly,
    // so one more unit is refused and the event comes back not accepted.
    EXPECT_FALSE(press(Qt::Key_Right));
    EXPECT_FALSE(press(Qt::Key_Down));
    EXPECT_EQ(a->pos(), QPointF(1880, 1060));
}

TEST_F(KeysTest, ReleaseReportsOnlyArrowMovesOfASelection)
{
    int reports = 0;
    // Counts the signal itself, not undo steps, so a report with an empty item list would show up
    // too.
    QObject::connect(&scene, &TvnDrawScene::itemsMoved, &scene, [&] { ++reports; });
    press(Qt::Key_Right);
    release(Qt::Key_Right);
    EXPECT_EQ(reports, 0) << "nothing selected";

    auto *a = box(10, 10, 5, 5);
    a->setSelected(true);
    // The press moves the item to (9, 10) and stores it with its old place (10, 10); the record
    // then waits for an arrow's release.
    press(Qt::Key_Left);
    release(Qt::Key_A);
    EXPECT_EQ(scene.m_editItems.size(), 1) << "a letter's release leaves the record";
    // value(0) gives a default point, (0, 0), when the list is empty, so a lost record fails this
    // comparison instead of stopping the run on a bad index.
    EXPECT_EQ(scene.m_editOldPositions.value(0), QPointF(10, 10));
    release(Qt::Key_Left);
    EXPECT_EQ(reports, 1);
    // The report empties the record, so the next keystroke starts with fresh old positions.
    EXPECT_TRUE(scene.m_editItems.isEmpty());
    EXPECT_TRUE(scene.m_editOldPositions.isEmpty());
}

// Shift with an arrow resizes by one unit and is no undo step; an undo afterwards takes back the
// step before it, the move or the handle resize, and puts back what that step recorded.
TEST_F(KeysTest, ShiftArrowsResizeOutsideTheUndoSteps)
{
    pushMoves(&scene, &fake.stack);
    // Built by hand instead of with box(), so the pen is whatever QRectItem starts with; the
    // corners below are compared with the measured start.
    auto *rect = new QRectItem(QRectF(0, 0, 40, 20), nullptr);
    rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
    rect->setFlag(QGraphicsItem::ItemIsMovable, true);
    scene.addItemEx(rect, -1.0);
    rect->setPos(100, 100);
    rect->setSelected(true);
    const QRectF start = rect->sceneBoundingRect();

    // A nudge to the right, then a keyboard resize in every direction.
    press(Qt::Key_Right);
    release(Qt::Key_Right);
    ASSERT_EQ(fake.stack.count(), 1);
    struct Case {
        int key;
        double dw, dh;
    } cases[] = {{Qt::Key_Right, 1, 0}, {Qt::Key_Down, 0, 1}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1},
                 {Qt::Key_Down, 0, 1}, {Qt::Key_Left, -1, 0}};
    // Sizes are compared with the preceding case, the corner with start moved by the nudge. The
    // width changes add up to 1 + 1 - 1 = 1 and the height changes to 1 - 1 + 1 = 1, so 40 x 20
    // ends as 41 x 21.
    QRectF before = rect->sceneBoundingRect();
    for (const Case &c : cases) {
        EXPECT_TRUE(press(c.key, Qt::ShiftModifier));
        // Arrow moves are reported on the release, so without it a resize wrongly reported as a
        // move would go unseen.
        release(c.key, Qt::ShiftModifier);
        const QRectF r = rect->sceneBoundingRect();
        EXPECT_NEAR(r.width(), before.width() + c.dw, 1e-9) << c.key;
        EXPECT_NEAR(r.height(), before.height() + c.dh, 1e-9) << c.key;
        EXPECT_EQ(r.topLeft(), start.topLeft() + QPointF(1, 0)) << "the top-left corner stays";
        before = r;
    }
    EXPECT_EQ(fake.stack.count(), 1) << "no undo step of its own";
    fake.stack.undo();
    EXPECT_EQ(rect->sceneBoundingRect(), QRectF(start.topLeft(), QSizeF(41, 21)))
        << "the move is taken back, the keyboard resize stays";

    // A handle resize (its undo step as the main window makes it), then a keyboard resize.
    fake.stack.clear();
    // Measured after the keyboard resizes, so the size recorded for undo is 41 x 21 and not the
    // original 40 x 20.
    const QSizeF sizeBefore = rect->boundingRect().size();
    const QPointF topLeftBefore = rect->sceneBoundingRect().topLeft();
    // The item takes its rectangle in its own coordinates, so the scene rectangle is mapped back
    // first. The resize comes before the command, which is handed just the old size and corner
    // beside the item itself.
    rect->setRectKeepPen(rect->mapRectFromScene(QRectF(topLeftBefore, QSizeF(60, 30))));
    fake.stack.push(new SizeCommand(&scene, rect, sizeBefore, topLeftBefore));
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(rect->sceneBoundingRect(), QRectF(topLeftBefore, QSizeF(61, 30)));
    EXPECT_EQ(fake.stack.count(), 1);
    // Undo restores the recorded size rather than subtracting a difference: from 61 x 30 it gives
    // 41 x 21, where taking off the handle's 19 x 9 would leave 42 x 21. The redo likewise gives
    // 60 x 30, without the keyboard's extra unit.
    fake.stack.undo();
    EXPECT_EQ(rect->sceneBoundingRect(), QRectF(start.topLeft(), QSizeF(41, 21)));
    fake.stack.redo();
    EXPECT_EQ(rect->sceneBoundingRect(), QRectF(topLeftBefore, QSizeF(60, 30)));
}

TEST_F(KeysTest, ShiftArrowsLeaveWhatCannotChange)
{
    auto *thin = box(10, 10, 1, 30);     // one unit wide
    auto *edge = box(760, 100, 40, 20);  // touches the page's right edge
    auto *tagged = box(100, 100, 30, 30);
    // Apart from this tag the box is an ordinary movable one, so the tag alone keeps its size
    // fixed below.
    tagged->setData(ItemTagKey, 120);
    auto *locked = box(200, 100, 30, 30, false);
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(thin), static_cast<QGraphicsItem *>(edge),
                                static_cast<QGraphicsItem *>(tagged), static_cast<QGraphicsItem *>(locked)})
        item->setSelected(true);

    // Items are judged one by one: thin would shrink to 0 and stays at 1, while edge goes from 40
    // to 39 in the same keystroke.
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(thin->sceneBoundingRect().width(), 1);
    EXPECT_EQ(edge->sceneBoundingRect().width(), 39);
    EXPECT_EQ(tagged->sceneBoundingRect().width(), 30);
    EXPECT_EQ(locked->sceneBoundingRect().width(), 30);
    press(Qt::Key_Right, Qt::ShiftModifier);
    // The first Right brought edge from 39 back to 40, ending at 760 + 40 = 800. This one would
    // pass the page edge and is dropped for it, while thin goes on from 2 to 3.
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edge->sceneBoundingRect().width(), 40) << "stops once it reaches the page edge";
    EXPECT_EQ(thin->sceneBoundingRect().width(), 3);
    EXPECT_EQ(fake.stack.count(), 0);

    // Tagged items still move with the arrows.
    press(Qt::Key_Up);
    EXPECT_EQ(tagged->pos(), QPointF(100, 99));
}

TEST_F(KeysTest, TabAndEndWalkTheTopItems)
{
    // Created from the bottom up, since TopItems() lists the item added last first. The Tab checks
    // rest on that order, hence the ASSERT that ends the test if it differs.
    auto *c = box(0, 0, 5, 5);
    auto *b = box(10, 0, 5, 5);
    auto *a = box(20, 0, 5, 5); // topmost
    ASSERT_EQ(scene.TopItems(), (QList<QGraphicsItem *>{a, b, c}));

    EXPECT_TRUE(press(Qt::Key_Tab));
    EXPECT_EQ(scene.selectedItems(), QList<QGraphicsItem *>{a}) << "nothing selected: the first";
    press(Qt::Key_Tab);
    EXPECT_EQ(scene.selectedItems(), QList<QGraphicsItem *>{b});
    press(Qt::Key_End);
    EXPECT_EQ(scene.selectedItems(), QList<QGraphicsItem *>{c});
    press(Qt::Key_Tab);
    EXPECT_EQ(scene.selectedItems(), QList<QGraphicsItem *>{a}) << "after the last comes the first";

    c->setSelected(true);
    // The selection is already a and c, so adding the first item, a, leaves the count at 2; a Tab
    // that replaced the selection would leave 1.
    press(Qt::Key_Tab);
    EXPECT_EQ(scene.selectedItems().size(), 2) << "several selected: the first is added";
    EXPECT_TRUE(a->isSelected() && c->isSelected());
}

TEST_F(KeysTest, ControlShiftASelectsEverything)
{
    auto *a = box(10, 10, 5, 5);
    auto *b = box(700, 400, 5, 5);
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(scene.selectedItems().isEmpty());
    press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(a->isSelected() && b->isSelected());
}

TEST_F(KeysTest, EscapeAndControlZEndThePlacementMode)
{
    g_currentShapeId = 32;
    // Set to something other than the arrow, so the check after Escape shows a real change of
    // cursor.
    view.setCursor(Qt::CrossCursor);
    press(Qt::Key_Escape);
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);

    // Control+Z alone: not with Shift, not without Control; the event still goes on.
    g_currentShapeId = 32;
    press(Qt::Key_Z);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(g_currentShapeId, 32);
    // Qt sends ShortcutOverride ahead of a key press to ask whether the receiver wants the key
    // before shortcuts get it. press() makes a KeyPress, so this event is built by hand.
    QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::sendEvent(&scene, &shortcut);
    EXPECT_EQ(g_currentShapeId, 0);

    // A drawing tool hands back to the select tool.
    g_currentShapeId = 2;
    // The release alone is enough to end the tool, with no press or override before it.
    release(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g_currentShapeId, 0);
}

TEST_F(KeysTest, ControlWheelZooms)
{
    struct Case {
        Qt::KeyboardModifiers mods;
        int delta;
        const char *expected;
    } cases[] = {{Qt::ControlModifier, 120, "zoomIn"},
                 {Qt::ControlModifier, -120, "zoomOut"},
                 {Qt::ControlModifier, 0, nullptr},
                 {Qt::ControlModifier | Qt::ShiftModifier, 120, nullptr},
                 {Qt::NoModifier, 120, nullptr}};
    for (const Case &c : cases) {
        // The log collects across calls, so it is emptied per case; comparing the whole list then
        // also catches a second or a wrong call. A null expected name stands for no call at all.
        fake.log.clear();
        QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
        wheel.setModifiers(c.mods);
        wheel.setDelta(c.delta);
        QCoreApplication::sendEvent(&scene, &wheel);
        EXPECT_EQ(fake.log, c.expected ? QStringList{c.expected} : QStringList()) << c.delta;
    }
}

TEST_F(KeysTest, DoubleClickReportsTheTopLevelItem)
{
    auto *group = new QItemGroup;
    // The part covers (100, 100) to (150, 150), so the click at (120, 120) lands on it; the group
    // it becomes a child of must be reported instead.
    auto *part = new QGraphicsRectItem(100, 100, 50, 50);
    group->addToGroup(part);
    scene.addItemEx(group, -1.0);
    QList<QGraphicsItem *> reported;
    QObject::connect(&scene, &TvnDrawScene::DoubleClickItem, &scene, [&](QGraphicsItem *item) { reported << item; });

    auto click = [&](QPointF p) {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
        // The scene has to find the item from the scene position; the item and screen positions
        // are left at their defaults.
        event.setScenePos(p);
        event.setButton(Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &event);
    };
    click(QPointF(120, 120));
    EXPECT_EQ(reported, QList<QGraphicsItem *>{group});
    click(QPointF(500, 300));
    EXPECT_EQ(reported.size(), 1) << "empty canvas reports nothing";
    fake.compiling = true;
    // The same point as the first click, which did report, so the compile flag is the sole
    // difference.
    click(QPointF(120, 120));
    EXPECT_EQ(reported.size(), 1) << "nothing during a compile";
}
