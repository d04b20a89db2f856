// The paths that move PLC memory, set up as a user sets them up in the editor, compiled by the
// editor and run by the online simulator against a real Modbus slave (libmodbus) or a simulated
// FX computer-link station on a pseudo-terminal: transfers between the PLC and the panel, word
// switches of every width, the text of a QR code, bit alarms on the bits of words and on octal
// zones, bits inside D words read in wide blocks, and the address the communication error names.
// Each checks the value at the peer, or the one the panel took, against the value it holds.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "fxlinkstation.h"
#include "itemrecord.h"
#include "linebridge.h"
#include "linkstate.h"
#include "memoryareas.h"
#include "messageboxes.h"
#include "modbusslave.h"
#include "onlinesimfixture.h"
#include "projectload.h"
#include "ptypair.h"
#include "startup.h"

#include "datadisplayfixture.h"
#include "projectsysdata.h"
#include "qrcode/qrfixture.h"
#include "switchfake.h"
#include "switchitem.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The line of a Modbus slave on COM1; the slave is started by the test that needs it.
class DataPathsOnline : public OnlineSimulatorRun
{
protected:
    void startSlave()
    {
        ASSERT_TRUE(line.ok());
        slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
        ASSERT_TRUE(slave->start()) << slave->error();
    }

    LineBridge line;
    std::unique_ptr<ModbusSlave> slave;
};

constexpr int kHolding = 40000; // the slave's register of D0

void compileProject(CompileFixture &f)
{
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
}

// A project of the fixture whose COM1 holds the device.
std::unique_ptr<CompileFixture> projectWith(SimWorkDir &dir, const ProtocolInfo &device)
{
    auto f = std::make_unique<CompileFixture>(1, QString::fromStdString(dir.path()));
    f->window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f->window->m_pSysParameter->links[0].protocols = {device};
    return f;
}

PlcAddr wordAddr(int number, int words = 1)
{
    PlcAddr a = deviceAddr(QStringLiteral("D"), number, true);
    a.nLength = words;
    return a;
}

// The item the simulator placed at a point of the screen; -1 before it has.
int itemAt(int kind, const QPoint &at)
{
    for (int k = 0; k < Item_Count && k < ITEM_TABLE_MAX; ++k) {
        const ItemAttr &it = Item_Attr[k];
        if (it.konglx() == kind && it.u16(ITEM_X) == at.x() && it.u16(ITEM_Y) == at.y())
            return k;
    }
    return -1;
}

