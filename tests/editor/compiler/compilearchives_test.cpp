/*
 * Packs a scratch compile folder through CompileArchives and checks what lands on disk: load.tvn
 * is read back with QuaZip, while compile.bin is compared with length-prefixed records built here
 * by hand. The fixture starts each test with only a subfolder and a dot file, neither of which may
 * reach an archive. Expected orders are taken from the folder at run time, because the file system
 * decides them.
 */
#include "compilearchives.h"

#include "filemd5.h"
#include "gb2312codec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include "testfiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The regular, not hidden files of a folder in the order the file system itself lists them.
QStringList listedOrder(const QString &folder)
{
    QStringList names;
    // The iterator promises no sorted order, whereas QDir would sort by name unless told
    // otherwise.
    for (const auto &entry : std::filesystem::directory_iterator(folder.toStdString())) {
        const QString name = QString::fromStdString(entry.path().filename().string());
        if (entry.is_regular_file() && !name.startsWith(QLatin1Char('.')))
            names.append(name);
    }
    return names;
}

// Every entry of a ZIP archive, name to contents, in archive order, read by the ZIP library.
QList<QPair<QString, QByteArray>> zipEntries(const QString &path)
{
    QList<QPair<QString, QByteArray>> entries;
    QuaZip zip(path);
    zip.setFileNameCodec("UTF-8");
    // An unreadable archive yields an empty list, so the caller's size assertion stops the test
    // before it indexes entries.
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            break;
        entries.append({zip.getCurrentFileName(), entry.readAll()});
    }
    return entries;
}

QByteArray u32le(quint32 v)
{
    // The low byte comes first on every host: 10 becomes 0A 00 00 00.
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

class CompileFolderArchives : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion here makes GoogleTest skip the test body, so no test runs on a
        // half-built folder.
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/compile");
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
        ASSERT_TRUE(writeFile(folder + QStringLiteral("/sub/inner.dat"), "inner"));
        ASSERT_TRUE(writeFile(folder + QStringLiteral("/.hidden"), "hidden"));
    }

    // Takes Latin-1 names only; the test with a Chinese file name joins its path by hand.
    QString path(const char *name) const { return folder + QLatin1Char('/') + QLatin1String(name); }

    QTemporaryDir dir;
    QString folder;
};

// Both archives take the files in the order the folder lists them, unsorted: a small folder made
// here lists B.dat, written first, before A.dat.
TEST_F(CompileFolderArchives, ArchiveHoldsEveryFileOfTheFolderInListedOrderAndFlatFileLeavesThreeOut)
{
    // B.dat is empty on purpose: the ZIP must list it with no contents, the flat file must skip
    // it.
    const QMap<QString, QByteArray> files{{"B.dat", QByteArray()},
                                          {"A.dat", "0123456789"},
                                          {"HZ.bin", "font"},
                                          {"upLoad.tvr", "packed"},
                                          {"C.dat", "xyz"}};
    for (const char *name : {"B.dat", "A.dat", "HZ.bin", "upLoad.tvr", "C.dat"})
        ASSERT_TRUE(writeFile(path(name), files.value(QLatin1String(name))));
    // Listed before packing, since load.tvn would otherwise count as a sixth file.
    const QStringList listed = listedOrder(folder);
    ASSERT_EQ(listed.size(), 5);

    ASSERT_TRUE(CompileArchives::packLoadArchive(folder));
    const auto entries = zipEntries(path("load.tvn"));
    ASSERT_EQ(entries.size(), 5);
    for (int i = 0; i < listed.size(); ++i)
        EXPECT_EQ(entries[i], qMakePair(listed[i], files.value(listed[i]))) << i;

    // load.tvn now lies in the folder too, so this run also shows that the flat file leaves it
    // out.
    ASSERT_TRUE(CompileArchives::packCompileBin(folder));
    QByteArray expected;
    for (const QString &name : listed) {
        // The font, the packed project, the archive itself and empty files stay out.
        if (name == "HZ.bin" || name == "upLoad.tvr" || files.value(name).isEmpty())
            continue;
        // One record is name length, name, content length, contents. Counting characters as bytes
        // works because these names are plain ASCII.
        expected += u32le(quint32(name.size())) + name.toLatin1() + u32le(quint32(files.value(name).size()))
                    + files.value(name);
    }
    EXPECT_EQ(readFile(path("compile.bin")), expected);
    // Only A.dat (23 bytes) and C.dat (16 bytes) remain, 39 in all, which catches a loop above
    // that skips too much.
    EXPECT_EQ(expected.size(), 4 + 5 + 4 + 10 + 4 + 5 + 4 + 3);
}

