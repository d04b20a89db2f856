// A data-log group and a trend graph on the same PLC word of a Modbus RTU device, with a history
// trend over the group's channel, made with their dialogs, compiled by the editor and run by
// the online simulator against a real Modbus slave (libmodbus) on a pseudo-terminal: while the
// slave's register changes, both items draw their curves inside their plots.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "history.h"
#include "itemrecord.h"
#include "lcd.h"
#include "linebridge.h"
#include "memoryareas.h"
#include "modbusslave.h"
#include "onlinesimfixture.h"
#include "ptypair.h"
#include "screenpasses.h"
#include "syspara.h"
#include "trends.h"

#include "loggedcurves.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace {

constexpr int kRegister = 200; // D200, holding register 40200 of the slave

using LoggedCurvesOnline = OnlineSimulatorRun;

} // namespace

TEST_F(LoggedCurvesOnline, BothCurvesFollowTheSlavesRegister)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    auto slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
    ASSERT_TRUE(slave->start()) << slave->error();
    slave->setReg(40000 + kRegister, 100);

    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_pSysParameter->links[0].protocols = {modbusDevice()};
    loggedcurves::placeOnWord(f, deviceAddr(QStringLiteral("D"), kRegister, true));
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    startSimulator(line.simulatorPath());
    ASSERT_TRUE(waitFor([] {
        return loggedcurves::itemOfKind(KIND_HIS_TREND) >= 0 && loggedcurves::itemOfKind(KIND_TREND) >= 0;
    }, 8000));
    // The trend graph draws while its trigger bit is on.
    Memory_WriteBit(loggedcurves::kTriggerBit, 1);
    const int history = loggedcurves::itemOfKind(KIND_HIS_TREND);
    const int trend = loggedcurves::itemOfKind(KIND_TREND);
    ASSERT_GE(trend, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int historyBefore = loggedcurves::penPixels(history);
    const int trendBefore = loggedcurves::penPixels(trend);

    const uint16_t values[] = {100, 900, 200, 800, 300, 700, 400, 600};
    for (uint16_t v : values) {
        slave->setReg(40000 + kRegister, v);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
    // Every logged sample and every trend sample holds one of the register's values.
    EXPECT_TRUE(waitFor([] { return History_Count() >= 4; }, 5000)) << History_Count();
    auto known = [&](double v) { return std::find(std::begin(values), std::end(values), v) != std::end(values); };
    for (uint32_t i = 0; i < History_Count(); ++i)
        EXPECT_TRUE(known(History_ChannelValue(0, i, 0))) << i << ": " << History_ChannelValue(0, i, 0);
    const int c = Curve_FindIndex(trend);
    ASSERT_NE(c, CURVE_NONE);
    float newest;
    std::memcpy(&newest, Curve_Samples[c][0], sizeof newest);
    EXPECT_EQ(newest, 600.0f);
    EXPECT_TRUE(waitFor([&] { return loggedcurves::penPixels(history) > historyBefore + 20; }, 5000))
        << historyBefore << " " << loggedcurves::penPixels(history);
    EXPECT_TRUE(waitFor([&] { return loggedcurves::penPixels(trend) > trendBefore + 20; }, 5000))
        << trendBefore << " " << loggedcurves::penPixels(trend);
}
