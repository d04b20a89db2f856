/*
 * Checks how pictures are copied into a working folder's "resource" folder, how working folders
 * are emptied, and how picture references from a project are mapped onto files of this
 * installation. One PictureCopies object stands for one packing: it remembers the copy made for a
 * source, so the order and the box sizes of repeated copy calls matter. The lookup tests go
 * through PictureLookup with a temporary program folder. Results are judged by the returned
 * reference and by the files on disk.
 */
#include "picturecopies.h"
#include "picturelookup.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "../../support/gif89awriter.h"
#include "testfiles.h"

#include <gtest/gtest.h>

namespace {

// Gives an invalid size when the picture is absent or unreadable, so a comparison with a real size
// then fails.
QSize sizeOf(const QString &path)
{
    return QImageReader(path).size();
}

// The square covers 2 to 8 of a 10 by 10 drawing and leaves a bare border, so a rendering shows
// its background in the corners and red in the middle.
const QByteArray kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                        "<rect x='2' y='2' width='6' height='6' fill='#ff0000'/></svg>";

class ResourceCopies : public ::testing::Test
{
protected:
    // The work folder is only named here, not created; copying has to make it when it is missing.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        work = dir.path() + QStringLiteral("/work");
        pics = dir.path() + QStringLiteral("/pics");
    }

    QString inWork(const QString &relative) const { return work + QLatin1Char('/') + relative; }

    QTemporaryDir dir;
    QString work, pics;
};

TEST_F(ResourceCopies, RasterCopiesFitTheirBoxAndGrowToCoverLaterBoxes)
{
    ASSERT_TRUE(writePicture(pics + "/wide.png", 1000, 500, Qt::darkGreen));
    ASSERT_TRUE(writePicture(pics + "/small.png", 100, 100, Qt::darkGreen));
    PictureCopies copies(work);

    // The first copy fits inside the box with its proportions kept: 1000x500 in 250x250 becomes
    // 250x125.
    EXPECT_EQ(copies.copy(pics + "/wide.png", QSizeF(250, 250)), QStringLiteral("resource/wide.PNG"));
    EXPECT_EQ(sizeOf(inWork("resource/wide.PNG")), QSize(250, 125));
    EXPECT_EQ(copies.copy(pics + "/wide.png", QSizeF(250, 250)), QStringLiteral("resource/wide.PNG"));
    // Asked for again, the picture must cover the box. A height of 125 falls short of 250, so the
    // copy is made anew at 500x250; the third call finds the box covered and changes nothing.
    EXPECT_EQ(sizeOf(inWork("resource/wide.PNG")), QSize(500, 250));
    EXPECT_EQ(copies.copy(pics + "/wide.png", QSizeF(250, 250)), QStringLiteral("resource/wide.PNG"));
    EXPECT_EQ(sizeOf(inWork("resource/wide.PNG")), QSize(500, 250));

    EXPECT_EQ(copies.copy(pics + "/small.png", QSizeF(300, 300)), QStringLiteral("resource/small.PNG"));
    EXPECT_EQ(sizeOf(inWork("resource/small.PNG")), QSize(100, 100)); // never enlarged at first
    // The limit to the picture's own size holds for the first copy only: the 100x100 copy does not
    // cover 300x300, so this call enlarges it.
    copies.copy(pics + "/small.png", QSizeF(300, 300));
    EXPECT_EQ(sizeOf(inWork("resource/small.PNG")), QSize(300, 300));
    // A copy of this packing handed in again is its own copy, and nothing is copied.
    EXPECT_EQ(copies.copy(QStringLiteral("resource/small.PNG"), QSizeF(1, 1)), QStringLiteral("resource/small.PNG"));
    EXPECT_EQ(sizeOf(inWork("resource/small.PNG")), QSize(300, 300));
    // The count goes by source picture: repeated calls add nothing, and neither does the copy
    // handed back in.
    EXPECT_EQ(copies.copies().size(), 2);
}

