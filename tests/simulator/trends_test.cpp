// Trend graphs on a screen: the sampling clock, the pens' lines by the points across the plot and
// the direction, the pens' limits, the clear bit, and items without a curve.
#include "compiledwriter.h"
#include "internalvalues.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "runtimepasses.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "trends.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr uint16_t RED565 = 0xF800, GREEN565 = 0x07E0;

// A trend at (100, 50), 201 x 101, values 0..100, drawn while LB1 is 1 and cleared by LB2.
Bytes trend(uint32_t points, uint32_t direction, int pens)
{
    Bytes r = controlRecord(KIND_TREND, 100, 50, 201, 101);
    putU32(r, 160, 100);
    putU32(r, 164, 50);
    putU32(r, 168, 201);
    putU32(r, 172, 101);
    putU32(r, 180, points);
    putU32(r, 184, uint32_t(pens));
    putU32(r, 188, direction);
    putF64(r, 196, 0.0);
    putF64(r, 204, 100.0);
    r[220] = 0;
    r[221] = 'B';
    putU32(r, 228, 1);
    r[256] = 0;
    r[257] = 'B';
    putU32(r, 264, 2);
    const uint32_t colours[2] = {0x0000FF, 0x00FF00};
    for (int p = 0; p < pens; ++p) {
        putU32(r, 292 + 24 * size_t(p), colours[p % 2]);
        putF64(r, 292 + 24 * size_t(p) + 8, 80.0);
        putF64(r, 292 + 24 * size_t(p) + 16, 10.0);
    }
    return r;
}

class TrendsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startScreenRuntime();
        Memory_ClearAreas();
    }

    void TearDown() override { g_projectLoaded = 0; }

    void show(const Bytes &item, bool withCurve = true)
    {
        Bytes curves = curveFile(withCurve ? 1 : 0, 0);
        if (withCurve) {
            curves[1 + 3] = 0;  // sheet 0, item 0
            curves[1 + 4] = 0;
            curves[1 + 6] = KIND_TREND;
            putU32(curves, 1 + 8, 1);  // a sample a second
        }
        dir.write("compile/Curve.dat", curves);
        writeScreenProject(dir, {{0, {item}}});
        // The sheet has no background picture here: clear what an earlier screen drew.
        Gui_SetBkColor(GUI_BLACK);
        Gui_ClearRect(0, 0, 479, 271);
        Screen_Change(0);
        settle();
    }

    void setSamples(int pen, float value)
    {
        for (int k = 0; k < 256; ++k)
            std::memcpy(Curve_Samples[0][pen] + 4 * k, &value, 4);
        Curve_Index[0][5] = 254;
    }

    float sampleOf(int pen, int k)
    {
        float f;
        std::memcpy(&f, Curve_Samples[0][pen] + 4 * k, 4);
        return f;
    }

    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            DataRefresh_Pass();
            ScreenPasses_RunScreen();
            ScreenPasses_RunSysWindows();
        }
    }

    // The pixels of a colour in row y from x0 to x1, and the last x that has it.
    static int count(uint16_t colour, int y, int x0, int x1, int *last = nullptr)
    {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            if (LCD_Reduce(framePixel(x, y)) == colour) {
                ++n;
                if (last)
                    *last = x;
            }
        return n;
    }

    SimWorkDir dir;
};

TEST_F(TrendsTest, TheSampleClockShiftsTheSamplesOncePerPeriod)
{
    show(trend(100, 1, 1));
    float one = 1.0f;
    std::memcpy(Curve_Samples[0][0], &one, 4);
    Curve_Index[0][5] = 0;
    // Rounds of 100 ticks (0.2 s): the first starts the second of the tick clock, the sixth
    // ends it.
    int rounds = 0;
    while (Curve_Index[0][0] == 0 && rounds < 100) {
        OSTimeSet(INT32U(rounds * 100));
        Curve_SampleClock();
        ++rounds;
    }
    EXPECT_EQ(rounds, 6);
    EXPECT_EQ(sampleOf(0, 1), 1.0f);
    EXPECT_EQ(sampleOf(0, 0), 1.0f);  // kept for the next store
    EXPECT_EQ(Curve_Index[0][5], 1);
}

TEST_F(TrendsTest, PensAreDrawnAcrossThePointsFromTheChosenEdge)
{
    // 100 points over a plot 201 pixels wide: 200 / 99 apart, the last at the right edge; the
    // samples lie at 50, y = 50 + 100 - 50.
    show(trend(100, 1, 2));
    setSamples(0, 50.0f);
    setSamples(1, 30.0f);
    Memory_WriteBit(1, 1);
    settle();
    int last = 0;
    EXPECT_EQ(count(RED565, 100, 100, 300, &last), 201);
    EXPECT_EQ(last, 300);
    EXPECT_GT(count(GREEN565, 120, 100, 300), 190);

    // The newest sample at the left edge, or with direction 0 at the right one.
    for (uint32_t direction : {1u, 0u}) {
        SCOPED_TRACE(direction);
        show(trend(100, direction, 1));
        setSamples(0, 30.0f);
        const float newest = 50.0f;
        std::memcpy(Curve_Samples[0][0], &newest, 4);
        Memory_WriteBit(1, 1);
        settle();
        EXPECT_EQ(LCD_Reduce(framePixel(direction ? 100 : 300, 100)), RED565);
        EXPECT_NE(LCD_Reduce(framePixel(direction ? 300 : 100, 100)), RED565);
        EXPECT_EQ(LCD_Reduce(framePixel(200, 120)), RED565);
    }
}

