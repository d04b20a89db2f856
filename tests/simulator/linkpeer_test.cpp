// The online simulator on a pseudo-terminal, as a user runs it: the compiled project's numeric
// display reads a register of a real Modbus RTU slave (libmodbus) through the delivered Modbus
// driver, a touched switch sets the slave's coil, a stopped slave raises the communication error
// and a restarted one is read again; and an FX programming-port PLC is read through its driver.
#include "calibration.h"
#include "clocksync.h"
#include "datagroup.h"
#include "datatrans.h"
#include "compiledwriter.h"
#include "flashblock.h"
#include "fxportplc.h"
#include "wideregisterslave.h"
#include "itemrecord.h"
#include "linebridge.h"
#include "lcd.h"
#include "linkports.h"
#include "linkstate.h"
#include "linktask.h"
#include "memoryareas.h"
#include "messagewindow.h"
#include "modbusslave.h"
#include "onlinerun.h"
#include "os.h"
#include "projectload.h"
#include "recipes.h"
#include "ptypair.h"
#include "screens.h"
#include "settingswindows.h"
#include "simtestgui.h"
#include "simconfig.h"
#include "simwindow.h"
#include "startup.h"
#include "syspara.h"
#include "sysregisters.h"
#include "../support/clocksetheldback.h"
#include "tasktable.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr uint32_t kRegister = 100;  // D100
constexpr uint32_t kCoil = 5;        // Y5
constexpr int kNumericX = 40, kNumericY = 40, kSwitchX = 200, kSwitchY = 40;

Bytes numericDisplay(char area, uint32_t address)
{
    Bytes r(ITEM_RECORD_SIZE, 0);
    r[0] = KIND_NUMERIC;
    putU16(r, 4, kNumericX);
    putU16(r, 6, kNumericY);
    putU16(r, 8, 100);
    putU16(r, 10, 30);
    putU16(r, 182, 16);
    putU16(r, 184, 5);
    putU16(r, 188, 1);  // unsigned 16-bit
    r[260] = 1;         // COM1
    r[261] = uint8_t(area);
    r[262] = 1;
    putU32(r, 268, address);
    return r;
}

Bytes bitSwitch()
{
    Bytes r(ITEM_RECORD_SIZE, 0);
    r[0] = KIND_SWITCH;
    putU16(r, 4, kSwitchX);
    putU16(r, 6, kSwitchY);
    putU16(r, 8, 60);
    putU16(r, 10, 30);
    putU16(r, 162, 0);  // bit switch
    putU32(r, 176, 0);  // sets its bit
    r[180] = 1;
    r[181] = 'Y';
    r[182] = 1;
    r[183] = 1;
    putU32(r, 188, kCoil);
    return r;
}

// A data group display of unsigned 16-bit values of COM1 station 1 from `from`, a fixed number
// of them, read when LB5 rises, drawn up to `top`.
Bytes dataGroup(char area, uint32_t from, int values, double top)
{
    Bytes group(ITEM_RECORD_SIZE, 0);
    group[0] = KIND_DATA_GROUP;
    putU16(group, 4, 40);
    putU16(group, 6, 100);
    putU16(group, 8, 201);
    putU16(group, 10, 101);
    putU32(group, 160, 40);
    putU32(group, 164, 100);
    putU32(group, 168, 201);
    putU32(group, 172, 101);
    group[176] = 2;  // unsigned 16-bit
    putU32(group, 184, uint32_t(values));
    putU32(group, 192, 1);
    putF64(group, 212, top);
    putU16(group, 228, uint16_t(values));
    group[264] = 1;  // COM1
    group[265] = uint8_t(area);
    group[266] = 1;
    putU32(group, 272, from);
    group[300] = 0;  // triggered by LB5
    group[301] = 'B';
    putU32(group, 308, 5);
    return group;
}

Bytes addrParaEntry(char area, uint16_t count, uint32_t address)
{
    return onlinePlanEntry(area, count, address);
}

class OnlineSimulator : public ::testing::Test {
protected:
    void startSimulator(const std::string &port, uint8_t plcType, uint8_t subtype,
                        const std::vector<Bytes> &items, const std::vector<Bytes> &plan)
    {
        OnlineProject project;
        project.plcType = plcType;
        project.subtype = subtype;
        project.items = items;
        project.plan = plan;
        project.blockLength = blockLength;
        project.write(dir);
        run.start(dir, port, TVN_DRIVER_DIR);
    }

    void TearDown() override { EXPECT_TRUE(run.stop()); }

    static double numericValue() { return Item_Attr[0].addr(260)->value; }

    SimWorkDir dir;
    OnlineRun run;
    uint8_t blockLength = 32;
};

