// Handle items and lock marks of drawn items, and the end-mark points of line ends.
#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include "qrectitem.h"
#include "tvndrawitembase.h"
#include "tvndrawlockrect.h"
#include "tvndrawscene.h"
#include "tvndrawtackerrect.h"

namespace {

// Checks the marks that a drawn item puts into a scene beside itself: eight resize squares, a lock
// picture, the points of a line end's mark and the dotted guide line. The marks are scene items
// without a parent, reached through the item's m_handles list and m_lockRect pointer, so the tests
// look at both the item's pointers and the scene's contents. Hit tests and cursors use handle
// numbers 1 to 8, while the list is indexed from 0, so number 5 is m_handles[4]. The small helpers
// read geometry and colours through unchecked casts and must only be given shape items of the
// fitting kind.
QRectF squareOf(QGraphicsItem *handle)
{
    return static_cast<QGraphicsRectItem *>(handle)->rect();
}

// Goes through the abstract shape class rather than the rectangle class, as a brush belongs to
// every shape item.
QColor fillOf(QGraphicsItem *handle)
{
    return static_cast<QAbstractGraphicsShapeItem *>(handle)->brush().color();
}

QColor outlineOf(QGraphicsItem *handle)
{
    return static_cast<QAbstractGraphicsShapeItem *>(handle)->pen().color();
}

} // namespace

// The same item is taken through building, moving, recolouring, hiding and shifting, so each step
// relies on the handles the first updateHandles call made.
TEST(HandleItems, EightSquaresOnTheFrameColouredByTheReferenceFlag)
{
    QGraphicsScene scene;
    QRectItem item;
    const QRectF frame(10, 20, 100, 50);
    item.updateHandles(frame, &scene); // no handles yet: builds them
    ASSERT_EQ(item.m_handles.size(), 8);
    for (QGraphicsItem *h : item.m_handles) {
        EXPECT_EQ(h->type(), TackerRectType);
        EXPECT_EQ(h->scene(), &scene);
        EXPECT_EQ(h->zValue(), 9999);
        EXPECT_FALSE(h->flags() & QGraphicsItem::ItemIsSelectable);
        EXPECT_FALSE(h->flags() & QGraphicsItem::ItemIsMovable);
        EXPECT_FALSE(h->parentItem());
    }
    // Index 4 is the bottom right corner, (110, 70). A square starts 3 left of and 3 above its
    // point and is 5 wide, which gives (107, 67, 5, 5).
    EXPECT_EQ(squareOf(item.m_handles[4]), QRectF(107, 67, 5, 5));

    // The flag is only read when the handles are updated, so each change of it is followed by an
    // updateHandles call before the colours are checked.
    item.m_bEditFlag = true;
    item.updateHandles(frame.translated(5, 0), &scene);
    // The frame moved 5 to the right puts its top left corner at (15, 20), and the square at (12,
    // 17).
    EXPECT_EQ(squareOf(item.m_handles[0]), QRectF(12, 17, 5, 5));
    EXPECT_EQ(fillOf(item.m_handles[0]), QColor(Qt::black));
    EXPECT_EQ(outlineOf(item.m_handles[0]), QColor(Qt::white));

    item.m_bEditFlag = false;
    item.updateHandles(frame, &scene);
    EXPECT_EQ(fillOf(item.m_handles[7]), QColor(Qt::white));
    EXPECT_EQ(outlineOf(item.m_handles[7]), QColor(Qt::black));

    // A green point handle in the same list keeps its fill.
    static_cast<QAbstractGraphicsShapeItem *>(item.m_handles[2])->setBrush(Qt::green);
    // The flag is still off here, so a plain square would come out white; green surviving shows
    // that the recolouring passes this handle by.
    item.updateHandles(frame, &scene);
    EXPECT_EQ(fillOf(item.m_handles[2]), QColor(Qt::green));

    item.setHandlesVisible(false);
    for (QGraphicsItem *h : item.m_handles)
        EXPECT_FALSE(h->isVisible());
    // The shift goes into the handle's position, not its rectangle. The earlier updates changed
    // the rectangle and left the position at (0, 0), so the shift can be read directly.
    item.moveHandlesBy(QPointF(1, 2));
    EXPECT_EQ(item.m_handles[0]->pos(), QPointF(1, 2));
}

