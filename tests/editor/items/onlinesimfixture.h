// The online simulator run on an editor-compiled project whose COM1 holds a Modbus RTU device:
// the device as the project lists it, and the simulator started on a pseudo-terminal and ended
// with the test. The simulator's headers come before Qt's, whose keyword macros they use.
#pragma once

#include "compiledwriter.h"
#include "linkports.h"
#include "linktask.h"
#include "os.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "simwindow.h"
#include "startup.h"
#include "tasktable.h"
#include "workertasks.h"

#include "../compiler/compilefixture.h"
#include "plcregistertable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

// COM1's Modbus RTU device, station 1, with its driver's registers and line timing.
inline ProtocolInfo modbusDevice()
{
    ProtocolInfo device;
    device.deviceName = QStringLiteral("PLC");
    device.manufacturer = QStringLiteral("MODBUS");
    device.protocol = QStringLiteral("Modbus_RTU");
    device.commSetting1 = 1;   // station
    device.commSetting2 = 150; // time-out
    device.commSetting3 = 32;  // words a frame
    device.commSetting4 = 2;   // retries
    device.commSetting5 = 12;  // period
    if (const PlcProtocolDef *def = PlcRegisterTable::findProtocol("Modbus_RTU"))
        for (int i = 0; i < def->registerCount; ++i)
            device.registerLists[0].append(QString::fromLatin1(def->registers[i].name));
    return device;
}

// An address of COM1's device: a bit or a word of the register.
inline PlcAddr deviceAddr(const QString &reg, int number, bool word)
{
    PlcAddr a;
    a.nLinkNo = 1;
    a.sLinkName = QStringLiteral("PLC");
    a.sRegister = reg;
    a.sNumber = QString::number(number);
    a.nAddrType = word ? 1 : 0;
    refreshAddrText(a);
    return a;
}

class OnlineSimulatorRun : public ::testing::Test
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

    // The online simulator on the compiled project in `dir`, its COM1 on `port`.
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
