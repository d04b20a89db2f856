// The data-log group, history trend and trend graph of the online test on a PLC word of a Modbus
// RTU device, with a word switch that adds 100 to the word, compiled by the editor and run by
// the offline simulator, where no PLC answers: what the switch writes to the PLC word is what
// the collection samples and both curves draw.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "history.h"
#include "itemrecord.h"
#include "lcd.h"
#include "linebridge.h" // waitFor
#include "memoryareas.h"
#include "offlineplc.h"
#include "onlinesimfixture.h"
#include "screenpasses.h"
#include "syspara.h"
#include "trends.h"

#include "loggedcurves.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr int kRegister = 200; // D200
constexpr int kSwitchX = 300, kSwitchY = 215;

using LoggedCurvesOffline = OnlineSimulatorRun;

// A word switch that adds 100 to the word on each touch, up to 1000.
void placeAdder(CompileFixture &f, const PlcAddr &word)
{
    SwitchItem *s = plainSwitch(QStringLiteral("+100"), QStringLiteral("+100"));
    WordOperation add;
    add.address = word;
    add.nOperateType = 3;
    add.dConstant = 100;
    add.dMax = 1000;
    add.dMin = 0;
    s->setWordOperation(add);
    f.screenA->addItemEx(s, 10);
    s->setPos(kSwitchX, kSwitchY);
}

} // namespace

TEST_F(LoggedCurvesOffline, BothCurvesFollowTheWordThePanelWrites)
{
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_pSysParameter->links[0].protocols = {modbusDevice()};
    const PlcAddr word = deviceAddr(QStringLiteral("D"), kRegister, true);
    loggedcurves::placeOnWord(f, word);
    placeAdder(f, word);
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    startOfflineSimulator();
    ASSERT_TRUE(waitFor([] {
        return loggedcurves::itemOfKind(KIND_HIS_TREND) >= 0 && loggedcurves::itemOfKind(KIND_TREND) >= 0;
    }, 8000));
    const int history = loggedcurves::itemOfKind(KIND_HIS_TREND);
    const int trend = loggedcurves::itemOfKind(KIND_TREND);
    ASSERT_GE(trend, 0);
    Memory_WriteBit(loggedcurves::kTriggerBit, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int historyBefore = loggedcurves::penPixels(history);
    const int trendBefore = loggedcurves::penPixels(trend);

    // Eight touches, a little over a second apart, each adding 100.
    for (int touch = 0; touch < 8; ++touch) {
        Window_MouseDown(kSwitchX + 10, kSwitchY + 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Touch_Release();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    // The switch's writes reached the PLC word the simulator keeps.
    const uint16_t last = OfflinePlc_ReadWord(1, 'D', kRegister);
    EXPECT_GE(last, 500);
    // Every logged sample holds a value the word has had, and they rise with it.
    EXPECT_TRUE(waitFor([] { return History_Count() >= 4; }, 5000)) << History_Count();
    int rising = 0;
    for (uint32_t i = 0; i < History_Count(); ++i) {
        const double v = History_ChannelValue(0, i, 0);
        EXPECT_TRUE(v >= 0 && v <= last && int(v) % 100 == 0) << i << ": " << v;
        rising += i > 0 && v > History_ChannelValue(0, i - 1, 0) ? 1 : 0;
    }
    EXPECT_GE(rising, 2);
    const int c = Curve_FindIndex(trend);
    ASSERT_NE(c, CURVE_NONE);
    EXPECT_TRUE(waitFor([&] {
        float newest;
        std::memcpy(&newest, Curve_Samples[c][0], sizeof newest);
        return newest == float(last);
    }, 5000));
    EXPECT_TRUE(waitFor([&] { return loggedcurves::penPixels(history) > historyBefore + 20; }, 5000))
        << historyBefore << " " << loggedcurves::penPixels(history);
    EXPECT_TRUE(waitFor([&] { return loggedcurves::penPixels(trend) > trendBefore + 20; }, 5000))
        << trendBefore << " " << loggedcurves::penPixels(trend);
}
