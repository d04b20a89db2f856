// The system files as the compile writes them, read back from disk field by field.

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QTemporaryDir>

#include <cstring>

#include "gb2312codec.h"
#include "language.h"
#include "systemcompilefake.h"
#include "systemdatacompiler.h"

namespace {

// Compiles the project held by a SystemCompileFake into a temporary folder and compares the
// written files with expected bytes at fixed offsets. compile() runs a new SystemDataCompiler and
// returns SysPara.dat; the other files are read afterwards with file(). The fake lives for the
// whole test, so settings, ok and messages carry over from one compile to the next, and tests with
// several cases put back what matters. Tests about leftovers or in-memory tables keep one compiler
// object instead, because its own buffers are part of what they check.
class SystemCompileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("compile"));
        // All three scene references name the one existing scene, so the untouched project
        // compiles without an error and a test sees only the effect of what it changes.
        fake.addScene(QStringLiteral("Main"));
        fake.data.sFirstScene = QStringLiteral("Main");
        fake.data.sScreensaver = QStringLiteral("Main");
        fake.data.sThirdScene = QStringLiteral("Main");
    }
    QByteArray file(const char *name) const { return readWholeFile(dir.path() + QStringLiteral("/compile/") + name); }
    bool exists(const char *name) const { return QFile::exists(dir.path() + QStringLiteral("/compile/") + name); }
    QByteArray compile()
    {
        SystemDataCompiler compiler(&fake, dir.path());
        compiler.compileSystemData();
        return file("SysPara.dat");
    }
    // Ports count from 0 and names from 1: port 1 is COM2. The block a link is compiled into
    // follows portIndex, so a test may give the link any name.
    LinkInfo serialLink(int port, const QVector<ProtocolInfo> &devices)
    {
        LinkInfo link(port, QStringLiteral("COM%1").arg(port + 1));
        link.portIndex = port;
        link.protocols = devices;
        return link;
    }

    QTemporaryDir dir;
    SystemCompileFake fake;
};

// --- SysPara.dat -----------------------------------------------------------------------------

TEST_F(SystemCompileTest, DefaultSettingsAtTheirOffsets)
{
    fake.data.sFirstScene = QStringLiteral("mAIN"); // letter case does not matter
    const QByteArray b = compile();
    // Stops the test before the readers run past the end of a short file. The size is also the end
    // of the last table: 4860 + 130 = 4990.
    ASSERT_EQ(b.size(), 4990);
    EXPECT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();
    // Offset, width in bytes and expected value. The width selects the reader, and any width other
    // than 1 or 2 is read as four bytes.
    const struct { int at; int width; quint32 value; } fields[] = {
        {0, 1, 1}, {1, 1, 0}, {2, 1, 0}, {3, 1, 1}, {4, 1, 10}, {7, 1, 1}, {8, 1, 0}, {9, 1, 0},
        {18, 1, 1}, {20, 1, 1}, {25, 1, 1}, {36, 2, 0}, {42, 2, 10}, {44, 4, 0}, {56, 4, 0},
        {2164, 2, 0}, {2166, 2, quint32(fake.sys.model.languageCount)},
    };
    for (const auto &f : fields) {
        const quint32 got = f.width == 1 ? byteAt(b, f.at) : f.width == 2 ? u16At(b, f.at) : u32At(b, f.at);
        EXPECT_EQ(got, f.value) << "offset " << f.at;
    }
    // Eight four-byte numbers in a row, so level index 3 lies at 60 + 12 = 72.
    for (int level = 0; level < 8; ++level)
        EXPECT_EQ(u32At(b, 60 + 4 * level), fake.data.sUserPasswords.at(level).toUInt()) << level;
    // No device: COM1 keeps its line format (9600 baud, eight data bits), no PLC, no second link.
    EXPECT_EQ(b.mid(2124, 20), QByteArray("\0\3\0\1\0\1", 6) + QByteArray(14, '\0'));
    EXPECT_EQ(b.mid(2144, 20), QByteArray(20, '\0'));
}

TEST_F(SystemCompileTest, OrientationAndScreenBytes)
{
    // The settings 1 to 4 become the codes 0 to 3; a number outside them, such as 0 or 9, compiles
    // like 1.
    const struct { int orientation; quint8 code; } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 0}, {9, 0}};
    for (const auto &c : cases) {
        fake.sys.model.orientation = c.orientation;
        EXPECT_EQ(byteAt(compile(), 1), c.code) << c.orientation;
    }
    fake.addScene(QStringLiteral("Second"));
    fake.data.sFirstScene = QStringLiteral("SECOND");
    fake.data.sScreensaver = QStringLiteral("none");
    fake.data.sThirdScene = QString();
    fake.data.bAlarmVoice = true;
    fake.data.bTouchVoice = false;
    const QByteArray b = compile();
    // "SECOND" finds the scene with index 1 whatever its letter case. The unknown name "none" and
    // the missing name both give 255 instead of falling back to scene 0. Byte 18 was 1 with one
    // scene and is 2 with two.
    EXPECT_EQ(byteAt(b, 2), 1);
    EXPECT_EQ(byteAt(b, 10), 255);
    EXPECT_EQ(byteAt(b, 12), 255);
    EXPECT_EQ(byteAt(b, 7), 0);
    EXPECT_EQ(byteAt(b, 8), 1);
    EXPECT_EQ(byteAt(b, 18), 2);
}

// A setting outside the range its dialog offers (a project the reader did not bound, a record
// changed in memory) compiles as the nearest value the dialog could have set, never as its
// low byte: a start delay of 300 s would otherwise hold the start picture for 44 s.
TEST_F(SystemCompileTest, SettingsAreHeldToTheDialogsRanges)
{
    // The values are picked so that a plain cut to one byte would show: 300 would become 44, 256
    // would become 0 and -4 would become 252. The ends of the ranges are 0 and 99 for the start
    // delay, 60 at the top for the screensaver, 1 and 50 for the blink period, 1 and 8 for the
    // default user.
    const struct { const char *name; std::function<void(SystemCompileFake &, int)> set; int value; int at; int byte; } cases[] = {
        {"start delay", [](SystemCompileFake &f, int v) { f.sys.startLogoTime = qint16(v); }, 300, 13, 99},
        {"start delay", [](SystemCompileFake &f, int v) { f.sys.startLogoTime = qint16(v); }, -4, 13, 0},
        {"screensaver", [](SystemCompileFake &f, int v) { f.data.nScreensaver = v; }, 256, 3, 60},
        {"blink period", [](SystemCompileFake &f, int v) { f.data.nFlickFqc = v; }, 256, 4, 50},
        {"blink period", [](SystemCompileFake &f, int v) { f.data.nFlickFqc = v; }, 0, 4, 1},
        {"default user", [](SystemCompileFake &f, int v) { f.data.nDefautUser = v; }, 9, 20, 8},
        {"default user", [](SystemCompileFake &f, int v) { f.data.nDefautUser = v; }, 0, 20, 1},
        {"start delay in range", [](SystemCompileFake &f, int v) { f.sys.startLogoTime = qint16(v); }, 99, 13, 99},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are copied before the change and put back afterwards, so each case starts
        // from the default project and not from the value of the case before.
        const SysParameter keptSys = fake.sys;
        const ProjectSysData keptData = fake.data;
        c.set(fake, c.value);
        EXPECT_EQ(byteAt(compile(), c.at), c.byte) << c.value;
        fake.sys = keptSys;
        fake.data = keptData;
    }
}

