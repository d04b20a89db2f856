// A switch placed and compiled by the editor on a project whose COM1 holds a Modbus RTU device,
// run by the online simulator: a touch on the switch sets the coil of a real Modbus slave
// (libmodbus) on a pseudo-terminal, through the delivered Modbus driver.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "itemrecord.h"
#include "linebridge.h"
#include "fxlinkstation.h"
#include "fxportplc.h"
#include "linkstate.h"
#include "modbusslave.h"
#include "onlinesimfixture.h"
#include "ptypair.h"

#include "switchfake.h"
#include "switchitem.h"

#include <chrono>
#include <functional>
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
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    ASSERT_FALSE(f.window->m_pSysParameter->links.isEmpty());
    f.window->m_pSysParameter->links[0].protocols = {modbusDevice()};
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

namespace {

// One bit area of a protocol: the register as the user types it, an element number that is no
// multiple of 8, and the PLC's point behind it.
struct BitCase {
    const char *reg;
    int number;
    bool writable;
    std::function<void(bool)> set;  // the point
    std::function<void(bool)> setNeighbours;  // the points before and after it
    std::function<bool()> get;
};

// Alternate switches, each showing its own bit, compiled by the editor for the protocol's device
// and run online against the PLC: every switch shows its point (set, with its neighbours clear),
// and one touch of each writable switch clears the point.
void switchesShowAndToggleTheirOwnPoint(SimWorkDir &dir, const ProtocolInfo &device,
                                        const std::vector<BitCase> &cases,
                                        const std::function<void()> &startSimulator)
{
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_pSysParameter->links[0].protocols = {device};
    std::vector<QPoint> places;
    for (size_t i = 0; i < cases.size(); ++i) {
        SwitchItem *s = alternatingLamp(deviceAddr(QString::fromLatin1(cases[i].reg), cases[i].number, false));
        // The panel writes nothing to an input: there the switch is a lamp, which the compile takes.
        if (!cases[i].writable)
            s->m_nSwitchType = SwitchItem::IndicatorLamp;
        f.screenA->addItemEx(s, 10 + int(i));
        const QPoint at(20 + int(i % 3) * 150, 40 + int(i / 3) * 110);
        s->setPos(at);
        places.push_back(at);
        cases[i].setNeighbours(false);
        cases[i].set(true);
    }
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    startSimulator();

    // The switch placed at a place, as the panel shows it: the value of its lamp's bit.
    auto shown = [&places](size_t i) {
        for (int k = 0; k < Item_Count && k < ITEM_TABLE_MAX; ++k) {
            ItemAttr &it = Item_Attr[k];
            if (it.konglx() == KIND_SWITCH && it.u16(ITEM_X) == places[i].x() &&
                it.u16(ITEM_Y) == places[i].y())
                return it.addr(308)->value;
        }
        return -1.0;
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_TRUE(waitFor([&] { return shown(i) == 1.0; }, 8000))
            << cases[i].reg << cases[i].number << " shows " << shown(i);
    for (size_t i = 0; i < cases.size(); ++i) {
        if (!cases[i].writable)
            continue;
        Window_MouseDown(places[i].x() + 10, places[i].y() + 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Touch_Release();
        EXPECT_TRUE(waitFor([&] { return !cases[i].get(); }, 3000)) << cases[i].reg << cases[i].number;
        EXPECT_TRUE(waitFor([&] { return shown(i) == 0.0; }, 3000)) << cases[i].reg << cases[i].number;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// The points of a Modbus slave's coil space around coil c.
BitCase coilCase(ModbusSlave &slave, const char *reg, int number, int c, bool writable = true)
{
    return {reg,
            number,
            writable,
            [&slave, c](bool on) { slave.setCoil(c, on); },
            [&slave, c](bool on) {
                slave.setCoil(c - 1, on);
                slave.setCoil(c + 1, on);
            },
            [&slave, c] { return slave.coil(c); }};
}

template <class Plc>
BitCase pointCase(Plc &plc, const char *reg, const char *device, int number, int before, int after,
                  bool writable = true)
{
    return {reg,
            number,
            writable,
            [&plc, device, number](bool on) { plc.setBit(device, number, on); },
            [&plc, device, before, after](bool on) {
                plc.setBit(device, before, on);
                plc.setBit(device, after, on);
            },
            [&plc, device, number] { return plc.bit(device, number); }};
}

} // namespace

TEST_F(SwitchOnline, ModbusSwitchesShowAndToggleTheirOwnCoilInEveryBitArea)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    ModbusSlave slave(line.peerPath(), 1);
    ASSERT_TRUE(slave.start()) << slave.error();
    // X1 is coil 1 (coil 2 clear beside it); the others at element 13 of their area's base.
    const std::vector<BitCase> cases = {
        coilCase(slave, "X", 1, 1),          coilCase(slave, "Y", 13, 10013),
        coilCase(slave, "M", 13, 30013),     coilCase(slave, "H", 13, 50013),
        coilCase(slave, "C", 13, 60512 + 13), coilCase(slave, "T", 13, 60768 + 13)};
    switchesShowAndToggleTheirOwnPoint(dir, modbusDevice(), cases,
                                       [&] { startSimulator(line.simulatorPath()); });
}

TEST_F(SwitchOnline, SorvikSwitchesShowAndToggleTheirOwnCoilInEveryBitArea)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    ModbusSlave slave(line.peerPath(), 1);
    ASSERT_TRUE(slave.start()) << slave.error();
    // X and Y are typed in octal: X13 is input 11. Inputs are read, never written.
    const std::vector<BitCase> cases = {
        coilCase(slave, "X", 13, 0x4000 + 11, false), coilCase(slave, "Y", 13, 0x4800 + 11),
        coilCase(slave, "M", 13, 13),                 coilCase(slave, "S", 13, 0x5000 + 13),
        coilCase(slave, "T", 13, 0x6400 + 13),        coilCase(slave, "C", 13, 0x6C00 + 13)};
    switchesShowAndToggleTheirOwnPoint(dir, serialDevice("SORVIK", "Sorvik_XC"), cases,
                                       [&] { startSimulator(line.simulatorPath()); });
}

TEST_F(SwitchOnline, FxSwitchesShowAndToggleTheirOwnPointInEveryBitArea)
{
    struct Port {
        const char *protocol;
        FxPortPlc::Family family;
    };
    for (const Port p : {Port{"Quillon", FxPortPlc::FX3U}, Port{"Rastrel", FxPortPlc::FX2N}}) {
        SCOPED_TRACE(p.protocol);
        SimWorkDir here;
        PtyPair pty;
        ASSERT_TRUE(pty.isOpen());
        FxPortPlc plc(p.family);
        plc.start(pty.masterFd());
        // X and Y are written in octal on the PLC: X13 lies between X12 and X14.
        const std::vector<BitCase> cases = {
            pointCase(plc, "X", "X", 13, 12, 14), pointCase(plc, "Y", "Y", 13, 12, 14),
            pointCase(plc, "M", "M", 13, 12, 14), pointCase(plc, "S", "S", 13, 12, 14),
            pointCase(plc, "X", "X", 1, 0, 2)};
        OnlineRun sim;
        switchesShowAndToggleTheirOwnPoint(here, serialDevice("MITSUBISHI", p.protocol), cases, [&] {
                                               sim.start(here, pty.slavePath(), TVN_DRIVER_DIR,
                                                         CompileFixture::kWidth, CompileFixture::kHeight);
                                           });
        EXPECT_TRUE(sim.stop());
        plc.stop();
    }
}

TEST_F(SwitchOnline, FxComputerLinkSwitchesShowAndToggleTheirOwnPointInEveryBitArea)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    FxLinkStation plc(1);
    plc.start(pty.masterFd());
    // The link names X and Y by their octal digits: X13 lies between X12 and X14, Y21 between
    // Y20 and Y22, in the eight-point group that starts at Y20. Inputs are read, never written.
    const std::vector<BitCase> cases = {
        pointCase(plc, "X", "X", 13, 12, 14, false), pointCase(plc, "Y", "Y", 21, 20, 22),
        pointCase(plc, "M", "M", 13, 12, 14),        pointCase(plc, "S", "S", 13, 12, 14),
        pointCase(plc, "X", "X", 1, 0, 2, false)};
    switchesShowAndToggleTheirOwnPoint(dir, serialDevice("MITSUBISHI", "Pellinore"), cases,
                                       [&] { startSimulator(pty.slavePath()); });
    plc.stop();
}

// The dialog's shortest time-out, 50 ms, compiled by the editor, is shorter than a read of the
// port: a reply is handed over once 100 ms have passed after its last byte, so each try of the
// request times out before its reply is read, and even a slave that answers every try at once
// is reported.
TEST_F(SwitchOnline, AFiftyMillisecondTimeOutEndsEveryTryBeforeItsReplyIsRead)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    auto slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
    ASSERT_TRUE(slave->start()) << slave->error();
    slave->setCoil(10000 + kCoil, true);
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    ProtocolInfo device = modbusDevice();
    device.commSetting2 = 50;  // ms, the dialog's least
    device.commSetting4 = 2;   // tries
    f.window->m_pSysParameter->links[0].protocols = {device};
    SwitchItem *s = plainSwitch(QStringLiteral("OFF"), QStringLiteral("ON"));
    BitOperation toggle;
    toggle.address = deviceAddr(QStringLiteral("Y"), kCoil, false);
    toggle.nOperateType = 3;
    s->setBitOperation(toggle);
    MonitorSetting lamp;
    lamp.nKind = 1;
    lamp.bFollowOperation = true;
    lamp.address = deviceAddr(QStringLiteral("Y"), kCoil, false);
    s->setMonitor(lamp);
    f.screenA->addItemEx(s, 10);
    s->setPos(kX, kY);
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    startSimulator(line.simulatorPath());
    ASSERT_TRUE(waitFor([] { return Item_Count > 0; }, 8000));
    EXPECT_EQ(Com1_Settings.timeout, 25u) << "50 ms in ticks of 2 ms";
    EXPECT_EQ(Com1_Settings.retries, 2);

    ASSERT_TRUE(waitFor([] { return Com1_Link.request.busy == 1; }, 8000));
    EXPECT_EQ(CommError_Pending, 1);
    // Both tries went out and were answered.
    EXPECT_GE(slave->requests(), 2);
}
