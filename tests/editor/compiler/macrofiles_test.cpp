// The macro files the compile writes from real macro binaries in a working folder: the run
// file's head and binaries, the variable records, and the refusals that keep a compile from
// passing with macros the panel cannot run.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include "macrofiles.h"
#include "plcaddrfixture.h"
#include "sysparameter.h"
#include "systemcompilefake.h"

namespace {

// Feeds macro binaries and macro library entries to MacroFiles::writeMacroRun and writeMacroVar
// and checks the bytes of MarcoRun.dat and MarcoVar.dat that come out. The helpers fill
// fake.library and the script folder, run() and vars() make the call, and file() and exists() look
// at the result in the compile folder. Reports go through one callback into the fake, so a test
// can count errors and search their text. For run(), a test sets up both the library entry and its
// binary beforehand, unless the missing one is its subject.
class MacroFilesTest : public ::testing::Test
{
protected:
    // Both subfolders exist before any test writes to them. The single link holds the only device,
    // so addresses on DEV4 compile and one on another device name is refused.
    MacroFilesTest()
    {
        QDir(dir.path()).mkpath(QStringLiteral("compile"));
        QDir(dir.path()).mkpath(QStringLiteral("script"));
        links = {fixtureLink(0, {compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 4)})};
        report = [this](const QString &text, MSG_TYPE type) { fake.emitInformation(text, type); };
    }
    // Replaces any earlier binary of that name, which lets a test change the size between runs.
    // The bytes step by 7 from the length of the name: "Pump" gives 4, 11, 18 and so on, so
    // shifted content does not compare equal.
    void binary(const QString &name, int size)
    {
        QFile f(dir.path() + QStringLiteral("/script/") + name + QStringLiteral(".bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 7 + name.size());
        ASSERT_EQ(f.write(bytes), size);
    }
    // The returned reference points into fake.library, so finish with it before adding the next
    // macro.
    MacroLib &macro(const QString &name, bool compiled = true, bool isMacro = true)
    {
        fake.addMacro(name);
        fake.library.last().isMacro = isMacro;
        fake.library.last().setCompiled(compiled);
        return fake.library.last();
    }
    // The name starts out as the address text; a test that looks for the variable's name in a
    // message sets its own.
    static MacroVar var(const PlcAddr &addr, int dataType, int rwMode, int length = 1)
    {
        MacroVar v;
        v.name = addr.sText;
        v.addr = addr;
        v.dataType = dataType;
        v.rwMode = rwMode;
        v.length = length;
        return v;
    }
    // The default limit of 1 << 30 bytes is far above any file built here, so the size check
    // matters only where a test passes a limit.
    int run(qint32 limit = 1 << 30)
    {
        return MacroFiles::writeMacroRun(&fake, dir.path(), fake.library, limit, report);
    }
    // Records addresses in the fixture's `used` map, which a test calling this repeatedly has to
    // clear itself.
    MacroFiles::VarResult vars()
    {
        return MacroFiles::writeMacroVar(&fake, dir.path(), fake.library, globals, links, &used, report);
    }
    QByteArray file(const char *name) const { return readWholeFile(dir.path() + QStringLiteral("/compile/") + name); }
    bool exists(const char *name) const { return QFile::exists(dir.path() + QStringLiteral("/compile/") + name); }

    QTemporaryDir dir;
    SystemCompileFake fake;
    QVector<LinkInfo> links;
    QVector<GlobalMacroInfo> globals;
    UsedAddrMap used;
    CompileReport report;
};

TEST_F(MacroFilesTest, OneBinaryBehindTheHead)
{
    macro(QStringLiteral("Pump"));
    binary(QStringLiteral("Pump"), 3000);
    // The head takes 1024 bytes and the binary follows directly: 1024 + 3000 = 4024.
    EXPECT_EQ(run(), 4024);
    const QByteArray b = file("MarcoRun.dat");
    ASSERT_EQ(b.size(), 4024);
    EXPECT_EQ(quint8(b[0]), 1);
    EXPECT_EQ(quint8(b[1]), 0xFF);
    EXPECT_EQ(quint8(b[2]), 0);
    // The binary's length is a little-endian 16-bit value in the head, here the bytes B8 0B for
    // 3000.
    EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 102), 3000);
    EXPECT_EQ(b.mid(1024), readWholeFile(dir.path() + QStringLiteral("/script/Pump.bin")));
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(MacroFilesTest, TheFirstHundredEntriesArePackedInListOrder)
{
    for (int i = 0; i < 150; ++i) {
        macro(QStringLiteral("m%1").arg(i), true, i % 2 == 0); // function libraries count alike
        binary(QStringLiteral("m%1").arg(i), 10 + i);
    }
    int total = 0;
    // The sizes run from 10 to 109 and add up to 5950, so the file has 6974 bytes; the 50 entries
    // after the hundredth add nothing.
    for (int i = 0; i < 100; ++i)
        total += 10 + i;
    EXPECT_EQ(run(), 1024 + total);
    const QByteArray b = file("MarcoRun.dat");
    EXPECT_EQ(quint8(b[0]), 100);
    int at = 1024;
    // Samples entries 0, 33, 66 and 99, the last being the final one packed. For entry 33 the
    // length 43 stands at 102 + 66 = 168, and its binary starts at 1024 + 330 + 528 = 1882.
    for (int i = 0; i < 100; i += 33) {
        EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 102 + 2 * i), 10 + i);
        at = 1024;
        for (int k = 0; k < i; ++k)
            at += 10 + k;
        EXPECT_EQ(b.mid(at, 10 + i), readWholeFile(dir.path() + QStringLiteral("/script/m%1.bin").arg(i))) << i;
    }
}