TEST_F(ResourceCopies, GifAndVectorCopiesAndTheirNames)
{
    ASSERT_TRUE(writeFile(pics + "/Anim.GIF", "GIF89a-bytes"));
    ASSERT_TRUE(writeFile(pics + "/pump.tvg", kSvg));
    ASSERT_TRUE(writePicture(pics + "/logo.old.png", 20, 20, Qt::darkGreen));
    // PNG bytes under a name without an extension: the picture has to be recognised by its
    // contents.
    ASSERT_TRUE(writeFile(pics + "/noext", readFile(pics + "/logo.old.png")));
    ASSERT_TRUE(writeFile(pics + "/broken.png", "not a picture"));
    PictureCopies copies(work);

    // The copy's extension is set by the kind of picture: GIF becomes lower-case gif, tvg stays,
    // and rasters become PNG. Just the last extension is replaced, so logo.old.png keeps its
    // "old".
    EXPECT_EQ(copies.copy(pics + "/Anim.GIF", QSizeF(10, 10)), QStringLiteral("resource/Anim.gif"));
    EXPECT_EQ(readFile(inWork("resource/Anim.gif")), QByteArray("GIF89a-bytes"));
    EXPECT_EQ(copies.copy(pics + "/pump.tvg", QSizeF(10, 10)), QStringLiteral("resource/pump.tvg"));
    EXPECT_EQ(readFile(inWork("resource/pump.tvg")), kSvg);
    EXPECT_EQ(copies.copy(pics + "/logo.old.png", QSizeF(50, 50)), QStringLiteral("resource/logo.old.PNG"));
    EXPECT_EQ(copies.copy(pics + "/noext", QSizeF(50, 50)), QStringLiteral("resource/noext.PNG"));
    // An unreadable picture and a missing one both give an empty reference and leave no entry in
    // copies().
    EXPECT_EQ(copies.copy(pics + "/broken.png", QSizeF(50, 50)), QString());
    EXPECT_EQ(copies.copy(pics + "/gone.png", QSizeF(50, 50)), QString());
    EXPECT_EQ(copies.copies().size(), 4);
}

// A reference written with "\\" separators names its copy by its last part, as one written
// with "/" does; a GIF keeps its bytes.
TEST_F(ResourceCopies, BackslashReferencesNameTheirCopiesByTheirLastPart)
{
    // Where a backslash is an ordinary character in file names, this is one file directly in the
    // work folder, and the reference is resolved against that folder.
    ASSERT_TRUE(writeFile(inWork("C:\\a\\Logo.GIF"), "GIF89a-bytes"));
    ASSERT_TRUE(writePicture(inWork("C:\\a\\Pump.png"), 20, 20, Qt::darkGreen));
    PictureCopies copies(work);

    EXPECT_EQ(copies.copy(QStringLiteral("C:\\a\\Logo.GIF"), QSizeF(10, 10)), QStringLiteral("resource/Logo.gif"));
    EXPECT_EQ(readFile(inWork("resource/Logo.gif")), QByteArray("GIF89a-bytes"));
    EXPECT_EQ(copies.copy(QStringLiteral("C:\\a\\Pump.png"), QSizeF(50, 50)), QStringLiteral("resource/Pump.PNG"));
    EXPECT_TRUE(QFile::exists(inWork("resource/Pump.PNG")));
}

// Asked for again with a larger box in the same packing, only a PNG copy is made anew to cover
// it; a GIF copy and a vector copy stay as they were first made.
TEST_F(ResourceCopies, ALargerBoxLaterRewritesOnlyAPngCopy)
{
    const QByteArray gif = Gif89a::make(8, 4, 2);
    // Shows that the GIF can be decoded, so its unchanged bytes below come from the rule for GIFs
    // and not from a failed read.
    ASSERT_FALSE(QImage::fromData(gif).isNull());
    ASSERT_TRUE(writeFile(pics + "/anim.gif", gif));
    ASSERT_TRUE(writeFile(pics + "/pump.tvg", kSvg));
    ASSERT_TRUE(writePicture(pics + "/flat.png", 8, 4, Qt::darkGreen));
    PictureCopies copies(work);

    // The first box matches the raster exactly and the second is ten times larger, so a copy that
    // was scaled again would differ from its source.
    for (const QSizeF &box : {QSizeF(8, 4), QSizeF(80, 40)}) {
        EXPECT_EQ(copies.copy(pics + "/anim.gif", box), QStringLiteral("resource/anim.gif"));
        EXPECT_EQ(copies.copy(pics + "/pump.tvg", box), QStringLiteral("resource/pump.tvg"));
        EXPECT_EQ(copies.copy(pics + "/flat.png", box), QStringLiteral("resource/flat.PNG"));
    }
    EXPECT_EQ(readFile(inWork("resource/anim.gif")), gif);
    EXPECT_EQ(readFile(inWork("resource/pump.tvg")), kSvg);
    EXPECT_EQ(sizeOf(inWork("resource/flat.PNG")), QSize(80, 40));
}