TEST_F(SystemCompileTest, LinkBlockTypesComeFromTheDriverTableOrTheCatalogue)
{
    // Type and subtype are bytes 10 and 11 of the first link block. Maker names appear in upper
    // and in lower case, and both spellings reach type 4. Two protocols of one maker may share the
    // type and differ only in the subtype, as 10/0 and 10/1 do.
    const struct { const char *maker; const char *protocol; quint8 type, subtype; } cases[] = {
        {"mitsubishi", "quillon", 4, 3}, {"MITSUBISHI", "Rastrel", 4, 2}, {"MITSUBISHI", "Pellinore", 4, 4},
        {"FATEK", "FATEK_FB", 5, 0},     {"MODBUS", "Modbus_RTU", 27, 0}, {"Tessmar", "Tessmar", 27, 0},
        {"SORVIK", "Sorvik_XC", 10, 0},  {"SORVIK", "Sorvik_XCM", 10, 1}, {"OMRON", "omron_cpm", 8, 1},
        {"Q-Dar", "Q-Dar_CZA", 29, 2},
    };
    for (const auto &c : cases) {
        fake.sys.links = {serialLink(0, {compileDevice(QString::fromLatin1(c.maker), QString::fromLatin1(c.protocol), 3)})};
        const QByteArray b = compile();
        EXPECT_EQ(byteAt(b, 2124 + 10), c.type) << c.protocol;
        EXPECT_EQ(byteAt(b, 2124 + 11), c.subtype) << c.protocol;
    }
    // ok is not set back inside the loop, so one check after it covers all the cases.
    EXPECT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();
}

TEST_F(SystemCompileTest, LinkBlockFields)
{
    ProtocolInfo first = compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 7);
    // Needs 17 bits, so a field of 16 bits would lose the top one: 0x12345 is 74565, while its low
    // word is only 9029.
    first.commSetting2 = 0x12345;
    first.commSetting3 = 32;
    first.commSetting4 = 3;
    first.commSetting5 = 9;
    // The block carries the settings of the link's first device: byte 6 is station 7, not 8. Byte
    // 7 is read together with the rest below.
    LinkInfo com1 = serialLink(0, {first, compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 8)});
    com1.baudRate = 9600;
    com1.dataBitsIndex = 1;
    com1.parityIndex = 0;
    com1.stopBitsIndex = 0;
    com1.hmiStation = 5;
    com1.rsModeIndex = 1;
    fake.sys.links = {com1};
    const QByteArray b = compile();
    // The frame interval of 9 ms in ticks of 2 ms, rounded up.
    const quint8 expected[] = {0, 3, 0, 1, 32, 5, 7, 5, 3, 1, 27, 0, 1, 0, 0, 0};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(byteAt(b, 2124 + i), expected[i]) << i;
    EXPECT_EQ(u32At(b, 2124 + 16), 37283u); // 74565 ms in ticks of 2 ms, rounded up
    EXPECT_EQ(u32At(b, 2144 + 16), 0u); // devices on one link only: no second link
}

TEST_F(SystemCompileTest, EveryLinkWithDevicesGetsTheBlockOfItsPort)
{
    LinkInfo empty = serialLink(0, {});
    // The first link that has devices, but second in the list and on port 1. Its block is
    // therefore the one at 2144, and the block at 2124 keeps the default line format.
    LinkInfo com2 = serialLink(1, {compileDevice(QStringLiteral("SORVIK"), QStringLiteral("Sorvik_XCM"), 2)});
    com2.baudRate = 115200;
    LinkInfo com4 = serialLink(3, {});
    fake.sys.links = {empty, com2, com4};
    const QByteArray b = compile();
    EXPECT_EQ(b.mid(2124, 20), QByteArray("\0\3\0\1\0\1", 6) + QByteArray(14, '\0'));
    // 115200 baud has the code 7, where the 9600 baud of the other tests has the code 3.
    EXPECT_EQ(byteAt(b, 2144 + 1), 7);
    EXPECT_EQ(byteAt(b, 2144 + 6), 2);
    EXPECT_EQ(byteAt(b, 2144 + 10), 10);
    EXPECT_EQ(byteAt(b, 2144 + 11), 1);
    EXPECT_TRUE(fake.ok) << "a link without devices on another port carries nothing";
}

// The panel drives two serial PLC links, COM1 and COM2: devices on any other port would
// compile into addresses that no link of the panel polls, so the compile fails naming the link.
TEST_F(SystemCompileTest, DevicesOnAPortThePanelHasNotFailTheCompile)
{
    g_bEnglish = 1;
    // The port index decides, not the link's name: "Ethernet" on port 3 is reported as COM4. An
    // index below 0 has no COM number, so the message says "no port" for it.
    const struct { int port; const char *name; const char *portText; } cases[] = {
        {2, "Line3", "COM3"}, {19, "Far", "COM20"}, {3, "Ethernet", "COM4"}, {-1, "Nowhere", "no port"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LinkInfo link = serialLink(c.port, {compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 3)});
        link.name = QString::fromLatin1(c.name);
        // The link on COM1 is valid and stands beside the bad one, so the single error has to come
        // from the other link and has to name it.
        fake.sys.links = {serialLink(0, {compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1)}), link};
        fake.ok = true;
        fake.messages.clear();
        compile();
        EXPECT_FALSE(fake.ok);
        // One error per case: the link is reported once, and the good link adds nothing.
        EXPECT_EQ(fake.count(MSG_ERROR), 1);
        EXPECT_TRUE(fake.messages.join('\n').contains(
            QStringLiteral("Link %1: the panel has the PLC serial ports COM1 and COM2 only; the devices on %2 cannot be "
                           "served").arg(QLatin1String(c.name), QLatin1String(c.portText))))
            << fake.messages.join('\n').toStdString();
    }
    // The language is a global that later tests read, so it goes back to its usual value.
    g_bEnglish = 0;
}

TEST_F(SystemCompileTest, LinksOutsideTheCatalogueFailTheCompile)
{
    LinkInfo badBaud = serialLink(0, {compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1)});
    badBaud.baudRate = 1234;
    // A compile without links passes first, so the failure that follows can only come from the
    // link added after it.
    compile();
    EXPECT_TRUE(fake.ok);
    fake.sys.links = {badBaud};
    compile();
    EXPECT_FALSE(fake.ok);
    fake.ok = true;
    // The baud rate is the default again here. This time the maker is unknown, and with it the
    // protocol, so neither gives the link a type.
    fake.sys.links = {serialLink(0, {compileDevice(QStringLiteral("NoSuchMaker"), QStringLiteral("X"), 1)})};
    compile();
    EXPECT_FALSE(fake.ok);
}

