// The address table, curve, message and picture-length files the compile writes: their bytes for
// a small fixture project, the panel's bounds, and the simulator's own loaders reading them (with
// the simulator tests' own writers of these files checked against the compile's bytes).

#include <gtest/gtest.h>

#include <QtEndian>

#include "addrparatable.h"
#include "addrtable.h"
#include "compiledwriter.h"
#include "curvemessagefiles.h"
#include "flashblock.h"
#include "language.h"
#include "plcaddrfixture.h"
#include "projectload.h"
#include "scenelimit.h"
#include "systemcompilefake.h"

#include <cstring>

namespace {

quint16 u16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 u32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

QByteArray bytesOf(const Bytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size()));
}

// The screen's address table as the panel loads it (the system parameters enable none of the
// panel's own reads here, so the table is the screen's run of the file).
QByteArray panelAddrTable(int screen)
{
    AddrTable_LoadScreen(screen);
    return QByteArray(reinterpret_cast<const char *>(AddrPara_Table), ADDR_ENTRY_SIZE * AddrPara_Count);
}

class TableFilesTest : public ::testing::Test
{
protected:
    TableFilesTest()
    {
        for (int i = 0; i < 3; ++i)
            fake.addScene(QStringLiteral("Screen%1").arg(i));
        ProtocolInfo tessmar = compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 4);
        tessmar.commSetting3 = 250; // 125 words a read
        ProtocolInfo sorvik = compileDevice(QStringLiteral("SORVIK"), QStringLiteral("Sorvik_XCM"), 2);
        sorvik.commSetting3 = 250;
        links = {fixtureLink(0, {tessmar}), fixtureLink(1, {sorvik})};
        report = [this](const QString &text, MSG_TYPE type) { fake.emitInformation(text, type); };
    }
    void use(UsedAddrMap &map, const PlcAddr &addr, int useCode = 8)
    {
        CompiledAddr out{};
        ASSERT_TRUE(compileAddress(links, &map, addr, &out, AddrUseArgs{1, 0, -1, 0, useCode}));
    }
    bool build(int screen, const UsedAddrMap &map)
    {
        return AddrParaTable::buildAddrPara(&fake, QString(), screen, map, links, head);
    }
    static QByteArray file(const char *name) { return readWholeFile(QStringLiteral("compile/") + name); }

    SimWorkDir dir; // the simulator reads from its current folder
    SystemCompileFake fake;
    QVector<LinkInfo> links;
    quint8 head[ProjectFile::kMaxScenes] = {};
    CompileReport report;
};

TEST_F(TableFilesTest, AddressTableOfAFixtureProjectAsThePanelReadsIt)
{
    UsedAddrMap scene0;
    use(scene0, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 100));
    use(scene0, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 101, 2)); // joins D100 in one block
    use(scene0, plcAddr(QStringLiteral("DEV4"), QStringLiteral("M"), 5));
    use(scene0, plcAddr(QStringLiteral("DEV2"), QStringLiteral("D"), 10));
    UsedAddrMap scene2;
    use(scene2, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 0));

    ASSERT_TRUE(build(0, scene0));
    EXPECT_EQ(file("AddrPara.dat").left(200), QByteArray(200, '\0')); // zero head until the rewrite
    ASSERT_TRUE(build(1, UsedAddrMap()));
    ASSERT_TRUE(build(2, scene2));
    AddrParaTable::rewriteAddrPara(&fake, QString(), head);
    ASSERT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();

    const QByteArray all = file("AddrPara.dat");
    ASSERT_EQ(all.size(), 200 + 12 * 4);
    EXPECT_EQ(quint8(all[0]), 3);
    EXPECT_EQ(quint8(all[1]), 0);
    EXPECT_EQ(quint8(all[2]), 1);
    EXPECT_EQ(all.mid(3, 197), QByteArray(197, '\0'));

    const QByteArray s0 = panelAddrTable(0);
    ASSERT_EQ(s0.size(), 36);
    // Devices by name: DEV2 (COM2, written as port 2) before DEV4 (COM1, port 1); within a
    // device by register: M before D.
    struct Want {
        char area;
        quint8 port, station;
        quint16 count;
        quint32 address;
    };
    const Want wants[] = {{'D', 2, 2, 1, 10}, {'M', 1, 4, 1, 5}, {'D', 1, 4, 3, 100}};
    for (int i = 0; i < 3; ++i) {
        const QByteArray e = s0.mid(12 * i, 12);
        EXPECT_EQ(e[0], wants[i].area) << i;
        EXPECT_EQ(quint8(e[1]), wants[i].port) << i;
        EXPECT_EQ(quint8(e[2]), AddrParaTable::kEntryItems) << i;
        EXPECT_EQ(quint8(e[3]), wants[i].station) << i;
        EXPECT_EQ(u16(e, 4), wants[i].count) << i;
        EXPECT_EQ(u16(e, 6), 0) << i;
        EXPECT_EQ(u32(e, 8), wants[i].address) << i;
    }
    EXPECT_TRUE(panelAddrTable(1).isEmpty());
    const QByteArray s2 = panelAddrTable(2);
    ASSERT_EQ(s2.size(), 12);
    EXPECT_EQ(s2[0], 'D');
    EXPECT_EQ(u32(s2, 8), 0u);
}

