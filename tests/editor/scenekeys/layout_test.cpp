// Same size, the six alignments and the two spacings.
#include "keysfixture.h"

#include <QGraphicsPixmapItem>
#include <QLinearGradient>

#include "qelipseitem.h"
#include "qpolygonitem.h"


namespace {

// Holds what the scene reported through itemsMoved. The count adds up over the emissions, while
// both lists are overwritten and so describe the latest one only; old[i] is the former position of
// items[i].
struct Moves
{
    int count = 0;
    QList<QGraphicsItem *> items;
    QList<QPointF> old;
};

// Returns a heap record that the caller owns. The lambda keeps the bare pointer and the connection
// lasts as long as the scene, so a caller that frees the record while the scene can still emit has
// to disconnect first.
Moves *watch(TvnDrawScene *scene)
{
    auto *m = new Moves;
    QObject::connect(scene, &TvnDrawScene::itemsMoved, scene,
                     [m](TvnDrawScene *, QList<QGraphicsItem *> items, QList<QPointF> old) {
                         ++m->count;
                         m->items = items;
                         m->old = old;
                     });
    return m;
}

} // namespace

// Each case: item boxes (left, top, width, height, movable), the operation, and the expected
// leading edges (left or top) afterwards.
struct AlignCase
{
    const char *name;
    QVector<QRectF> boxes;
    QVector<bool> movable;
    void (TvnDrawScene::*operation)();
    // True when the operation changes y, so that expected holds top edges. The "horizontal centre
    // line" case is therefore vertical: it brings the centres to one height.
    bool vertical;
    // One edge per box, in the order of the boxes and not of their places. Spacing keeps the
    // outermost items and makes the gaps equal. Unsorted tops 90, 0, 40, 10 of height 10 span 100,
    // leaving 60 for three gaps of 20, so the places are 0, 30, 60, 90 and the list reads 90, 0,
    // 60, 30. Overlapping boxes give a negative gap: widths 50, 50, 10 in a span of 70 leave -40,
    // or -20 each, hence 0, 30, 60.
    QVector<double> expected;
};

TEST_F(KeysTest, AlignmentAndSpacingTable)
{
    // Alignment works from the joint box of the selection. For "bottom" the lowest edge is 150, so
    // heights 20 and 50 give tops 130 and 100; for the centre lines the middle is 75, which gives
    // 75 - 10 = 65 and 75 - 25 = 50. A locked item still counts: its top at 5 draws the others
    // there, and in the spacing case it uses up the slot at 30 while staying at 15, so the next
    // item goes to 60.
    const AlignCase cases[] = {
        {"top", {{0, 40, 10, 10}, {20, 10, 10, 10}, {40, 25, 10, 10}}, {true, true, true},
         &TvnDrawScene::setTopAlign, true, {10, 10, 10}},
        {"top with a locked item", {{0, 40, 10, 10}, {20, 10, 10, 10}, {40, 5, 10, 10}}, {true, true, false},
         &TvnDrawScene::setTopAlign, true, {5, 5, 5}},
        {"bottom", {{0, 0, 10, 20}, {20, 100, 10, 50}}, {true, true}, &TvnDrawScene::setBottomAlign, true,
         {130, 100}},
        {"left", {{30, 0, 10, 10}, {12.5, 20, 10, 10}}, {true, true}, &TvnDrawScene::setLeftAlign, false,
         {12.5, 12.5}},
        {"right", {{0, 0, 20, 10}, {100, 20, 50, 10}}, {true, true}, &TvnDrawScene::setRightAlign, false,
         {130, 100}},
        {"horizontal centre line", {{0, 0, 10, 20}, {20, 100, 10, 50}}, {true, true},
         &TvnDrawScene::setHCenterAlign, true, {65, 50}},
        {"vertical centre line", {{0, 0, 20, 10}, {100, 20, 50, 10}}, {true, true},
         &TvnDrawScene::setVCenterAlign, false, {65, 50}},
        {"vertical spacing", {{0, 0, 10, 20}, {0, 10, 10, 20}, {0, 100, 10, 20}}, {true, true, true},
         &TvnDrawScene::setVSpacingAlign, true, {0, 50, 100}},
        {"vertical spacing unsorted", {{0, 90, 5, 10}, {0, 0, 5, 10}, {0, 40, 5, 10}, {0, 10, 5, 10}},
         {true, true, true, true}, &TvnDrawScene::setVSpacingAlign, true, {90, 0, 60, 30}},
        {"horizontal spacing with a locked middle item",
         {{0, 0, 10, 5}, {15, 0, 10, 5}, {30, 0, 10, 5}, {90, 0, 10, 5}}, {true, false, true, true},
         &TvnDrawScene::setHSpacingAlign, false, {0, 15, 60, 90}},
        {"overlapping spacing", {{0, 0, 50, 5}, {10, 0, 50, 5}, {60, 0, 10, 5}}, {true, true, true},
         &TvnDrawScene::setHSpacingAlign, false, {0, 30, 60}},
    };
    for (const AlignCase &c : cases) {
        scene.clear();
        std::unique_ptr<Moves> moves(watch(&scene));
        QList<QGraphicsItem *> items;
        QList<QPointF> before;
        for (int i = 0; i < c.boxes.size(); ++i) {
            // Items whose bounds do not start at their origin.
            auto *item = new QGraphicsRectItem(QRectF(-3, -4, c.boxes[i].width(), c.boxes[i].height()));
            // Without a pen the bounding rectangle equals the rectangle itself, so the edges can
            // be compared with the table's numbers exactly.
            item->setPen(Qt::NoPen);
            // Cancels the rectangle's own offset of (-3, -4), which puts its scene corner on the
            // box: a left of 12.5 needs position 15.5. An operation that took the position for the
            // edge would miss by 3 or 4.
            item->setPos(c.boxes[i].x() + 3, c.boxes[i].y() + 4);
            // Has to come before setSelected, which ignores an item that lacks this flag.
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setFlag(QGraphicsItem::ItemIsMovable, c.movable[i]);
            scene.addItemEx(item, -1.0);
            item->setSelected(true);
            items << item;
            before << item->pos();
        }
        (scene.*c.operation)();
        for (int i = 0; i < items.size(); ++i) {
            const QRectF r = items[i]->sceneBoundingRect();
            EXPECT_DOUBLE_EQ(c.vertical ? r.top() : r.left(), c.expected[i]) << c.name << " item " << i;
            EXPECT_DOUBLE_EQ(c.vertical ? r.left() : r.top(), c.vertical ? c.boxes[i].x() : c.boxes[i].y())
                << c.name << ": the other axis stays";
        }
        // One command gives one signal for the whole selection, not one per item.
        ASSERT_EQ(moves->count, 1) << c.name;
        // Locked items are in the reported list too, although they did not move.
        EXPECT_EQ(moves->items.size(), items.size());
        // The reported order may differ from the order of creation, so each old position is looked
        // up by its item.
        for (int i = 0; i < moves->items.size(); ++i)
            EXPECT_EQ(moves->old[i], before[items.indexOf(moves->items[i])]) << c.name;
        // The record dies at the end of this pass, and the next pass works on the same scene. The
        // null receiver drops every connection to this signal, not only the one made by watch.
        QObject::disconnect(&scene, &TvnDrawScene::itemsMoved, nullptr, nullptr);
    }
}