TEST_F(OnlineSimulator, ModbusSlaveIsReadWrittenLostAndFoundAgain)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    auto slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
    ASSERT_TRUE(slave->start()) << slave->error();
    slave->setReg(40000 + kRegister, 1234);
    startSimulator(line.simulatorPath(), 27, 0, {numericDisplay('D', kRegister), bitSwitch()},
                   {addrParaEntry('D', 1, kRegister), addrParaEntry('Y', 1, kCoil)});

    // The numeric display shows the slave's register.
    ASSERT_TRUE(waitFor([] { return numericValue() == 1234.0; }, 8000)) << numericValue();
    slave->setReg(40000 + kRegister, 77);
    ASSERT_TRUE(waitFor([] { return numericValue() == 77.0; }, 3000)) << numericValue();
    EXPECT_EQ(Com1_Link.request.busy, 0);

    // A touch on the switch sets the slave's coil.
    EXPECT_FALSE(slave->coil(10000 + kCoil));
    Window_MouseDown(kSwitchX + 10, kSwitchY + 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Touch_Release();
    EXPECT_TRUE(waitFor([&] { return slave->coil(10000 + kCoil); }, 3000));

    // A slave that stops answering puts the link into its error state and raises the error.
    slave.reset();
    ASSERT_TRUE(waitFor([] { return Com1_Link.request.busy == 1; }, 5000));
    EXPECT_EQ(CommError_Pending, 1);
    EXPECT_EQ(Memory_ReadWord('W', LW_COM1_FAILED_STATIONS), 1);

    // Started again, it is read again once the error pause is over: the error is over (the
    // system task ends it on its next pass and the notice goes) and the station's failure bit
    // goes.
    slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
    ASSERT_TRUE(slave->start()) << slave->error();
    slave->setReg(40000 + kRegister, 4321);
    ASSERT_TRUE(waitFor([] { return numericValue() == 4321.0; }, 8000)) << numericValue();
    EXPECT_TRUE(waitFor([] { return CommError_Pending == 0 && MessageWindow_Flag == 0; }, 8000))
        << CommError_Pending << " " << int(MessageWindow_Flag);
    EXPECT_EQ(Com1_Link.request.busy, 0);
    EXPECT_EQ(Memory_ReadWord('W', LW_COM1_FAILED_STATIONS), 0);
}

// The port hands a reply over once 100 ms have passed without a new byte, and the link takes it
// at its first turn after that: a link of a 24 ms period asks a slave that answers at once about
// eight times a second (every fifth turn), never more than ten.
TEST_F(OnlineSimulator, APromptSlaveIsAskedOnceTheReadIntervalAfterEachReplyHasPassed)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    ModbusSlave slave(line.peerPath(), 1);
    ASSERT_TRUE(slave.start()) << slave.error();
    slave.setReg(40000 + kRegister, 1234);
    startSimulator(line.simulatorPath(), 27, 0, {numericDisplay('D', kRegister)},
                   {addrParaEntry('D', 1, kRegister)});
    ASSERT_TRUE(waitFor([] { return numericValue() == 1234.0; }, 8000)) << numericValue();
    EXPECT_EQ(Com1_Settings.period, 12);
    // Counted from a request the slave has just taken.
    ASSERT_TRUE(slave.waitForRequests(slave.requests() + 1, 3000));
    const int first = slave.requests();
    const auto start = std::chrono::steady_clock::now();
    constexpr int kSpans = 10;
    ASSERT_TRUE(slave.waitForRequests(first + kSpans, 10000));
    const double each =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kSpans;
    EXPECT_GE(each, 95.0);
    // Every reply is taken: no request times out, and the slave is asked steadily.
    EXPECT_LE(each, 300.0);
    EXPECT_EQ(Com1_Link.request.busy, 0);
    EXPECT_EQ(CommError_Pending, 0);
}

// A Modbus slave at station 1 on each of two lines, for COM1 and COM2.
struct TwoModbusLines {
    LineBridge lines[2];
    ModbusSlave slaves[2] = {ModbusSlave(lines[0].peerPath(), 1), ModbusSlave(lines[1].peerPath(), 1)};
    ::testing::AssertionResult start()
    {
        if (!lines[0].ok() || !lines[1].ok())
            return ::testing::AssertionFailure() << "no line";
        for (ModbusSlave &s : slaves)
            if (!s.start())
                return ::testing::AssertionFailure() << s.error();
        return ::testing::AssertionSuccess();
    }
};

// A Modbus device on each port, each read by the screen: the newer online build of each panel
// size speaks a protocol on both ports; the older one (uncompressed pictures) on COM1 only, and
// its COM2 sends nothing while COM1 asks its device again and again.
TEST_F(OnlineSimulator, TheOlderOnlineBuildsSpeakAProtocolOnCom1Only)
{
    // What is counted here are requests, not how soon each reply is read.
    const ShortSerialReads shortReads;
    struct Build {
        int width, height;
        bool raw;
        bool com2Speaks;
    };
    const Build builds[] = {
        {480, 272, false, true}, {480, 272, true, false}, {320, 240, false, true},
        {320, 240, true, false}, {800, 480, false, true},  {800, 480, true, false},
    };
    for (const Build &b : builds) {
        SCOPED_TRACE(SimConfig_Find(true, b.width, b.height, b.raw)->programName +
                     std::string(b.raw ? " (uncompressed pictures)" : ""));
        SimWorkDir here;
        TwoModbusLines peers;
        ASSERT_TRUE(peers.start());
        OnlineProject project;
        project.com2Device = true;
        project.plan = {onlinePlanEntry('D', 1, kRegister), onlinePlanEntry('D', 1, kRegister + 1, 1, 2)};
        project.write(here);
        OnlineRun sim;
        sim.start(here, peers.lines[0].simulatorPath(), TVN_DRIVER_DIR, b.width, b.height, true, b.raw,
                  peers.lines[1].simulatorPath());
        ASSERT_TRUE(peers.slaves[0].waitForRequests(12, 10000));
        if (b.com2Speaks)
            EXPECT_TRUE(peers.slaves[1].waitForRequests(12, 5000)) << peers.slaves[1].requests();
        else
            EXPECT_EQ(peers.slaves[1].requests(), 0);
        EXPECT_EQ(Com2_Link.request.busy, 0);
        EXPECT_TRUE(sim.stop());
    }
}