void tap(const QPoint &at)
{
    Window_MouseDown(at.x() + 10, at.y() + 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Touch_Release();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

double lampShown(const QPoint &at)
{
    const int k = itemAt(KIND_SWITCH, at);
    return k < 0 ? -1.0 : Item_Attr[k].addr(308)->value;
}

// The bit alarm zone of `alarms` alarms from the address, in the source mode of the type.
void bitAlarmZone(CompileFixture &f, const PlcAddr &from, int type, int alarms)
{
    BitAlarmZone &bits = f.window->m_pProjectSysData->bitAlarm;
    bits = BitAlarmZone();
    bits.BitAlarmType = type;
    bits.sReadAddr = from;
    bits.nReadLen = alarms;
    bits.nLanCount = 1;
    bits.sJumpScreens.clear();
    bits.sBackScreens.clear();
    for (int a = 0; a < alarms; ++a) {
        bits.messages << BitAlarmMessage{true, QStringLiteral("ALARM%1").arg(a)};
        bits.sJumpScreens << QStringLiteral("未使用");
        bits.sBackScreens << QStringLiteral("未使用");
    }
}

double alarmValue(int r)
{
    double v;
    std::memcpy(&v, Alarm_Digital + 44 + 76 * r + 8, sizeof v);
    return v;
}

} // namespace

// A periodic transfer of two words in each direction, and between two PLC words: what arrives is
// what the source holds, word for word.
TEST_F(DataPathsOnline, TransfersMoveTheWordsTheSourceHolds)
{
    ASSERT_NO_FATAL_FAILURE(startSlave());
    auto f = projectWith(dir, modbusDevice());
    struct Transfer {
        PlcAddr from, to;
    };
    const Transfer transfers[] = {
        {wordAddr(30, 2), wordAddr(40, 2)},              // PLC to PLC
        {wordAddr(32, 2), internalAddr("LW", 40)},       // PLC to panel
        {internalAddr("LW", 50), wordAddr(50, 2)},       // panel to PLC
    };
    for (const Transfer &t : transfers) {
        DataTransProperty p;
        p.nDataType = 1; // words
        p.nDataLen = 2;
        p.nTriggerType = 0; // periodic
        p.nTimeInterval = 1;
        p.sSrcAddr = t.from;
        p.sDestAddr = t.to;
        f->window->m_pProjectSysData->dataTrans << p;
    }
    compileProject(*f);
    slave->setReg(kHolding + 30, 11);
    slave->setReg(kHolding + 31, 22);
    slave->setReg(kHolding + 32, 0x1234);
    slave->setReg(kHolding + 33, 0xFEDC);
    startSimulator(line.simulatorPath());
    ASSERT_TRUE(waitFor([] { return g_projectLoaded != 0; }, 8000));
    Memory_WriteWord('W', 50, 0x0102);
    Memory_WriteWord('W', 51, 0x8003);

    EXPECT_TRUE(waitFor([&] { return slave->reg(kHolding + 40) == 11 && slave->reg(kHolding + 41) == 22; }, 10000))
        << slave->reg(kHolding + 40) << " " << slave->reg(kHolding + 41);
    EXPECT_TRUE(waitFor([] { return Memory_ReadWord('W', 40) == 0x1234 && Memory_ReadWord('W', 41) == 0xFEDC; },
                        10000))
        << std::hex << Memory_ReadWord('W', 40) << " " << Memory_ReadWord('W', 41);
    EXPECT_TRUE(waitFor([&] { return slave->reg(kHolding + 50) == 0x0102 && slave->reg(kHolding + 51) == 0x8003; },
                        10000))
        << std::hex << slave->reg(kHolding + 50) << " " << slave->reg(kHolding + 51);
}

// A word switch sets its constant; a 32-bit value lands low word first, as recipes write it.
TEST_F(DataPathsOnline, WordSwitchesOfEveryWidthWriteTheirConstant)
{
    ASSERT_NO_FATAL_FAILURE(startSlave());
    struct Case {
        int dataType;
        double constant;
        int reg;
        std::vector<uint16_t> words; // at the slave, from the switch's register on
    };
    const std::vector<Case> cases = {
        {3, -70000, 60, {0xEE90, 0xFFFE}},     // 32-bit signed: 0xFFFEEE90
        {1, 305419896, 62, {0x5678, 0x1234}}, // 32-bit unsigned: 0x12345678
        {6, 1.5, 64, {0x0000, 0x3FC0}},        // float: 0x3FC00000
        {2, -7, 66, {0xFFF9}},                 // 16-bit signed
        {0, 4660, 67, {0x1234}},               // 16-bit unsigned
    };
    auto f = projectWith(dir, modbusDevice());
    std::vector<QPoint> places;
    for (size_t i = 0; i < cases.size(); ++i) {
        SwitchItem *s = plainSwitch(QStringLiteral("SET"), QStringLiteral("SET"));
        WordOperation set;
        set.address = wordAddr(cases[i].reg, WordOperation::is32Bit(cases[i].dataType) ? 2 : 1);
        set.nOperateType = 0;
        set.nDataType = cases[i].dataType;
        set.dConstant = cases[i].constant;
        s->setWordOperation(set);
        f->screenA->addItemEx(s, 10 + int(i));
        const QPoint at(20 + int(i % 3) * 150, 40 + int(i / 3) * 110);
        s->setPos(at);
        places.push_back(at);
    }
    compileProject(*f);
    startSimulator(line.simulatorPath());
    ASSERT_TRUE(waitFor([&] { return itemAt(KIND_SWITCH, places.back()) >= 0; }, 8000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].constant);
        tap(places[i]);
        for (size_t w = 0; w < cases[i].words.size(); ++w)
            EXPECT_TRUE(waitFor([&] { return slave->reg(kHolding + cases[i].reg + int(w)) == cases[i].words[w]; },
                                3000))
                << "word " << w << ": " << std::hex << slave->reg(kHolding + cases[i].reg + int(w));
    }
}