TEST_F(TrendsTest, AFillingTrendDrawsOnlyTheSamplesTaken)
{
    // A constant value of 50 (y 100) from the first read on, sampled once a second: at every
    // stage of the filling the line is flat, with one point per sample taken plus the newest,
    // and no point falls to the bottom of the pen (10, y 140) where no sample was taken yet.
    for (uint32_t direction : {1u, 0u}) {
        SCOPED_TRACE(direction);
        show(trend(10, direction, 1));
        const float value = 50.0f;
        std::memcpy(Curve_Samples[0][0], &value, 4);
        OSTimeSet(0);
        Curve_SampleClock();  // starts the period
        Memory_WriteBit(1, 1);
        for (int taken = 0; taken <= 11; ++taken) {
            SCOPED_TRACE(taken);
            ASSERT_EQ(Curve_Index[0][5], taken);
            settle();
            int reds = 0;
            for (int y = 50; y <= 150; ++y)
                reds += y == 100 ? 0 : count(RED565, y, 100, 300);
            EXPECT_EQ(reds, 0);
            // Points 200 / 9 apart: the line reaches as far as the samples taken.
            const int reach = int(200.0 / 9 * (taken < 9 ? taken : 9));
            int last = 0;
            const int length = count(RED565, 100, 100, 300, &last);
            EXPECT_EQ(length, reach + 1);
            EXPECT_EQ(direction ? last - 100 : 300 - (last - length + 1), reach);
            OSTimeSet(INT32U(500 * (taken + 1)));
            Curve_SampleClock();
        }
        Memory_WriteBit(1, 0);
    }
}

TEST_F(TrendsTest, PointsBeyondTheSamplesKeepTheirStep)
{
    // 401 points over a plot 201 pixels wide: half a pixel apart, so the 254 samples taken and
    // the newest reach 127 pixels from the left edge, however few samples a curve holds.
    show(trend(401, 1, 1));
    setSamples(0, 50.0f);
    Memory_WriteBit(1, 1);
    settle();
    int last = 0;
    EXPECT_EQ(count(RED565, 100, 100, 300, &last), 128);
    EXPECT_EQ(last, 227);
}

TEST_F(TrendsTest, LimitsEndTheDrawingAndHoldTheValues)
{
    Bytes item = trend(10, 1, 2);
    putF64(item, 292 + 24 + 8, 10.0);  // the second pen's limits are equal: it ends the drawing
    show(item);
    setSamples(0, 95.0f);  // above the pen's upper limit 80
    setSamples(1, 30.0f);
    Memory_WriteBit(1, 1);
    settle();
    EXPECT_EQ(sampleOf(0, 3), 80.0f);
    EXPECT_GT(count(RED565, 50 + 100 - 80, 100, 300), 0);
    EXPECT_EQ(count(GREEN565, 120, 100, 300), 0);
}

TEST_F(TrendsTest, OnePointTakesTheWholeWidthAsItsStepAndDrawsOnlyItself)
{
    show(trend(1, 1, 1));
    setSamples(0, 50.0f);
    Memory_WriteBit(1, 1);
    settle();
    EXPECT_EQ(count(RED565, 100, 100, 300), 1);
}

TEST_F(TrendsTest, ARisingClearEmptiesTheTrendEvenWithoutItsTrigger)
{
    show(trend(100, 1, 1));
    setSamples(0, 50.0f);
    Memory_WriteBit(2, 1);
    settle();
    EXPECT_EQ(sampleOf(0, 10), 0.0f);
    EXPECT_EQ(Curve_Index[0][5], 0);
}

TEST_F(TrendsTest, AnItemWithoutACurveDrawsNothing)
{
    show(trend(100, 1, 1), false);
    EXPECT_EQ(Curve_FindIndex(0), CURVE_NONE);
    Memory_WriteBit(1, 1);
    settle();
    EXPECT_EQ(count(RED565, 100, 100, 300), 0);
}

}  // namespace

