// The screen, window, copy, password and about dialogs as a person meets them on a real window
// system: an X server of the test's own with a window manager, every click and key a real input
// event sent through the server (xdotool). Offscreen, the window system's own focus and the
// delivery of keys to the window that has it are not there.
#include "../../support/keysdelivered.h"
#include "../../support/modaldialogkeys.h"
#include "../../support/ownxserver.h"
#include "../../support/realinput.h"

#include "aboutdlg.h"
#include "dialoghost.h"
#include "language.h"
#include "qcopyscreendlg.h"
#include "qcopywindowdlg.h"
#include "qfilepassworddlg.h"
#include "qnewwindowdlg.h"
#include "qtreectrlnewscreendlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

const char *const kOnXFlag = "TVN_SCENE_DIALOGS_ON_X";

TEST(SceneDialogsOnX, RealKeysAndClicksOnTheScreenWindowCopyPasswordAndAboutDialogs)
{
    runOnOwnXServer(QStringLiteral("1280x800"), true, kOnXFlag, QStringLiteral("SceneDialogsRealInput.*"));
}

class SceneDialogsRealInput : public ModalDialogTest
{
protected:
    static bool xdotool(const QStringList &args) { return OwnXServer::xdotool(args); }
    static bool type(const QString &text) { return xdotool({QStringLiteral("type"), text}); }
};

// The screen dialog opens with the focus on OK, its default button: Return accepts. After the
// picture background is chosen with a real click, Return still presses OK, which refuses the
// missing picture; after the name is emptied it refuses the empty name and puts the focus into
// the name field; Escape cancels.
OWN_X_SERVER_TEST(kOnXFlag, SceneDialogsRealInput, TheScreenDialogsReturnIsOkAndEscapeItsCancel)
{
    QTreeCtrlNewScreenDlg dialog(nullptr);
    dialog.setWindowTitle(u("新建画面"));
    dialog.InitScreenDlg();
    openModal(&dialog);
    EXPECT_EQ(dialog.focusWidget(), child<QPushButton>(&dialog, "pushButton_sure"));
    closesWith(&dialog, "Return", QDialog::Accepted);
    EXPECT_EQ(host.boxes, QStringList());

    dialog.InitScreenDlg();
    openModal(&dialog);
    auto *picture = child<QRadioButton>(&dialog, "newscreen_picture_radiobutton");
    ASSERT_TRUE(clickOn(picture));
    ASSERT_TRUE(QTest::qWaitFor([&] { return child<QLineEdit>(&dialog, "newscreen_picture_lineedit")->isVisible(); }, 60000));
    EXPECT_TRUE(picture->isChecked());
    staysOpenAfter(&dialog, "Return");
    EXPECT_EQ(host.boxes, QStringList{u("|请选择一张图片！")});

    auto *name = child<QLineEdit>(&dialog, "newscreen_name_lineedit");
    ASSERT_TRUE(clickOn(name));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(key("BackSpace"));
    host.boxes.clear();
    staysOpenAfter(&dialog, "Return");
    EXPECT_EQ(host.boxes, QStringList{u("错误|画面名字不能为空，请输入一个名字")});
    EXPECT_EQ(dialog.focusWidget(), name);
    closesWith(&dialog, "Escape", QDialog::Rejected);
}

// The window dialog's OK is its default button: Return accepts with the centred position and
// after a real click on the given position (which shows the coordinates); Escape cancels.
OWN_X_SERVER_TEST(kOnXFlag, SceneDialogsRealInput, TheWindowDialogsReturnIsOkAfterEachPositionChoice)
{
    QNewWindowDlg dialog(nullptr);
    dialog.InitWindowDlg();
    openModal(&dialog);
    closesWith(&dialog, "Return", QDialog::Accepted);

    dialog.InitWindowDlg();
    openModal(&dialog);
    ASSERT_TRUE(clickOn(child<QRadioButton>(&dialog, "radioButton_pos")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return child<QSpinBox>(&dialog, "spinBox_x")->isVisible(); }, 60000));
    closesWith(&dialog, "Return", QDialog::Accepted);
    EXPECT_EQ(host.boxes, QStringList());

    dialog.InitWindowDlg();
    openModal(&dialog);
    closesWith(&dialog, "Escape", QDialog::Rejected);
}

// The copy dialogs: Return with an empty name shows its box and keeps the dialog; a typed name
// and Return accept; Escape cancels.
OWN_X_SERVER_TEST(kOnXFlag, SceneDialogsRealInput, TheCopyDialogsTakeATypedNameWithReturn)
{
    QCopyScreenDlg screen(nullptr);
    QCopyWindowDlg window(nullptr);
    const struct {
        QDialog *dialog;
        const char *emptyBox;
    } cases[] = {
        {&screen, "Pelrin HMI|画面名字不可以为空，请输入一个名字"},
        {&window, "|画面名字不可以为空，请输入一个名字"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog->metaObject()->className());
        host.boxes.clear();
        openModal(c.dialog);
        auto *name = child<QLineEdit>(c.dialog, "lineEdit");
        ASSERT_TRUE(clickOn(name));
        staysOpenAfter(c.dialog, "Return");
        EXPECT_EQ(host.boxes, QStringList{u(c.emptyBox)});
        ASSERT_TRUE(type(QStringLiteral("Copy")));
        closesWith(c.dialog, "Return", QDialog::Accepted);
        EXPECT_EQ(name->text(), QStringLiteral("Copy"));
        openModal(c.dialog);
        closesWith(c.dialog, "Escape", QDialog::Rejected);
    }
}

// The password prompt opens with the focus in the entry; Return there is OK: a wrong entry is
// refused with the warning and kept, the right one accepted; Escape gives up.
OWN_X_SERVER_TEST(kOnXFlag, SceneDialogsRealInput, ThePasswordPromptsReturnIsOkAndEscapeGivesUp)
{
    QFilePassWordDlg prompt(QStringLiteral("Open1"), nullptr);
    openModal(&prompt);
    auto *entry = child<QLineEdit>(&prompt, "FilePassWordEntry");
    EXPECT_EQ(prompt.focusWidget(), entry);
    ASSERT_TRUE(type(QStringLiteral("open1")));
    staysOpenAfter(&prompt, "Return");
    EXPECT_EQ(host.boxes, QStringList{u("Pelrin HMI|请输入正确的文件密码！")});
    EXPECT_EQ(entry->text(), QStringLiteral("open1"));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(type(QStringLiteral("Open1")));
    closesWith(&prompt, "Return", QDialog::Accepted);

    QFilePassWordDlg again(QStringLiteral("Open1"), nullptr);
    openModal(&again);
    closesWith(&again, "Escape", QDialog::Rejected);
}

// The about box closes with Escape and with a real click on OK.
OWN_X_SERVER_TEST(kOnXFlag, SceneDialogsRealInput, TheAboutBoxClosesWithEscapeAndOk)
{
    AboutDlg about(nullptr);
    openModal(&about);
    closesWith(&about, "Escape", QDialog::Rejected);
    openModal(&about);
    ASSERT_TRUE(clickOn(child<QPushButton>(&about, "OKBtn")));
    EXPECT_TRUE(QTest::qWaitFor([&about] { return !about.isVisible(); }, 60000));
}

} // namespace