TEST_F(TableFilesTest, ProjectLevelAddressesArePolledOnEveryScreenWithItsOwn)
{
    UsedAddrMap system;
    use(system, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 50), 12);
    use(system, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 3000), 14);
    UsedAddrMap scene0;
    use(scene0, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 51)); // joins D50
    UsedAddrMap scene1;
    use(scene1, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 900));

    AddrParaTable::mergeSystemAddrs(scene0, system);
    AddrParaTable::mergeSystemAddrs(scene1, system);
    // Under the device's name the project's records come first, in their own order.
    const QList<UsedAddrEntry> merged = scene1.values(QStringLiteral("DEV4"));
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged[0].offset, 3000u);
    EXPECT_EQ(merged[1].offset, 50u);
    EXPECT_EQ(merged[2].offset, 900u);

    ASSERT_TRUE(build(0, scene0));
    ASSERT_TRUE(build(1, scene1));
    AddrParaTable::rewriteAddrPara(&fake, QString(), head);
    const QByteArray s0 = panelAddrTable(0);
    const QByteArray s1 = panelAddrTable(1);
    ASSERT_EQ(s0.size(), 24);
    ASSERT_EQ(s1.size(), 36);
    EXPECT_EQ(u32(s0, 8), 50u);
    EXPECT_EQ(u16(s0, 4), 2);
    EXPECT_EQ(u32(s0, 20), 3000u);
    EXPECT_EQ(u32(s1, 8), 50u);
    EXPECT_EQ(u32(s1, 20), 900u);
    EXPECT_EQ(u32(s1, 32), 3000u);
    // Every one of them read for the screen: settings, global macro variables and items alike.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(quint8(s1[12 * i + 2]), AddrParaTable::kEntryItems);
}

TEST_F(TableFilesTest, AScreenFarIntoTheTableIsReadFromTheSecondFlashBlock)
{
    // 200 one-word blocks a screen: 60 screens reach past the first 131072 bytes.
    links[0].protocols[0].commSetting3 = 2;
    UsedAddrMap map;
    use(map, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 1000, 200));
    for (int s = 0; s < 60; ++s)
        ASSERT_TRUE(build(s, map)) << s;
    AddrParaTable::rewriteAddrPara(&fake, QString(), head);
    EXPECT_EQ(file("AddrPara.dat").size(), 200 + 60 * 2400);
    const QByteArray run = panelAddrTable(59);
    ASSERT_EQ(run.size(), 2400);
    for (int i = 0; i < 200; i += 199) {
        EXPECT_EQ(u16(run, 12 * i + 4), 1);
        EXPECT_EQ(u32(run, 12 * i + 8), quint32(1000 + i));
    }
}

TEST_F(TableFilesTest, AScreenPollsAtMostWhatThePanelReadsOfIt)
{
    links[0].protocols[0].commSetting3 = 2; // one word a block
    for (int blocks : {200, 201, 256}) {
        UsedAddrMap map;
        use(map, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 0, blocks));
        fake.ok = true;
        fake.messages.clear();
        const bool ok = build(0, map);
        EXPECT_EQ(ok, blocks <= AddrParaTable::kPanelEntries) << blocks;
        EXPECT_EQ(fake.ok, ok) << blocks;
        if (ok) {
            EXPECT_EQ(head[0], blocks);
            EXPECT_EQ(file("AddrPara.dat").size(), 200 + 12 * blocks);
        } else {
            // Refused whole and named, never written with a wrapped count.
            EXPECT_EQ(head[0], 0);
            EXPECT_EQ(file("AddrPara.dat").size(), 200);
            ASSERT_EQ(fake.count(MSG_ERROR), 1);
            EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("[Screen0]"))) << fake.messages.first().toStdString();
            EXPECT_TRUE(fake.messages.first().contains(QString::number(blocks)));
        }
    }
    fake.ok = true;
    fake.messages.clear();
    EXPECT_FALSE(build(ProjectFile::kMaxScenes, UsedAddrMap()));
    EXPECT_FALSE(fake.ok);
}