// An X-Y curve at (100, 50), 201 x 101, X and Y from 0 to 100, one red pen limited to 0..100,
// drawn every pass while LB1 is 1 and cleared by LB2; its curve takes X and Y from LW20, LW21.
Bytes xyCurve(uint32_t points)
{
    Bytes r = controlRecord(KIND_XY_TREND, 100, 50, 201, 101);
    putU32(r, 160, 100);
    putU32(r, 164, 50);
    putU32(r, 168, 201);
    putU32(r, 172, 101);
    putU32(r, 176, 0);
    putU32(r, 180, points);
    putU32(r, 184, 1);
    putF64(r, 192, 0.0);
    putF64(r, 200, 100.0);
    putF64(r, 208, 0.0);
    putF64(r, 216, 100.0);
    r[232] = 0;
    r[233] = 'B';
    putU32(r, 240, 1);
    r[268] = 0;
    r[269] = 'B';
    putU32(r, 276, 2);
    putU32(r, 304, 0x0000FF);
    putF64(r, 304 + 8, 100.0);
    putF64(r, 304 + 16, 0.0);
    return r;
}

TEST_F(TrendsTest, XYCurvePushesChangedPointsDrawsThemAndClears)
{
    Bytes curves = curveFile(1, 0);
    curves[1 + 1] = 2;  // u16
    curves[1 + 2] = 1;  // one channel
    curves[1 + 6] = KIND_XY_TREND;
    curves[1 + 16 + 1] = 'W';
    putU32(curves, 1 + 16 + 8, 20);
    dir.write("compile/Curve.dat", curves);
    writeScreenProject(dir, {{0, {xyCurve(10)}}});
    Gui_SetBkColor(GUI_BLACK);
    Gui_ClearRect(0, 0, 479, 271);
    Screen_Change(0);
    settle();

    // The new-sample flag lets the internal words in as the pen's latest pair.
    Memory_WriteWord('W', 20, 10);
    Memory_WriteWord('W', 21, 20);
    Curve_Index[0][0] = 1;
    Curves_FromInternal();
    EXPECT_EQ(Curve_XYCurrent[0][0][0], 10.0f);
    EXPECT_EQ(Curve_XYCurrent[0][0][1], 20.0f);
    EXPECT_EQ(Curve_Index[0][0], 0);

    Memory_WriteBit(1, 1);
    settle();
    EXPECT_EQ(Curve_SampleState[0][0], 1) << "an unchanged pair adds no second point";
    Curve_XYCurrent[0][0][0] = 30.7f;  // truncated to 30
    Curve_XYCurrent[0][0][1] = 40.0f;
    settle();
    EXPECT_EQ(Curve_SampleState[0][0], 2);
    EXPECT_EQ(Curve_XYPoints[0][0][1][0], 30.0f);
    EXPECT_EQ(Curve_XYPoints[0][0][0][1], 20.0f);
    // x = 100 + 200 x / 100, y = 50 + 100 - 100 y / 100: (10, 20) at (120, 130), (30, 40) at
    // (160, 110), and the line between them.
    EXPECT_EQ(LCD_Reduce(framePixel(120, 130)), RED565);
    EXPECT_EQ(LCD_Reduce(framePixel(160, 110)), RED565);
    EXPECT_EQ(LCD_Reduce(framePixel(140, 120)), RED565);
    EXPECT_NE(LCD_Reduce(framePixel(200, 80)), RED565);

    // Values beyond the pen's limits are held to them as the points are drawn.
    Curve_XYCurrent[0][0][0] = 250.0f;
    settle();
    EXPECT_EQ(Curve_XYPoints[0][0][1][0], 100.0f);

    Curve_XYCurrent[0][0][0] = 50.0f;
    Memory_WriteBit(2, 1);
    settle();
    EXPECT_EQ(Curve_SampleState[0][0], 1) << "cleared, then the pair came in again";
    EXPECT_EQ(Curve_XYPoints[0][0][1][0], 50.0f);
    EXPECT_EQ(Curve_XYPoints[0][0][1][1], 0.0f);
}

TEST(XYCurvePoints, HistoryKeepsTheNewest256)
{
    std::memset(Curve_XYPoints, 0, sizeof Curve_XYPoints);
    std::memset(Curve_SampleState, 0, sizeof Curve_SampleState);
    EXPECT_EQ(Curve_PushPoint(1, 3, 0), 0) << "no trigger, no point";
    for (int i = 1; i <= 300; ++i) {
        Curve_XYCurrent[1][3][0] = float(i);
        Curve_XYCurrent[1][3][1] = float(-i);
        ASSERT_EQ(Curve_PushPoint(1, 3, 1), 1);
        if (Curve_SampleState[1][3] < 255)
            ++Curve_SampleState[1][3];
    }
    EXPECT_EQ(Curve_XYPoints[1][3][1][0], 300.0f);
    EXPECT_EQ(Curve_XYPoints[1][3][0][0], -300.0f);
    EXPECT_EQ(Curve_XYPoints[1][3][1][255], 45.0f);
    EXPECT_EQ(Curve_PushPoint(1, 3, 1), 0);
    EXPECT_EQ(Curve_PushPoint(4, 0, 1), 0);
    EXPECT_EQ(Curve_PushPoint(0, 8, 1), 0);
}
