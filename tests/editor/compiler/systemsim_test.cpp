// The system files the compile writes, read by the panel simulator's own loaders; and the
// simulator tests' own writers of these files checked against the compile's bytes.

#include <gtest/gtest.h>

#include <QDir>

#include "alarms.h"
#include "compiledwriter.h"
#include "flashblock.h"
#include "gb2312codec.h"
#include "language.h"
#include "projectload.h"
#include "syspara.h"
#include "systemcompilefake.h"
#include "systemdatacompiler.h"
#include "userlevels.h"

#include <cstring>

namespace {

// Every byte the simulator tests' writer sets must be what the compile writes there.
void expectWriterBytesMatch(const Bytes &writer, const QByteArray &compiled, const char *what)
{
    ASSERT_EQ(size_t(compiled.size()), writer.size()) << what;
    for (size_t i = 0; i < writer.size(); ++i) {
        if (writer[i] != 0) {
            EXPECT_EQ(quint8(compiled.at(int(i))), writer[i]) << what << " byte " << i;
        }
    }
}

class SystemSimTest : public ::testing::Test
{
protected:
    SystemSimTest()
    {
        fake.addScene(QStringLiteral("Main"));
        fake.data.sFirstScene = QStringLiteral("Main");
    }
    void compile()
    {
        SystemDataCompiler compiler(&fake);
        compiler.compileSystemData();
        transferCount = compiler.dataTransCount();
        std::memcpy(transfers, compiler.dataTransTable(), sizeof transfers);
    }
    static QByteArray file(const char *name) { return readWholeFile(QStringLiteral("compile/") + name); }
    static LinkInfo link(int port, const QVector<ProtocolInfo> &devices)
    {
        LinkInfo l(port, QStringLiteral("COM%1").arg(port + 1));
        l.portIndex = port;
        l.protocols = devices;
        return l;
    }

    SimWorkDir dir; // the simulator reads from its current folder
    SystemCompileFake fake;
    quint8 transferCount = 0;
    CurveDataRecord transfers[SystemDataCompiler::kMaxDataTrans];
};

TEST_F(SystemSimTest, TheSimulatorReadsTheSystemParameters)
{
    fake.sys.model.orientation = 2;
    fake.sys.model.languageCount = 3;
    fake.sys.model.currentLanguage = 1;
    ProtocolInfo tessmar = compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 4);
    tessmar.commSetting2 = 250;
    tessmar.commSetting3 = 16;
    LinkInfo com1 = link(0, {tessmar, compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 6)});
    com1.baudRate = 19200;
    com1.parityIndex = 1;
    ProtocolInfo sorvik = compileDevice(QStringLiteral("SORVIK"), QStringLiteral("Sorvik_XCM"), 2);
    sorvik.commSetting2 = 90;
    fake.sys.links = {com1, link(1, {sorvik})};
    compile();
    ASSERT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();

    EXPECT_EQ(SysPara_Load(), 1);
    EXPECT_EQ(system_parameter.version, 1);
    EXPECT_EQ(system_parameter.startScreen, 0);
    EXPECT_EQ(system_parameter.screenCount, 1);
    EXPECT_EQ(system_parameter.Window_CloseButtonHeight, 10);
    EXPECT_EQ(system_parameter.userPasswords[0], fake.data.sUserPasswords.at(0).toUInt());
    EXPECT_EQ(Com1_Settings.plcType, 27);
    EXPECT_EQ(Com1_Settings.baudIndex, 4);
    EXPECT_EQ(Com1_Settings.parity, 1);
    EXPECT_EQ(Com1_Settings.blockLength, 16);
    EXPECT_EQ(Com1_Settings.defaultStation, 4);
    EXPECT_EQ(Com1_Settings.perEntryStation, 1);
    EXPECT_EQ(Com1_Settings.timeout, 125u);  // 250 ms in ticks of 2 ms
    EXPECT_EQ(Com2_Settings.plcType, 10);
    EXPECT_EQ(Com2_Settings.plcSubtype, 1);
    EXPECT_EQ(Com2_Settings.timeout, 45u);
    EXPECT_EQ(Com1_Stations.count, 2);
    EXPECT_EQ(Com1_Stations.stations[1], 0x106);
    EXPECT_EQ(Com2_Stations.count, 1);
    EXPECT_EQ(Com2_Stations.stations[0], 0x202);
    EXPECT_EQ(Com2_Stations.portNumber, 1);
    EXPECT_EQ(SysPara_CurrentLanguage(), 1);
    EXPECT_EQ(SysPara_LanguageCount(), 3);
}

