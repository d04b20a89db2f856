// The recipe table as a person edits it on a real window system: an X server of the test's own
// with a window manager, every click and key a real input event sent through the server
// (xdotool). Offscreen, the window system's own delivery of a double click and of the keys
// typed after it is not there.
#include "../../../support/keysdelivered.h"
#include "../../../support/ownxserver.h"
#include "../../../support/realinput.h"
#include "recipefixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <functional>

namespace {

const char *const kOnXFlag = "TVN_RECIPE_ON_X";

TEST(RecipeTableOnX, RealClicksAndKeysOnTheRecipeTable)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("RecipeTableRealInput.*"));
}

class RecipeTableRealInput : public RecipeFixture
{
protected:
    void SetUp() override
    {
        RecipeFixture::SetUp();
        namedGroup();
        open();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), 60000));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
        ui()->tabWidget->setCurrentIndex(1);
        ASSERT_TRUE(QTest::qWaitFor([this] { return table()->isVisible(); }, 60000));
    }

    QPoint cellOnScreen(int row, int column) const
    {
        const QRect cell = table()->visualRect(table()->model()->index(row, column));
        return table()->viewport()->mapToGlobal(cell.center());
    }
    static bool xdotool(const QStringList &args) { return OwnXServer::xdotool(args); }
    static bool at(const QPoint &p, const QStringList &then)
    {
        return xdotool(QStringList{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}
                       + then);
    }
};

// A user double-clicks a value and types digits: they become that cell's value, and the
// recipe's name, the column header, stays. The same holds for a single click, and for each
// cell the user goes on to.
// Registered only in the copy of this program on the test's own X server.
OWN_X_SERVER_TEST(kOnXFlag, RecipeTableRealInput, DigitsTypedAfterADoubleClickEditTheCellAndNotTheRecipesName)
{
    struct Case {
        int row;
        int column;
        QStringList click;
        QString typed;
    } cases[] = {
        {1, 0, {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")},
         QStringLiteral("42")},
        {0, 2, {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")},
         QStringLiteral("7")},
        {1, 1, {QStringLiteral("click"), QStringLiteral("1")}, QStringLiteral("305")},
    };
    const QStringList names = headers();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_TRUE(at(cellOnScreen(c.row, c.column), c.click));
        ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), c.typed}));
        ASSERT_TRUE(keysDelivered());
        EXPECT_EQ(table()->item(c.row, c.column)->text(), c.typed);
        EXPECT_EQ(headers(), names);
        EXPECT_EQ(ui()->sRowHeadName->text(), names.at(c.column));
    }
    EXPECT_EQ(rows(), QStringList({QStringLiteral("1|3|7"), QStringLiteral("42|305|6")}));
    EXPECT_TRUE(dialog->isVisible());
}

