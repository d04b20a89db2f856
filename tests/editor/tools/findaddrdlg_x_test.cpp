// The find dialog on a real window system: an X server of the test's own with a window manager,
// every key a real input event sent through the server, so that where the focus stands and what
// Return and Escape do are what a user meets.
#include "../../support/keysdelivered.h"
#include "../../support/modaldialogkeys.h"
#include "../../support/ownxserver.h"
#include "../../support/realinput.h"
#include "findaddrdlg.h"
#include "ui_findaddrdlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const char *const kOnXFlag = "TVN_FINDADDR_ON_X";

TEST(FindAddrDlgOnX, RealKeysOnTheFindDialog)
{
    runOnOwnXServer(QStringLiteral("1024x768"), true, kOnXFlag, QStringLiteral("FindAddrRealInput.*"));
}

class FindAddrRealInput : public ModalDialogTest
{
protected:
    static bool typed(const QString &text, QLineEdit *into)
    {
        return RealInput::typeText(text) && QTest::qWaitFor([&] { return into->text() == text; }, 60000);
    }
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, FindAddrRealInput, name)

// The find field has the focus at once; what is typed there is found by Return, which the find
// button takes, in every type.
REAL_INPUT_TEST(TypedTextIsTheRequestOfReturnInEveryType)
{
    struct Case
    {
        QRadioButton *(*button)(Ui_FindAddrDlg *);
        int type;
    };
    const Case cases[] = {
        {[](Ui_FindAddrDlg *f) { return f->radioButton_1; }, 0},
        {[](Ui_FindAddrDlg *f) { return f->radioButton_2; }, 1},
        {[](Ui_FindAddrDlg *f) { return f->radioButton_3; }, 2},
    };
    for (const Case &c : cases) {
        FindAddrDlg dialog;
        openModal(&dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.ui->m_addrinputedit->hasFocus(); }, 60000))
            << "the find field has the first focus";
        QRadioButton *type = c.button(dialog.ui);
        if (type != dialog.ui->radioButton_1) {
            ASSERT_TRUE(clickOn(type) && QTest::qWaitFor([&] { return type->isChecked(); }, 60000));
            ASSERT_TRUE(clickOn(dialog.ui->m_addrinputedit)
                        && QTest::qWaitFor([&] { return dialog.ui->m_addrinputedit->hasFocus(); }, 60000));
        }
        ASSERT_TRUE(typed(QStringLiteral("LW12"), dialog.ui->m_addrinputedit));
        if (c.type == 2) {
            ASSERT_TRUE(clickOn(dialog.ui->replaceEdit)
                        && QTest::qWaitFor([&] { return dialog.ui->replaceEdit->hasFocus(); }, 60000));
            ASSERT_TRUE(typed(QStringLiteral("LW13"), dialog.ui->replaceEdit));
        }
        closesWith(&dialog, "Return", QDialog::Accepted);
        EXPECT_EQ(dialog.m_nFindType, c.type);
        EXPECT_EQ(dialog.m_findText, QStringLiteral("LW12"));
        EXPECT_EQ(dialog.m_replaceText, c.type == 2 ? QStringLiteral("LW13") : QString());
    }
}

// Escape ends the dialog as a cancel does: nothing of what the fields hold reaches the request.
REAL_INPUT_TEST(EscapeWritesNoRequestMember)
{
    FindAddrDlg dialog;
    openModal(&dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.ui->m_addrinputedit->hasFocus(); }, 60000));
    ASSERT_TRUE(typed(QStringLiteral("LB3"), dialog.ui->m_addrinputedit));
    ASSERT_TRUE(clickOn(dialog.ui->radioButton_3) && QTest::qWaitFor([&] { return dialog.ui->radioButton_3->isChecked(); }, 60000));
    dialog.ui->m_nocasecheck->setChecked(true);
    dialog.ui->checkBox_same->setChecked(true);
    closesWith(&dialog, "Escape", QDialog::Rejected);
    EXPECT_EQ(dialog.m_nFindType, 0);
    EXPECT_TRUE(dialog.m_findText.isEmpty());
    EXPECT_TRUE(dialog.m_replaceText.isEmpty());
    EXPECT_FALSE(dialog.m_bCaseSensitive);
    EXPECT_FALSE(dialog.m_bExactMatch);
}

// The case box takes no focus from Tab; the whole-text box does.
REAL_INPUT_TEST(TabPassesOverTheCaseBox)
{
    FindAddrDlg dialog;
    openModal(&dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.ui->m_addrinputedit->hasFocus(); }, 60000));
    bool metSame = false;
    for (int i = 0; i < 12 && !metSame; ++i) {
        ASSERT_TRUE(key("Tab") && keysDelivered());
        EXPECT_FALSE(dialog.ui->m_nocasecheck->hasFocus()) << "Tab " << i + 1;
        metSame = dialog.ui->checkBox_same->hasFocus();
    }
    EXPECT_TRUE(metSame);
    closesWith(&dialog, "Escape", QDialog::Rejected);
}

} // namespace
