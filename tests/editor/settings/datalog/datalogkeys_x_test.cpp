// The data-log group dialog as a person uses it on a real window system: an X server of the
// test's own with a window manager, every click and key a real input event sent through the
// server (xdotool). OK is the dialog's default button, also while a channel is being named.
#include "../../../support/realinput.h"
#include "datalogtest.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "hisdatalogpropertydialog.h"
#include "ui_hisdatalogpropertydialog.h"

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_DATALOG_ON_X";

TEST(DataLogKeysOnX, ReturnAndEscapeOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1280x1024"), true, kOnXFlag, QStringLiteral("DataLogDialogRealInput.*"));
}

class DataLogDialogRealInput : public DataLogTest
{
protected:
    void SetUp() override
    {
        DataLogTest::SetUp();
        group.sHisdatalogName = QStringLiteral("log");
        group.nSampleLen = 4;
        dialog = std::make_unique<HisdatalogPropertyDialog>(nullptr, &group, -1);
        ASSERT_TRUE(showActive(dialog.get()));
    }

    void TearDown() override
    {
        dialog.reset();
        DataLogTest::TearDown();
    }

    // Clicks the channel page's tab and then row `row` of the channel table.
    void pickRow(int row)
    {
        QTabBar *bar = dialog->ui->tabWidget->tabBar();
        ASSERT_TRUE(clickAt(bar, bar->tabRect(1).center()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->ui->tabWidget->currentIndex() == 1; }, 60000));
        QTableWidget *table = dialog->ui->HisdatalogDataTable;
        ASSERT_TRUE(QTest::qWaitFor([table] { return table->isVisible(); }, 60000));
        const QRect cell = table->visualItemRect(table->item(row, 0));
        ASSERT_TRUE(clickAt(table->viewport(), cell.center()));
        ASSERT_TRUE(QTest::qWaitFor([table, row] { return table->currentRow() == row; }, 60000));
    }

    // Types into the name field, which a picked row gives the focus.
    void typeName(const QString &text)
    {
        QLineEdit *name = dialog->ui->sAddrName;
        ASSERT_TRUE(QTest::qWaitFor([name] { return QApplication::focusWidget() == name; }, 60000));
        ASSERT_TRUE(typeText(text));
        ASSERT_TRUE(keysDelivered());
    }

    DataLogGroup group;
    std::unique_ptr<HisdatalogPropertyDialog> dialog;
};

#define DATALOG_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, DataLogDialogRealInput, name)

// A row picked hands the focus to the name field with its text selected; the name typed there
// and Return press OK: the dialog closes accepted and the group holds the name.
DATALOG_INPUT_TEST(ReturnInTheNameFieldPressesOk)
{
    pickRow(2);
    typeName(QStringLiteral("flow"));
    EXPECT_EQ(dialog->ui->HisdatalogDataTable->item(2, 0)->text(), QStringLiteral("flow"));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(group.channels.size(), 4);
    EXPECT_EQ(group.channels[2].sAddrName, QStringLiteral("flow"));
}

// Return in a channel's digit field presses OK too, with the digits typed.
DATALOG_INPUT_TEST(ReturnInADigitFieldPressesOkWithTheValueTyped)
{
    pickRow(1);
    QSpinBox *digits = dialog->ui->nDataLen;
    ASSERT_TRUE(clickOn(digits));
    ASSERT_TRUE(QTest::qWaitFor([digits] { return QApplication::focusWidget() == digits; }, 60000));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("7")));
    ASSERT_TRUE(keysDelivered());
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(group.channels.size(), 4);
    EXPECT_EQ(group.channels[1].nDataLen, 7);
}

// Escape cancels: nothing typed reaches the group.
DATALOG_INPUT_TEST(EscapeLeavesTheGroupAsItWas)
{
    pickRow(3);
    typeName(QStringLiteral("gone"));
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(group.channels.isEmpty());
    EXPECT_EQ(group.sHisdatalogName, QStringLiteral("log"));
}

// OK pressed on the channel tab while a field of the first tab is refused: once the warning is
// answered, the first tab is on view with the refused field focused, so the user's next keys
// go to it.
DATALOG_INPUT_TEST(AFieldRefusedFromTheChannelTabIsFocusedOnItsOwnTab)
{
    struct Case {
        const char *name;
        int sampleLen, sampleSize;
        const char *message;
        const char *field;
    } cases[] = {
        {"", 4, 10, "数据采集名称不能为空", "sHisdatalogName"},
        {"log", 32, 65535, "数据长度越界", "nSampleMemorySize"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        dialog.reset();
        messages.clear();
        group = DataLogGroup();
        group.sHisdatalogName = QString::fromUtf8(c.name);
        group.nSampleLen = c.sampleLen;
        group.nSampleSize = c.sampleSize;
        dialog = std::make_unique<HisdatalogPropertyDialog>(nullptr, &group, -1);
        ASSERT_TRUE(showActive(dialog.get()));
        auto *field = dialog->findChild<QWidget *>(QLatin1String(c.field));
        ASSERT_TRUE(field);

        pickRow(1);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == dialog->ui->sAddrName; }, 60000));
        ASSERT_TRUE(key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }, 60000));
        EXPECT_EQ(messages.first(), QString::fromUtf8(c.message));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->ui->tabWidget->currentIndex(), 0);
        EXPECT_TRUE(QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }, 30000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
}

} // namespace
