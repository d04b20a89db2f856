// The frame interval typed in the device dialog, compiled by the editor and run by the online
// simulator against a real Modbus slave (libmodbus) on a pseudo-terminal: the panel asks at the
// pace the user typed, measured on the clock at the slave.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "linebridge.h"
#include "modbusslave.h"
#include "onlinesimfixture.h"
#include "ptypair.h"

#include "switchitem.h"

#include <chrono>

namespace {

using LinkTiming = OnlineSimulatorRun;

} // namespace

TEST_F(LinkTiming, ThePanelAsksAtTheFrameIntervalTypedInMilliseconds)
{
    // The port hands each reply over 100 ms after its last byte, and the link takes it at its
    // first turn after that; the turns are what is measured here, so the port ends its reads
    // sooner and each reply is there by the link's next turn.
    const ShortSerialReads shortReads;
    for (const int ms : {100, 300}) {
        SCOPED_TRACE(ms);
        SimWorkDir here;
        LineBridge line;
        ASSERT_TRUE(line.ok());
        ModbusSlave slave(line.peerPath(), 1);
        ASSERT_TRUE(slave.start()) << slave.error();

        CompileFixture f(1, QString::fromStdString(here.path()));
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
        ProtocolInfo device = modbusDevice();
        device.commSetting5 = ms;
        f.window->m_pSysParameter->links[0].protocols = {device};
        // One lamp: one read of the PLC each turn of the link.
        SwitchItem *s = plainSwitch(QStringLiteral("OFF"), QStringLiteral("ON"));
        MonitorSetting lamp;
        lamp.nKind = 1;
        lamp.address = deviceAddr(QStringLiteral("Y"), 5, false);
        lamp.nStateCount = 2;
        s->setMonitor(lamp);
        f.screenA->addItemEx(s, 10);
        ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(f.waitForCompile());
        ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
            << f.outputLines().join(QLatin1Char('\n')).toStdString();

        run.start(here, line.simulatorPath(), TVN_DRIVER_DIR, CompileFixture::kWidth, CompileFixture::kHeight, true);
        ASSERT_TRUE(slave.waitForRequests(3, 8000));
        const int first = slave.requests();
        const auto start = std::chrono::steady_clock::now();
        constexpr int kSpans = 6;
        ASSERT_TRUE(slave.waitForRequests(first + kSpans, 10 * kSpans * ms));
        const double each =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kSpans;
        EXPECT_TRUE(run.stop());
        // Generous bounds for a loaded machine, but far from twice the interval or a third of it.
        EXPECT_GE(each, 0.9 * ms);
        EXPECT_LE(each, 1.5 * ms + 40);
    }
}
