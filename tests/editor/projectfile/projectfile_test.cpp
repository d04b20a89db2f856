// The project file's stream: the golden head, the screen table, the round trip, the version
// gates, the trailing address list and files cut off at every part, read with a test-side
// writer's fixtures.

#include <gtest/gtest.h>

#include "macrolib.h"
#include "projectfixture.h"
#include "macrostream.h"
#include "projectfile.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "scenestreamfake.h"
#include "sysparameter.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

#include <memory>

namespace {

// The parts the writer and reader work on, owned here.
struct Project {
    SysParameter sys;
    ProjectSysData data;
    ProjectInfo info;
    // These are bare pointers that the destructor frees, whether the test made them with makeScene
    // or the reader did. A scene must belong to one Project only, and a Project is passed by
    // reference, since a copy would delete the same scenes again.
    QVector<TvnDrawScene *> scenes;
    TvnDrawScene *logo = nullptr;
    QVector<MacroLib> libs;
    QVector<MacroVar> vars;

    ~Project()
    {
        qDeleteAll(scenes);
        delete logo;
    }
    // The result points into this Project, so it must not be used after the Project is gone.
    ProjectFile::Parts parts() const
    {
        ProjectFile::Parts p;
        p.sys = &sys;
        p.data = &data;
        p.info = &info;
        p.scenes = scenes;
        p.logo = logo;
        p.macroLibs = &libs;
        p.macroVars = &vars;
        return p;
    }
};

void fillProject(Project &p)
{
    // The bracket matters: only the text before it is written, so a project filled this way does
    // not read back equal. The round trip test clears the text for that reason.
    p.sys.leadingText = QStringLiteral("Tolvane(2024)");
    p.sys.model.modelName = QStringLiteral("EK070A");
    p.sys.links.append(LinkInfo(0, QStringLiteral("COM1")));
    p.data.sFirstScene = QStringLiteral("画面1");
    p.info.projectFolder = QStringLiteral("D:\\work\\");
    p.info.projectName = QStringLiteral("line1.xdh");
    // Kind 0 is a screen and kind 1 a window. Each scene holds one rectangle added at z 3, the
    // numbers the round trip test looks for.
    p.scenes = {makeScene(0, QStringLiteral("画面1")), makeScene(1, QStringLiteral("窗口1"))};
    MacroLib lib;
    lib.libName = QStringLiteral("pump");
    lib.isMacro = true;
    lib.setCode(QStringLiteral("// TO DO"));
    p.libs = {lib};
    MacroVar v;
    v.name = QStringLiteral("level");
    p.vars = {v};
}

QByteArray writeProject(const Project &p, int saveKind = 1)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    // An ASSERT would not compile in a function that returns a value, so a refused write is
    // reported here and the caller still gets the bytes written so far.
    EXPECT_EQ(ProjectFile::write(out, p.parts(), saveKind), ProjectFile::WriteResult::Written);
    return bytes;
}

// Reads a whole file the way the open procedure does; the first step that fails decides.
ProjectFile::ReadResult readProject(const QByteArray &bytes, Project &p, qint32 *versionOut = nullptr)
{
    TvnDataStream in(bytes);
    QString header;
    qint32 version = 0;
    ProjectFile::ReadResult r = ProjectFile::readHeader(in, header, version);
    if (versionOut)
        *versionOut = version;
    if (r != ProjectFile::ReadResult::Ok)
        return r;
    // Each step starts where the one before left the stream, so the order is that of the file and
    // no step can be left out.
    r = ProjectFile::readObjects(in, version, p.sys, p.data);
    if (r != ProjectFile::ReadResult::Ok)
        return r;
    // The system parameters must be read by now: with the version, they decide whether a
    // start-logo screen follows the scenes.
    r = ProjectFile::readScenes(in, version, p.sys, p.scenes, p.logo);
    if (r != ProjectFile::ReadResult::Ok)
        return r;
    // The macro reader answers only yes or no, so its failure is reported as damage.
    if (!readMacroPart(in, p.libs, p.vars))
        return ProjectFile::ReadResult::Damaged;
    return ProjectFile::readTail(in, p.info, p.sys);
}

class ProjectFileTest : public ::testing::Test {
protected:
    SceneStreamFake fake;
};

