// Screens, windows, custom keyboards and the recipe group put into the project and taken out:
// each command done, undone and redone, with the project written out before and after; then
// the references a screen deletion rewrites and the recipe group an undo brings back.
#include <functional>

#include <gtest/gtest.h>

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QRectF>

#include "addkeyboardcommand.h"
#include "addscenecommand.h"
#include "addwindowcommand.h"
#include "deletekeyboardcommand.h"
#include "deleterecipecommand.h"
#include "deletescenecommand.h"
#include "deletewindowcommand.h"
#include "language.h"
#include "qrectitem.h"
#include "scenestate.h"
#include "undofake.h"

namespace {

// A project of five scenes: screens 001, 002 and 004, window 003 and a custom keyboard.
struct Project {
    Project()
    {
        fake.addScene("001", "Start", 0);
        fake.addScene("002", "Menu", 0);
        fake.addScene("003", "Popup", 1);
        fake.addScene("004", "Alarms", 0);
        fake.addScene("K01", "Keys", 2);
        fake.setCurrentScene(0);
        fake.view.setScene(fake.sceneList.at(0));
    }

    // A jump button on the first screen that leads to screen number `target`.
    QGraphicsItem *jumpButton(int target, const QString &targetName)
    {
        QStringList ids;
        for (int i = 0; i < 60; ++i)
            ids << QString();
        ids[19] = "SB_1";
        ids[48] = QString::number(target);
        ids[56] = targetName;
        auto *item = new QRectItem(QRectF(0, 0, 20, 20), nullptr);
        item->setData(ItemIdListKey, ids);
        fake.sceneList.at(0)->addItemEx(item, -1.0);
        return item;
    }

    // What the project holds: the scenes in order, the table of entries, the branches, the
    // jump references and the start-screen settings.
    QString state() const
    {
        QStringList s;
        for (int i = 0; i < fake.sceneList.size(); ++i)
            s << fake.sceneList.at(i)->m_sName + "=" + (fake.entries.value(i) ? fake.entries.at(i)->text(0) : "-");
        for (QTreeWidgetItem *m : fake.masters) {
            QStringList children;
            for (int k = 0; k < m->childCount(); ++k)
                children << m->child(k)->text(0);
            s << m->text(0) + "{" + children.join(",") + "}";
        }
        for (TvnDrawScene *scene : fake.sceneList)
            for (QGraphicsItem *item : scene->items())
                if (item->data(ItemIdListKey).toStringList().size() > 56)
                    s << "jump " + item->data(ItemIdListKey).toStringList().at(48) + " " +
                             item->data(ItemIdListKey).toStringList().at(56);
        s << QString("start %1 %2 %3").arg(fake.sys.options.screenRefA).arg(fake.sys.options.screenRefB)
                 .arg(fake.sys.options.screenRefC);
        return s.join("; ");
    }

    int treePosition(int index) const
    {
        QTreeWidgetItem *e = fake.entries.at(index);
        return e->parent()->indexOfChild(e);
    }

    // The main window's delete: the command is made for the current scene first, then the
    // scene leaves the project the way the delete operation takes it out, then the push.
    template <class Command> void deleteScene(int index)
    {
        fake.setCurrentScene(index);
        auto *command = new Command(fake.sceneList.at(index), index, treePosition(index), true);
        QTreeWidgetItem *entry = fake.entries.at(index);
        entry->parent()->removeChild(entry);
        const bool numbered = fake.sceneList.at(index)->m_kind != 2;
        fake.sceneList.remove(index);
        if (numbered)
            fake.updateScreenSwitchRefs();
        fake.entries.remove(index);
        delete entry;
        fake.fixStartScreenAfterDelete();
        fake.upDatetreeScreenItem();
        fake.stack.push(command);
    }

    // The main window's new scene: made, listed at the end, given its entry, made current.
    template <class Command> void addScene(const QString &number, const QString &name, int kind)
    {
        TvnDrawScene *scene = fake.addScene(number, name, kind);
        const int index = fake.sceneList.size() - 1;
        fake.setCurrentScene(index);
        fake.stack.push(new Command(scene, index, treePosition(index), true));
    }

