// The history data display's dialog and column page as a person uses them on a real window
// system: an X server of the test's own with a window manager, every click and key a real input
// event sent through the server (xdotool).
#include "../../../support/realinput.h"
#include "hisdatafixture.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_HISDATA_ON_X";

TEST(HisDataPagesOnX, RealClicksAndKeysOnTheColumnPage)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("HisDataColumnPageRealInput.*"));
}

TEST(HisDataPagesOnX, ReturnAndEscapeOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("HisDataDialogRealInput.*"));
}

class HisDataColumnPageRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        window = hisDataWindow(2, 3);
        dialog = std::make_unique<QHistoryDataShow>(nullptr);
        ASSERT_TRUE(showActive(dialog.get()));
        auto *tabs = dialog->findChild<QTabWidget *>();
        ASSERT_NE(tabs, nullptr);
        const int page = tabs->indexOf(dialog->m_pDataPage);
        ASSERT_GE(page, 0);
        QTabBar *bar = tabs->tabBar();
        ASSERT_TRUE(clickAt(bar, bar->tabRect(page).center()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return table()->isVisible(); }, 60000));
    }

    Ui_QHisRecordDisplaydataDlg *ui() const { return dialog->m_pDataPage->ui; }
    QTableWidget *table() const { return ui()->HisDataTable; }
    bool clickCell(int row, int column)
    {
        const QRect cell = table()->visualRect(table()->model()->index(row, column));
        return clickAt(table()->viewport(), cell.center());
    }
    // A click on the check box a cell draws, where the style puts it.
    bool clickBox(int row)
    {
        QStyleOptionViewItem option;
        option.initFrom(table()->viewport());
        option.rect = table()->visualRect(table()->model()->index(row, 1));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = table()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table());
        return clickAt(table()->viewport(), box.center());
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QHistoryDataShow> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, HisDataColumnPageRealInput, name)

// A click on a row puts its name into the name field, focused and wholly selected, so that the
// name typed next replaces it, in the language shown only.
REAL_INPUT_TEST(AClickedRowsNameIsFocusedSelectedAndRetypedInTheShownLanguage)
{
    ASSERT_TRUE(clickCell(2, 0));
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == ui()->sDataNameEdit; }, 60000));
    EXPECT_EQ(ui()->sDataNameEdit->text(), QStringLiteral("CH2"));
    EXPECT_EQ(ui()->sDataNameEdit->selectedText(), QStringLiteral("CH2"));
    ASSERT_TRUE(typeText(QStringLiteral("Druck")));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(table()->item(2, 0)->text(), QStringLiteral("Druck"));
    QHisRecordDisplaydataDlg *page = dialog->m_pDataPage;
    EXPECT_EQ(page->m_lanColumns.at(0).columns.at(2).name, QStringLiteral("Druck"));
    EXPECT_EQ(page->m_lanColumns.at(1).columns.at(2).name, QStringLiteral("CH2"));

    // The other language shows its own name for the row.
    ui()->lanCombox->setCurrentIndex(1);
    EXPECT_EQ(table()->item(2, 0)->text(), QStringLiteral("CH2"));
}

// A click on a row's box hides or shows its column, and so does Space on the box's cell: the
// flag OK stores is what the box shows.
REAL_INPUT_TEST(TheShowFlagFollowsTheBoxByClickAndByKey)
{
    QHisRecordDisplaydataDlg *page = dialog->m_pDataPage;
    ASSERT_TRUE(clickBox(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return table()->item(1, 1)->checkState() == Qt::Unchecked; }, 60000));
    EXPECT_EQ(page->m_showFlags, (QVector<bool>{true, false, true}));

    // The click on row 1 gave the name field the focus; back to the table, on row 0's box.
    table()->setCurrentCell(0, 1);
    table()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == table(); }, 60000));
    ASSERT_TRUE(key("space"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(table()->item(0, 1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(page->m_showFlags, (QVector<bool>{false, false, true}));
}

class HisDataDialogRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        window = hisDataWindow(1, 3);
        dialog = std::make_unique<QHistoryDataShow>(nullptr);
        ASSERT_TRUE(showActive(dialog.get()));
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QHistoryDataShow> dialog;
};

#define DIALOG_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, HisDataDialogRealInput, name)

// OK is the dialog's default button: a time title typed on the general page and Return build
// the table under that title and close the dialog accepted.
DIALOG_INPUT_TEST(ReturnInATitleFieldBuildsTheTable)
{
    QLineEdit *time = dialog->m_pGenPage->ui->m_timeedit;
    ASSERT_TRUE(clickOn(time));
    ASSERT_TRUE(QTest::qWaitFor([time] { return QApplication::focusWidget() == time; }, 60000));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("Zeit")));
    ASSERT_TRUE(keysDelivered());
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_NE(dialog->m_pItem, nullptr);
    EXPECT_EQ(dialog->m_pItem->m_lanTitles.value(0).timeTitle, QStringLiteral("Zeit"));
    QGraphicsItem *first = namedPart(dialog->m_pItem, QStringLiteral("Text0"));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->type(), SimpleTextItemType);
    EXPECT_EQ(static_cast<QSimpleTextItem *>(first)->getText(), QStringLiteral("Zeit"));
}

// Escape closes the dialog rejected, with no table made.
DIALOG_INPUT_TEST(EscapeCancels)
{
    QLineEdit *time = dialog->m_pGenPage->ui->m_timeedit;
    ASSERT_TRUE(clickOn(time));
    ASSERT_TRUE(QTest::qWaitFor([time] { return QApplication::focusWidget() == time; }, 60000));
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dialog->m_pItem, nullptr);
}

} // namespace
