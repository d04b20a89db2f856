// Chart figures: background, plot area, ticks, grid lines, axis labels and sample curves in a
// 400 x 250 design frame.

#include "itemfigurebuilder.h"

#include <cstdlib>

#include "figureparts.h"
#include "qfoldlineitem.h"
#include "qhistrendattr.h"
#include "qitemgroup.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "qtrenddatagroupattr.h"
#include "trendchartattr.h"
#include "xytrend.h"

using namespace FigureParts;

namespace {

// The plot area of the design frame.
constexpr double PlotLeft = 60;
// Some code below repeats this geometry as plain numbers: ticks start at 210 and 60, the random
// curves span 190, and 77.5 is a quarter of the width of 310. A change here has to be carried over
// there.
constexpr double PlotRight = 370;
constexpr double PlotTop = 20;
constexpr double PlotBottom = 210;
constexpr double PlotWidth = PlotRight - PlotLeft;
constexpr double PlotHeight = PlotBottom - PlotTop;

// Parts are stacked in the order they are added, so buildChart's sequence decides what covers
// what.
void addPart(QItemGroup *item, QGraphicsItem *part)
{
    part->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->addToGroup(part);
}

void addLine(QItemGroup *item, const QString &name, const QPointF &a, const QPointF &b, const QColor &colour,
             int lineType)
{
    QLineItem *mark = line(a, b);
    mark->setLineType(lineType);
    mark->setLineColor(colour);
    mark->setName(name);
    addPart(item, mark);
}

// Mark k of `divisions` along a length, from `origin`; no divisions put every mark at the origin.
double markAt(double origin, double length, int divisions, int k)
{
    // Each mark is computed from the origin and not from the one before, so rounding does not add
    // up. With 5 divisions of the 310 wide plot, mark 2 lies at 60 + 2 * 62 = 184.
    return divisions > 0 ? origin + k * (length / divisions) : origin;
}

} // namespace

// Brings the four chart items, whose members differ in name and type, to one form that buildChart
// can read. It holds the settings by value and never the item itself.
struct ItemFigureBuilder::ChartInput
{
    ChartInput(ChartKind k, const ChartXYPara &a, const QColor &back, const QColor &outline, const QColor &fill)
        : kind(k), axes(a), background(back), frame(outline), bottom(fill)
    {
    }

    ChartKind kind;
    ChartXYPara axes;
    QColor background;
    QColor frame;  // outline of the plot area (not used by the history trend)
    QColor bottom; // fill of the plot area
    // Left at 0 by the history trend, whose X labels come from its time span.
    double xEnd = 0; // the sample count or length that ends the X labels
    // Set and read for the history trend only; the other charts draw one curve per entry of
    // channels.
    int curveCount = 0;
    QVector<ChannelPara> channels;
    QVector<HisChannelPara> hisChannels;
};

// The outline colour is passed as an invalid QColor, since buildChart does not read it for this
// kind. A null item comes back as null.
QHistrendAttr *ItemFigureBuilder::buildHisTrendFigure(QHistrendAttr *item)
{
    if (!item)
        return item;
    ChartInput in(ChartKind::HisTrend, item->m_chartXY, item->m_backColor, QColor(), item->m_bgColor);
    in.curveCount = item->m_nCurveNum;
    in.hisChannels = item->m_channels;
    buildChart(item, in);
    return item;
}

void ItemFigureBuilder::buildDataGroupFigure(QTrendDataGroupAttr *item)
{
    if (!item)
        return;
    ChartInput in(ChartKind::DataGroup, item->m_chartXY, item->m_BackColor, item->m_FrameColor, item->m_BottomColor);
    in.xEnd = item->m_nSampleCount;
    in.channels = item->m_vecChannels;
    buildChart(item, in);
}

// The X labels run from dMinX to dMaxX here, while the data group ends them at its sample count
// and the trend at its length.
void ItemFigureBuilder::buildXYTrendFigure(XYtrend *item)
{
    if (!item)
        return;
    ChartInput in(ChartKind::XYTrend, item->m_chartXY, item->m_backColor, item->m_frameColor, item->m_bottomColor);
    in.xEnd = item->m_chartXY.dMaxX;
    in.channels = item->m_channels;
    buildChart(item, in);
}

