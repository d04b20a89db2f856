#include "addresscompiler.h"
#include "addressmap_table.h"
#include "language.h"
#include "projectlinks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

PlcAddr internalAddr(const char *text, const char *reg, const char *number, int kind, int station = 100)
{
    PlcAddr a;
    a.sText = QString::fromLatin1(text);
    a.sRegister = QString::fromLatin1(reg);
    a.sNumber = QString::fromLatin1(number);
    a.nAddrType = qint8(kind);
    a.nStation = qint8(station);
    return a;
}

PlcAddr plcAddr(const char *device, const char *reg, const char *number, int kind = 1, int linkNo = 1)
{
    PlcAddr a;
    a.nLinkNo = qint8(linkNo);
    a.sLinkName = QString::fromLatin1(device);
    a.sRegister = QString::fromLatin1(reg);
    a.sNumber = QString::fromLatin1(number);
    a.nAddrType = qint8(kind);
    refreshAddrText(a);
    return a;
}

// A caller's block with its own bytes in the gaps, which compileAddress must keep.
CompiledAddr callerBlock()
{
    CompiledAddr out;
    std::memset(&out, 0xAA, sizeof out);
    return out;
}

AddrUseArgs useOf(qint32 accessKind, qint32 dataType)
{
    AddrUseArgs use;
    use.accessKind = accessKind;
    use.dataType = dataType;
    return use;
}

QString numberOf(const CommonDllAddrRecord &rec)
{
    return QString::fromLatin1(rec.number, int(strnlen(rec.number, 32)));
}

} // namespace

TEST(CompileAddress, InternalAddresses)
{
    struct Case { PlcAddr addr; char code; qint32 offset; };
    const Case cases[] = {
        {internalAddr("LB12", "LB", "12", 0), 'B', 12},
        {internalAddr("lw30", "lw", "30", 1), 'W', 30},
        {internalAddr("RWI7", "RWI", "7", 1), 'Z', 7},
        {internalAddr("LB0012", "LB", "0012", 0), 'B', 12},
        // A system register name compiles as the internal address it stands for.
        {internalAddr("sys_cursec", "sys_cursec", "0", 1), 'W', 3920},
        {internalAddr("RecipeDwld", "RecipeDwld", "0", 0), 'B', 3990},
        {internalAddr("COM2_Chk", "COM2_Chk", "0", 1), 'W', 3959},
    };
    const QVector<LinkInfo> links = testLinks();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.addr.sText.toStdString());
        UsedAddrMap map;
        CompiledAddr out = callerBlock();
        ASSERT_TRUE(compileAddress(links, &map, c.addr, &out, useOf(1, 8)));
        EXPECT_EQ(out.linkKind, 0);
        EXPECT_EQ(out.regCode, quint8(c.code));
        EXPECT_EQ(out.station, 100);
        EXPECT_EQ(out.zero5, 0);
        EXPECT_EQ(out.offset(), c.offset);
        EXPECT_EQ(out.callerBytes3[0], 0xAA);
        EXPECT_EQ(out.callerBytes3[1], 0xAA);
        EXPECT_EQ(out.callerBytes6[0], 0xAA);
        EXPECT_EQ(out.callerBytes6[1], 0xAA);
        EXPECT_TRUE(map.isEmpty());
    }
    // The offset lies little-endian at bytes 8..11 of the block.
    CompiledAddr out = callerBlock();
    UsedAddrMap map;
    compileAddress(links, &map, internalAddr("LW258", "LW", "258", 1), &out, useOf(1, 8));
    const auto *bytes = reinterpret_cast<const quint8 *>(&out);
    EXPECT_EQ(bytes[8], 0x02);
    EXPECT_EQ(bytes[9], 0x01);
    EXPECT_EQ(bytes[10], 0);
    EXPECT_EQ(bytes[11], 0);
}

// The link kind names the port the device's connection is set to, as the panel's link blocks
// do: neither the connection's place in the list nor its number decides.
TEST(CompileAddress, TheLinkKindIsThePortOfTheDevicesConnection)
{
    struct Case {
        int firstPort, secondPort;
        int firstNumber, secondNumber;
    };
    for (const Case c : {Case{0, 1, 0, 1}, Case{1, 0, 0, 1}, Case{1, 0, 1, 0}, Case{0, 1, 5, 5}}) {
        SCOPED_TRACE(testing::Message() << c.firstPort << c.secondPort << c.firstNumber << c.secondNumber);
        QVector<LinkInfo> links = testLinks();
        links[0].portIndex = c.firstPort;
        links[0].number = c.firstNumber;
        links[1].portIndex = c.secondPort;
        links[1].number = c.secondNumber;
        UsedAddrMap map;
        CompiledAddr out = callerBlock();
        ASSERT_TRUE(compileAddress(links, &map, plcAddr("PLC1", "D", "1"), &out, useOf(1, 8)));
        EXPECT_EQ(out.linkKind, c.firstPort + 1);
        ASSERT_TRUE(compileAddress(links, &map, plcAddr("PLC2", "D", "1", 1, 2), &out, useOf(1, 8)));
        EXPECT_EQ(out.linkKind, c.secondPort + 1);
    }
}

