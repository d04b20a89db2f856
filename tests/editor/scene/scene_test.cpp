// The scene's item registry, handle refresh, z-order and background.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "itemdatakey.h"
#include "qelipseitem.h"
#include "qrectitem.h"
#include "tvndrawlockrect.h"
#include "tvndrawscene.h"
#include "tvndrawtackerrect.h"

// Drives a real TvnDrawScene and checks what it keeps up to date by itself: z values on adding and
// reordering, the handles and lock marks that follow the selection, and the page background. Items
// go in through addItemEx, where a z of -1 means on top, and a selection change then refreshes the
// marks from the scene's list of top items. The background tests render the page into an image and
// compare single pixels. The scene owns the items added to it, so a test frees only those it has
// taken out again or deletes on purpose.
TEST(SceneRegistry, AddOnTopAndTopItems)
{
    TvnDrawScene scene;
    scene.setPageRect(0, 0, 800, 480);
    EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 800, 480));
    EXPECT_EQ(scene.highestZ(), 0.0);

    auto *a = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    scene.addItemEx(a, -1.0);
    EXPECT_EQ(a->zValue(), 1.0) << "its own z 0 is the highest, plus 1";
    EXPECT_EQ(scene.m_topZ, 1.0);
    auto *b = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    scene.addItemEx(b, 7.5);
    EXPECT_EQ(b->zValue(), 7.5);
    EXPECT_EQ(scene.m_topZ, 1.0) << "a given z leaves the top z alone";

    // Marks must not take part in the numbering: with -1 a normal item would be put on top,
    // whereas this one stays at 9999.
    auto *handle = new TvnDrawTackerRect(QPointF(5, 5), nullptr);
    scene.addItemEx(handle, -1.0);
    EXPECT_EQ(handle->zValue(), 9999) << "handles keep their own z";
    auto *mark = new TvnDrawLockRect(QPointF(0, 0), TvnDrawLockRect::c_lockPicture, nullptr);
    scene.addItemEx(mark, -1.0);
    auto *point = new TvnDrawLineTackerRect(QPointF(1, 1), nullptr);
    // Added with the framework's own addItem, so no z is assigned and it stays below b.
    scene.addItem(point);
    auto *guide = new TvnDrawLineEx(QPointF(0, 0), QPointF(3, 3), nullptr);
    scene.addItem(guide);
    // It enters the scene through its parent b, and having a parent is what keeps it out of the
    // top items.
    auto *child = new QRectItem(QRectF(0, 0, 2, 2), b);
    Q_UNUSED(child);

    const QList<QGraphicsItem *> top = scene.TopItems();
    EXPECT_FALSE(top.contains(handle));
    EXPECT_FALSE(top.contains(mark));
    EXPECT_FALSE(top.contains(child));
    EXPECT_TRUE(top.contains(point)) << "control-point markers stay among the top items";
    EXPECT_TRUE(top.contains(guide));
    EXPECT_EQ(top.first(), b) << "topmost first";
    // The handle at 9999 is in the scene but is not counted; otherwise the next item added on top
    // would land above the handles.
    EXPECT_EQ(scene.highestZ(), 7.5);

    // Called by hand because nothing was selected here to set it off. Only a and b remain in the
    // snapshot, while TopItems still lists the control point and the guide.
    scene.selItemsChanged();
    EXPECT_EQ(scene.m_topItems.size(), 2) << "the snapshot leaves out all four kinds of marks";
}

// Handles and mark are separate scene items, so taking only the rectangle out would leave them
// behind on the page.
TEST(SceneRegistry, RemovingALockedItemTakesItsMarksAlong)
{
    TvnDrawScene scene;
    auto *rect = new QRectItem(QRectF(10, 10, 40, 20), nullptr);
    scene.addItemEx(rect, -1.0);
    // An item that cannot be moved counts as locked. The flag has to be cleared before the
    // selection, since it is the selection change that makes the mark.
    rect->setFlag(QGraphicsItem::ItemIsMovable, false);
    rect->setSelected(true); // the selection change refreshes handles and the lock mark
    ASSERT_EQ(rect->m_handles.size(), 8);
    ASSERT_NE(rect->m_lockRect, nullptr);
    EXPECT_EQ(rect->m_lockRect->pos(), rect->sceneBoundingRect().topLeft());

    scene.removeItemEx(rect);
    // The mark is dropped and its pointer cleared, while the handles stay listed for reuse; the
    // two are treated differently on removal.
    EXPECT_EQ(rect->m_lockRect, nullptr);
    EXPECT_TRUE(scene.items().isEmpty());
    EXPECT_EQ(rect->m_handles.size(), 8) << "the list is kept for when the item comes back";

    // A null item is accepted and does nothing.
    scene.removeItemEx(nullptr);
    // Once out of the scene, the handles and the item are no longer deleted with it, so the test
    // has to free both.
    qDeleteAll(rect->m_handles);
    delete rect;
}

