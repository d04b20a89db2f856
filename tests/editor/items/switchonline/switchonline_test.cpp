// A switch placed and compiled by the editor on a project whose COM1 holds a Modbus RTU device,
// run by the online simulator: a touch on the switch sets the coil of a real Modbus slave
// (libmodbus) on a pseudo-terminal, through the delivered Modbus driver.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "itemrecord.h"
#include "linebridge.h"
#include "modbusslave.h"
#include "onlinesimfixture.h"
#include "ptypair.h"

#include "switchfake.h"
#include "switchitem.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr int kCoil = 5;
constexpr int kX = 200, kY = 40;

using SwitchOnline = OnlineSimulatorRun;

} // namespace

TEST_F(SwitchOnline, ATouchOnTheCompiledSwitchSetsTheSlavesCoil)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    auto slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
    ASSERT_TRUE(slave->start()) << slave->error();

    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->model_params[QStringLiteral("TestPanel")].addrRange = 9999;
    ASSERT_FALSE(f.window->sys_param->links.isEmpty());
    f.window->sys_param->links[0].protocols = {modbusDevice()};
    SwitchItem *s = plainSwitch(QStringLiteral("OFF"), QStringLiteral("ON"));
    BitOperation set;
    set.address = deviceAddr(QStringLiteral("Y"), kCoil, false);
    set.nOperateType = 0; // sets its bit
    s->setBitOperation(set);
    f.screenA->addItemEx(s, 10);
    s->setPos(kX, kY);
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    startSimulator(line.simulatorPath());
    // Touched once the screen shows the switch.
    ASSERT_TRUE(waitFor([] { return Item_Attr[0].konglx() == KIND_SWITCH; }, 8000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(slave->coil(10000 + kCoil));
    Window_MouseDown(kX + 10, kY + 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Touch_Release();
    EXPECT_TRUE(waitFor([&] { return slave->coil(10000 + kCoil); }, 3000));
    EXPECT_GE(slave->requests(), 1);
}
