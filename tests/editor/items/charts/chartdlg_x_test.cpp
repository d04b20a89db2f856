// The chart dialog under a person's keyboard on a real window system: an X server of the test's
// own with a window manager, every key a real input event sent through the server (xdotool).
// Offscreen, the window system's own focus handling is not there.
#include "../../../support/keysdelivered.h"

#include <QTabWidget>

#include "movetrack/dialogharness.h"
#include "language.h"
#include "qchartcmcolor.h"
#include "qchartcommon.h"
#include "qchartdlg.h"

namespace {

const char *const kOnXFlag = "TVN_CHART_DIALOG_ON_X";

TEST(ChartDialogOnX, RealKeysOnTheChartDialog)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("ChartDialogRealInput.*"));
}

class ChartDialogRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        g_bEnglish = 0;
        window = panelProjectWindow();
        dialog = std::make_unique<QChartDlg>(nullptr, window.get());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), 60000));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
    }

    void TearDown() override
    {
        dialog.reset();
        window.reset();
    }

    // The widget holding the focus, named by its page (or "dialog") and object name.
    QString focusName() const
    {
        QWidget *w = QApplication::focusWidget();
        if (!w)
            return QStringLiteral("none");
        QString owner = QStringLiteral("dialog");
        if (dialog->m_pCommonPage->isAncestorOf(w))
            owner = QStringLiteral("common");
        else if (dialog->m_pBarPage->isAncestorOf(w))
            owner = QStringLiteral("bar");
        return owner + QLatin1Char('.') + w->objectName();
    }

    // The widgets that Tab gives the focus to, in order, from the one that has it, until the
    // focus comes back there (at most `most` keys).
    QStringList tabRound(int most)
    {
        const QString start = focusName();
        QStringList seen{start};
        for (int i = 0; i < most; ++i) {
            if (!OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Tab")}) || !keysDelivered())
                return seen << QStringLiteral("key not delivered");
            const QString now = focusName();
            if (now == start)
                break;
            seen << now;
        }
        return seen;
    }

    // `list` keeping only the names of `wanted`, each at its first place.
    static QStringList only(const QStringList &list, const QStringList &wanted)
    {
        QStringList kept;
        for (const QString &name : list)
            if (wanted.contains(name) && !kept.contains(name))
                kept << name;
        return kept;
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QChartDlg> dialog;

};

// A new chart opens with the focus on OK; Tab then goes along the dialog's buttons, its preview
// and its tabs, and on the bar graph's pages through their fields in the order their forms make
// them: the shown range, the source range (maximum before minimum), the monitor word and its
// data type, the bipolar box; on the look page the background colour before the bar colour.
OWN_X_SERVER_TEST(kOnXFlag, ChartDialogRealInput, TabGoesThroughTheBarGraphPagesInTheOrderOfTheirForms)
{
    EXPECT_EQ(focusName(), QStringLiteral("dialog.m_okBtn"));
    const QStringList dialogOrder = {QStringLiteral("dialog.m_okBtn"), QStringLiteral("dialog.m_cancelBtn"),
                                     QStringLiteral("dialog.m_helpBtn"), QStringLiteral("dialog.MainView")};
    // A new chart takes its source range from constants: the address fields are disabled, as is
    // the middle value while the bipolar box is unchecked.
    const QStringList commonOrder = {QStringLiteral("common.min_numEdit"), QStringLiteral("common.max_numEdit"),
                                     QStringLiteral("common.range_Combox"), QStringLiteral("common.max_Spinbox"),
                                     QStringLiteral("common.min_Spinbox"), QStringLiteral("common.Monitor_Address"),
                                     QStringLiteral("common.Date_type"), QStringLiteral("common.twopoles_checkBox")};
    const QStringList round = tabRound(40);
    EXPECT_EQ(only(round, dialogOrder + commonOrder).join(' ').toStdString(), (dialogOrder + commonOrder).join(' ').toStdString())
        << round.join(' ').toStdString();
    // The page's fields come after the dialog's own widgets, not between them.
    EXPECT_LT(round.indexOf(QStringLiteral("dialog.MainView")), round.indexOf(QStringLiteral("common.min_numEdit")))
        << round.join(' ').toStdString();

    auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    tabs->setCurrentWidget(dialog->m_pBarPage);
    const QStringList barOrder = {QStringLiteral("bar.m_backgroudcolorbtn"), QStringLiteral("bar.m_showcolorbtn"),
                                  QStringLiteral("bar.MainView"), QStringLiteral("bar.m_patterncmbox"),
                                  QStringLiteral("bar.direct_Combobox")};
    const QStringList barRound = tabRound(40);
    EXPECT_EQ(only(barRound, barOrder).join(' ').toStdString(), barOrder.join(' ').toStdString())
        << barRound.join(' ').toStdString();
}

} // namespace
