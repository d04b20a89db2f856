// The carried items in a whole project file and on the clipboard: a message board, a rotary
// button, a schedule in a group and a schedule left at the top level are read back and
// written again byte for byte, and copy and paste bring them back fitted to the project.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include <tuple>
#include <typeinfo>

#include "carriedfixture.h"
#include "macrolib.h"
#include "macrostream.h"
#include "projectfile.h"
#include "projectfixture.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "scenestreamfake.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

namespace {

// Holds what one project file is made of, so a test can write it, read it into a second Project
// and compare the bytes. The struct owns its scenes: the destructor deletes those a test put in as
// well as those read() brought in.
struct Project {
    SysParameter sys;
    ProjectSysData data;
    ProjectInfo info;
    QVector<TvnDrawScene *> scenes;
    TvnDrawScene *logo = nullptr;
    QVector<MacroLib> libs;
    QVector<MacroVar> vars;

    ~Project() { qDeleteAll(scenes); }
    // Parts mostly holds the addresses of this object's members, so it must not be used after the
    // Project is gone. The scenes in it are the same objects, not copies.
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
    QByteArray bytes() const
    {
        QByteArray out;
        TvnDataStream stream(&out, QIODevice::WriteOnly);
        // An EXPECT, because the ASSERT macros return without a value and can't stand in a
        // function that returns one. After a failed write the test still goes on with whatever
        // reached the array.
        EXPECT_EQ(ProjectFile::write(stream, parts(), 1), ProjectFile::WriteResult::Written);
        return out;
    }
    bool read(const QByteArray &bytes)
    {
        TvnDataStream in(bytes);
        QString header;
        qint32 version = 0;
        // The readers share one stream and each starts where the one before it stopped, so the
        // order is that of the file. The && chain ends at the first part that fails, before a
        // later reader takes its bytes for something else. readObjects also fills sys, which
        // readScenes then needs.
        return ProjectFile::readHeader(in, header, version) == ProjectFile::ReadResult::Ok
               && ProjectFile::readObjects(in, version, sys, data) == ProjectFile::ReadResult::Ok
               && ProjectFile::readScenes(in, version, sys, scenes, logo) == ProjectFile::ReadResult::Ok
               && readMacroPart(in, libs, vars) && ProjectFile::readTail(in, info, sys) == ProjectFile::ReadResult::Ok;
    }
};

// Finds the first top-level item whose class is exactly T. The cast alone would also accept a
// class derived from T, and typeid rules that out; the null test must come first, as typeid on a
// null pointer throws.
template <typename T>
T *topItem(TvnDrawScene *scene)
{
    for (QGraphicsItem *item : scene->TopItems())
        if (auto *t = dynamic_cast<T *>(item); t && typeid(*t) == typeid(T))
            return t;
    return nullptr;
}

QItemGroup *plainGroup(TvnDrawScene *scene)
{
    // Boards, rotaries and schedules are QItemGroups too, so the cast matches all of them and only
    // the kind tells the plain group apart.
    for (QGraphicsItem *item : scene->TopItems())
        if (auto *g = dynamic_cast<QItemGroup *>(item); g && g->getItemKind() == KIND_GROUP)
            return g;
    return nullptr;
}

// One screen with the four carried items side by side.
void fillScreen(TvnDrawScene *screen)
{
    qMessageBoradAttr *board = makeBoard();
    screen->addItemEx(board, 1);
    board->setPos(20, 150);
    rollGraphicItem *rotary = makeRotary();
    screen->addItemEx(rotary, 2);
    rotary->setPos(300, 20);
    QItemGroup *group = groupWithSchedule(makeSchedule());
    screen->addItemEx(group, 3);
    group->setPos(300, 150);
    SchedulerItem *loose = makeSchedule(QColor(0, 120, 200));
    // Gives the top-level schedule its own text, so that the tests can tell it from the one inside
    // the group.
    loose->m_text.first()[0].text = QStringLiteral("Loose");
    screen->addItemEx(loose, 4);
    loose->setPos(450, 300);
    // Qt ignores setSelected on an item without the selectable flag, and the copy test selects
    // every top item.
    for (QGraphicsItem *item : screen->TopItems())
        item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
}

} // namespace

