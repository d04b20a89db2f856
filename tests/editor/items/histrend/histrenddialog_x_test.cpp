// The history trend dialog as a person meets it on a real window system: an X server of the
// test's own with a window manager, every click and key a real input event sent through the
// server (xdotool). Which button Return and Escape reach, after each choice that changes the
// pages, and where the keys typed after a refused OK go, are what these tests are about.
#include "../../../support/realinput.h"
#include "histrendfixture.h"
#include "language.h"
#include "qhistrenddisplaydlg.h"
#include "qhistrenddisplaygendlg.h"
#include "qhistrenddisplayxydlg.h"
#include "securitywidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_HISTREND_ON_X";

TEST(HisTrendDialogOnX, RealKeysAndClicksOnTheHistoryTrendDialog)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("HisTrendDialogRealInput.*"));
}

// Every message box that comes up is noted (title, text, buttons) once it has the focus of the
// window system, and answered with a real Return.
class BoxAnswerer
{
public:
    BoxAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->isActiveWindow() || box == m_answered)
                return;
            m_answered = box;
            QStringList buttons;
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            seen << QStringLiteral("%1|%2|%3").arg(box->windowTitle(), box->text(), buttons.join(QLatin1Char(',')));
            OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        });
        m_timer.start(20);
    }
    QStringList seen;

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
};

class HisTrendDialogRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        fake.setDataLog({QStringLiteral("T1"), QStringLiteral("T2")});
        dialog = std::make_unique<QHisTrendDisplayDlg>(nullptr, nullptr);
        ASSERT_TRUE(showActive(dialog.get()));
    }

    QTabWidget *tabs() const { return dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget")); }

    bool clickTab(int index)
    {
        QTabBar *bar = tabs()->tabBar();
        return clickAt(bar, bar->tabRect(index).center())
            && QTest::qWaitFor([this, index] { return tabs()->currentIndex() == index; }, 60000);
    }
    QPushButton *button(const QString &text) const
    {
        for (QAbstractButton *b : dialog->m_pButtonBox->buttons())
            if (b->text() == text)
                return qobject_cast<QPushButton *>(b);
        return nullptr;
    }
    // Waits until the dialog has closed with a result.
    bool closedWith(int result)
    {
        return QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000) && dialog->result() == result;
    }

    // Clicks OK, which a check refuses: the one message box it shows, as title|text|buttons,
    // once Return has closed it; empty when none came.
    QString refusedOk()
    {
        BoxAnswerer answerer;
        QPushButton *ok = button(QString::fromUtf8("确定"));
        if (!ok || !clickOn(ok)
            || !QTest::qWaitFor([&] { return answerer.seen.size() == 1 && !QApplication::activeModalWidget(); },
                                60000))
            return QString();
        return answerer.seen.value(0);
    }
    // After a refused OK: the dialog open on the page of the field, the field focused with its
    // text selected, and what the user types next replacing it.
    void expectRefusedField(QWidget *page, QLineEdit *field, const QString &selected, const QString &typed)
    {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(tabs()->currentWidget(), page);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 5000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_EQ(field->selectedText(), selected);
        ASSERT_TRUE(typeText(typed));
        ASSERT_TRUE(keysDelivered());
        EXPECT_EQ(field->text(), typed);
    }

    HisTrendFake fake;
    std::unique_ptr<QHisTrendDisplayDlg> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, HisTrendDialogRealInput, name)

// Return takes the dialog's OK and Escape its Cancel, on the page it opens with and after each
// choice that changes what a page shows.
REAL_INPUT_TEST(ReturnAcceptsAndEscapeCancelsAfterEachPageChangingChoice)
{
    struct Case {
        const char *what;
        int tab;               // the tab clicked first
        const char *checkBox;  // then this check box of the axis page, when any
        const char *key;
        int result;
    };
    const Case cases[] = {
        {"as opened, Return", 0, nullptr, "Return", QDialog::Accepted},
        {"as opened, Escape", 0, nullptr, "Escape", QDialog::Rejected},
        {"on the axis page, Return", 1, nullptr, "Return", QDialog::Accepted},
        {"X ticks switched off, Return", 1, "X_Show_Ticks", "Return", QDialog::Accepted},
        {"Y grid switched off, Escape", 1, "Y_Show_X_Axis", "Escape", QDialog::Rejected},
        {"on the permission page, Return", 2, nullptr, "Return", QDialog::Accepted},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.tab != tabs()->currentIndex()) {
            ASSERT_TRUE(clickTab(c.tab));
        }
        if (c.checkBox) {
            auto *box = dialog->m_pXYDlg->findChild<QCheckBox *>(QLatin1String(c.checkBox));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(clickOn(box));
            ASSERT_TRUE(QTest::qWaitFor([box] { return !box->isChecked(); }, 60000));
        }
        ASSERT_TRUE(keysDelivered());
        ASSERT_TRUE(key(c.key));
        EXPECT_TRUE(closedWith(c.result));
        // The next dialog opens where this one was: its first click, on the same tab, must not
        // be taken for the second of a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        TearDown();
        SetUp();
    }
}

