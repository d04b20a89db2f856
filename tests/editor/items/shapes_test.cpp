// The primitive shapes: their defaults, geometry setters, copies and the parts of their stored
// forms that are easy to get wrong.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGraphicsScene>
#include <memory>

#include "itemdatakey.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "tvndatastream.h"

namespace {

// The static type of the pointer picks the stream operator at compile time, so callers pass the
// concrete shape and not a QGraphicsItem pointer. The result is the whole record, which lets tests
// compare two records byte for byte.
template <typename T>
QByteArray write(T *item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << item;
    return bytes;
}

// Fills an item the caller has already built. What a record does not carry keeps the value that
// item started with, and several tests below depend on this, such as the text's item id staying 0.
template <typename T>
void read(const QByteArray &bytes, T *item)
{
    TvnDataStream in(bytes);
    in >> item;
}

// The path has a move-to as element 0 and a line-to as element 1. The points must differ, because
// QPainterPath drops a line to the point it already stands on and element 1 would then not exist.
QPainterPath twoPoints(QPointF a, QPointF b)
{
    QPainterPath p(a);
    p.lineTo(b);
    return p;
}

// Elements count from 0 while QLineItem::moveVertex counts its points from 1, so what
// moveVertex(2, ...) moved is read here as element 1.
QPointF pointOf(const QLineItem &line, int element)
{
    return QPointF(line.path().elementAt(element).x, line.path().elementAt(element).y);
}

} // namespace

