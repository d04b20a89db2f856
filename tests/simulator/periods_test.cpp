// Periods the user sets, run by the kernel's own tasks on the manual tick: a data log, a trend
// and data transmissions of one second each take their samples and runs once a second of the
// tick clock, however many transmissions the project has; a picture display cycling every
// second changes once a second. All of them with the tasks' turns as long as the kernel makes
// them and with turns made slow, as the turns of a loaded panel are (a turn longer than the
// period serves it once a turn). A clock display with seconds counts passes of the
// system-windows task instead: it is drawn again every sixth pass, however long the passes are.
#include "compiledwriter.h"
#include "history.h"
#include "itemrecord.h"
#include "kernelrun.h"
#include "lcd.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "screenproject.h"
#include "startup.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// The ticks that a loaded turn of the system task, the idle-screen task and the system-windows
// task takes beyond its own work and delay.
INT16U g_extraTicks = 0;
WorkerPasses g_kernelPasses{};

void slowTurn()
{
    if (g_extraTicks)
        OSTimeDly(g_extraTicks);
}

void slowSystemPass()
{
    g_kernelPasses.system();
    slowTurn();
}

void slowIdlePass()
{
    g_kernelPasses.idleScreen();
    slowTurn();
}

// Run after each pass of the system-windows task, before its turn is made longer.
void (*g_afterSysWindowsPass)() = nullptr;

void slowSysWindowsPass()
{
    g_kernelPasses.sysWindows();
    if (g_afterSysWindowsPass)
        g_afterSysWindowsPass();
    slowTurn();
}

// A project's tasks with their turns made longer by `extra` ticks.
class SlowTurnsRun : public KernelRunTest {
protected:
    void slowTurns(INT16U extra)
    {
        g_extraTicks = extra;
        g_kernelPasses = g_workerPasses;
        ASSERT_NE(g_kernelPasses.system, nullptr);
        ASSERT_NE(g_kernelPasses.idleScreen, nullptr);
        ASSERT_NE(g_kernelPasses.sysWindows, nullptr);
        g_workerPasses.system = slowSystemPass;
        g_workerPasses.idleScreen = slowIdlePass;
        g_workerPasses.sysWindows = slowSysWindowsPass;
    }
};

// A periodic transmission of one word of W every second, from `from` to `to`.
void putTransfer(Bytes &curves, int index, uint32_t from, uint32_t to)
{
    const size_t t = 501 + 120 * size_t(index);
    curves[t + 3] = 0;  // periodic
    curves[t + 4] = 1;  // words
    putU16(curves, t + 6, 1);
    putU16(curves, t + 8, 1);
    curves[t + 49] = 'W';
    putU32(curves, t + 56, from);
    curves[t + 85] = 'W';
    putU32(curves, t + 92, to);
}

void writeEmptyScreen(SimWorkDir &dir)
{
    dir.markProject();
    dir.linkFont();
    dir.write("compile/SheetPara.dat", sheetEntry(0, 0, 0, "Main", 480, 272));
    dir.write("compile/ControlPara.dat", Bytes{});
    SysParaWriter sys;
    sys.screenCount(1);
    dir.write("compile/SysPara.dat", sys.image);
}

class PeriodRun : public SlowTurnsRun, public ::testing::WithParamInterface<INT16U> {
protected:
    // One empty screen; a data log of two words from W300 every second; a trend curve of one
    // channel on W200 every second; a transmission of W0 to W100 every second.
    void writeProject() override
    {
        writeEmptyScreen(dir);

        Bytes log(1428, 0);
        log[2] = 1;  // one 16-bit channel
        log[6] = 1;  // in use
        putU16(log, 12, 1);
        putU32(log, 20, 1000);
        log[69] = 'W';
        putU32(log, 76, 300);
        dir.write("compile/Collect.dat", log);

        Bytes curves = curveFile(1, 1);
        curves[1 + 2] = 1;
        curves[1 + 6] = KIND_TREND;
        putU32(curves, 1 + 8, 1);
        curves[1 + 17] = 'W';
        putU32(curves, 1 + 24, 200);
        putTransfer(curves, 0, 0, 100);
        dir.write("compile/Curve.dat", curves);
    }

    void beforeStart() override { slowTurns(GetParam()); }
};

TEST_P(PeriodRun, OneSecondPeriodsRunOnceASecondOfTheTickClock)
{
    // The data log waits for the start-up counter of the alarm-scan task (20 of its turns).
    ASSERT_TRUE(OS_TickStep(3000));
    const uint32_t records = History_Count();
    const int samples = Curve_Index[0][5];
    int runs = 0;
    uint16_t copied = Memory_ReadWord('W', 100);
    constexpr int kChunk = 10;
    for (int tick = 0; tick < 10 * int(OS_TICKS_PER_SEC); tick += kChunk) {
        // A new source value each step, so that each run shows as a new copy.
        Memory_WriteWord('W', 0, uint16_t(1 + tick / kChunk));
        ASSERT_TRUE(OS_TickStep(kChunk));
        if (Memory_ReadWord('W', 100) != copied) {
            copied = Memory_ReadWord('W', 100);
            ++runs;
        }
    }
    const int logged = int(History_Count() - records);
    const int sampled = Curve_Index[0][5] - samples;
    EXPECT_GE(logged, 9);
    EXPECT_LE(logged, 11);
    EXPECT_GE(sampled, 9);
    EXPECT_LE(sampled, 11);
    EXPECT_GE(runs, 9);
    EXPECT_LE(runs, 11);
}

