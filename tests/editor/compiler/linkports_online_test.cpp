// Two PLC links compiled by the editor and run by the online simulator against two real Modbus
// slaves (libmodbus), one on each serial line, each answering only its own station: whatever the
// order of the links in the project's list, every request of a device goes out on the port its
// connection is set to. The links are set to their ports both directly and through the
// connection dialog, as a user swaps them.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "alarms.h"
#include "itemrecord.h"
#include "linebridge.h"
#include "modbusslave.h"
#include "onlinesimfixture.h"
#include "ptypair.h"

#include "newplcctrl.h"
#include "projectsysdata.h"
#include "switchitem.h"

#include <QComboBox>
#include <QPushButton>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

// The two devices: a Tessmar PLC at station 4 and a Sorvik PLC at station 2.
constexpr int kTessmarStation = 4;
constexpr int kSorvikStation = 2;
// Their coils behind M5 and M6, and their holding registers behind D30 and D40.
constexpr int kTessmarCoil = 30000 + 5;
constexpr int kSorvikCoil = 6;
constexpr int kTessmarD30 = 40000 + 30;
constexpr int kSorvikD40 = 40;
// The bit alarm's coil, M20 of the Tessmar device.
constexpr int kAlarmCoil = 30000 + 20;

ProtocolInfo namedDevice(const char *name, const char *maker, const char *protocol, int station)
{
    ProtocolInfo d = serialDevice(maker, protocol);
    d.deviceName = QString::fromLatin1(name);
    d.commSetting1 = station;
    return d;
}

class LinkPorts : public OnlineSimulatorRun
{
protected:
    // The connection dialog of the link named `name`: its port set to COM<port>, then OK.
    static void choosePort(CompileFixture &f, const QString &name, int port)
    {
        const auto others = f.window->dialog_runner;
        f.window->dialog_runner = [&](QDialog *dialog) {
            auto *link = qobject_cast<NewPLCCtrl *>(dialog);
            if (!link)
                return others(dialog);
            link->findChild<QComboBox *>(QStringLiteral("combo_serialport"))->setCurrentIndex(port - 1);
            link->findChild<QPushButton *>(QStringLiteral("pushButton_sure"))->click();
            return link->result();
        };
        f.window->openLink(name);
        f.window->dialog_runner = others;
    }

    // A switch that alternates its bit and shows it.
    static void addSwitch(CompileFixture &f, const PlcAddr &bit, const QPoint &at, int id)
    {
        SwitchItem *s = alternatingLamp(bit);
        f.screenA->addItemEx(s, id);
        s->setPos(at);
    }

    // The value the panel shows for the switch at `at`; -1 when there is none.
    static double shown(const QPoint &at)
    {
        for (int k = 0; k < Item_Count && k < ITEM_TABLE_MAX; ++k) {
            ItemAttr &it = Item_Attr[k];
            if (it.konglx() == KIND_SWITCH && it.u16(ITEM_X) == at.x() && it.u16(ITEM_Y) == at.y())
                return it.addr(308)->value;
        }
        return -1.0;
    }