TEST(SceneRegistry, HandleRefreshFollowsSelectionAndKeepsVisibility)
{
    TvnDrawScene scene;
    auto *a = new QRectItem(QRectF(0, 0, 40, 20), nullptr);
    auto *b = new QElipseItem(QRectF(100, 100, 30, 30));
    auto *frame = new QRectItem(QRectF(0, 0, 200, 200), nullptr);
    // The selection frame is recognised by this name in the item's data, not by its class: it is a
    // QRectItem like a.
    frame->setData(ItemNameKey, QStringLiteral("BOUNDRECT"));
    scene.addItemEx(a, -1.0);
    scene.addItemEx(b, -1.0);
    scene.addItemEx(frame, -1.0);

    a->setSelected(true);
    b->setSelected(true);
    frame->setSelected(true);
    EXPECT_EQ(a->m_handles.size(), 8);
    EXPECT_EQ(b->m_handles.size(), 8);
    EXPECT_TRUE(frame->m_handles.isEmpty()) << "the selection frame never gets handles";
    EXPECT_EQ(frame->m_lockRect, nullptr);

    // Marks a as the reference item among the selected ones, which shows in the colour of its
    // handles further down.
    scene.setItemEditFlag(a, true);
    EXPECT_TRUE(scene.itemEditFlag(a));
    b->setSelected(false); // refresh without keep: b's handles hide
    for (QGraphicsItem *h : b->m_handles)
        EXPECT_FALSE(h->isVisible());
    EXPECT_TRUE(scene.itemEditFlag(a)) << "a stays selected and keeps the flag";

    a->moveBy(10, 5);
    // Moving does not change the selection, so nothing has refreshed the handles yet; this call
    // moves them without showing those of b again.
    scene.refreshHandlePositions();
    // The expected corner is taken from the bounding rectangle, the frame the handles sit on, less
    // the 3 units by which a square starts before its point.
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(a->m_handles[0])->rect().topLeft(),
              a->sceneBoundingRect().topLeft() - QPointF(3, 3));
    EXPECT_EQ(static_cast<QGraphicsRectItem *>(a->m_handles[0])->brush().color(), QColor(Qt::black))
        << "the reference item shows black handles";
    for (QGraphicsItem *h : b->m_handles)
        EXPECT_FALSE(h->isVisible()) << "hidden handles stay hidden";

    scene.clearSelection();
    EXPECT_FALSE(scene.itemEditFlag(a)) << "an unselected item loses the edit flag";

    // The framework takes a deleted item out of the scene, but the scene's own snapshot may still
    // hold its address. The refresh must leave such an entry alone instead of following it.
    delete b; // gone behind the registry's back: the next refresh skips it
    scene.refreshHandles(false);
    // A framework item without the drawn-item base has nowhere to keep the flag: setting it is
    // ignored and reading it gives false.
    QGraphicsSimpleTextItem plain("x");
    scene.setItemEditFlag(&plain, true);
    EXPECT_FALSE(scene.itemEditFlag(&plain));
}

namespace {

// Three top items with the given z values, topmost first after construction.
struct Stack {
    // The values must be passed in falling order for the first item to be the topmost. The scene
    // owns the items; the list only remembers them in the order they were made.
    explicit Stack(std::initializer_list<double> zs)
    {
        for (double z : zs) {
            auto *item = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
            scene.addItemEx(item, z);
            items.append(item);
        }
    }
    // Lists the z values by original place, not by stacking order: {2, 1, 3} means that the item
    // made last is now on top.
    QList<double> zs() const
    {
        QList<double> out;
        for (QGraphicsItem *item : items)
            out << item->zValue();
        return out;
    }
    TvnDrawScene scene;
    QList<QGraphicsItem *> items;
};

} // namespace