// The passwords and the highest-authority settings as the compile writes them decide the level
// a password logs in with on the panel.
TEST_F(SystemSimTest, ThePanelLogsInWithTheCompiledPasswords)
{
    fake.data.sUserPasswords[2] = QStringLiteral("4242");
    fake.data.sUserPasswords[5] = QStringLiteral("4242"); // a duplicate: the lower level wins
    fake.data.sUserPasswords[7] = QStringLiteral("987654321");
    fake.data.sHighLevelPWD = QStringLiteral("24680");
    struct Case {
        bool highest, operate;
        quint8 level; // of the highest-authority password
    };
    for (const Case &c : {Case{true, true, 8}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.highest).arg(c.operate).toStdString());
        fake.data.bHighLevelPWD = c.highest;
        fake.data.bOperate = c.operate;
        compile();
        ASSERT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();
        SysPara_Load();
        EXPECT_EQ(UserLevel_Settings.highestPassword, 24680u);
        EXPECT_EQ(UserLevel_CheckPassword(24680), c.level);
        EXPECT_EQ(UserLevel_CheckPassword(4242), 3);
        EXPECT_EQ(UserLevel_CheckPassword(987654321), 8);
        EXPECT_EQ(UserLevel_CheckPassword(fake.data.sUserPasswords.at(0).toUInt()), 1);
    }
}

// The key colour the compile writes (10) reads as the default colour once the project is loaded,
// and the panel starts at user level 1.
TEST_F(SystemSimTest, TheCompiledKeyColourIsTheDefaultOnceTheProjectIsLoaded)
{
    compile();
    ASSERT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();
    SysPara_Load();
    ASSERT_EQ(system_parameter.Window_CloseButtonHeight, 10);
    system_parameter.userLevel = 5;
    KbdColourCyan = 1;
    Read_Message();
    EXPECT_EQ(system_parameter.Window_CloseButtonHeight, 0);
    EXPECT_EQ(KbdColourCyan, 0);
    EXPECT_EQ(system_parameter.userLevel, 1);
}

TEST_F(SystemSimTest, AProjectWithoutDevicesIsNotTakenForAnErasedImage)
{
    for (const QVector<LinkInfo> &links : {QVector<LinkInfo>{}, QVector<LinkInfo>{link(0, {})}}) {
        fake.sys.links = links;
        compile();
        const QByteArray image = file("SysPara.dat");
        EXPECT_FALSE(SysPara_ComBlockBlank(reinterpret_cast<const uint8_t *>(image.constData())));
        SysPara_Load();
        EXPECT_EQ(Com1_Settings.plcType, 0);
        EXPECT_EQ(Com2_Settings.timeout, 0u);
    }
}

TEST_F(SystemSimTest, TheTimeOutTypedInMillisecondsIsWhatThePanelWaitsInItsTicks)
{
    // The panel counts 2 ms a tick and waits at least the typed time: odd milliseconds round up.
    struct Case {
        qint32 ms;
        uint32_t ticks;
    };
    for (const Case c : {Case{50, 25}, Case{55, 28}, Case{1000, 500}, Case{300000, 150000}, Case{1, 1},
                         Case{0, 0}, Case{-5, 0}}) {
        ProtocolInfo device = compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1);
        device.commSetting2 = c.ms;
        ProtocolInfo second = compileDevice(QStringLiteral("SORVIK"), QStringLiteral("Sorvik_XCM"), 2);
        second.commSetting2 = c.ms;
        fake.sys.links = {link(0, {device}), link(1, {second})};
        compile();
        ASSERT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();
        SysPara_Load();
        EXPECT_EQ(Com1_Settings.timeout, c.ticks) << c.ms;
        EXPECT_EQ(Com2_Settings.timeout, c.ticks) << c.ms;
    }
}

