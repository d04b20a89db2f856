// The recipe commands of a real main window: the tree's menus and double click, create,
// open, delete and the undo of a deletion.
#include "recipefixture.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidgetItem>
#include <QUndoStack>

#include "ui_mainwindow.h"

namespace {

// Drives the window through its tree branch, menus and slots. `editor` plays the user inside the
// recipe dialog and `accept` chooses between OK and Cancel, so both are set before the command
// that runs the dialog.
class RecipeCommandsTest : public RecipeFixture
{
protected:
    QTreeWidgetItem *node() const { return window->recipeBranch; }
    // The texts of the branch's direct children in tree order. A missing branch gives an empty
    // list just as a branch without children does, so the first test checks node() itself.
    QStringList entries() const
    {
        QStringList out;
        for (int i = 0; node() && i < node()->childCount(); ++i)
            out << node()->child(i)->text(0);
        return out;
    }
    // The menu the tree shows for the entry, its actions' texts and rows.
    QList<QAction *> menuOf(QMenu *menu, QTreeWidgetItem *entry)
    {
        // One function fills both kinds of menu: the branch gives a single create action, a
        // group's entry gives Open and Delete. The caller owns the menu and keeps it while it uses
        // the returned actions.
        window->fillRecipeMenu(menu, entry);
        return menu->actions();
    }
    // Runs the create command with the name typed into its dialog; Cancel when `ok` is false.
    void create(const QString &name, bool ok = true)
    {
        // The name is captured by value because the function stays in `editor` after create()
        // returns, when a reference to the argument could dangle.
        editor = [name](QDialog *d) { child<QLineEdit>(d, "sRecipeName")->setText(name); };
        accept = ok;
        window->handleCreateRecipe();
    }
};

TEST_F(RecipeCommandsTest, TheRecipeNodeCreatesAGroupAndItsEntry)
{
    ASSERT_NE(node(), nullptr);
    QMenu menu;
    const QList<QAction *> actions = menuOf(&menu, node());
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first()->text(), QStringLiteral("新建配方"));
    editor = [](QDialog *d) { child<QLineEdit>(d, "sRecipeName")->setText(QStringLiteral("Paint")); };
    // The mark is set to true before the command, so a false afterwards is the command's own
    // doing.
    window->m_bSaved = true;
    actions.first()->trigger();
    ASSERT_EQ(window->m_pProjectSysData->recipes.size(), 1);
    EXPECT_EQ(window->m_pProjectSysData->recipes.first().sRecipeName, QStringLiteral("Paint"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Paint")});
    // A null QIcon has the cache key 0, so this checks that the entry has an icon.
    EXPECT_EQ(node()->child(0)->icon(0).cacheKey() != 0, true);
    EXPECT_TRUE(window->m_lastRecipe == window->m_pProjectSysData->recipes.first());
    EXPECT_FALSE(window->m_bSaved);
}

TEST_F(RecipeCommandsTest, ACancelledCreateAddsNothingButMarksTheProject)
{
    window->m_bSaved = true;
    create(QStringLiteral("Paint"), false);
    EXPECT_TRUE(window->m_pProjectSysData->recipes.isEmpty());
    EXPECT_TRUE(entries().isEmpty());
    // Creating clears the saved mark whether its dialog ends in OK or Cancel, so a cleared mark
    // does not prove that a group was added.
    EXPECT_FALSE(window->m_bSaved);
}

TEST_F(RecipeCommandsTest, ASecondGroupIsRefused)
{
    create(QStringLiteral("Paint"));
    window->m_bSaved = true;
    // The first create ran a dialog of its own; both records are reset so that they cover the
    // refused call alone.
    dialogsRun = 0;
    messages.clear();
    create(QStringLiteral("Other"));
    // The limit is checked before the dialog opens, so no name is asked for that could not be
    // used. Unlike a cancelled create, the refusal leaves the saved mark alone.
    EXPECT_EQ(dialogsRun, 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("已经达到最大配方数量，请删除后再新建。")});
    EXPECT_EQ(window->m_pProjectSysData->recipes.size(), 1);
    EXPECT_TRUE(window->m_bSaved);
}

TEST_F(RecipeCommandsTest, AnAcceptedOpenFromTheMenuOrADoubleClickMarksTheProject)
{
    create(QStringLiteral("Paint"));
    QMenu menu;
    const QList<QAction *> actions = menuOf(&menu, node()->child(0));
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions.at(0)->text(), QStringLiteral("打开"));
    EXPECT_EQ(actions.at(1)->text(), QStringLiteral("删除"));
    // The action carries the row of its entry, 0 for the first child, and the commands rely on it
    // to find the group.
    EXPECT_EQ(actions.at(0)->data().toInt(), 0);
    editor = [](QDialog *d) { child<QLineEdit>(d, "sRecipeName")->setText(QStringLiteral("Glaze")); };
    window->m_bSaved = true;
    actions.at(0)->trigger();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Glaze")});
    EXPECT_EQ(window->m_pProjectSysData->recipes.first().sRecipeName, QStringLiteral("Glaze"));
    EXPECT_FALSE(window->m_bSaved) << "closing without saving would lose the edit without a question";
    // Only creating a group gives the window its copy; an edit leaves the created one there.
    EXPECT_EQ(window->m_lastRecipe.sRecipeName, QStringLiteral("Paint"));
    // A cancelled Open from the menu changes nothing.
    window->m_bSaved = true;
    editor = [](QDialog *d) { child<QLineEdit>(d, "sRecipeName")->setText(QStringLiteral("Lost")); };
    accept = false;
    actions.at(0)->trigger();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Glaze")});
    EXPECT_TRUE(window->m_bSaved);
    // Cancel on a double click: the group stays, the project counts as changed.
    editor = [](QDialog *d) { child<QLineEdit>(d, "sRecipeName")->setText(QStringLiteral("Lost")); };
    accept = false;
    // The two ways to open a group differ on Cancel: Open in the menu leaves the saved mark true,
    // a double click clears it. Code shared between them has to keep both results.
    window->treeItemLDclick(node()->child(0), 0);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Glaze")});
    EXPECT_EQ(window->m_pProjectSysData->recipes.first().sRecipeName, QStringLiteral("Glaze"));
    EXPECT_FALSE(window->m_bSaved);
}

