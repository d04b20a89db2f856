// What the shapes paint: a few pixels of each image prove the fill pattern, the line style,
// the end marks and the placing of texts.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "fontsubstitution.h"
#include "qelipseitem.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "tvndatastream.h"
#include "../../support/streambytes.h"

namespace {

// The item is painted directly, with no scene or view, so image pixels are the item's own
// coordinates and its position is not applied. The white ground is what the tests read as "nothing
// drawn", and whatever falls outside `size` is lost.
QImage paintItem(QGraphicsItem *item, QSize size = QSize(220, 120))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    painter.end();
    return image;
}

// How far colour c lies from a towards b, 0..1, judged by the red channel.
double mix(QRgb c, const QColor &a, const QColor &b)
{
    // The two colours must differ in red, or this divides by zero. With a = kBack and b = kFront,
    // a red of 128 gives (128 - 255) / (0 - 255), about 0.5.
    return double(qRed(c) - a.red()) / double(b.red() - a.red());
}

// These two lie 255 apart in red, the whole range `mix` measures. White has red 255 as well, so
// `mix` cannot tell it from kBack.
const QColor kBack(255, 0, 0);
const QColor kFront(0, 0, 255);

// Line type 0 keeps a frame from covering the edge pixels that the gradient tests sample. The item
// has no parent, so the caller owns it.
QRectItem *filled(const QRectF &r, int pattern)
{
    auto *item = new QRectItem(r, nullptr);
    item->setLineType(0);
    item->setBackColor(kBack);
    item->setFrontColor(kFront);
    item->setPattern(pattern);
    return item;
}

// Counts over x0 up to but not including x1. Pure red and pure blue also have a grey value below
// 128 and count as dark.
int darkPixelsInRow(const QImage &img, int y, int x0, int x1)
{
    int n = 0;
    for (int x = x0; x < x1; ++x)
        if (qGray(img.pixel(x, y)) < 128)
            ++n;
    return n;
}

// The first row of each run of rows that hold ink.
QList<int> inkRunStarts(const QImage &img)
{
    // A row opens a run only when the row above it had no ink: ink in rows 3 to 5 and 20 to 22
    // gives {3, 20}.
    QList<int> starts;
    bool inRun = false;
    for (int y = 0; y < img.height(); ++y) {
        const bool ink = darkPixelsInRow(img, y, 0, img.width()) > 0;
        if (ink && !inRun)
            starts << y;
        inRun = ink;
    }
    return starts;
}

} // namespace

TEST(Painting, SolidAndEmptyPatterns)
{
    std::unique_ptr<QRectItem> solid(filled(QRectF(0, 0, 100, 50), 1));
    EXPECT_EQ(QColor(paintItem(solid.get()).pixel(50, 25)), kBack) << "pattern 1 fills with the back colour";
    std::unique_ptr<QRectItem> empty(filled(QRectF(0, 0, 100, 50), 0));
    EXPECT_EQ(QColor(paintItem(empty.get()).pixel(50, 25)), QColor(Qt::white));
}

TEST(Painting, LinearPatternTwoRunsLeftToRightInEveryRow)
{
    std::unique_ptr<QRectItem> item(filled(QRectF(0, 0, 100, 50), 2));
    const QImage img = paintItem(item.get());
    EXPECT_NEAR(mix(img.pixel(1, 10), kFront, kBack), 0.0, 0.03);
    EXPECT_NEAR(mix(img.pixel(98, 10), kFront, kBack), 1.0, 0.03);
    EXPECT_NEAR(mix(img.pixel(50, 10), kFront, kBack), 0.5, 0.03);
    // Equal pixels near the top and the bottom show that the colour does not change down a column.
    EXPECT_EQ(img.pixel(50, 2), img.pixel(50, 47));

    std::unique_ptr<QRectItem> vertical(filled(QRectF(0, 0, 100, 50), 4));
    const QImage v = paintItem(vertical.get());
    // One row is already 1/50 of this gradient, hence a wider tolerance than across the 100
    // columns.
    EXPECT_NEAR(mix(v.pixel(50, 0), kFront, kBack), 0.0, 0.05);
    EXPECT_NEAR(mix(v.pixel(50, 49), kFront, kBack), 1.0, 0.05);
    EXPECT_EQ(v.pixel(2, 25), v.pixel(97, 25));
}