void ItemFigureBuilder::buildTrendFigure(QTrendAttr *item)
{
    if (!item)
        return;
    ChartInput in(ChartKind::Trend, item->m_xyPara, item->backGroundColor, item->frameColor, item->bottomColor);
    in.xEnd = item->nLength;
    in.channels = item->m_channels;
    buildChart(item, in);
}

// Adds the background first, then the plot area, marks and labels, and the curves last, so the
// curves lie on top. It removes nothing from the item. The history trend differs in part names,
// time labels, sub marks and curves, which is what `his` selects.
void ItemFigureBuilder::buildChart(QItemGroup *item, const ChartInput &in)
{
    const ChartXYPara &a = in.axes;
    const bool his = in.kind == ChartKind::HisTrend;
    const QColor black(0, 0, 0, 255);

    // Background and plot area.
    auto *back = new QRectItem(QRectF(0, 0, 400, 250), nullptr);
    back->setBackColor(in.background);
    if (his)
        back->setLineType(0);
    // Outside the history trend the part is named after its colour, such as #ffffff, so the name
    // changes with the colour.
    back->setName(his ? QStringLiteral("mBackRect") : in.background.name());
    addPart(item, back);

    auto *plot = new QRectItem(QRectF(PlotLeft, PlotTop, PlotWidth, PlotHeight), nullptr);
    plot->setBackColor(in.bottom);
    if (!his)
        plot->setLineColor(in.frame);
    plot->setName(his ? QStringLiteral("mBGRect") : QStringLiteral("backRect"));
    addPart(item, plot);

    // X main marks: tick, grid line, label.
    const bool xLabels = his ? a.bDisplayTime : a.bShowMarksX;
    const QColor xLabelColour = in.kind == ChartKind::HisTrend || in.kind == ChartKind::Trend ? a.AxisColorX : black;
    const QColor yLabelColour = in.kind == ChartKind::HisTrend || in.kind == ChartKind::Trend ? a.AxisColorY : black;
    // The loop includes both ends, so 5 divisions give 6 marks. With 0 divisions there is one mark
    // at the left edge, and its label is empty.
    if (a.nMajorX >= 0) {
        for (int i = 0; i <= a.nMajorX; ++i) {
            const double x = markAt(PlotLeft, PlotWidth, a.nMajorX, i);
            if (a.bShowTicksX)
                addLine(item, QStringLiteral("XMainScale%1").arg(i), QPointF(x, 210), QPointF(x, 220), a.AxisColorX, 1);
            // The first and last marks lie on the edges of the plot area and get no grid line.
            if (a.bShowGridX && i != 0 && i != a.nMajorX)
                addLine(item, QStringLiteral("XMainLine%1").arg(i), QPointF(x, PlotTop), QPointF(x, PlotBottom),
                        a.GridColorX, 1);
            if (xLabels) {
                // For the history trend the first argument is the time format and the second the
                // span in seconds. The others pass the end before the start with direction 1,
                // which makes the values rise to the right: from 0 to 100 in 5 divisions, mark 2
                // reads 0 + 2 * 20 = 40.
                const QString label =
                    his ? axisLabelText(a.nTimeFormat, a.nHour * 3600 + a.nMinute * 60 + a.nSecond, a.nMajorX,
                                        a.nFractionalX, a.nTotalDigitsX, 0, i, 3)
                        : axisLabelText(in.xEnd, a.dMinX, a.nMajorX, a.nFractionalX, a.nTotalDigitsX, 1, i, 2);
                auto *text = new QSimpleTextItem(QRectF(0, 0, 100, 100), label);
                placeAxisText(text, i, x, 220, label, a.nFontSizeX, xLabelColour, 0);
                // Must follow placeAxisText, which gives the label its own HTxt name.
                if (in.kind == ChartKind::Trend)
                    text->setName(QStringLiteral("XMainText%1").arg(i));
                addPart(item, text);
            }
        }
    }

    // X sub marks; the history trend leaves out those on main marks.
    const int xSubs = a.nMajorX * a.nSubX;
    // With 5 main divisions of 4 parts there are 20 steps and marks 1 to 19; 4, 8, 12 and 16 fall
    // on main marks. A product above 1 also means nSubX is not 0, so the remainder below is
    // defined.
    if (xSubs > 1) {
        for (int j = 1; j < xSubs; ++j) {
            if (his && j % a.nSubX == 0)
                continue;
            const double x = markAt(PlotLeft, PlotWidth, xSubs, j);
            if (a.bShowTicksX)
                addLine(item, QStringLiteral("XSubScale%1").arg(j), QPointF(x, 210), QPointF(x, 215), a.AxisColorX, 1);
            if (a.bShowGridX)
                addLine(item, QStringLiteral("XSubLine%1").arg(j), QPointF(x, PlotTop), QPointF(x, PlotBottom),
                        a.GridColorX, 3);
        }
    }

    // Y main marks, mark 0 at the top.
    if (a.nMajorY >= 0) {
        for (int i = 0; i <= a.nMajorY; ++i) {
            const double y = markAt(PlotTop, PlotHeight, a.nMajorY, i);
            if (a.bShowTicksY)
                addLine(item, QStringLiteral("YMainScale%1").arg(i), QPointF(50, y), QPointF(60, y), a.AxisColorY, 1);
            if (a.bShowGridY && i != 0 && i != a.nMajorY)
                addLine(item, QStringLiteral("YMainLine%1").arg(i), QPointF(PlotLeft, y), QPointF(PlotRight, y),
                        a.GridColorY, 1);
            if (a.bShowMarksY) {
                // Direction 1 puts dMaxY at the top and dMinY at the bottom: from 0 to 100 in 4
                // divisions, mark 1 reads 75. Mode 3 gives the same numbers as mode 2 here, but
                // turns a negative zero into a plain one.
                const QString label = axisLabelText(a.dMinY, a.dMaxY, a.nMajorY, a.nFractionalY, a.nTotalDigitsY, 1,
                                                    i, his ? 3 : 2);
                auto *text = new QSimpleTextItem(QRectF(0, 0, 100, 100), label);
                placeAxisText(text, i, 50, y, label, a.nFontSizeY, yLabelColour, 1);
                if (in.kind == ChartKind::DataGroup)
                    text->setName(QStringLiteral("YMainText%1").arg(i));
                addPart(item, text);
            }
        }
    }

    const int ySubs = a.nMajorY * a.nSubY;
    if (ySubs > 1) {
        for (int j = 1; j < ySubs; ++j) {
            if (his && j % a.nSubY == 0)
                continue;
            const double y = markAt(PlotTop, PlotHeight, ySubs, j);
            if (a.bShowTicksY)
                addLine(item, QStringLiteral("YSubScale%1").arg(j), QPointF(55, y), QPointF(60, y), a.AxisColorY, 1);
            if (a.bShowGridY)
                addLine(item, QStringLiteral("YSubLine%1").arg(j), QPointF(PlotLeft, y), QPointF(PlotRight, y),
                        a.GridColorY, 3);
        }
    }

    // Sample curves.
    if (his) {
        // Fixed zigzags; a curve without a channel record has no pen and is not drawn.
        const int curves = qMin(qMin(in.curveCount, 8), int(in.hisChannels.size()));
        // An eighth of the height, 23.75. Curve 0 swings between 210 and 20, curve 3 between
        // 138.75 and 91.25, and curves 4 to 7 mirror curves 3 to 0. A ninth curve would leave the
        // plot area, hence the limit of 8.
        const double u = PlotHeight / 8;
        for (int n = 0; n < curves; ++n) {
            QPainterPath path;
            for (int k = 0; k < 5; ++k) {
                const bool even = k % 2 == 0;
                double y;
                if (n < 4)
                    y = even ? PlotBottom - u * n : PlotTop + u * n;
                else
                    y = even ? PlotTop + u * (7 - n) : PlotTop + u * (n + 1);
                const QPointF p(PlotLeft + 77.5 * k, y);
                if (k == 0)
                    path.moveTo(p);
                else
                    path.lineTo(p);
            }
            auto *curve = new QFoldLineItem(path, nullptr);
            curve->setLineType(in.hisChannels.at(n).nLineStyle);
            curve->setLineColor(in.hisChannels.at(n).color);
            curve->setName(QStringLiteral("PenLine%1").arg(n));
            addPart(item, curve);
        }
        // The history trend uses no random numbers, so it leaves the std::rand sequence untouched.
        return;
    }

    // Seeded once for all curves; seeding inside the loop would draw every curve along the same
    // points.
    seedRandom();
    // At least 4 segments are drawn, and both cases end at the right edge: 4 * 77.5 and, with 5
    // divisions, 5 * 62 are both 310. The lower limit also keeps 0 or negative divisions out of
    // the division.
    const int segments = a.nMajorX < 4 ? 4 : a.nMajorX;
    const double step = a.nMajorX <= 3 ? 77.5 : PlotWidth / a.nMajorX;
    for (int c = 0; c < in.channels.size(); ++c) {
        QPainterPath path;
        // The remainder is 0 to 189, so points lie between 20 and 209, inside the plot area.
        path.moveTo(PlotLeft, PlotTop + std::rand() % 190);
        for (int k = 1; k <= segments; ++k)
            path.lineTo(PlotLeft + step * k, PlotTop + std::rand() % 190);
        auto *curve = new QFoldLineItem(path, nullptr);
        curve->setLineType(in.channels.at(c).nLineStyle);
        curve->setLineColor(in.channels.at(c).color);
        curve->setName(QStringLiteral("PenLine%1").arg(c));
        addPart(item, curve);
    }
}