TEST_F(ResourceCopies, RenderedVectorPicturesAreJpgOnTheDarkBackground)
{
    ASSERT_TRUE(writeFile(pics + "/pump.tvg", kSvg));
    ASSERT_TRUE(writeFile(pics + "/raster.tvg", readFile(pics + "/pump.tvg")));
    ASSERT_TRUE(writePicture(pics + "/fake.png", 4, 4, Qt::darkGreen));
    ASSERT_TRUE(writeFile(pics + "/fake.tvg", readFile(pics + "/fake.png")));
    PictureCopies copies(work);
    // Has to be set before the copies it is meant to affect, as copy reads it when called.
    copies.renderVectors = true;

    EXPECT_EQ(copies.copy(pics + "/pump.tvg", QSizeF(100.5, 50.4)), QStringLiteral("resource/pump.JPG"));
    const QImage jpg(inWork("resource/pump.JPG"));
    // The box is rounded to whole pixels: 100.5 becomes 101 and 50.4 becomes 50.
    ASSERT_EQ(jpg.size(), QSize(101, 50));
    const QColor corner = jpg.pixelColor(0, 0);
    // JPG is lossy, so the three channel differences from the background (0, 0, 19) may add up to
    // 12. The middle is likewise only asked to be clearly red.
    EXPECT_LE(qAbs(corner.red() - 0) + qAbs(corner.green() - 0) + qAbs(corner.blue() - 19), 12);
    EXPECT_GT(jpg.pixelColor(50, 25).red(), 200);
    // A raster in a vector file's name is not rendered.
    EXPECT_EQ(copies.copy(pics + "/fake.tvg", QSizeF(10, 10)), QString());
}

// The built-in switch faces stay built-in references while vector pictures are copied as they
// are (the panel gets the files under their own names); rendered, they are pictures like any other.
TEST_F(ResourceCopies, BuiltInSwitchFacesStayBuiltInUnlessRendered)
{
    const QString off = QStringLiteral(":/btn/images/switch_OFF.tvg");
    ASSERT_TRUE(QFile::exists(off));
    PictureCopies copies(work);
    // An empty reference is no failure here: the file is copied all the same, but the item goes on
    // using its built-in reference and copies() stays empty.
    EXPECT_EQ(copies.copy(off, QSizeF(40, 20)), QString());
    EXPECT_EQ(readFile(inWork("resource/switch_OFF.tvg")), readFile(off));
    EXPECT_TRUE(copies.copies().isEmpty());

    copies.renderVectors = true;
    // The earlier call left no entry for this source, so the same object now renders it and
    // records the JPG.
    EXPECT_EQ(copies.copy(off, QSizeF(40, 20)), QStringLiteral("resource/switch_OFF.JPG"));
    EXPECT_EQ(sizeOf(inWork("resource/switch_OFF.JPG")), QSize(40, 20));
    EXPECT_EQ(copies.copies().value(off), QStringLiteral("resource/switch_OFF.JPG"));
}