TEST(CompileAddress, PlcAddressesOnBothLinksLeaveTheProjectRecordAsItWas)
{
    const QVector<LinkInfo> links = testLinks();
    UsedAddrMap map;

    // PLC1 on COM1, a link numbered 0: link kind 1. The record keeps its link position.
    const PlcAddr first = plcAddr("PLC1", "D", "100");
    const PlcAddr before = first;
    CompiledAddr out = callerBlock();
    ASSERT_TRUE(compileAddress(links, &map, first, &out, useOf(1, 8)));
    EXPECT_EQ(first, before);
    EXPECT_EQ(out.linkKind, 1);
    EXPECT_EQ(out.regCode, 'D');
    EXPECT_EQ(out.station, 3);
    EXPECT_EQ(out.zero5, 0);
    EXPECT_EQ(out.offset(), 100);

    // PLC2 on COM2, numbered 1: link kind 2. The device name matches without regard to case.
    const PlcAddr second = plcAddr("plc2", "32CV", "201", 1, 2);
    ASSERT_TRUE(compileAddress(links, &map, second, &out, useOf(1, 8)));
    EXPECT_EQ(second.nLinkNo, 2);
    EXPECT_EQ(out.linkKind, 2);
    EXPECT_EQ(out.regCode, 'N');
    EXPECT_EQ(out.station, 7);
    EXPECT_EQ(out.offset(), 201);

    ASSERT_EQ(map.size(), 2);
    const UsedAddrEntry d100 = map.value(QStringLiteral("PLC1"));
    EXPECT_EQ(d100.protocolOrdinal, 1);
    EXPECT_EQ(d100.registerIndex, 7);
    EXPECT_EQ(d100.length, 1u);
    EXPECT_EQ(d100.station, 3u);
    EXPECT_EQ(d100.offset, 100u);
    EXPECT_EQ(d100.useCode, 8u);
    EXPECT_EQ(map.value(QStringLiteral("plc2")).protocolOrdinal, 6); // four devices on COM1, then PLC1, PLC2
}

// Each agreement row compiled through a project device gives the row's letter and element.
TEST(CompileAddress, AgreementRowsThroughProjectDevices)
{
    for (const AddressMapRow &row : kAddressMapRows) {
        SCOPED_TRACE(std::string(row.protocol) + " " + row.reg + row.number);
        LinkInfo link(0, QStringLiteral("COM1"));
        link.protocols.append(testDevice(QStringLiteral("DEV"), QString::fromLatin1(row.manufacturer),
                                         QString::fromLatin1(row.protocol), 1));
        UsedAddrMap map;
        CompiledAddr out = callerBlock();
        ASSERT_TRUE(compileAddress({link}, &map, plcAddr("DEV", row.reg, row.number, row.kind), &out, useOf(1, 8)));
        EXPECT_EQ(out.regCode, quint8(row.area));
        EXPECT_EQ(out.offset(), row.element);
    }
}

TEST(CompileAddress, UsedAddressMapByAccessKindAndDataType)
{
    struct Case { qint32 accessKind; qint32 dataType; bool entered; };
    const Case cases[] = {
        {1, 8, true}, {1, 12, true}, {1, 17, true}, {1, -1, true}, {1, 0, true},
        {1, 1, false}, {1, 2, false}, {1, 3, false}, {1, 4, false}, {1, 5, false}, {1, 6, false},
        {1, 9, false}, {1, 16, false}, {5, 8, false}, {8, 12, false}, {6, 4, false},
    };
    const QVector<LinkInfo> links = testLinks();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.accessKind) + "/" + std::to_string(c.dataType));
        UsedAddrMap map;
        CompiledAddr out = callerBlock();
        ASSERT_TRUE(compileAddress(links, &map, plcAddr("PLC1", "D", "5"), &out, useOf(c.accessKind, c.dataType)));
        EXPECT_EQ(map.size(), c.entered ? 1 : 0);
    }
    // The same address twice: two entries under one key, the latest first.
    UsedAddrMap map;
    CompiledAddr out = callerBlock();
    compileAddress(links, &map, plcAddr("PLC1", "D", "5"), &out, useOf(1, 8));
    compileAddress(links, &map, plcAddr("PLC1", "D", "6"), &out, useOf(1, 12));
    ASSERT_EQ(map.count(QStringLiteral("PLC1")), 2);
    EXPECT_EQ(map.values(QStringLiteral("PLC1")).first().offset, 6u);
}