// A data transmission of "compile/Curve.dat": every second, two words from D`from` of the device
// on one link to D`to` of the device on another, each at station 1.
struct WordTransfer {
    uint8_t fromLink;
    uint32_t from;
    uint8_t toLink;
    uint32_t to;
};

Bytes everySecond(const std::vector<WordTransfer> &transfers)
{
    Bytes b(501 + 120 * transfers.size(), 0);
    b[500] = uint8_t(transfers.size());
    for (size_t i = 0; i < transfers.size(); ++i) {
        uint8_t *e = b.data() + 501 + 120 * i;
        e[3] = 0;  // periodic
        e[4] = 1;  // words
        e[6] = 1;  // period, s
        e[8] = 2;
        e[48] = transfers[i].fromLink;
        e[49] = 'D';
        e[50] = 1;
        std::memcpy(e + 56, &transfers[i].from, 4);
        e[84] = transfers[i].toLink;
        e[85] = 'D';
        e[86] = 1;
        std::memcpy(e + 92, &transfers[i].to, 4);
    }
    return b;
}

// The times at which the slave took requests of a function for an address, in seconds from the
// first of them.
std::vector<double> takenAt(ModbusSlave &slave, std::initializer_list<int> functions, int address)
{
    std::vector<double> out;
    std::chrono::steady_clock::time_point first{};
    for (const ModbusSlave::Taken &t : slave.taken()) {
        if (t.address != address || std::find(functions.begin(), functions.end(), t.function) == functions.end())
            continue;
        if (out.empty())
            first = t.at;
        out.push_back(std::chrono::duration<double>(t.at - first).count());
    }
    return out;
}

std::string timesText(const std::vector<double> &times)
{
    std::string s;
    for (double t : times)
        s += std::to_string(t) + " ";
    return s;
}