TEST_F(ProjectFileTest, HeadBytesAreTheHeaderAndVersion)
{
    Project p;
    fillProject(p);
    const QByteArray bytes = writeProject(p);
    // A string is stored as its length in bytes, big-endian, and then its UTF-16 text: 20
    // characters of 2 bytes make 40, which is 0x28.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("00000028"));
    QByteArray header;
    // Each character gives a zero byte and then its code, which holds because the header is plain
    // ASCII.
    for (QChar c : QStringLiteral("TolvaneStudio-V1.0.2"))
        header += char(0) + QByteArray(1, char(c.unicode()));
    EXPECT_EQ(bytes.mid(4, 40), header);
    // The version follows at 4 + 40 = 44, and 0x72 is 114. The leading text therefore starts at
    // 48.
    EXPECT_EQ(bytes.mid(44, 4), QByteArray::fromHex("00000072"));
    // The leading text is cut before its first "(".
    TvnDataStream in(bytes.mid(48));
    QString leading;
    in >> leading;
    EXPECT_EQ(leading, QStringLiteral("Tolvane"));
}

TEST_F(ProjectFileTest, LeadingTextIsCutBeforeItsFirstBracket)
{
    EXPECT_EQ(ProjectFile::leadingText(QStringLiteral("plain")), QStringLiteral("plain"));
    // A bracket at the very start leaves nothing. QString compares a null and an empty text as
    // equal, so either would pass.
    EXPECT_EQ(ProjectFile::leadingText(QStringLiteral("(all)")), QString());
    EXPECT_EQ(ProjectFile::leadingText(QStringLiteral("a(b)(c)")), QStringLiteral("a"));
}

TEST_F(ProjectFileTest, ScreenTableCountsScreensAndWindowsOnly)
{
    Project p;
    fillProject(p);
    // screen, custom keyboard, window
    p.scenes.insert(1, makeScene(2, QStringLiteral("kb"), false));
    using Pairs = QVector<QPair<qint32, qint32>>;
    // Three scenes give two pairs, so positions in the table are not positions in the scene list.
    EXPECT_EQ(ProjectFile::screenTable(p.scenes), Pairs({{1, 2}, {0, 0}}));
    const QByteArray bytes = writeProject(p);
    // The table closes the file: a count of 2 and four 32-bit values make 5 * 4 = 20 bytes.
    EXPECT_EQ(bytes.right(20), QByteArray::fromHex("00000002" "00000001" "00000002" "00000000" "00000000"));
}

TEST_F(ProjectFileTest, SaveOpenSaveIsByteIdentical)
{
    Project p;
    fillProject(p);
    // The logo screen is stored only when this switch is on and the picture text is not empty, so
    // the test sets both.
    p.sys.startLogoEnabled = true;
    p.sys.startLogoPicture = QStringLiteral("logo.bmp");
    p.logo = makeScene(0, QStringLiteral("logo"));
    // The leading text is read and dropped, so a round trip keeps only an empty one.
    p.sys.leadingText.clear();
    const QByteArray first = writeProject(p);

    Project back;
    // An entry is put in before the reading, so that the last check shows the reader clearing the
    // list and not just a list that was empty from the start.
    back.sys.trailingAddrs.append(TrailingAddrEntry());
    ASSERT_EQ(readProject(first, back), ProjectFile::ReadResult::Ok);
    // Both writes use the same save kind, which is part of the bytes; different kinds would make
    // this fail.
    EXPECT_EQ(writeProject(back), first);
    EXPECT_TRUE(back.sys == p.sys);
    EXPECT_TRUE(back.data == p.data);
    EXPECT_TRUE(back.info == p.info);
    // This stops the test before the lines below index a scene that is not there.
    ASSERT_EQ(back.scenes.size(), 2);
    EXPECT_EQ(back.scenes[1]->m_sName, QStringLiteral("窗口1"));
    EXPECT_EQ(back.scenes[0]->TopItems().size(), 1);
    EXPECT_EQ(back.scenes[0]->m_topZ, 3);
    ASSERT_TRUE(back.logo);
    EXPECT_EQ(back.logo->m_sName, QStringLiteral("logo"));
    EXPECT_EQ(back.libs.size(), 1);
    EXPECT_EQ(back.vars, p.vars);
    // A file of this writer ends before the trailing list: the list is emptied.
    EXPECT_TRUE(back.sys.trailingAddrs.isEmpty());
}

