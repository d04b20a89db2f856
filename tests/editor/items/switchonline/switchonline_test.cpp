// A switch placed and compiled by the editor on a project whose COM1 holds a Modbus RTU device,
// run by the online simulator: a touch on the switch sets the coil of a real Modbus slave
// (libmodbus) on a pseudo-terminal, through the delivered Modbus driver.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "compiledwriter.h"
#include "itemrecord.h"
#include "linebridge.h"
#include "linkports.h"
#include "linktask.h"
#include "modbusslave.h"
#include "os.h"
#include "projectload.h"
#include "ptypair.h"
#include "screens.h"
#include "simconfig.h"
#include "simwindow.h"
#include "startup.h"
#include "tasktable.h"
#include "workertasks.h"

#include "../compiler/compilefixture.h"
#include "plcregistertable.h"
#include "switchfake.h"
#include "switchitem.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr int kCoil = 5;
constexpr int kX = 200, kY = 40;

// COM1's Modbus RTU device, station 1, with its driver's registers.
ProtocolInfo modbusDevice()
{
    ProtocolInfo device;
    device.deviceName = QStringLiteral("PLC");
    device.manufacturer = QStringLiteral("MODBUS");
    device.protocol = QStringLiteral("Modbus_RTU");
    device.commSetting1 = 1;
    if (const PlcProtocolDef *def = PlcRegisterTable::findProtocol("Modbus_RTU"))
        for (int i = 0; i < def->registerCount; ++i)
            device.registerLists[0].append(QString::fromLatin1(def->registers[i].name));
    return device;
}

PlcAddr coil(int number)
{
    PlcAddr a;
    a.nLinkNo = 1;
    a.sLinkName = QStringLiteral("PLC");
    a.sRegister = QStringLiteral("Y");
    a.sNumber = QString::number(number);
    a.nAddrType = 0;
    refreshAddrText(a);
    return a;
}

class SwitchOnline : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (gui.joinable()) {
            EXPECT_TRUE(OS_Shutdown(3000));
            gui.join();
        }
        Link_ClosePorts();
        ::unsetenv("TOLVANE_COM1");
        g_startupHooks = StartupHooks{};
        g_workerPasses = WorkerPasses{};
        g_screenHooks = ScreenHooks{};
    }

    void startSimulator(const std::string &port)
    {
        SimConfig_Set(*SimConfig_Find(true, CompileFixture::kWidth, CompileFixture::kHeight, false));
        Sim_SetPortrait(false);
        g_startupHooks = StartupHooks{};
        g_projectLoadHooks = ProjectLoadHooks{};
        g_screenHooks = ScreenHooks{};
        g_workerPasses = WorkerPasses{};
        ::setenv("TOLVANE_COM1", port.c_str(), 1);
        std::filesystem::create_directory_symlink(TVN_DRIVER_DIR, dir.path() + "/PlcDll");
        dir.markProject();
        dir.linkFont();
        ProjectLoad_InstallStartupHooks();
        Sim_InstallScreenHooks();
        Link_InstallHooks();
        OS_SetManualTick(false);
        gui = std::thread(GUI_Thead);
    }

    SimWorkDir dir;
    std::thread gui;
};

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
    auto *s = new SwitchItem;
    s->initDefault();
    SwitchStatePicture plain;
    plain.nPicType = 3;
    plain.nAlpha = 255;
    plain.backColor = QColor(90, 90, 90);
    SwitchStateText off, on;
    off.sText = QStringLiteral("OFF");
    on.sText = QStringLiteral("ON");
    s->setExterior(false, {{off}, {on}}, {plain, plain});
    BitOperation set;
    set.address = coil(kCoil);
    set.nOperateType = 0; // sets its bit
    s->setBitOperation(set);
    MonitorSetting none;
    none.nStateCount = 1;
    s->setMonitor(none);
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