// With the flag off, each entry point does nothing: no squares from either call, no lock mark, and
// no hit even for a selected item at its own corner.
TEST(HandleItems, DisabledHandlesGiveNoSquaresHitsOrLockMark)
{
    QGraphicsScene scene;
    QRectItem item;
    item.m_bHandlesEnabled = false;
    item.createHandles(1, &scene, QRectF(0, 0, 50, 50));
    item.updateHandles(QRectF(0, 0, 50, 50), &scene);
    item.showLock(QPointF(0, 0), &scene, true);
    EXPECT_TRUE(item.m_handles.isEmpty());
    EXPECT_EQ(item.m_lockRect, nullptr);
    EXPECT_EQ(item.handleAt(QPointF(0, 0), QRectF(0, 0, 50, 50), true), 0);
    EXPECT_TRUE(scene.items().isEmpty());

    // A second item with handles enabled, so that an empty list here comes from the missing scene
    // or the unknown kind and not from the flag.
    QRectItem other;
    other.createHandles(1, nullptr, QRectF(0, 0, 50, 50));
    EXPECT_TRUE(other.m_handles.isEmpty()) << "no scene, no handles";
    other.createHandles(3, &scene, QRectF(0, 0, 50, 50));
    EXPECT_TRUE(other.m_handles.isEmpty()) << "only kinds 1 and 2 build handles";
}

// The item has no scene and no handles built: handleAt works the squares out from the frame it is
// given, so it can be asked before anything is shown.
TEST(HandleItems, HitTestOnSquaresAndCursors)
{
    QRectItem item;
    // Edges count as hits: square 3 covers x 107 to 112 and y 17 to 22, so (112, 19) lies on its
    // border.
    const QRectF frame(10, 20, 100, 50);
    // The right edge of square 3 (around (110, 20)) is x = 112.
    EXPECT_EQ(item.handleAt(QPointF(112, 19), frame, true), 3);
    // The middle of the frame is no handle even when the item is selected.
    EXPECT_EQ(item.handleAt(QPointF(60, 45), frame, true), 0);
    // A frame 4 wide: squares 1, 2 and 3 overlap; the lowest number wins.
    EXPECT_EQ(item.handleAt(QPointF(11, 20), QRectF(10, 20, 4, 30), true), 1);
    // An item that is not selected has nothing to grab, inside its frame or on a square.
    for (const QPointF &p : {QPointF(60, 45), QPointF(10, 20), QPointF(112, 19), QPointF(110, 70)})
        EXPECT_EQ(item.handleAt(p, frame, false), 0) << p.x() << "," << p.y();

    // Numbers run clockwise from the top left corner, so opposite handles such as 1 and 5 share a
    // shape. The cases 0 and 9 lie just outside the range and must give the plain arrow.
    struct Case { int handle; Qt::CursorShape shape; };
    const Case cases[] = {{0, Qt::ArrowCursor}, {1, Qt::SizeFDiagCursor}, {2, Qt::SizeVerCursor},
                          {3, Qt::SizeBDiagCursor}, {4, Qt::SizeHorCursor}, {5, Qt::SizeFDiagCursor},
                          {6, Qt::SizeVerCursor}, {7, Qt::SizeBDiagCursor}, {8, Qt::SizeHorCursor},
                          {9, Qt::ArrowCursor}};
    for (const Case &c : cases)
        EXPECT_EQ(item.handleCursor(c.handle).shape(), c.shape) << "handle " << c.handle;
}

// Follows one mark through its life: made on the first call, moved on the next, removed when the
// last argument is false, and not made at all once setShowLock has turned it off.
TEST(LockMark, ShownMovedAndTakenAway)
{
    QGraphicsScene scene;
    QRectItem item;
    item.showLock(QPointF(10, 20), &scene, true);
    ASSERT_NE(item.m_lockRect, nullptr);
    EXPECT_EQ(item.m_lockRect->type(), LockRectType);
    EXPECT_EQ(item.m_lockRect->scene(), &scene);
    EXPECT_EQ(item.m_lockRect->pos(), QPointF(10, 20));
    // One above the 9999 of the handles, so the lock picture is drawn over a square at the same
    // corner.
    EXPECT_EQ(item.m_lockRect->zValue(), 10000);
    const QPixmap picture = static_cast<QGraphicsPixmapItem *>(item.m_lockRect)->pixmap();
    EXPECT_EQ(picture.size(), QSize(16, 16)) << "the lock picture is a resource of the editor";
    EXPECT_TRUE(picture.hasAlphaChannel());

    // Kept to compare addresses: the second call must reuse this object, otherwise the scene would
    // collect one mark for each refresh.
    QGraphicsItem *first = item.m_lockRect;
    item.showLock(QPointF(30, 40), &scene, true);
    EXPECT_EQ(item.m_lockRect, first) << "an existing mark is moved, not made again";
    EXPECT_EQ(first->pos(), QPointF(30, 40));

    item.showLock(QPointF(30, 40), &scene, false);
    EXPECT_EQ(item.m_lockRect, nullptr);
    // An empty scene shows that the mark itself is gone and not just the item's pointer to it. The
    // item was never added to the scene, so it does not count here.
    EXPECT_TRUE(scene.items().isEmpty());

    item.setShowLock(false);
    item.showLock(QPointF(0, 0), &scene, true);
    EXPECT_EQ(item.m_lockRect, nullptr);
}

