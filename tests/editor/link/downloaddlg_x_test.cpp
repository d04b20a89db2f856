// The download dialog as a person meets it on a real window system: an X server of the test's
// own with a window manager, every click and key a real input event sent through the server
// (xdotool). Which button Return presses after a choice was clicked, and what Esc does, is the
// window system's delivery to the focused widget; offscreen none of it happens.
#include "../../support/ownxserver.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "compilefixture.h"
#include "downloaddlg.h"
#include "language.h"

namespace {

const char *const kOnXFlag = "TVN_DOWNLOADDLG_ON_X";

TEST(DownloadDialogOnX, RealClicksAndKeysOnTheDownloadDialog)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("DownloadDialogRealInput.*"));
}

class DownloadDialogRealInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        g_bEnglish = 1;
        fixture = std::make_unique<CompileFixture>(1, dir.path());
        ASSERT_TRUE(fixture->window->StartCompileThread());
        ASSERT_TRUE(fixture->waitForCompile());
        dialog = std::make_unique<DownLoadDlg>(fixture->window.get());
        dialog->runBox = [this](QWidget *w) {
            if (auto *b = qobject_cast<QMessageBox *>(w))
                boxes << b->text();
            return int(QMessageBox::Ok);
        };
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), 60000));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
    }
    void TearDown() override
    {
        dialog.reset();
        fixture.reset();
        QDir::setCurrent(oldDir);
        g_bEnglish = 0;
    }
    // A click on a radio button's indicator: the button's row is wider than its text.
    static bool click(QWidget *w)
    {
        const QPoint p = w->mapToGlobal(QPoint(8, w->height() / 2));
        return OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
    }
    static bool key(const char *name) { return OwnXServer::xdotool({QStringLiteral("key"), QLatin1String(name)}); }
    template <class T> T *child(const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<CompileFixture> fixture;
    std::unique_ptr<DownLoadDlg> dialog;
    QStringList boxes;
};

// Registered only in the copy of this program on the test's own X server.
// The stick copy clicked: its path row shows, and Return presses Download (the dialog's default
// button), which finds no path; Esc then closes the dialog, with no download to ask about.
OWN_X_SERVER_TEST(kOnXFlag, DownloadDialogRealInput, ReturnAfterAChoicePressesDownloadAndEscCloses)
{
    auto *stick = child<QRadioButton>("radioUdisk");
    ASSERT_TRUE(click(stick));
    ASSERT_TRUE(QTest::qWaitFor([stick] { return stick->isChecked(); }, 60000));
    EXPECT_TRUE(child<QLineEdit>("edit_path")->isVisible());
    EXPECT_TRUE(child<QPushButton>("m_downloadbtn")->isDefault());
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.isEmpty(); }, 60000));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("The file path is incorrect, please enter the correct path")});
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
    EXPECT_EQ(boxes.size(), 1);
}

} // namespace
