/*
 * Builds meter, donut and linear scale figures with ItemFigureBuilder and checks their parts by
 * child name, geometry, colour, label text and painted pixels. The round figures lie in a 100 by
 * 100 box: centre (50, 50), rim at radius 50, main ticks out to radius 56. The helpers turn a
 * child item into plain points or texts, which the tests compare with fixed numbers or with sine
 * and cosine formulas. A figure built without a scene is owned by a unique_ptr, while one built
 * into a scene is deleted by that scene.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <vector>

#include "figuretest.h"
#include "itemfigurebuilder.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

using namespace FigureTest;

namespace {

// Lists the path's elements in drawing order, so a straight tick gives two points, start first.
// The cast is unchecked: item must be non-null and really be a path item, which a caller has to
// know from the child's name.
QPolygonF points(const QGraphicsItem *item)
{
    const QPainterPath path = static_cast<const QGraphicsPathItem *>(item)->path();
    QPolygonF p;
    for (int k = 0; k < path.elementCount(); ++k)
        p << QPointF(path.elementAt(k).x, path.elementAt(k).y);
    return p;
}

// The tolerance of 1e-4 absorbs rounding and the shortened value of pi used below: an error of
// about 1e-7 radian at radius 56 moves a point by less than 1e-5.
void expectPoint(const QPointF &actual, const QPointF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4);
}

// The names come from the item itself and go straight back into the lookup, so the texts keep the
// order in which namesWith lists the children. A child under such a name that is not a text item
// does not fit this helper.
QStringList texts(const QGraphicsItem *item, const QString &stem)
{
    QStringList result;
    for (const QString &name : namesWith(item, stem))
        result << child<QSimpleTextItem>(item, name)->getText();
    return result;
}

// Measures text in the font a fresh QSimpleTextItem starts with, at the given pixel size. Expected
// label positions built from it follow the fonts of the machine. Width and height are ints, so
// halving them later drops a half pixel.
QRect box(const QString &text, int pixelSize)
{
    QFont font = QSimpleTextItem().getFont();
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).boundingRect(text);
}

// Builds the 16 positional strings that describe a linear scale. The tests below rely on these
// places: entry 2 is the pointer colour, 4 the direction, 5 the pointer end, 6 the scale switch, 7
// the label colour, 8 and 9 the tick counts, 13 and 14 the end values and 15 the decimals.
// QString::number writes a double with six significant digits, so 1000 stays "1000" but a longer
// number would be rounded.
QStringList linearScale(int direction, int pointerEnd, int N, int S, double A, double B, const QString &d = "0")
{
    return {"200+200+200", "0+0+255", "255+0+0", "0+0+0", QString::number(direction), QString::number(pointerEnd),
            "1", "0+128+0", QString::number(N), QString::number(S), "1", "1", "12", QString::number(A),
            QString::number(B), d};
}

} // namespace

// The value counts units of the last decimal place: 5 with two decimals is 0.05, and -1234 with
// one decimal is -123.4. Fractions of a unit are rounded, so 12.6 with no decimals gives 13.
TEST(ScaleValueText, WholeUnitsOfTheLastPlace)
{
    // The rows with -0.0 pin down that a negative zero is written without a minus sign, while -5
    // with two decimals keeps its sign although its whole part is 0.
    struct Case
    {
        double v;
        int d;
        const char *text;
    } cases[] = {{5, 2, "0.05"}, {-1234, 1, "-123.4"}, {0, 1, "0.0"}, {250, 0, "250"}, {-0.0, 0, "0"},
                 {-0.0, 2, "0.00"}, {-5, 2, "-0.05"}, {12.6, 0, "13"}, {1000, 1, "100.0"}};
    for (const Case &c : cases)
        EXPECT_EQ(ItemFigureBuilder::scaleValueText(c.v, c.d), QLatin1String(c.text)) << c.v << " " << c.d;
}

TEST(MeterFigure, PartsOfTheMeter)
{
    QGraphicsScene scene;
    ItemFigureBuilder builder;
    // After the scene come dial kind, pointer type, reversed flag, number of main ticks,
    // subdivisions per interval, end value, start value, decimals and label pixel size. With the
    // reversed flag at 1 the labels run from the end value to the start value instead.
    QItemGroup *meter = builder.buildMeterFigure(&scene, 0, 0, 0, 5, 2, 100, 0, 0, 12);
    EXPECT_EQ(meter->scene(), &scene);
    EXPECT_EQ(builder.m_group, meter);
    const QStringList names = childNames(meter);
    // Stacking order: the dial (z 1) under the hub (z 2) under the pointer (z 3).
    EXPECT_EQ(names.mid(0, 3), QStringList({"mMeterCircle", "mPointerBase", "Pointer"}));
    EXPECT_EQ(namesWith(meter, "MainLineScal").size(), 5);
    EXPECT_EQ(namesWith(meter, "MeterTxt").size(), 5);
    // Five main ticks leave four intervals of two steps, so the steps count 0 to 8. The multiples
    // of 2 fall on main ticks and are left out, which leaves 1, 3, 5 and 7.
    EXPECT_EQ(namesWith(meter, "SubLineScal"), QStringList({"SubLineScal1", "SubLineScal3", "SubLineScal5", "SubLineScal7"}));

    auto *circle = child<QElipseItem>(meter, "mMeterCircle");
    // Angles are in degrees, counter-clockwise from three o'clock, so 0 with a span of 180 is the
    // upper half.
    EXPECT_EQ(circle->getStartAngle(), 0);
    EXPECT_EQ(circle->getSpanAngle(), 180);
    EXPECT_EQ(circle->getBackColor(), QColor(0, 255, 255));
    EXPECT_EQ(child<QElipseItem>(meter, "mPointerBase")->rect(), QRectF(48, 48, 4, 4));
    EXPECT_EQ(points(child(meter, "Pointer")), QPolygonF({QPointF(50, 5), QPointF(50, 50)}));
    EXPECT_EQ(child(meter, "Pointer")->zValue(), 3.0);

    // The upper half dial starts at the left end and runs over the top.
    const QPolygonF first = points(child(meter, "MainLineScal0"));
    expectPoint(first.at(0), QPointF(0, 50));
    expectPoint(first.at(1), QPointF(-6, 50));
    expectPoint(points(child(meter, "MainLineScal2")).at(1), QPointF(50, -6));
    EXPECT_EQ(texts(meter, "MeterTxt"), QStringList({"0", "25", "50", "75", "100"}));

    // The first label sits left of its tick, the top one above it.
    const QRect zero = box("0", 12);
    // The tick ends at x = -6. The label's right side stands 4 further left, and the label is
    // centred on y = 50 with its height halved as an int.
    const QPointF at = child(meter, "MeterTxt0")->pos();
    EXPECT_NEAR(at.x(), -6 - zero.width() - 4, 1e-4);
    EXPECT_NEAR(at.y(), 50 - zero.height() / 2, 1e-4);
    const QRect fifty = box("50", 12);
    EXPECT_NEAR(child(meter, "MeterTxt2")->pos().y(), -6 - fifty.height(), 1e-4);
}

// Five ticks over a full turn would put the fifth on top of the first, so four are made and the
// end value 400 gets no label. With S = 1 an interval has no inner step and therefore no sub tick.
TEST(MeterFigure, FullCircleLeavesOutTheTickThatMeetsTheFirst)
{
    ItemFigureBuilder builder;
    std::unique_ptr<QItemGroup> meter(builder.buildMeterFigure(nullptr, 1, 0, 0, 5, 1, 400, 0, 0, 12));
    EXPECT_EQ(namesWith(meter.get(), "MainLineScal").size(), 4);
    EXPECT_TRUE(namesWith(meter.get(), "SubLineScal").isEmpty());
    // Kind 1 starts at the top and goes clockwise in quarter turns, each tick ending at radius 56:
    // 50 + 56 = 106 and 50 - 56 = -6.
    const QPointF ends[] = {QPointF(50, -6), QPointF(106, 50), QPointF(50, 106), QPointF(-6, 50)};
    for (int i = 0; i < 4; ++i)
        expectPoint(points(child(meter.get(), QStringLiteral("MainLineScal%1").arg(i))).at(1), ends[i]);
    EXPECT_EQ(texts(meter.get(), "MeterTxt"), QStringList({"0", "100", "200", "300"}));

    std::unique_ptr<QItemGroup> reverse(builder.buildMeterFigure(nullptr, 1, 0, 1, 5, 1, 400, 0, 0, 12));
    // Reversed, the labels count down from 400, but the first tick, where both ends of the scale
    // meet, still shows the start value 0.
    EXPECT_EQ(texts(reverse.get(), "MeterTxt"), QStringList({"0", "300", "200", "100"}));

    // From the bottom, the pointer points down.
    std::unique_ptr<QItemGroup> bottom(builder.buildMeterFigure(nullptr, 2, 0, 0, 5, 1, 400, 0, 0, 12));
    EXPECT_EQ(points(child(bottom.get(), "Pointer")), QPolygonF({QPointF(50, 50), QPointF(50, 95)}));
    expectPoint(points(child(bottom.get(), "MainLineScal0")).at(1), QPointF(50, 106));
}

TEST(MeterFigure, ThreeQuarterDialEndsExactlyOnB)
{
    ItemFigureBuilder builder;
    std::unique_ptr<QItemGroup> meter(builder.buildMeterFigure(nullptr, 3, 2, 1, 4, 5, 0, 1, 2, 12));
    // Reversed, the scale runs from 0 to 1 in units of 0.01. The four ticks stand at 0, 0.33, 0.67
    // and 1 units, which round to 0, 0, 1 and 1.
    EXPECT_EQ(texts(meter.get(), "MeterTxt"), QStringList({"0.00", "0.00", "0.01", "0.01"}));
    EXPECT_EQ(namesWith(meter.get(), "SubLineScal").size(), 3 * 4); // S = 5: four in each interval
    EXPECT_FALSE(namesWith(meter.get(), "SubLineScal").contains("SubLineScal5"));
    // The three-quarter dial starts 45 degrees past the bottom on the left side, at about (14.6,
    // 85.4); 0.78539815 is that angle in radians.
    expectPoint(points(child(meter.get(), "MainLineScal0")).at(0), QPointF(50 - 50 * std::sin(0.78539815),
                                                                           50 + 50 * std::cos(0.78539815)));
    auto *pointer = child<QPolygonItem>(meter.get(), "Pointer");
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->polygon(), QPolygonF({QPointF(50, 50), QPointF(45, 40), QPointF(50, 5), QPointF(55, 40)}));
    EXPECT_EQ(pointer->getLineType(), 0);
    EXPECT_EQ(pointer->getBackColor(), QColor(255, 0, 0));
    // From 315 degrees the arc runs 270 degrees over the top to 225, which leaves the gap at the
    // bottom.
    EXPECT_EQ(child<QElipseItem>(meter.get(), "mMeterCircle")->getStartAngle(), 315);

    // Pointer type 3 is a triangle with a base 6 wide at the centre. On kind 2 its tip points
    // down, as the line pointer's does.
    std::unique_ptr<QItemGroup> triangle(builder.buildMeterFigure(nullptr, 2, 3, 0, 4, 1, 3, 0, 0, 12));
    EXPECT_EQ(child<QPolygonItem>(triangle.get(), "Pointer")->polygon(),
              QPolygonF({QPointF(47, 50), QPointF(50, 95), QPointF(53, 50)}));
    std::unique_ptr<QItemGroup> wide(builder.buildMeterFigure(nullptr, 0, 1, 0, 4, 1, 3, 0, 0, 12));
    EXPECT_EQ(child<QLineItem>(wide.get(), "Pointer")->getLineWidth(), 3);
}

TEST(MeterFigure, UnknownPointerOrDialMakesLess)
{
    ItemFigureBuilder builder;
    std::unique_ptr<QItemGroup> noPointer(builder.buildMeterFigure(nullptr, 0, 4, 0, 4, 1, 3, 0, 0, 12));
    EXPECT_EQ(child(noPointer.get(), "Pointer"), nullptr);

    // An unknown dial kind still gets a full circle, a hub and an upright pointer, but no ticks or
    // labels.
    std::unique_ptr<QItemGroup> noScale(builder.buildMeterFigure(nullptr, 7, 0, 0, 4, 2, 3, 0, 0, 12));
    EXPECT_EQ(childNames(noScale.get()), QStringList({"mMeterCircle", "mPointerBase", "Pointer"}));
    EXPECT_EQ(child<QElipseItem>(noScale.get(), "mMeterCircle")->getSpanAngle(), 360);
    EXPECT_EQ(points(child(noScale.get(), "Pointer")).at(0), QPointF(50, 5));

    // One tick leaves no interval to divide the range by (N - 1 is 0), so no main tick is made.
    std::unique_ptr<QItemGroup> oneTick(builder.buildMeterFigure(nullptr, 0, 0, 0, 1, 2, 3, 0, 0, 12));
    EXPECT_TRUE(namesWith(oneTick.get(), "MainLineScal").isEmpty());
}

TEST(DonutFigure, RingValueSectorAndHole)
{
    // Each pair is a start angle and a span in degrees. In kinds 0, 1 and 3 the value sector
    // covers half the ring, for example 135 of 270 in kind 3; in kind 5 it covers the full turn
    // and there is no scale.
    struct Case
    {
        int kind;
        int base[2], pie[2], hole[2];
    } cases[] = {{0, {0, 180}, {0, 90}, {0, 180}},
                 {1, {0, 360}, {0, 180}, {0, 360}},
                 {3, {315, 270}, {315, 135}, {315, 270}},
                 {5, {0, 360}, {0, 360}, {0, 360}}};
    QGraphicsScene scene;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        ItemFigureBuilder builder;
        QItemGroup *donut = builder.buildDonutFigure(&scene, c.kind, 0, 5, 2, 100, 0, 0, 12);
        EXPECT_EQ(donut->scene(), &scene);
        EXPECT_EQ(childNames(donut).mid(0, 3), QStringList({"mBaseCircle", "mPieCircle", "mCircle"}));
        const char *parts[] = {"mBaseCircle", "mPieCircle", "mCircle"};
        const int *angles[] = {c.base, c.pie, c.hole};
        for (int k = 0; k < 3; ++k) {
            auto *e = child<QElipseItem>(donut, parts[k]);
            EXPECT_EQ(e->getStartAngle(), angles[k][0]);
            EXPECT_EQ(e->getSpanAngle(), angles[k][1]);
        }
        // The hole leaves a ring 10 wide inside the 100 by 100 box. It comes after the value
        // sector in the child list.
        EXPECT_EQ(child<QElipseItem>(donut, "mCircle")->rect(), QRectF(10, 10, 80, 80));
        EXPECT_EQ(namesWith(donut, "MainLineScal").isEmpty(), c.kind == 5);
    }
}

TEST(LinearScale, HorizontalScaleBelowTheFrame)
{
    ItemFigureBuilder builder;
    std::unique_ptr<QItemGroup> scale(builder.buildLinearScaleFigure(linearScale(2, 1, 5, 4, 0, 100)));
    const QStringList names = childNames(scale.get());
    EXPECT_EQ(names.mid(0, 4), QStringList({"mFramRect", "MainLine", "Pointer", "ZLine"}));
    EXPECT_EQ(child<QRectItem>(scale.get(), "mFramRect")->rect(), QRectF(0, 0, 148, 32));
    EXPECT_EQ(child<QLineItem>(scale.get(), "MainLine")->getLineWidth(), 3);
    EXPECT_EQ(points(child(scale.get(), "ZLine")), QPolygonF({QPointF(10, 32), QPointF(138, 32)}));

    // The base line runs from 10 to 138, so five ticks stand 128 / 4 = 32 apart.
    const double xs[] = {10, 42, 74, 106, 138};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(points(child(scale.get(), QStringLiteral("SubLine%1").arg(i))),
                  QPolygonF({QPointF(xs[i], 32), QPointF(xs[i], 42)}));
        EXPECT_EQ(names.indexOf(QStringLiteral("Txt%1").arg(i)), names.indexOf(QStringLiteral("SubLine%1").arg(i)) + 1);
    }
    EXPECT_EQ(texts(scale.get(), "Txt"), QStringList({"0", "25", "50", "75", "100"}));
    const QRect w = box("50", 12);
    EXPECT_EQ(child(scale.get(), "Txt2")->pos(), QPointF(74 - w.width() / 2 - 2, 46));
    EXPECT_EQ(child<QSimpleTextItem>(scale.get(), "Txt2")->getFontColor(), QColor(0, 128, 0));

    QStringList subs = namesWith(scale.get(), "SLine");
    // Here S counts the small ticks between two main ticks, unlike on the meter, where it counts
    // the steps. S = 4 gives 4 in each of 4 intervals, 32 / 5 = 6.4 apart, so the first stands at
    // 16.4. Number 5 would fall on a main tick and is skipped.
    EXPECT_EQ(subs.size(), 16);
    EXPECT_FALSE(subs.contains("SLine5"));
    EXPECT_DOUBLE_EQ(points(child(scale.get(), "SLine1")).at(0).x(), 16.4);
    auto *pointer = child<QPolygonItem>(scale.get(), "Pointer");
    EXPECT_EQ(pointer->polygon().at(2), QPointF(10, 28));
    EXPECT_EQ(pointer->getBackColor(), QColor(255, 0, 0));

    // With pointer end 0 the labels run the other way and the pointer moves to x = 138, so its tip
    // again stands at the value 0.
    std::unique_ptr<QItemGroup> far(builder.buildLinearScaleFigure(linearScale(2, 0, 5, 4, 0, 100)));
    EXPECT_EQ(texts(far.get(), "Txt"), QStringList({"100", "75", "50", "25", "0"}));
    EXPECT_EQ(child<QPolygonItem>(far.get(), "Pointer")->polygon().at(2), QPointF(138, 28));
}

TEST(LinearScale, DirectionsDecimalsAndSwitches)
{
    ItemFigureBuilder builder;
    std::unique_ptr<QItemGroup> tenths(builder.buildLinearScaleFigure(linearScale(1, 1, 3, 0, 0, 1000, "1")));
    EXPECT_EQ(texts(tenths.get(), "Txt"), QStringList({"0.0", "50.0", "100.0"}));
    EXPECT_TRUE(namesWith(tenths.get(), "SLine").isEmpty());
    EXPECT_EQ(child(tenths.get(), "Txt0")->pos().y(), -23.0);
    // Decimals given as "2.9" count as 2: the fraction is cut off, not rounded, and 1000 units
    // read 10.00.
    std::unique_ptr<QItemGroup> hundredths(builder.buildLinearScaleFigure(linearScale(1, 1, 3, 0, 0, 1000, "2.9")));
    EXPECT_EQ(texts(hundredths.get(), "Txt").last(), QStringLiteral("10.00"));

    std::unique_ptr<QItemGroup> left(builder.buildLinearScaleFigure(linearScale(3, 1, 3, 1, 0, 10)));
    EXPECT_EQ(namesWith(left.get(), "MLine"), QStringList({"MLine0", "MLine1", "MLine2"}));
    EXPECT_EQ(points(child(left.get(), "MLine1")), QPolygonF({QPointF(-10, 74), QPointF(0, 74)}));
    EXPECT_EQ(child(left.get(), "Txt1")->pos(), QPointF(-14 - box("5", 12).width(), 68));
    std::unique_ptr<QItemGroup> right(builder.buildLinearScaleFigure(linearScale(4, 0, 3, 1, 0, 10)));
    EXPECT_EQ(child(right.get(), "Txt1")->pos(), QPointF(46, 68));
    EXPECT_EQ(child<QPolygonItem>(right.get(), "Pointer")->polygon().at(2), QPointF(28, 138));

    // Entry 6 switches the scale off: the base line, ticks and labels all go, while the frame, its
    // line and the pointer stay.
    QStringList hidden = linearScale(2, 1, 5, 4, 0, 100);
    hidden[6] = "0";
    std::unique_ptr<QItemGroup> bare(builder.buildLinearScaleFigure(hidden));
    EXPECT_EQ(childNames(bare.get()), QStringList({"mFramRect", "MainLine", "Pointer"}));

    std::unique_ptr<QItemGroup> odd(builder.buildLinearScaleFigure(linearScale(7, 1, 5, 4, 0, 100)));
    EXPECT_EQ(childNames(odd.get()), QStringList({"mFramRect", "MainLine", "Pointer"}));
    EXPECT_EQ(child<QRectItem>(odd.get(), "mFramRect")->rect(), QRectF(0, 0, 50, 50));
    EXPECT_TRUE(child<QLineItem>(odd.get(), "MainLine")->path().isEmpty());
    EXPECT_EQ(child<QPolygonItem>(odd.get(), "Pointer")->polygon(), QPolygonF(5, QPointF(0, 0)));

    // One entry short of 16, the list yields a group without children, not a null pointer.
    std::unique_ptr<QItemGroup> shortList(builder.buildLinearScaleFigure(linearScale(2, 1, 5, 4, 0, 100).mid(0, 15)));
    EXPECT_TRUE(shortList->childItems().isEmpty());
}

TEST(MeterFigure, LabelsSitOutsideTheDialOnEverySide)
{
    // Where each label's top-left corner lies from its tick's outer end, by the tick's angle
    // from the start of the scale.
    enum Offset { Left, AboveLeft3, Right, AboveLeft1, Below, Above, AboveLeft4 };
    // The offsets are listed in tick order. A full circle with N = 9 has eight of them because the
    // last tick is dropped.
    struct Case
    {
        int kind, N;
        std::vector<Offset> offsets;
    } cases[] = {
        {0, 5, {Left, AboveLeft3, AboveLeft3, Right, Right}},                   // 0, 45, 90, 135, 180
        {1, 9, {AboveLeft1, Right, Right, Below, Below, Left, Left, Above}},     // 0 .. 315 by 45
        {2, 9, {Below, Left, Left, Above, Above, Right, Right, Below}},
        {3, 7, {Left, Left, AboveLeft4, Above, Right, Right, Right}},           // 0 .. 270 by 45
    };
    const double pi = 3.1415926;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        ItemFigureBuilder builder;
        // The end value is 100 * (N - 1), so the step is exactly 100 and label i reads 100 * i.
        std::unique_ptr<QItemGroup> meter(
            builder.buildMeterFigure(nullptr, c.kind, 0, 0, c.N, 1, 100.0 * (c.N - 1), 0, 0, 12));
        const double range = c.kind == 0 ? pi : c.kind == 3 ? 3 * pi / 2 : 2 * pi;
        const double start = c.kind == 3 ? pi / 4 : 0;
        ASSERT_EQ(namesWith(meter.get(), "MeterTxt").size(), c.offsets.size());
        for (int i = 0; i < int(c.offsets.size()); ++i) {
            SCOPED_TRACE(i);
            // On kind 3, tick 0 has t = pi / 4, which places its outer end at about (10.4, 89.6),
            // the lower left.
            const double t = i * range / (c.N - 1) + start;
            const QPointF end = c.kind == 0   ? QPointF(50 - 56 * std::cos(t), 50 - 56 * std::sin(t))
                                : c.kind == 1 ? QPointF(50 + 56 * std::sin(t), 50 - 56 * std::cos(t))
                                              : QPointF(50 - 56 * std::sin(t), 50 + 56 * std::cos(t));
            auto *label = child<QSimpleTextItem>(meter.get(), QStringLiteral("MeterTxt%1").arg(i));
            ASSERT_TRUE(label);
            EXPECT_EQ(label->getText(), QString::number(100 * i));
            const QRect b = box(label->getText(), 12);
            const int w = b.width(), h = b.height();
            QPointF offset;
            switch (c.offsets[i]) {
            case Left: offset = QPointF(-w - 4, -(h / 2)); break;
            case AboveLeft3: offset = QPointF(-(w / 2) - 3, -h); break;
            case Right: offset = QPointF(1, -(h / 2)); break;
            case AboveLeft1: offset = QPointF(-(w / 2) - 1, -h); break;
            case Below: offset = QPointF(-(w / 2), 1); break;
            case Above: offset = QPointF(-(w / 2), -h); break;
            case AboveLeft4: offset = QPointF(-(w / 2) - 4, -h); break;
            }
            expectPoint(label->pos(), end + offset);
            EXPECT_EQ(label->boundingRect(), QRectF(0, 0, w + 5, h));
            EXPECT_EQ(label->getFontColor(), QColor(255, 0, 0));
            EXPECT_FALSE(label->getShowFrame());
            EXPECT_EQ(label->zValue(), 4.0);
        }
    }
}

namespace {

// The figure painted alone at 1:1 on white, its group at the origin.
QImage painted(QItemGroup *figure)
{
    QGraphicsScene scene;
    scene.addItem(figure);
    scene.setSceneRect(0, 0, 100, 100);
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    painter.end();
    scene.removeItem(figure);
    return image;
}

} // namespace

TEST(MeterFigure, DialsAndRingsArePaintedWhereTheirKindPutsThem)
{
    const QColor cyan(0, 255, 255), white(255, 255, 255), grey(224, 224, 224), red(255, 0, 0);
    ItemFigureBuilder builder;
    // Pointer type 4 makes no pointer: inside the circle only the dial and the hub are painted,
    // the ticks standing at radius 50 and beyond.
    std::unique_ptr<QItemGroup> upper(builder.buildMeterFigure(nullptr, 0, 4, 0, 5, 1, 100, 0, 0, 12));
    QImage image = painted(upper.get());
    EXPECT_EQ(image.pixelColor(25, 30), cyan);  // upper half
    // This point is about 35 from the centre, so it lies inside the full circle but in the half
    // that kind 0 leaves out.
    EXPECT_EQ(image.pixelColor(25, 75), white); // lower half left bare
    EXPECT_EQ(image.pixelColor(50, 50), QColor(0, 0, 0)); // the hub

    std::unique_ptr<QItemGroup> threeQuarter(builder.buildMeterFigure(nullptr, 3, 4, 0, 5, 1, 100, 0, 0, 12));
    image = painted(threeQuarter.get());
    EXPECT_EQ(image.pixelColor(50, 20), cyan);
    EXPECT_EQ(image.pixelColor(20, 50), cyan);
    EXPECT_EQ(image.pixelColor(80, 50), cyan);
    EXPECT_EQ(image.pixelColor(50, 85), white); // the gap at the bottom

    // The half-ring donut: the value sector over the right half of the upper ring, the hole
    // white, the lower half bare.
    std::unique_ptr<QItemGroup> donut(builder.buildDonutFigure(nullptr, 0, 0, 5, 1, 100, 0, 0, 12));
    image = painted(donut.get());
    // Both (82, 18) and (18, 18) lie about 45 from the centre, inside the ring between radius 40
    // and 50: one under the value sector, the other on the bare ring.
    EXPECT_EQ(image.pixelColor(82, 18), red);
    EXPECT_EQ(image.pixelColor(18, 18), grey);
    EXPECT_EQ(image.pixelColor(50, 30), white);
    EXPECT_EQ(image.pixelColor(50, 80), white);
}