TEST_F(ResourceCopies, PicturesOfTheSameNameFromTwoFoldersGetTwoCopies)
{
    ASSERT_TRUE(writePicture(pics + "/a/x.png", 10, 10, Qt::red));
    ASSERT_TRUE(writePicture(pics + "/b/x.png", 10, 10, Qt::blue));
    ASSERT_TRUE(writeFile(pics + "/a/y.gif", "gif a"));
    ASSERT_TRUE(writeFile(pics + "/b/y.gif", "gif b"));
    // A file from an earlier packing does not make its name taken. The first y.gif of this packing
    // replaces it, and _1 is kept for a clash within the packing.
    ASSERT_TRUE(writeFile(inWork("resource/y.gif"), "left by an earlier packing"));
    PictureCopies copies(work);

    const QString first = copies.copy(pics + "/a/x.png", QSizeF(10, 10));
    const QString second = copies.copy(pics + "/b/x.png", QSizeF(10, 10));
    EXPECT_EQ(first, QStringLiteral("resource/x.PNG"));
    EXPECT_EQ(second, QStringLiteral("resource/x_1.PNG"));
    EXPECT_EQ(QImage(inWork(first)).pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(QImage(inWork(second)).pixelColor(5, 5), QColor(Qt::blue));
    // A GIF is copied byte for byte, so an invalid box does no harm.
    EXPECT_EQ(copies.copy(pics + "/a/y.gif", QSizeF()), QStringLiteral("resource/y.gif"));
    EXPECT_EQ(copies.copy(pics + "/b/y.gif", QSizeF()), QStringLiteral("resource/y_1.gif"));
    EXPECT_EQ(readFile(inWork("resource/y.gif")), QByteArray("gif a"));
    EXPECT_EQ(readFile(inWork("resource/y_1.gif")), QByteArray("gif b"));
}

TEST(WorkingFolder, RemovingFilesKeepsFoldersAndHiddenFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + "/resource";
    ASSERT_TRUE(writeFile(root + "/a.png", "a"));
    ASSERT_TRUE(writeFile(root + "/sub/deeper/b.png", "b"));
    ASSERT_TRUE(writeFile(root + "/.hidden", "h"));
    ASSERT_TRUE(writeFile(dir.path() + "/outside/keep.png", "k"));
    // A link to a folder must not be followed while emptying, or keep.png outside the root would
    // be removed.
    ASSERT_TRUE(QFile::link(dir.path() + "/outside", root + "/link"));
    removeFilesBelow(root);
    EXPECT_FALSE(QFile::exists(root + "/a.png"));
    EXPECT_FALSE(QFile::exists(root + "/sub/deeper/b.png"));
    EXPECT_TRUE(QDir(root + "/sub/deeper").exists());
    EXPECT_TRUE(QFile::exists(root + "/.hidden"));
    EXPECT_TRUE(QFile::exists(dir.path() + "/outside/keep.png"));
    // A missing folder is passed over and is not created.
    removeFilesBelow(dir.path() + "/missing");
    EXPECT_FALSE(QFile::exists(dir.path() + "/missing"));
}

// A working folder that is itself a symbolic link ("compile" pointing at the user's folder) is
// emptied as a link: the link goes, an empty folder of its own takes its place, and the files
// of the folder it pointed at all stay.
TEST(WorkingFolder, EmptyingAFolderThatIsALinkLeavesItsTargetsFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.path() + "/projects";
    ASSERT_TRUE(writeFile(target + "/plant.xdh", "project"));
    ASSERT_TRUE(writeFile(target + "/pictures/pump.png", "picture"));
    // The rounds share one target, so a file lost in an earlier round would also fail the later
    // ones.
    for (const char *folder : {"compile", "Fonts", "resource"}) {
        SCOPED_TRACE(folder);
        const QString link = dir.path() + "/" + folder;
        ASSERT_TRUE(QFile::link(target, link));
        removeFilesBelow(link);
        // Needed beside the isDir check, which follows links and would also hold if the old link
        // were still there.
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(QFileInfo(link).isDir());
        EXPECT_TRUE(QDir(link).isEmpty());
        EXPECT_EQ(readFile(target + "/plant.xdh"), QByteArray("project"));
        EXPECT_EQ(readFile(target + "/pictures/pump.png"), QByteArray("picture"));
    }
    // A link to a file is removed as a link too.
    const QString fileLink = dir.path() + "/single";
    ASSERT_TRUE(QFile::link(target + "/plant.xdh", fileLink));
    removeFilesBelow(fileLink);
    // exists follows links and is false for a dangling one as well, so the link itself is tested
    // separately. Unlike a linked folder, nothing takes its place.
    EXPECT_FALSE(QFileInfo(fileLink).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(fileLink));
    EXPECT_EQ(readFile(target + "/plant.xdh"), QByteArray("project"));
}

class PictureLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.path() + "/program";
        // Stands for a place outside the installation; it comes into being when a test writes a
        // file there.
        other = dir.path() + "/other";
        ASSERT_TRUE(QDir().mkpath(program));
    }

    // kind is read and may be changed by the lookup, so the caller passes a variable and can check
    // it afterwards.
    QString find(const QString &reference, int &kind) const
    {
        return PictureLookup::findPicturePath(reference, kind, program);
    }

    QTemporaryDir dir;
    QString program, other;
};