TEST_F(SystemSimTest, TheFrameIntervalTypedInMillisecondsIsWhatThePanelWaitsInItsTicks)
{
    // The panel counts 2 ms a tick in one byte and waits at least the typed time.
    struct Case {
        qint32 ms;
        uint8_t ticks;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{24, 12}, Case{100, 50}, Case{101, 51}, Case{300, 150},
                         Case{510, 255}}) {
        ProtocolInfo device = compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1);
        device.commSetting5 = c.ms;
        ProtocolInfo second = compileDevice(QStringLiteral("SORVIK"), QStringLiteral("Sorvik_XCM"), 2);
        second.commSetting5 = c.ms;
        fake.sys.links = {link(0, {device}), link(1, {second})};
        fake.ok = true;
        compile();
        ASSERT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();
        EXPECT_EQ(quint8(file("SysPara.dat").at(2124 + 7)), c.ticks) << c.ms;
        SysPara_Load();
        EXPECT_EQ(Com1_Settings.period, c.ticks) << c.ms;
        EXPECT_EQ(Com2_Settings.period, c.ticks) << c.ms;
    }
    // A stored interval the panel cannot keep fails the compile with
    // the range, instead of polling at another pace.
    g_bEnglish = 1;
    for (const qint32 ms : {511, 30000, -1}) {
        ProtocolInfo device = compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1);
        device.deviceName = QStringLiteral("Press");
        device.commSetting5 = ms;
        fake.sys.links = {link(0, {device})};
        fake.ok = true;
        fake.messages.clear();
        compile();
        EXPECT_FALSE(fake.ok) << ms;
        EXPECT_TRUE(fake.messages.join('\n').contains(
            QStringLiteral("Device Press: frame interval %1 ms. The frame interval must be between 0 and 510 ms").arg(ms)))
            << fake.messages.join('\n').toStdString();
    }
    g_bEnglish = 0;
}

TEST_F(SystemSimTest, TheSimulatorTestsSysParaWriterAgreesWithTheCompile)
{
    fake.sys.model.orientation = 2;
    fake.sys.model.languageCount = 1;
    ProtocolInfo device = compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1);
    device.commSetting3 = 16;
    device.commSetting5 = 6;  // ms: 3 ticks
    device.commSetting2 = 100;
    LinkInfo com1 = link(0, {device, compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 2)});
    com1.parityIndex = 1;
    fake.sys.links = {com1};
    compile();
    SysParaWriter writer;
    writer.orientation(1).link(0, 27, 0, 16, 3, 50).devices(0, {1, 2}, 0);  // 100 ms: 50 ticks
    const QByteArray compiled = file("SysPara.dat");
    expectWriterBytesMatch(writer.image, compiled, "SysPara.dat");
}

TEST_F(SystemSimTest, TheSimulatorReadsTheDataLog)
{
    DataLogGroup group;
    group.bUsed = true;
    group.nSampleLen = 2;
    group.nSampleSize = 300;
    group.nTimeInterval = 5;
    group.TriggerModel = 1;
    group.channels.resize(2);
    group.channels[1].sAddrName = QStringLiteral("压力");
    group.channels[1].sZoomStr = QStringLiteral("0.25");
    fake.data.dataLogs = {group};
    compile();
    ASSERT_EQ(file("Collect.dat").size(), int(COLLECT_WRITTEN_SIZE));
    Collect_Load();
    EXPECT_EQ(Collect_Settings[2], 2);
    EXPECT_EQ(Collect_Settings[6], 1);
    EXPECT_EQ(Collect_Settings[12], 5);
    EXPECT_EQ(Collect_Settings[20] | Collect_Settings[21] << 8, 300);
    double zoom;
    std::memcpy(&zoom, Collect_Settings + 140 + 40 + 4, sizeof zoom);
    EXPECT_EQ(zoom, 0.25);
    EXPECT_STREQ(reinterpret_cast<const char *>(Collect_Settings + 140 + 40 + 20), "\xD1\xB9\xC1\xA6"); // 压力
    EXPECT_EQ(Collect_Settings[1424], 1);
    for (uint32_t i = COLLECT_WRITTEN_SIZE; i < COLLECT_RECORD_SIZE; ++i)
        EXPECT_EQ(Collect_Settings[i], 0);
}

