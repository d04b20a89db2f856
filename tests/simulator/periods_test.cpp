// Periods the user sets, run by the kernel's own tasks on the manual tick: a data log, a trend
// and a data transmission of one second each take their samples and runs once a second of the
// tick clock, with the tasks' turns as long as the kernel makes them and with turns made slow, as
// the turns of a loaded panel are (a turn longer than the period serves it once a turn).
#include "compiledwriter.h"
#include "history.h"
#include "itemrecord.h"
#include "kernelrun.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "workertasks.h"

#include <gtest/gtest.h>

namespace {

// The ticks that a loaded turn of the system task and of the idle-screen task takes beyond its
// own work and delay.
INT16U g_extraTicks = 0;
void (*g_systemPass)() = nullptr;
void (*g_idlePass)() = nullptr;

void slowSystemPass()
{
    g_systemPass();
    if (g_extraTicks)
        OSTimeDly(g_extraTicks);
}

void slowIdlePass()
{
    g_idlePass();
    if (g_extraTicks)
        OSTimeDly(g_extraTicks);
}

class PeriodRun : public KernelRunTest, public ::testing::WithParamInterface<INT16U> {
protected:
    // One empty screen; a data log of two words from W300 every second; a trend curve of one
    // channel on W200 every second; a transmission of W0 to W100 every second.
    void writeProject() override
    {
        dir.markProject();
        dir.linkFont();
        dir.write("compile/SheetPara.dat", sheetEntry(0, 0, 0, "Main", 480, 272));
        dir.write("compile/ControlPara.dat", Bytes{});
        SysParaWriter sys;
        sys.screenCount(1);
        dir.write("compile/SysPara.dat", sys.image);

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
        const size_t t = 501;
        curves[t + 3] = 0;  // periodic
        curves[t + 4] = 1;  // words
        putU16(curves, t + 6, 1);
        putU16(curves, t + 8, 1);
        curves[t + 49] = 'W';
        curves[t + 85] = 'W';
        putU32(curves, t + 92, 100);
        dir.write("compile/Curve.dat", curves);
    }

    void beforeStart() override
    {
        g_extraTicks = GetParam();
        g_systemPass = g_workerPasses.system;
        g_idlePass = g_workerPasses.idleScreen;
        ASSERT_NE(g_systemPass, nullptr);
        ASSERT_NE(g_idlePass, nullptr);
        g_workerPasses.system = slowSystemPass;
        g_workerPasses.idleScreen = slowIdlePass;
    }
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
// idle-screen task (200 ticks, 100 more after a run) as long as most of the period.
INSTANTIATE_TEST_SUITE_P(Turns, PeriodRun, ::testing::Values(INT16U(0), INT16U(75), INT16U(150)));

}  // namespace