// Each port has a table of 130 bytes, COM1 at 4730 and COM2 at 4860. A device takes one word with
// the port number, counted from 1, in the high byte and the station in the low byte: station 5 on
// COM2 is 0x205. The word at 126 holds the port index, and the byte at 128 the number of devices.
TEST_F(SystemCompileTest, PortDeviceTables)
{
    QVector<ProtocolInfo> devices;
    for (int station : {1, 2, 5})
        devices << compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), station);
    fake.sys.links = {serialLink(0, {devices.first()}), serialLink(1, devices)};
    const QByteArray b = compile();
    EXPECT_EQ(u16At(b, 4730), 0x101);
    EXPECT_EQ(byteAt(b, 4730 + 128), 1);
    // The closing word counts ports from 0, unlike the device words: 0 for COM1 and 1 for COM2.
    EXPECT_EQ(u16At(b, 4730 + 126), 0);
    EXPECT_EQ(u16At(b, 4860), 0x201);
    EXPECT_EQ(u16At(b, 4862), 0x202);
    EXPECT_EQ(u16At(b, 4864), 0x205);
    EXPECT_EQ(u16At(b, 4866), 0);
    EXPECT_EQ(byteAt(b, 4860 + 128), 3);
    EXPECT_EQ(u16At(b, 4860 + 126), 1);
    EXPECT_TRUE(fake.ok);

    // Each table is its port's, and so is its closing port word, with the links in either
    // order in the list.
    fake.sys.links = {serialLink(1, devices), serialLink(0, {devices.first()})};
    // The tables are compared whole, including the unused entries, so a table filled by list
    // position instead of by port would differ in several places.
    const QByteArray swapped = compile();
    EXPECT_EQ(swapped.mid(4730, 130), b.mid(4730, 130));
    EXPECT_EQ(swapped.mid(4860, 130), b.mid(4860, 130));
}

TEST_F(SystemCompileTest, DevicesBeyondWhatAPortHolds)
{
    // Up to 16 devices pass silently, 17 to 63 pass with a notice, and from 64 the compile fails
    // with 63 kept. The limit follows from the layout: 63 words fill the bytes 0 to 125, and a
    // 64th would land on the port word at 126.
    const struct { int devices; bool ok; int notices; int count; } cases[] = {
        {16, true, 0, 16}, {17, true, 1, 17}, {63, true, 1, 63}, {64, false, 0, 63}, {200, false, 0, 63},
    };
    for (const auto &c : cases) {
        QVector<ProtocolInfo> devices;
        // The remainder keeps the stations between 1 and 250, so that the number of devices is the
        // only thing out of bounds.
        for (int i = 0; i < c.devices; ++i)
            devices << compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1 + i % 250);
        fake.sys.links = {serialLink(0, devices)};
        fake.ok = true;
        fake.messages.clear();
        const QByteArray b = compile();
        EXPECT_EQ(fake.ok, c.ok) << c.devices;
        EXPECT_EQ(fake.count(MSG_NOTICE), c.notices) << c.devices;
        EXPECT_EQ(byteAt(b, 4730 + 128), c.count) << c.devices;
        EXPECT_EQ(u16At(b, 4730 + 126), 0) << "the port word is not overrun";
    }
}

TEST_F(SystemCompileTest, UserPasswordsThatWouldOpenToZeroAreRefused)
{
    // The largest accepted password is the largest 32-bit number. One more, 4294967296, would wrap
    // to 0, and text, a negative number or nothing at all has no value to store. Each refused
    // password leaves 0 in the file and ok at false.
    const struct { const char *password; bool ok; quint32 value; } cases[] = {
        {"1234", true, 1234}, {"4294967295", true, 4294967295u}, {"", false, 0}, {"abc", false, 0},
        {"0", false, 0},      {"0000", false, 0},                {"4294967296", false, 0}, {"-5", false, 0},
        {"12345678901", false, 0},
    };
    for (const auto &c : cases) {
        fake.data.sUserPasswords[3] = QString::fromLatin1(c.password);
        fake.ok = true;
        fake.messages.clear();
        const QByteArray b = compile();
        EXPECT_EQ(fake.ok, c.ok) << c.password;
        EXPECT_EQ(u32At(b, 60 + 12), c.value) << c.password;
        // The output pane names the level, never the password.
        if (!c.ok && std::strlen(c.password) >= 4) {
            // Only passwords of four characters or more are searched for, because a short one such
            // as "0" could turn up in a message by chance.
            EXPECT_FALSE(fake.messages.join('\n').contains(QString::fromLatin1(c.password))) << c.password;
        }
    }
    // Three entries remain for eight levels. The levels without an entry have to fail the compile
    // instead of being read beyond the end of the list.
    fake.data.sUserPasswords.resize(3); // a damaged project: levels without a password
    fake.ok = true;
    compile();
    EXPECT_FALSE(fake.ok);
}

// The highest-authority password, when switched on, holds to the rule of the user levels: one
// that would compile to 0 gives the highest level to whoever types 0.
TEST_F(SystemCompileTest, AHighestAuthorityPasswordThatWouldOpenToZeroIsRefused)
{
    g_bEnglish = 1;
    // The last case is the one to keep in mind: with the switch off, a password that does not fit
    // is no error, because nothing of it is stored and the value stays 0.
    const struct { bool on; const char *password; bool ok; quint32 value; } cases[] = {
        {true, "98765", true, 98765},          {true, "4294967295", true, 4294967295u},
        {true, "12345678901", false, 0},       {true, "4294967296", false, 0},
        {true, "0", false, 0},                 {true, "", false, 0},
        {false, "12345678901", true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.password);
        fake.data.bHighLevelPWD = c.on;
        fake.data.sHighLevelPWD = QString::fromLatin1(c.password);
        fake.ok = true;
        fake.messages.clear();
        const QByteArray b = compile();
        EXPECT_EQ(fake.ok, c.ok);
        // The switch is stored as entered even when the password is refused; only the value behind
        // it becomes 0, and the compile as a whole fails.
        EXPECT_EQ(byteAt(b, 1300 + 4), c.on ? 1 : 0);
        EXPECT_EQ(u32At(b, 1300 + 8), c.value);
        const QString pane = fake.messages.join('\n');
        // Compared with !c.ok and not just expected, so the accepted cases also prove that the
        // message stays away.
        EXPECT_EQ(pane.contains(QStringLiteral("The Supreme Authority Password is not valid: a password must be a number "
                                               "from 1 to 4294967295")),
                  !c.ok)
            << pane.toStdString();
        if (std::strlen(c.password) >= 4) {
            EXPECT_FALSE(pane.contains(QString::fromLatin1(c.password))) << pane.toStdString();
        }
    }
    g_bEnglish = 0;
}