// Transfers of two words every second from D30 to D40 of a Modbus slave on COM1, and between the
// slaves of two links, there and back: from its first run on, each source is read once a period
// and each destination written once a period.
TEST_F(OnlineSimulator, ATransferEverySecondReadsAndWritesOnceASecondFromItsFirstRun)
{
    struct Case {
        const char *what;
        std::vector<WordTransfer> transfers;
    };
    const Case cases[] = {
        {"on COM1", {{1, 30, 1, 40}}},
        {"from COM1 to COM2 and back", {{1, 30, 2, 40}, {2, 50, 1, 60}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SimWorkDir here;
        TwoModbusLines peers;
        ASSERT_TRUE(peers.start());
        ModbusSlave *slaves[2] = {&peers.slaves[0], &peers.slaves[1]};
        for (const WordTransfer &t : c.transfers) {
            slaves[t.fromLink - 1]->setReg(40000 + int(t.from), uint16_t(t.from + 1));
            slaves[t.fromLink - 1]->setReg(40000 + int(t.from) + 1, uint16_t(t.from + 2));
        }
        OnlineProject project;
        project.plan = {addrParaEntry('D', 1, kRegister)};
        project.com2Device = true;
        project.write(here);
        here.write("compile/Curve.dat", everySecond(c.transfers));
        OnlineRun sim;
        sim.start(here, peers.lines[0].simulatorPath(), TVN_DRIVER_DIR, 480, 272, true, false,
                  peers.lines[1].simulatorPath());
        const auto writes = [&](const WordTransfer &t) {
            return takenAt(*slaves[t.toLink - 1], {6, 16}, 40000 + int(t.to));
        };
        for (const WordTransfer &t : c.transfers)
            ASSERT_TRUE(waitFor([&] { return writes(t).size() >= 4; }, 12000)) << timesText(writes(t));
        EXPECT_TRUE(sim.stop());
        for (const WordTransfer &t : c.transfers) {
            SCOPED_TRACE(testing::Message() << "D" << t.from << " to D" << t.to);
            ModbusSlave &to = *slaves[t.toLink - 1];
            EXPECT_EQ(to.reg(40000 + int(t.to)), t.from + 1);
            EXPECT_EQ(to.reg(40000 + int(t.to) + 1), t.from + 2);
            const std::pair<const char *, std::vector<double>> taken[] = {
                {"reads", takenAt(*slaves[t.fromLink - 1], {3}, 40000 + int(t.from))}, {"writes", writes(t)}};
            for (const auto &kind : taken) {
                SCOPED_TRACE(kind.first);
                const std::vector<double> &at = kind.second;
                ASSERT_GE(at.size(), 3u);
                for (size_t i = 1; i < at.size(); ++i)
                    EXPECT_GT(at[i] - at[i - 1], 0.5) << timesText(at);
            }
        }
    }
}

// The communication-error box over the screen, as the frame buffer shows it: white inside.
bool boxShownAt(int x, int y)
{
    return MessageWindow_Flag == 1 && framePixel(x, y) == LCD_Expand565(LCD_Reduce(0xFFFFFF));
}

TEST_F(OnlineSimulator, TheErrorBoxComesWithEachOutageAndGoesOnlyWhenThePlcAnswers)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    auto slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
    ASSERT_TRUE(slave->start()) << slave->error();
    slave->setReg(40000 + kRegister, 1234);
    startSimulator(line.simulatorPath(), 27, 0, {numericDisplay('D', kRegister)},
                   {addrParaEntry('D', 1, kRegister)});
    ASSERT_TRUE(waitFor([] { return numericValue() == 1234.0; }, 8000)) << numericValue();
    int x, y, w, h;
    MessageWindow_Geometry(&x, &y, &w, &h);
    const int px = x + w - 60, py = y + h - 30;  // inside the box, beside no item
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const uint32_t screen = framePixel(px, py);

    // The slave stops: the box comes over the screen.
    slave.reset();
    ASSERT_TRUE(waitFor([&] { return boxShownAt(px, py); }, 5000));
    EXPECT_EQ(CommError_Pending, 1);

    // It answers again: the box goes, the screen is drawn without it and read again.
    slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
    ASSERT_TRUE(slave->start()) << slave->error();
    slave->setReg(40000 + kRegister, 4321);
    EXPECT_TRUE(waitFor([] { return MessageWindow_Flag == 0; }, 8000));
    EXPECT_TRUE(waitFor([&] { return framePixel(px, py) == screen; }, 3000));
    EXPECT_TRUE(waitFor([] { return numericValue() == 4321.0; }, 3000)) << numericValue();
    EXPECT_EQ(CommError_Pending, 0);

    // A second outage brings it back; the box has no close button, so a touch at the right end
    // of its title bar leaves it over the screen while the slave is still silent.
    slave.reset();
    ASSERT_TRUE(waitFor([&] { return boxShownAt(px, py); }, 5000));
    Window_MouseDown(x + w - 17, y + 17);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Touch_Release();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // three system-window passes
    EXPECT_TRUE(boxShownAt(px, py));
    EXPECT_EQ(CommError_Pending, 1);

    // The slave answers again: the box goes.
    slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
    ASSERT_TRUE(slave->start()) << slave->error();
    EXPECT_TRUE(waitFor([] { return MessageWindow_Flag == 0; }, 8000));
    EXPECT_TRUE(waitFor([&] { return framePixel(px, py) == screen; }, 3000));
}

TEST_F(OnlineSimulator, ALinkThatTimesOutWhileTheCalibrationCrossesAreUpOpensNoBoxOverThem)
{
    // A line on which no PLC answers.
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    startSimulator(pty.slavePath(), 27, 0, {numericDisplay('D', kRegister)},
                   {addrParaEntry('D', 1, kRegister)});
    ASSERT_TRUE(waitFor([] { return Com1_Link.state.framesSent > 0; }, 8000));
    UiRequestFlags[UI_REQ_CALIBRATION] = 1;  // as the calibration function button asks
    ASSERT_TRUE(waitFor([] { return Calibration_Handle != 0; }, 3000));
    const CalibrationCross cross = CalibrationCrosses[0];
    const uint32_t red = LCD_Expand565(LCD_Reduce(0xFF0000));
    ASSERT_TRUE(waitFor([&] { return framePixel(cross.x + 15, cross.y) == red; }, 2000));
    ASSERT_TRUE(waitFor([] { return Com1_Link.request.busy == 1; }, 5000)) << "the link fails";
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // three system-window passes
    EXPECT_EQ(MessageWindow_Flag, 0u);
    EXPECT_EQ(framePixel(cross.x + 15, cross.y), red) << "the crosses are still there";

    // Once the untouched crosses have gone, the next failure is shown.
    ASSERT_TRUE(waitFor([] { return Calibration_Handle == 0; }, 10000));
    EXPECT_TRUE(waitFor([] { return MessageWindow_Flag == 1; }, 10000));
}

TEST_F(OnlineSimulator, EveryWordAreaOfTheModbusDriverReadsTheSlavesValue)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    ModbusSlave slave(line.peerPath(), 1);
    ASSERT_TRUE(slave.start()) << slave.error();
    struct Area {
        char letter;
        int base;  // the register of element 0
    };
    const Area areas[] = {{'D', 40000}, {'i', 20000}, {'O', 20512}, {'v', 48192},
                          {'n', 48200}, {'c', 60000}, {'t', 60256}};
    std::vector<Bytes> items, plan;
    for (size_t k = 0; k < std::size(areas); ++k) {
        slave.setReg(areas[k].base + 5, uint16_t(0x1234 + 0x0101 * k));
        items.push_back(numericDisplay(areas[k].letter, 5));
        plan.push_back(addrParaEntry(areas[k].letter, 1, 5));
    }
    startSimulator(line.simulatorPath(), 27, 0, items, plan);
    for (size_t k = 0; k < std::size(areas); ++k)
        EXPECT_TRUE(waitFor([k] { return Item_Attr[k].addr(260)->value == double(0x1234 + 0x0101 * k); },
                            8000))
            << areas[k].letter << " shows " << Item_Attr[k].addr(260)->value;
}