// A QR code on PLC words shows their text, and keeps it while another item's words are read.
TEST_F(DataPathsOnline, AQrCodeShowsThePlcsTextSteadily)
{
    ASSERT_NO_FATAL_FAILURE(startSlave());
    const char text[] = "ABCDEFGH";
    for (int w = 0; w < 4; ++w) // two characters a register, the first in its high byte
        slave->setReg(kHolding + 20 + w, uint16_t(uint8_t(text[2 * w]) << 8 | uint8_t(text[2 * w + 1])));
    slave->setReg(kHolding + 100, 77);

    auto f = projectWith(dir, modbusDevice());
    QRcodeItem *qr = placeQr(f->screenA, QRect(20, 20, 120, 120), 10);
    QRcodePara q = qr->qrPara();
    q.writeAddr = wordAddr(20, 8);
    q.sWriteAddr = q.writeAddr.sText;
    q.nLength = 8;
    qr->setQRcodePara(q);
    DataDisplayItem *numeric = makeFilledNumeric(QSizeF(100, 30), QColor(200, 200, 200), QStringLiteral("LW"), 0);
    ValueDisplayPara n = numeric->m_numeric;
    n.monitorAddr = wordAddr(100);
    n.sMonitorAddr = n.monitorAddr.sText;
    numeric->setNumericPara(n);
    f->screenA->addItemEx(numeric, 11);
    numeric->setPos(300, 40);
    compileProject(*f);

    startSimulator(line.simulatorPath());
    auto shown = [] {
        const int k = itemAt(KIND_QR_CODE, QPoint(20, 20));
        return k < 0 ? std::string() : std::string(reinterpret_cast<const char *>(Item_Attr[k].data + ITEM_CHAR_READ_VALUE));
    };
    auto numericShown = [] {
        const int k = itemAt(KIND_NUMERIC, QPoint(300, 40));
        return k < 0 ? -1.0 : Item_Attr[k].addr(260)->value;
    };
    ASSERT_TRUE(waitFor([&] { return shown() == text && numericShown() == 77.0; }, 8000))
        << shown() << " " << numericShown();
    // Both are read over and over; the text stays.
    for (int i = 0; i < 40; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(shown(), text) << "after " << 50 * i << " ms";
    }
    EXPECT_EQ(numericShown(), 77.0);
}

// Bit alarms on the bits of D words: bit k of the zone's first word is alarm k.
TEST_F(DataPathsOnline, ABitAlarmOnTheBitsOfWordsRaisesTheAlarmOfItsBit)
{
    ASSERT_NO_FATAL_FAILURE(startSlave());
    slave->setReg(kHolding + 70, 0x0001);
    slave->setReg(kHolding + 71, 0x8000);
    auto f = projectWith(dir, modbusDevice());
    bitAlarmZone(*f, wordAddr(70), 1, 32);
    compileProject(*f);
    startSimulator(line.simulatorPath());
    ASSERT_TRUE(waitFor([] { return alarmValue(0) == 1.0 && alarmValue(31) == 1.0; }, 8000))
        << alarmValue(0) << " " << alarmValue(31);
    for (int r : {1, 7, 8, 15, 16, 30})
        EXPECT_EQ(alarmValue(r), 0.0) << "alarm " << r;
    slave->setReg(kHolding + 70, 0x0100);
    EXPECT_TRUE(waitFor([] { return alarmValue(8) == 1.0 && alarmValue(0) == 0.0; }, 3000))
        << alarmValue(8) << " " << alarmValue(0);
}

// A zone of 64 coils: its read asks for nine bytes, and the slave's reply of 14 bytes, which
// comes off the line in one piece, is taken like any other.
TEST_F(DataPathsOnline, ABitAlarmZoneWhoseReplyIsFourteenBytesLongTakesIt)
{
    ASSERT_NO_FATAL_FAILURE(startSlave());
    slave->setCoil(10000 + 5, true);
    slave->setCoil(10000 + 63, true);
    auto f = projectWith(dir, modbusDevice());
    bitAlarmZone(*f, deviceAddr(QStringLiteral("Y"), 0, false), 0, 64);
    compileProject(*f);
    startSimulator(line.simulatorPath());
    ASSERT_TRUE(waitFor([] { return alarmValue(5) == 1.0 && alarmValue(63) == 1.0; }, 8000))
        << alarmValue(5) << " " << alarmValue(63);
    for (int r : {0, 4, 6, 62})
        EXPECT_EQ(alarmValue(r), 0.0) << "alarm " << r;
    slave->setCoil(10000 + 5, false);
    EXPECT_TRUE(waitFor([] { return alarmValue(5) == 0.0; }, 3000));
}