QString ItemFigureBuilder::axisLabelText(double rangeStart, double rangeEnd, int divisions, int decimals, int,
                                         int direction, int index, int mode)
{
    // Without divisions there is no step to compute, so the text is empty in every mode.
    if (divisions <= 0)
        return QString();
    const double step = (rangeEnd - rangeStart) / divisions;
    // Direction 0 counts up from rangeStart and direction 1 counts back from rangeEnd. The last
    // mark returns the range's end value itself, so rounding in the step cannot show there.
    const auto value = [&]() {
        if (direction == 0)
            return index == divisions ? rangeEnd : rangeStart + step * index;
        if (direction == 1)
            return index == divisions ? rangeStart : rangeEnd - step * index;
        return 0.0;
    };

    if (mode == 1 || mode == 2 || mode == 4)
        return QString::number(value(), 'f', decimals);
    if (mode != 3)
        return QString();
    if (direction == 1) {
        double v = value();
        if (v == 0)
            v = 0.0; // never "-0"
        return QString::number(v, 'f', decimals);
    }
    if (direction != 0)
        return QString();

    // Time offsets: rangeEnd is the span in seconds, rangeStart picks the format.
    const int perDivision = int(rangeEnd / divisions + 0.5);
    // Seconds are rounded per division, which keeps the marks evenly spaced. A span of 3600 in 4
    // divisions gives 900 each, so mark 3 stands at 2700 and reads 00:45. Hours wrap at 24, so
    // 90000 seconds read 01:00.
    const int offset = perDivision * index;
    const auto twoDigits = [](int v) { return v < 10 ? QStringLiteral("0%1").arg(v) : QString::number(v); };
    const QString hours = twoDigits((offset / 3600) % 24);
    const QString minutes = twoDigits((offset % 3600) / 60);
    const QString seconds = twoDigits(offset % 60);
    // Format 0 shows hours and minutes, 1 adds the seconds, and any other value leaves the label
    // empty.
    if (rangeStart == 0.0)
        return hours + QLatin1Char(':') + minutes;
    if (rangeStart == 1.0)
        return hours + QLatin1Char(':') + minutes + QLatin1Char(':') + seconds;
    return QString();
}

QSimpleTextItem *ItemFigureBuilder::placeAxisText(QSimpleTextItem *text, int index, double x, double y,
                                                  const QString &label, int pixelSize, const QColor &colour,
                                                  int orientation)
{
    // Has to come first: it sets the font size and rectangle, and the box it returns gives the
    // offsets below. Halves are whole numbers, so a text 31 wide moves left by 15 + 2.
    const QRect box = fitLabel(text, pixelSize, label);
    const int w = box.width();
    const int h = box.height();
    QString name;
    if (orientation == 0) {
        text->setPos(x - w / 2 - 2.0, y + 4.0);
        name = QStringLiteral("HTxt") + QString::number(index);
    } else {
        // Places the text so that it ends about 4 units left of the anchor, with its middle at the
        // height of the mark.
        text->setPos(x - w - 4.0, y - h / 2);
        name = QStringLiteral("VTxt") + QString::number(index);
    }
    text->setFontColor(colour);
    text->setName(name);
    text->setShowFrame(false);
    return text;
}