// An address the sorter gives no block would never be read on the panel: the screen is refused
// whole, and the message names each such address once, with its number as it was typed.
TEST_F(TableFilesTest, AddressesThePanelCannotReadFailTheScreenNamingThem)
{
    g_bEnglish = 1;
    links.append(fixtureLink(2, {}));
    links[1].protocols.append(compileDevice(QStringLiteral("MITSUBISHI"), QStringLiteral("Pellinore"), 3));
    UsedAddrMap map;
    use(map, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 100));       // read as it is
    use(map, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 8190, 4));   // runs past D8191
    use(map, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 8190, 4));   // the same, by another item
    use(map, plcAddr(QStringLiteral("DEV2"), QStringLiteral("X"), 1777, 2));   // octal, past X1777
    use(map, plcAddr(QStringLiteral("DEV3"), QStringLiteral("X"), 377, 2));    // the typed digits, past X377
    use(map, plcAddr(QStringLiteral("DEV3"), QStringLiteral("32CV"), 255, 2)); // two elements a counter
    EXPECT_FALSE(build(0, map));
    EXPECT_FALSE(fake.ok);
    ASSERT_EQ(fake.count(MSG_ERROR), 1);
    EXPECT_TRUE(fake.messages.first().contains(
        QStringLiteral("the panel cannot read these addresses: [DEV2]X1777 (length 2), [DEV3]X377 (length 2), "
                       "[DEV3]32CV255 (length 2), [DEV4]D8190 (length 4)")))
        << fake.messages.first().toStdString();
    EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("[Screen0]")));
    EXPECT_EQ(head[0], 0);
    EXPECT_EQ(file("AddrPara.dat").size(), 200); // nothing of the refused screen
    g_bEnglish = 0;
}

TEST_F(TableFilesTest, EntryFieldsAtTheirBounds)
{
    // Two names that differ in case are two groups, both matched to the same device.
    UsedAddrMap map;
    use(map, plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 7));
    use(map, plcAddr(QStringLiteral("dev4"), QStringLiteral("D"), 3000));
    ASSERT_TRUE(build(0, map));
    EXPECT_EQ(head[0], 2);

    int linkNo = -1;
    EXPECT_TRUE(AddrParaTable::findProtocolByName(links, QStringLiteral("NONE"), linkNo).deviceName.isEmpty());
    EXPECT_EQ(linkNo, -1);
    // The panel's link of a device is the port of its connection (1 COM1, 2 COM2), whatever
    // number the connection carries: the panel takes its link blocks by port too.
    for (int number : {0, 1, 2, 7}) {
        for (int port : {0, 1}) {
            QVector<LinkInfo> numbered = links;
            numbered[0].number = number;
            numbered[0].portIndex = port;
            AddrParaTable::findProtocolByName(numbered, QStringLiteral("Dev4"), linkNo);
            EXPECT_EQ(linkNo, port + 1) << number << " " << port;
        }
    }

    UsedAddrEntry wide{};
    wide.registerIndex = quint16(links[0].protocols[0].registerLists[0].indexOf(QStringLiteral("D")));
    wide.length = 70000;
    wide.offset = quint32(-5);
    wide.station = 0x104;
    const QByteArray e = AddrParaTable::entryBytes({wide}, links[0].protocols[0], 1, 0);
    ASSERT_EQ(e.size(), 12);
    EXPECT_EQ(e[0], 'D');
    EXPECT_EQ(quint8(e[3]), 4);
    EXPECT_EQ(u16(e, 4), 0);
    EXPECT_EQ(u32(e, 8), 0u);
}

