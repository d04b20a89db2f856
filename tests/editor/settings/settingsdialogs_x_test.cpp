// The system settings, clock and file password dialogs as a person meets them on a real window
// system: an X server of the test's own with a window manager, every click and key a real input
// event sent through the server (xdotool). Offscreen, the window system's own focus and the
// delivery of keys to the window that has it are not there.
#include "../../support/keysdelivered.h"
#include "../../support/modaldialogkeys.h"
#include "../../support/ownxserver.h"
#include "../../support/realinput.h"

#include "clockpropertydialog.h"
#include "dialoghost.h"
#include "fileprotectiondialog.h"
#include "language.h"
#include "projectsysdata.h"
#include "systempropertydialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

const char *const kOnXFlag = "TVN_SETTINGS_DIALOGS_ON_X";

TEST(SettingsDialogsOnX, RealKeysOnTheSystemClockAndFilePasswordDialogs)
{
    runOnOwnXServer(QStringLiteral("1280x800"), true, kOnXFlag, QStringLiteral("SettingsDialogsRealInput.*"));
}

// Message boxes are noted with their buttons.
class SettingsDialogsRealInput : public ModalDialogTest
{
protected:
    SettingsDialogsRealInput() : ModalDialogTest(true) {}
    static bool type(const QString &text) { return RealInput::typeText(text); }
    // Sends Tab and gives the widget that has the focus once it has arrived.
    static QWidget *tabbedTo(QDialog *dialog)
    {
        EXPECT_TRUE(key("Tab"));
        EXPECT_TRUE(keysDelivered());
        return dialog->focusWidget();
    }
};

// The system settings open with the focus on the model list, the first field of the form; a
// user-level password takes digits only, at most 21 of them, and Return in it is OK, which
// stores it; Escape after typing writes nothing.
OWN_X_SERVER_TEST(kOnXFlag, SettingsDialogsRealInput, TheSystemSettingsTakeDigitsAndReturnIsOk)
{
    ProjectSysData data;
    {
        SystemPropertyDialog dialog(nullptr, &data);
        openModal(&dialog);
        EXPECT_EQ(dialog.focusWidget(), child<QComboBox>(&dialog, "comboBox"));
        auto *level1 = child<QLineEdit>(&dialog, "sUser1PWD");
        ASSERT_TRUE(clickOn(level1));
        ASSERT_TRUE(key("ctrl+a"));
        ASSERT_TRUE(key("BackSpace"));
        ASSERT_TRUE(type(QStringLiteral("12a3 4.5")));
        ASSERT_TRUE(keysDelivered());
        EXPECT_EQ(level1->text(), QStringLiteral("12345"));
        ASSERT_TRUE(type(QStringLiteral("678901234567890123")));
        ASSERT_TRUE(keysDelivered());
        EXPECT_EQ(level1->text(), QStringLiteral("123456789012345678901")) << "the 22nd digit is refused";
        closesWith(&dialog, "Return", QDialog::Accepted);
        EXPECT_EQ(data.sUserPasswords.value(0), QStringLiteral("123456789012345678901"));
    }
    const ProjectSysData before = data;
    SystemPropertyDialog dialog(nullptr, &data);
    openModal(&dialog);
    ASSERT_TRUE(clickOn(child<QLineEdit>(&dialog, "sUser2PWD")));
    ASSERT_TRUE(type(QStringLiteral("99")));
    ASSERT_TRUE(clickOn(child<QCheckBox>(&dialog, "bAlarmVoice")));
    ASSERT_TRUE(keysDelivered());
    closesWith(&dialog, "Escape", QDialog::Rejected);
    EXPECT_TRUE(data == before);
    EXPECT_EQ(host.boxes, QStringList());
}