// Aligning is tried with one item and spacing with two, each one short of what it needs; neither
// may move an item or emit the signal.
TEST_F(KeysTest, TooSmallASelectionChangesNothing)
{
    std::unique_ptr<Moves> moves(watch(&scene));
    auto *a = box(0, 0, 10, 10);
    auto *b = box(50, 30, 10, 10);
    a->setSelected(true);
    scene.setLeftAlign();
    scene.setBottomAlign();
    b->setSelected(true);
    scene.setHSpacingAlign();
    scene.setVSpacingAlign();
    EXPECT_EQ(moves->count, 0);
    EXPECT_EQ(a->pos(), QPointF(0, 0));
    EXPECT_EQ(b->pos(), QPointF(50, 30));
}

TEST_F(KeysTest, SpacingTakesTheFirst200Items)
{
    std::unique_ptr<Moves> moves(watch(&scene));
    QList<QGraphicsItem *> all;
    for (int i = 0; i < 250; ++i) {
        // 37 and 500 share no factor, so the 250 tops are all different and out of order: item 13
        // lies at 481 and item 14 at 18.
        auto *item = box(0, (i * 37) % 500, 5, 1);
        item->setSelected(true);
        all << item;
    }
    QHash<QGraphicsItem *, QPointF> before;
    for (QGraphicsItem *item : all)
        before[item] = item->pos();
    scene.setVSpacingAlign();
    ASSERT_EQ(moves->count, 1);
    // All 250 are reported, though only the first 200 take part in the spacing.
    EXPECT_EQ(moves->items.size(), 250);
    // The scene's selection list has no fixed order from one call to the next; the reported
    // list is the one the spacing worked through.
    const QList<QGraphicsItem *> order = moves->items;
    EXPECT_EQ(moves->old.size(), 250);
    for (int i = 200; i < order.size(); ++i)
        EXPECT_EQ(order[i]->pos(), before[order[i]]) << "beyond the first 200 nothing moves";
    // The 200 taking part end evenly spaced.
    QVector<double> tops;
    for (int i = 0; i < 200; ++i)
        tops << order[i]->sceneBoundingRect().top();
    // The reported order is not the order of place, so the tops are sorted before neighbours are
    // compared.
    std::sort(tops.begin(), tops.end());
    // Starts at 2 because the distance between the first two is the measure for the rest. Equal
    // heights make equal gaps show as equal distances between tops.
    for (int i = 2; i < tops.size(); ++i)
        EXPECT_NEAR(tops[i] - tops[i - 1], tops[1] - tops[0], 1e-9);
}