TEST(CarriedProject, ProjectWithTheCarriedItemsOpensAndSavesAgainByteForByte)
{
    SceneStreamFake fake;
    Project p;
    p.sys.model.modelName = QStringLiteral("EK070A");
    // Two languages match the two title rows of the board, so reading has no rows to add and the
    // second write can be equal to the first.
    p.sys.model.languageCount = 2;
    p.sys.model.languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    p.data.sFirstScene = QStringLiteral("画面1");
    p.info.projectName = QStringLiteral("carried.xdh");
    p.scenes = {makeScene(0, QStringLiteral("画面1"), false)};
    fillScreen(p.scenes.first());
    const QByteArray first = p.bytes();
    // Kept for opening in the editor by hand.
    if (const QByteArray keep = qgetenv("TVN_CARRIED_PROJECT"); !keep.isEmpty()) {
        QFile file(QString::fromLocal8Bit(keep));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(first);
    }

    Project back;
    ASSERT_TRUE(back.read(first));
    ASSERT_EQ(back.scenes.size(), 1);
    TvnDrawScene *screen = back.scenes.first();
    EXPECT_EQ(screen->TopItems().size(), 4);
    auto *board = topItem<qMessageBoradAttr>(screen);
    auto *rotary = topItem<rollGraphicItem>(screen);
    auto *loose = topItem<SchedulerItem>(screen);
    QItemGroup *group = plainGroup(screen);
    ASSERT_TRUE(board && rotary && loose && group);
    EXPECT_EQ(board->m_titles.size(), 2);
    EXPECT_TRUE(rotary->m_para == filledRollPara());
    EXPECT_EQ(loose->m_text.first().first().text, QStringLiteral("Loose"));
    ASSERT_NE(childOf<SchedulerItem>(group), nullptr);
    EXPECT_EQ(childOf<SchedulerItem>(group)->m_cmds.size(), 2);
    // The checks above name what went wrong; this one also catches a change in any written field
    // they don't look at.
    EXPECT_EQ(back.bytes(), first);
}

TEST(CarriedProject, CopyAndPasteBringTheItemsBackFittedToTheLanguages)
{
    // Starts from an empty clipboard, so that nothing left there earlier can pass for the copied
    // items.
    QApplication::clipboard()->clear();
    SceneStreamFake fake;
    fake.sys.model.languageCount = 3;
    fake.sys.model.languageNames = {QStringLiteral("L0"), QStringLiteral("L1"), QStringLiteral("L2")};
    TvnDrawScene scene;
    fake.sceneList = {&scene};
    fillScreen(&scene);
    for (QGraphicsItem *item : scene.TopItems())
        item->setSelected(true);
    scene.copyItems();
    scene.pasteItems();
    // Four and not five: the grouped schedule travels inside its group.
    ASSERT_EQ(scene.m_pasteItems.size(), 4);
    int boards = 0, rotaries = 0, schedules = 0, groups = 0;
    for (QGraphicsItem *copy : std::as_const(scene.m_pasteItems)) {
        // The plain group has to be tried last. The other three are QItemGroups as well, so with
        // that cast first the counts would be 0, 0, 0 and 4.
        if (auto *b = dynamic_cast<qMessageBoradAttr *>(copy)) {
            ++boards;
            // The board's two title rows grew to the project's three languages.
            ASSERT_EQ(b->m_titles.size(), 3);
            // Row 1 keeps the text it was copied with, while the added row 2 has a text of its own
            // and its own index as language.
            EXPECT_EQ(b->m_titles.at(1).sNumber, QStringLiteral("N1"));
            EXPECT_EQ(b->m_titles.at(2).sNumber, QStringLiteral("编号"));
            EXPECT_EQ(b->m_titles.at(2).nLanguage, 2);
        } else if (auto *r = dynamic_cast<rollGraphicItem *>(copy)) {
            ++rotaries;
            EXPECT_TRUE(r->m_para == filledRollPara());
        } else if (auto *s = dynamic_cast<SchedulerItem *>(copy)) {
            ++schedules;
            EXPECT_EQ(s->m_text.first().first().text, QStringLiteral("Loose"));
        } else if (auto *g = dynamic_cast<QItemGroup *>(copy)) {
            ++groups;
            ASSERT_NE(childOf<SchedulerItem>(g), nullptr);
            EXPECT_EQ(childOf<SchedulerItem>(g)->m_cmds.size(), 2);
        }
    }
    EXPECT_EQ(std::make_tuple(boards, rotaries, schedules, groups), std::make_tuple(1, 1, 1, 1));
    // The test deletes the pasted items and their sources itself, then empties both lists so that
    // the scene keeps no pointers to freed items.
    qDeleteAll(scene.m_pasteSources);
    qDeleteAll(scene.m_pasteItems);
    scene.m_pasteSources.clear();
    scene.m_pasteItems.clear();
}
