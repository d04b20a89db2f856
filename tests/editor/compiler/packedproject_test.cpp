/*
 * Checks packing and unpacking of project files against real files in temporary folders. Payloads
 * come from writeFileEntry followed by writeResourceSection on one stream, or are streamed by hand
 * to reach cases such as odd folders and counts that do not match. The compressed payload goes to
 * disk and through unpack, and the tests then compare the UnpackResult, the files left behind and
 * the progress values. A payload holds the project entry, an end marker, the picture folder, a
 * count, and then the pictures' names and bytes.
 */
#include "packedproject.h"

#include "tvndatastream.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "testfiles.h"

#include <gtest/gtest.h>

using namespace PackedProject;

namespace {

// A packed file built record by record, for fixtures the packer would never write.
struct PackedFixture
{
    // Must stay declared before out: members are built in declaration order, and out takes the
    // address of this one.
    QByteArray payload;
    TvnDataStream out{&payload, QIODevice::WriteOnly};

    QByteArray compressed() const { return qCompress(payload, kCompressionLevel); }
};

// Unpacks into "<root>/bin" a packed project whose picture folder is `folder`, holding the picture
// "resource/<name>.png" and one whose name tries to climb out of the folder.
UnpackResult unpackIntoBin(const QString &root, const QString &folder, const QString &name)
{
    // The program folder sits one level below root, so a picture that climbed out of it would
    // still show up when root is listed.
    const QString program = root + QStringLiteral("/bin");
    EXPECT_TRUE(QDir().mkpath(program));
    PackedFixture f;
    f.out << QStringLiteral("begin save project") << QByteArray("prj") << QStringLiteral("end save project") << folder
          << qint32(2) << QStringLiteral("resource/%1.png").arg(name) << name.toLatin1()
          << QStringLiteral("resource/../../escape.png") << QByteArray("x");
    EXPECT_TRUE(writeFile(root + QStringLiteral("/in.tvr"), f.compressed()));
    return unpack(root + QStringLiteral("/in.tvr"), program + QStringLiteral("/p.xdh"), program, nullptr);
}

class PackedProjectFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        work = dir.path() + QStringLiteral("/program dir");
        ASSERT_TRUE(QDir().mkpath(work));
    }

    QString at(const QString &relative) const { return work + QLatin1Char('/') + relative; }

    QTemporaryDir dir;
    QString work;
    QList<int> progress;
    // Values of several unpack calls in one test add up in the same list.
    Progress record = [this](int v) { progress.append(v); };
};

TEST_F(PackedProjectFile, RoundTripGivesTheSameProjectAndPictures)
{
    // The length is given because the text holds a zero byte; without it the array would end after
    // 14 bytes.
    const QByteArray project = QByteArray("project bytes \0\xff with zeros", 27);
    ASSERT_TRUE(writeFile(at("compile/prj.bin"), project));
    ASSERT_TRUE(writeFile(at("resource/a.PNG"), "png-a"));
    ASSERT_TRUE(writeFile(at("resource/b.gif"), "gif-b"));
    ASSERT_TRUE(writeFile(at("resource/c.tvg"), "<svg/>"));

    PackedFixture f;
    writeFileEntry(f.out, at("compile/prj.bin"));
    int shown = 0;
    // A negative value asks for one step on from what is shown, so three pictures take shown from
    // 0 to 3.
    writeResourceSection(f.out, QStringLiteral("demo"),
                         {"resource/a.PNG", "resource/b.gif", "resource/c.tvg"}, work,
                         [&](int v) { shown = v < 0 ? shown + 1 : v; }, [&] { return shown; });
    EXPECT_EQ(shown, 3);
    ASSERT_TRUE(writeFile(at("demo.tvr"), f.compressed()));

    const UnpackResult r = unpack(at("demo.tvr"), at("demo.xdh"), work, record);
    EXPECT_TRUE(r.projectWritten);
    EXPECT_EQ(r.pictures, 3);
    EXPECT_EQ(readFile(at("demo.xdh")), project);
    EXPECT_EQ(readFile(at("Picture/demo/a.PNG")), QByteArray("png-a"));
    EXPECT_EQ(readFile(at("Picture/demo/b.gif")), QByteArray("gif-b"));
    EXPECT_EQ(readFile(at("Picture/demo/c.tvg")), QByteArray("<svg/>"));
    // One 0 comes first, then one value for each of the three pictures, in steps of 30.
    EXPECT_EQ(progress, (QList<int>{0, 0, 30, 60}));
}