TEST_F(SystemSimTest, TheSimulatorReadsTheRecipesAndTheWriterAgrees)
{
    RecipeInfo group;
    group.bRaddrSameWaddr = false;
    group.sRecipeName = QStringLiteral("GROUP");
    group.nRecipeTotalNum = 2;
    group.nRecipeLen = 4;
    group.sRecipeNames = {QStringLiteral("R1"), QStringLiteral("配方二")};
    for (int r = 0; r < 2; ++r) {
        QStringList row;
        for (int v = 0; v < 4; ++v)
            row << QString::number(100 + 4 * r + v);
        group.sRecipeRows << row;
    }
    fake.data.recipes = {group};
    compile();
    const QByteArray compiled = file("Recipe.dat");
    ASSERT_EQ(compiled.size(), int(RECIPE_IMAGE_SIZE));
    Recipe_Load();
    EXPECT_EQ(Recipe_Image[0], 1);
    EXPECT_EQ(Recipe_Image[2], 2);
    EXPECT_EQ(Recipe_Image[8], 4);
    EXPECT_STREQ(reinterpret_cast<const char *>(Recipe_Image + 104 + 20), "\xC5\xE4\xB7\xBD\xB6\xFE");
    EXPECT_EQ(Recipe_Image[4104 + 2 * 5], 105);

    const Bytes writer = recipeFile(1, 2, 0, 4, {"R1", "\xC5\xE4\xB7\xBD\xB6\xFE"});
    expectWriterBytesMatch(writer, compiled, "Recipe.dat");
}

TEST_F(SystemSimTest, TheSimulatorReadsTheAlarmsAndTheWriterAgrees)
{
    fake.sys.model.languageCount = 2;
    BitAlarmZone &bits = fake.data.bitAlarm;
    bits.sJumpScreens.clear();
    bits.sBackScreens.clear();
    bits.nReadLen = 3;
    bits.nLanCount = 2;
    bits.nScanTime = 5;
    for (int a = 0; a < 3; ++a) {
        bits.messages << BitAlarmMessage{true, QStringLiteral("ALARM%1").arg(a)}
                      << BitAlarmMessage{true, QStringLiteral("警报%1").arg(a)};
        bits.sJumpScreens << QStringLiteral("Main");
        bits.sBackScreens << QStringLiteral("Main");
    }
    CondAlarmZone &conds = fake.data.condAlarm;
    conds.nReadLen = 2;
    conds.nLanCount = 1;
    for (int a = 0; a < 2; ++a) {
        WordAlarmLimits limits;
        for (WordAlarmLimit &l : limits.limit)
            l.bUse = false;
        conds.limits << limits;
    }
    compile();
    const QByteArray compiled = file("AlarmPara.dat");
    ASSERT_EQ(compiled.size(), int(ALARM_BIT_SECTION_SIZE + ALARM_WORD_SECTION_SIZE));
    AlarmPara_Load();
    EXPECT_TRUE(AlarmPara_BitSectionInUse());
    EXPECT_TRUE(AlarmPara_WordSectionInUse());
    EXPECT_EQ(Alarm_Digital[4], 3);
    EXPECT_EQ(Alarm_Condition[1], 2);
    EXPECT_STREQ(reinterpret_cast<const char *>(Alarm_Digital + 44 + 76 * 2 + 24), "ALARM2");
    ASSERT_NE(AlarmText_Slot(3), nullptr);
    EXPECT_STREQ(AlarmText_Slot(3), "\xBE\xAF\xB1\xA8" "1"); // 警报1: alarm 1, language 1
    EXPECT_EQ(AlarmText_Slot(6 + 16), nullptr);             // 6 bit texts and 16 condition texts

    // The writer's address blocks are zero where the compile puts the internal read address.
    QByteArray withoutAddrs = compiled;
    withoutAddrs.replace(8, 36, QByteArray(36, '\0'));
    withoutAddrs.replace(38960 + 8, 36, QByteArray(36, '\0'));
    Bytes writer = alarmFile(3, 2);
    for (int r = 0; r < 3; ++r)
        std::memset(writer.data() + 44 + 76 * r + 8, 0, 8); // a stale value the panel clears
    writer[2] = 0;
    writer[6] = 0;
    writer[38960 + 3] = 0;
    writer[38960 + 4] = 0;
    expectWriterBytesMatch(writer, withoutAddrs, "AlarmPara.dat");
}