    UndoFake fake;
};

struct SceneCase {
    const char *name;
    std::function<void(Project &)> edit;
};

const SceneCase kSceneCases[] = {
    {"AddScene", [](Project &p) { p.addScene<AddSceneCommand>("005", "New", 0); }},
    {"DeleteScene", [](Project &p) { p.deleteScene<DeleteSceneCommand>(1); }},
    {"AddWindow", [](Project &p) { p.addScene<AddWindowCommand>("006", "Pop2", 1); }},
    {"DeleteWindow", [](Project &p) { p.deleteScene<DeleteWindowCommand>(2); }},
    {"AddKeyBoard", [](Project &p) { p.addScene<AddKeyBoardCommand>("K02", "Keys2", 2); }},
    {"DeleteKeyBoard", [](Project &p) { p.deleteScene<DeleteKeyBoardCommand>(4); }},
};

void PrintTo(const SceneCase &c, std::ostream *os)
{
    *os << c.name;
}

class SceneCommandTable : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneCommandTable, DoUndoRedoRestoreTheProjectAndMarkIt)
{
    Project p;
    p.jumpButton(4, "Alarms");
    p.fake.sys.options.screenRefA = 3;
    p.fake.sys.options.screenRefB = 1;
    const QString before = p.state();

    int marks = p.fake.modifiedCount;
    GetParam().edit(p);
    const QString after = p.state();
    EXPECT_NE(before, after);
    EXPECT_GT(p.fake.modifiedCount, marks) << "do";

    marks = p.fake.modifiedCount;
    p.fake.stack.undo();
    EXPECT_EQ(p.state(), before) << "undo";
    EXPECT_GT(p.fake.modifiedCount, marks) << "undo";

    marks = p.fake.modifiedCount;
    p.fake.stack.redo();
    EXPECT_EQ(p.state(), after) << "redo";
    EXPECT_GT(p.fake.modifiedCount, marks) << "redo";

    p.fake.stack.undo();
    EXPECT_EQ(p.state(), before) << "second undo";
}

INSTANTIATE_TEST_SUITE_P(Commands, SceneCommandTable, ::testing::ValuesIn(kSceneCases),
                         [](const ::testing::TestParamInfo<SceneCase> &info) { return std::string(info.param.name); });

TEST(SceneCommands, UndoneDeleteComesBackAtItsPlaceAndIsShown)
{
    Project p;
    TvnDrawScene *menu = p.fake.sceneList.at(1);
    p.deleteScene<DeleteSceneCommand>(1);
    p.fake.stack.undo();
    EXPECT_EQ(p.fake.sceneList.at(1), menu);
    EXPECT_EQ(p.fake.currentScene(), 1);
    EXPECT_EQ(p.fake.view.scene(), menu);
    EXPECT_TRUE(p.fake.windowTitle.endsWith("--Menu"));
    EXPECT_EQ(p.fake.masters.at(0)->child(1)->text(0), "002:Menu");
    ASSERT_NE(p.fake.tree.currentItem(), nullptr);
    EXPECT_EQ(p.fake.tree.currentItem()->text(0), "002:Menu");

    p.fake.stack.redo();
    EXPECT_EQ(p.fake.currentScene(), 1);
    EXPECT_EQ(p.fake.sceneList.at(1)->m_sName, "Popup");
}

TEST(SceneCommands, ReinsertionKeepsThreeDigitNumbersButNotKeyboardLabels)
{
    Project p;
    p.fake.entries.at(3)->setText(0, "7:Alarms");
    p.deleteScene<DeleteSceneCommand>(1);
    p.fake.stack.undo();
    EXPECT_EQ(p.fake.entries.at(3)->text(0), "007:Alarms");
    EXPECT_EQ(p.fake.entries.at(4)->text(0), "K01:Keys");
}

