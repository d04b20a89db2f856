// The data-log group, history trend and trend graph of the online test on a PLC word of a Modbus
// RTU device, with a word switch that adds 100 to the word, compiled by the editor and run by
// the offline simulator, where no PLC answers: the switch's writes go nowhere, the collection
// samples nothing but the word's start value and the trend's newest sample stays at it.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "history.h"
#include "itemrecord.h"
#include "lcd.h"
#include "linebridge.h" // waitFor
#include "memoryareas.h"
#include "writequeue.h"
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

TEST_F(LoggedCurvesOffline, TheCurvesKeepTheStartValueOfTheWordThePanelWrites)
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
    const int trend = loggedcurves::itemOfKind(KIND_TREND);
    ASSERT_GE(trend, 0);
    Memory_WriteBit(loggedcurves::kTriggerBit, 1);

    // Three touches, each adding 100 to what the switch takes the word to be.
    for (int touch = 0; touch < 3; ++touch) {
        Window_MouseDown(kSwitchX + 10, kSwitchY + 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Touch_Release();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    EXPECT_TRUE(waitFor([] { return Com1_WriteQueue.count == 0; }, 3000));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // No sample holds anything but the word's start value, and the trend's newest is it too.
    for (uint32_t i = 0; i < History_Count(); ++i)
        EXPECT_EQ(History_ChannelValue(0, i, 0), 0.0) << i;
    const int c = Curve_FindIndex(trend);
    ASSERT_NE(c, CURVE_NONE);
    float newest;
    std::memcpy(&newest, Curve_Samples[c][0], sizeof newest);
    EXPECT_EQ(newest, 0.0f);
}