// A read of 65 to 72 coils is answered in 14 bytes, which arrive in one read of the line: the
// reply is whole and taken, and the coil is shown; the station is not reported as silent.
TEST_F(OnlineSimulator, ACoilReadAnsweredInFourteenBytesIsTaken)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    ModbusSlave slave(line.peerPath(), 1);
    ASSERT_TRUE(slave.start()) << slave.error();
    constexpr uint32_t kLastCoil = 70;
    slave.setCoil(10000 + int(kLastCoil), true);
    Bytes lamp = bitSwitch();
    putU32(lamp, 188, kLastCoil);
    startSimulator(line.simulatorPath(), 27, 0, {lamp}, {addrParaEntry('Y', 72, 0)});
    EXPECT_TRUE(waitFor([] { return Item_Attr[0].addr(180)->value == 1.0; }, 6000))
        << Item_Attr[0].addr(180)->value;
    EXPECT_EQ(Com1_Link.request.busy, 0);
    EXPECT_EQ(CommError_Pending, 0);
}

TEST_F(OnlineSimulator, FxProgrammingPortPlcIsRead)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    FxPortPlc plc(FxPortPlc::FX3U);
    plc.setWord("D", 10, 5150);
    plc.start(pty.masterFd());
    startSimulator(pty.slavePath(), 4, 3, {numericDisplay('D', 10)}, {addrParaEntry('D', 1, 10)});
    EXPECT_TRUE(waitFor([] { return numericValue() == 5150.0; }, 8000)) << numericValue();
    plc.setWord("D", 10, 42);
    EXPECT_TRUE(waitFor([] { return numericValue() == 42.0; }, 3000)) << numericValue();
    plc.stop();
}

// A recipe group of 1300 words uploaded from a Modbus slave, in three batches: it lands whole and
// in the slave's byte order; an upload during which the slave is silent for one batch keeps the
// group and its buffer as they were and reports the link's error.
TEST_F(OnlineSimulator, RecipeUploadsLandWholeOrNotAtAll)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    ModbusSlave slave(line.peerPath(), 1);
    ASSERT_TRUE(slave.start()) << slave.error();
    constexpr int kWords = 1300;
    constexpr uint32_t kFrom = 200;
    for (int i = 0; i < kWords; ++i)
        slave.setReg(40000 + int(kFrom) + i, uint16_t(1000 + i));
    Bytes recipe = recipeFile(1, 1, 0, kWords, {"G0"});
    recipe[5] = 1;     // upload allowed
    recipe[68] = 1;    // from COM1
    recipe[69] = 'D';
    recipe[70] = 1;
    putU32(recipe, 76, kFrom);
    for (int i = 0; i < kWords; ++i)
        putU16(recipe, 4104 + 2 * size_t(i), 7);
    dir.write("compile/Recipe.dat", recipe);
    startSimulator(line.simulatorPath(), 27, 0, {numericDisplay('D', kRegister)},
                   {addrParaEntry('D', 1, kRegister)});
    auto buffer = [](int i) { return Memory_ReadWord('Z', Recipe_BufferStart() + uint32_t(i)); };
    auto group = [](int i) { return uint16_t(Recipe_Image[4104 + 2 * i] | Recipe_Image[4105 + 2 * i] << 8); };
    ASSERT_TRUE(waitFor([&] { return Recipe_BufferWords() == kWords && buffer(0) == 7; }, 8000));

    Recipe_SaveMark = 1;  // as the upload-and-save button asks
    Memory_WriteBit(LB_RECIPE_UPLOAD, 1);
    ASSERT_TRUE(waitFor([&] { return Recipe_Image[1] == 0 && group(kWords - 1) == 1000 + kWords - 1; },
                        15000));
    int wrong = 0;
    for (int i = 0; i < kWords; ++i)
        wrong += buffer(i) != 1000 + i || group(i) != 1000 + i;
    EXPECT_EQ(wrong, 0) << "first word " << buffer(0);
    EXPECT_EQ(CommError_Pending, 0);

    // Once more, with new values, while the slave is silent for the second batch.
    for (int i = 0; i < kWords; ++i)
        slave.setReg(40000 + int(kFrom) + i, uint16_t(5000 + i));
    slave.stayQuietAt(40000 + int(kFrom) + 600, 10);  // the second batch's first frame
    Recipe_SaveMark = 1;
    Memory_WriteBit(LB_RECIPE_UPLOAD, 1);
    EXPECT_TRUE(waitFor([] { return Recipe_Image[1] == 0 && CommError_Pending == 1; }, 15000));
    EXPECT_TRUE(waitFor([] { return MessageWindow_Flag == 1; }, 3000)) << "the user is told";
    wrong = 0;
    for (int i = 0; i < kWords; ++i)
        wrong += buffer(i) != 1000 + i || group(i) != 1000 + i;
    EXPECT_EQ(wrong, 0) << "the group and its buffer stay as they were; first word " << buffer(0);
    EXPECT_EQ(Recipe_SaveMark, 0);
}

