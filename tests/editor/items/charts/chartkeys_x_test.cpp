// The meter pages and the trend graph dialog as a person meets them on a real window system:
// an X server of the test's own with a window manager, every key a real input event sent
// through the server (xdotool). Which field a window opens on and where Tab goes next are the
// window system's delivery; offscreen has none of it.
#include "../../../support/ownxserver.h"
#include "../../../support/keysdelivered.h"
#include "../movetrack/dialogharness.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "qchartdlg.h"
#include "qchartmecolor.h"
#include "qchartmeter.h"
#include "trendchartdlg.h"

namespace {

const char *const kOnXFlag = "TVN_CHART_KEYS_ON_X";

TEST(ChartKeysOnX, RealKeysOnTheMeterPagesAndTheTrendDialog)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("ChartKeysRealInput.*"));
}

class ChartKeysRealInput : public ::testing::Test
{
protected:
    static bool shownAndActive(QWidget *w)
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(w, 60000))
            return false;
        w->activateWindow();
        return QTest::qWaitFor([w] { return w->isActiveWindow() && QApplication::focusWidget(); }, 60000);
    }

    static QString focusName()
    {
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }

    // The object names the focus stands on after each of `count` presses of Tab.
    QStringList tabbing(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            if (!OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Tab")}) || !keysDelivered())
                return names << QStringLiteral("(not delivered)");
            names << focusName();
        }
        return names;
    }

    std::unique_ptr<MainWindow> window = panelProjectWindow();
};

// Tab walks a meter's pages in the order their fields are made in: on the first page the data
// type, the monitor word, the direction, then the bar graph's kind button (the meter's own is
// disabled, and Tab stops once among the three radio buttons), the range edits and the
// transparency box; on the look page the back colour before the pointer colour, and the scale
// colour button last, after the sub scale group.
OWN_X_SERVER_TEST(kOnXFlag, ChartKeysRealInput, TabWalksTheMeterPagesInTheOrderOfTheirFields)
{
    QChartDlg dialog(nullptr, window.get());
    dialog.reload_tabwidget();
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    ASSERT_TRUE(shownAndActive(&dialog));

    struct Case {
        int tab;
        const char *first;
        QStringList after;
    } cases[] = {
        {0, "datatype_comboBox",
         {"Monitor_Address", "direction_comboBox_2", "m_CommonButton_2", "min_spinBox", "max_spinBox",
          "Transp_checkBox"}},
        {1, "m_backcolorbtn",
         {"m_showcolorbtn", "m_PointTypecbBox", "m_load_shape", "m_ShowScalevalueCkBox", "m_mainScaleSpBox",
          "m_FontSizeSpBox", "m_SubSgroupBox", "m_subScaleSpinBox", "m_ScaleColorBtn"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        tabs->setCurrentIndex(c.tab);
        QWidget *first = tabs->widget(c.tab)->findChild<QWidget *>(QLatin1String(c.first));
        ASSERT_NE(first, nullptr);
        first->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == first; }, 60000));
        EXPECT_EQ(tabbing(c.after.size()).join(' ').toStdString(), c.after.join(' ').toStdString());
    }
}

// A trend dialog opens with the focus on OK, which Return presses; Escape closes it without an
// item.
OWN_X_SERVER_TEST(kOnXFlag, ChartKeysRealInput, ATrendDialogOpensOnOkAndTakesReturnAndEscape)
{
    {
        QTrend dialog(nullptr, window.get());
        ASSERT_TRUE(shownAndActive(&dialog));
        EXPECT_EQ(focusName().toStdString(), "accept");
        ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 60000));
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        EXPECT_NE(dialog.item(), nullptr);
    }
    {
        QTrend dialog(nullptr, window.get());
        ASSERT_TRUE(shownAndActive(&dialog));
        ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 60000));
        EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
        EXPECT_EQ(dialog.item(), nullptr);
    }
}

} // namespace
