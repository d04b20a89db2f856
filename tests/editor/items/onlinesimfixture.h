// The simulator run on an editor-compiled project whose COM1 holds a Modbus RTU device: the
// device as the project lists it, and the online simulator started on a pseudo-terminal (or the
// offline one, where no PLC answers) and ended with the test. The simulator's headers come before Qt's, whose keyword macros they use.
#pragma once

#include "compiledwriter.h"
#include "linkports.h"
#include "linktask.h"
#include "onlinerun.h"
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
#include "projectsysdata.h"
#include "switchitem.h"
#include "switchplacing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// COM1's device of a serial protocol, station 1, with its driver's registers and line timing.
inline ProtocolInfo serialDevice(const char *manufacturer, const char *protocol)
{
    ProtocolInfo device;
    device.deviceName = QStringLiteral("PLC");
    device.manufacturer = QString::fromLatin1(manufacturer);
    device.protocol = QString::fromLatin1(protocol);
    device.commSetting1 = 1;   // station
    device.commSetting2 = 300; // time-out, ms
    device.commSetting3 = 32;  // words a frame
    device.commSetting4 = 2;   // retries
    device.commSetting5 = 12;  // period
    if (const PlcProtocolDef *def = PlcRegisterTable::findProtocol(protocol))
        for (int i = 0; i < def->registerCount; ++i)
            device.registerLists[0].append(QString::fromLatin1(def->registers[i].name));
    return device;
}

// COM1's Modbus RTU device.
inline ProtocolInfo modbusDevice()
{
    return serialDevice("MODBUS", "Modbus_RTU");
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

// An address of a device on the link at `linkIndex` of the project's list: a bit or a word of
// the register.
inline PlcAddr linkDeviceAddr(int linkIndex, const char *device, const char *reg, int number, bool word)
{
    PlcAddr a;
    a.nLinkNo = linkIndex + 1;
    a.sLinkName = QString::fromLatin1(device);
    a.sRegister = QString::fromLatin1(reg);
    a.sNumber = QString::number(number);
    a.nAddrType = word ? 1 : 0;
    refreshAddrText(a);
    return a;
}

// A timed transfer of `words` words every second from one address to another.
inline DataTransProperty wordsEverySecond(const PlcAddr &from, const PlcAddr &to, int words)
{
    DataTransProperty t;
    t.nDataType = 1;
    t.nDataLen = words;
    t.nTriggerType = 0;
    t.nTimeInterval = 1;
    t.sSrcAddr = from;
    t.sDestAddr = to;
    return t;
}

// COM2's line for a run: the simulator opens the path the environment names.
class Com2Line
{
public:
    explicit Com2Line(const std::string &path)
    {
        if (const char *old = std::getenv("TOLVANE_COM2"))
            m_old = old, m_had = true;
        ::setenv("TOLVANE_COM2", path.c_str(), 1);
    }
    ~Com2Line()
    {
        if (m_had)
            ::setenv("TOLVANE_COM2", m_old.c_str(), 1);
        else
            ::unsetenv("TOLVANE_COM2");
    }
    Com2Line(const Com2Line &) = delete;
    Com2Line &operator=(const Com2Line &) = delete;

private:
    std::string m_old;
    bool m_had = false;
};

// A switch in plain grey with a text for each of its two states and no monitor of its own; the
// caller gives it its operation.
inline SwitchItem *plainSwitch(const QString &offText, const QString &onText)
{
    auto *s = new SwitchItem;
    s->initDefault();
    SwitchStatePicture plain;
    plain.nPicType = 3;
    plain.nAlpha = 255;
    plain.backColor = QColor(90, 90, 90);
    SwitchStateText off, on;
    off.sText = offText;
    on.sText = onText;
    s->setExterior(false, {{off}, {on}}, {plain, plain});
    MonitorSetting none;
    none.nStateCount = 1;
    s->setMonitor(none);
    return s;
}

// A switch that alternates the bit and shows it with its lamp.
inline SwitchItem *alternatingLamp(const PlcAddr &bit)
{
    SwitchItem *s = plainSwitch(QStringLiteral("OFF"), QStringLiteral("ON"));
    makeToggleLamp(s, bit);
    return s;
}

class OnlineSimulatorRun : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_TRUE(run.stop()); }

    // The online simulator on the compiled project in `dir`, its COM1 on `port`.
    void startSimulator(const std::string &port) { start(true, port); }
    // The offline simulator on the compiled project in `dir`: no port, no driver.
    void startOfflineSimulator() { start(false, std::string()); }

private:
    void start(bool online, const std::string &port)
    {
        run.start(dir, port, TVN_DRIVER_DIR, CompileFixture::kWidth, CompileFixture::kHeight, online);
    }

protected:
    SimWorkDir dir;
    OnlineRun run;
};