// A recipe group of 700 words, more than one batch of the driver carries, goes to the PLC in
// parts and lands whole.
TEST_F(OnlineSimulator, RecipeDownloadLargerThanOneBatchLandsWhole)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    FxPortPlc plc(FxPortPlc::FX3U);
    plc.setWord("D", 10, 1);
    plc.start(pty.masterFd());
    constexpr uint16_t kWords = 700;
    Bytes recipe = recipeFile(1, 1, 0, kWords, {"G0"});
    recipe[4] = 1;    // download allowed
    recipe[32] = 1;   // COM1
    recipe[33] = 'D';
    recipe[34] = 1;
    putU32(recipe, 40, 200);
    for (uint16_t i = 0; i < kWords; ++i)
        putU16(recipe, 4104 + 2 * size_t(i), uint16_t(1000 + i));
    dir.write("compile/Recipe.dat", recipe);
    startSimulator(pty.slavePath(), 4, 3, {numericDisplay('D', 10)}, {addrParaEntry('D', 1, 10)});
    ASSERT_TRUE(waitFor([] { return numericValue() == 1.0; }, 8000)) << numericValue();
    Memory_WriteBit(LB_RECIPE_DOWNLOAD, 1);
    EXPECT_TRUE(waitFor([&] { return plc.word("D", 200 + kWords - 1) == 1000u + kWords - 1; }, 15000));
    int wrong = 0;
    for (int i = 0; i < kWords; ++i)
        wrong += plc.word("D", 200 + i) != uint32_t(1000 + i);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(plc.word("D", 200 + kWords), 0u) << "nothing past the group";
    plc.stop();
}

// A data group display of 200 words of a Modbus slave, on a device whose maximum read/write
// length is above what one Modbus read may carry: its list is read in frames the slave answers,
// and every value arrives.
TEST_F(OnlineSimulator, ADataGroupLongerThanOneModbusReadIsReadWhole)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    ModbusSlave slave(line.peerPath(), 1);
    ASSERT_TRUE(slave.start()) << slave.error();
    constexpr int kValues = 200;
    constexpr uint32_t kFrom = 300;
    for (int i = 0; i < kValues; ++i)
        slave.setReg(40000 + int(kFrom) + i, uint16_t(1000 + i));
    const Bytes group = dataGroup('D', kFrom, kValues, 2000.0);
    blockLength = 200;
    startSimulator(line.simulatorPath(), 27, 0, {numericDisplay('D', kRegister), group},
                   {addrParaEntry('D', 1, kRegister)});
    ASSERT_TRUE(waitFor([] { return numericValue() == 0.0 && Com1_Link.state.framesSent > 0; }, 8000));
    EXPECT_LE(Com1_Settings.blockLength, 125);
    Memory_WriteBit(5, 1);
    EXPECT_TRUE(waitFor([] { return DataGroupDisplay.values[kValues - 1] == 1000 + kValues - 1; }, 8000))
        << DataGroupDisplay.values[kValues - 1];
    int wrong = 0;
    for (int i = 0; i < kValues; ++i)
        wrong += DataGroupDisplay.values[i] != 1000 + i;
    EXPECT_EQ(wrong, 0) << "first value " << DataGroupDisplay.values[0];
    EXPECT_EQ(CommError_Pending, 0);
}

// A data group of 100 values on the four-byte N registers of a Modbus slave, on a link whose
// block length (200, held to the protocol's 125 registers) is more than one reply carries of
// them: every read asks for no more registers than the slave can count into its one-byte byte
// count, and each value comes from its own register, four bytes apart in the replies.
TEST_F(OnlineSimulator, ADataGroupOnFourByteRegistersIsReadInFramesTheSlaveCanAnswer)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    WideRegisterSlave slave(1);
    constexpr int kValues = 100;
    constexpr uint32_t kFrom = 248;  // N248, register 60248: the list reads start at multiples
                                     // of their length, 62 registers, N248 and N310
    // Every byte of register i is 1 + i: whichever two bytes a 16-bit value takes, it is
    // 257 (1 + i), and the value of a neighbouring register differs.
    for (int i = 0; i < kValues; ++i)
        slave.setRegister(60000 + int(kFrom) + i, uint32_t(0x01010101u * uint32_t(1 + i)));
    slave.setRegister(60210, 0x0B0B0B0Bu);
    slave.start(pty.masterFd());
    const Bytes group = dataGroup('N', kFrom, kValues, 30000.0);
    blockLength = 200;
    // A numeric display on N210 shows when the link is up.
    startSimulator(pty.slavePath(), 27, 0, {numericDisplay('N', 210), group},
                   {addrParaEntry('N', 1, 210)});
    ASSERT_TRUE(waitFor([] { return numericValue() == 257.0 * 11; }, 8000)) << numericValue();
    Memory_WriteBit(5, 1);
    // Every value from its own register, the last of each read too: the driver's rule that asks
    // the device for one register fewer from element 233 on drops none of them.
    EXPECT_TRUE(waitFor([] { return DataGroupDisplay.values[kValues - 1] == 257 * kValues; }, 8000))
        << DataGroupDisplay.values[kValues - 1];
    int wrong = 0;
    for (int i = 0; i < kValues; ++i)
        wrong += DataGroupDisplay.values[i] != 257 * (1 + i);
    EXPECT_EQ(wrong, 0) << "first value " << DataGroupDisplay.values[0] << ", second "
                        << DataGroupDisplay.values[1] << ", after the first read "
                        << DataGroupDisplay.values[62];
    EXPECT_GT(slave.largestRead(), 0);
    EXPECT_LE(4 * slave.largestRead(), 250);
    EXPECT_EQ(slave.refusedReads(), 0);
    EXPECT_EQ(CommError_Pending, 0);
    slave.stop();
}