// The clock dialog: Return on the defaults is OK; a write address of the wrong kind typed into
// the ticked write group is refused on Return with the field's message, the field focused with
// its text selected; Escape writes nothing. Tab walks the write group in the form's order: the
// start method before the address.
OWN_X_SERVER_TEST(kOnXFlag, SettingsDialogsRealInput, TheClockDialogsReturnChecksTheAddressesInUse)
{
    ClockSetting clock;
    {
        ClockPropertyDialog dialog(nullptr, &clock);
        openModal(&dialog);
        closesWith(&dialog, "Return", QDialog::Accepted);
    }
    EXPECT_EQ(host.boxes, QStringList());

    clock.bWriteToPLC = true;
    const ClockSetting before = clock;
    ClockPropertyDialog dialog(nullptr, &clock);
    openModal(&dialog);
    auto *dataLen = child<QComboBox>(&dialog, "nWriteDataLen");
    dataLen->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.focusWidget() == dataLen; }, 60000));
    EXPECT_EQ(tabbedTo(&dialog), child<QRadioButton>(&dialog, "bWriteByTimeInterval"));
    EXPECT_EQ(tabbedTo(&dialog), child<QSpinBox>(&dialog, "nWriteTimeInterval"));
    auto *address = child<QLineEdit>(&dialog, "sWriteAddr");
    EXPECT_EQ(tabbedTo(&dialog), address);

    ASSERT_TRUE(clickOn(address));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(type(QStringLiteral("LB0")));
    // The address check runs its own box, answered here with a real Return.
    QTimer watch;
    QString box;
    RealInput::answerNextBox(watch, [&box](QMessageBox *b) {
        box = b->windowTitle() + QLatin1Char('|') + b->text() + QLatin1Char('|') + RealInput::buttonTexts(b);
    });
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box.isEmpty(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog; }, 60000));
    ASSERT_TRUE(keysDelivered());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box, u("Pelrin HMI|写入地址：寄存器类型与地址要求不匹配！|确定"));
    EXPECT_EQ(dialog.focusWidget(), address);
    EXPECT_EQ(address->selectedText(), QStringLiteral("LB0"));
    closesWith(&dialog, "Escape", QDialog::Rejected);
    EXPECT_TRUE(clock == before);
}

// The file password dialog opens with the focus on its check box: Space switches the password
// on and enables the field, which takes ASCII letters and digits only, eleven at most; Return
// with the field empty is refused with the message and the focus in the field, Return with a
// password stores it; Escape writes nothing.
OWN_X_SERVER_TEST(kOnXFlag, SettingsDialogsRealInput, TheFilePasswordDialogsKeys)
{
    FileProtectSetting setting;
    {
        FileProtectionDialog dialog(nullptr, &setting);
        openModal(&dialog);
        auto *use = child<QCheckBox>(&dialog, "bUsePWD");
        auto *password = child<QLineEdit>(&dialog, "sPWD");
        EXPECT_EQ(dialog.focusWidget(), use);
        EXPECT_FALSE(password->isEnabled());
        ASSERT_TRUE(key("space"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return use->isChecked(); }, 60000));
        EXPECT_TRUE(password->isEnabled());
        staysOpenAfter(&dialog, "Return");
        EXPECT_EQ(host.boxes, QStringList{u("Pelrin HMI|密码不能为空！|确定")});
        EXPECT_EQ(dialog.focusWidget(), password);
        ASSERT_TRUE(type(QStringLiteral("Ab c.1-")));
        ASSERT_TRUE(keysDelivered());
        EXPECT_EQ(password->text(), QStringLiteral("Abc1"));
        ASSERT_TRUE(type(QStringLiteral("defghijkl")));
        ASSERT_TRUE(keysDelivered());
        EXPECT_EQ(password->text(), QStringLiteral("Abc1defghij")) << "a twelfth character is refused";
        closesWith(&dialog, "Return", QDialog::Accepted);
    }
    EXPECT_TRUE(setting.bUsePWD);
    EXPECT_EQ(setting.sPWD, QStringLiteral("Abc1defghij"));

    FileProtectionDialog dialog(nullptr, &setting);
    openModal(&dialog);
    ASSERT_TRUE(key("space"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !child<QCheckBox>(&dialog, "bUsePWD")->isChecked(); }, 60000));
    closesWith(&dialog, "Escape", QDialog::Rejected);
    EXPECT_TRUE(setting.bUsePWD);
    EXPECT_EQ(setting.sPWD, QStringLiteral("Abc1defghij"));
}

} // namespace