TEST(Painting, RadialPatternUsesHalfTheWidthAsRadius)
{
    std::unique_ptr<QRectItem> item(filled(QRectF(0, 0, 200, 50), 12));
    const QImage img = paintItem(item.get());
    EXPECT_NEAR(mix(img.pixel(100, 25), kBack, kFront), 0.0, 0.03);
    EXPECT_NEAR(mix(img.pixel(0, 25), kBack, kFront), 1.0, 0.03);
    // This pixel is 25 units above the centre: 25 / 100 = 0.25 with half the width as radius. Half
    // the height as radius would give 1.0 here.
    EXPECT_NEAR(mix(img.pixel(100, 0), kBack, kFront), 0.25, 0.03);
}

TEST(Painting, RingLeavesItsMiddleClear)
{
    QElipseItem ring(QRectF(0, 0, 100, 100));
    ring.setLineType(0);
    ring.setBackColor(kBack);
    ring.setPatternEx(0.5f, 27);
    const QImage img = paintItem(&ring);
    // The centre is (50, 50). The two samples only place the ring's inner edge somewhere between
    // 10 and 35 units from it.
    EXPECT_EQ(QColor(img.pixel(50, 60)), QColor(Qt::white)) << "10 units from the centre";
    EXPECT_EQ(QColor(img.pixel(50, 85)), kBack) << "35 units from the centre";
}

TEST(Painting, LineTypesGiveTheirPenStyles)
{
    auto run = [](int lineType) {
        QPainterPath p(QPointF(10, 50));
        p.lineTo(210, 50);
        QLineItem line(p);
        line.setLineType(lineType);
        return darkPixelsInRow(paintItem(&line), 50, 10, 210);
    };
    const int solid = run(1);
    const int dash = run(2);
    const int dot = run(3);
    // The line covers 200 pixels; two may be lost at its ends.
    EXPECT_GE(solid, 198);
    EXPECT_LT(dash, solid * 0.9);
    EXPECT_GT(dash, solid * 0.5);
    EXPECT_LT(dot, dash) << "dots leave more gap than dashes";
    EXPECT_EQ(run(0), 0) << "line type 0 draws no line";
}

TEST(Painting, EndMarksAreSolidEvenWithoutALine)
{
    QPainterPath p(QPointF(10, 50));
    p.lineTo(150, 50);
    QLineItem line(p);
    line.setLineType(0);
    line.setArrowType(1);
    const QImage img = paintItem(&line);
    // The count stops 20 pixels before the tip at x = 150, so the end mark's own ink stays out of
    // it.
    EXPECT_EQ(darkPixelsInRow(img, 50, 10, 130), 0);
    EXPECT_LT(qGray(img.pixel(145, 50)), 128) << "inside the filled triangle at the tip";
}

TEST(Painting, RectFrameFollowsTheLineType)
{
    QRectItem dashed(QRectF(10, 10, 150, 60), nullptr);
    dashed.setPattern(0);
    dashed.setLineType(2);
    const int dashedTop = darkPixelsInRow(paintItem(&dashed), 10, 12, 158);
    // No line type is set here, so the check relies on a new item having a solid, dark frame.
    QRectItem solid(QRectF(10, 10, 150, 60), nullptr);
    solid.setPattern(0);
    const int solidTop = darkPixelsInRow(paintItem(&solid), 10, 12, 158);
    // Columns 12 to 157 are 146 pixels, all between the corners at x = 10 and x = 160.
    EXPECT_EQ(solidTop, 146);
    EXPECT_LT(dashedTop, solidTop);
}