// Data groups on the four-byte N registers across N200..N255, of 16-bit and 32-bit values: the
// reads start where the driver serves the area (never below N200), the driver's rule that asks
// the device for one register fewer from N233 on leaves no value out, and each value is its own
// register's, one register a value whatever its width.
struct WideGroupCell {
    uint32_t from;
    int values;
    uint8_t dataType;     // 2 unsigned 16-bit, 3 unsigned 32-bit
    uint8_t blockLength;  // the link's; reads are of at most 62 registers, and start on multiples
};

void PrintTo(const WideGroupCell &c, std::ostream *os)
{
    *os << "N" << c.from << "x" << c.values << (c.dataType == 3 ? "_32bit" : "_16bit") << "_block"
        << int(c.blockLength);
}

class WideRegisterGroups : public OnlineSimulator,
                           public ::testing::WithParamInterface<WideGroupCell>
{
};

TEST_P(WideRegisterGroups, EachValueIsItsOwnRegisters)
{
    const WideGroupCell c = GetParam();
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    WideRegisterSlave slave(1);
    // Every byte of register N(200 + k) is 1 + k, so that a value shows its register whichever
    // of its bytes it takes, and a neighbour's value differs.
    for (int k = 0; k < 120; ++k)
        slave.setRegister(60200 + k, uint32_t(0x01010101u * uint32_t(1 + k)));
    slave.start(pty.masterFd());
    Bytes group = dataGroup('N', c.from, c.values, 30000.0);
    group[176] = c.dataType;
    blockLength = c.blockLength;
    startSimulator(pty.slavePath(), 27, 0, {numericDisplay('N', 210), group},
                   {addrParaEntry('N', 1, 210)});
    ASSERT_TRUE(waitFor([] { return numericValue() == 257.0 * 11; }, 8000)) << numericValue();
    Memory_WriteBit(5, 1);
    auto expected = [&](int i) { return int16_t(uint16_t(257 * (int(c.from) - 199 + i))); };
    const int last = c.values - 1;
    EXPECT_TRUE(waitFor([&] { return DataGroupDisplay.values[last] == expected(last); }, 8000))
        << DataGroupDisplay.values[last] << " for " << expected(last);
    std::string wrong;
    for (int i = 0; i < c.values; ++i)
        if (DataGroupDisplay.values[i] != expected(i))
            wrong += " " + std::to_string(i) + ":" + std::to_string(DataGroupDisplay.values[i]);
    EXPECT_EQ(wrong, "") << "values not their own register's";
    EXPECT_EQ(slave.refusedReads(), 0);
    EXPECT_EQ(CommError_Pending, 0);
    slave.stop();
}

INSTANTIATE_TEST_SUITE_P(
    AcrossN200ToN255, WideRegisterGroups,
    ::testing::Values(WideGroupCell{200, 20, 2, 200}, WideGroupCell{200, 20, 2, 32},
                      WideGroupCell{201, 31, 2, 8}, WideGroupCell{230, 10, 2, 8},
                      WideGroupCell{233, 23, 2, 8}, WideGroupCell{240, 10, 2, 200},
                      WideGroupCell{240, 10, 2, 8}, WideGroupCell{248, 8, 2, 200},
                      WideGroupCell{248, 8, 2, 4}, WideGroupCell{255, 1, 2, 8},
                      WideGroupCell{200, 12, 3, 200}, WideGroupCell{244, 12, 3, 8},
                      WideGroupCell{253, 3, 3, 1}));

// A data group of 32-bit values on the 32-bit counters of an FX3U programming port (area x,
// element 0 is C200; the driver counts the area in words, four bytes a counter): each value is
// its own counter's.
TEST_F(OnlineSimulator, ADataGroupOnThirtyTwoBitCountersTakesOneCounterAValue)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    FxPortPlc plc(FxPortPlc::FX3U);
    plc.setWord("D", 10, 5150);
    constexpr int kValues = 10;
    constexpr uint32_t kFrom = 13;  // C213
    for (int i = 0; i < kValues + 4; ++i)
        plc.setWord("CV32", 200 + int(kFrom) + i, uint32_t(0x00070000u + 100u * uint32_t(1 + i)));
    plc.start(pty.masterFd());
    Bytes group = dataGroup('x', kFrom, kValues, 30000.0);
    group[176] = 3;  // unsigned 32-bit
    startSimulator(pty.slavePath(), 4, 3, {numericDisplay('D', 10), group}, {addrParaEntry('D', 1, 10)});
    ASSERT_TRUE(waitFor([] { return numericValue() == 5150.0; }, 8000)) << numericValue();
    Memory_WriteBit(5, 1);
    auto wrong = [] {
        std::string s;
        for (int i = 0; i < kValues; ++i)
            if (DataGroupDisplay.values[i] != 100 * (1 + i))
                s += " " + std::to_string(i) + ":" + std::to_string(DataGroupDisplay.values[i]);
        return s;
    };
    EXPECT_TRUE(waitFor([&] { return wrong().empty(); }, 8000)) << "values not their own counter's:" << wrong();
    EXPECT_EQ(CommError_Pending, 0);
    plc.stop();
}

