// The numeric display dialog as a person uses it on a real window system: an X server of the
// test's own with a window manager, every click a real input event sent through the server.
#include "../../../support/realinput.h"

#include <QGroupBox>
#include <QTest>

#include "datadisplayfixture.h"
#include "numericdlgfixture.h"
#include "switchfake.h"

namespace {

// The dialog's services; a double click is two real presses in a row at one point.
class NumericDialogRealInput : public testing::Test
{
protected:
    static bool doubleClickAt(QWidget *w, const QPoint &local)
    {
        return RealInput::at(w->mapToGlobal(local), {QStringLiteral("click"), QStringLiteral("--repeat"),
                                                     QStringLiteral("2"), QStringLiteral("--delay"),
                                                     QStringLiteral("60"), QStringLiteral("1")});
    }
    SwitchFake fake;
};

const char *const kOnXFlag = "TVN_NUMERICDLG_ON_X";

TEST(NumericDialogOnX, RealClicksOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1400x900"), true, kOnXFlag, QStringLiteral("NumericDialogRealInput.*"));
}

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, NumericDialogRealInput, name)

// A placed display's macro group opens locked; a double click beside it leaves it so, a double
// click over it opens it, and its box then takes a click. A new display's group is open.
REAL_INPUT_TEST(ADoubleClickOverThePlacedDisplaysLockedMacroGroupOpensIt)
{
    std::unique_ptr<DataDisplayItem> item(makeDisplay(0));
    item->m_numeric.sMacroEntry = QStringLiteral("MACRO_MAIN");
    QValueDlg dialog(item.get());
    ASSERT_TRUE(RealInput::showActive(&dialog));
    QValueBaseDlg *page = dialog.m_pBaseDlg;
    QGroupBox *group = page->ui->m_UseMacroCkkgroupBox;
    ASSERT_TRUE(group->isVisible());
    ASSERT_FALSE(group->isEnabled());
    ASSERT_FALSE(group->isChecked());

    // Beside the group, on the page's empty right edge at the group's height.
    const QPoint beside(page->width() - 6, group->geometry().center().y());
    ASSERT_TRUE(page->rect().contains(beside));
    ASSERT_FALSE(group->geometry().contains(beside));
    ASSERT_EQ(page->childAt(beside), nullptr);
    ASSERT_TRUE(doubleClickAt(page, beside));
    ASSERT_TRUE(keysDelivered());
    EXPECT_FALSE(group->isEnabled());

    ASSERT_TRUE(doubleClickAt(group, group->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([group] { return group->isEnabled(); }, 60000));
    // The group's title box now takes a click.
    ASSERT_TRUE(RealInput::clickAt(group, QPoint(10, 8)));
    ASSERT_TRUE(QTest::qWaitFor([group] { return group->isChecked(); }, 60000));
    dialog.reject();

    QValueDlg fresh(nullptr);
    ASSERT_TRUE(RealInput::showActive(&fresh));
    EXPECT_TRUE(fresh.m_pBaseDlg->ui->m_UseMacroCkkgroupBox->isEnabled());
    EXPECT_FALSE(fresh.m_pBaseDlg->ui->m_UseMacroCkkgroupBox->isChecked());
    EXPECT_FALSE(fresh.m_pBaseDlg->ui->m_scalGroupBox->isChecked());
}

} // namespace