TEST_F(PackedProjectFile, WrittenRecordsAreTheStreamsOwnEncodings)
{
    ASSERT_TRUE(writeFile(at("resource/empty.PNG"), QByteArray()));
    ASSERT_TRUE(writeFile(at("resource/one.PNG"), "1"));
    PackedFixture f;
    writeFileEntry(f.out, at("compile/missing.bin"));
    // Starting at 98 reaches the ceiling: the first picture sends -1 and moves shown to 99, after
    // which 99 itself is sent instead of a step.
    int shown = 98;
    QList<int> sent;
    // References are looked up by their last part in the resource folder, so x/y/one.PNG finds
    // resource/one.PNG. The missing gone.PNG still counts and becomes an empty name with no bytes
    // after it.
    writeResourceSection(f.out, QString(), {"x/y/one.PNG", "resource/gone.PNG", "resource/empty.PNG"}, work,
                         [&](int v) { sent.append(v); shown = v < 0 ? shown + 1 : v; }, [&] { return shown; });
    EXPECT_EQ(sent, (QList<int>{-1, 99, 99}));

    QByteArray expected;
    TvnDataStream e(&expected, QIODevice::WriteOnly);
    e << QString(QLatin1String("")) << QStringLiteral("end save project") << QStringLiteral("Picture/")
      << qint32(3) << QStringLiteral("resource/one.PNG") << QByteArray("1") << QString(QLatin1String(""))
      << QStringLiteral("resource/empty.PNG");
    expected += QByteArray::fromHex("ffffffff"); // an empty file reads as a null block
    EXPECT_EQ(f.payload, expected);
    // The missing project file leaves a name of length zero, not the ffffffff that a null string
    // is streamed as.
    EXPECT_EQ(f.payload.left(4), QByteArray::fromHex("00000000"));
}

TEST_F(PackedProjectFile, HostilePictureFoldersWriteNothingOutsideThePictureFolder)
{
    const char *folders[] = {"/tmp/abs", "Picture/..", "Picture/.", "", "Picture/a/b",
                             "../Picture/x", "Picture/..\\..", "picture/x", "Picture//x"};
    for (const char *folder : folders) {
        // A fresh root for each folder keeps the files of an earlier round out of the listing.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const UnpackResult r = unpackIntoBin(root.path(), QString::fromLatin1(folder), QStringLiteral("evil"));
        // A refused folder costs the pictures only; the project ahead of it in the payload is
        // still written.
        EXPECT_TRUE(r.projectWritten) << folder;
        EXPECT_TRUE(r.folderRefused) << folder;
        EXPECT_EQ(r.pictures, 0) << folder;
        EXPECT_EQ(filesBelow(root.path()), (QStringList{"bin/p.xdh", "in.tvr"})) << folder;
    }
}

// A project without a name packs its pictures under "Picture/" alone: they go into the picture
// folder itself, each under the last part of its name.
TEST_F(PackedProjectFile, ThePictureFolderOfAProjectWithoutANameIsThePictureFolderItself)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const UnpackResult r = unpackIntoBin(root.path(), QStringLiteral("Picture/"), QStringLiteral("pump"));
    EXPECT_TRUE(r.projectWritten);
    EXPECT_FALSE(r.folderRefused);
    // The climbing name counts as a picture too, since its last part, escape.png, is usable.
    EXPECT_EQ(r.pictures, 2);
    EXPECT_EQ(filesBelow(root.path()),
              (QStringList{"bin/Picture/escape.png", "bin/Picture/pump.png", "bin/p.xdh", "in.tvr"}));
}

