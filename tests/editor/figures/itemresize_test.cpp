/*
 * Checks that asking an item for a width or height through ItemModifier changes its scene bounds
 * while the top-left corner stays, and that resizeItemGroup scales a group's children about the
 * side away from the dragged handle. A constant table of factories supplies fresh items that fill
 * the same 40 x 20 scene rectangle, so one set of checks can run over unlike kinds. The later
 * tests build their own items for what the table leaves out: thick and transparent pens, line end
 * marks, whole-number text heights, nesting and rotation. Results are read back from bounds,
 * rects, paths and pixmaps, and the tests share no mutable state.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsSvgItem>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtMath>
#include <functional>

#include "groupresize.h"
#include "itemmodifier.h"
#include "qelipseitem.h"
#include "qfoldlineitem.h"
#include "qitemgroup.h"
#include "qlinecircleitem.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qpolygonitem.h"
#include "qarcitem.h"
#include "qroundedrectbasic.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "tvndatastream.h"

namespace {

// Compares side by side with an absolute tolerance, because a size reached through a ratio can
// differ from the requested one in its last digits.
void expectRect(const QRectF &actual, const QRectF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

// Returns a heap item without a parent: the caller must delete it or hand it to a group. With the
// default pen of 1 the scene bounds equal r; a wider pen adds half its width on each side.
QRectItem *rectAt(const QRectF &r, int penWidth = 1)
{
    auto *rect = new QRectItem(r, nullptr);
    rect->setLineWidth(penWidth);
    return rect;
}

// Makes a rounded shape whose outer edge, pen included, fills r. As in rectAt, ownership goes to
// the caller.
template <class T>
T *rounded(const QRectF &r, int penWidth = 1)
{
    auto *item = new T();
    // The width has to be set before the rectangle, since setRectKeepPen takes half the pen off
    // each side: a 100 x 50 request with pen 4 is stored as (2, 2, 96, 46).
    item->setLineWidth(penWidth);
    item->setRectKeepPen(r);
    return item;
}

QArcItem *arcAt(const QRectF &r)
{
    auto *arc = new QArcItem();
    arc->setRect(r);
    return arc;
}

// The width and height attributes give the svg item its natural 40 x 20 size; the factory sets no
// size of its own.
const char kSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                    "<rect width='40' height='20' fill='red'/></svg>";

// One item of each kind whose bounds are exact (one-pixel pens; path items are stroked and
// have tests of their own), drawn
// at (10, 20) and 40 x 20 in the scene.
struct Kind
{
    const char *name;
    // Builds a new item at each call, so a resize in one test can't leak into the next. The raw
    // pointer belongs to the caller.
    std::function<QGraphicsItem *()> make;
};

const Kind kKinds[] = {
    {"rectangle", [] { return rectAt(QRectF(10, 20, 40, 20)); }},
    {"ellipse", [] { return new QElipseItem(QRectF(10, 20, 40, 20)); }},
    {"text", [] { return new QSimpleTextItem(QRectF(10, 20, 40, 20), QStringLiteral("t")); }},
    {"picture",
     [] {
         QPixmap source(4, 4);
         source.fill(Qt::blue);
         auto *picture = new QPixmapItem(source, QSize(40, 20));
         picture->setPos(10, 20);
         // The rectangle is taken from the scene bounds, so it must follow setPos; taken earlier
         // it would describe a picture at the origin.
         picture->setRect(picture->sceneBoundingRect());
         return picture;
     }},
    {"polygon",
     [] {
         auto *polygon = new QPolygonItem(QPolygonF({QPointF(10, 20), QPointF(50, 20), QPointF(10, 40)}));
         polygon->setLineWidth(1);
         return polygon;
     }},
    {"rounded rectangle", [] { return rounded<QRoundedRect>(QRectF(10, 20, 40, 20)); }},
    {"Basic rounded rectangle", [] { return rounded<QRoundedRectBasic>(QRectF(10, 20, 40, 20)); }},
    {"arc", [] { return arcAt(QRectF(10, 20, 40, 20)); }},
    {"group",
     [] {
         // The four children tile the common rectangle: the top strip spans y 20 to 30, the three
         // others share y 30 to 40 and x 10 to 50. Their union is therefore (10, 20, 40, 20),
         // though no child has that size.
         auto *group = new QItemGroup();
         group->addToGroup(rectAt(QRectF(10, 20, 40, 10)));
         group->addToGroup(new QElipseItem(QRectF(30, 30, 20, 10)));
         group->addToGroup(rounded<QRoundedRect>(QRectF(10, 30, 10, 10)));
         group->addToGroup(arcAt(QRectF(20, 30, 10, 10)));
         return group;
     }},
    {"svg picture",
     [] {
         auto *svg = new QGraphicsSvgItem();
         // setSharedRenderer doesn't take ownership, so the renderer is made a child of the item
         // and is deleted with it.
         svg->setSharedRenderer(new QSvgRenderer(QByteArray(kSvg), svg));
         svg->setPos(10, 20);
         return svg;
     }},
};

} // namespace

TEST(ItemResize, EveryKindTakesTheRequestedSizeAboutItsTopLeftCorner)
{
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<QGraphicsItem> item(kind.make());
        // The expected values below assume this start; a factory that misses it should stop the
        // test here and not look like a resize failure.
        ASSERT_EQ(item->sceneBoundingRect(), QRectF(10, 20, 40, 20));
        ItemModifier modifier(item.get());
        // The factor is 100 / 40 = 2.5 about x = 10, so the right edge goes from 50 to 110 while
        // the height stays 20.
        modifier.setWidth(100);
        expectRect(item->sceneBoundingRect(), QRectF(10, 20, 100, 20));
        modifier.setHeight(50); // measured as the first call left it
        expectRect(item->sceneBoundingRect(), QRectF(10, 20, 100, 50));
    }
}

TEST(ItemResize, SizesOfZeroOrLessAndItemsWithoutSizeAreRefused)
{
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<QGraphicsItem> item(kind.make());
        ItemModifier modifier(item.get());
        // NaN needs its own case because every ordered comparison with it is false: a test such as
        // size <= 0 would let it through. The same modifier takes all six calls, so a small change
        // from any of them still shows in the check after the loop.
        for (double bad : {0.0, -10.0, qQNaN()}) {
            modifier.setWidth(bad);
            modifier.setHeight(bad);
        }
        EXPECT_EQ(item->sceneBoundingRect(), QRectF(10, 20, 40, 20));
    }

    // A group without children has no extent to form a ratio from; the call must return without
    // adding anything.
    QItemGroup empty;
    ItemModifier(&empty).setHeight(50);
    EXPECT_TRUE(empty.childItems().isEmpty());

    // A height of 0 would make the factor 30 / 0, so the item has to keep its rectangle even
    // though the requested height is valid.
    QSimpleTextItem flat(QRectF(0, 0, 40, 0), QStringLiteral("flat"));
    ItemModifier(&flat).setHeight(30);
    EXPECT_EQ(flat.boundingRect(), QRectF(0, 0, 40, 0));
}

TEST(ItemResize, ThickRectangleFrameEndsExactlyTheRequestedHeight)
{
    QRectItem rect(QRectF(0, 0, 100, 50), nullptr);
    rect.setLineWidth(2);
    rect.setPos(10, 10);
    // The pen of 2 adds 1 on each side of the 100 x 50 rectangle, and the position adds 10.
    ASSERT_EQ(rect.sceneBoundingRect(), QRectF(9, 9, 102, 52));
    // Only the frame's inner part may grow. Doubling the rectangle from 50 to 100 would give 100 +
    // 2 = 102 on screen; the rectangle must become 102 high so that the pen brings it to 104.
    ItemModifier(&rect).setHeight(104);
    EXPECT_EQ(rect.rect(), QRectF(0, 0, 100, 102));
    EXPECT_EQ(rect.sceneBoundingRect(), QRectF(9, 9, 102, 104));
}

TEST(ItemResize, RectangleWithoutALineIsMeasuredWithItsPenWidth)
{
    // A transparent frame keeps its width: the size counts half of it on every side, as the
    // pen-keeping setter takes it off again, so asking for a size gives it and asking for the
    // same size again changes nothing.
    QRectItem rect(QRectF(0, 0, 100, 50), nullptr);
    rect.setLineWidth(4);
    rect.setLineType(0);
    rect.setPos(10, 10);
    EXPECT_EQ(rect.sceneBoundingRect(), QRectF(8, 8, 104, 54));
    ItemModifier modifier(&rect);
    // Both sizes are the present ones, 50 + 4 and 100 + 4, so the rectangle must come back
    // unchanged. Measuring without the pen but setting with it would shrink it here.
    modifier.setHeight(54);
    modifier.setWidth(104);
    EXPECT_EQ(rect.rect(), QRectF(0, 0, 100, 50));
    // 104 less the pen width of 4 leaves a rectangle 100 high.
    modifier.setHeight(104);
    EXPECT_EQ(rect.rect(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(rect.sceneBoundingRect(), QRectF(8, 8, 104, 104));

    // Inside a composite the same frame keeps its size through a resize that asks for none.
    QItemGroup group;
    auto *frame = rectAt(QRectF(0, 0, 100, 50), 4);
    frame->setLineType(0);
    group.addToGroup(frame);
    const QRectF before = group.sceneBoundingRect();
    // The requested height is the group's own, so the factor is 1 and the child's rectangle must
    // survive being measured and set again.
    ItemModifier(&group).setHeight(before.height());
    EXPECT_EQ(frame->rect(), QRectF(0, 0, 100, 50));
    EXPECT_EQ(group.sceneBoundingRect(), before);
}

TEST(ItemResize, RoundedRectanglesEndExactlyTheRequestedSize)
{
    // A thick pen used to leave the plain twin a pen width taller than asked for.
    std::unique_ptr<QRoundedRect> plain(rounded<QRoundedRect>(QRectF(0, 0, 100, 50), 3));
    std::unique_ptr<QRoundedRect> basic(rounded<QRoundedRectBasic>(QRectF(0, 0, 100, 50), 3));
    // Both shapes go through the same steps by way of the base type, so a difference between them
    // shows as a failure of one.
    for (QRoundedRect *item : {plain.get(), basic.get()}) {
        item->setPos(10, 10);
        const QRectF before = item->sceneBoundingRect();
        ItemModifier modifier(item);
        modifier.setHeight(80);
        EXPECT_NEAR(item->sceneBoundingRect().height(), 80, 1e-6);
        modifier.setWidth(150);
        EXPECT_NEAR(item->sceneBoundingRect().width(), 150, 1e-6);
        EXPECT_NEAR(item->sceneBoundingRect().top(), before.top(), 1e-6);
        EXPECT_NEAR(item->sceneBoundingRect().left(), before.left(), 1e-6);
        // The pen keeps its width; the shape grows around it and the line isn't scaled along.
        EXPECT_EQ(item->getLineWidth(), 3);
    }
}

TEST(ItemResize, RoundedRectangleWithoutALineIsMeasuredWithItsPenWidth)
{
    // A transparent frame keeps the width the user gave it, and the pen-keeping setter takes
    // half of it off each side: the shape's size counts it too, so asking for its own size
    // changes nothing and asking for a size gives that size.
    std::unique_ptr<QRoundedRect> plain(rounded<QRoundedRect>(QRectF(0, 0, 100, 50), 4));
    std::unique_ptr<QRoundedRect> basic(rounded<QRoundedRectBasic>(QRectF(0, 0, 100, 50), 4));
    for (QRoundedRect *item : {plain.get(), basic.get()}) {
        item->setLineType(0);
        item->setPos(10, 10);
        EXPECT_EQ(item->sceneBoundingRect(), QRectF(10, 10, 100, 50));
        ItemModifier modifier(item);
        // Repeating the no-change request makes a drift add up: losing one pen width a round would
        // cost 12 after three rounds.
        for (int i = 0; i < 3; ++i) {
            modifier.setHeight(50);
            modifier.setWidth(100);
        }
        // These fields hold the rectangle inside the pen: half of 4 in from the left and top, and
        // 4 less in each direction. Adding the pen back gives the 100 x 50 bounds.
        EXPECT_EQ(QRectF(item->left, item->top, item->width, item->height), QRectF(2, 2, 96, 46));
        EXPECT_EQ(item->sceneBoundingRect(), QRectF(10, 10, 100, 50));
        modifier.setHeight(80);
        EXPECT_EQ(item->sceneBoundingRect(), QRectF(10, 10, 100, 80));
        EXPECT_EQ(item->getLineWidth(), 4);
    }

    // Inside a composite the same frame keeps its size through a resize that asks for none.
    QItemGroup group;
    auto *frame = rounded<QRoundedRectBasic>(QRectF(0, 0, 100, 50), 4);
    frame->setLineType(0);
    group.addToGroup(frame);
    const QRectF before = group.sceneBoundingRect();
    for (int i = 0; i < 3; ++i)
        ItemModifier(&group).setHeight(before.height());
    // Checks the stored rectangle as well as the group's bounds, since the bounds alone wouldn't
    // show which part of them is pen.
    EXPECT_EQ(QRectF(frame->left, frame->top, frame->width, frame->height), QRectF(2, 2, 96, 46));
    EXPECT_EQ(group.sceneBoundingRect(), before);

    // A line-less pen of the one-pixel width holds no frame width and adds nothing.
    std::unique_ptr<QRoundedRect> thin(rounded<QRoundedRect>(QRectF(0, 0, 100, 50), 1));
    thin->setLineType(0);
    EXPECT_EQ(thin->boundingRect(), QRectF(0, 0, 100, 50));
}

TEST(ItemResize, PolylineScalesItsPenMarginWithIt)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(100, 0);
    QFoldLineItem line(path, nullptr);
    line.setLineWidth(2);
    // With this cap the stroke reaches half a pen past both ends, which is why the bounds run from
    // -1 to 101.
    line.setEndCap(2);
    ASSERT_EQ(line.sceneBoundingRect(), QRectF(-1, -1, 102, 2));
    // The factor is 204 / 102 = 2 about the left bound at -1, so x = 0 goes to -1 + 1 * 2 = 1 and
    // x = 100 to -1 + 101 * 2 = 201. The pen itself stays 2 wide, so the bounds end 202 wide and
    // not the 204 asked for: a polyline isn't corrected for its pen as a rectangle is.
    ItemModifier(&line).setWidth(204);
    const QPainterPath after = line.path();
    EXPECT_EQ(after.elementAt(0).x, 1.0);
    EXPECT_EQ(after.elementAt(1).x, 201.0);
    EXPECT_EQ(line.sceneBoundingRect().width(), 202.0);
}

TEST(ItemResize, LineEndMarksAreBuiltAgainEvenAtTheCurrentSize)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(100, 50);
    QFoldLineItem line(path, nullptr);
    line.setArrowType(1);
    // The end mark is part of the item's own path, so the count is one sub-path for the line and
    // one for the mark.
    const int subPaths = line.path().toSubpathPolygons(QTransform()).size();
    ASSERT_EQ(subPaths, 2);
    const QRectF before = line.sceneBoundingRect();
    // A factor of 1 still goes through the rebuilding. If the old mark were kept as ordinary line
    // geometry, the new one would raise the count to 3.
    ItemModifier(&line).setWidth(before.width());
    EXPECT_EQ(line.path().toSubpathPolygons(QTransform()).size(), 2);
    ItemModifier(&line).setWidth(before.width() * 2);
    const QList<QPolygonF> polygons = line.path().toSubpathPolygons(QTransform());
    ASSERT_EQ(polygons.size(), 2);
    // The mark sits at the line's new end.
    EXPECT_TRUE(polygons.at(1).boundingRect().adjusted(-1, -1, 1, 1).contains(polygons.at(0).last()));
}

TEST(ItemResize, CurveLineKeepsEverySegmentAndOneEndMark)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(50, 0);
    // Starting again at the same point opens a second sub-path. With the line, the cubic and the
    // mark, the path has three.
    path.moveTo(50, 0);
    path.cubicTo(60, 0, 80, 20, 100, 20);
    QLineCircleItem curve(path, nullptr);
    curve.setArrowType(1);
    const int subPaths = curve.path().toSubpathPolygons(QTransform()).size();
    ASSERT_EQ(subPaths, 3);
    // Each round resizes the result of the one before, so a mark taken for a segment, or a segment
    // dropped with the mark, changes the count. The height is read after the width was set, which
    // makes the second call a request for the current size.
    for (int round = 0; round < 3; ++round) {
        ItemModifier modifier(&curve);
        modifier.setWidth(curve.sceneBoundingRect().width() * 1.5);
        modifier.setHeight(curve.sceneBoundingRect().height());
        EXPECT_EQ(curve.path().toSubpathPolygons(QTransform()).size(), subPaths);
    }
}

TEST(ItemResize, TextHeightsAreWholeNumbers)
{
    QSimpleTextItem text(QRectF(0, 0, 100, 20), QStringLiteral("abc"));
    // The fraction is cut off and not rounded: 30.7 gives 30, where rounding would give 31.
    ItemModifier(&text).setHeight(30.7);
    EXPECT_EQ(text.boundingRect(), QRectF(0, 0, 100, 30));

    QSimpleTextItem fraction(QRectF(0, 0, 100, 20.5), QStringLiteral("abc"));
    // Asking for the present height isn't a no-op for a fractional one: 20.5 becomes 20.
    ItemModifier(&fraction).setHeight(20.5);
    EXPECT_EQ(fraction.boundingRect().height(), 20);
}

TEST(ItemResize, TextTakesEveryWholeNumberAskedFor)
{
    // Sizes whose ratio to the current one does not come back exactly when multiplied out.
    const struct {
        // Heights are cut to whole numbers, so a product just under the target would lose a whole
        // unit. For 49 to 1, 1.0 / 49 * 49 comes out slightly below 1 in doubles and would be cut
        // to 0.
        double current, asked;
        bool height;
    } cases[] = {{22, 30, true}, {25, 29, true}, {21, 51, true}, {49, 1, true}, {22, 60, false}, {29, 31, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.asked << (c.height ? " high" : " wide"));
        // The side under test gets the current size and the other is fixed at 100, which must come
        // through unchanged.
        QSimpleTextItem text(QRectF(0, 0, c.height ? 100 : c.current, c.height ? c.current : 100),
                             QStringLiteral("abc"));
        ItemModifier modifier(&text);
        if (c.height) {
            modifier.setHeight(c.asked);
            EXPECT_EQ(text.boundingRect(), QRectF(0, 0, 100, c.asked));
        } else {
            modifier.setWidth(c.asked);
            EXPECT_EQ(text.boundingRect(), QRectF(0, 0, c.asked, 100));
        }
    }
}

TEST(ItemResize, PictureKeepsItsPlaceAndItsNewSizeThroughTheStream)
{
    QPixmap source(8, 8);
    source.fill(Qt::green);
    QPixmapItem picture(source, QSize(40, 20));
    picture.setPos(5, 7);
    picture.setRect(picture.sceneBoundingRect());
    ItemModifier(&picture).setHeight(60);
    EXPECT_EQ(picture.pos(), QPointF(5, 7));
    // The pixmap itself has the new size, so the resize isn't just a transform on the item.
    EXPECT_EQ(picture.pixmap().size(), QSize(40, 60));

    QByteArray bytes;
    {
        // The block ends the writing stream before the bytes are read back.
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << &picture;
    }
    QPixmapItem loaded;
    TvnDataStream in(bytes);
    in >> &loaded;
    // The loaded item was given no size or position here, so both can only have come from the
    // stream.
    EXPECT_EQ(loaded.sceneBoundingRect(), QRectF(5, 7, 40, 60));
}

TEST(ItemResize, CompositeChildrenFollowAtEveryDepth)
{
    // The outer group lives on the stack and owns everything added to it, directly or through the
    // inner groups, so nothing is deleted by hand.
    QItemGroup outer;
    outer.addToGroup(rectAt(QRectF(10, 10, 100, 50)));
    auto *inner = new QItemGroup();
    inner->addToGroup(rectAt(QRectF(10, 30, 20, 10)));
    auto *deepest = new QItemGroup();
    deepest->addToGroup(new QElipseItem(QRectF(60, 20, 10, 10)));
    inner->addToGroup(deepest);
    outer.addToGroup(inner);
    ASSERT_EQ(outer.sceneBoundingRect(), QRectF(10, 10, 100, 50));

    // The factor is 100 / 50 = 2 about y = 10, the top of the outer group, at every depth: y
    // becomes 10 + (y - 10) * 2. The inner rectangle's top goes from 30 to 50 and the ellipse's
    // from 20 to 30. Scaling a nested group about its own top would leave the ellipse at 20.
    ItemModifier(&outer).setHeight(100);
    EXPECT_EQ(outer.sceneBoundingRect(), QRectF(10, 10, 100, 100));
    EXPECT_EQ(inner->sceneBoundingRect(), QRectF(10, 30, 60, 40));
    EXPECT_EQ(inner->childItems().first()->sceneBoundingRect(), QRectF(10, 50, 20, 20));
    EXPECT_EQ(deepest->sceneBoundingRect(), QRectF(60, 30, 10, 20));
    // The resize acts on the children; the group's own position must not move as well, or they
    // would be shifted twice.
    EXPECT_EQ(outer.pos(), QPointF(0, 0));
}

TEST(ItemResize, RotatedPolygonIsScaledAlongTheSceneAxes)
{
    QPolygonItem polygon(QPolygonF({QPointF(0, 0), QPointF(40, 0), QPointF(0, 20)}));
    polygon.setLineWidth(1);
    // A quarter turn lays the polygon's own y axis along the scene's x axis, so a wider scene size
    // has to stretch it in its local y direction.
    polygon.setRotation(90);
    const QRectF R = polygon.sceneBoundingRect();
    QPolygonF expected;
    for (const QPointF &p : polygon.polygon()) {
        // The expected points are computed before the resize, from the scene positions the polygon
        // has now. A point 20 to the right of the left bound must end 40 to the right of it, with
        // its scene y unchanged.
        const QPointF s = polygon.mapToScene(p);
        expected << QPointF(R.x() + (s.x() - R.x()) * 2, s.y());
    }
    ItemModifier(&polygon).setWidth(R.width() * 2);
    const QPolygonF after = polygon.mapToScene(polygon.polygon());
    ASSERT_EQ(after.size(), expected.size());
    for (int k = 0; k < after.size(); ++k) {
        EXPECT_NEAR(after.at(k).x(), expected.at(k).x(), 1e-9);
        EXPECT_NEAR(after.at(k).y(), expected.at(k).y(), 1e-9);
    }
}

TEST(ItemResize, ItemsOfOtherTypesStayAsTheyAre)
{
    // This item has a size that could be scaled, but it is a plain Qt type and not one of the
    // editor's, so the modifier must leave it alone.
    QGraphicsRectItem plain(0, 0, 10, 10);
    ItemModifier(&plain).setWidth(50);
    EXPECT_EQ(plain.rect(), QRectF(0, 0, 10, 10));
}

TEST(GroupResize, PointsScaleAboutTheFixedCorner)
{
    const QRectF r(0, 0, 100, 50);
    // The first argument names the corner that stays, not the handle being dragged: 1 is top left,
    // 3 top right, 5 bottom right and 7 bottom left. For 3, x = 90 lies 10 from the right edge at
    // 100 and ends 20 from it, at 80.
    EXPECT_EQ(scalePointToRect(1, QPointF(10, 10), r, 2, 1), QPointF(20, 10));
    EXPECT_EQ(scalePointToRect(3, QPointF(90, 10), r, 2, 1), QPointF(80, 10));
    EXPECT_EQ(scalePointToRect(5, QPointF(90, 40), r, 2, 2), QPointF(80, 30));
    EXPECT_EQ(scalePointToRect(7, QPointF(10, 40), r, 2, 2), QPointF(20, 30));
    // A number that names no corner, such as 2, gives (0, 0) and not the unchanged point, so a
    // caller mustn't use it to mean "leave as is".
    EXPECT_EQ(scalePointToRect(2, QPointF(10, 40), r, 2, 2), QPointF(0, 0));
}

TEST(GroupResize, DraggedHandleChoosesTheCornerThatStays)
{
    // A 100 x 50 group twice as wide: with handle 5 the left edge stays, with handle 1 the
    // right edge.
    for (int handle : {5, 1}) {
        SCOPED_TRACE(handle);
        QItemGroup group;
        auto *frame = rectAt(QRectF(0, 0, 100, 50));
        auto *left = rectAt(QRectF(10, 10, 20, 20));
        auto *right = rectAt(QRectF(80, 10, 20, 20));
        group.addToGroup(frame);
        group.addToGroup(left);
        group.addToGroup(right);
        // The last argument here is the dragged handle, the opposite of the corner
        // scalePointToRect takes. The rectangle passed in is the group's extent before the resize,
        // which the factors refer to.
        resizeItemGroup(&group, QRectF(0, 0, 100, 50), 2, 1, handle);
        if (handle == 5) {
            EXPECT_EQ(frame->sceneBoundingRect(), QRectF(0, 0, 200, 50));
            EXPECT_EQ(left->sceneBoundingRect(), QRectF(20, 10, 40, 20));
        } else {
            // With the right edge held at 100, the doubled frame runs from -100 to 100, and the
            // child that touched that edge still does.
            EXPECT_EQ(frame->sceneBoundingRect(), QRectF(-100, 0, 200, 50));
            EXPECT_EQ(right->sceneBoundingRect().right(), 100.0);
        }
    }
    resizeItemGroup(nullptr, QRectF(0, 0, 1, 1), 2, 2, 5); // no group, nothing to do
}

// Handle 5 doubles a 100 x 50 group's width: every point of a polygon, a fold line and a curve
// line child moves about the group's top-left corner. The polygon keeps its points in order, the
// fold line the kinds of its path elements; the curve comes back in straight pieces. A child of
// no drawn kind stays where it was.
TEST(GroupResize, PointChildrenScaleAboutTheFixedCorner)
{
    QItemGroup group;
    group.addToGroup(rectAt(QRectF(0, 0, 100, 50)));
    auto *polygon = new QPolygonItem(QPolygonF({{10, 10}, {40, 10}, {25, 40}}));
    group.addToGroup(polygon);
    QPainterPath fold(QPointF(50, 10));
    fold.lineTo(60, 40);
    fold.lineTo(70, 10);
    auto *foldLine = new QFoldLineItem(fold, nullptr);
    group.addToGroup(foldLine);
    QPainterPath curvePath(QPointF(10, 45));
    // The first control point equals the start point, but the curve still bends, so flattening has
    // to give more than one straight piece.
    curvePath.cubicTo(QPointF(10, 45), QPointF(50, 20), QPointF(90, 45));
    auto *curve = new QLineCircleItem(curvePath, nullptr);
    group.addToGroup(curve);
    auto *plain = new QGraphicsSimpleTextItem(QStringLiteral("x"));
    plain->setPos(80, 5);
    group.addToGroup(plain);
    const QList<QGraphicsItem *> before = group.childItems();

    resizeItemGroup(&group, QRectF(0, 0, 100, 50), 2, 1, 5);

    // Points are compared in the scene, so the check holds whether the resize moved the item or
    // rewrote its points.
    const QPolygonF points = polygon->mapToScene(polygon->polygon());
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points.at(0), QPointF(20, 10));
    EXPECT_EQ(points.at(1), QPointF(80, 10));
    EXPECT_EQ(points.at(2), QPointF(50, 40));

    const QPainterPath folded = foldLine->path();
    // Guards the indexed reads below. It sets a lower bound only, because just the first three
    // elements are the fold line's own points.
    ASSERT_GE(folded.elementCount(), 3);
    EXPECT_TRUE(folded.elementAt(0).isMoveTo());
    EXPECT_TRUE(folded.elementAt(1).isLineTo());
    EXPECT_TRUE(folded.elementAt(2).isLineTo());
    EXPECT_EQ(foldLine->mapToScene(QPointF(folded.elementAt(0))), QPointF(100, 10));
    EXPECT_EQ(foldLine->mapToScene(QPointF(folded.elementAt(1))), QPointF(120, 40));
    EXPECT_EQ(foldLine->mapToScene(QPointF(folded.elementAt(2))), QPointF(140, 10));

    const QPainterPath bent = curve->path();
    // More than two elements means the curve wasn't reduced to the chord between its ends.
    ASSERT_GT(bent.elementCount(), 2);
    for (int i = 0; i < bent.elementCount(); ++i)
        EXPECT_NE(bent.elementAt(i).type, QPainterPath::CurveToElement) << "element " << i;
    EXPECT_EQ(curve->mapToScene(QPointF(bent.elementAt(0))), QPointF(20, 45));
    EXPECT_EQ(curve->mapToScene(QPointF(bent.elementAt(bent.elementCount() - 1))), QPointF(180, 45));

    // Scaled like its siblings it would have gone to x = 160.
    EXPECT_EQ(plain->scenePos(), QPointF(80, 5));
    EXPECT_EQ(plain->parentItem(), &group) << "taken out and put back";
    EXPECT_EQ(group.childItems().size(), before.size());
}