// A zone on the inputs of an FX computer-link station from X10: alarm k is input X10 + k, counted
// in octal points.
TEST_F(DataPathsOnline, AnOctalZoneFromX10RaisesItsAlarmsFromX10On)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen());
    FxLinkStation plc(1);
    plc.start(pty.masterFd());
    plc.setBit("X", 10, true);
    plc.setBit("X", 7, true); // before the zone
    auto f = projectWith(dir, serialDevice("MITSUBISHI", "Pellinore"));
    bitAlarmZone(*f, deviceAddr(QStringLiteral("X"), 10, false), 0, 16);
    compileProject(*f);
    startSimulator(pty.slavePath());
    ASSERT_TRUE(waitFor([] { return alarmValue(0) == 1.0; }, 8000)) << alarmValue(0);
    for (int r = 1; r < 16; ++r)
        EXPECT_EQ(alarmValue(r), 0.0) << "alarm " << r;
    plc.setBit("X", 17, true); // the zone's eighth point
    plc.setBit("X", 27, true); // its sixteenth
    EXPECT_TRUE(waitFor([] { return alarmValue(7) == 1.0 && alarmValue(15) == 1.0; }, 3000))
        << alarmValue(7) << " " << alarmValue(15);
    EXPECT_EQ(alarmValue(8), 0.0);
    plc.stop();
}

// Bits inside D words read in blocks of a short maximum length: every lamp shows its own bit
// and nothing else, steadily, whichever block its read falls in, and follows it when it changes.
TEST_F(DataPathsOnline, BitsOfWordsReadInWideBlocksTakeOnlyTheirOwnBit)
{
    ASSERT_NO_FATAL_FAILURE(startSlave());
    ProtocolInfo device = modbusDevice();
    device.commSetting3 = 16; // bytes a frame
    auto f = projectWith(dir, device);
    const int bits[] = {1600, 1700, 1750}; // D_BIT elements: word element / 16, bit element % 16
    std::vector<QPoint> places;
    for (size_t i = 0; i < std::size(bits); ++i) {
        PlcAddr bit = deviceAddr(QStringLiteral("D_BIT"), 0, false);
        bit.sNumber = QStringLiteral("%1.%2").arg(bits[i] / 16).arg(bits[i] % 16, 2, 10, QLatin1Char('0'));
        refreshAddrText(bit);
        SwitchItem *s = alternatingLamp(bit);
        f->screenA->addItemEx(s, 10 + int(i));
        const QPoint at(20 + int(i) * 150, 40);
        s->setPos(at);
        places.push_back(at);
    }
    compileProject(*f);
    // Each lamp's word holds the lamp's bit as given, every other bit the opposite.
    auto hold = [&](const std::vector<bool> &on) {
        for (size_t i = 0; i < std::size(bits); ++i) {
            const uint16_t mask = uint16_t(1u << (bits[i] % 16));
            slave->setReg(kHolding + bits[i] / 16, on[i] ? mask : uint16_t(~mask));
        }
    };
    startSimulator(line.simulatorPath());
    for (const std::vector<bool> &on : {std::vector<bool>{true, false, true}, std::vector<bool>{false, true, false}}) {
        hold(on);
        for (size_t i = 0; i < std::size(bits); ++i)
            ASSERT_TRUE(waitFor([&] { return lampShown(places[i]) == (on[i] ? 1.0 : 0.0); }, 8000))
                << "D_BIT" << bits[i] << " shows " << lampShown(places[i]);
        for (int k = 0; k < 20; ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            for (size_t i = 0; i < std::size(bits); ++i)
                ASSERT_EQ(lampShown(places[i]), on[i] ? 1.0 : 0.0) << "D_BIT" << bits[i] << " after " << 100 * k << " ms";
        }
    }
}

// The communication error names the address of the item whose read failed, the same at every
// outage.
TEST_F(DataPathsOnline, TheCommunicationErrorNamesTheAddressThatFailed)
{
    ASSERT_NO_FATAL_FAILURE(startSlave());
    slave->setCoil(13, true);
    auto f = projectWith(dir, modbusDevice());
    const QPoint at(20, 40);
    SwitchItem *s = alternatingLamp(deviceAddr(QStringLiteral("X"), 13, false));
    f->screenA->addItemEx(s, 10);
    s->setPos(at);
    compileProject(*f);
    startSimulator(line.simulatorPath());
    for (int outage = 0; outage < 2; ++outage) {
        SCOPED_TRACE(outage);
        ASSERT_TRUE(waitFor([&] { return lampShown(at) == 1.0 && CommError_Pending == 0; }, 10000));
        slave.reset();
        ASSERT_TRUE(waitFor([] { return CommError_Pending == 1; }, 8000));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // the link goes on asking
        char text[COMM_ERROR_TEXT_SIZE];
        CommError_Text(text, sizeof text);
        EXPECT_NE(std::string(text).find("Error address:13\n"), std::string::npos) << text;
        ASSERT_NO_FATAL_FAILURE(startSlave());
        slave->setCoil(13, true);
    }
}