TEST_F(PackedProjectFile, PictureNamesAreCutToTheirLastPartAndEmptyRecordsCarryNoBytes)
{
    PackedFixture f;
    // The five records are a name with a backslash, a nameless record without bytes, a name ending
    // in dots, and one name used twice. If unpack expected bytes after the nameless record, those
    // behind it would be read out of step.
    f.out << QString(QLatin1String("")) << QStringLiteral("end save project") << QStringLiteral("Picture/demo")
          << qint32(5) << QStringLiteral("resource\\pump.png") << QByteArray("pump") << QString()
          << QStringLiteral("resource/..") << QByteArray("dots") << QStringLiteral("resource/a.png")
          << QByteArray("first") << QStringLiteral("resource/a.png") << QByteArray("second");
    ASSERT_TRUE(writeFile(at("in.tvr"), f.compressed()));
    ASSERT_TRUE(writeFile(at("keep.xdh"), "old project"));

    const UnpackResult r = unpack(at("in.tvr"), at("keep.xdh"), work, nullptr);
    EXPECT_FALSE(r.projectWritten);
    // Without a project entry the existing target keeps its contents.
    EXPECT_EQ(readFile(at("keep.xdh")), QByteArray("old project"));
    EXPECT_EQ(readFile(at("Picture/demo/pump.png")), QByteArray("pump"));
    EXPECT_EQ(readFile(at("Picture/demo/a.png")), QByteArray("second"));
    EXPECT_EQ(filesBelow(at("Picture")), (QStringList{"demo/a.png", "demo/pump.png"}));
}

TEST_F(PackedProjectFile, CountsAboveTheBoundAndManyPicturesGiveProgressZero)
{
    PackedFixture f;
    f.out << QString(QLatin1String("")) << QStringLiteral("end save project") << QStringLiteral("Picture/big")
          << qint32(6000);
    for (int i = 0; i < 6000; ++i)
        f.out << QStringLiteral("resource/%1.png").arg(i) << QByteArray("p");
    ASSERT_TRUE(writeFile(at("big.tvr"), f.compressed()));

    const UnpackResult r = unpack(at("big.tvr"), at("big.xdh"), work, record);
    // Reading stops at 5000 pictures although 6000 are counted and present.
    EXPECT_EQ(r.pictures, 5000);
    EXPECT_TRUE(QFile::exists(at("Picture/big/4999.png")));
    EXPECT_FALSE(QFile::exists(at("Picture/big/5000.png")));
    EXPECT_EQ(progress.size(), 5001);
    // So many pictures leave a whole-number step of 0, so the opening value and the 5000 after it
    // are all 0.
    EXPECT_EQ(progress.count(0), 5001);
}

// A file that ends before the records it counts: the records it holds are written, the
// missing ones write nothing, and the progress still takes one step for every counted record.
TEST_F(PackedProjectFile, AFileCutShortInItsPicturesStillStepsThroughEveryCountedRecord)
{
    PackedFixture f;
    f.out << QString(QLatin1String("")) << QStringLiteral("end save project") << QStringLiteral("Picture/cut")
          << qint32(3) << QStringLiteral("resource/first.png") << QByteArray("first");
    ASSERT_TRUE(writeFile(at("cut.tvr"), f.compressed()));

    const UnpackResult r = unpack(at("cut.tvr"), at("cut.xdh"), work, record);
    EXPECT_EQ(r.pictures, 1);
    EXPECT_EQ(filesBelow(at("Picture")), QStringList{"cut/first.png"});
    EXPECT_EQ(progress, (QList<int>{0, 0, 30, 60}));
}

TEST_F(PackedProjectFile, DamagedOrMissingFilesUnpackNothing)
{
    ASSERT_TRUE(writeFile(at("bad.tvr"), QByteArray::fromHex("0000100078da0102")));
    UnpackResult r = unpack(at("bad.tvr"), at("bad.xdh"), work, record);
    // Being opened says only that the file could be read; data that cannot be unpacked shows as
    // projectWritten false and no target file.
    EXPECT_TRUE(r.opened);
    EXPECT_FALSE(r.projectWritten);
    EXPECT_FALSE(QFile::exists(at("bad.xdh")));
    r = unpack(at("none.tvr"), at("none.xdh"), work, record);
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(progress, (QList<int>{0, 0}));
    EXPECT_EQ(filesBelow(work), (QStringList{"bad.tvr"}));
}

} // namespace