TEST_F(SystemCompileTest, GlobalAndInitMacroReferences)
{
    // The library holds A at index 0 and C at index 1. The global macros below also name B, which
    // has no script there.
    fake.addMacro(QStringLiteral("A"));
    fake.addMacro(QStringLiteral("C"));
    for (const char *name : {"A", "B", "C"}) {
        GlobalMacroInfo m;
        m.sMacroName = QString::fromLatin1(name);
        m.nRate = 5;
        m.nScriptCount = 3;
        m.bCtrl = true;
        fake.sys.globalMacros << m;
    }
    const QByteArray b = compile();
    EXPECT_FALSE(fake.ok);
    EXPECT_EQ(fake.count(MSG_ERROR), 1);
    EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("B")));
    EXPECT_EQ(fake.count(MSG_INFO), 0);
    // B is left out and the entries close up: the count is 2 and C follows A directly. An entry
    // has 12 bytes from offset 4 on, with the library index first, then the rate, and the script
    // count 8 bytes in. C therefore lies at 1312 + 16.
    EXPECT_EQ(byteAt(b, 1312), 2);
    EXPECT_EQ(byteAt(b, 1312 + 4), 0);  // A
    EXPECT_EQ(byteAt(b, 1312 + 5), 5);
    EXPECT_EQ(u32At(b, 1312 + 12), 3u);
    EXPECT_EQ(byteAt(b, 1312 + 16), 1); // C
    // Every global macro kept also has a record of 40 bytes from 2170 on. With room for 64 of them
    // the area ends at 2170 + 2560 = 4730, where the port tables begin.
    EXPECT_EQ(u16At(b, 2170), 1);
    EXPECT_EQ(u16At(b, 2170 + 40), 1);

    fake.sys.globalMacros.clear();
    // Scene names are found in any letter case, but macro names are not, so "a" does not find the
    // library's A.
    fake.sys.initMacros = {InitMacroInfo{QStringLiteral("C"), QString()}, InitMacroInfo{QStringLiteral("a"), QString()}};
    fake.ok = true;
    fake.messages.clear();
    const QByteArray init = compile();
    EXPECT_EQ(fake.count(MSG_ERROR), 1); // other letter case: no match
    // The global macros were cleared, so their count has to return to 0 while the init macros are
    // filled.
    EXPECT_EQ(byteAt(init, 1312), 0);
    EXPECT_EQ(byteAt(init, 2084), 2);
    EXPECT_EQ(byteAt(init, 2084 + 2), 1);
    EXPECT_EQ(byteAt(init, 2084 + 24), 1);

    // With an empty library neither init macro is found: two errors, and the first byte of their
    // table is 0.
    fake.library.clear();
    fake.ok = true;
    fake.messages.clear();
    EXPECT_EQ(byteAt(compile(), 2084), 0);
    EXPECT_EQ(fake.count(MSG_ERROR), 2);

    fake.addMacro(QStringLiteral("C"));
    fake.sys.initMacros = {InitMacroInfo{QStringLiteral("C"), QString()}};
    // All 70 find their script, so the size of the table is the only limit in play. It keeps 64,
    // and the other six are reported with MSG_INFO.
    for (int i = 0; i < 70; ++i) {
        GlobalMacroInfo m;
        m.sMacroName = QStringLiteral("C");
        fake.sys.globalMacros << m;
    }
    fake.ok = true;
    fake.messages.clear();
    EXPECT_EQ(byteAt(compile(), 1312), 64);
    EXPECT_EQ(fake.count(MSG_INFO), 2);
}

TEST_F(SystemCompileTest, NothingOfAnEarlierCompileStays)
{
    fake.sys.links = {serialLink(0, {compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1)}),
                      serialLink(1, {compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 2)})};
    fake.addMacro(QStringLiteral("M"));
    GlobalMacroInfo m;
    m.sMacroName = QStringLiteral("M");
    fake.sys.globalMacros = {m};
    // One compiler runs both times, so its buffers still hold the first project when the second
    // compile starts. A new object would hide a table that is not cleared.
    SystemDataCompiler compiler(&fake, dir.path());
    compiler.compileSystemData();
    EXPECT_NE(file("SysPara.dat").mid(2144, 20), QByteArray(20, '\0'));
    fake.sys.links.clear();
    fake.sys.globalMacros.clear();
    compiler.compileSystemData();
    const QByteArray b = file("SysPara.dat");
    // Starts at byte 6 because the first six bytes of COM1's block hold the default line format
    // even without a device.
    EXPECT_EQ(b.mid(2124 + 6, 14), QByteArray(14, '\0'));
    EXPECT_EQ(b.mid(2144, 20), QByteArray(20, '\0'));
    // The whole macro table: 4 bytes in front and 64 entries of 12 make 772.
    EXPECT_EQ(b.mid(1312, 772), QByteArray(772, '\0'));
    EXPECT_EQ(b.mid(4730, 260), QByteArray(260, '\0'));
}

TEST_F(SystemCompileTest, SystemParaOnlyRenewsTheCompileTime)
{
    fake.sys.links = {serialLink(0, {compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1)})};
    SystemDataCompiler compiler(&fake, dir.path());
    compiler.compileSystemData();
    QByteArray full = file("SysPara.dat");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(u32At(full, 316 + 24), quint32(today.year()));
    EXPECT_EQ(u32At(full, 316 + 20), quint32(today.month()));
    // The file is removed so that a match below cannot come from the first compile's copy.
    QFile::remove(dir.path() + QStringLiteral("/compile/SysPara.dat"));
    compiler.compileSystemParaOnly();
    QByteArray again = file("SysPara.dat");
    ASSERT_EQ(again.size(), 4990);
    // The compile time takes 28 bytes, seven numbers of four bytes, with the month at 20 and the
    // year at 24. It may differ between the two runs, so it is blanked in both before the
    // comparison.
    full.replace(316, 28, QByteArray(28, '\0'));
    again.replace(316, 28, QByteArray(28, '\0'));
    EXPECT_EQ(again, full);
}

// A Qt message handler is a plain function without a context pointer, so the lines it keeps have
// to go into a global.
QStringList g_debugLines;

// Keeps debug lines only. Messages of other types are dropped while it is installed, which is why
// it is installed just around one compile.
void keepDebugLine(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        g_debugLines << text;
}