// A move reorders the list of top items and then numbers it from the count down to 1. Sending the
// last of {5, 3, 1} to the top gives the order third, first, second with z 3, 2, 1, read back as
// {2, 1, 3}. One step up or down at the end of the stack returns before the numbering, so the old
// values stay; moving to the bottom numbers even when the item is there already.
TEST(ZOrder, RenumbersTopItemsAfterEachMove)
{
    struct Case { const char *what; int index; int move; QList<double> expected; };
    const Case cases[] = {
        {"to top from the bottom", 2, ZToTop, {2, 1, 3}},
        {"to bottom from the top", 0, ZToBottom, {1, 3, 2}},
        {"to bottom when lowest renumbers", 2, ZToBottom, {3, 2, 1}},
        {"one up from the middle", 1, ZOneUp, {2, 3, 1}},
        {"one down from the middle", 1, ZOneDown, {3, 1, 2}},
        {"one up when topmost changes nothing", 0, ZOneUp, {5, 3, 1}},
        {"one down when lowest changes nothing", 2, ZOneDown, {5, 3, 1}},
        {"an unknown move only renumbers", 1, 7, {3, 2, 1}},
    };
    for (const Case &c : cases) {
        // A fresh stack for each case, since a move rewrites the z values of all three items.
        Stack s{5, 3, 1};
        s.scene.changeZOrder(s.items[c.index], ZOrderMove(c.move));
        EXPECT_EQ(s.zs(), c.expected) << c.what;
    }

    Stack equal{2, 2};
    const QList<QGraphicsItem *> before = equal.scene.TopItems();
    // An unknown move changes no place but still numbers the items, so the two equal values become
    // 2 and 1. Numbering in any other order would swap what the user sees on top.
    equal.scene.changeZOrder(before.last(), ZOrderMove(9));
    EXPECT_EQ(equal.scene.TopItems(), before) << "equal z values keep the framework's order";
    EXPECT_NE(before.first()->zValue(), before.last()->zValue());

    // Never added to a scene. Unlike an unknown move, an unknown item must not even cause the
    // numbering.
    QRectItem outside;
    Stack s{5, 3, 1};
    s.scene.changeZOrder(&outside, ZToTop);
    EXPECT_EQ(s.zs(), (QList<double>{5, 3, 1})) << "an item that is not a top item changes nothing";

    // The single selected item is given only when exactly one is selected; none and two both give
    // null.
    s.scene.clearSelection();
    EXPECT_EQ(s.scene.singleSelectedItem(), nullptr);
    s.items[1]->setSelected(true);
    EXPECT_EQ(s.scene.singleSelectedItem(), s.items[1]);
    s.items[0]->setSelected(true);
    EXPECT_EQ(s.scene.singleSelectedItem(), nullptr);
}

namespace {

// Draws the page at one pixel per scene unit, so pixel (50, 30) is the scene point (50, 30). The
// image starts in the odd colour (1, 2, 3), which no test uses for a fill: finding it afterwards
// proves that nothing was painted there.
QImage renderPage(TvnDrawScene &scene, int w = 100, int h = 60)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QColor(1, 2, 3));
    QPainter painter(&image);
    // Without this, a background drawn as a shape could get an outline in the painter's default
    // pen, which would spoil the pixels checked at the edges.
    painter.setPen(Qt::NoPen);
    scene.render(&painter, QRectF(0, 0, w, h), QRectF(0, 0, w, h));
    return image;
}

} // namespace