// The scene deletes all its items in an order of its own; a locked item whose mark went first
// must not delete the mark a second time, and the other way round.
TEST(LockMark, DeletingTheSceneWithLockedItemsIsSafe)
{
    // The rounds stack the items in opposite ways: round 0 gives falling z values from 20 to 1,
    // round 1 passes -1, which puts each new item on top.
    for (int round = 0; round < 2; ++round) {
        auto *scene = new TvnDrawScene;
        for (int i = 0; i < 20; ++i) {
            auto *item = new QRectItem(QRectF(i * 10, 0, 8, 8), nullptr);
            scene->addItemEx(item, round ? -1.0 : 20.0 - i);
            item->showLock(QPointF(i * 10, 0), scene, true);
        }
        // There is nothing to expect afterwards: a double delete would show as a crash here or
        // under a memory checker.
        delete scene;
    }
    // And an item deleted alone takes its mark out of the scene.
    TvnDrawScene scene;
    auto *item = new QRectItem(QRectF(0, 0, 8, 8), nullptr);
    scene.addItemEx(item, -1.0);
    item->showLock(QPointF(0, 0), &scene, true);
    // The mark has no parent, so the framework would leave it in the scene; the item has to take
    // it out itself, or items() would still list it.
    delete item;
    EXPECT_TRUE(scene.items().isEmpty());
}

// Each point is a distance back from the end along the line plus a distance to the side. For slope
// 1 at (100, 100), point 0 is 12 back (12 × 0.7071 = 8.485, hence 91.515) and point 5 is 9 back.
// Points 1 and 2 are 12 back and 6 to either side; points 3 and 4 are 6 back and 12 to either
// side.
TEST(EndMarkPoints, PointsAboutALineEnd)
{
    QPointF pts[6];
    TvnDrawItemBase::pointOnSlope(1.0, QPointF(100, 100), pts, 1, 1);
    const QPointF expected[6] = {{91.515, 91.515}, {87.272, 95.757}, {95.757, 87.272},
                                 {87.272, 104.243}, {104.243, 87.272}, {93.636, 93.636}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(pts[i].x(), expected[i].x(), 0.001) << "point " << i;
        EXPECT_NEAR(pts[i].y(), expected[i].y(), 0.001) << "point " << i;
    }
    // The signs choose which way is back. For slope -2 with 1 and -1, the 12 units split into
    // 5.367 to the left and 10.733 down, as y grows downwards.
    TvnDrawItemBase::pointOnSlope(-2.0, QPointF(50, 50), pts, 1, -1);
    EXPECT_NEAR(pts[0].x(), 44.633, 0.001);
    EXPECT_NEAR(pts[0].y(), 60.733, 0.001);
}

// The guide from a curve's point to its control point is a dotted black hairline: zoomed in four
// times it is still one pixel thick.
TEST(HandleItems, GuideLineStaysAHairlineWhenZoomed)
{
    // 20 by 10 scene units are drawn on 80 by 40 pixels, the zoom of four. A pen whose width
    // scaled along would cover four rows.
    QGraphicsScene scene(0, 0, 20, 10);
    scene.setBackgroundBrush(Qt::white);
    scene.addItem(new TvnDrawLineEx(QPointF(0, 5), QPointF(20, 5), nullptr));
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 80, 40), QRectF(0, 0, 20, 10));
    }
    int thickest = 0, inked = 0;
    // Counts the dark pixels of each column: the largest count is the line's thickness, and the
    // number of columns with any ink tells a dotted line from a solid or missing one.
    for (int x = 0; x < image.width(); ++x) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                ++rows;
        thickest = qMax(thickest, rows);
        inked += rows > 0;
    }
    EXPECT_EQ(thickest, 1);
    EXPECT_GT(inked, 0);
    EXPECT_LT(inked, image.width()) << "dotted, not solid";
    const QPen pen = static_cast<QGraphicsLineItem *>(scene.items().first())->pen();
    EXPECT_EQ(pen.color(), QColor(Qt::black));
}
