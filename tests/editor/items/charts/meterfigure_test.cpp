// The meter figure: dial, hub, pointer, ticks and labels in the dial's 60 x 60 frame.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainterPath>
#include <memory>

#include <cmath>

#include "chartfixture.h"
#include "itemtypeid.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qpolygonitem.h"
#include "qsimpletextitem.h"

namespace {

struct Figure {
    std::unique_ptr<ChartItem> item;
    QGraphicsItem *dial = nullptr;
    QGraphicsItem *inner = nullptr;
    QGraphicsItem *labels = nullptr;

    explicit Figure(const MeterPara &p, int fontSize = 10, bool transparent = false)
        : item(MeterFigure::buildMeter(p, fontSize, transparent))
    {
        const QList<QGraphicsItem *> children = item->childItems();
        EXPECT_EQ(children.size(), 2);
        dial = children.value(0);
        inner = children.value(1);
        if (inner)
            for (QGraphicsItem *part : inner->childItems())
                if (part->type() == ItemGroupType)
                    labels = part;
    }
    // The group's parts by name, sorted: Qt lists children in stacking order.
    QStringList names() const
    {
        QStringList list;
        for (QGraphicsItem *part : inner->childItems())
            list << (part->type() == ItemGroupType ? QStringLiteral("<labels>") : part->data(ItemNameKey).toString());
        list.sort();
        return list;
    }
    QGraphicsItem *part(const QString &name) const
    {
        for (QGraphicsItem *p : inner->childItems())
            if (p->data(ItemNameKey).toString() == name)
                return p;
        return nullptr;
    }
    QStringList labelTexts() const
    {
        QStringList list;
        if (labels)
            for (QGraphicsItem *l : labels->childItems())
                list << static_cast<QSimpleTextItem *>(l)->getText();
        return list;
    }
    QPointF labelCentre(int i) const { return labels->childItems().at(i)->sceneBoundingRect().center(); }
};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The far end of a radial line (the end away from the dial's centre) in scene coordinates.
QPointF outerEnd(QGraphicsItem *item)
{
    const QPainterPath path = static_cast<QLineItem *>(item)->path();
    const QPointF a = item->mapToScene(path.elementAt(0)), b = item->mapToScene(path.elementAt(1));
    const QPointF c(30, 30);
    return QLineF(c, a).length() > QLineF(c, b).length() ? a : b;
}

// The point at radius r on the dial's clock: 12 o'clock is 0, 3 o'clock 3 and so on.
QPointF clock(double hour, double r)
{
    const double a = hour * M_PI / 6;
    return QPointF(30 + r * std::sin(a), 30 - r * std::cos(a));
}

void expectNear(const QPointF &got, const QPointF &want, const char *what)
{
    EXPECT_NEAR(got.x(), want.x(), 0.01) << what;
    EXPECT_NEAR(got.y(), want.y(), 0.01) << what;
}

} // namespace

TEST(MeterFigure, TheDefaultMeter)
{
    const Figure f(defaultMeterFigure());
    ASSERT_TRUE(f.dial && f.inner && f.labels);
    auto *dial = static_cast<QElipseItem *>(f.dial);
    EXPECT_EQ(dial->data(ItemNameKey).toString(), QStringLiteral("mMeterCircle"));
    EXPECT_EQ(dial->rect(), QRectF(0, 0, 60, 60));
    EXPECT_EQ(dial->getSpanAngle(), 360);
    EXPECT_EQ(dial->getBackColor(), QColor(0, 255, 255));
    EXPECT_EQ(dial->getAlpha(), 255);
    EXPECT_EQ(dial->zValue(), 1.0);
    EXPECT_EQ(f.inner->zValue(), 3.0);
    EXPECT_EQ(f.inner->data(ItemNameKey).toString(), QString());

    EXPECT_EQ(f.names(), sorted({"mPointerBase", "Pointer", "MainLineScal0", "MainLineScal1", "MainLineScal2",
                                 "MainLineScal3", "<labels>", "SubLineScal1", "SubLineScal3", "SubLineScal5",
                                 "SubLineScal7"}));
    auto *hub = static_cast<QElipseItem *>(f.part(QStringLiteral("mPointerBase")));
    EXPECT_EQ(hub->rect(), QRectF(28, 28, 4, 4));
    EXPECT_EQ(hub->getLineType(), 0);
    EXPECT_EQ(hub->zValue(), 2.0);

    // Main ticks at 12, 3, 6 and 9 o'clock reaching radius 36.
    for (int i = 0; i < 4; ++i) {
        QGraphicsItem *tick = f.part(QStringLiteral("MainLineScal%1").arg(i));
        expectNear(outerEnd(tick), clock(3 * i, 36), "main tick");
        EXPECT_EQ(tick->zValue(), 4.0);
        EXPECT_EQ(static_cast<QLineItem *>(tick)->pen().color(), QColor(255, 0, 0));
        expectNear(f.labelCentre(i), clock(3 * i, 46), "label");
    }
    // Sub ticks halfway between, reaching radius 33.
    for (int j : {1, 3, 5, 7})
        expectNear(outerEnd(f.part(QStringLiteral("SubLineScal%1").arg(j))), clock(1.5 * j, 33), "sub tick");
    EXPECT_EQ(f.labelTexts(), QStringList({"0", "25", "50", "75"}));
    auto *label = static_cast<QSimpleTextItem *>(f.labels->childItems().at(0));
    EXPECT_EQ(label->getFontSize(), 10);
    EXPECT_EQ(label->getFontColor(), QColor(255, 0, 0));
    EXPECT_FALSE(label->getShowFrame());
    EXPECT_EQ(label->rotation(), 0.0);
    // An upright text on the turned box: 20 wide at 12 o'clock, about 28.3 halfway round.
    EXPECT_NEAR(label->sceneBoundingRect().width(), 20, 0.01);

    // The wide pointer points up.
    auto *pointer = static_cast<QLineItem *>(f.part(QStringLiteral("Pointer")));
    expectNear(outerEnd(pointer), QPointF(30, 10), "pointer");
    EXPECT_EQ(pointer->pen().width(), 3);
    EXPECT_EQ(pointer->pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(pointer->zValue(), 6.0);
}

// Four digits show whole: such a label is as wide as its text, centred where a short one is.
TEST(MeterFigure, FourDigitLabelsKeepTheirWholeText)
{
    MeterPara p = defaultMeterFigure();
    p.dMax = 8000;
    const Figure f(p);
    ASSERT_EQ(f.labelTexts(), QStringList({"0", "2000", "4000", "6000"}));
    for (int i = 0; i < 4; ++i) {
        auto *label = static_cast<QSimpleTextItem *>(f.labels->childItems().at(i));
        EXPECT_GE(label->boundingRect().width(), QFontMetricsF(label->getFont()).horizontalAdvance(label->getText()))
            << label->getText().toStdString();
        expectNear(f.labelCentre(i), clock(3 * i, 46), "label");
    }
}

TEST(MeterFigure, SemicircleLabelsAndPointerByDirection)
{
    MeterPara p = halfDialFigure();
    {
        const Figure f(p);
        EXPECT_EQ(f.labelTexts(), QStringList({"0", "25", "50", "75", "100"}));
        for (int i = 0; i < 5; ++i)
            expectNear(outerEnd(f.part(QStringLiteral("MainLineScal%1").arg(i))), clock(9 + 1.5 * i, 36), "tick");
        // Clockwise: the pointer rests at the start, 9 o'clock.
        expectNear(outerEnd(f.part(QStringLiteral("Pointer"))), QPointF(10, 30), "pointer");
        EXPECT_EQ(static_cast<QElipseItem *>(f.dial)->getSpanAngle(), 180);
    }
    p.dMax = 0.5;
    EXPECT_EQ(Figure(p).labelTexts(), QStringList({"0", "0", "0", "0", "0.5"}));
    p.dMax = 100;
    p.nDirection = 1;
    {
        const Figure f(p);
        EXPECT_EQ(f.labelTexts(), QStringList({"100", "75", "50", "25", "0"}));
        // Anticlockwise: the pointer rests at the end, 3 o'clock.
        expectNear(outerEnd(f.part(QStringLiteral("Pointer"))), QPointF(50, 30), "pointer");
    }
    p.dMin = 0.25;
    EXPECT_EQ(Figure(p).labelTexts().last(), QStringLiteral("0.25"));
    // The rounded labels are "%.0f" of their values, sign and all: on -0.8 .. 0 the values -0.4
    // and -0.2 show as "-0"; the exact end value 0 as "0".
    p.nDirection = 0;
    p.dMin = -0.8;
    p.dMax = 0;
    EXPECT_EQ(Figure(p).labelTexts(), QStringList({"-1", "-1", "-0", "-0", "0"}));
}

TEST(MeterFigure, AFullCircleAnticlockwiseStartsAtTheMinimum)
{
    MeterPara p = defaultMeterFigure();
    p.nDirection = 1;
    p.dMin = 0.5;
    EXPECT_EQ(Figure(p).labelTexts(), QStringList({"0.5", "75", "50", "25"}));
}

TEST(MeterFigure, PointerShapes)
{
    MeterPara p = defaultMeterFigure();
    p.nPointerType = 0;
    {
        const Figure f(p);
        auto *pointer = static_cast<QLineItem *>(f.part(QStringLiteral("Pointer")));
        ASSERT_TRUE(pointer);
        expectNear(outerEnd(pointer), QPointF(30, 5), "thin");
    }
    p.nPointerType = 2;
    {
        const Figure f(p);
        auto *pointer = dynamic_cast<QPolygonItem *>(f.part(QStringLiteral("Pointer")));
        ASSERT_TRUE(pointer);
        EXPECT_EQ(pointer->zValue(), 3.0);
        EXPECT_EQ(pointer->getLineType(), 0);
        const QPolygonF shape = pointer->mapToScene(pointer->polygon());
        ASSERT_EQ(shape.size(), 4);
        expectNear(shape.at(2), QPointF(30, 5), "diamond tip");
    }
    // Turned onto the half dial's start, the triangle points to 9 o'clock.
    MeterPara half = halfDialFigure();
    half.nPointerType = 3;
    {
        const Figure f(half);
        auto *pointer = dynamic_cast<QPolygonItem *>(f.part(QStringLiteral("Pointer")));
        ASSERT_TRUE(pointer);
        const QPolygonF shape = pointer->mapToScene(pointer->polygon());
        ASSERT_EQ(shape.size(), 3);
        expectNear(shape.at(1), QPointF(5, 30), "triangle tip");
    }
    p.nPointerType = 4;
    EXPECT_FALSE(Figure(p).part(QStringLiteral("Pointer")));
    p.nPointerType = -1;
    EXPECT_FALSE(Figure(p).part(QStringLiteral("Pointer")));
}

TEST(MeterFigure, NoScaleAndNoDivisions)
{
    MeterPara p = defaultMeterFigure();
    p.bShowScaleValue = false;
    EXPECT_EQ(Figure(p).names(), sorted({"mPointerBase", "Pointer"}));

    // A record with no main division (a damaged file, a default record) builds no scale
    // rather than dividing by zero.
    p.bShowScaleValue = true;
    p.nMainScale = 0;
    EXPECT_EQ(Figure(p).names(), sorted({"mPointerBase", "Pointer"}));
    p.nMainScale = -3;
    EXPECT_EQ(Figure(p).names(), sorted({"mPointerBase", "Pointer"}));

    p.nMainScale = 2;
    p.nSubScale = 0;
    EXPECT_EQ(Figure(p).names(), sorted({"mPointerBase", "Pointer", "MainLineScal0", "MainLineScal1", "<labels>"}));
}

TEST(MeterFigure, ATransparentDialIsNotFilled)
{
    const Figure f(defaultMeterFigure(), 10, true);
    EXPECT_EQ(static_cast<QElipseItem *>(f.dial)->getAlpha(), 0);
    const Figure big(defaultMeterFigure(), 24);
    EXPECT_EQ(static_cast<QSimpleTextItem *>(big.labels->childItems().at(0))->getFontSize(), 24);
}