// The same pattern number means different things by scene kind: a screen draws with the number
// plus 1, a keyboard (kind 2) with the number itself. So 0 is a solid fill for the one and no fill
// for the other.
TEST(SceneBackground, ColourPatternAndPictureFills)
{
    TvnDrawScene screen;
    screen.setPageRect(0, 0, 100, 60);
    screen.m_backColor = QColor(200, 10, 10);
    screen.m_frontColor = QColor(10, 10, 200);
    screen.m_nPattern = 0; // drawing index 1 for a screen: solid back colour
    EXPECT_EQ(renderPage(screen).pixelColor(50, 30), QColor(200, 10, 10));

    TvnDrawScene keyboard;
    keyboard.m_kind = 2;
    keyboard.setPageRect(0, 0, 100, 60);
    keyboard.m_backColor = QColor(200, 10, 10);
    keyboard.m_nPattern = 0; // drawing index 0: no fill
    EXPECT_EQ(renderPage(keyboard).pixelColor(50, 30), QColor(1, 2, 3));

    // Pattern 13 (index 13 for a keyboard): radial, focal point on the middle of the left edge,
    // so the left edge's middle is the back colour and the centre is well into the gradient.
    keyboard.m_frontColor = QColor(10, 10, 200);
    keyboard.m_nPattern = 13;
    const QImage radial = renderPage(keyboard);
    EXPECT_GT(radial.pixelColor(0, 30).red(), 185);
    // Blue runs from 10 to 200, so 80 to 130 means between about 37 and 63 percent of the way to
    // the front colour. The wide range leaves room for rounding in the gradient.
    EXPECT_GT(radial.pixelColor(50, 30).blue(), 80);
    EXPECT_LT(radial.pixelColor(50, 30).blue(), 130);
    keyboard.m_nPattern = 12; // focal point at the centre
    EXPECT_GT(renderPage(keyboard).pixelColor(50, 30).red(), 185);
    keyboard.m_nPattern = 14;
    EXPECT_EQ(renderPage(keyboard).pixelColor(50, 30), QColor(1, 2, 3)) << "no brush for other indexes";

    // Pattern 1 of a screen (index 2): from the front colour on the left to the back colour.
    screen.m_nPattern = 1;
    const QImage linear = renderPage(screen);
    // Red is 10 in the front colour and 200 in the back colour, so a low value on the left and a
    // high one on the right fix the direction of the gradient.
    EXPECT_LT(linear.pixelColor(0, 30).red(), 40);
    EXPECT_GT(linear.pixelColor(99, 30).red(), 170);

    TvnDrawScene empty;
    empty.setPageRect(0, 0, 0, 60);
    empty.m_backColor = QColor(200, 10, 10);
    EXPECT_EQ(renderPage(empty).pixelColor(50, 30), QColor(1, 2, 3)) << "a page of width 0 is not filled";
}

// The picture is read when the page is drawn and then kept in m_picture; the dirty flag decides
// whether the next drawing reads the path again.
TEST(SceneBackground, PictureFromItsPathWithAColourFallback)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("back.png");
    QImage picture(10, 6, QImage::Format_ARGB32);
    picture.fill(QColor(0, 180, 0));
    ASSERT_TRUE(picture.save(path));

    TvnDrawScene scene;
    scene.setPageRect(0, 0, 100, 60);
    scene.m_backColor = QColor(200, 10, 10);
    scene.m_nBackMode = 1;
    scene.m_sPicturePath = path;
    // The picture is only 10 by 6, so a pixel at (90, 50) would miss it if it were drawn once at
    // its own size.
    EXPECT_EQ(renderPage(scene).pixelColor(90, 50), QColor(0, 180, 0)) << "stretched over the page";
    EXPECT_FALSE(scene.m_bPictureDirty);
    // The picture was saved with an alpha channel; the copy the scene keeps has none.
    EXPECT_EQ(scene.m_picture.format(), QImage::Format_RGB32);

    // Another file is read only when the dialogs mark the picture dirty.
    const QString other = dir.filePath("other.png");
    picture.fill(QColor(0, 0, 180));
    ASSERT_TRUE(picture.save(other));
    scene.m_sPicturePath = other;
    // The new path alone changes nothing: the green picture kept from the first drawing is still
    // used.
    EXPECT_EQ(renderPage(scene).pixelColor(50, 30), QColor(0, 180, 0));
    scene.m_bPictureDirty = true;
    EXPECT_EQ(renderPage(scene).pixelColor(50, 30), QColor(0, 0, 180));

    // A missing file and a file that is no picture fall back to the colour fill.
    for (const QString &bad : {dir.filePath("missing.png"), dir.filePath("broken.png")}) {
        if (bad.endsWith("broken.png")) {
            QFile f(bad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Starts like a PNG but holds no image data, so the file opens and the decoding fails.
            // The other path is never created, which covers the failure to open.
            f.write("\x89PNG truncated");
        }
        scene.m_sPicturePath = bad;
        // Needed in each round, as otherwise the path would not be read and the picture kept from
        // before would be drawn.
        scene.m_bPictureDirty = true;
        EXPECT_EQ(renderPage(scene).pixelColor(50, 30), QColor(200, 10, 10)) << qPrintable(bad);
        // In the first round the blue picture was still held, so a null image shows that a failed
        // read drops the old picture rather than keeping it.
        EXPECT_TRUE(scene.m_picture.isNull());
    }
}
