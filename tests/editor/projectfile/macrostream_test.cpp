// The macro records' stored form and the macro part of the project file.

#include <gtest/gtest.h>

#include "macrolib.h"
#include "macrostream.h"
#include "tvndatastream.h"

namespace {

// The address is only flagged as default, so two calls with the same arguments give equal
// variables, which the comparisons of whole lists below rely on.
MacroVar var(const QString &name, int type, int mode, int length)
{
    MacroVar v;
    v.name = name;
    v.addr.setDefault(true);
    v.dataType = type;
    v.rwMode = mode;
    v.length = length;
    return v;
}

QByteArray saved(const MacroLib &lib)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    lib.save(out);
    return bytes;
}

// QByteArray's == holds a null array equal to an empty one, so isNull is compared separately: a
// digest that was never set must not come back as a set but empty one.
bool sameLib(const MacroLib &a, const MacroLib &b)
{
    return a.code() == b.code() && a.funcNames == b.funcNames && a.isCompiled() == b.isCompiled()
        && a.libName == b.libName && a.isMacro == b.isMacro && a.md5() == b.md5() && a.md5().isNull() == b.md5().isNull()
        && a.variables() == b.variables();
}

TEST(MacroStream, DefaultRecordRoundTrips)
{
    const MacroLib lib;
    const QByteArray bytes = saved(lib);
    MacroLib back;
    // The old name must be overwritten by the stored empty one; a load that skipped empty fields
    // would leave "stale" and fail the comparison.
    back.libName = QStringLiteral("stale");
    TvnDataStream in(bytes);
    ASSERT_TRUE(back.load(in));
    // Load has to use up exactly what save wrote, since records stand back to back in the macro
    // part and a leftover byte would shift the next one.
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(sameLib(back, lib));
    EXPECT_TRUE(back.md5().isNull());
}

TEST(MacroStream, FieldOrderAndCompiledRecordRoundTrip)
{
    MacroLib lib;
    lib.setCode(QStringLiteral("void Macro_Entry( ) {}"));
    lib.funcNames = {QStringLiteral("f1"), QStringLiteral("f2")};
    lib.libName = QStringLiteral("pump");
    lib.isMacro = true;
    lib.setMd5(QByteArray(16, '\x5a'));
    lib.setCompiled(true);
    // The remainders vary type over 0 to 7 and mode over 0 to 2: v10 gets type 2, mode 1 and
    // length 11, so swapped fields show up.
    for (int i = 0; i < 25; ++i)
        lib.addVariable(var(QStringLiteral("v%1").arg(i), i % 8, i % 3, i + 1));
    const QByteArray bytes = saved(lib);

    // Source first, the name fourth; the variable count after the digest.
    TvnDataStream in(bytes);
    QString code, name;
    QStringList funcs;
    bool compiled = false, isMacro = false;
    QByteArray md5;
    // The width matters: the count is read as the four bytes stored, or the first variable's
    // address would start at the wrong place.
    qint32 count = 0;
    in >> code >> funcs >> compiled >> name >> isMacro >> md5 >> count;
    EXPECT_EQ(code, lib.code());
    EXPECT_EQ(name, QStringLiteral("pump"));
    EXPECT_TRUE(compiled);
    EXPECT_EQ(md5, QByteArray(16, '\x5a'));
    EXPECT_EQ(count, 25);
    // Within a variable: address, data type, read/write mode, name, length.
    PlcAddr addr;
    qint32 type = -1, mode = -1, length = -1;
    QString varName;
    in >> addr >> type >> mode >> varName >> length;
    EXPECT_EQ(varName, QStringLiteral("v0"));
    EXPECT_EQ(length, 1);

    MacroLib back;
    TvnDataStream again(bytes);
    ASSERT_TRUE(back.load(again));
    EXPECT_TRUE(sameLib(back, lib));
    // Saving the loaded record again also catches differences in fields that sameLib does not
    // compare.
    EXPECT_EQ(saved(back), bytes);

    // Clearing the flag forgets the digest, and both survive a round trip that way.
    back.setCompiled(false);
    MacroLib cleared;
    TvnDataStream third(saved(back));
    ASSERT_TRUE(cleared.load(third));
    EXPECT_FALSE(cleared.isCompiled());
    EXPECT_TRUE(cleared.md5().isEmpty());
}