// OK pressed on the general page with the value axis upside down: the warning comes up, Return
// closes it, and the dialog shows the axis page with its minimum focused and selected, so what
// the user types next replaces it.
REAL_INPUT_TEST(AnInvertedValueAxisRefusedFromTheGeneralPageLeavesTheMinimumFocusedAndSelected)
{
    auto *minimum = dialog->m_pXYDlg->findChild<QLineEdit *>(QStringLiteral("Y_Min"));
    ASSERT_NE(minimum, nullptr);
    ASSERT_TRUE(clickTab(1));
    ASSERT_TRUE(clickOn(minimum));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("5000")));
    ASSERT_TRUE(keysDelivered());
    ASSERT_EQ(minimum->text(), QStringLiteral("5000"));
    ASSERT_TRUE(clickTab(0));

    EXPECT_EQ(refusedOk(), QString::fromUtf8("Pelrin HMI|显示界面 Y轴最小值大于最大值！|确定"));
    expectRefusedField(dialog->m_pXYDlg, minimum, QStringLiteral("5000"), QStringLiteral("1"));
}

// A wrong show address refused while the general page is shown: after the address check's
// warning the permission page is on view with the address focused and selected.
REAL_INPUT_TEST(AWrongShowAddressRefusedFromTheGeneralPageLeavesTheAddressFocusedAndSelected)
{
    SecurityWidget *permission = dialog->m_pSecurityWidget;
    auto *shown = permission->findChild<QGroupBox *>(QStringLiteral("GroupV"));
    auto *byBit = permission->findChild<QGroupBox *>(QStringLiteral("groupBox_ShowByBit"));
    auto *address = permission->findChild<QLineEdit *>(QStringLiteral("edit_ctlAddrV"));
    ASSERT_TRUE(shown && byBit && address);
    shown->setChecked(true);
    byBit->setChecked(true);
    address->setText(QStringLiteral("QQ7"));

    EXPECT_TRUE(refusedOk().startsWith(QString::fromUtf8("Pelrin HMI|显现控制地址")));
    expectRefusedField(permission, address, QStringLiteral("QQ7"), QStringLiteral("LB5"));
}

// A channel's inverted range is told in a critical box of one button, which Return closes; the
// dialog stays open, and once the range is mended Return takes OK.
REAL_INPUT_TEST(AnInvertedChannelRangeIsToldAndReturnThenClosesOnlyTheBox)
{
    auto *lower = dialog->m_pGenDlg->findChild<QLineEdit *>(QStringLiteral("LE_Min"));
    ASSERT_NE(lower, nullptr);
    ASSERT_TRUE(clickOn(lower));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("2000")));
    ASSERT_TRUE(keysDelivered());

    BoxAnswerer answerer;
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.seen.size() == 1 && !QApplication::activeModalWidget(); },
                                60000));
    EXPECT_EQ(answerer.seen.value(0), QString::fromUtf8("Pelrin HMI|第1个通道  最小值大于最大值!|确定"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->m_pGenDlg->m_vecChannels.value(0).dMin, 2000.0);

    ASSERT_TRUE(clickOn(lower));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QStringLiteral("10")));
    ASSERT_TRUE(keysDelivered());
    ASSERT_TRUE(key("Return"));
    EXPECT_TRUE(closedWith(QDialog::Accepted));
    ASSERT_NE(dialog->m_pItem, nullptr);
    EXPECT_EQ(dialog->m_pItem->m_channels.value(0).dMin, 10.0);
}

} // namespace