TEST_F(TableFilesTest, AddressTableWithoutAddressesOrDevicesIsTheZeroHead)
{
    UsedAddrMap map;
    UsedAddrEntry unknown{};
    unknown.length = 1;
    map.insert(QStringLiteral("NODEVICE"), unknown);
    ASSERT_TRUE(build(0, map));
    ASSERT_TRUE(build(1, UsedAddrMap()));
    AddrParaTable::rewriteAddrPara(&fake, QString(), head);
    EXPECT_EQ(file("AddrPara.dat"), QByteArray(200, '\0'));
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(TableFilesTest, AddressTableOnAFullDiskFailsTheCompile)
{
    fake.failWrites = true;
    EXPECT_FALSE(build(0, UsedAddrMap()));
    EXPECT_FALSE(fake.ok);
    EXPECT_EQ(fake.count(MSG_ERROR), 1);
    // A table that is not there to rewrite is left alone.
    fake.ok = true;
    fake.failWrites = false;
    AddrParaTable::rewriteAddrPara(&fake, QString(), head);
    EXPECT_TRUE(fake.ok);
    EXPECT_FALSE(QFile::exists(QStringLiteral("compile/AddrPara.dat")));
}

// Curve entries and transfers as the simulator tests' writer marks them; placed curves also
// carry their screen and item numbers.
struct CurveFixture {
    quint8 entries[CurveMessageFiles::kCurveSlots][CurveMessageFiles::kCurveEntrySize] = {};
    CurveDataRecord transfers[CurveMessageFiles::kDataTransSlots] = {};
    CurveFixture(int curves, int dataTrans, bool placed = true)
    {
        for (int c = 0; c < curves; ++c) {
            entries[c][2] = 2;
            entries[c][3] = placed ? quint8(c % 3) : 0;
            entries[c][4] = placed ? quint8(10 + c) : 0;
            entries[c][6] = 113;
            qToLittleEndian<quint32>(quint32(1 + c), entries[c] + 8);
        }
        for (int t = 0; t < dataTrans; ++t) {
            transfers[t].triggerType = 1;
            transfers[t].dataLen = quint16(t + 1);
        }
    }
};

TEST_F(TableFilesTest, CurveFileAsThePanelLoadsIt)
{
    CurveFixture fixture(4, 2, false);
    ASSERT_TRUE(CurveMessageFiles::writeCurveData(&fake, QString(), 4, fixture.entries[0], 2, fixture.transfers,
                                                  report));
    const QByteArray curve = file("Curve.dat");
    ASSERT_EQ(curve.size(), 501 + 240);
    EXPECT_EQ(curve, bytesOf(curveFile(4, 2)));
    EXPECT_TRUE(fake.messages.isEmpty());

    Curve_Load();
    EXPECT_EQ(Curve_Count, 4);
    EXPECT_EQ(std::memcmp(Curve_Index, fixture.entries, sizeof Curve_Index), 0);
    EXPECT_EQ(DataTrans_Count, 2);
    EXPECT_EQ(std::memcmp(DataTrans_Records, fixture.transfers, 2 * sizeof(CurveDataRecord)), 0);
}

// Every curve entry and transfer the tables hold goes into the file as it is, whatever the
// panel then runs of them, and the writer adds no line to the output pane.
TEST_F(TableFilesTest, CurvesAndTransfersAreWrittenAsTheTablesHoldThemWithoutALine)
{
    struct Case {
        int curves, transfers;
        int fileSize;
    };
    const Case cases[] = {{0, 0, 501}, {4, 10, 501 + 1200}, {5, 0, 501}, {9, 0, 501}, {12, 0, 501},
                          {0, 11, 501 + 1320}, {9, 20, 501 + 2400}};
    for (const Case &c : cases) {
        QFile::remove(QStringLiteral("compile/Curve.dat"));
        fake.messages.clear();
        CurveFixture fixture(qMin(c.curves, CurveMessageFiles::kCurveSlots), c.transfers);
        ASSERT_TRUE(CurveMessageFiles::writeCurveData(&fake, QString(), quint32(c.curves), fixture.entries[0],
                                                      quint8(c.transfers), fixture.transfers, report));
        const QByteArray curve = file("Curve.dat");
        EXPECT_EQ(curve.size(), c.fileSize) << c.curves << "/" << c.transfers;
        EXPECT_EQ(quint8(curve[0]), qMin(c.curves, 9));
        EXPECT_EQ(curve.mid(1, 52 * qMin(c.curves, 9)),
                  QByteArray(reinterpret_cast<const char *>(fixture.entries[0]), 52 * qMin(c.curves, 9)));
        EXPECT_EQ(quint8(curve[500]), c.transfers);
        EXPECT_EQ(curve.mid(501), QByteArray(reinterpret_cast<const char *>(fixture.transfers), 120 * c.transfers));
        EXPECT_TRUE(fake.messages.isEmpty()) << c.curves << "/" << c.transfers << ": "
                                             << fake.messages.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(TableFilesTest, MessageFileAsThePanelLoadsIt)
{
    quint8 head[CurveMessageFiles::kMessageHeadSize] = {};
    ASSERT_TRUE(CurveMessageFiles::storeMessageLength(head, 0, 312));
    ASSERT_TRUE(CurveMessageFiles::storeMessageLength(head, 1, 520));
    QByteArray texts(832, '\0');
    for (int i = 0; i < texts.size(); ++i)
        texts[i] = char('a' + i % 26);
    dir.write("compile/Message.dat", Bytes(texts.cbegin(), texts.cend()));

    ASSERT_TRUE(CurveMessageFiles::writeSimMessage(&fake, QString(), 2, head, report));
    const QByteArray sim = file("SimMessage.dat");
    ASSERT_EQ(sim.size(), 512 + 832);
    EXPECT_EQ(quint8(sim[0]), 2);
    EXPECT_EQ(u16(sim, 2), 312);
    EXPECT_EQ(u16(sim, 4), 520);
    EXPECT_EQ(sim.mid(6, 506), QByteArray(506, '\0'));
    EXPECT_EQ(sim.mid(512), texts);

    dir.markProject();
    Read_Message();
    EXPECT_EQ(SimMessage_Area[0], 2);
    EXPECT_EQ(std::memcmp(SimMessage_Area, sim.constData(), size_t(sim.size())), 0);
}

TEST_F(TableFilesTest, MessageHeadHoldsTwoHundredAndFiftyFiveDisplays)
{
    quint8 head[CurveMessageFiles::kMessageHeadSize + 2] = {};
    head[512] = 0xAB; // a guard behind the head
    EXPECT_TRUE(CurveMessageFiles::storeMessageLength(head, 254, 7));
    EXPECT_FALSE(CurveMessageFiles::storeMessageLength(head, 255, 7));
    EXPECT_EQ(head[512], 0xAB);
    dir.write("compile/Message.dat", Bytes(10, 1));
    EXPECT_TRUE(CurveMessageFiles::writeSimMessage(&fake, QString(), 255, head, report));
    EXPECT_EQ(quint8(file("SimMessage.dat")[0]), 255);
    QFile::remove(QStringLiteral("compile/SimMessage.dat"));
    EXPECT_FALSE(CurveMessageFiles::writeSimMessage(&fake, QString(), 256, head, report));
    EXPECT_EQ(fake.count(MSG_ERROR), 1);
    EXPECT_FALSE(QFile::exists(QStringLiteral("compile/SimMessage.dat")));
    // Without message displays there is no Message.dat and no SimMessage.dat.
    dir.remove("compile/Message.dat");
    EXPECT_TRUE(CurveMessageFiles::writeSimMessage(&fake, QString(), 0, head, report));
    EXPECT_FALSE(QFile::exists(QStringLiteral("compile/SimMessage.dat")));
}

TEST_F(TableFilesTest, PictureLengthFileAsThePanelLoadsIt)
{
    std::vector<quint32> sheet(200, 0), total(200, 0), count(200, 0), single(200 * 1000, 0);
    PicLenWriter writer(3);
    for (int s = 0; s < 3; ++s) {
        sheet[s] = writer.sheetLen[s] = 1000u + s;
        total[s] = writer.widgetTotal[s] = 5000u + s;
        count[s] = writer.widgetCount[s] = 2u + s;
        for (int k = 0; k < 2 + s; ++k)
            single[s * 1000 + k] = writer.single[s][k] = 100u * s + k + 1;
    }
    ASSERT_TRUE(CurveMessageFiles::writePicLenPara(&fake, QString(), sheet.data(), total.data(), count.data(),
                                                   single.data(), 3, report));
    const QByteArray pic = file("PicLenPara.dat");
    ASSERT_EQ(pic.size(), 2400 + 12000);
    EXPECT_EQ(pic, bytesOf(writer.bytes()));

    PicLen_Load();
    for (int s = 0; s < 200; ++s) {
        EXPECT_EQ(SheetPicLen[s], s < 3 ? 1000u + s : 0u);
        EXPECT_EQ(WidgetPicTotalLen[s], s < 3 ? 5000u + s : 0u);
        EXPECT_EQ(WidgetPicCount[s], s < 3 ? 2u + s : 0u);
    }
}

TEST_F(TableFilesTest, FilesOnAFullDiskAreErrors)
{
    fake.failWrites = true;
    CurveFixture fixture(1, 1);
    EXPECT_FALSE(CurveMessageFiles::writeCurveData(&fake, QString(), 1, fixture.entries[0], 1, fixture.transfers,
                                                   report));
    std::vector<quint32> zeros(200 * 1000, 0);
    EXPECT_FALSE(CurveMessageFiles::writePicLenPara(&fake, QString(), zeros.data(), zeros.data(), zeros.data(),
                                                    zeros.data(), 1, report));
    EXPECT_EQ(fake.count(MSG_ERROR), 2);
}

} // namespace