// The alarms were entered while the project had two languages; it has gained a third since.
// The panel lays the texts out by the project's count: each alarm shows its own text in the
// languages it has one for, and none in the new one.
TEST_F(SystemSimTest, AlarmsEnteredBeforeTheProjectGainedALanguageShowTheirTextsInEachLanguage)
{
    fake.sys.model.languageCount = 3;
    BitAlarmZone &bits = fake.data.bitAlarm;
    bits.sJumpScreens.clear();
    bits.sBackScreens.clear();
    bits.nReadLen = 3;
    bits.nLanCount = 2;
    for (int a = 0; a < 3; ++a) {
        bits.messages << BitAlarmMessage{true, QStringLiteral("ALARM%1").arg(a)}
                      << BitAlarmMessage{true, QStringLiteral("警报%1").arg(a)};
        bits.sJumpScreens << QStringLiteral("未使用");
        bits.sBackScreens << QStringLiteral("未使用");
    }
    CondAlarmZone &conds = fake.data.condAlarm;
    conds.nReadLen = 2;
    conds.nLanCount = 2;
    for (int a = 0; a < 2; ++a)
        for (int l = 0; l < 2; ++l) {
            WordAlarmLimits limits;
            for (int k = 0; k < 4; ++k)
                limits.limit[k].sMessage = QStringLiteral("%1%2.%3").arg(l == 0 ? "ZONE" : "区").arg(a).arg(k);
            conds.limits << limits;
        }
    compile();
    ASSERT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();
    SysPara_Load();
    ASSERT_EQ(SysPara_LanguageCount(), 3);
    AlarmPara_Load();
    const auto gb = [](const QString &text) { return Gb2312Codec::fromUnicode(text).toStdString(); };
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        SysPara_Language = 3u << 16 | uint32_t(language);
        Alarms_Reset();
        for (int a = 0; a < 3; ++a)
            Alarm_RaiseBit(a, a);
        for (int a = 0; a < 2; ++a)
            for (int k = 0; k < 4; ++k)
                Alarm_RaiseZone(3 + 4 * a + k, a, k);
        for (int a = 0; a < 3; ++a) {
            const std::string expected = language == 0 ? gb(QStringLiteral("ALARM%1").arg(a))
                                       : language == 1 ? gb(QStringLiteral("警报%1").arg(a))
                                                       : std::string();
            EXPECT_EQ(std::string(Alarm_Active().texts[a]), expected) << "bit alarm " << a;
        }
        for (int a = 0; a < 2; ++a)
            for (int k = 0; k < 4; ++k) {
                const std::string expected = language == 0 ? gb(QStringLiteral("ZONE%1.%2").arg(a).arg(k))
                                           : language == 1 ? gb(QStringLiteral("区%1.%2").arg(a).arg(k))
                                                           : std::string();
                EXPECT_EQ(std::string(Alarm_Active().texts[3 + 4 * a + k]), expected) << "condition alarm " << a << " zone " << k;
            }
    }
    Alarms_Reset();
    SysPara_Language = 1u << 16;
}

TEST_F(SystemSimTest, TheSimulatorRunsTheDataTransfers)
{
    for (int i = 0; i < 2; ++i) {
        DataTransProperty t;
        t.nTriggerType = 1;
        t.nDataLen = i + 1;
        t.nTimeInterval = 0;
        fake.data.dataTrans << t;
    }
    compile();
    ASSERT_EQ(transferCount, 2);
    // The curve file as the compile worker lays it out: the transfer count at 500 and the table.
    Bytes curve = curveFile(0, 0);
    curve[500] = transferCount;
    const auto *table = reinterpret_cast<const quint8 *>(transfers);
    curve.insert(curve.end(), table, table + 120 * transferCount);
    dir.write("compile/Curve.dat", curve);
    Curve_Load();
    ASSERT_EQ(DataTrans_Count, 2);
    EXPECT_EQ(std::memcmp(DataTrans_Records, transfers, 2 * 120), 0);
    EXPECT_EQ(DataTrans_Records[1][3], 1);
    EXPECT_EQ(DataTrans_Records[1][8], 2);

    const Bytes writer = curveFile(0, 2);
    Bytes fields(curve.begin(), curve.end());
    for (int t = 0; t < 2; ++t) // the writer compiles no addresses
        std::memset(fields.data() + 501 + 120 * t + 12, 0, 108);
    expectWriterBytesMatch(writer, QByteArray(reinterpret_cast<const char *>(fields.data()), int(fields.size())),
                           "Curve.dat transfers");
}

} // namespace