TEST(SceneCommands, RefusedRemovalsSayWhyAndChangeNothing)
{
    UndoFake fake;
    TvnDrawScene *only = fake.addScene("001", "Only", 0);
    fake.stack.push(new AddSceneCommand(only, 0, 0, true));
    fake.stack.undo();
    EXPECT_EQ(fake.sceneList.size(), 1);
    EXPECT_EQ(fake.messages, QStringList(pickText("最后一个画面不可以删除", "The last one screen can't be delete")));

    fake.addScene("002", "Second", 0);
    TvnDrawScene *stray = new TvnDrawScene();
    fake.stack.push(new AddSceneCommand(stray, 7, 0, true));
    fake.stack.undo();
    EXPECT_EQ(fake.sceneList.size(), 2);
    EXPECT_EQ(fake.messages.last(), pickText("请选择一个要删除的项", "please choose a item to delete"));
    fake.stack.clear();
    delete stray; // never in the project, and the refused command never took it
}

// The windows branch shows the window at another position than its place in the scene list:
// the entry is found by the window's name and selected.
TEST(SceneCommands, UndoneWindowDeleteSelectsTheWindowsEntry)
{
    Project p;
    p.deleteScene<DeleteWindowCommand>(2);
    p.fake.tree.setCurrentItem(nullptr);
    p.fake.stack.undo();
    QTreeWidgetItem *current = p.fake.tree.currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(0), "003:Popup");
    EXPECT_EQ(current->parent(), p.fake.visibleBranch(1));
    EXPECT_TRUE(current->isSelected());
}

// A delete whose removal its checks refused stays not in effect: its undo does nothing at all.
TEST(SceneCommands, AfterARefusedRedoTheUndoDoesNothing)
{
    Project p;
    TvnDrawScene *stray = new TvnDrawScene();
    const QString before = p.state();
    p.fake.stack.push(new DeleteSceneCommand(stray, 9, 0, false));
    EXPECT_EQ(p.fake.messages, QStringList(pickText("请选择一个要删除的项", "please choose a item to delete")));
    EXPECT_EQ(p.state(), before);
    const int marks = p.fake.modifiedCount;
    p.fake.stack.undo();
    EXPECT_EQ(p.fake.modifiedCount, marks);
    EXPECT_EQ(p.state(), before);
    EXPECT_EQ(p.fake.messages.size(), 1);
    p.fake.stack.clear();
    delete stray; // never in the project
}

// The deletion rewrote the jump buttons that led to the deleted or later screens and the
// start-screen settings; undo must give back exactly what was there.
TEST(SceneCommandFaults, UndoOfAScreenDeletionRestoresJumpReferencesAndStartScreen)
{
    Project p;
    QGraphicsItem *toDeleted = p.jumpButton(2, "Menu");
    QGraphicsItem *toLater = p.jumpButton(4, "Alarms");
    p.fake.sys.options.screenRefA = 1;
    p.fake.sys.options.screenRefB = 3;
    p.fake.sys.options.screenRefC = 0;

    p.deleteScene<DeleteSceneCommand>(1);
    EXPECT_EQ(toDeleted->data(ItemIdListKey).toStringList().at(48), "0");
    EXPECT_EQ(toLater->data(ItemIdListKey).toStringList().at(48), "3");
    EXPECT_EQ(p.fake.sys.options.screenRefB, 2);

    p.fake.stack.undo();
    EXPECT_EQ(toDeleted->data(ItemIdListKey).toStringList().at(48), "2");
    EXPECT_EQ(toDeleted->data(ItemIdListKey).toStringList().at(56), "Menu");
    EXPECT_EQ(toLater->data(ItemIdListKey).toStringList().at(48), "4");
    EXPECT_EQ(p.fake.sys.options.screenRefA, 1);
    EXPECT_EQ(p.fake.sys.options.screenRefB, 3);
    EXPECT_EQ(p.fake.sys.options.screenRefC, 0);

    // The redo's own removal rewrites them again, and the next undo restores them again.
    p.fake.stack.redo();
    EXPECT_EQ(toLater->data(ItemIdListKey).toStringList().at(48), "3");
    p.fake.stack.undo();
    EXPECT_EQ(toLater->data(ItemIdListKey).toStringList().at(48), "4");
}

