// The alarm bar dialog as a person uses it on a real window system: an X server of the test's
// own with a window manager, every click and key a real input event sent through the server.
#include "../../../support/realinput.h"
#include "alarmbarfixture.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui_qdynalarmbargendlg.h"

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_ALARMBAR_ON_X";

TEST(AlarmBarDialogOnX, RealClicksAndKeysOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1400x900"), true, kOnXFlag, QStringLiteral("AlarmBarDialogRealInput.*"));
}

class AlarmBarDialogRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        window = projectWindow(1);
        dialog = std::make_unique<AlarmbarDlg>(nullptr, window.get());
        ASSERT_TRUE(showActive(dialog.get()));
    }

    Ui_QDynAlarmBarGenDlg *ui() const { return dialog->m_pGenDlg->ui; }
    AlarmBar *bar() const { return dynamic_cast<AlarmBar *>(dialog->resultItem()); }
    bool closed() const { return !dialog->isVisible(); }
    // A radio button takes a click on its indicator and caption, not on the rest of its box.
    bool clickRadio(QRadioButton *button) { return clickAt(button, QPoint(8, button->height() / 2)); }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<AlarmbarDlg> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, AlarmBarDialogRealInput, name)

// OK is the default button: Return confirms what the clicks chose, the radio buttons taking
// the click though they never take the focus.
REAL_INPUT_TEST(ReturnConfirmsTheClickedChoices)
{
    auto *ok = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isDefault());
    ASSERT_TRUE(clickRadio(ui()->Right));
    ASSERT_TRUE(clickRadio(ui()->Time_Re));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui()->Right->isChecked() && ui()->Time_Re->isChecked(); }, 60000));
    EXPECT_NE(QApplication::focusWidget(), ui()->Right);
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(bar()->m_nDirection, 2);
    EXPECT_EQ(bar()->m_nOrder, 2);
}

// Escape closes the dialog as cancelled and leaves the working bar's settings unwritten.
REAL_INPUT_TEST(EscapeCancelsWithoutStoring)
{
    ASSERT_TRUE(clickRadio(ui()->Right));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui()->Right->isChecked(); }, 60000));
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(bar()->m_nDirection, 0);
}

} // namespace