TEST_F(ProjectFileTest, SaveKindIsWrittenAndLogoNeedsItsText)
{
    Project p;
    fillProject(p);
    p.sys.startLogoEnabled = true; // without a picture text: no start-logo screen
    p.logo = makeScene(0, QStringLiteral("logo"));
    const QByteArray kind0 = writeProject(p, 0);
    const QByteArray kind1 = writeProject(p, 1);
    // The kind changes a value in the file but not its length.
    EXPECT_EQ(kind0.size(), kind1.size());
    EXPECT_NE(kind0, kind1);
    Project back;
    ASSERT_EQ(readProject(kind0, back), ProjectFile::ReadResult::Ok);
    // Writer and reader must apply the same rule here. Had the writer stored the logo scene all
    // the same, the reader would take it for the start of the macro part.
    EXPECT_EQ(back.logo, nullptr);
}

TEST_F(ProjectFileTest, AnnouncedLogoScreenWithoutASceneStillReads)
{
    Project p;
    fillProject(p);
    p.sys.startLogoEnabled = true;
    p.sys.startLogoPicture = QStringLiteral("logo.bmp");
    Project back;
    ASSERT_EQ(readProject(writeProject(p), back), ProjectFile::ReadResult::Ok);
    // The project has no logo scene, yet the reader gets one: the writer has to fill the announced
    // place. The library count below shows that the macro part after it is still read from the
    // right position.
    EXPECT_NE(back.logo, nullptr);
    EXPECT_EQ(back.libs.size(), 1);
}

TEST_F(ProjectFileTest, MoreThanTwoHundredScenesAreRefusedAfterTheCount)
{
    Project p;
    fillProject(p);
    // The loop runs while the size is at most the limit, so it stops at 201 scenes, the first
    // refused number.
    while (p.scenes.size() <= ProjectFile::kMaxScenes)
        p.scenes.append(makeScene(0, QStringLiteral("s%1").arg(p.scenes.size()), false));
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_EQ(ProjectFile::write(out, p.parts(), 1), ProjectFile::WriteResult::TooManyScenes);
    // The count, 0xc9 = 201, is already written when the writer refuses, and no scene follows it.
    // A caller must therefore check the result and drop the bytes.
    EXPECT_EQ(bytes.right(4), QByteArray::fromHex("000000c9"));
}

TEST_F(ProjectFileTest, RefusalsOfHeaderVersionAndSceneCount)
{
    struct Case {
        const char *name;
        QString header;
        qint32 version;
        int sceneCount;
        ProjectFile::ReadResult expected;
    };
    const QString good = QStringLiteral("TolvaneStudio-V1.0.2");
    // The second case is wrong in both header and version, and the header decides. The counts 0
    // and 201 are only claimed, as the file holds one scene, so the refusal comes from the number
    // alone.
    const Case cases[] = {
        {"wrong header", QStringLiteral("TolvaneStudio-V1.0.3"), 114, -1, ProjectFile::ReadResult::WrongHeader},
        {"wrong header, newer version", QStringLiteral("Other"), 116, -1, ProjectFile::ReadResult::WrongHeader},
        {"newer version", good, 116, -1, ProjectFile::ReadResult::NewerVersion},
        {"115 without an earlier build's password digest", good, 115, -1, ProjectFile::ReadResult::NewerVersion},
        {"no scene", good, 114, 0, ProjectFile::ReadResult::TooFewScenes},
        {"201 scenes", good, 114, 201, ProjectFile::ReadResult::TooManyScenes},
        {"older version", good, 113, -1, ProjectFile::ReadResult::Ok},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.header = c.header;
        f.version = c.version;
        f.sceneCount = c.sceneCount;
        // The scenes are made anew for each case, because each Fixture deletes its own.
        f.scenes = {makeScene(0, QStringLiteral("a"))};
        Project p;
        EXPECT_EQ(readProject(f.bytes(), p), c.expected) << c.name;
    }
}