TEST(SceneCommandFaults, ADeletedSceneIsFreedWithTheLastCommandThatHeldIt)
{
    Project p;
    QPointer<TvnDrawScene> menu = p.fake.sceneList.at(1);
    p.deleteScene<DeleteSceneCommand>(1);
    p.fake.stack.undo();
    p.fake.stack.clear(); // back in the project: the project's
    EXPECT_FALSE(menu.isNull());

    p.deleteScene<DeleteSceneCommand>(1);
    p.fake.stack.clear();
    EXPECT_TRUE(menu.isNull());
}

// --- The recipe group ---------------------------------------------------------------------

struct RecipeProject {
    RecipeProject()
    {
        group.sRecipeName = "G";
        group.nRecipeLen = 6;
        group.sRecipeNames = QStringList({"first", "second"});
        group.sRecipeRows = {QStringList({"1", "2"}), QStringList({"3", "4"})};
        fake.data.recipes.append(group);
        auto *entry = new QTreeWidgetItem(QStringList("G"), 0);
        fake.recipes->addChild(entry);
    }
    // The main window's delete: the group leaves the branch and the list, then the push.
    void deleteGroup()
    {
        const RecipeInfo deleted = fake.data.recipes.at(0);
        delete fake.recipes->takeChild(0);
        fake.data.recipes.remove(0);
        fake.stack.push(new DeleteRecipeCommand(0, true, deleted));
    }
    QString state() const
    {
        QStringList s;
        for (const RecipeInfo &r : fake.data.recipes)
            s << r.sRecipeName + QString::number(r.nRecipeLen) + r.sRecipeNames.join(",");
        for (int k = 0; k < fake.recipes->childCount(); ++k)
            s << "entry " + fake.recipes->child(k)->text(0);
        return s.join("; ");
    }
    UndoFake fake;
    RecipeInfo group;
};

TEST(RecipeCommand, DoUndoRedoRestoreTheRecipeGroupAndMarkTheProject)
{
    RecipeProject p;
    const QString before = p.state();
    int marks = p.fake.modifiedCount;
    p.deleteGroup();
    const QString after = p.state();
    EXPECT_NE(before, after);
    EXPECT_GT(p.fake.modifiedCount, marks);

    marks = p.fake.modifiedCount;
    p.fake.stack.undo();
    EXPECT_EQ(p.state(), before);
    EXPECT_GT(p.fake.modifiedCount, marks);
    ASSERT_EQ(p.fake.data.recipes.size(), 1);
    EXPECT_TRUE(p.fake.data.recipes.at(0) == p.group);

    marks = p.fake.modifiedCount;
    p.fake.stack.redo();
    EXPECT_EQ(p.state(), after);
    EXPECT_GT(p.fake.modifiedCount, marks);
}

// The group that comes back is the one that was deleted, with every change made to it since
// it was created, in whatever project it was read from.
TEST(RecipeCommandFaults, UndoRestoresTheDeletedGroupItself)
{
    RecipeProject p;
    p.fake.data.recipes[0].sRecipeRows[1][0] = "edited";
    const RecipeInfo edited = p.fake.data.recipes.at(0);
    p.fake.recipes->setIcon(0, QIcon(QPixmap(4, 4)));
    p.deleteGroup();
    p.fake.stack.undo();
    ASSERT_EQ(p.fake.data.recipes.size(), 1);
    EXPECT_TRUE(p.fake.data.recipes.at(0) == edited);
    ASSERT_EQ(p.fake.recipes->childCount(), 1);
    EXPECT_EQ(p.fake.recipes->child(0)->text(0), "G");
    EXPECT_FALSE(p.fake.recipes->child(0)->icon(0).isNull());
}

TEST(RecipeCommandFaults, UndoLeavesAProjectThatHasAGroupAgainAlone)
{
    RecipeProject p;
    p.deleteGroup();
    RecipeInfo other;
    other.sRecipeName = "H";
    p.fake.data.recipes.append(other);
    p.fake.stack.undo();
    ASSERT_EQ(p.fake.data.recipes.size(), 1);
    EXPECT_EQ(p.fake.data.recipes.at(0).sRecipeName, "H");
}

} // namespace