TEST_F(CompileFolderArchives, FlatFileNamesAreGbBytesAndOnlyTheExactFontNameIsLeftOut)
{
    const QString chinese = QString::fromUtf8("画面.dat");
    ASSERT_TRUE(writeFile(folder + QLatin1Char('/') + chinese, "xy"));
    ASSERT_TRUE(writeFile(path("hz.bin"), "f"));
    ASSERT_TRUE(CompileArchives::packCompileBin(folder));
    const QByteArray gb = Gb2312Codec::fromUnicode(chinese);
    // Two bytes for each of the two Chinese characters plus four for ".dat"; UTF-8 would need ten.
    ASSERT_EQ(gb.size(), 8);
    const QByteArray hz = u32le(6) + "hz.bin" + u32le(1) + "f";
    const QByteArray picture = u32le(8) + gb + u32le(2) + "xy";
    EXPECT_EQ(readFile(path("compile.bin")), listedOrder(folder).first() == "hz.bin" ? hz + picture : picture + hz);
}

TEST_F(CompileFolderArchives, NothingToPackWritesNoFlatFile)
{
    // SetUp left just the subfolder and the dot file, so there is no record to write.
    EXPECT_FALSE(CompileArchives::packCompileBin(folder));
    EXPECT_FALSE(QFile::exists(path("compile.bin")));
    EXPECT_FALSE(CompileArchives::packLoadArchive(dir.path() + QStringLiteral("/missing")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/missing/load.tvn")));
}

TEST_F(CompileFolderArchives, ArchiveIsReproducibleAndItsDigestFollowsEveryByte)
{
    QByteArray big;
    for (int i = 0; i < 50000; ++i)
        big.append(char((i * 31) & 0xff));
    ASSERT_TRUE(writeFile(path("ControlPixel.dat"), big));
    ASSERT_TRUE(writeFile(path("AddrPara.dat"), "addresses"));

    ASSERT_TRUE(CompileArchives::packLoadArchive(folder));
    const QByteArray first = readFile(path("load.tvn"));
    const QByteArray digest = fileMd5(path("load.tvn"));
    // Shows that the digest fits the untouched archive; without this the mismatch at the end would
    // prove little.
    ASSERT_TRUE(compiledFileMd5(digest, path("load.tvn")));

    ASSERT_TRUE(QFile::remove(path("load.tvn")));
    ASSERT_TRUE(CompileArchives::packLoadArchive(folder));
    EXPECT_EQ(readFile(path("load.tvn")), first);

    // One changed byte of one compiled file, packed again: the recorded digest no longer fits.
    QFile file(path("ControlPixel.dat"));
    // ReadWrite keeps the other bytes, where WriteOnly alone would truncate the file. Byte 40000
    // holds 192 and becomes 193.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(40000));
    ASSERT_TRUE(file.putChar(char(big.at(40000) ^ 1)));
    // Closing flushes the buffered byte, so the next packing reads the changed file.
    file.close();
    ASSERT_TRUE(QFile::remove(path("load.tvn")));
    ASSERT_TRUE(CompileArchives::packLoadArchive(folder));
    EXPECT_FALSE(compiledFileMd5(digest, path("load.tvn")));
}

} // namespace