// The writer tells the debug output the size up to the first link block, the cloud protocol
// it compiled and the whole size, in this order.
TEST_F(SystemCompileTest, SystemParaWriterReportsItsSizesAndCloudProtocol)
{
    fake.data.m_nCloudIndex = 3;
    g_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    const QByteArray b = compile();
    qInstallMessageHandler(previous);
    EXPECT_EQ(u16At(b, 2168), 3u);
    // The texts are compared letter for letter, so they have to stay as the writer spells them.
    // 2144 is the end of COM1's block, 2124 + 20.
    const QStringList expected = {QStringLiteral("system file fize 2 2144"),
                                  QStringLiteral("pwnd->system_cloud.nCurCloudprotocol 3"),
                                  QStringLiteral("new system file fize 4990")};
    const qsizetype first = g_debugLines.indexOf(expected.first());
    // Without this stop, an index of -1 would go into the slice below and the failure would be
    // harder to read.
    ASSERT_GE(first, 0) << g_debugLines.join('\n').toStdString();
    // Other debug lines may come before or after, but the three have to follow each other
    // directly.
    EXPECT_EQ(g_debugLines.mid(first, 3).join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST_F(SystemCompileTest, ClockAddressesCarryTheirLength)
{
    // Neither 2 nor 0 survives: the compile sets both clock addresses to length 7, whatever the
    // project held.
    fake.data.clock.write.sAddr.nLength = 2;
    fake.data.clock.read.sAddr.nLength = 0;
    fake.data.clock.bWriteToPLC = true;
    fake.data.clock.write.nTriggerType = 1;
    fake.data.clock.write.nTimeInterval = 30;
    const QByteArray b = compile();
    // The length is changed in the project data itself, not only in the file. The data log behaves
    // differently and leaves the project's address as it was.
    EXPECT_EQ(fake.data.clock.write.sAddr.nLength, 7);
    EXPECT_EQ(fake.data.clock.read.sAddr.nLength, 7);
    EXPECT_EQ(byteAt(b, 93), 1);
    // The clock block starts at 92, with the write half at 48 and the read half at 136. In each
    // half the address begins 16 bytes in and has its length in byte 3.
    EXPECT_EQ(u32At(b, 92 + 48 + 8), 1u);
    EXPECT_EQ(u32At(b, 92 + 48 + 12), 30u);
    EXPECT_EQ(byteAt(b, 92 + 48 + 16 + 3), 7);
    EXPECT_EQ(byteAt(b, 92 + 136 + 16 + 3), 7);
}

TEST_F(SystemCompileTest, AFailedWriteFailsTheCompile)
{
    // Collect.dat and Recipe.dat are written only for a project that has such data, so one log
    // with one channel and one recipe are needed to reach all five writes.
    fake.data.recipes = {RecipeInfo()};
    fake.data.dataLogs = {DataLogGroup()};
    fake.data.dataLogs[0].channels.resize(1);
    fake.failWrites = true;
    compile();
    EXPECT_FALSE(fake.ok);
    // SysPara, Collect, AlarmPara, AlarmMuti and Recipe each report
    EXPECT_EQ(fake.count(MSG_ERROR), 5) << fake.messages.join('\n').toStdString();
}

// --- Collect.dat and data transfers ----------------------------------------------------------

TEST_F(SystemCompileTest, DataLogRecord)
{
    compile();
    EXPECT_FALSE(exists("Collect.dat"));

    DataLogGroup group;
    group.bUsed = true;
    group.nSampleLen = 3;
    group.nSampleSize = 1000;
    group.nTimeInterval = 70000;
    group.nFullNoticPercent = 80;
    group.nIsUpLoad = true;
    group.TriggerModel = 2;
    group.nSampleType = 1;
    group.bFullStop = true;
    group.bFullNotic = true;
    group.nTriggerTime = 7;
    group.channels.resize(4);
    group.channels[0].sZoomStr = QStringLiteral("1.5");
    group.channels[0].sOffsetStr = QStringLiteral("-2");
    group.channels[0].nDataType = 3;
    group.channels[0].bZoom = true;
    // Eleven characters of two bytes each. The name field has 20 bytes, so ten whole characters
    // remain.
    group.channels[1].sAddrName = QStringLiteral("温度传感器一号通道名称"); // 22 bytes
    // Not a number, so the factor in the file is 0.0.
    group.channels[1].sZoomStr = QStringLiteral("x");
    group.channels[2].sAddrName = QStringLiteral("Flow");
    // The sample length is 3, so this fourth channel must not reach the file; its 40 bytes at 260
    // stay zero.
    group.channels[3].sAddrName = QStringLiteral("never");
    DataLogGroup second = group;
    // A second group that differs only in its size. The file must show the 1000 of the first
    // group, since one group is compiled.
    second.nSampleSize = 5;
    fake.data.dataLogs = {group, second};
    compile();
    const QByteArray b = file("Collect.dat");
    // 140 bytes of head, 32 channel records of 40 bytes and 8 closing bytes: 140 + 1280 + 8 =
    // 1428. The size does not depend on how many channels are used.
    ASSERT_EQ(b.size(), 1428);
    EXPECT_EQ(b.left(2), QByteArray(2, '\0'));
    EXPECT_EQ(byteAt(b, 2), 3);
    EXPECT_EQ(byteAt(b, 3), 1);
    EXPECT_EQ(byteAt(b, 4), 1);
    EXPECT_EQ(byteAt(b, 5), 1);
    EXPECT_EQ(byteAt(b, 6), 1);
    EXPECT_EQ(b.mid(7, 5), QByteArray(5, '\0'));
    // The interval of 70000 does not fit in 16 bits, and the field holds the remainder: 70000 -
    // 65536 = 4464.
    EXPECT_EQ(u16At(b, 12), 4464);
    EXPECT_EQ(u16At(b, 14), 7);
    EXPECT_EQ(u16At(b, 16), 80);
    // Trigger bit, sample words and full-notice bit, each in internal memory.
    EXPECT_EQ(byteAt(b, 32 + 1), 'B');
    EXPECT_EQ(byteAt(b, 68 + 1), 'W');
    EXPECT_EQ(byteAt(b, 104 + 1), 'B');
    EXPECT_EQ(u32At(b, 20), 1000u);
    // A channel record holds the data type at 0, the zoom switch at 3, the factor at 4, the offset
    // at 12 and the name at 20. The second one begins at 180, the third at 220.
    EXPECT_EQ(byteAt(b, 140), 3);
    EXPECT_EQ(byteAt(b, 143), 1);
    EXPECT_EQ(f64At(b, 144), 1.5);
    EXPECT_EQ(f64At(b, 152), -2.0);
    EXPECT_EQ(f64At(b, 180 + 4), 0.0);
    EXPECT_EQ(b.mid(180 + 20, 20), Gb2312Codec::fromUnicode(group.channels[1].sAddrName).left(20));
    EXPECT_EQ(b.mid(220 + 20, 20), QByteArray("Flow").leftJustified(20, '\0'));
    EXPECT_EQ(b.mid(260, 40), QByteArray(40, '\0'));
    EXPECT_EQ(u32At(b, 1420), 1u);
    EXPECT_EQ(u32At(b, 1424), 2u);
    EXPECT_EQ(fake.data.dataLogs[0].sReadAddr.nLength, group.sReadAddr.nLength); // the project is unchanged
}

TEST_F(SystemCompileTest, DataLogCountsBeyondTheRecord)
{
    // The record has room for 32 channels, and the project needs a row for each one it counts. A
    // length of 33 is too many, 5 with two rows is too few rows, and -1 is no length. The file
    // keeps its full size even when the compile fails.
    const struct { int sampleLen; int rows; bool ok; } cases[] = {
        {32, 32, true}, {33, 40, false}, {255, 300, false}, {5, 2, false}, {-1, 0, false},
    };
    for (const auto &c : cases) {
        DataLogGroup group;
        group.nSampleLen = c.sampleLen;
        group.channels.resize(c.rows);
        for (HisdatalogData &row : group.channels)
            row.sAddrName = QStringLiteral("C");
        fake.data.dataLogs = {group};
        fake.ok = true;
        compile();
        EXPECT_EQ(fake.ok, c.ok) << c.sampleLen;
        EXPECT_EQ(file("Collect.dat").size(), 1428);
    }
}

TEST_F(SystemCompileTest, DataTransferTable)
{
    for (int i = 0; i < 5; ++i) {
        DataTransProperty t;
        // The trigger type is the same in all five transfers, while data type and length change
        // with the index. Transfer 1, read below, has type 1 and length 11.
        t.nTriggerType = 1;
        t.nDataType = i % 2;
        t.nDataLen = 10 + i;
        t.nTimeInterval = 70000;
        fake.data.dataTrans << t;
    }
    SystemDataCompiler compiler(&fake, dir.path());
    compiler.compileSystemData();
    ASSERT_EQ(compiler.dataTransCount(), 5);
    // The table is memory of the compiler object and not a file, so it is copied while that object
    // lives: ten entries of 120 bytes.
    const QByteArray b(reinterpret_cast<const char *>(compiler.dataTransTable()), 10 * 120);
    EXPECT_EQ(byteAt(b, 120 + 3), 1);
    EXPECT_EQ(byteAt(b, 120 + 4), 1);
    EXPECT_EQ(u16At(b, 120 + 6), 4464);
    EXPECT_EQ(u16At(b, 120 + 8), 11);
    // The entries 5 to 9 are unused and have to be zero, not leftovers.
    EXPECT_EQ(b.mid(5 * 120), QByteArray(5 * 120, '\0'));
    EXPECT_TRUE(fake.ok);

    // The panel drops the whole table when it holds more than it runs.
    const struct { int transfers; bool ok; int count; } cases[] = {{10, true, 10}, {11, false, 10}, {20, false, 10}};
    // Ten transfers are the limit. With 11 the count stays at 10, so the table can still be read,
    // but the compile fails.
    for (const auto &c : cases) {
        fake.data.dataTrans.resize(c.transfers);
        fake.ok = true;
        compiler.compileSystemData();
        EXPECT_EQ(compiler.dataTransCount(), c.count) << c.transfers;
        EXPECT_EQ(fake.ok, c.ok) << c.transfers;
    }
}

// --- alarms ----------------------------------------------------------------------------------

TEST_F(SystemCompileTest, NoAlarms)
{
    compile();
    // Checked apart from the size because a missing file also reads as empty. The text file has to
    // be there with no bytes in it.
    EXPECT_TRUE(exists("AlarmMuti.dat"));
    EXPECT_EQ(file("AlarmMuti.dat").size(), 0);
    // The settings file has its full size even without alarms, with every byte zero.
    EXPECT_EQ(file("AlarmPara.dat"), QByteArray(47840, '\0'));
}

TEST_F(SystemCompileTest, AlarmTextSlots)
{
    const QString chinese = QStringLiteral("温度过高").repeated(7); // 56 bytes
    // A text slot has 50 bytes and needs no closing zero: 50 letters fill it, and the 51st is cut.
    // The Chinese text has 28 characters of two bytes, so the cut falls after 25 whole ones.
    const struct { QString text; QByteArray slot; } cases[] = {
        {QString(50, QLatin1Char('a')), QByteArray(50, 'a')},
        {QString(51, QLatin1Char('b')), QByteArray(50, 'b')},
        {QStringLiteral("short"), QByteArray("short").leftJustified(50, '\0')},
        {chinese, Gb2312Codec::fromUnicode(chinese).left(50)},
    };
    fake.sys.model.languageCount = 1;
    BitAlarmZone &bits = fake.data.bitAlarm;
    // Cleared so that the entries appended below begin at index 0 and line up with the messages.
    bits.sJumpScreens.clear();
    bits.sBackScreens.clear();
    bits.nLanCount = 1;
    bits.nReadLen = int(std::size(cases));
    for (const auto &c : cases) {
        bits.messages << BitAlarmMessage{true, c.text};
        bits.sJumpScreens << QStringLiteral("未使用");
        bits.sBackScreens << QStringLiteral("main");
    }
    compile();
    const QByteArray para = file("AlarmPara.dat");
    const QByteArray texts = file("AlarmMuti.dat");
    ASSERT_EQ(para.size(), 47840);
    ASSERT_EQ(texts.size(), 50 * int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // The record of a bit alarm has 76 bytes from 44 on, with its text at 24. The same 50
        // bytes appear in the text file.
        EXPECT_EQ(para.mid(44 + 76 * i + 24, 50), cases[i].slot) << i;
        EXPECT_EQ(texts.mid(50 * i, 50), cases[i].slot) << i;
        // The jump screen marked as not used gives 0xFFFF, while "main" finds scene 0 in any
        // letter case.
        EXPECT_EQ(u16At(para, 44 + 76 * i + 2), 0xFFFF);
        EXPECT_EQ(u16At(para, 44 + 76 * i + 4), 0);
    }
    EXPECT_EQ(byteAt(para, 0), 1);
    EXPECT_EQ(u16At(para, 4), 4);
}

TEST_F(SystemCompileTest, AlarmZonesInSeveralLanguages)
{
    fake.sys.model.languageCount = 2;
    BitAlarmZone &bits = fake.data.bitAlarm;
    bits.sJumpScreens.clear();
    bits.sBackScreens.clear();
    bits.nReadLen = 511;
    bits.nLanCount = 2;
    bits.nScanTime = 3;
    bits.BitAlarmType = 2;
    bits.nIsUpLoad = true;
    for (int a = 0; a < 511; ++a) {
        // Messages go alarm by alarm, with the languages side by side. Text 3 is therefore alarm 1
        // in language 1, and it is "b1".
        bits.messages << BitAlarmMessage{a != 1, QStringLiteral("B%1").arg(a)} << BitAlarmMessage{true, QStringLiteral("b%1").arg(a)};
        bits.sJumpScreens << QStringLiteral("MAIN");
        bits.sBackScreens << QStringLiteral("未使用");
    }
    CondAlarmZone &conds = fake.data.condAlarm;
    conds.nReadLen = 31;
    conds.nLanCount = 2;
    conds.nScanTime = 4;
    // 31 alarms in two languages make 62 groups of four limits each.
    for (int g = 0; g < 62; ++g) {
        WordAlarmLimits limits;
        for (int k = 0; k < 4; ++k) {
            limits.limit[k].sMessage = QStringLiteral("C%1.%2").arg(g).arg(k);
            limits.limit[k].nDataType = 6;
            limits.limit[k].bUse = k != 2;
        }
        limits.limit[0].sLimit = QStringLiteral("12.5");
        limits.limit[1].sLimit = QStringLiteral("abc");
        conds.limits << limits;
    }
    compile();
    const QByteArray texts = file("AlarmMuti.dat");
    const QByteArray para = file("AlarmPara.dat");
    // 511 x 2 bit texts take 51100 bytes and 31 x 2 x 4 condition texts take 12400, together
    // 63500.
    ASSERT_EQ(texts.size(), 63500);
    ASSERT_EQ(para.size(), 47840);
    EXPECT_EQ(texts.mid(50 * 3, 3), QByteArray("b1\0", 3));
    EXPECT_EQ(texts.mid(51100, 6), QByteArray("C0.0\0\0", 6));
    EXPECT_EQ(texts.mid(51100 + (5 * 2 + 1) * 4 * 50 + 2 * 50, 6), QByteArray("C11.2\0", 6)); // alarm 5, language 1
    EXPECT_EQ(byteAt(para, 1), 3);
    EXPECT_EQ(byteAt(para, 3), 2);
    EXPECT_EQ(u16At(para, 4), 511);
    EXPECT_EQ(u32At(para, 38956), 1u);
    EXPECT_EQ(byteAt(para, 44 + 76), 0); // language 0 unused, language 1 used
    EXPECT_EQ(u16At(para, 44 + 2), 0);
    // The table has room for 512 records, and the last one is unused here: 44 + 512 x 76 = 38956,
    // where the next field begins.
    EXPECT_EQ(para.mid(44 + 511 * 76, 76), QByteArray(76, '\0'));
    const int c = 38960;
    EXPECT_EQ(byteAt(para, c), 1);
    EXPECT_EQ(byteAt(para, c + 1), 31);
    EXPECT_EQ(byteAt(para, c + 2), 4);
    // A condition alarm takes 276 bytes: 20 in front and four limits of 64. Within a limit the use
    // flag is at 0, the data type at 1, the value at 4 and the text at 12.
    const int alarm2 = c + 44 + 2 * 276 + 20;
    EXPECT_EQ(byteAt(para, alarm2), 1);
    EXPECT_EQ(byteAt(para, alarm2 + 1), 6);
    EXPECT_EQ(f64At(para, alarm2 + 4), 12.5);
    // The limit "abc" is no number and compiles as 0.0.
    EXPECT_EQ(f64At(para, alarm2 + 64 + 4), 0.0);
    EXPECT_EQ(byteAt(para, alarm2 + 128), 0);
    EXPECT_EQ(para.mid(alarm2 + 64 * 3 + 12, 5), QByteArray("C4.3\0", 5)); // group 2 × 2 languages
}

TEST_F(SystemCompileTest, DamagedAlarmCountsStayInsideTheRecords)
{
    // Counts above the room of 512 bit or 32 condition alarms, and counts above the messages or
    // groups the project really holds. 70000 is also too large for the 16-bit count, where it
    // would look like 4464.
    const struct { int bitCount; int bitMessages; int condCount; int condGroups; } cases[] = {
        {600, 600, 0, 0}, {10, 3, 0, 0}, {0, 0, 40, 40}, {0, 0, 5, 2}, {70000, 0, 255, 0},
    };
    fake.sys.model.languageCount = 1;
    for (const auto &c : cases) {
        fake.data.bitAlarm = BitAlarmZone();
        fake.data.condAlarm = CondAlarmZone();
        fake.data.bitAlarm.nReadLen = c.bitCount;
        fake.data.bitAlarm.nLanCount = 1;
        fake.data.bitAlarm.messages.resize(c.bitMessages);
        fake.data.bitAlarm.sJumpScreens.resize(c.bitMessages);
        fake.data.bitAlarm.sBackScreens.resize(c.bitMessages);
        fake.data.condAlarm.nReadLen = c.condCount;
        fake.data.condAlarm.nLanCount = 1;
        fake.data.condAlarm.limits.resize(c.condGroups);
        fake.ok = true;
        compile();
        EXPECT_FALSE(fake.ok) << c.bitCount << " " << c.condCount;
        const QByteArray para = file("AlarmPara.dat");
        ASSERT_EQ(para.size(), 47840);
        EXPECT_LE(u16At(para, 4), 512);
        EXPECT_LE(byteAt(para, 38961), 32);
        // With one language this is at most 512 bit texts and 32 x 4 condition texts, 32000 bytes.
        EXPECT_LE(file("AlarmMuti.dat").size(), 50 * (512 + 4 * 32));
    }
}

// The texts are laid out by the project's language count, whatever count a zone was entered
// with: a language the zone has no message for gets an empty slot, one it has beyond the
// project's is left out.
TEST_F(SystemCompileTest, AlarmTextsFollowTheProjectsLanguageCount)
{
    // The project has more languages than the zone, as many, fewer, or the zone has none. In the
    // third case the texts must still be found by the zone's own count: alarm 1 begins at stored
    // message 2, and a step of one language would fetch "B0L1" for it.
    const struct { int project; int stored; } cases[] = {{3, 2}, {2, 2}, {1, 2}, {2, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.project << " languages, zones entered with " << c.stored);
        fake.sys.model.languageCount = qint16(c.project);
        BitAlarmZone &bits = fake.data.bitAlarm;
        bits = BitAlarmZone();
        bits.sJumpScreens.clear();
        bits.sBackScreens.clear();
        bits.nReadLen = 2;
        bits.nLanCount = c.stored;
        for (int a = 0; a < 2; ++a) {
            for (int l = 0; l < c.stored; ++l)
                bits.messages << BitAlarmMessage{true, QStringLiteral("B%1L%2").arg(a).arg(l)};
            bits.sJumpScreens << QStringLiteral("未使用");
            bits.sBackScreens << QStringLiteral("未使用");
        }
        CondAlarmZone &conds = fake.data.condAlarm;
        conds = CondAlarmZone();
        conds.nReadLen = 1;
        conds.nLanCount = c.stored;
        for (int l = 0; l < c.stored; ++l) {
            WordAlarmLimits limits;
            for (int k = 0; k < 4; ++k)
                limits.limit[k].sMessage = QStringLiteral("C%1.%2").arg(l).arg(k);
            conds.limits << limits;
        }
        fake.ok = true;
        compile();
        EXPECT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();
        const QByteArray texts = file("AlarmMuti.dat");
        // Two bit alarms and one condition alarm with four limits, in each project language: 900
        // bytes for three languages.
        ASSERT_EQ(texts.size(), 50 * (2 * c.project + 4 * c.project));
        // Takes the text before the first zero byte, so an empty slot compares as an empty string.
        const auto slot = [&](int i) { return QString::fromLatin1(texts.mid(50 * i, 50)).section(QChar(0), 0, 0); };
        // With three project languages and two stored, alarm 1 in language 2 is slot 5 and has to
        // be empty.
        for (int a = 0; a < 2; ++a)
            for (int l = 0; l < c.project; ++l)
                EXPECT_EQ(slot(a * c.project + l), l < c.stored ? QStringLiteral("B%1L%2").arg(a).arg(l) : QString())
                    << a << " " << l;
        // The condition texts follow all the bit texts. With three languages, limit 2 in language
        // 1 is slot 6 + 4 + 2 = 12.
        for (int l = 0; l < c.project; ++l)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(slot(2 * c.project + 4 * l + k), l < c.stored ? QStringLiteral("C%1.%2").arg(l).arg(k) : QString())
                    << l << " " << k;
        const QByteArray para = file("AlarmPara.dat");
        // The settings file holds one text per bit alarm, that of the first language; this is the
        // record of alarm 1.
        EXPECT_EQ(QString::fromLatin1(para.mid(44 + 76 + 24, 50)).section(QChar(0), 0, 0),
                  c.stored > 0 ? QStringLiteral("B1L0") : QString());
    }
}

// The panel keeps the text table in one 131,072-byte flash block: a table that would be cut
// there fails the compile, naming the limit.
TEST_F(SystemCompileTest, AlarmTextsBeyondThePanelsTextAreaFailTheCompile)
{
    g_bEnglish = 1;
    fake.sys.model.languageCount = 5;
    // 5 languages x (bit alarms + 4 x 6 condition alarms) slots of 50 bytes: 131,000 bytes for
    // 500 bit alarms, 131,250 for 501.
    for (const int bitAlarms : {500, 501}) {
        SCOPED_TRACE(bitAlarms);
        BitAlarmZone &bits = fake.data.bitAlarm;
        bits = BitAlarmZone();
        bits.sJumpScreens.clear();
        bits.sBackScreens.clear();
        bits.nReadLen = bitAlarms;
        bits.nLanCount = 5;
        // The messages stay empty. Slots have a fixed size, so the counts alone decide how large
        // the table gets.
        bits.messages.resize(bitAlarms * 5);
        bits.sJumpScreens.resize(bitAlarms);
        bits.sBackScreens.resize(bitAlarms);
        CondAlarmZone &conds = fake.data.condAlarm;
        conds = CondAlarmZone();
        conds.nReadLen = 6;
        conds.nLanCount = 5;
        conds.limits.resize(30);
        fake.ok = true;
        fake.messages.clear();
        compile();
        const int bytes = 50 * 5 * (bitAlarms + 4 * 6);
        // The file is written in full even when it is too large; the failure shows in ok and in
        // the message.
        EXPECT_EQ(file("AlarmMuti.dat").size(), bytes);
        const bool fits = bytes <= 131072;
        EXPECT_EQ(fake.ok, fits);
        EXPECT_EQ(fake.count(MSG_ERROR), fits ? 0 : 1);
        if (!fits) {
            EXPECT_TRUE(fake.messages.join('\n').contains(
                QStringLiteral("The alarm texts take 131250 bytes (5 languages), more than the 131072 bytes of the "
                               "panel's alarm text area")))
                << fake.messages.join('\n').toStdString();
        }
    }
    g_bEnglish = 0;
}

// The compile folder is the program's, shared by every project compiled in it: a data log or a
// recipe file that an earlier project's compile left would be downloaded with a project that has
// none, and the panel would sample and write that project's addresses.
TEST_F(SystemCompileTest, AProjectWithoutDataLogOrRecipesLeavesNoEarlierProjectsFiles)
{
    DataLogGroup log;
    log.bUsed = true;
    log.nSampleLen = 1;
    log.channels.resize(1);
    fake.data.dataLogs = {log};
    fake.data.recipes = {RecipeInfo()};
    fake.data.recipes[0].sRecipeNames = {QStringLiteral("RECIPE1")};
    fake.data.recipes[0].sRecipeRows = {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}};
    compile();
    // The two files have to exist first, or their absence after the second compile would prove
    // nothing.
    ASSERT_TRUE(exists("Collect.dat"));
    ASSERT_TRUE(exists("Recipe.dat"));

    fake.data.dataLogs.clear();
    fake.data.recipes.clear();
    compile();
    EXPECT_FALSE(exists("Collect.dat"));
    EXPECT_FALSE(exists("Recipe.dat"));
    EXPECT_TRUE(fake.ok) << fake.messages.join('\n').toStdString();
    EXPECT_EQ(file("SysPara.dat").size(), 4990);
}

// --- Recipe.dat ------------------------------------------------------------------------------

TEST_F(SystemCompileTest, RecipeDefaults)
{
    compile();
    EXPECT_FALSE(exists("Recipe.dat"));

    RecipeInfo group;
    // The name field has 20 bytes, so the last five letters are cut.
    group.sRecipeName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"); // 25 bytes
    group.sRecipeNames = {QStringLiteral("RECIPE1")};
    group.sRecipeRows = {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("65535")}};
    fake.data.recipes = {group};
    compile();
    const QByteArray b = file("Recipe.dat");
    // A head of 104 bytes, 200 names of 20 bytes and 200 x 512 values of two bytes: 4104 + 204800
    // = 208904.
    ASSERT_EQ(b.size(), 208904);
    const quint8 head[] = {1, 0, 1, 0, 0, 0, 1, 0, 4, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(byteAt(b, i), head[i]) << i;
    EXPECT_EQ(b.mid(10, 20), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(b.mid(104, 20), QByteArray("RECIPE1").leftJustified(20, '\0'));
    EXPECT_EQ(u16At(b, 4104), 1);
    EXPECT_EQ(u16At(b, 4104 + 6), 65535);
    // The recipe has four values, so the word behind them is unused and has to be zero.
    EXPECT_EQ(u16At(b, 4104 + 8), 0);
    CompiledAddr addr{};
    // The expected address comes from compileAddress itself, so this test fixes where the address
    // is stored and not how it is encoded. Its 12 bytes are followed by 24 zero bytes.
    ASSERT_TRUE(compileAddress({}, nullptr, group.sWRecipeAddr, &addr, AddrUseArgs{5, 0, 0, 0, 12}));
    EXPECT_EQ(b.mid(32, 36), QByteArray(reinterpret_cast<const char *>(&addr), 12) + QByteArray(24, '\0'));
    EXPECT_TRUE(fake.ok);
}

TEST_F(SystemCompileTest, RecipeValueEncodings)
{
    // Values of 32 bits are stored low word first: 3000000000 is 0xB2D05E00 and gives 0x5E00,
    // 0xB2D0. A text that does not fit its type gives 0 and is not cut: 70000 as type 0 is 0, not
    // 4464. Types 0 and 2 take one word, the others two.
    const struct { int type; const char *text; std::vector<quint16> words; } cases[] = {
        {3, "-2", {0xFFFE, 0xFFFF}},         {3, "2147483648", {0, 0}},       {1, "3000000000", {0x5E00, 0xB2D0}},
        {1, "4294967295", {0xFFFF, 0xFFFF}}, {1, "4294967296", {0, 0}},       {1, "-1", {0, 0}},
        {0, "70000", {0}},                   {0, "65535", {0xFFFF}},          {2, "-5", {0xFFFB}},
        {2, "40000", {0}},                   {4, "1.5", {0x0000, 0x3FC0}},    {4, "x", {0, 0}},
        {0, "12ab", {0}},
    };
    for (const auto &c : cases) {
        RecipeInfo group;
        group.nDataType = c.type;
        group.nRecipeLen = 2;
        group.nRecipeTotalNum = 2;
        group.sRecipeNames = {QStringLiteral("R0"), QStringLiteral("R1")};
        group.sRecipeRows = {{QStringLiteral("7"), QStringLiteral("7")},
                             {QString::fromLatin1(c.text), QStringLiteral("7")}};
        fake.data.recipes = {group};
        compile();
        const QByteArray b = file("Recipe.dat");
        // The value under test is the first of recipe 1, so two values of recipe 0 lie before it.
        // That is 4 bytes for types of one word and 8 for types of two, and a wrong width shows as
        // a wrong place.
        const int start = 4104 + 2 * 2 * int(c.words.size()); // recipe 1
        for (size_t w = 0; w < c.words.size(); ++w)
            EXPECT_EQ(u16At(b, start + 2 * int(w)), c.words[w]) << c.type << " " << c.text;
    }
}

TEST_F(SystemCompileTest, RecipeSizes)
{
    // The largest table the file holds: 200 recipes of 512 one-word values. Each recipe is filled
    // with its number plus one, so the very last word has to be 200.
    RecipeInfo full;
    full.nRecipeLen = 512;
    full.nRecipeTotalNum = 200;
    for (int r = 0; r < 200; ++r) {
        full.sRecipeNames << QStringLiteral("RECIPE%1").arg(r);
        full.sRecipeRows << QStringList(512, QString::number(r + 1));
    }
    fake.data.recipes = {full};
    compile();
    QByteArray b = file("Recipe.dat");
    EXPECT_TRUE(fake.ok);
    EXPECT_EQ(u16At(b, 4104), 1);
    EXPECT_EQ(u16At(b, 208904 - 2), 200);
    EXPECT_EQ(b.mid(104 + 199 * 20, 10), QByteArray("RECIPE199\0", 10));

    // One recipe too many, a full table in a type of two words that would need twice the room, and
    // three names with only one row of values. Each fails the compile, and the file still has its
    // fixed size.
    const struct { int names; int rows; int length; int type; } damaged[] = {
        {201, 201, 4, 0}, {200, 200, 512, 4}, {3, 1, 4, 0},
    };
    for (const auto &d : damaged) {
        RecipeInfo group;
        group.nRecipeLen = d.length;
        group.nDataType = d.type;
        group.nRecipeTotalNum = d.names;
        for (int r = 0; r < d.names; ++r)
            group.sRecipeNames << QStringLiteral("R");
        for (int r = 0; r < d.rows; ++r)
            group.sRecipeRows << QStringList(d.length, QStringLiteral("9"));
        fake.data.recipes = {group};
        fake.ok = true;
        compile();
        EXPECT_FALSE(fake.ok) << d.names << " " << d.length;
        EXPECT_EQ(file("Recipe.dat").size(), 208904);
    }
}

} // namespace
