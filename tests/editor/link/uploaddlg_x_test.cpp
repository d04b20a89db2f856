// The upload and password dialogs as a person answers them on a real window system: an X
// server of the test's own with a window manager, every click and key a real input event sent
// through the server (xdotool). Offscreen, the first focus, the keys a dialog takes and the
// window manager's close box are not there.
#include "../../support/ownxserver.h"
#include "fakepanel.h"
#include "language.h"
#include "passworddlg.h"
#include "quploaddlgex.h"
#include "uploadtrd.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const char *const kOnXFlag = "TVN_UPLOADDLG_ON_X";

TEST(UploadDialogOnX, RealKeysAndClicksOnTheUploadAndPasswordDialogs)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("UploadDialogRealInput.*"));
}

QByteArray reply(const char *text)
{
    QByteArray r(text);
    r.resize(PanelProtocol::kReplySize, '\0');
    return r;
}

// The stream of a five-byte project "hello" and its end marker.
QVector<QByteArray> helloStream()
{
    QByteArray block(32, '\0');
    block[3] = 5;
    block.replace(4, 5, "hello");
    QByteArray end(UploadTrd::CONFIGURE_FINISH);
    end.resize(32, '\0');
    return {block, end};
}

QByteArray readAllBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class UploadDialogRealInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        g_bEnglish = 0;
    }
    void TearDown() override { g_bEnglish = 0; }

    static bool xdotool(const QStringList &args) { return OwnXServer::xdotool(args); }
    // A click in the middle of the widget, placed within its own window: a window just shown
    // may still be moved by the manager.
    static bool click(QWidget *w)
    {
        const QPoint p = w->mapTo(w->window(), w->rect().center());
        return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(w->window()->winId()),
                        QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")});
    }
    // The dialog shown and active, so that keys reach it.
    static bool shownAndActive(QWidget *w)
    {
        return QTest::qWaitForWindowExposed(w, 60000) && QTest::qWaitFor([w] { return w->isActiveWindow(); }, 60000);
    }
    // An upload dialog with its path chosen, started with a real click on its start button.
    void startUpload(QUpLoadDlgEx &dlg, int connectPassDelayMs = 1)
    {
        dlg.uploadThread()->setConnectPassDelayMs(connectPassDelayMs);
        dlg.findChild<QLineEdit *>(QStringLiteral("edit_path"))->setText(dir.filePath(QStringLiteral("back")));
        dlg.show();
        ASSERT_TRUE(shownAndActive(&dlg));
        ASSERT_TRUE(click(dlg.findChild<QPushButton *>(QStringLiteral("btn_start"))));
    }

    QTemporaryDir dir;
};

