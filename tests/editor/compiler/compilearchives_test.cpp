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

namespace {

// Every entry of a ZIP archive, name to contents, in archive order, read by the ZIP library.
QList<QPair<QString, QByteArray>> zipEntries(const QString &path)
{
    QList<QPair<QString, QByteArray>> entries;
    QuaZip zip(path);
    zip.setFileNameCodec("UTF-8");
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
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

class CompileFolderArchives : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/compile");
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
        ASSERT_TRUE(writeFile(folder + QStringLiteral("/sub/inner.dat"), "inner"));
        ASSERT_TRUE(writeFile(folder + QStringLiteral("/.hidden"), "hidden"));
    }

    QString path(const char *name) const { return folder + QLatin1Char('/') + QLatin1String(name); }

    QTemporaryDir dir;
    QString folder;
};

TEST_F(CompileFolderArchives, ArchiveHoldsEveryFileOfTheFolderByNameAndFlatFileLeavesThreeOut)
{
    ASSERT_TRUE(writeFile(path("B.dat"), QByteArray()));
    ASSERT_TRUE(writeFile(path("A.dat"), "0123456789"));
    ASSERT_TRUE(writeFile(path("HZ.bin"), "font"));
    ASSERT_TRUE(writeFile(path("upLoad.tvr"), "packed"));

    ASSERT_TRUE(CompileArchives::packLoadArchive(folder));
    const auto entries = zipEntries(path("load.tvn"));
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], qMakePair(QStringLiteral("A.dat"), QByteArray("0123456789")));
    EXPECT_EQ(entries[1], qMakePair(QStringLiteral("B.dat"), QByteArray()));
    EXPECT_EQ(entries[2], qMakePair(QStringLiteral("HZ.bin"), QByteArray("font")));
    EXPECT_EQ(entries[3], qMakePair(QStringLiteral("upLoad.tvr"), QByteArray("packed")));

    ASSERT_TRUE(CompileArchives::packCompileBin(folder));
    EXPECT_EQ(readFile(path("compile.bin")), u32le(5) + "A.dat" + u32le(10) + "0123456789");
}

TEST_F(CompileFolderArchives, FlatFileNamesAreGbBytesAndOnlyTheExactFontNameIsLeftOut)
{
    const QString chinese = QString::fromUtf8("画面.dat");
    ASSERT_TRUE(writeFile(folder + QLatin1Char('/') + chinese, "xy"));
    ASSERT_TRUE(writeFile(path("hz.bin"), "f"));
    ASSERT_TRUE(CompileArchives::packCompileBin(folder));
    const QByteArray gb = Gb2312Codec::fromUnicode(chinese);
    ASSERT_EQ(gb.size(), 8);
    EXPECT_EQ(readFile(path("compile.bin")), u32le(6) + "hz.bin" + u32le(1) + "f" + u32le(8) + gb + u32le(2) + "xy");
}

TEST_F(CompileFolderArchives, NothingToPackWritesNoFlatFile)
{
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
    ASSERT_TRUE(compiledFileMd5(digest, path("load.tvn")));

    ASSERT_TRUE(QFile::remove(path("load.tvn")));
    ASSERT_TRUE(CompileArchives::packLoadArchive(folder));
    EXPECT_EQ(readFile(path("load.tvn")), first);

    // One changed byte of one compiled file, packed again: the recorded digest no longer fits.
    QFile file(path("ControlPixel.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(40000));
    ASSERT_TRUE(file.putChar(char(big.at(40000) ^ 1)));
    file.close();
    ASSERT_TRUE(QFile::remove(path("load.tvn")));
    ASSERT_TRUE(CompileArchives::packLoadArchive(folder));
    EXPECT_FALSE(compiledFileMd5(digest, path("load.tvn")));
}

} // namespace