TEST_F(ProjectFileTest, JunkIsRefusedWithoutReadingItsClaimedLength)
{
    Project p;
    // The length claims almost 2 GB while 64 bytes follow. The answer is a wrong header, not
    // damage.
    EXPECT_EQ(readProject(QByteArray::fromHex("7ffffff0") + QByteArray(64, 'x'), p),
              ProjectFile::ReadResult::WrongHeader);
    // An empty file counts as a wrong header too. The same Project can be used twice, since a
    // refused header ends the reading before any part is filled.
    EXPECT_EQ(readProject(QByteArray(), p), ProjectFile::ReadResult::WrongHeader);
}

TEST_F(ProjectFileTest, StartLogoScreenFromVersion102On)
{
    // Items 6 to 8 as a file of each version holds them: a version 101 file has no start-logo
    // screen even when its parameters ask for one, so what follows the scenes is read next.
    SysParameter sys;
    sys.startLogoEnabled = true;
    sys.startLogoPicture = QStringLiteral("logo.bmp");
    std::unique_ptr<TvnDrawScene> screen(makeScene(0, QStringLiteral("a")));
    std::unique_ptr<TvnDrawScene> logo(makeScene(0, QStringLiteral("logo")));
    for (const qint32 version : {101, 102}) {
        QByteArray bytes;
        {
            TvnDataStream out(&bytes, QIODevice::WriteOnly);
            out << qint32(1);
            TvnDrawScene::saveScene(out, screen.get());
            if (version >= 102)
                TvnDrawScene::saveScene(out, logo.get());
            // The marker stands where the macro part would begin. A logo screen wrongly looked for
            // in 101, or passed over in 102, would leave the stream elsewhere and give another
            // number.
            out << qint32(0x7e57);
        }
        QVector<TvnDrawScene *> scenes;
        TvnDrawScene *readLogo = nullptr;
        TvnDataStream in(bytes);
        // The parameters are handed in directly and ask for a logo both times, so the version
        // alone makes the difference.
        ASSERT_EQ(ProjectFile::readScenes(in, version, sys, scenes, readLogo), ProjectFile::ReadResult::Ok);
        EXPECT_EQ(readLogo != nullptr, version >= 102) << version;
        qint32 marker = 0;
        in >> marker;
        EXPECT_EQ(marker, 0x7e57) << version;
        qDeleteAll(scenes);
        delete readLogo;
    }
}

TEST_F(ProjectFileTest, TrailingAddressListOfOlderFiles)
{
    Fixture f;
    f.scenes = {makeScene(0, QStringLiteral("a"))};
    f.writeTrailing = true;
    TrailingAddrEntry e;
    e.value = 7;
    e.text = QStringLiteral("speed");
    f.trailing = {e, e};
    Project p;
    ASSERT_EQ(readProject(f.bytes(), p), ProjectFile::ReadResult::Ok);
    ASSERT_EQ(p.sys.trailingAddrs.size(), 2);
    EXPECT_EQ(p.sys.trailingAddrs[1].text, QStringLiteral("speed"));

    // A list cut off inside is damage, not a normal end.
    QByteArray cut = f.bytes();
    // Each entry ends with its text, so three bytes less cut into the second "speed" while the
    // count still says 2. A file that ends before the count is accepted.
    cut.chop(3);
    Project q;
    EXPECT_EQ(readProject(cut, q), ProjectFile::ReadResult::Damaged);
}

TEST_F(ProjectFileTest, FileCutOffBeforeItsLastItemIsDamaged)
{
    Project p;
    fillProject(p);
    const QByteArray bytes = writeProject(p);
    // Cuts inside every part of the layout: the version, the system parameters, the scene
    // count, the scenes, the macro part, the creation record and the screen table.
    const int size = int(bytes.size());
    // At 46 the 44 header bytes are whole and the version is cut, hence damage and not a wrong
    // header. The distances from the end depend on what fillProject stores: after a change there,
    // check that each cut still falls in its part.
    const int cuts[] = {46, 60, 400, size / 2, size - 400, size - 120, size - 30, size - 12, size - 1};
    for (const int cut : cuts) {
        // A new Project for each cut takes whatever was read before the failure and frees it.
        Project back;
        const ProjectFile::ReadResult r = readProject(bytes.left(cut), back);
        EXPECT_EQ(r, ProjectFile::ReadResult::Damaged) << "cut at " << cut << " of " << size;
    }
}

} // namespace
