/*
 * Tests the chart figures that ItemFigureBuilder makes as children of a group, and the texts and
 * places of their axis labels. build() fills one of four chart items from shared axis settings and
 * returns it with its figure built; the tests then look up parts by name through the FigureTest
 * helpers and compare order, points, colours and texts. The expected coordinates rest on a default
 * plot from x 60 to 370 and y 20 to 210 with four main divisions on each axis. The AxisLabel tests
 * call the static label functions directly, without a chart.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <memory>

#include "figuretest.h"
#include "itemfigurebuilder.h"
#include "qfoldlineitem.h"
#include "qhistrendattr.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "qtrenddatagroupattr.h"
#include "trendchartattr.h"
#include "xytrend.h"

using namespace FigureTest;

namespace {

// Selects the item that build() makes. The kinds differ in their label names and colours, in the
// switches they follow and in which sub marks they leave out.
enum class Chart { HisTrend, DataGroup, XYTrend, Trend };

// The chart item of the kind with the test's settings, its figure built from them.
std::unique_ptr<QItemGroup> build(Chart chart, const ChartXYPara &axes, int channels = 1, int end = 100,
                                  unsigned seed = 1)
{
    ItemFigureBuilder builder;
    // The seed has to be set before the figure is built, because the random curves are drawn
    // during the build.
    builder.setRandomSeed(seed);
    const QVector<ChannelPara> pens(channels);
    // Three different colours, so a test can tell which setting ended up on which rectangle. The
    // back colour also shows in the first child's name: 240 is f0 in hex, hence "#f0f0f0".
    const QColor back(240, 240, 240), frame(10, 10, 10), bottom(255, 255, 0);
    switch (chart) {
    case Chart::HisTrend: {
        auto item = std::make_unique<QHistrendAttr>();
        item->m_chartXY = axes;
        item->m_backColor = back;
        item->m_bgColor = QColor(192, 192, 192);
        // The history trend holds a curve count beside its channel records and draws the smaller
        // number of the two, so both get the same value here. The end argument plays no part in
        // this chart.
        item->m_nCurveNum = channels;
        item->m_channels = QVector<HisChannelPara>(channels);
        builder.buildHisTrendFigure(item.get());
        return item;
    }
    case Chart::DataGroup: {
        auto item = std::make_unique<QTrendDataGroupAttr>();
        item->m_chartXY = axes;
        // The sample count acts as the last value of the X axis: a minimum of 10 with 50 samples
        // gives the labels 10, 20, 30, 40, 50.
        item->m_nSampleCount = end;
        item->m_BackColor = back;
        item->m_FrameColor = frame;
        item->m_BottomColor = bottom;
        item->m_vecChannels = pens;
        builder.buildDataGroupFigure(item.get());
        return item;
    }
    case Chart::XYTrend: {
        auto item = std::make_unique<XYtrend>();
        // The X range of this chart comes from dMinX and dMaxX in the axes, so end is not used.
        item->m_chartXY = axes;
        item->m_backColor = back;
        item->m_frameColor = frame;
        item->m_bottomColor = bottom;
        item->m_channels = pens;
        builder.buildXYTrendFigure(item.get());
        return item;
    }
    case Chart::Trend: {
        auto item = std::make_unique<QTrendAttr>();
        item->m_xyPara = axes;
        // The length is the last X value, as the sample count is for the data group: 100 gives 0,
        // 25, 50, 75, 100.
        item->nLength = end;
        item->backGroundColor = back;
        item->frameColor = frame;
        item->bottomColor = bottom;
        item->m_channels = pens;
        builder.buildTrendFigure(item.get());
        return item;
    }
    }
    // Each enumerator returns from its own case, so control gets here only with a value outside
    // the enum.
    return nullptr;
}

// A history trend of the curve count and channel records, its figure built.
std::unique_ptr<QHistrendAttr> hisTrend(int curves, const QVector<HisChannelPara> &pens)
{
    // Count and records are set separately, unlike in build(), so that a test can make them
    // disagree.
    auto item = std::make_unique<QHistrendAttr>();
    item->m_backColor = Qt::white;
    item->m_bgColor = Qt::gray;
    item->m_nCurveNum = curves;
    item->m_channels = pens;
    ItemFigureBuilder().buildHisTrendFigure(item.get());
    return item;
}

// The element positions of a path item's outline, in item coordinates. The cast is unchecked, so
// the item must be a non-null QGraphicsPathItem. For a path of straight lines the elements are its
// corner points.
QPolygonF points(const QGraphicsItem *item)
{
    const QPainterPath path = static_cast<const QGraphicsPathItem *>(item)->path();
    QPolygonF p;
    for (int k = 0; k < path.elementCount(); ++k)
        p << QPointF(path.elementAt(k).x, path.elementAt(k).y);
    return p;
}

// Joins the stem to each number in the order given, "XSubScale" with {1, 2} giving XSubScale1 and
// XSubScale2. The order matters, since callers compare whole lists.
QStringList numbered(const QString &stem, std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names << stem + QString::number(n);
    return names;
}

} // namespace

TEST(ChartFigure, HistoryTrendWithDefaultSettings)
{
    const ChartXYPara axes;
    std::unique_ptr<QItemGroup> item = build(Chart::HisTrend, axes);
    QStringList expected = {"mBackRect", "mBGRect"};
    // The list follows the order in which the parts are expected: the main marks of an axis, then
    // its sub marks, X before Y. Marks 0 and 4 have no grid line, as it would lie on the edge of
    // the plot.
    for (int i = 0; i <= 4; ++i) {
        expected << QStringLiteral("XMainScale%1").arg(i);
        if (i != 0 && i != 4)
            expected << QStringLiteral("XMainLine%1").arg(i);
        expected << QStringLiteral("HTxt%1").arg(i);
    }
    // Two sub divisions to each of four main ones make eight steps, with 1 to 7 inside the axis.
    // Steps 2, 4 and 6 fall on main marks, so only the odd ones are expected.
    for (int j : {1, 3, 5, 7})
        expected << QStringLiteral("XSubScale%1").arg(j) << QStringLiteral("XSubLine%1").arg(j);
    for (int i = 0; i <= 4; ++i) {
        expected << QStringLiteral("YMainScale%1").arg(i);
        if (i != 0 && i != 4)
            expected << QStringLiteral("YMainLine%1").arg(i);
        expected << QStringLiteral("VTxt%1").arg(i);
    }
    for (int j : {1, 3, 5, 7})
        expected << QStringLiteral("YSubScale%1").arg(j) << QStringLiteral("YSubLine%1").arg(j);
    expected << "PenLine0";
    // Comparing the whole list pins the order of the children as well as their names. The order
    // counts because siblings of equal Z value are drawn in it, which puts the curve on top.
    EXPECT_EQ(childNames(item.get()), expected);

    // The plot is 310 wide and 190 high, so main marks are 77.5 and 47.5 apart: 60 + 77.5 = 137.5
    // and 20 + 47.5 = 67.5. The scale marks are 10 long and point out of the plot, down from 210
    // to 220 and left from 60 to 50.
    const double xs[] = {60, 137.5, 215, 292.5, 370};
    const double ys[] = {20, 67.5, 115, 162.5, 210};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(points(child(item.get(), QStringLiteral("XMainScale%1").arg(i))),
                  QPolygonF({QPointF(xs[i], 210), QPointF(xs[i], 220)}));
        EXPECT_EQ(points(child(item.get(), QStringLiteral("YMainScale%1").arg(i))),
                  QPolygonF({QPointF(50, ys[i]), QPointF(60, ys[i])}));
    }
    EXPECT_EQ(points(child(item.get(), "XSubLine3")), QPolygonF({QPointF(176.25, 20), QPointF(176.25, 210)}));
    EXPECT_EQ(child<QLineItem>(item.get(), "XSubLine3")->getLineType(), 3);
    EXPECT_EQ(child<QLineItem>(item.get(), "XMainLine1")->getLineColor(), QColor(0, 128, 0));
    EXPECT_EQ(child<QRectItem>(item.get(), "mBackRect")->getLineType(), 0);
    EXPECT_EQ(child<QRectItem>(item.get(), "mBGRect")->rect(), QRectF(60, 20, 310, 190));
    EXPECT_EQ(child<QRectItem>(item.get(), "mBGRect")->getBackColor(), QColor(192, 192, 192));
    // A selectable part could be picked on its own, apart from the chart it belongs to.
    for (QGraphicsItem *part : item->childItems())
        EXPECT_FALSE(part->flags() & QGraphicsItem::ItemIsSelectable);
}

TEST(ChartFigure, SubMarksOnMainMarksAreLeftOutOnlyByTheHistoryTrend)
{
    ChartXYPara axes;
    for (Chart chart : {Chart::DataGroup, Chart::XYTrend, Chart::Trend}) {
        std::unique_ptr<QItemGroup> item = build(chart, axes);
        EXPECT_EQ(namesWith(item.get(), "XSubScale"), numbered("XSubScale", {1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(namesWith(item.get(), "YSubLine"), numbered("YSubLine", {1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(childNames(item.get()).mid(0, 2), QStringList({"#f0f0f0", "backRect"}));
        EXPECT_EQ(child<QRectItem>(item.get(), "backRect")->getLineColor(), QColor(10, 10, 10));
        EXPECT_EQ(child<QRectItem>(item.get(), "backRect")->getBackColor(), QColor(255, 255, 0));
    }
    // With one sub division each sub mark lies on a main mark. The history trend then has none
    // left, while the trend still makes marks 1 to 3.
    axes.nSubX = 1;
    EXPECT_TRUE(namesWith(build(Chart::HisTrend, axes).get(), "XSub").isEmpty());
    EXPECT_EQ(namesWith(build(Chart::Trend, axes).get(), "XSubScale"), numbered("XSubScale", {1, 2, 3}));
}

TEST(ChartFigure, SwitchesOffLeaveTheRectanglesAndCurves)
{
    ChartXYPara axes;
    // The time switch has to go off too, because the X labels of the history trend follow it and
    // not bShowMarksX.
    axes.bShowTicksX = axes.bShowGridX = axes.bShowMarksX = axes.bDisplayTime = false;
    axes.bShowTicksY = axes.bShowGridY = axes.bShowMarksY = false;
    EXPECT_EQ(childNames(build(Chart::HisTrend, axes).get()), QStringList({"mBackRect", "mBGRect", "PenLine0"}));
    EXPECT_EQ(childNames(build(Chart::DataGroup, axes, 2).get()),
              QStringList({"#f0f0f0", "backRect", "PenLine0", "PenLine1"}));
}

TEST(ChartFigure, AxisLabelsOfEachChart)
{
    ChartXYPara axes;
    axes.AxisColorX = QColor(1, 2, 3);
    std::unique_ptr<QItemGroup> trend = build(Chart::Trend, axes, 1, 100);
    EXPECT_EQ(textsWith(trend.get(), "XMainText"), QStringList({"0", "25", "50", "75", "100"}));
    EXPECT_EQ(child<QSimpleTextItem>(trend.get(), "XMainText2")->getFontColor(), QColor(1, 2, 3));
    // Y labels count down from the maximum, since mark 0 is at the top of the plot.
    EXPECT_EQ(textsWith(trend.get(), "VTxt"), QStringList({"1000", "750", "500", "250", "0"}));

    axes.dMinX = 10;
    std::unique_ptr<QItemGroup> group = build(Chart::DataGroup, axes, 1, 50);
    EXPECT_EQ(textsWith(group.get(), "HTxt"), QStringList({"10", "20", "30", "40", "50"}));
    // AxisColorX is still (1, 2, 3) here, but the data group writes its labels in black.
    EXPECT_EQ(child<QSimpleTextItem>(group.get(), "HTxt0")->getFontColor(), QColor(0, 0, 0));
    EXPECT_EQ(namesWith(group.get(), "YMainText"), numbered("YMainText", {0, 1, 2, 3, 4}));
    EXPECT_TRUE(namesWith(group.get(), "VTxt").isEmpty());

    axes.dMaxX = 30;
    axes.nFractionalX = 1;
    // The step is (30 - 10) / 4 = 5, now shown with one decimal.
    EXPECT_EQ(textsWith(build(Chart::XYTrend, axes).get(), "HTxt"),
              QStringList({"10.0", "15.0", "20.0", "25.0", "30.0"}));

    ChartXYPara time;
    std::unique_ptr<QItemGroup> his = build(Chart::HisTrend, time);
    // The default range is one hour, so each of the four divisions is 15 minutes.
    EXPECT_EQ(textsWith(his.get(), "HTxt"), QStringList({"00:00", "00:15", "00:30", "00:45", "01:00"}));
    time.nTimeFormat = 1;
    EXPECT_EQ(textsWith(build(Chart::HisTrend, time).get(), "HTxt").last(), QStringLiteral("01:00:00"));
}

TEST(ChartFigure, HistoryTrendZigzagsFollowTheirChannels)
{
    QVector<HisChannelPara> pens(2);
    pens[1].color = QColor(0, 0, 255);
    pens[1].nLineStyle = 2;
    // More curves than channel records: only the recorded ones are drawn.
    std::unique_ptr<QHistrendAttr> item = hisTrend(5, pens);
    EXPECT_EQ(namesWith(item.get(), "PenLine"), QStringList({"PenLine0", "PenLine1"}));
    // Curve 0 swings over the full height, with one point on each main mark. Curve 1 is inset by
    // an eighth of the height, 190 / 8 = 23.75, so its peak is at 20 + 23.75 = 43.75.
    EXPECT_EQ(points(child(item.get(), "PenLine0")),
              QPolygonF({QPointF(60, 210), QPointF(137.5, 20), QPointF(215, 210), QPointF(292.5, 20), QPointF(370, 210)}));
    EXPECT_EQ(points(child(item.get(), "PenLine1")).at(1), QPointF(137.5, 43.75));
    EXPECT_EQ(child<QFoldLineItem>(item.get(), "PenLine1")->getLineColor(), QColor(0, 0, 255));
    EXPECT_EQ(child<QFoldLineItem>(item.get(), "PenLine1")->getLineType(), 2);

    std::unique_ptr<QHistrendAttr> eight = hisTrend(8, QVector<HisChannelPara>(10));
    EXPECT_EQ(namesWith(eight.get(), "PenLine").size(), 8);
    // Curve 3 is inset by three steps: it starts at 210 - 71.25 = 138.75 and rises to 20 + 71.25 =
    // 91.25. Curves 4 and 7 start high instead, inset by 7 - k steps: curve 4 falls from 91.25 to
    // 138.75, and curve 7 spans the full height again.
    EXPECT_EQ(points(child(eight.get(), "PenLine3")).mid(0, 2), QPolygonF({QPointF(60, 138.75), QPointF(137.5, 91.25)}));
    EXPECT_EQ(points(child(eight.get(), "PenLine4")).mid(0, 2), QPolygonF({QPointF(60, 91.25), QPointF(137.5, 138.75)}));
    EXPECT_EQ(points(child(eight.get(), "PenLine7")).mid(0, 2), QPolygonF({QPointF(60, 20), QPointF(137.5, 210)}));
}

TEST(ChartFigure, RandomCurvesSpanThePlotAndRepeatWithTheirSeed)
{
    ChartXYPara axes;
    for (int major : {3, 4, 10}) {
        SCOPED_TRACE(major);
        axes.nMajorX = short(major);
        std::unique_ptr<QItemGroup> item = build(Chart::Trend, axes, 3);
        EXPECT_EQ(namesWith(item.get(), "PenLine"), QStringList({"PenLine0", "PenLine1", "PenLine2"}));
        const QPolygonF curve = points(child(item.get(), "PenLine2"));
        // A curve has one segment for each main division, but at least four: 3 and 4 divisions
        // both give 5 points, and 10 give 11. With 10 the points are 31 apart, so the second is at
        // 60 + 31 = 91.
        ASSERT_EQ(curve.size(), (major < 4 ? 4 : major) + 1);
        EXPECT_EQ(curve.first().x(), 60.0);
        EXPECT_DOUBLE_EQ(curve.last().x(), 370.0);
        if (major == 10) {
            EXPECT_DOUBLE_EQ(curve.at(1).x(), 91.0);
        }
        for (const QPointF &p : curve) {
            EXPECT_GE(p.y(), 20.0);
            // Heights are whole numbers from 20 to 209, one for each of the 190 units of plot
            // height; 210 itself is out of range.
            EXPECT_LE(p.y(), 209.0);
            EXPECT_EQ(p.y(), std::floor(p.y()));
        }
    }
    // Each call makes a new builder and item, so a repeated result can only come from the seed.
    // Joining two curves compares them in one step.
    const auto curves = [](unsigned seed) {
        std::unique_ptr<QItemGroup> item = build(Chart::DataGroup, ChartXYPara(), 2, 100, seed);
        return points(child(item.get(), "PenLine0")) + points(child(item.get(), "PenLine1"));
    };
    EXPECT_EQ(curves(7), curves(7));
    EXPECT_NE(curves(7), curves(8));
}

TEST(ChartFigure, NullItemsMakeNothing)
{
    // The first three calls pass simply by returning; the last one must also give null back.
    ItemFigureBuilder builder;
    builder.buildDataGroupFigure(nullptr);
    builder.buildXYTrendFigure(nullptr);
    builder.buildTrendFigure(nullptr);
    EXPECT_EQ(builder.buildHisTrendFigure(nullptr), nullptr);
}

TEST(AxisLabel, ValueAndTimeTexts)
{
    // One call of axisLabelText and its expected text. Modes 1 and 2 give values: direction 0
    // counts up from start, direction 1 down from end, so 0 to 1000 in 3 steps reads 333.33 at
    // index 1 going up. An unknown direction or mode gives an empty text.
    struct Case
    {
        // For times, mode 3 along direction 0, start picks the format and does not shift the
        // value: 0 gives hours and minutes, 1 adds seconds, 2 gives nothing. Steps are whole
        // seconds, so 100 / 3 is cut to 33 and index 3 is 99 s, 00:01:39. Hours wrap after a day,
        // so 36 hours read 12:00.
        double start, end;
        int divisions, decimals, direction, index, mode;
        const char *text;
    } cases[] = {
        {0, 1000, 4, 0, 0, 2, 2, "500"},     {0, 1000, 4, 0, 1, 2, 2, "500"},
        {0, 1000, 4, 0, 1, 0, 2, "1000"},    {0, 1000, 4, 0, 1, 4, 2, "0"},
        {0, 1000, 3, 2, 1, 3, 2, "0.00"},    {0, 1000, 3, 2, 0, 1, 1, "333.33"},
        {0, 1000, 4, 0, 2, 1, 4, "0"},       {0, 3600, 4, 0, 0, 1, 3, "00:15"},
        {1, 3600, 4, 0, 0, 1, 3, "00:15:00"}, {1, 100, 3, 0, 0, 3, 3, "00:01:39"},
        {2, 3600, 4, 0, 0, 1, 3, ""},        {0, 48 * 3600, 4, 0, 0, 2, 3, "00:00"},
        {0, 48 * 3600, 4, 0, 0, 3, 3, "12:00"}, {0, -0.0, 4, 0, 1, 0, 3, "0"},
        {0, 1000, 4, 0, 5, 1, 3, ""},        {0, 1000, 4, 0, 0, 1, 0, ""},
        {0, 1000, 4, 0, 0, 1, 5, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ItemFigureBuilder::axisLabelText(c.start, c.end, c.divisions, c.decimals, 4, c.direction, c.index,
                                                   c.mode),
                  QLatin1String(c.text));
    }
}

TEST(AxisLabel, PlacedBelowOrLeftOfItsAnchor)
{
    for (const QString &label : {QStringLiteral("500"), QStringLiteral("1")}) {
        QSimpleTextItem text(QRectF(0, 0, 100, 100), label);
        QFont font = text.getFont();
        font.setPixelSize(12);
        // The box is measured at run time, so the expected places hold for whatever font the
        // machine supplies.
        const QRect box = QFontMetrics(font).boundingRect(label);
        const int w = box.width(), h = box.height();

        ItemFigureBuilder::placeAxisText(&text, 2, 100, 220, label, 12, Qt::red, 0);
        // The item is 5 wider than the text, and half of that in whole numbers is 2, so moving
        // left by w / 2 + 2 centres it on x 100. It sits 4 below the anchor, at 220 + 4.
        EXPECT_EQ(text.pos(), QPointF(100 - w / 2 - 2, 224));
        EXPECT_EQ(text.boundingRect(), QRectF(0, 0, w + 5, h));
        EXPECT_EQ(nameOf(&text), QStringLiteral("HTxt2"));
        EXPECT_EQ(text.getFontColor(), QColor(Qt::red));
        EXPECT_FALSE(text.getShowFrame());

        // Placing the same item again must replace both its position and its name. Direction 1
        // puts it w + 4 to the left of the anchor, centres the text's height on it and names it
        // VTxt.
        ItemFigureBuilder::placeAxisText(&text, 7, 50, 58, label, 12, Qt::red, 1);
        EXPECT_EQ(text.pos(), QPointF(50 - w - 4, 58 - h / 2));
        EXPECT_EQ(nameOf(&text), QStringLiteral("VTxt7"));
    }
}

TEST(ChartFigure, LabelColoursAndFontSizesByChart)
{
    ChartXYPara axes;
    axes.AxisColorX = QColor(1, 2, 3);
    axes.AxisColorY = QColor(4, 5, 6);
    axes.nFontSizeX = 11;
    axes.nFontSizeY = 13;
    struct Case
    {
        Chart chart;
        const char *x, *y; // the names of label 1 of each axis
        bool axisColours;  // the labels take the axes' colours, else black
    } cases[] = {
        {Chart::HisTrend, "HTxt1", "VTxt1", true},
        {Chart::DataGroup, "HTxt1", "YMainText1", false},
        {Chart::XYTrend, "HTxt1", "VTxt1", false},
        {Chart::Trend, "XMainText1", "VTxt1", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        std::unique_ptr<QItemGroup> item = build(c.chart, axes);
        auto *x = child<QSimpleTextItem>(item.get(), c.x);
        auto *y = child<QSimpleTextItem>(item.get(), c.y);
        // Both labels must be there before they are read, as the names differ from chart to chart.
        ASSERT_TRUE(x && y);
        EXPECT_EQ(x->getFontColor(), c.axisColours ? QColor(1, 2, 3) : QColor(0, 0, 0));
        EXPECT_EQ(y->getFontColor(), c.axisColours ? QColor(4, 5, 6) : QColor(0, 0, 0));
        // The two sizes differ so that swapped axes would show. They apply to each chart, unlike
        // the axis colours.
        EXPECT_EQ(x->getFontSize(), 11);
        EXPECT_EQ(y->getFontSize(), 13);
        // Label 1 of each axis hangs from its mark: below the X mark, left of the Y mark.
        QFont font = x->getFont();
        font.setPixelSize(11);
        const QRect xb = QFontMetrics(font).boundingRect(x->getText());
        EXPECT_EQ(x->pos(), QPointF(137.5 - xb.width() / 2 - 2, 224));
        font.setPixelSize(13);
        const QRect yb = QFontMetrics(font).boundingRect(y->getText());
        EXPECT_EQ(y->pos(), QPointF(50 - yb.width() - 4, 67.5 - yb.height() / 2));
        EXPECT_FALSE(x->flags() & QGraphicsItem::ItemIsSelectable);
    }
    // The history trend's X labels follow the time switch alone, the others the marks switch.
    axes.bDisplayTime = false;
    EXPECT_TRUE(namesWith(build(Chart::HisTrend, axes).get(), "HTxt").isEmpty());
    EXPECT_EQ(namesWith(build(Chart::DataGroup, axes).get(), "HTxt").size(), 5);
    axes.bDisplayTime = true;
    axes.bShowMarksX = false;
    EXPECT_EQ(namesWith(build(Chart::HisTrend, axes).get(), "HTxt").size(), 5);
    EXPECT_TRUE(namesWith(build(Chart::XYTrend, axes).get(), "HTxt").isEmpty());
}