// The data page opened by a click on its tab and a value typed into a clicked cell: it edits
// that cell and not the name of its recipe. Return in the value field presses OK, the dialog's
// default button: the dialog closes accepted with the value typed.
OWN_X_SERVER_TEST(kOnXFlag, RecipeTableRealInput, ReturnInTheValueFieldPressesOkWithTheValueTyped)
{
    ui()->tabWidget->setCurrentIndex(0);
    QTabBar *tabs = ui()->tabWidget->tabBar();
    ASSERT_TRUE(at(tabs->mapToGlobal(tabs->tabRect(1).center()), {QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui()->tabWidget->currentIndex() == 1; }, 60000));
    const QStringList names = headers();
    ASSERT_TRUE(at(cellOnScreen(1, 2), {QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("9")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(table()->item(1, 2)->text(), QStringLiteral("9"));
    EXPECT_EQ(headers(), names);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(record.sRecipeNames, names);
    ASSERT_EQ(record.sRecipeRows.size(), 3);
    EXPECT_EQ(record.sRecipeRows[2], QStringList({QStringLiteral("5"), QStringLiteral("9")}));
}

// OK clicked on the data page with the recipe's name emptied: once the warning is answered the
// first page is on view with the name field focused, so what the user types next names the
// recipe.
OWN_X_SERVER_TEST(kOnXFlag, RecipeTableRealInput, AnEmptyNameRefusedFromTheDataPageIsFocusedOnItsPage)
{
    ui()->sRecipeName->clear();
    QPushButton *ok = ui()->buttonBox->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(at(ok->mapToGlobal(ok->rect().center()), {QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }, 60000));
    EXPECT_EQ(messages.first(), QString::fromUtf8("配方名称不能为空。"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ui()->tabWidget->currentIndex(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == ui()->sRecipeName; }, 30000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Mix2")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(ui()->sRecipeName->text(), QStringLiteral("Mix2"));
}

// The table takes no edits of its own: keys typed while it has the focus change no cell and no
// recipe name, Escape then cancels and the group keeps every value it had.
OWN_X_SERVER_TEST(kOnXFlag, RecipeTableRealInput, KeysTypedOnTheTableEditNothingAndEscapeCancels)
{
    const QStringList names = headers();
    const QStringList values = rows();
    table()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == table(); }, 60000));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("58")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(rows(), values);
    EXPECT_EQ(headers(), names);
    EXPECT_EQ(QApplication::focusWidget(), table());
    ASSERT_TRUE(at(cellOnScreen(0, 1), {QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("44")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(table()->item(0, 1)->text(), QStringLiteral("44"));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(record.sRecipeRows.value(1), QStringList({QStringLiteral("3"), QStringLiteral("4")}));
}

TEST(GroupLimitsOnX, TheLimitWarningsOnARealWindowSystem)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("GroupLimitsRealInput.*"));
}

using GroupLimitsRealInput = RecipeFixture;

// With a recipe group and a data-log group in the project, each create command shows only its
// warning, in the interface language, titled "Pelrin HMI" with the one button OK that Return
// presses; the lists, the tree and the saved state stay as they were.
OWN_X_SERVER_TEST(kOnXFlag, GroupLimitsRealInput, ASecondGroupOfAKindGetsTheWarningAlone)
{
    for (const int english : {0, 1}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        openWindow(english);
        window->dialog_runner = nullptr;
        // The window's language change from its construction is delivered first, as a running
        // program has long done.
        QCoreApplication::sendPostedEvents();
        RecipeInfo recipe;
        recipe.sRecipeName = QStringLiteral("Paint");
        window->m_pProjectSysData->recipes.append(recipe);
        DataLogGroup log;
        log.sHisdatalogName = QStringLiteral("Line");
        window->m_pProjectSysData->dataLogs.append(log);
        struct Case { std::function<void()> command; QString text; };
        const Case cases[] = {
            {[this] { window->handleCreateRecipe(); },
             english ? QStringLiteral("Has reached its maximum number formula, please delete after another")
                     : QString::fromUtf8("已经达到最大配方数量，请删除后再新建。")},
            {[this] { window->handleCreateHisdatalog(); },
             english ? QStringLiteral("Date collection has full,please delete and build")
                     : QString::fromUtf8("已经达到最大数据采集数量，请删除后再新建。")},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            window->m_bSaved = true;
            QString title, text, buttons;
            QTimer watch;
            RealInput::answerNextBox(watch, [&](QMessageBox *box) {
                title = box->windowTitle();
                text = box->text();
                buttons = RealInput::buttonTexts(box);
            });
            c.command();
            watch.stop();
            EXPECT_EQ(title, QStringLiteral("Pelrin HMI"));
            EXPECT_EQ(text, c.text);
            EXPECT_EQ(buttons, english ? QStringLiteral("OK") : QString::fromUtf8("确定"));
            EXPECT_EQ(window->m_pProjectSysData->recipes.size(), 1);
            EXPECT_EQ(window->m_pProjectSysData->dataLogs.size(), 1);
            EXPECT_EQ(window->recipeBranch->childCount(), 0);
            EXPECT_EQ(window->dataCollectBranch->childCount(), 0);
            EXPECT_TRUE(window->m_bSaved);
        }
    }
}

} // namespace