TEST_F(RecipeCommandsTest, DeleteIsOneUndoStepThatBringsBackThatVeryGroup)
{
    // The description is filled in as well, so the comparison after the undo shows that more than
    // the name comes back.
    editor = [](QDialog *d) {
        child<QLineEdit>(d, "sRecipeName")->setText(QStringLiteral("Paint"));
        child<QLineEdit>(d, "sDescription")->setText(QStringLiteral("kept"));
    };
    window->handleCreateRecipe();
    // A copy, because the deletion below empties the list.
    const RecipeInfo made = window->m_pProjectSysData->recipes.first();
    // The window's copy of the last accepted group moves on; undo must not take it.
    create(QStringLiteral("Other"));
    // The create above is refused while Paint exists, so the window's copy is changed by hand to
    // differ from the group about to be deleted.
    window->m_lastRecipe.sRecipeName = QStringLiteral("Other");
    QMenu menu;
    const QList<QAction *> actions = menuOf(&menu, node()->child(0));
    window->m_bSaved = true;
    // The deletion is measured as a difference of one step, so it does not matter what the stack
    // held before.
    const int steps = window->m_pUndoStack->count();
    actions.at(1)->trigger();
    EXPECT_TRUE(window->m_pProjectSysData->recipes.isEmpty());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_FALSE(window->m_bSaved);
    ASSERT_EQ(window->m_pUndoStack->count(), steps + 1);
    window->m_pUndoStack->undo();
    ASSERT_EQ(window->m_pProjectSysData->recipes.size(), 1);
    EXPECT_TRUE(window->m_pProjectSysData->recipes.first() == made);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Paint")});
    window->m_pUndoStack->redo();
    EXPECT_TRUE(window->m_pProjectSysData->recipes.isEmpty());
    EXPECT_TRUE(entries().isEmpty());
    // With the group gone, a new one may be made.
    create(QStringLiteral("Fresh"));
    // The limit counts the groups present and not those ever made: Other was refused beside Paint,
    // Fresh is accepted after its deletion.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Fresh")});
}

TEST_F(RecipeCommandsTest, AnActionWithoutARowOrAnotherSenderDoesNothing)
{
    create(QStringLiteral("Paint"));
    QAction stray;
    // The string-based connection makes `stray` the sender of the slot, and no row was ever put
    // into its data.
    QObject::connect(&stray, SIGNAL(triggered()), window.get(), SLOT(handleDeleteRecipe()));
    stray.trigger();
    // Row 3 does not exist, as the single group is row 0, and the call after it has neither a row
    // nor a sending action. Both must leave the group alone.
    window->handleDeleteRecipe(3);
    window->handleDeleteRecipe();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Paint")});
    EXPECT_EQ(window->m_pProjectSysData->recipes.size(), 1);
}

TEST_F(RecipeCommandsTest, TheMenusReadInEnglish)
{
    // The language is switched before the menus are filled, as their texts are expected in the
    // language in force at that moment.
    useEnglish();
    QMenu menu;
    ASSERT_EQ(menuOf(&menu, node()).size(), 1);
    EXPECT_EQ(menu.actions().first()->text(), QStringLiteral("New Recipe"));
    create(QStringLiteral("Paint"));
    QMenu entryMenu;
    const QList<QAction *> actions = menuOf(&entryMenu, node()->child(0));
    EXPECT_EQ(actions.at(0)->text(), QStringLiteral("Open"));
    EXPECT_EQ(actions.at(1)->text(), QStringLiteral("Delete"));
    messages.clear();
    create(QStringLiteral("Other"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Has reached its maximum number formula, please delete after another")});
}

} // namespace

namespace {

TEST_F(RecipeCommandsTest, TheAddMenusRecipeActionCreatesAGroup)
{
    window->arrangeMenus();
    // trigger() does nothing on a disabled action, so this is asserted first; otherwise the
    // missing entry below would not tell the reason.
    ASSERT_TRUE(window->ui->action_rep->isEnabled());
    editor = [](QDialog *d) { child<QLineEdit>(d, "sRecipeName")->setText(QStringLiteral("Menu")); };
    window->ui->action_rep->trigger();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Menu")});
}

} // namespace