// Writes to the four-byte N registers as a transfer queues them, two words a register: sixteen
// registers (one frame's worth, 32 words) and four more from N256 each reach their own
// registers, and a single word reaches N250 alone; nothing beside them is written.
TEST_F(OnlineSimulator, WritesOfThirtyTwoBitRegistersReachTheirOwnRegisters)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    WideRegisterSlave slave(1);
    slave.setRegister(60210, 0x0B0B0B0Bu);
    slave.start(pty.masterFd());
    startSimulator(pty.slavePath(), 27, 0, {numericDisplay('N', 210)}, {addrParaEntry('N', 1, 210)});
    ASSERT_TRUE(waitFor([] { return numericValue() == 257.0 * 11; }, 8000)) << numericValue();
    uint16_t words[40];
    for (int i = 0; i < 40; ++i)
        words[i] = uint16_t(0x1000 + i);
    ASSERT_TRUE(DataTrans_QueueWordWrite(1, 'N', 1, 240, words, 32));
    ASSERT_TRUE(DataTrans_QueueWordWrite(1, 'N', 1, 256, words + 32, 8));
    // Each register carries its two words as the driver sends them, word 0 first.
    auto expected = [&](int k) { return uint32_t(words[2 * k]) << 16 | words[2 * k + 1]; };
    EXPECT_TRUE(waitFor([&] { return slave.registerAt(60240 + 19) == expected(19); }, 8000))
        << std::hex << slave.registerAt(60240 + 19);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(slave.registerAt(60240 + k), expected(k)) << "N" << 240 + k;
    EXPECT_EQ(slave.registerAt(60239), 0u);
    EXPECT_EQ(slave.registerAt(60260), 0u);
    const uint16_t one = 0x4321;
    ASSERT_TRUE(DataTrans_QueueWordWrite(1, 'N', 1, 250, &one, 1));
    EXPECT_TRUE(waitFor([&] { return slave.registerAt(60250) == uint32_t(one) << 16; }, 8000))
        << std::hex << slave.registerAt(60250);
    EXPECT_EQ(slave.registerAt(60251), expected(11)) << "the next register keeps its value";
    EXPECT_EQ(slave.writes(), 3);
    EXPECT_EQ(CommError_Pending, 0);
    slave.stop();
}

// The panel clock written to a Modbus slave and a clock read from it, each as the clock
// synchronisation asks its link: seven BCD words, each register the value as written.
TEST_F(OnlineSimulator, TheClockIsWrittenToAndReadFromAModbusSlaveWordForWord)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    ModbusSlave slave(line.peerPath(), 1);
    ASSERT_TRUE(slave.start()) << slave.error();
    const uint16_t clock[7] = {0x2031, 0x0003, 0x0015, 0x0011, 0x0022, 0x0033, 0x0004};
    for (int i = 0; i < 7; ++i)
        slave.setReg(40600 + i, clock[i]);
    startSimulator(line.simulatorPath(), 27, 0, {numericDisplay('D', kRegister)},
                   {addrParaEntry('D', 1, kRegister)});
    ASSERT_TRUE(waitFor([] { return Com1_Link.state.framesSent > 0; }, 8000));

    uint16_t words[7];
    Clock_PanelWords(words);
    ClockRequest &w = Clock_WriteRequest;
    w = ClockRequest{'D', 1, 500, 7, 1, {}};
    for (int i = 0; i < 7; ++i) {
        w.data[2 * i] = uint8_t(words[i]);
        w.data[2 * i + 1] = uint8_t(words[i] >> 8);
    }
    PlcClock_Settings.writePending = 1;
    EXPECT_TRUE(waitFor([&] { return slave.reg(40500) == words[0] && slave.reg(40502) == words[2]; }, 5000))
        << std::hex << slave.reg(40500) << " " << slave.reg(40502);
    EXPECT_EQ(slave.reg(40501), words[1]);

    const ClockSetHeldBack heldBack;
    Clock_ReadRequest = ClockRequest{'D', 1, 600, 7, 1, {}};
    PlcClock_Settings.readPending = 1;
    // The values read from the slave, not the panel's own clock.
    const ClockSetRecord expected{31, 3, 15, 11, 22, 33, 4};
    auto read = [&] { return std::memcmp(&ClockSet_Values, &expected, sizeof expected) == 0; };
    EXPECT_TRUE(waitFor(read, 5000)) << ClockSet_Values.year << " " << ClockSet_Values.month << " "
                                     << ClockSet_Values.day << " " << ClockSet_Values.minute;
}

}  // namespace
