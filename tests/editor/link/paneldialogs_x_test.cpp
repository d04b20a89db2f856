// The firmware upgrade dialog and the upload dialog as a person meets them on a real window
// system: an X server of the test's own with a window manager, every click and key a real input
// event sent through the server (xdotool). Offscreen, the window system's own focus and the
// delivery of keys to a window that has it are not there.
#include "../../support/ownxserver.h"
#include "../../support/realinput.h"

#include "language.h"
#include "quploaddlgex.h"
#include "upgradedlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {

const char *const kOnXFlag = "TVN_PANEL_DIALOGS_ON_X";

TEST(PanelDialogsOnX, RealClicksAndKeysOnTheUpgradeAndUploadDialogs)
{
    runOnOwnXServer(QStringLiteral("1280x800"), true, kOnXFlag, QStringLiteral("PanelDialogsRealInput.*"));
}

class PanelDialogsRealInput : public ::testing::Test
{
protected:
    void SetUp() override { g_bEnglish = 1; }
    void TearDown() override { g_bEnglish = 0; }

    template <class T> static T *child(QWidget *in, const char *name) { return in->findChild<T *>(QLatin1String(name)); }
    static bool xdotool(const QStringList &args) { return OwnXServer::xdotool(args); }
    static bool clickOn(QWidget *w) { return RealInput::clickOn(w); }
    static bool key(const char *name) { return RealInput::key(name); }
    // Shows the dialog as its opener runs it (modal) and waits until the window system has made
    // it the active window.
    static void openModal(QDialog *dialog)
    {
        dialog->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 60000));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 60000));
        // A person acts once the window has been seen.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
};

// The upgrade dialog opens with the focus on its start button; a click on the serial choice
// shows the port list with COM1, Return then starts the upgrade on that port (here a port that
// is not there), a click on USB hides the list, and Escape closes the dialog as rejected.
OWN_X_SERVER_TEST(kOnXFlag, PanelDialogsRealInput, TheUpgradeDialogsChoicesKeysAndFocus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::setenv("TOLVANE_COM1", (dir.path() + QStringLiteral("/no-port")).toLocal8Bit().constData(), 1);
    UpGradeDlg dialog;
    openModal(&dialog);
    auto *start = child<QPushButton>(&dialog, "UpGradeBtn");
    auto *ports = child<QComboBox>(&dialog, "Serial_comboBox");
    auto *status = child<QLabel>(&dialog, "label");
    EXPECT_EQ(dialog.focusWidget(), start);
    EXPECT_FALSE(ports->isVisible());

    ASSERT_TRUE(clickOn(child<QRadioButton>(&dialog, "Serial_radioButton_2")));
    ASSERT_TRUE(QTest::qWaitFor([ports] { return ports->isVisible(); }, 60000));
    EXPECT_TRUE(child<QRadioButton>(&dialog, "Serial_radioButton_2")->isChecked());
    EXPECT_TRUE(child<QLabel>(&dialog, "Serial_label_3")->isVisible());
    EXPECT_EQ(ports->currentText(), QStringLiteral("COM1"));

    ASSERT_TRUE(key("Return"));
    EXPECT_TRUE(QTest::qWaitFor([status] { return status->text() == QStringLiteral("Serial port not opened"); }, 60000))
        << status->text().toStdString();
    EXPECT_TRUE(dialog.isVisible());

    ASSERT_TRUE(clickOn(child<QRadioButton>(&dialog, "USB_radioButton")));
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return child<QRadioButton>(&dialog, "USB_radioButton")->isChecked(); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ports->isVisible());
    EXPECT_FALSE(child<QLabel>(&dialog, "Serial_label_3")->isVisible());

    ASSERT_TRUE(key("Escape"));
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 60000));
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    ::unsetenv("TOLVANE_COM1");
}

// A click on the upload dialog's radio button changes nothing but that button; a click on its
// close button closes the dialog as rejected.
OWN_X_SERVER_TEST(kOnXFlag, PanelDialogsRealInput, TheUploadDialogsRadioButtonAndCloseButton)
{
    QUpLoadDlgEx dialog;
    openModal(&dialog);
    auto *radio = child<QRadioButton>(&dialog, "radioButton");
    auto state = [&dialog] {
        return QStringList{child<QComboBox>(&dialog, "modelSelection_comboBox")->currentText(),
                           child<QLineEdit>(&dialog, "edit_path")->text(), child<QLabel>(&dialog, "label_msg")->text(),
                           QString::number(child<QProgressBar>(&dialog, "progressBar")->value()),
                           dialog.windowTitle()};
    };
    const QStringList before = state();
    ASSERT_TRUE(clickOn(radio));
    ASSERT_TRUE(QTest::qWaitFor([radio] { return radio->hasFocus(); }, 60000));
    EXPECT_TRUE(radio->isChecked());
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(dialog.isVisible());

    ASSERT_TRUE(clickOn(child<QPushButton>(&dialog, "btn_close")));
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 60000));
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
}

} // namespace
