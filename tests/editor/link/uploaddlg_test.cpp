// The upload dialog and the password dialog over the upload thread and the tests' panel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "fakepanel.h"
#include "language.h"
#include "passworddlg.h"
#include "projectrecords.h"
#include "quploaddlgex.h"
#include "uploadtrd.h"

namespace {

// Pads the text with zeros to the fixed size of a panel reply.
QByteArray reply(const char *text)
{
    QByteArray r(text);
    r.resize(PanelProtocol::kReplySize, '\0');
    return r;
}

// Gives null when no child has both this type and this name. The callers use the result unchecked,
// so the names must match the forms.
template <class T> T *child(QWidget *in, const char *name)
{
    return in->findChild<T *>(QLatin1String(name));
}

// A file that cannot be opened and an empty one both give an empty array, so compare the result
// with contents that are not empty.
QByteArray readAllBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps the event loop turning instead of blocking on the thread, which needs the dialog to answer
// its password request. After 30 seconds it gives up without a failure of its own, leaving that to
// the caller's checks. The last processEvents() delivers what the thread posted just before it
// ended.
void waitFor(UploadTrd *t)
{
    QElapsedTimer clock;
    clock.start();
    while (t->isRunning() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

} // namespace

// The panel wants a password; the one typed in the password dialog goes to the panel, and
// the project is saved under the path completed with ".tvr"; the dialog then closes.
TEST(UploadDialog, UploadsWithThePasswordTypedAndCloses)
{
    QTemporaryDir dir;
    g_bEnglish = 1;
    // Byte 3 holds the length 5 and the project's bytes start at offset 4. The zeros after them
    // are padding and must not reach the saved file.
    QByteArray block(32, '\0');
    block[3] = 5;
    block.replace(4, 5, "hello");
    QByteArray end(UploadTrd::CONFIGURE_FINISH);
    end.resize(32, '\0');
    FakePanel panel(1);
    // The replies in the order the upload reads them: password wanted, password accepted, the
    // data, the end marker.
    panel.replies = {reply("TVNPLEASEPASSWORD"), reply("TVNNOPASSWORDKiss"), block, end};
    QUpLoadDlgEx dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Upload data"));
    dlg.uploadThread()->setConnectPassDelayMs(1);
    int prompts = 0;
    // Called in place of a modal run while the upload thread waits. Dialogs other than the
    // password prompt are answered with 0.
    dlg.runDialog = [&](QDialog *d) {
        auto *p = qobject_cast<PasswordDlg *>(d);
        if (!p)
            return 0;
        ++prompts;
        // While the prompt is open the message line says that the upload is checking.
        QLabel *message = child<QLabel>(&dlg, "label_msg");
        // The message reaches the label through the event loop, so events are processed until it
        // shows, for 10 seconds at most.
        QElapsedTimer shown;
        shown.start();
        while (message->text() != QStringLiteral("Checking.....") && shown.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(message->text(), QStringLiteral("Checking....."));
        EXPECT_EQ(child<QLineEdit>(p, "lineEdit")->echoMode(), QLineEdit::Password);
        // The thread waits on the dialog's state until the prompt is answered.
        EXPECT_EQ(dlg.m_nPasswordState.load(), 0);
        child<QLineEdit>(p, "lineEdit")->setText(QStringLiteral("4321"));
        child<QPushButton>(p, "pushButton")->click();
        // The click on OK has set the result, so this is what a modal run would have returned.
        return p->result();
    };
    child<QComboBox>(&dlg, "modelSelection_comboBox")->setCurrentText(QStringLiteral("QRA"));
    child<QLineEdit>(&dlg, "edit_path")->setText(dir.path() + QStringLiteral("/back"));
    dlg.show();
    child<QPushButton>(&dlg, "btn_start")->click();
    // The series chosen in the list decides the family: QRA gives 1, the kind the panel was made
    // with.
    EXPECT_EQ(dlg.usbKind(), 1);
    waitFor(dlg.uploadThread());
    EXPECT_EQ(prompts, 1);
    // The thread took the password the dialog kept.
    EXPECT_EQ(g_pUpLoadDlg, &dlg);
    EXPECT_EQ(dlg.m_sPassword, QStringLiteral("4321"));
    EXPECT_EQ(readAllBytes(dir.path() + QStringLiteral("/back.tvr")), QByteArray("hello"));
    // An ASSERT, because first() on the next line needs a block to be there.
    ASSERT_EQ(panel.blocksWithCode(PanelCmd::PasswordCMD).size(), 1);
    // The password stands at offset 18 of the block and ends with a zero, which the explicit
    // length 5 includes in the comparison.
    EXPECT_EQ(panel.blocksWithCode(PanelCmd::PasswordCMD).first().mid(18, 5), QByteArray("4321\0", 5));
    EXPECT_FALSE(dlg.isVisible());
    g_bEnglish = 0;
}

// The path is checked before the thread starts, so nothing reaches the panel and the model list
// stays usable for another try.
TEST(UploadDialog, AnEmptyPathStartsNothingAndShowsItInRed)
{
    g_bEnglish = 1;
    FakePanel panel(0);
    QUpLoadDlgEx dlg;
    child<QPushButton>(&dlg, "btn_start")->click();
    EXPECT_FALSE(dlg.uploadThread()->isRunning());
    EXPECT_EQ(child<QLabel>(&dlg, "label_msg")->text(), QStringLiteral("The path has error, please enter the correct path!"));
    EXPECT_EQ(child<QLabel>(&dlg, "label_msg")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(child<QComboBox>(&dlg, "modelSelection_comboBox")->isEnabled());
    EXPECT_TRUE(panel.writes.isEmpty());
    // A cancelled browse empties the path.
    child<QLineEdit>(&dlg, "edit_path")->setText(QStringLiteral("/x/y.tvr"));
    // An empty string stands for a cancelled file dialog. The upgrade dialog differs here: it
    // keeps its path on cancel.
    dlg.chooseFile = [] { return QString(); };
    child<QPushButton>(&dlg, "btn_find")->click();
    EXPECT_TRUE(child<QLineEdit>(&dlg, "edit_path")->text().isEmpty());
    g_bEnglish = 0;
}

// The model list starts at its first series whatever the open project's model; the path is
// chosen with the browse button, never typed.
TEST(UploadDialog, StartsAtTheFirstSeriesAndTakesNoTypedPath)
{
    struct Records : ProjectRecords {
        int kind = 0;
        void setModified() override {}
        int panelUsbKind() const override { return kind; }
    } records;
    ProjectRecords *before = g_projectRecords;
    // The global points to a local object from here on, so the old pointer must be back before the
    // test returns.
    g_projectRecords = &records;
    for (int kind : {0, 1, 2}) {
        records.kind = kind;
        QUpLoadDlgEx dlg;
        EXPECT_EQ(child<QComboBox>(&dlg, "modelSelection_comboBox")->currentText(), QStringLiteral("EK"));
        auto *path = child<QLineEdit>(&dlg, "edit_path");
        EXPECT_TRUE(path->isReadOnly());
        path->clear();
        path->setFocus();
        // The key events go straight to the field, so it stays empty because it is read-only and
        // not for want of focus. Setting the text from code, as browsing does, still works.
        QTest::keyClicks(path, QStringLiteral("/tmp/back.tvr"));
        EXPECT_EQ(path->text(), QString());
        dlg.chooseFile = [] { return QStringLiteral("/tmp/chosen.tvr"); };
        child<QPushButton>(&dlg, "btn_find")->click();
        EXPECT_EQ(path->text(), QStringLiteral("/tmp/chosen.tvr"));
    }
    g_projectRecords = before;
}

// Typing changes only the field; m_sPassword takes the text over when OK (pushButton) is clicked.
// Cancel (pushButton_2) leaves the earlier value.
TEST(PasswordDialog, TakesTheTypedTextOnlyOnOk)
{
    PasswordDlg d;
    EXPECT_EQ(child<QLineEdit>(&d, "lineEdit")->maxLength(), 16);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowContextHelpButtonHint);
    d.setPassword(QStringLiteral("kept"));
    child<QLineEdit>(&d, "lineEdit")->setText(QStringLiteral("typed"));
    child<QPushButton>(&d, "pushButton_2")->click();
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
    EXPECT_EQ(d.m_sPassword, QStringLiteral("kept"));
    // The field still holds "typed" after the cancel, so the same dialog can now be accepted with
    // it.
    child<QPushButton>(&d, "pushButton")->click();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.m_sPassword, QStringLiteral("typed"));
}