TEST_F(KeysTest, SameSizeFromTheLeftmostItem)
{
    struct Case {
        void (TvnDrawScene::*operation)();
        QSizeF other;
    } cases[] = {{&TvnDrawScene::sameWidth, {100, 20}},
                 {&TvnDrawScene::sameHeight, {50, 40}},
                 {&TvnDrawScene::sameWidthHeight, {100, 40}}};
    for (const Case &c : cases) {
        scene.clear();
        auto *left = box(10, 10, 100, 40);
        auto *other = box(200, 30, 50, 20);
        left->setSelected(true);
        other->setSelected(true);
        // The reference mark sits on the other item: the size still comes from the leftmost.
        scene.setItemEditFlag(other, true);
        (scene.*c.operation)();
        // Only the size may change; the corner stays at (200, 30).
        EXPECT_EQ(other->sceneBoundingRect(), QRectF(QPointF(200, 30), c.other));
        EXPECT_EQ(left->sceneBoundingRect(), QRectF(10, 10, 100, 40)) << "the reference keeps its size";
    }
}

TEST_F(KeysTest, SameSizeLeavesLockedEmptyAndPictureItemsAndNeedsAMark)
{
    auto *left = box(0, 0, 100, 40);
    auto *locked = box(200, 0, 50, 20, false);
    auto *flat = box(300, 0, 0, 20);
    QPixmap pixels(30, 10);
    pixels.fill(Qt::red);
    auto *picture = new QGraphicsPixmapItem(pixels);
    picture->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    picture->setPos(400, 0);
    scene.addItemEx(picture, -1.0);
    const QSizeF pictureSize = picture->sceneBoundingRect().size();
    auto *loose = box(500, 0, 50, 20);
    // The casts give the braced list one element type, without which the loop could not deduce it.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(left), static_cast<QGraphicsItem *>(locked),
                                static_cast<QGraphicsItem *>(flat), static_cast<QGraphicsItem *>(picture),
                                static_cast<QGraphicsItem *>(loose)})
        item->setSelected(true);

    scene.sameWidth();
    EXPECT_EQ(loose->sceneBoundingRect().width(), 50) << "no item carries the reference mark";

    scene.setItemEditFlag(left, true);
    scene.sameWidthHeight();
    // Shows that the command really ran, so that the unchanged sizes below mean something.
    EXPECT_EQ(loose->sceneBoundingRect().size(), QSizeF(100, 40));
    EXPECT_EQ(locked->sceneBoundingRect().size(), QSizeF(50, 20));
    EXPECT_EQ(flat->sceneBoundingRect().width(), 0);
    EXPECT_EQ(picture->sceneBoundingRect().size(), pictureSize);
}

// The same-size commands give the polygon and the ellipse their new outline only: a gradient
// fill stays laid as it was over the old outline.
TEST_F(KeysTest, SameSizeKeepsTheFillOfPolygonsAndEllipses)
{
    struct Case {
        const char *what;
        QAbstractGraphicsShapeItem *(*make)();
    } cases[] = {
        {"polygon",
         [] {
             auto *p = new QPolygonItem(QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(50, 20), QPointF(0, 20)}));
             p->setPattern(2);
             return static_cast<QAbstractGraphicsShapeItem *>(p);
         }},
        {"ellipse",
         [] {
             auto *e = new QElipseItem(QRectF(0, 0, 50, 20));
             e->setPattern(2);
             return static_cast<QAbstractGraphicsShapeItem *>(e);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        scene.clear();
        auto *left = box(10, 10, 100, 40);
        QAbstractGraphicsShapeItem *shape = c.make();
        shape->setPos(200, 30);
        shape->setFlag(QGraphicsItem::ItemIsSelectable, true);
        shape->setFlag(QGraphicsItem::ItemIsMovable, true);
        scene.addItemEx(shape, -1.0);
        const QGradient *laid = shape->brush().gradient();
        ASSERT_NE(laid, nullptr);
        ASSERT_EQ(laid->type(), QGradient::LinearGradient);
        // Copied by value, since the pointer leads into the item's brush, which the command could
        // replace. The cast relies on the type check above.
        const QLinearGradient before = *static_cast<const QLinearGradient *>(laid);
        const double widthBefore = shape->sceneBoundingRect().width();
        left->setSelected(true);
        shape->setSelected(true);
        scene.setItemEditFlag(left, true);

        scene.sameWidth();
        // The width should grow by about 50, from 50 to 100; the bound of 40 leaves room for the
        // pen's share.
        EXPECT_GT(shape->sceneBoundingRect().width(), widthBefore + 40) << "the outline took the new width";
        const QGradient *now = shape->brush().gradient();
        ASSERT_NE(now, nullptr);
        const auto *after = static_cast<const QLinearGradient *>(now);
        EXPECT_EQ(after->start(), before.start());
        EXPECT_EQ(after->finalStop(), before.finalStop());
    }
}