TEST(CompileAddress, AddressesThatCannotBeCompiledAreReportedErrors)
{
    struct Case { PlcAddr addr; const char *english; const char *chinese; };
    const Case cases[] = {
        {plcAddr("NOWHERE", "D", "5"), "Address [NOWHERE]D5: the project has no device NOWHERE",
         "地址[NOWHERE]D5：工程中没有设备NOWHERE"},
        {plcAddr("SIE", "VW", "5"), "Address [SIE]VW5: protocol Siemens_S7_200 has no driver and cannot be compiled",
         "地址[SIE]VW5：协议Siemens_S7_200没有驱动程序，不能编译"},
        {plcAddr("PLC1", "Q", "5"), "Address [PLC1]Q5: device PLC1 has no register Q", "地址[PLC1]Q5：设备PLC1没有寄存器Q"},
        {plcAddr("PLC1", "D", "8000"), "Address [PLC1]D8000: the number is not valid for register D",
         "地址[PLC1]D8000：编号不是寄存器D的有效地址"},
        {plcAddr("PLC1", "D", ""), "Address [PLC1]D: the number is not valid for register D",
         "地址[PLC1]D：编号不是寄存器D的有效地址"},
    };
    QVector<LinkInfo> links = testLinks();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english);
        for (int english : {1, 0}) {
            g_bEnglish = english;
            UsedAddrMap map;
            CompiledAddr out = callerBlock();
            QString error;
            EXPECT_FALSE(compileAddress(links, &map, c.addr, &out, useOf(1, 8), &error));
            EXPECT_EQ(error, QString::fromUtf8(english ? c.english : c.chinese));
            EXPECT_EQ(out.linkKind, 0);
            EXPECT_EQ(out.regCode, 0);
            EXPECT_EQ(out.station, 0);
            EXPECT_EQ(out.offset(), 0);
            EXPECT_TRUE(map.isEmpty());
        }
    }
    g_bEnglish = 0;
}

TEST(SequentialAddrs, InternalMemoryClampsAndSystemRegistersStay)
{
    struct Case { PlcAddr addr; int step; int count; QStringList numbers; };
    const Case cases[] = {
        {internalAddr("LW65534", "LW", "65534", 1), 1, 3, {"65535", "65535", "65535"}},
        {internalAddr("LW10", "LW", "10", 1), -4, 4, {"6", "2", "0", "0"}},
        {internalAddr("LB0", "LB", "0", 0), 8, 2, {"8", "16"}},
        {internalAddr("Sys_CurSec", "Sys_CurSec", "0", 1), 1, 3, {"0", "0", "0"}},
        {internalAddr("lw3920", "lw", "3920", 1), 1, 2, {"3920", "3920"}},
        {internalAddr("LW5", "LW", "5", 1), 1, 0, {}},
    };
    const QVector<LinkInfo> links = testLinks();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.addr.sText.toStdString());
        const QVector<CommonDllAddrRecord> recs = getSequentialAddrs(links, c.addr, c.step, c.count);
        ASSERT_EQ(recs.size(), c.numbers.size());
        for (int i = 0; i < recs.size(); ++i) {
            EXPECT_EQ(numberOf(recs[i]), c.numbers[i]);
            EXPECT_EQ(recs[i].station, 1);
            EXPECT_EQ(recs[i].tail, 1);
        }
    }
}

TEST(SequentialAddrs, PlcAddressesStepThroughTheLibrary)
{
    const QVector<LinkInfo> links = testLinks();
    const QVector<PlcAddr> copies = sequentialPlcAddrs(links, plcAddr("PLC2", "D", "8190", 1, 2), 1, 3);
    ASSERT_EQ(copies.size(), 3);
    EXPECT_EQ(copies[0].sText, QStringLiteral("[PLC2]D8191"));
    EXPECT_EQ(copies[2].sText, QStringLiteral("[PLC2]D8191")); // held at the end of the range

    const QVector<PlcAddr> octal = sequentialPlcAddrs(links, plcAddr("PLC1", "X", "6", 0), 1, 2);
    ASSERT_EQ(octal.size(), 2);
    EXPECT_EQ(octal[1].sText, QStringLiteral("[PLC1]X10"));

    // No such device: count empty records, copies with an empty number.
    const QVector<CommonDllAddrRecord> none = getSequentialAddrs(links, plcAddr("NOWHERE", "D", "5"), 1, 2);
    ASSERT_EQ(none.size(), 2);
    EXPECT_EQ(numberOf(none[0]), QString());
    // A number the library cannot read: the start's own number, count times.
    const QVector<CommonDllAddrRecord> stuck = getSequentialAddrs(links, plcAddr("PLC1", "D", "9000"), 1, 2);
    ASSERT_EQ(stuck.size(), 2);
    EXPECT_EQ(numberOf(stuck[1]), QStringLiteral("9000"));

    const QVector<PlcAddr> internal = sequentialPlcAddrs(links, internalAddr("LW5", "LW", "5", 1), 2, 2);
    ASSERT_EQ(internal.size(), 2);
    EXPECT_EQ(internal[1].sText, QStringLiteral("LW9"));
}