TEST_F(MacroFilesTest, RunFileLimits)
{
    // The model's macro file size: equal passes, one byte more is refused with the file kept;
    // a binary the 16-bit length cannot hold is refused before anything is written.
    struct Case {
        int size;
        qint32 limit;
        int result;
        bool written;
        int errors;
    };
    // 1024 + 2000 meets the limit of 3024 exactly and 2001 exceeds it by one. That overrun is told
    // by the return value alone, with no error reported, while the 65536-byte binary is both
    // refused and reported.
    const Case cases[] = {
        {2000, 3024, 3024, true, 0},
        {2001, 3024, MacroFiles::kRunTooLarge, true, 0},
        {65535, 1 << 30, 1024 + 65535, true, 0},
        {65536, 1 << 30, MacroFiles::kRunRefused, false, 1},
    };
    macro(QStringLiteral("Big"));
    for (const Case &c : cases) {
        // Without removing the previous case's file, exists() could not tell whether this run
        // wrote one.
        QFile::remove(dir.path() + QStringLiteral("/compile/MarcoRun.dat"));
        fake.messages.clear();
        binary(QStringLiteral("Big"), c.size);
        EXPECT_EQ(run(c.limit), c.result) << c.size;
        EXPECT_EQ(exists("MarcoRun.dat"), c.written) << c.size;
        EXPECT_EQ(fake.count(MSG_ERROR), c.errors) << c.size;
    }
}

TEST_F(MacroFilesTest, AMissingOrStrayBinaryFailsTheCompile)
{
    EXPECT_EQ(run(), 0); // no macros, no file
    EXPECT_FALSE(exists("MarcoRun.dat"));

    // The first macro is complete, so the refusal shows that one missing binary keeps the whole
    // run file from being written.
    macro(QStringLiteral("Here"));
    binary(QStringLiteral("Here"), 10);
    macro(QStringLiteral("Gone"), true, false); // a function library without its binary
    EXPECT_EQ(run(), MacroFiles::kRunRefused);
    EXPECT_FALSE(exists("MarcoRun.dat"));
    ASSERT_EQ(fake.count(MSG_ERROR), 1);
    EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("Gone")));

    // A name that would lead out of the script folder is not read.
    fake.library.last().libName = QStringLiteral("../compile/x");
    // The file really exists where the name leads, so the refusal comes from the name and not from
    // a failed open.
    QFile outside(dir.path() + QStringLiteral("/compile/x.bin"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("abc");
    outside.close();
    EXPECT_EQ(run(), MacroFiles::kRunRefused);

    // With the bad entry gone, the remaining macro is valid again and the failing write is the
    // only cause left for the refusal.
    fake.library.removeLast();
    fake.failWrites = true;
    fake.messages.clear();
    EXPECT_EQ(run(), MacroFiles::kRunRefused);
    EXPECT_EQ(fake.count(MSG_ERROR), 1);
}

TEST_F(MacroFilesTest, VariableRecordsOfTheCompiledMacros)
{
    MacroLib &first = macro(QStringLiteral("Global"));
    // Data type, read/write mode and length differ in each variable, so a mixed-up field shows in
    // the record.
    first.setVariables({var(plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 100), 3, 0),
                        var(plcAddr(QStringLiteral("DEV4"), QStringLiteral("M"), 7), 0, 1),
                        var(plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 200), 7, 2, 3)});
    macro(QStringLiteral("NotBuilt"), false).setVariables({var(plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 1), 1, 0)});
    macro(QStringLiteral("Library"), true, false);
    macro(QStringLiteral("Local")).setVariables({var(plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 300), 1, 0)});
    macro(QStringLiteral("Empty"));
    GlobalMacroInfo g;
    g.sMacroName = QStringLiteral("Global");
    globals = {g};

    ASSERT_EQ(vars(), MacroFiles::VarResult::Written);
    const QByteArray b = file("MarcoVar.dat");
    // A record has a fixed size of 904 bytes, 4 of head and 25 slots of 36, however few variables
    // it holds. NotBuilt and the function library get no record.
    ASSERT_EQ(b.size(), 3 * 904); // Global, Local, Empty back to back
    EXPECT_EQ(quint8(b[2]), 3);
    struct Want {
        int entry;
        char area;
        quint8 words, rw, type;
        quint32 address;
    };
    // The word count covers the whole variable: type 3 takes 2 words, and type 7 with length 3
    // takes 6.
    const Want wants[] = {{0, 'D', 2, 0, 3, 100}, {1, 'M', 1, 1, 0, 7}, {2, 'D', 6, 2, 7, 200}};
    for (const Want &w : wants) {
        // Slot 2, for example, starts at 4 + 72 = 76 within the first record.
        const QByteArray e = b.mid(4 + 36 * w.entry, 36);
        EXPECT_EQ(quint8(e[0]), 1) << w.entry; // a device on the link numbered 0
        EXPECT_EQ(e[1], w.area) << w.entry;
        EXPECT_EQ(quint8(e[2]), 4) << w.entry;
        EXPECT_EQ(quint8(e[3]), w.words) << w.entry;
        EXPECT_EQ(quint8(e[5]), w.rw) << w.entry;
        EXPECT_EQ(quint8(e[6]), w.type) << w.entry;
        EXPECT_EQ(qFromLittleEndian<quint32>(e.constData() + 8), w.address) << w.entry;
    }
    // The variable count is the third byte of each record: Local's is at 906, and Empty's at 1810
    // is 0 although its record is still written.
    EXPECT_EQ(quint8(b[904 + 2]), 1);
    EXPECT_EQ(quint8(b[2 * 904 + 2]), 0);

    // Only the readable variables of the global macro are polled on every screen.
    ASSERT_EQ(used.size(), 2);
    QList<quint32> offsets;
    for (const UsedAddrEntry &r : used.values(QStringLiteral("DEV4"))) {
        EXPECT_EQ(r.useCode, 14u);
        offsets << r.offset;
    }
    // Sorted so that the comparison does not rest on the order in which the map returns its
    // entries. M 7 is absent because its mode is 1, and D 300 because Local is not a global macro.
    std::sort(offsets.begin(), offsets.end());
    EXPECT_EQ(offsets, (QList<quint32>{100, 200}));
}