// The password dialog opens over the upload with the focus in its masked field: what is typed
// there goes to the panel after Return; Escape and the window manager's close box cancel the
// upload whatever was typed.
OWN_X_SERVER_TEST(kOnXFlag, UploadDialogRealInput, ThePasswordIsTypedStraightAwayAndReturnEscapeAndCloseAnswerIt)
{
    const struct {
        const char *name;
        QStringList finalKey;
        bool sent;
    } cases[] = {
        {"Return", {QStringLiteral("key"), QStringLiteral("Return")}, true},
        {"Escape", {QStringLiteral("key"), QStringLiteral("Escape")}, false},
        {"close box", {QStringLiteral("key"), QStringLiteral("alt+F4")}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dir.filePath(QStringLiteral("back.tvr")));
        FakePanel panel(0);
        panel.replies = QVector<QByteArray>{reply("TVNPLEASEPASSWORD"), reply("TVNNOPASSWORDKiss")} + helloStream();
        QUpLoadDlgEx dlg;
        // The prompt runs its own modal loop; the person at the keyboard answers it from there.
        int prompts = 0;
        dlg.runDialog = [&](QDialog *d) {
            auto *prompt = qobject_cast<PasswordDlg *>(d);
            if (!prompt)
                return d->exec();
            ++prompts;
            QTimer::singleShot(0, prompt, [&c, prompt] {
                auto *field = prompt->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
                const bool typed = shownAndActive(prompt)
                    && QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }, 60000)
                    && xdotool({QStringLiteral("type"), QStringLiteral("secret")})
                    && QTest::qWaitFor([field] { return field->text() == QStringLiteral("secret"); }, 60000);
                EXPECT_TRUE(typed) << "the first focus is the password field, which takes what is typed";
                EXPECT_FALSE(field->displayText().contains(QStringLiteral("secret")));
                if (!typed || !xdotool(c.finalKey)) {
                    ADD_FAILURE() << "the answer was not sent";
                    prompt->reject();
                }
            });
            return d->exec();
        };
        startUpload(dlg);
        auto *message = dlg.findChild<QLabel *>(QStringLiteral("label_msg"));
        if (c.sent) {
            // The upload closes its dialog once the project is saved.
            ASSERT_TRUE(QTest::qWaitFor([&dlg] { return !dlg.isVisible() && !dlg.uploadThread()->isRunning(); }, 120000));
            ASSERT_EQ(panel.blocksWithCode(PanelCmd::PasswordCMD).size(), 1);
            EXPECT_EQ(panel.blocksWithCode(PanelCmd::PasswordCMD).first().mid(18, 7), QByteArray("secret\0", 7));
            EXPECT_EQ(readAllBytes(dir.filePath(QStringLiteral("back.tvr"))), QByteArray("hello"));
        } else {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return !dlg.uploadThread()->isRunning() && message->text() == QStringLiteral("取消上载"); }, 120000));
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_TRUE(panel.blocksWithCode(PanelCmd::PasswordCMD).isEmpty());
            EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("back.tvr"))));
        }
        EXPECT_EQ(prompts, 1);
        dlg.hide();
    }
}

// The close box during an upload asks, in a box without a title, whether to end it; "否"
// clicked keeps the upload running, which then saves the project and closes the dialog.
OWN_X_SERVER_TEST(kOnXFlag, UploadDialogRealInput, NoAtTheCloseQuestionKeepsTheUploadRunning)
{
    FakePanel panel(0);
    // The panel is found only after a while, so the upload is still connecting when the user
    // closes the window.
    panel.connectFailures = 40;
    panel.replies = QVector<QByteArray>{reply("TVNNOPASSWORDKiss")} + helloStream();
    QUpLoadDlgEx dlg;
    // The question runs its own modal loop; the person answers it from there.
    int questions = 0;
    dlg.runDialog = [&](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        if (!box)
            return d->exec();
        ++questions;
        QTimer::singleShot(0, box, [box] {
            EXPECT_TRUE(shownAndActive(box));
            EXPECT_TRUE(box->windowTitle().isEmpty());
            EXPECT_EQ(box->text(), QStringLiteral("上载中，是否强制终止？"));
            QStringList buttons;
            QAbstractButton *no = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                buttons << b->text();
                if (b->text() == QStringLiteral("否"))
                    no = b;
            }
            buttons.sort();
            EXPECT_EQ(buttons, (QStringList{QStringLiteral("否"), QStringLiteral("是")}));
            if (!no || !click(no)) {
                ADD_FAILURE() << "no button 否 to click";
                box->reject();
            }
        });
        return d->exec();
    };
    startUpload(dlg, 1000);
    ASSERT_TRUE(QTest::qWaitFor([&dlg] { return dlg.uploadThread()->isRunning(); }, 60000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    ASSERT_TRUE(QTest::qWaitFor([&dlg] { return !dlg.isVisible() && !dlg.uploadThread()->isRunning(); }, 120000));
    EXPECT_EQ(readAllBytes(dir.filePath(QStringLiteral("back.tvr"))), QByteArray("hello"));
    EXPECT_EQ(questions, 1);
}

} // namespace
