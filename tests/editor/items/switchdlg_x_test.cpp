// The switch dialog on a real window system: an X server of the test's own with a window
// manager, each click and key a real input event sent through the server.
#include "../../support/realinput.h"
#include "functions/functionsfixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

#include "monitorwidget.h"
#include "switchdlg.h"
#include "switchfake.h"
#include "switchitem.h"

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_SWITCHDLG_ON_X";

TEST(SwitchDialogOnX, RealClicksAndKeysOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1400x900"), true, kOnXFlag, QStringLiteral("SwitchDialogRealInput.*"));
}

class SwitchDialogRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        window = projectWindow();
        // A bit switch that runs no macro, on a screen.
        source = new SwitchItem;
        source->initDefault();
        screen.addItem(source);
        BitOperation bit;
        bit.address = internalAddr("LB", 7);
        bit.nOperateType = 3;
        source->setBitOperation(bit);
        dialog = std::make_unique<SwitchDlg>(source, window.get());
        ASSERT_TRUE(showActive(dialog.get()));
    }

    template <typename T>
    T *named(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    QGroupBox *macroGroup() const { return named<QGroupBox>("groupBox_macro"); }
    bool doubleClickOn(QWidget *w, const QPoint &local)
    {
        return at(w->mapToGlobal(local), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                          QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("1")});
    }
    bool clickRadio(QAbstractButton *button) { return clickAt(button, QPoint(8, button->height() / 2)); }

    QGraphicsScene screen;
    SwitchItem *source = nullptr;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<SwitchDlg> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, SwitchDialogRealInput, name)

// An existing switch's macro group is locked; a double click over it unlocks it, as it was:
// unticked.
REAL_INPUT_TEST(ADoubleClickOverTheLockedMacroGroupUnlocksIt)
{
    QGroupBox *group = macroGroup();
    ASSERT_FALSE(group->isEnabled());
    EXPECT_FALSE(group->isChecked());
    // Below the title, between the caption and the combo box: the group's own ground.
    ASSERT_TRUE(doubleClickOn(group, QPoint(group->width() - 20, group->height() - 8)));
    ASSERT_TRUE(QTest::qWaitFor([group] { return group->isEnabled(); }, 60000));
    EXPECT_FALSE(group->isChecked());
}

// With the indicator chosen the group stays unticked and locked whatever the double click.
REAL_INPUT_TEST(TheIndicatorKeepsTheMacroGroupLockedAgainstADoubleClick)
{
    auto *indicator = named<QRadioButton>("radio_indicator");
    ASSERT_TRUE(clickRadio(indicator));
    ASSERT_TRUE(QTest::qWaitFor([indicator] { return indicator->isChecked(); }, 60000));
    // The indicator shows the monitor tab; the general tab is clicked back into view.
    auto *tabs = named<QTabWidget>("tabWidget");
    EXPECT_EQ(tabs->currentIndex(), 1);
    ASSERT_TRUE(clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(0).center()));
    ASSERT_TRUE(QTest::qWaitFor([tabs] { return tabs->currentIndex() == 0; }, 60000));
    QGroupBox *group = macroGroup();
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(group->isChecked());
    ASSERT_TRUE(doubleClickOn(group, QPoint(group->width() - 20, group->height() - 8)));
    // Events arrive in order: once a later click on the monitor tab is in, the double click
    // before it was handled.
    ASSERT_TRUE(clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(1).center()));
    ASSERT_TRUE(QTest::qWaitFor([tabs] { return tabs->currentIndex() == 1; }, 60000));
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(group->isChecked());
}

// Escape closes the dialog as cancelled: the switch on the screen keeps its settings.
REAL_INPUT_TEST(EscapeLeavesTheSwitchOnTheScreenAsItWas)
{
    auto *cloud = named<QCheckBox>("check_cloud");
    ASSERT_TRUE(clickRadio(cloud));
    ASSERT_TRUE(QTest::qWaitFor([cloud] { return cloud->isChecked(); }, 60000));
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(source->m_bCloudUpload);
    EXPECT_EQ(source->m_bitOperation.nOperateType, 3);
}

} // namespace