    static void tap(const QPoint &at)
    {
        Window_MouseDown(at.x() + 10, at.y() + 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Touch_Release();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
};

} // namespace

TEST_F(LinkPorts, EveryRequestOfADeviceGoesOutOnThePortOfItsConnection)
{
    struct Case {
        const char *name;
        int tessmarPort;  // the port of link 0, which holds the Tessmar device
        bool throughDialog;
    };
    // Link 1 holds the Sorvik device on the other port.
    const Case cases[] = {{"link 0 on COM1", 1, false},
                          {"link 0 on COM2", 2, false},
                          {"link 0 on COM2 after three port changes in the dialog", 2, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimWorkDir here;
        LineBridge com1, com2;
        ASSERT_TRUE(com1.ok() && com2.ok());
        LineBridge &tessmarLine = c.tessmarPort == 1 ? com1 : com2;
        LineBridge &sorvikLine = c.tessmarPort == 1 ? com2 : com1;
        ModbusSlave tessmar(tessmarLine.peerPath(), kTessmarStation);
        ModbusSlave sorvik(sorvikLine.peerPath(), kSorvikStation);
        ASSERT_TRUE(tessmar.start()) << tessmar.error();
        ASSERT_TRUE(sorvik.start()) << sorvik.error();
        tessmar.setCoil(kTessmarCoil, true);
        sorvik.setCoil(kSorvikCoil, false);
        // Words whose two bytes are equal: the line they travel, not their byte order, is what
        // this test looks at.
        tessmar.setReg(kTessmarD30, 0x0707);
        tessmar.setReg(kTessmarD30 + 1, 0x2929);

        CompileFixture f(1, QString::fromStdString(here.path()));
        f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
        QVector<LinkInfo> &links = f.window->m_pSysParameter->links;
        ASSERT_GE(links.size(), 2);
        links[0].protocols = {namedDevice("TES", "Tessmar", "Tessmar", kTessmarStation)};
        links[1].protocols = {namedDevice("SOR", "SORVIK", "Sorvik_XC", kSorvikStation)};
        const QString link0 = links[0].name, link1 = links[1].name;
        if (c.throughDialog) {
            choosePort(f, link0, 3);
            choosePort(f, link1, 1);
            choosePort(f, link0, 2);
        } else {
            links[0].portIndex = c.tessmarPort - 1;
            links[1].portIndex = 2 - c.tessmarPort;
        }
        ASSERT_EQ(links[0].portIndex, c.tessmarPort - 1);
        ASSERT_EQ(links[1].portIndex, 2 - c.tessmarPort);

        const QPoint tessmarAt(20, 40), sorvikAt(200, 40);
        addSwitch(f, linkDeviceAddr(0, "TES", "M", 5, false), tessmarAt, 10);
        addSwitch(f, linkDeviceAddr(1, "SOR", "M", 6, false), sorvikAt, 11);
        // A timed transfer of two words from the one PLC to the other.
        f.window->m_pProjectSysData->dataTrans = {
            wordsEverySecond(linkDeviceAddr(0, "TES", "D", 30, true), linkDeviceAddr(1, "SOR", "D", 40, true), 2)};
        // A bit alarm on the Tessmar device.
        f.window->m_pSysParameter->model.languageNames = {QStringLiteral("中文")};
        BitAlarmZone &alarm = f.window->m_pProjectSysData->bitAlarm;
        alarm.sReadAddr = linkDeviceAddr(0, "TES", "M", 20, false);
        alarm.nReadLen = 1;
        alarm.nLanCount = 1;
        alarm.nScanTime = 1;
        alarm.messages = {BitAlarmMessage{true, QStringLiteral("PUMP STOP")}};
        alarm.sJumpScreens = {QStringLiteral("未使用")};
        alarm.sBackScreens = {QStringLiteral("未使用")};

        ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(f.waitForCompile());
        ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
            << f.outputLines().join(QLatin1Char('\n')).toStdString();

        Com2Line com2Path(com2.simulatorPath());
        run.start(here, com1.simulatorPath(), TVN_DRIVER_DIR, CompileFixture::kWidth, CompileFixture::kHeight, true);

        // Reads: each switch shows its own PLC's coil.
        EXPECT_TRUE(waitFor([&] { return shown(tessmarAt) == 1.0; }, 8000)) << shown(tessmarAt);
        EXPECT_TRUE(waitFor([&] { return shown(sorvikAt) == 0.0; }, 8000)) << shown(sorvikAt);
        // Writes: a touch reaches the coil of its own PLC.
        tap(sorvikAt);
        EXPECT_TRUE(waitFor([&] { return sorvik.coil(kSorvikCoil); }, 3000));
        tap(tessmarAt);
        EXPECT_TRUE(waitFor([&] { return !tessmar.coil(kTessmarCoil); }, 3000));
        // The transfer reads the one line and writes the other.
        EXPECT_TRUE(waitFor([&] { return sorvik.reg(kSorvikD40) == 0x0707 && sorvik.reg(kSorvikD40 + 1) == 0x2929; },
                            8000))
            << std::hex << sorvik.reg(kSorvikD40) << " " << sorvik.reg(kSorvikD40 + 1);
        // The alarm zone reads its own PLC.
        tessmar.setCoil(kAlarmCoil, true);
        EXPECT_TRUE(waitFor([] { return Alarm_Active().count == 1; }, 8000)) << Alarm_Active().count;

        EXPECT_TRUE(run.stop());
        EXPECT_GT(tessmar.requests(), 0);
        EXPECT_GT(sorvik.requests(), 0);
        // Nothing meant for one station was sent on the other's line.
        EXPECT_EQ(tessmar.foreignRequests(), 0);
        EXPECT_EQ(sorvik.foreignRequests(), 0);
    }
}
