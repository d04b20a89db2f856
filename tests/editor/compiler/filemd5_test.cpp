#include "compilefilenames.h"
#include "filemd5.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An archive that spans several 4096-byte pieces and ends in a short one.
QByteArray archiveBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 10000; ++i)
        bytes.append(char((i * 7 + 3) & 0xff));
    return bytes;
}

class CompiledFileDigest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QLatin1String(CompileFileNames::COMPILE_DIR)));
        archive = CompileFileNames::inWorkDir(dir.path(), CompileFileNames::LOADTVN_FILE);
        ASSERT_TRUE(writeFile(archive, archiveBytes()));
    }

    QTemporaryDir dir;
    QString archive;
};

TEST_F(CompiledFileDigest, DigestIsTheMd5OfTheWholeFile)
{
    const QByteArray digest = fileMd5(archive);
    EXPECT_EQ(digest.size(), 16);
    EXPECT_EQ(digest, QCryptographicHash::hash(archiveBytes(), QCryptographicHash::Md5));

    const QString empty = dir.filePath(QStringLiteral("empty.bin"));
    ASSERT_TRUE(writeFile(empty, QByteArray()));
    EXPECT_EQ(fileMd5(empty).toHex(), QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_TRUE(fileMd5(dir.filePath(QStringLiteral("missing.tvn"))).isEmpty());
}

TEST_F(CompiledFileDigest, AChangedByteAnywhereInTheArchiveIsDetected)
{
    const QByteArray recorded = fileMd5(archive);
    ASSERT_TRUE(compiledFileMd5(recorded, archive));

    // A byte in the first piece, one in a middle piece and the very last byte.
    for (int at : {0, 5000, 9999}) {
        QByteArray changed = archiveBytes();
        changed[at] = char(changed[at] ^ 0x01);
        ASSERT_TRUE(writeFile(archive, changed));
        EXPECT_FALSE(compiledFileMd5(recorded, archive)) << "byte " << at;
    }
    // A cut archive and one with a byte more.
    ASSERT_TRUE(writeFile(archive, archiveBytes().left(9999)));
    EXPECT_FALSE(compiledFileMd5(recorded, archive));
    ASSERT_TRUE(writeFile(archive, archiveBytes() + '\0'));
    EXPECT_FALSE(compiledFileMd5(recorded, archive));

    // The identical archive written back matches again.
    ASSERT_TRUE(writeFile(archive, archiveBytes()));
    EXPECT_TRUE(compiledFileMd5(recorded, archive));
}

TEST_F(CompiledFileDigest, NoRecordedDigestOrNoArchiveNeverMatches)
{
    EXPECT_FALSE(compiledFileMd5(QByteArray(), archive));
    const QByteArray recorded = fileMd5(archive);
    ASSERT_TRUE(QFile::remove(archive));
    EXPECT_FALSE(compiledFileMd5(recorded, archive));
    // A digest of another length never equals the file's.
    ASSERT_TRUE(writeFile(archive, archiveBytes()));
    EXPECT_FALSE(compiledFileMd5(recorded.left(8), archive));
}

} // namespace
