// The screen copy dialog on a real window system: an X server of the test's own with a window
// manager, every key a real input event sent through the server (xdotool), so that where the
// focus stands and what Return and Escape do are what a user meets.
#include "../../../support/keysdelivered.h"
#include "../../../support/ownxserver.h"
#include "../../../support/realinput.h"
#include "scenecopydialog.h"
#include "toolsproject.h"
#include "ui_scenecopydialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

const char *const kOnXFlag = "TVN_SCENECOPY_ON_X";

TEST(SceneCopyOnX, RealKeysOnTheScreenCopyDialog)
{
    runOnOwnXServer(QStringLiteral("1280x1024"), true, kOnXFlag, QStringLiteral("SceneCopyRealInput.*"));
}

// The tools' project holding the screen "Main", with its message boxes run as the program runs
// them rather than answered at once.
class SceneCopyRealInput : public ToolsProject
{
protected:
    void SetUp() override
    {
        ToolsProject::SetUp();
        window->dialog_runner = nullptr;
        addScene(QStringLiteral("Main"));
    }
};

OWN_X_SERVER_TEST(kOnXFlag, SceneCopyRealInput, ReturnChecksTheNameAndARefusalGivesTheFieldBackSelected)
{
    SceneCopyDialog dialog(window.get());
    ASSERT_TRUE(RealInput::showActive(&dialog));
    QLineEdit *field = dialog.ui->sSceneName;
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 10000)) << "the name field has the first focus";

    const struct {
        const char *typed;
        const char *message;
    } refusals[] = {
        {"", "名称不能为空。"},
        {"1abc", "名称首位不能为空格或者数字。"},
        {"Main", "该名称已经存在！"},
    };
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.typed);
        if (*r.typed) {
            ASSERT_TRUE(keysReach(field));
            ASSERT_TRUE(RealInput::typeText(QString::fromUtf8(r.typed)));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->text() == QString::fromUtf8(r.typed); }, 10000));
        QString seen;
        QTimer watch;
        RealInput::answerNextBox(watch, [&seen](QMessageBox *box) {
            seen = box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') + RealInput::buttonTexts(box);
        });
        ASSERT_TRUE(RealInput::key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty() && !QApplication::activeModalWidget(); }, 20000));
        EXPECT_EQ(seen.section(QLatin1Char('|'), 0, 1), QStringLiteral("Pelrin HMI|") + QString::fromUtf8(r.message));
        EXPECT_EQ(seen.section(QLatin1Char('|'), 2).split(QLatin1Char('|')).size(), 1) << "one button";
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 10000));
        EXPECT_EQ(field->selectedText(), field->text());
    }

    // The refused text is selected, so typing replaces it; a free name closes the dialog.
    ASSERT_TRUE(keysReach(field));
    ASSERT_TRUE(RealInput::typeText(QStringLiteral("Main 2")));
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->text() == QStringLiteral("Main 2"); }, 10000));
    ASSERT_TRUE(RealInput::key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 10000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_sceneName, QStringLiteral("Main 2"));
}

OWN_X_SERVER_TEST(kOnXFlag, SceneCopyRealInput, EscapeLeavesWithoutAName)
{
    SceneCopyDialog dialog(window.get());
    ASSERT_TRUE(RealInput::showActive(&dialog));
    QLineEdit *field = dialog.ui->sSceneName;
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 10000));
    ASSERT_TRUE(RealInput::typeText(QStringLiteral("Copy")));
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->text() == QStringLiteral("Copy"); }, 10000));
    ASSERT_TRUE(RealInput::key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 10000));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.m_sceneName.isNull()) << "no OK, nothing read";
}

} // namespace