// A variable whose device is gone from the project would read and write the panel's first
// register: the file is refused, naming the macro and the variable.
TEST_F(MacroFilesTest, AVariableWhoseAddressNoLongerCompilesRefusesTheFile)
{
    // A valid macro ahead of the bad one shows that no partial file is left behind.
    macro(QStringLiteral("Fine")).setVariables({var(plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 1), 1, 0)});
    MacroVar speed = var(plcAddr(QStringLiteral("GONE"), QStringLiteral("D"), 5), 1, 0);
    // Set apart from the address text, so the message must carry the variable's name to pass.
    speed.name = QStringLiteral("speed");
    macro(QStringLiteral("Mixer")).setVariables({speed});
    EXPECT_EQ(vars(), MacroFiles::VarResult::Refused);
    EXPECT_FALSE(exists("MarcoVar.dat"));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("Mixer"))) << fake.messages.first().toStdString();
    EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("speed")));
}

TEST_F(MacroFilesTest, TheTwentySixthVariableRefusesTheFileBeforeAnyAddressIsCompiled)
{
    GlobalMacroInfo g;
    g.sMacroName = QStringLiteral("Wide");
    globals = {g};
    // 25 variables fill the record exactly, 4 + 25 * 36 = 904; the 26th has no slot.
    for (int count : {25, 26}) {
        fake.library.clear();
        used.clear();
        QFile::remove(dir.path() + QStringLiteral("/compile/MarcoVar.dat"));
        QVector<MacroVar> list;
        for (int i = 0; i < count; ++i)
            list << var(plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), i * 10), 1, 0);
        macro(QStringLiteral("Fine")).setVariables(list.mid(0, 1));
        macro(QStringLiteral("Wide")).setVariables(list);
        if (count == 25) {
            EXPECT_EQ(vars(), MacroFiles::VarResult::Written);
            EXPECT_EQ(file("MarcoVar.dat").size(), 2 * 904);
            EXPECT_EQ(quint8(file("MarcoVar.dat")[904 + 2]), 25);
            // Each variable of the global macro has its own offset and mode 0, so all 25 are
            // recorded for polling. Fine's single variable is not, as that macro is not global.
            EXPECT_EQ(used.size(), 25);
        } else {
            EXPECT_EQ(vars(), MacroFiles::VarResult::TooManyVariables);
            EXPECT_FALSE(exists("MarcoVar.dat"));
            EXPECT_TRUE(used.isEmpty());
        }
    }
    fake.library.clear();
    macro(QStringLiteral("NotBuilt"), false);
    // With no compiled macro the result is an empty file, unlike run(), which leaves no file for
    // an empty library.
    EXPECT_EQ(vars(), MacroFiles::VarResult::Written);
    EXPECT_TRUE(exists("MarcoVar.dat"));
    EXPECT_EQ(file("MarcoVar.dat").size(), 0);
    fake.failWrites = true;
    EXPECT_EQ(vars(), MacroFiles::VarResult::Refused);
    // The messages are not cleared in this test, so a count of one also shows that
    // TooManyVariables came back without an error report.
    EXPECT_EQ(fake.count(MSG_ERROR), 1);
}

} // namespace