TEST(Painting, TextIsPlacedByItsAlignmentCode)
{
    installFontSubstitutions();
    auto leftmostInk = [](int code) {
        QSimpleTextItem text(QRectF(0, 0, 200, 60), "WWW");
        // A frame's own ink would be found before the text's.
        text.setShowFrame(false);
        text.setAlignment(code);
        const QImage img = paintItem(&text);
        // Columns form the outer loop, so the first dark pixel met is the leftmost one; -1 means
        // no ink at all.
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < 60; ++y)
                if (qGray(img.pixel(x, y)) < 128)
                    return x;
        return -1;
    };
    // The probe supplies the default font, which the painted texts also keep, so the width
    // measured here is theirs.
    QSimpleTextItem probe;
    const int width = QFontMetrics(probe.getFont()).horizontalAdvance("WWW");
    const int left = leftmostInk(4);
    const int right = leftmostInk(6);
    ASSERT_GE(left, 0);
    EXPECT_LE(left, 3);
    EXPECT_NEAR(right, 200 - width, 4);
    EXPECT_NEAR(leftmostInk(5), (200 - width) / 2, 4);
}

TEST(Painting, FitSizeStretchesTheTextOverTheRectangle)
{
    installFontSubstitutions();
    QSimpleTextItem text(QRectF(0, 0, 200, 100), "I");
    text.setShowFrame(false);
    text.setFitSize(true);
    const QImage img = paintItem(&text);
    int inkRows = 0;
    for (int y = 0; y < 100; ++y)
        if (darkPixelsInRow(img, y, 0, 200) > 0)
            ++inkRows;
    EXPECT_GT(inkRows, 50) << "a 16-pixel text fills most of a 100-pixel rectangle";

    QSimpleTextItem empty(QRectF(0, 0, 50, 50), "");
    empty.setFitSize(true);
    empty.setPattern(1);
    const QImage e = paintItem(&empty);
    // No back colour is set on this item, so the expected red is its default.
    EXPECT_EQ(QColor(e.pixel(25, 25)), QColor(255, 0, 0)) << "an empty text still gets its fill";
}

// With a line interval of n each line break is drawn as n + 1: the second line of a two-line
// text stands n + 1 line heights under the first; 0 and below draw the text unchanged.
TEST(Painting, LineIntervalAddsEmptyLinesAfterEachBreak)
{
    installFontSubstitutions();
    auto secondLineStart = [](int interval) {
        QSimpleTextItem text(QRectF(0, 0, 100, 200), "I\nI");
        text.setShowFrame(false);
        text.setAlignment(1);
        text.setLineInterval(interval);
        const QList<int> runs = inkRunStarts(paintItem(&text, QSize(100, 200)));
        // Measuring from one run's start to the next makes the result independent of where the
        // text block stands. Anything but two runs gives -1, which the check on `plain` catches.
        return runs.size() == 2 ? runs.at(1) - runs.at(0) : -1;
    };
    const int plain = secondLineStart(0);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(secondLineStart(-2), plain);
    // An interval of 2 turns one break into three, so the second line starts three line heights
    // down. The 200-pixel image leaves room for that.
    EXPECT_NEAR(secondLineStart(2), 3 * plain, 2);
}

// The drawing alignment and the fill are rebuilt from the stored code and pattern: an item
// read back from its stream draws the same pixels.
TEST(Painting, AStreamedTextDrawsAsItsSource)
{
    installFontSubstitutions();
    for (int pattern : {1, 5, 12, 13}) {
        SCOPED_TRACE(pattern);
        QSimpleTextItem source(QRectF(10, 10, 180, 80), "A\nBC");
        source.setBackColor(kBack);
        source.setFrontColor(kFront);
        source.setPattern(pattern);
        source.setAlignment(9);
        source.setLineInterval(1);
        source.setFrameColor(Qt::darkGreen);
        // Left at its defaults, so each setting made on `source` can reach it only through the
        // stream.
        QSimpleTextItem back;
        TvnDataStream in(streamBytes(&source));
        in >> &back;
        // A failed read ends the whole test here, before a half-filled item is compared.
        ASSERT_EQ(in.status(), QDataStream::Ok);
        EXPECT_EQ(paintItem(&back), paintItem(&source));
    }
}