TEST(RectItem, DefaultsAndPenKeepingGeometry)
{
    QRectItem r;
    EXPECT_EQ(r.type(), 65551);
    EXPECT_EQ(r.rect(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(r.brush().color(), QColor(Qt::white));
    EXPECT_EQ(r.brush().style(), Qt::SolidPattern);
    EXPECT_EQ(r.pen().color(), QColor(Qt::black));
    EXPECT_EQ(r.pen().joinStyle(), Qt::MiterJoin);
    EXPECT_TRUE(r.flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(r.flags() & QGraphicsItem::ItemIsSelectable);

    r.setLineWidth(4);
    r.setRectKeepPen(QRectF(0, 0, 100, 50));
    // Half the pen's width comes off each side so that the frame stays inside the given rectangle:
    // 4 / 2 = 2, which turns 100 x 50 at the origin into 96 x 46 at (2, 2).
    EXPECT_EQ(r.rect(), QRectF(2, 2, 96, 46));
    r.setLineWidth(1);
    // A line width of 1 becomes pen width 0, Qt's cosmetic pen that is one pixel wide at any
    // scale, while getLineWidth() still answers 1. Code that needs the user's width must ask the
    // item and not its pen.
    EXPECT_EQ(r.pen().width(), 0);
    EXPECT_EQ(r.getLineWidth(), 1);
    r.setRectKeepPen(QRectF(0, 0, 100, 50));
    // Pen width 0 takes nothing off the sides, so the rectangle is used as given.
    EXPECT_EQ(r.rect(), QRectF(0, 0, 100, 50));
    r.setLeft(10);
    // Only the left edge moves. The right edge stays at 100, so the width falls to 90.
    EXPECT_EQ(r.rect(), QRectF(10, 0, 90, 50));
}

TEST(RectItem, StreamKeepsSceneRoundTripAndThinPen)
{
    QGraphicsScene scene;
    QItemGroup *group = new QItemGroup();
    scene.addItem(group);
    group->setPos(10, 10);
    QRectItem *r = new QRectItem(QRectF(0, 0, 20, 20), nullptr);
    r->setLineWidth(1);
    r->setLineType(9); // stored, the pen keeps its style
    scene.addItem(r);
    r->setPos(30, 40);
    // Inside a group at (10, 10) the rectangle's own pos() is (20, 30) while its scene position
    // stays (30, 40). The two must differ here, or the test could not tell which of them the
    // record holds.
    group->addToGroup(r);
    ASSERT_EQ(r->scenePos(), QPointF(30, 40));

    // The reader's item has no parent, so its pos() is a scene position and can be compared
    // directly.
    QRectItem back;
    read(write(r), &back);
    EXPECT_EQ(back.pos(), QPointF(30, 40)) << "the position is stored in scene coordinates";
    EXPECT_EQ(back.pen().width(), 0);
    EXPECT_EQ(back.getLineWidth(), 1);
    EXPECT_EQ(back.getLineType(), 9);
    EXPECT_EQ(back.pen().style(), Qt::SolidLine);
}

TEST(RectItem, CloneLiesWhereTheSourceLies)
{
    QRectItem r(QRectF(0, 0, 50, 50), nullptr);
    r.setPos(100, 100);
    r.setData(ItemTagKey, 4);
    // The copy's place goes into its rectangle: (0, 0) moved by (100, 100), with the position left
    // at the origin. Code that places a copy by pos() alone must reckon with that offset.
    std::unique_ptr<QRectItem> copy(r.Clone());
    EXPECT_EQ(copy->rect(), QRectF(100, 100, 50, 50));
    EXPECT_EQ(copy->pos(), QPointF(0, 0));
    EXPECT_FALSE(copy->data(ItemTagKey).isValid()) << "the cloner, not the class, copies the tag";
}

// A new shape's one-pixel frame is the width a copy or a dialog gives back as 1, so a copy of a
// new rectangle or ellipse draws the same pen and covers the same place as its source.
TEST(RectItem, CopiesOfNewShapesKeepTheirPenAndBounds)
{
    QRectItem rect(QRectF(5, 6, 40, 30), nullptr);
    rect.setPos(20, 10);
    std::unique_ptr<QRectItem> rectCopy(rect.Clone());
    // QPen's comparison includes the width, so a copy that turned the reported width 1 into a real
    // pen width of 1 would differ from the source's 0 and fail here.
    EXPECT_EQ(rectCopy->pen(), rect.pen());
    EXPECT_EQ(rectCopy->getLineWidth(), 1);
    EXPECT_EQ(rectCopy->sceneBoundingRect(), rect.sceneBoundingRect());

    QElipseItem ellipse(QRectF(5, 6, 40, 30));
    // No span angle is set, so this is the full ellipse. A pie is copied in another way, as the
    // angle test below shows.
    ellipse.setPos(20, 10);
    std::unique_ptr<QElipseItem> ellipseCopy(ellipse.Clone());
    EXPECT_EQ(ellipseCopy->pen(), ellipse.pen());
    EXPECT_EQ(ellipseCopy->getLineWidth(), 1);
    EXPECT_EQ(ellipseCopy->sceneBoundingRect(), ellipse.sceneBoundingRect());
}

// The stored record of a rectangle, field by field as other programs and older files hold it.
TEST(RectItem, RecordHoldsItsFieldsInTheStoredOrder)
{
    QRectItem r(QRectF(5, 6, 40, 30), nullptr);
    r.setPos(30, 40);
    r.setLineColor(QColor(1, 2, 3));
    r.setLineWidth(3);
    r.setBackColor(QColor(10, 20, 30));
    r.setFrontColor(QColor(40, 50, 60));
    r.setPattern(4);
    r.setLineType(2);
    r.setName(QStringLiteral("frame"));
    r.setJoinStyle(2);
    r.setData(ItemTagKey, 7);
    r.setIdList({QStringLiteral("a"), QStringLiteral("b")});
    r.m_itemId = 12;

    QByteArray expected;
    {
        TvnDataStream out(&expected, QIODevice::WriteOnly);
        // The rectangle is stored as two corners and not as a size: (5, 6) and (5 + 40, 6 + 30) =
        // (45, 36). The casts fix each integer at four bytes, and the id list is its count, 2,
        // followed by its strings.
        out << QPointF(5, 6) << QPointF(45, 36) << QColor(1, 2, 3) << qint32(3) << QColor(10, 20, 30)
            << QColor(40, 50, 60) << qint32(4) << QPointF(30, 40) << qint32(2) << true << QStringLiteral("frame")
            << qint32(2) << qint32(7) << qint32(2) << QStringLiteral("a") << QStringLiteral("b") << qint32(12);
    }
    EXPECT_EQ(write(&r), expected);

    QRectItem back;
    // Reading starts from the bytes built by hand and not from write(), so a writer and a reader
    // that changed in the same way would still be caught.
    read(expected, &back);
    EXPECT_EQ(back.rect(), QRectF(5, 6, 40, 30));
    EXPECT_EQ(back.pos(), QPointF(30, 40));
    EXPECT_EQ(back.pen().color(), QColor(1, 2, 3));
    EXPECT_EQ(back.pen().width(), 3);
    // The stored codes come back as pen settings: line type 2 is a dashed line, and join style 2
    // is a round join.
    EXPECT_EQ(back.pen().style(), Qt::DashLine);
    EXPECT_EQ(back.pen().joinStyle(), Qt::RoundJoin);
    EXPECT_EQ(back.getBackColor(), QColor(10, 20, 30));
    EXPECT_EQ(back.getFrontColor(), QColor(40, 50, 60));
    EXPECT_EQ(back.getPattern(), 4);
    // Reading has to lay the brush as well as keep the number: pattern 4 is a linear gradient, so
    // the two colours are asked from the item and not from the brush.
    EXPECT_EQ(back.brush().style(), Qt::LinearGradientPattern);
    EXPECT_EQ(back.getName(), QStringLiteral("frame"));
    EXPECT_EQ(back.data(ItemTagKey).toInt(), 7);
    EXPECT_EQ(back.getIdList(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(back.m_itemId, 12);
    EXPECT_EQ(write(&back), expected);
}

// The ellipse's record: the pen first, the id list twice, the ring ratio before the item id.
// Reading takes the second id list.
TEST(ElipseItem, RecordHoldsItsFieldsInTheStoredOrder)
{
    QByteArray stored;
    {
        TvnDataStream out(&stored, QIODevice::WriteOnly);
        // The two id lists differ on purpose, one entry "first" against "a" and "b", to show which
        // one the reader keeps. It must still consume the first list in full, or the position and
        // all fields after it would be read from the wrong bytes.
        out << QColor(1, 2, 3) << qint32(2) << QPointF(5, 6) << QPointF(85, 46) << QStringLiteral("dial")
            << qint32(9) << qint32(27) << qint32(3) << double(15) << QColor(10, 20, 30) << QColor(40, 50, 60)
            << qint32(90) << qint32(45) << qint32(1) << QStringLiteral("first") << QPointF(30, 40) << false
            << qint32(7) << qint32(2) << QStringLiteral("a") << QStringLiteral("b") << float(0.25f) << qint32(12);
    }
    QElipseItem e;
    read(stored, &e);
    // The corners (5, 6) and (85, 46) give a size of 80 x 40.
    EXPECT_EQ(e.rect(), QRectF(5, 6, 80, 40));
    EXPECT_EQ(e.pen().color(), QColor(1, 2, 3));
    EXPECT_EQ(e.pen().width(), 2);
    EXPECT_EQ(e.pen().style(), Qt::DotLine);
    EXPECT_EQ(e.getName(), QStringLiteral("dial"));
    EXPECT_EQ(e.getAuxInt(), 9);
    EXPECT_EQ(e.getPattern(), 27);
    EXPECT_DOUBLE_EQ(e.getRotation(), 15);
    EXPECT_EQ(e.getBackColor(), QColor(10, 20, 30));
    EXPECT_EQ(e.getFrontColor(), QColor(40, 50, 60));
    EXPECT_EQ(e.getSpanAngle(), 90);
    EXPECT_EQ(e.getStartAngle(), 45);
    EXPECT_EQ(e.pos(), QPointF(30, 40));
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(e.data(ItemTagKey).toInt(), 7);
    EXPECT_EQ(e.getIdList(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FLOAT_EQ(e.getRingRatio(), 0.25f);
    EXPECT_EQ(e.m_itemId, 12);
    // QBrush::gradient() is null for a brush without a gradient, so the style is asserted before
    // the stops are read.
    ASSERT_EQ(e.brush().style(), Qt::RadialGradientPattern);
    // The ratio stands near the end of the record, long after pattern 27. The second stop is at
    // 0.25 only if the brush is laid with the ratio that was read.
    EXPECT_NEAR(e.brush().gradient()->stops().at(1).first, 0.25, 1e-6);

    // Written back, both copies of the id list are the list the item holds.
    QByteArray expected;
    {
        TvnDataStream out(&expected, QIODevice::WriteOnly);
        out << QColor(1, 2, 3) << qint32(2) << QPointF(5, 6) << QPointF(85, 46) << QStringLiteral("dial")
            << qint32(9) << qint32(27) << qint32(3) << double(15) << QColor(10, 20, 30) << QColor(40, 50, 60)
            << qint32(90) << qint32(45) << qint32(2) << QStringLiteral("a") << QStringLiteral("b") << QPointF(30, 40)
            << false << qint32(7) << qint32(2) << QStringLiteral("a") << QStringLiteral("b") << float(0.25f)
            << qint32(12);
    }
    EXPECT_EQ(write(&e), expected);
}

TEST(ElipseItem, AnglesAreWholeDegreesAndCopiesKeepTheirPlace)
{
    QElipseItem e;
    EXPECT_EQ(e.type(), 65552);
    e.setLineWidth(8);
    // Qt's own ellipse would widen its bounds by half the pen, 4 on each side for a width of 8.
    EXPECT_EQ(e.boundingRect(), QRectF(0, 0, 100, 100)) << "no margin for the pen";
    e.setSpanAngle(45);
    EXPECT_EQ(e.getSpanAngle(), 45);
    // The qualified call goes past the class's setter to Qt's, which counts in sixteenths of a
    // degree. The getter divides and cuts toward zero: -23 / 16 gives -1, where rounding down
    // would give -2.
    e.QGraphicsEllipseItem::setSpanAngle(-23);
    EXPECT_EQ(e.getSpanAngle(), -1);
    e.QGraphicsEllipseItem::setSpanAngle(100);
    QElipseItem back;
    read(write(&e), &back);
    // The record holds whole degrees, so the fraction is lost: 100 sixteenths are 6 degrees, which
    // come back as 6 * 16 = 96.
    EXPECT_EQ(back.spanAngle(), 96);

    // With a span angle set, a copy keeps both the rectangle and the position of its source.
    QElipseItem pie(QRectF(0, 0, 80, 80));
    pie.setSpanAngle(90);
    pie.setPos(50, 20);
    std::unique_ptr<QElipseItem> pieCopy(pie.Clone());
    EXPECT_EQ(pieCopy->rect(), QRectF(0, 0, 80, 80));
    EXPECT_EQ(pieCopy->pos(), QPointF(50, 20));
    EXPECT_EQ(pieCopy->getSpanAngle(), 90);

    // A full ellipse is copied as a rectangle is: the position (50, 20) moves into the rectangle
    // and pos() becomes the origin.
    QElipseItem circle(QRectF(0, 0, 80, 80));
    circle.setPos(50, 20);
    std::unique_ptr<QElipseItem> circleCopy(circle.Clone());
    EXPECT_EQ(circleCopy->rect(), QRectF(50, 20, 80, 80));
    EXPECT_EQ(circleCopy->pos(), QPointF(0, 0));
}

TEST(ElipseItem, RotatedEllipseComesBackInItsPlace)
{
    QElipseItem e(QRectF(0, 0, 80, 40));
    e.setPos(30, 10);
    e.setRotation(30);
    // Taken before the write, as the place the read item must cover. When an item turns about a
    // point other than its own origin, scenePos() moves with the angle, so a record made from it
    // would shift the ellipse.
    const QRectF where = e.sceneBoundingRect();
    QElipseItem back;
    const QByteArray bytes = write(&e);
    read(bytes, &back);
    EXPECT_DOUBLE_EQ(back.getRotation(), 30);
    EXPECT_EQ(back.pos(), QPointF(30, 10)) << "its own rotation must not shift the stored position";
    EXPECT_EQ(back.sceneBoundingRect(), where);
    // An equal second record shows that repeated saving and loading does not let the item drift.
    EXPECT_EQ(write(&back), bytes);
}

TEST(ElipseItem, RingSurvivesTheStream)
{
    QElipseItem ring;
    ring.setPatternEx(0.6f, 27);
    QElipseItem back;
    read(write(&ring), &back);
    EXPECT_FLOAT_EQ(back.getRingRatio(), 0.6f);
    ASSERT_EQ(back.brush().style(), Qt::RadialGradientPattern);
    const QGradientStops stops = back.brush().gradient()->stops();
    // Checked before indexing, since stops[1] is read next.
    ASSERT_EQ(stops.size(), 4);
    // The tolerance is needed because the ratio is held as a float, and 0.6f is not exactly the
    // double 0.6.
    EXPECT_NEAR(stops[1].first, 0.6, 1e-6) << "the pattern is laid again with the read ratio";
}

TEST(LineItem, SnapsToTheAxisWithinThirtyDegrees)
{
    struct Case { QPointF to; QPointF expected; };
    const Case cases[] = {
        {{100, 40}, {100, 0}},    // about 22 degrees: horizontal
        {{40, 100}, {0, 100}},    // about 68 degrees: vertical
        {{100, 100}, {100, 100}}, // 45 degrees: free
        {{-100, 20}, {-100, 0}},  // near 180 degrees
        {{-30, -100}, {0, -100}}, // near -90 degrees
    };
    for (const Case &c : cases) {
        QLineItem line(twoPoints({0, 0}, {10, 10}));
        // Snapping is off unless this flag is set; the line named free below takes the same 22
        // degree move without it and lands on (100, 40).
        line.m_snapToAxis = true;
        EXPECT_EQ(line.moveVertex(2, c.to), QRectF(0, 0, 0, 0));
        // The moved end keeps one coordinate and takes the other from point 1. For (100, 40) the
        // angle is atan(40 / 100), about 22 degrees, so y becomes 0.
        EXPECT_EQ(pointOf(line, 1), c.expected) << c.to.x() << "," << c.to.y();
    }
    QLineItem free(twoPoints({0, 0}, {10, 10}));
    free.moveVertex(2, {100, 40});
    EXPECT_EQ(pointOf(free, 1), QPointF(100, 40));

    QLineItem first(twoPoints({0, 0}, {10, 10}));
    first.m_snapToAxis = true;
    // From its old place (0, 0) the move to (50, 5) is about 6 degrees, so y becomes 0. Measured
    // from the other end at (10, 10) it would also count as horizontal, but y would become 10.
    first.moveVertex(1, {50, 5});
    EXPECT_EQ(pointOf(first, 0), QPointF(50, 0)) << "point 1 snaps relative to its own old place";

    QLineItem outside(twoPoints({0, 0}, {10, 10}));
    // Points are numbered 1 and 2. The numbers 3 and 0 on either side of that range are accepted
    // and leave the end point where it was.
    outside.moveVertex(3, {99, 99});
    outside.moveVertex(0, {99, 99});
    EXPECT_EQ(pointOf(outside, 1), QPointF(10, 10));
}

TEST(LineItem, CapWidthAndStreamedFields)
{
    QLineItem line(twoPoints({0, 0}, {30, 0}));
    EXPECT_EQ(line.pen().capStyle(), Qt::SquareCap);
    EXPECT_EQ(line.getLineWidth(), 1);
    EXPECT_EQ(line.pen().width(), 0);

    QLineItem back;
    read(write(&line), &back);
    EXPECT_EQ(back.pen().capStyle(), Qt::FlatCap) << "the default square cap is stored as code 0";

    // A cap other than the default is chosen because the square one does not come back as square,
    // as shown just above.
    line.setLineCap(1);
    line.setLineWidth(2);
    line.setLineType(4);
    line.setArrowType(5);
    line.setLineColor(QColor(10, 200, 30, 120));
    line.setName("axis");
    line.setData(ItemTagKey, 6);
    line.setData(ItemIdListKey, QStringList{"1"});
    line.m_itemId = 77;
    line.setPos(5, 6);
    QLineItem round;
    const QByteArray bytes = write(&line);
    read(bytes, &round);
    EXPECT_EQ(round.pen().capStyle(), Qt::RoundCap);
    EXPECT_EQ(round.pen().width(), 2);
    EXPECT_EQ(round.getLineType(), 4);
    EXPECT_EQ(round.pen().style(), Qt::DashDotLine);
    EXPECT_EQ(round.getArrowType(), 5);
    EXPECT_EQ(round.getLineColor(), QColor(10, 200, 30, 120));
    EXPECT_EQ(round.name(), "axis");
    EXPECT_EQ(round.data(ItemTagKey).toInt(), 6);
    EXPECT_EQ(round.data(ItemIdListKey).toStringList(), QStringList{"1"});
    EXPECT_EQ(round.m_itemId, 77);
    EXPECT_EQ(round.pos(), QPointF(5, 6));
    // The arrow type was set before writing, so this also compares whatever it did to the path;
    // the reader must not add to it a second time.
    EXPECT_EQ(round.path(), line.path());
    EXPECT_EQ(write(&round), bytes);
}

TEST(LineItem, CloneInsideAMovedGroupIsParentlessAtTheOrigin)
{
    QItemGroup group;
    auto *line = new QLineItem(twoPoints({0, 0}, {10, 0}));
    // The group owns the line from here on and deletes it with itself. The copy has no parent, so
    // the unique_ptr is its only owner.
    group.addToGroup(line);
    group.setPos(20, 30);
    std::unique_ptr<QLineItem> copy(line->Clone());
    EXPECT_EQ(copy->parentItem(), nullptr);
    EXPECT_EQ(copy->pos(), QPointF(0, 0));
    // The group's offset is worked into the points: (0, 0) and (10, 0) moved by (20, 30) give (20,
    // 30) and (30, 30).
    EXPECT_EQ(pointOf(*copy, 0), QPointF(20, 30));
    EXPECT_EQ(pointOf(*copy, 1), QPointF(30, 30));
}

TEST(PixmapItem, SizesRoundAndCopiesShrinkTheirSource)
{
    QPixmap source(40, 20);
    source.fill(Qt::blue);
    QPixmapItem item(source, QSize(40, 20));
    item.setPos(5, 5);
    // Only the size is used. The shown pixmap needs whole pixels, so 10.5 is rounded to 11, while
    // the kept rectangle holds the exact 10.5 and the source picture stays 40 x 20.
    item.scalePixmap(QRectF(300, 300, 10.5, 8));
    EXPECT_EQ(item.pixmap().width(), 11);
    EXPECT_EQ(item.pos(), QPointF(5, 5)) << "scalePixmap never moves the item";
    EXPECT_EQ(item.keptRect().size(), QSizeF(10.5, 8));
    EXPECT_EQ(item.sourcePixmap().size(), QSize(40, 20));

    QPixmapItem halved(source, QSize(21, 8));
    // Half of 21 is 10.5, a width at which cutting and rounding give different results, 10 for the
    // copy's source and 11 for its shown pixmap.
    halved.setTransform(QTransform::fromScale(0.5, 1));
    ASSERT_DOUBLE_EQ(halved.sceneBoundingRect().width(), 10.5);
    std::unique_ptr<QPixmapItem> copy(halved.Clone());
    EXPECT_EQ(copy->sourcePixmap().width(), 10) << "the copy's source is the truncated shown size";
    EXPECT_EQ(copy->pixmap().width(), 11);

    QItemGroup parent;
    auto *child = new QPixmapItem(source, QSize(40, 20));
    parent.addToGroup(child);
    parent.setPos(100, 50);
    parent.setTransform(QTransform::fromScale(2, 2));
    // The rectangle is in scene coordinates. Through the group's offset and its scale of 2 the
    // corner becomes ((130 - 100) / 2, (70 - 50) / 2) = (15, 10) in the group.
    child->applyRect(QRectF(130, 70, 20, 10));
    EXPECT_EQ(child->sceneBoundingRect().topLeft(), QPointF(130, 70));
}

TEST(PixmapItem, StreamRestoresSizeAndTheRectangleIsWhereThePictureStands)
{
    QPixmap source(6, 6);
    source.fill(Qt::green);
    QPixmapItem item(source, QSize(6, 6));
    // One call sets the kept rectangle, the shown size and the position, and the checks below ask
    // for each of them after the read.
    item.setRect(QRectF(10, 20, 30, 12));
    item.setName("pic");
    QPixmapItem back;
    read(write(&item), &back);
    EXPECT_EQ(back.keptRect(), QRectF(10, 20, 30, 12));
    EXPECT_EQ(back.pixmap().size(), QSize(30, 12));
    EXPECT_EQ(back.pos(), QPointF(10, 20));
    EXPECT_EQ(back.name(), "pic");
    // The source has neither a tag nor ids. An unset QVariant also converts to 0 and to an empty
    // list, so these two checks do not tell unset data from stored defaults.
    EXPECT_EQ(back.data(ItemTagKey).toInt(), 0);
    EXPECT_TRUE(back.data(ItemIdListKey).toStringList().isEmpty());
}

TEST(SimpleTextItem, AlignmentCodesAndCopies)
{
    QSimpleTextItem text;
    EXPECT_EQ(text.getText(), "Text");
    EXPECT_EQ(text.getDrawAlignment(), int(Qt::AlignCenter));
    text.setAlignment(6);
    EXPECT_EQ(text.getDrawAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    // Codes without an alignment of their own are kept as given but leave the drawing as it was,
    // here at code 6's right alignment.
    for (int code : {0, 10, -1}) {
        text.setAlignment(code);
        EXPECT_EQ(text.getAlignment(), code);
        EXPECT_EQ(text.getDrawAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    }
    QSimpleTextItem back;
    QSimpleTextItem fresh;
    // This item never had a code that changes the drawing, and the item that reads it starts
    // centred, so code 10 leaves it centred.
    fresh.setAlignment(10);
    read(write(&fresh), &back);
    EXPECT_EQ(back.getAlignment(), 10);
    EXPECT_EQ(back.getDrawAlignment(), int(Qt::AlignCenter)) << "a read item with such a code draws centred";
    // isNull() is stricter than isEmpty(): a name that came back as an empty string would fail.
    EXPECT_TRUE(back.getName().isNull());
    EXPECT_EQ(back.getAuxInt(), 0);

    QSimpleTextItem placed(QRectF(0, 0, 100, 40), "abc");
    placed.setPos(50, 20);
    placed.m_itemId = 3;
    std::unique_ptr<QSimpleTextItem> copy(placed.Clone());
    EXPECT_EQ(copy->boundingRect(), QRectF(50, 20, 100, 40));
    EXPECT_EQ(copy->pos(), QPointF(0, 0));
    // A copy carries the item id although the stream, checked next, does not.
    EXPECT_EQ(copy->m_itemId, 3);
    QSimpleTextItem streamed;
    read(write(&placed), &streamed);
    EXPECT_EQ(streamed.m_itemId, 0) << "the text stream carries no item id";
}

TEST(SimpleTextItem, AlphaReachesTheFillOnly)
{
    QSimpleTextItem text;
    text.setPattern(1);
    text.setAlpha(128);
    // getAlpha() and the fill follow the new value, while the font and frame colours stay opaque.
    EXPECT_EQ(text.fillBrush().color().alpha(), 128);
    EXPECT_EQ(text.getFontColor().alpha(), 255);
    EXPECT_EQ(text.getFrameColor().alpha(), 255);
    EXPECT_EQ(text.getAlpha(), 128);
}

#include "itemmodifier.h"

// A picture child read from its record stands where the record puts it; resizing its group
// keeps it inside the group.
TEST(PixmapItem, AReadPictureChildStaysInItsGroupThroughAResize)
{
    QPixmap source(6, 6);
    source.fill(Qt::green);
    QPixmapItem item(source, QSize(40, 20));
    item.setRect(QRectF(100, 50, 40, 20));
    auto *back = new QPixmapItem;
    read(write(&item), back);
    QItemGroup group;
    group.addToGroup(back);
    ASSERT_EQ(group.sceneBoundingRect().topLeft(), QPointF(100, 50));
    // This doubles the group's width from 40 to 80. Scaling about the scene's origin would carry
    // the left edge from 100 to 200; it has to stay at the group's own left edge.
    ItemModifier(&group).setWidth(80);
    EXPECT_EQ(back->sceneBoundingRect().topLeft(), QPointF(100, 50));
}

TEST(PixmapItem, CopyTakesNameAndZOnlyAndApplyRectKeepsTheRectangle)
{
    QPixmap source(8, 8);
    source.fill(Qt::yellow);
    QGraphicsScene scene;
    auto *item = new QPixmapItem(source, QSize(8, 8));
    scene.addItem(item);
    item->setRect(QRectF(20, 30, 16, 12));
    item->setName("pic");
    item->setZValue(6);
    item->setVisible(false);
    item->setData(ItemTagKey, 3);
    item->setData(ItemIdListKey, QStringList{"a"});

    std::unique_ptr<QPixmapItem> copy(item->Clone());
    EXPECT_EQ(copy->name(), "pic");
    EXPECT_EQ(copy->zValue(), 6);
    // The exact size holds because the copy is not selectable, so Qt adds no margin to its bounds.
    EXPECT_EQ(copy->sceneBoundingRect(), QRectF(20, 30, 16, 12));
    EXPECT_EQ(copy->scene(), nullptr);
    EXPECT_EQ(copy->parentItem(), nullptr);
    EXPECT_TRUE(copy->isVisible()) << "visibility is not the picture copy's to carry";
    EXPECT_FALSE(copy->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_FALSE(copy->data(ItemTagKey).isValid());
    EXPECT_FALSE(copy->data(ItemIdListKey).isValid());

    // applyRect shows and places, but the kept rectangle stays the one setRect gave.
    item->applyRect(QRectF(50, 60, 30, 10));
    EXPECT_EQ(item->sceneBoundingRect(), QRectF(50, 60, 30, 10));
    EXPECT_EQ(item->keptRect().size(), QSizeF(16, 12));

    // On a screen a picture can be selected, and Qt then widens its bounds by half a pixel on
    // every side for the selection mark; a copy still has the picture's own size and place.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setVisible(true);
    ASSERT_EQ(item->sceneBoundingRect(), QRectF(49.5, 59.5, 31, 11));
    std::unique_ptr<QPixmapItem> onScreen(item->Clone());
    // A copy measured by its bounds would be 31 x 11, and a copy of that one 32 x 12 once it was
    // selectable. The copy's source is also the shown 30 x 10 and no longer the 8 x 8 picture.
    EXPECT_EQ(onScreen->pixmap().size(), QSize(30, 10));
    EXPECT_EQ(onScreen->sourcePixmap().size(), QSize(30, 10));
    EXPECT_EQ(onScreen->pos(), QPointF(50, 60));
    // Copies start unselectable, so the flag is set by hand to bring the margin back before the
    // second copy is made.
    onScreen->setFlag(QGraphicsItem::ItemIsSelectable, true);
    std::unique_ptr<QPixmapItem> again(onScreen->Clone());
    EXPECT_EQ(again->sceneBoundingRect(), QRectF(50, 60, 30, 10)) << "copies of copies do not grow";
}

// A line's copy differs from a picture's: it leaves the Z value behind but takes the visibility,
// and it can be selected and moved at once.
TEST(LineItem, CopyLeavesZTagAndIdsAndOddLineTypesKeepThePen)
{
    QGraphicsScene scene;
    auto *line = new QLineItem(twoPoints({0, 0}, {40, 0}));
    scene.addItem(line);
    line->setLineCap(1);
    line->setArrowType(2);
    line->setZValue(8);
    line->setVisible(false);
    line->setData(ItemTagKey, 4);
    line->setData(ItemIdListKey, QStringList{"b"});
    line->m_itemId = 31;
    std::unique_ptr<QLineItem> copy(line->Clone());
    EXPECT_EQ(copy->zValue(), 0);
    EXPECT_FALSE(copy->data(ItemTagKey).isValid());
    EXPECT_FALSE(copy->data(ItemIdListKey).isValid());
    EXPECT_EQ(copy->pen().capStyle(), Qt::RoundCap) << "the cap travels with the pen";
    EXPECT_EQ(copy->getArrowType(), 2);
    EXPECT_EQ(copy->m_itemId, 31);
    EXPECT_FALSE(copy->isVisible());
    EXPECT_TRUE(copy->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(copy->flags() & QGraphicsItem::ItemIsMovable);
    // The line stands at the origin, so no offset enters the copied points and the paths can be
    // equal.
    EXPECT_EQ(copy->path(), line->path()) << "the marks already in the path are not built again";

    for (int odd : {7, -1, 100}) {
        QLineItem dashed(twoPoints({0, 0}, {40, 0}));
        // The dashed type comes first so that a kept pen can be told from a new one: the dash must
        // survive the odd code, where a reset pen would be solid.
        dashed.setLineType(2);
        dashed.setLineType(odd);
        EXPECT_EQ(dashed.getLineType(), odd);
        EXPECT_EQ(dashed.pen().style(), Qt::DashLine) << odd;
        QLineItem back;
        read(write(&dashed), &back);
        EXPECT_EQ(back.getLineType(), odd) << "stored and read back as it is";
        EXPECT_EQ(back.pen().style(), Qt::SolidLine) << "the reader's fresh pen keeps its own style";
    }
}