TEST_F(PictureLookupTest, ReferencesMapOntoThisInstallation)
{
    ASSERT_TRUE(writeFile(program + "/Picture/demo/A1.JPG", "jpg"));
    ASSERT_TRUE(writeFile(program + "/Picture/demo/deep/er/logo.tvg", kSvg));
    ASSERT_TRUE(writeFile(program + "/Picture/demo/pump.png", "png"));
    ASSERT_TRUE(writeFile(other + "/photos/pump.jpg", "jpg"));
    const QString lostRaster = QLatin1String(PictureLookup::kLostRaster);
    const QString lostVector = QLatin1String(PictureLookup::kLostVector);

    struct Case {
        QString reference;
        int kind;
        QString expected;
        int kindAfter;
    } cases[] = {
        {"", 0, "", 0},
        {"", 1, "", 1},
        {":/btn/images/switch_OFF.tvg", 1, ":/btn/images/switch_OFF.tvg", 1},
        {"D:/old/Extern/arrows/up.tvg", 1, program + "/Extern/arrows/up.tvg", 1},
        {"D:/old/ExternAdd/up.tvg", 1, program + "/ExternAdd/up.tvg", 1},
        {"D:/old/Mycustom/gone.tvg", 1, lostVector, 1},
        {"D:/old/Mycustom/logo.tvg", 1, program + "/Picture/demo/deep/er/logo.tvg", 1},
        {"Picture/demo/A1.JPG", 1, "Picture/demo/A1.JPG", 0},
        {"Picture/demo/A2.JPG", 1, lostVector, 0},
        {"Picture/demo/A1.png", 0, lostRaster, 0},
        {other + "/photos/pump.jpg", 0, program + "/Picture/demo/pump.png", 0},
        {other + "/photos/pump.PNG", 0, other + "/photos/pump.PNG", 0},
        {other + "/photos/none.jpg", 0, lostRaster, 0},
    };
    for (const Case &c : cases) {
        // The rows are const, so the lookup works on a copy of the kind.
        int kind = c.kind;
        EXPECT_EQ(find(c.reference, kind), c.expected) << c.reference.toStdString();
        EXPECT_EQ(kind, c.kindAfter) << c.reference.toStdString();
    }
}

// With a picture folder, the same pump.jpg is replaced by the installation's pump.png; without one
// there is nothing to match, so the reference stays as given if its file exists.
TEST_F(PictureLookupTest, WithoutAPictureFolderAPictureThatExistsIsKept)
{
    ASSERT_TRUE(writeFile(other + "/photos/pump.jpg", "jpg"));
    int kind = 0;
    EXPECT_EQ(find(other + "/photos/pump.jpg", kind), other + "/photos/pump.jpg");
    EXPECT_EQ(find(other + "/photos/gone.jpg", kind), QLatin1String(PictureLookup::kLostRaster));
}

TEST(LostPictures, TheStandInsAreBuiltIn)
{
    // Loading the image proves that it decodes, while the vector is just searched for its svg tag.
    QImage raster(QLatin1String(PictureLookup::kLostRaster));
    EXPECT_FALSE(raster.isNull());
    QFile vector(QLatin1String(PictureLookup::kLostVector));
    ASSERT_TRUE(vector.open(QIODevice::ReadOnly));
    EXPECT_TRUE(vector.readAll().contains("<svg"));
}

} // namespace
