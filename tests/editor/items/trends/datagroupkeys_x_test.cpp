// The data group dialog under a real window system: the keys a person presses walk its fields
// and answer it, typed with real input on an X server of the test's own.
#include "../../../support/keysdelivered.h"
#include "../../../support/ownxserver.h"
#include "../../../support/realinput.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "../movetrack/dialogharness.h"
#include "datagroupgendlg.h"
#include "qdatagroupchartxydlg.h"
#include "qdatagroup.h"
#include "qtrenddatagroupattr.h"
#include "switchfake.h"

namespace {

const char *const kOnX = "TVN_DATA_GROUP_KEYS_ON_X";

TEST(DataGroupDialogKeys, RunOnAnXServerOfTheirOwn)
{
    runOnOwnXServer(QStringLiteral("1280x900"), true, kOnX, QStringLiteral("DataGroupDialogOnX.*"));
}

// The tests below exist only in the copy of this program that the test above starts there.
class DataGroupDialogOnX : public ::testing::Test
{
protected:
    void open()
    {
        dialog = std::make_unique<QDataGroup>(nullptr, nullptr);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), 30000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() != nullptr; }, 30000));
        // Active is not yet ready: a busy window manager can still swallow the first key.
        ASSERT_TRUE(keysArrive());
    }

    static bool key(const char *name) { return OwnXServer::xdotool({QStringLiteral("key"), QLatin1String(name)}); }

    static bool clickOn(QWidget *w)
    {
        const QPoint at = w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2));
        return OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
    }

    SwitchFake fake;
    std::unique_ptr<QDataGroup> dialog;
};

// Tab walks the channel tab's fields and buttons; the channel pen's colour button is one of
// them, while the three fill colour buttons are passed over.
OWN_X_SERVER_TEST(kOnX, DataGroupDialogOnX, TabReachesTheChannelColourButNotTheFillColours)
{
    open();
    QStringList walked;
    QWidget *first = QApplication::focusWidget();
    for (int press = 0; press < 40; ++press) {
        QWidget *before = QApplication::focusWidget();
        walked << before->objectName();
        ASSERT_TRUE(key("Tab"));
        ASSERT_TRUE(QTest::qWaitFor([before] { return QApplication::focusWidget() != before; }, 30000))
            << walked.join(QLatin1Char(' ')).toStdString();
        if (QApplication::focusWidget() == first)
            break;
    }
    EXPECT_TRUE(walked.contains(QStringLiteral("PB_showColor"))) << walked.join(QLatin1Char(' ')).toStdString();
    for (const char *fill : {"PB_BottomColor", "PB_FrameColor", "PB_BackGroundColor"})
        EXPECT_FALSE(walked.contains(QLatin1String(fill))) << fill;
}

// A choice from a list that changes what a tab shows, made with the mouse and the keys, leaves
// Return as the dialog's OK and Escape as its Cancel.
OWN_X_SERVER_TEST(kOnX, DataGroupDialogOnX, ReturnAndEscapeAfterAListChoiceAreOkAndCancel)
{
    struct Case {
        int tab;
        const char *list;
        const char *key;
        bool accepted;
        int sampleMode;
    } cases[] = {
        {0, "comboBox_Sample", "Return", true, 1},
        {0, "comboBox_Sample", "Escape", false, 0},
        {1, "m_LimitSourcecbBox", "Return", true, 0},
        {1, "m_LimitSourcecbBox", "Escape", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.key);
        open();
        auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        ASSERT_TRUE(tabs);
        if (c.tab != tabs->currentIndex()) {
            QTabBar *bar = tabs->tabBar();
            const QRect r = bar->tabRect(c.tab);
            const QPoint at = bar->mapToGlobal(r.center());
            ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                                             QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
            ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->currentIndex() == c.tab; }, 30000));
        }
        auto *list = dialog->findChild<QComboBox *>(QLatin1String(c.list));
        ASSERT_TRUE(list);
        ASSERT_TRUE(clickOn(list));
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }, 30000));
        // The second entry, "地址".
        ASSERT_TRUE(key("Down"));
        ASSERT_TRUE(key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }, 30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->currentIndex() == (c.tab == 0 ? 1 : 0); }, 30000));
        // The key is the dialog's once the closed list has handed the keyboard back to it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow() && QApplication::focusWidget() == list; },
                                    30000));
        ASSERT_TRUE(key(c.key));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 30000));
        EXPECT_EQ(dialog->result() == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            ASSERT_NE(dialog->item(), nullptr);
            EXPECT_EQ(dialog->item()->m_nSampleMode, c.sampleMode);
        } else {
            EXPECT_EQ(dialog->item(), nullptr);
        }
        dialog.reset();
    }
}

// A sample count typed below the spin box's range and answered with Return: the count goes
// back to the one it held, and Return is the dialog's OK at once, with no message between.
OWN_X_SERVER_TEST(kOnX, DataGroupDialogOnX, ReturnAfterACountBelowTheRangeIsOkWithTheCountItHeld)
{
    MessageWatcher watcher;
    open();
    auto *count = dialog->findChild<QSpinBox *>(QStringLiteral("m_SampleNum_SpinBox"));
    ASSERT_TRUE(count);
    ASSERT_TRUE(clickOn(count));
    ASSERT_TRUE(QTest::qWaitFor([count] { return count->hasFocus(); }, 30000));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(key("5"));
    ASSERT_TRUE(QTest::qWaitFor([count] { return count->text() == QLatin1String("5"); }, 30000));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 30000))
        << watcher.texts.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_NE(dialog->item(), nullptr);
    EXPECT_EQ(dialog->item()->m_nSampleCount, 100);
    EXPECT_TRUE(watcher.texts.isEmpty()) << watcher.texts.join(QLatin1Char(' ')).toStdString();
    dialog.reset();
}

// OK pressed on the channel tab, the tab the dialog opens with, while a range of the display tab
// is wrong: once the warning is answered, the display tab is on view with the range field
// focused and its text selected, so that what the user types next replaces it.
OWN_X_SERVER_TEST(kOnX, DataGroupDialogOnX, ARangeRefusedFromTheChannelTabIsFocusedOnTheDisplayTab)
{
    struct Case {
        const char *field;
        const char *text;
        const char *message;
    } cases[] = {
        {"Y_Min", "0.5", "显示界面Y轴最小值为无效值"},
        {"Y_Max", "12.5", "显示界面Y轴最大值为无效值"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        open();
        auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        auto *field = dialog->m_pXYDlg->findChild<QLineEdit *>(QLatin1String(c.field));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("accept"));
        ASSERT_TRUE(tabs && field && ok);
        ASSERT_EQ(tabs->currentIndex(), 0);
        field->setText(QString::fromUtf8(c.text));

        QTimer watch;
        RealInput::ShownBox shown;
        RealInput::noteNextBox(watch, shown);
        ASSERT_TRUE(clickOn(ok));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.text.isEmpty() && !QApplication::activeModalWidget(); },
                                    60000));
        EXPECT_EQ(shown.text, QString::fromUtf8(c.message));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(tabs->currentWidget(), dialog->m_pXYDlg);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 30000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_EQ(field->selectedText(), QString::fromUtf8(c.text));
        ASSERT_TRUE(key("7"));
        EXPECT_TRUE(QTest::qWaitFor([field] { return field->text() == QLatin1String("7"); }, 30000))
            << field->text().toStdString();
        dialog.reset();
    }
}

} // namespace