TEST(MacroStream, RecordCutInsideTheTextListFails)
{
    MacroLib lib;
    lib.funcNames = {QStringLiteral("alpha"), QStringLiteral("beta")};
    lib.libName = QStringLiteral("lib");
    QByteArray bytes = saved(lib);
    // code (4 bytes for an empty text), count (4), "alpha" (4 + 10), half of "beta".
    bytes.truncate(4 + 4 + 14 + 6);
    MacroLib back;
    TvnDataStream in(bytes);
    EXPECT_FALSE(back.load(in));
    EXPECT_TRUE(back.libName.isEmpty());
}

TEST(MacroStream, EmptyMacroPartIsEightZeroBytes)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    writeMacroPart(out, {}, {});
    EXPECT_EQ(bytes, QByteArray(8, '\0'));
}

TEST(MacroStream, MacroPartRoundTripsAndKeepsItsPlace)
{
    QVector<MacroLib> libs(2);
    libs[0].libName = QStringLiteral("a");
    libs[1].libName = QStringLiteral("b");
    libs[1].isMacro = true;
    const QVector<MacroVar> vars = {var(QStringLiteral("g1"), 3, 2, 4), var(QStringLiteral("g2"), 7, 0, 1)};
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        writeMacroPart(out, libs, vars);
        // A marker behind the part: a reader that takes too much or too little gets another number
        // here.
        out << qint32(0x1234);
    }
    // Both lists start with the wrong size, so a reader that appended would end with 3 and 5
    // entries instead of 2 and 2.
    QVector<MacroLib> libsBack(1);
    QVector<MacroVar> varsBack(3);
    TvnDataStream in(bytes);
    ASSERT_TRUE(readMacroPart(in, libsBack, varsBack));
    ASSERT_EQ(libsBack.size(), 2);
    EXPECT_TRUE(sameLib(libsBack[1], libs[1]));
    EXPECT_EQ(varsBack, vars);
    qint32 after = 0;
    in >> after;
    EXPECT_EQ(after, 0x1234);
}

TEST(MacroStream, MoreRecordsThanAProjectKeeps)
{
    // The writer stores at most 100 records with a count that says so; a file that claims
    // more is read to its end, keeping the first 100, so what follows stays in place.
    QVector<MacroLib> libs(120);
    for (int i = 0; i < libs.size(); ++i)
        libs[i].libName = QString::number(i);
    QByteArray written;
    {
        TvnDataStream out(&written, QIODevice::WriteOnly);
        writeMacroPart(out, libs, {});
    }
    TvnDataStream in(written);
    qint32 count = 0;
    in >> count;
    // A count of 120 before only 100 records would make a reader take the variable part for
    // records.
    EXPECT_EQ(count, kMaxMacroLibs);

    QByteArray foreign;
    {
        TvnDataStream out(&foreign, QIODevice::WriteOnly);
        // Built by hand because writeMacroPart would cut the list to the limit.
        out << qint32(libs.size());
        for (const MacroLib &lib : libs)
            lib.save(out);
        // No variables, then the marker.
        out << qint32(0) << qint32(77);
    }
    QVector<MacroLib> back;
    QVector<MacroVar> vars;
    TvnDataStream reader(foreign);
    ASSERT_TRUE(readMacroPart(reader, back, vars));
    EXPECT_EQ(back.size(), kMaxMacroLibs);
    // Names are indexes, so "99" shows that the first hundred were kept and the last twenty
    // dropped.
    EXPECT_EQ(back.last().libName, QStringLiteral("99"));
    qint32 after = 0;
    reader >> after;
    EXPECT_EQ(after, 77);
}

TEST(MacroStream, NegativeCountIsDamage)
{
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        // The second count is valid, so only the negative first one can cause the failure; it must
        // not pass for an empty list.
        out << qint32(-1) << qint32(0);
    }
    QVector<MacroLib> libs;
    QVector<MacroVar> vars;
    TvnDataStream in(bytes);
    EXPECT_FALSE(readMacroPart(in, libs, vars));
}

} // namespace