// No extra ticks; half as long again; turns of the system task 2.5 times as long and of the
// idle-screen task (200 ticks) as long as most of the period.
INSTANTIATE_TEST_SUITE_P(Turns, PeriodRun, ::testing::Values(INT16U(0), INT16U(75), INT16U(150)));

// Transmissions that fall due in the same turn all run in it.
class TransferCountRun : public SlowTurnsRun,
                         public ::testing::WithParamInterface<std::tuple<int, INT16U>> {
protected:
    static int transfers() { return std::get<0>(GetParam()); }

    // One empty screen; transmission i copies Wi to W(100 + i) every second.
    void writeProject() override
    {
        writeEmptyScreen(dir);
        Bytes curves = curveFile(0, transfers());
        for (int i = 0; i < transfers(); ++i)
            putTransfer(curves, i, uint32_t(i), uint32_t(100 + i));
        dir.write("compile/Curve.dat", curves);
    }

    void beforeStart() override { slowTurns(std::get<1>(GetParam())); }
};

TEST_P(TransferCountRun, EveryTransmissionRunsOnceASecondWhateverTheirNumber)
{
    ASSERT_TRUE(OS_TickStep(1000));
    const int n = transfers();
    std::vector<int> runs(size_t(n), 0);
    std::vector<uint16_t> lastCopy(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        lastCopy[size_t(i)] = Memory_ReadWord('W', uint32_t(100 + i));
    constexpr int kChunk = 10;
    for (int tick = 0; tick < 10 * int(OS_TICKS_PER_SEC); tick += kChunk) {
        for (int i = 0; i < n; ++i)
            Memory_WriteWord('W', uint32_t(i), uint16_t(1 + tick / kChunk));
        ASSERT_TRUE(OS_TickStep(kChunk));
        for (int i = 0; i < n; ++i) {
            const uint16_t now = Memory_ReadWord('W', uint32_t(100 + i));
            if (now != lastCopy[size_t(i)]) {
                lastCopy[size_t(i)] = now;
                ++runs[size_t(i)];
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        EXPECT_GE(runs[size_t(i)], 9) << "transmission " << i;
        EXPECT_LE(runs[size_t(i)], 11) << "transmission " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, TransferCountRun,
                         ::testing::Combine(::testing::Values(5, 10),
                                            ::testing::Values(INT16U(0), INT16U(150))));

// A transmission of one second runs once a second from its first run on: each run a second of
// the tick clock after the one before, not early and late by the idle-screen task's turns, and
// after a start that held the task up for most of two periods, no second run right after the
// first. With turns as long as the kernel makes them and made slow, and with a first turn held
// up, as the start of an online program that waits on its lines holds it.
INT16U g_firstTurnHold = 0;
bool g_firstTurnDone = false;

void heldIdlePass()
{
    g_kernelPasses.idleScreen();
    if (!g_firstTurnDone) {
        g_firstTurnDone = true;
        if (g_firstTurnHold)
            OSTimeDly(g_firstTurnHold);
    }
    slowTurn();
}

class TransferTimingRun : public SlowTurnsRun,
                          public ::testing::WithParamInterface<std::tuple<INT16U, INT16U>> {
protected:
    void writeProject() override
    {
        writeEmptyScreen(dir);
        Bytes curves = curveFile(0, 1);
        putTransfer(curves, 0, 0, 100);
        dir.write("compile/Curve.dat", curves);
    }

    void beforeStart() override
    {
        slowTurns(std::get<0>(GetParam()));
        g_firstTurnHold = std::get<1>(GetParam());
        g_firstTurnDone = false;
        g_workerPasses.idleScreen = heldIdlePass;
    }
};

TEST_P(TransferTimingRun, ASecondsTransmissionRunsOnceASecondFromItsFirstRun)
{
    std::vector<uint32_t> runs;
    uint16_t copied = Memory_ReadWord('W', 100);
    constexpr int kChunk = 2;
    for (int tick = 0; tick < 12 * int(OS_TICKS_PER_SEC); tick += kChunk) {
        Memory_WriteWord('W', 0, uint16_t(1 + tick / kChunk));
        ASSERT_TRUE(OS_TickStep(kChunk));
        if (Memory_ReadWord('W', 100) != copied) {
            copied = Memory_ReadWord('W', 100);
            runs.push_back(OSTimeGet());
        }
    }
    ASSERT_GE(runs.size(), size_t(9));
    for (size_t i = 1; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i) + " at tick " + std::to_string(runs[i]));
        const int gap = int(runs[i] - runs[i - 1]);
        EXPECT_GE(gap, int(OS_TICKS_PER_SEC) - 2 * kChunk);
        EXPECT_LE(gap, int(OS_TICKS_PER_SEC) + 4 * kChunk);
    }
}

// Turns as the kernel makes them, half as long again and with the idle-screen task's turns as
// long as most of the period; the first turn as is or held up for 1.9 s.
INSTANTIATE_TEST_SUITE_P(Turns, TransferTimingRun,
                         ::testing::Combine(::testing::Values(INT16U(0), INT16U(75), INT16U(150)),
                                            ::testing::Values(INT16U(0), INT16U(950))));

// The local time of the test's clock: a fixed day, then the seconds of the manual tick.
std::time_t tickClockTime()
{
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 4;
    day.tm_mday = 12;
    day.tm_hour = 9;
    day.tm_isdst = -1;
    return std::mktime(&day) + std::time_t(OSTimeGet() / OS_TICKS_PER_SEC);
}

constexpr int kPictureX = 20, kPictureY = 20;
constexpr int kClockX = 200, kClockY = 100, kClockW = 120, kClockH = 30;
constexpr uint16_t kBackground = 0x8410;

class DisplayRun : public SlowTurnsRun, public ::testing::WithParamInterface<INT16U> {
protected:
    // One screen: a picture display cycling four pictures of one colour each every second (10
    // tenths) and a clock display of hours, minutes and seconds over a black picture.
    void writeProject() override
    {
        dir.markProject();
        dir.linkFont();
        Bytes cycling = controlRecord(KIND_PICTURE, kPictureX, kPictureY, 20, 10);
        putU16(cycling, 160, 1);
        putU16(cycling, 162, 0);
        putU16(cycling, 166, 4);
        putU16(cycling, 170, 10);
        const Bytes clock = clockRecord(kClockX, kClockY, kClockW, kClockH, false, true);
        writePictureSheets(dir, {{0, 480, 272, 0, kBackground,
                                  {{cycling, {0xF800, 0x07E0, 0x001F, 0xFFE0}}, {clock, {0x0000}}}}});
        SysParaWriter sys;
        sys.screenCount(1);
        dir.write("compile/SysPara.dat", sys.image);
    }

    void beforeStart() override
    {
        PanelClock_SetSource(tickClockTime);
        slowTurns(GetParam());
    }

    void TearDown() override
    {
        KernelRunTest::TearDown();
        PanelClock_SetSource(nullptr);
        g_afterSysWindowsPass = nullptr;
    }

    // What the clock display shows, as one number of its pixels in order.
    static uint64_t clockPixels()
    {
        uint64_t h = 1469598103934665603ull;
        for (int y = kClockY; y < kClockY + kClockH; ++y)
            for (int x = kClockX; x < kClockX + kClockW; ++x)
                h = (h ^ pixel(x, y)) * 1099511628211ull;
        return h;
    }
};

TEST_P(DisplayRun, ACyclingPictureChangesOnceASecond)
{
    ASSERT_TRUE(OS_TickStep(1000));
    ASSERT_NE(pixel(kPictureX + 5, kPictureY + 5), kBackground);
    uint16_t picture = pixel(kPictureX + 5, kPictureY + 5);
    int pictures = 0;
    constexpr int kChunk = 10;
    for (int tick = 0; tick < 10 * int(OS_TICKS_PER_SEC); tick += kChunk) {
        ASSERT_TRUE(OS_TickStep(kChunk));
        if (pixel(kPictureX + 5, kPictureY + 5) != picture) {
            picture = pixel(kPictureX + 5, kPictureY + 5);
            ++pictures;
        }
    }
    EXPECT_GE(pictures, 9);
    EXPECT_LE(pictures, 11);
}

// The passes of the system-windows task after which the clock display showed something new.
int g_passes = 0;
uint64_t g_clockShown = 0;
std::vector<int> g_clockDrawnAt;

TEST_P(DisplayRun, ASecondsClockIsDrawnAgainEverySixthPassOfTheSystemWindowsTask)
{
    ASSERT_TRUE(OS_TickStep(1000));
    g_passes = 0;
    g_clockShown = clockPixels();
    g_clockDrawnAt.clear();
    g_afterSysWindowsPass = [] {
        ++g_passes;
        const uint64_t now = clockPixels();
        if (now != g_clockShown)
            g_clockDrawnAt.push_back(g_passes);
        g_clockShown = now;
    };
    ASSERT_TRUE(OS_TickStep(20 * OS_TICKS_PER_SEC));
    g_afterSysWindowsPass = nullptr;
    // Six passes take 1.2 s and more, so every drawing shows a new second.
    ASSERT_GE(g_clockDrawnAt.size(), 5u);
    for (size_t i = 1; i < g_clockDrawnAt.size(); ++i)
        EXPECT_EQ(g_clockDrawnAt[i] - g_clockDrawnAt[i - 1], 6) << "pass " << g_clockDrawnAt[i];
}

// No extra ticks; system-windows turns (100 ticks) two and a half times as long.
INSTANTIATE_TEST_SUITE_P(Turns, DisplayRun, ::testing::Values(INT16U(0), INT16U(150)));

}  // namespace
