// The project password's stored form, its prompt and the about box, on real widgets.
#include "aboutdlg.h"
#include "language.h"
#include "mainwindow.h"
#include "projectsysdata.h"
#include "qfilepassworddlg.h"
#include "ui_aboutdlg.h"
#include "ui_qfilepassworddlg.h"
#include "windowinfolder.h"
#include "../../support/earlierdigest.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The Chinese literals are compared as QStrings, so their bytes are read as UTF-8 here.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// An earlier build's digest takes exactly the text it was made from; a damaged digest matches
// nothing, not even its own text.
TEST(FileProtectSetting, AnEarlierDigestTakesOnlyTheExactPassword)
{
    struct Case {
        const char *entry;
        bool match;
    };
    // The wrong entries differ from Abc1 by case, by a leading or trailing space, by a missing
    // last character, or are empty. They fail as soon as the comparison folds case, trims or
    // compares only a prefix.
    const Case cases[] = {
        {"Abc1", true}, {"abc1", false}, {" Abc1", false}, {"Abc1 ", false}, {"Abc", false}, {"", false},
    };
    const QString digest = earlierDigest(QStringLiteral("Abc1"));
    EXPECT_TRUE(FileProtectSetting::isEarlierDigest(digest));
    EXPECT_FALSE(FileProtectSetting::isEarlierDigest(QStringLiteral("Abc1")));
    for (const Case &c : cases)
        EXPECT_EQ(FileProtectSetting::digestMatches(digest, u(c.entry)), c.match) << c.entry;
    // A plain text is no digest, so digestMatches refuses it even when the entry equals it. Code
    // that may hold either form has to ask isEarlierDigest first.
    EXPECT_FALSE(FileProtectSetting::digestMatches(QStringLiteral("Abc1"), QStringLiteral("Abc1")));

    const QStringList parts = digest.split(QLatin1Char('$'));
    // The damaged forms below index parts up to 3, so a digest that does not split into four
    // fields must end the test here.
    ASSERT_EQ(parts.size(), 4);
    // Each text spoils the digest in one way: the fields are cut off after the first, the second
    // field is no number, is 0 or is 999999999, the third field is empty, the last is replaced by
    // AAAA, or a fifth field follows.
    const QStringList damaged = {
        QStringLiteral("pbkdf2-sha256$"),
        QStringLiteral("pbkdf2-sha256$x$") + parts.at(2) + QLatin1Char('$') + parts.at(3),
        QStringLiteral("pbkdf2-sha256$0$") + parts.at(2) + QLatin1Char('$') + parts.at(3),
        QStringLiteral("pbkdf2-sha256$999999999$") + parts.at(2) + QLatin1Char('$') + parts.at(3),
        parts.at(0) + QLatin1Char('$') + parts.at(1) + QStringLiteral("$$") + parts.at(3),
        parts.at(0) + QLatin1Char('$') + parts.at(1) + QLatin1Char('$') + parts.at(2) + QStringLiteral("$AAAA"),
        digest + QStringLiteral("$more"),
    };
    for (const QString &text : damaged) {
        EXPECT_FALSE(FileProtectSetting::digestMatches(text, QStringLiteral("Abc1"))) << text.toStdString();
        // Entering the stored text itself would succeed if an unreadable digest were compared as a
        // plain password.
        EXPECT_FALSE(FileProtectSetting::digestMatches(text, text)) << "the stored text is not the password";
    }
}

class PromptTest : public WindowInFolder
{
protected:
    void SetUp() override
    {
        WindowInFolder::SetUp();
        // An ASSERT in the base SetUp only returns from that function, so without this check the
        // code below would go on to use a window that may not be there.
        if (HasFatalFailure())
            return;
        // A message box is never executed: it is noted as title, text and first button joined by
        // bars, and that button is clicked at once, so no modal loop waits for a user. Other
        // dialogs run as usual.
        window->dialog_runner = [this](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                warnings << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|')
                                + box->buttons().value(0)->text();
                box->buttons().value(0)->click();
                return box->result();
            }
            return dialog->exec();
        };
    }
    // One entry for each message box, in the order they came. Each test has its own fixture object
    // and so starts with an empty list.
    QStringList warnings;
};

TEST_F(PromptTest, WrongEntriesAreRefusedUntilTheRightOneOrCancel)
{
    QFilePassWordDlg prompt(QStringLiteral("Open1"), window.get());
    prompt.show();
    EXPECT_EQ(prompt.size(), QSize(288, 100));
    // Equal minimum and maximum sizes mean that the prompt cannot be resized.
    EXPECT_EQ(prompt.minimumSize(), prompt.maximumSize());
    EXPECT_EQ(prompt.windowTitle(), u("密码"));
    EXPECT_EQ(prompt.ui->FilePassWordEntry->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(prompt.ui->OKBtn->isDefault());
    EXPECT_EQ(prompt.palette().color(QPalette::Inactive, QPalette::Window), QColor(224, 237, 254));
    QLineEdit *entry = prompt.ui->FilePassWordEntry;

    QTest::keyClicks(entry, QStringLiteral("open1"));
    QTest::mouseClick(prompt.ui->OKBtn, Qt::LeftButton);
    EXPECT_EQ(warnings, QStringList{u("Pelrin HMI|请输入正确的文件密码！|确定")});
    EXPECT_TRUE(prompt.isVisible());
    // Rejected is also the result a dialog has before it is finished, so this line says something
    // only together with the visibility check above it.
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
    EXPECT_EQ(entry->text(), QStringLiteral("open1")) << "the entry keeps what was typed";

    // The refused text is still in the entry; without clearing it the next keys would be added to
    // it and give open1Open1.
    entry->clear();
    QTest::keyClicks(entry, QStringLiteral("Open1"));
    QTest::keyClick(entry, Qt::Key_Return);
    // The count is still the one from the wrong entry, so the right password brought up no further
    // box.
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    EXPECT_FALSE(prompt.isVisible());
}

TEST_F(PromptTest, CancelAfterRefusalsAndTheEnglishTexts)
{
    // The language flag is global and is set before the prompt is made, so the texts read below
    // are the English ones.
    g_bEnglish = 1;
    QFilePassWordDlg prompt(QStringLiteral("abc"), window.get());
    prompt.show();
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Pass word"));
    EXPECT_EQ(prompt.ui->labelfileprotection->text(), QStringLiteral("This file has password protection"));
    EXPECT_EQ(prompt.ui->label_2->text(), QStringLiteral("Please enter a password:"));
    EXPECT_EQ(prompt.ui->OKBtn->text(), QStringLiteral("Ok"));
    EXPECT_EQ(prompt.ui->CancelBtn->text(), QStringLiteral("Cancel"));
    // setText replaces the whole entry, so no clearing is needed between the two. One differs in
    // its last letter, the other only by a trailing space.
    for (const char *typed : {"abd", "abc "}) {
        prompt.ui->FilePassWordEntry->setText(QString::fromLatin1(typed));
        QTest::keyClick(prompt.ui->FilePassWordEntry, Qt::Key_Return);
    }
    // This builds a list of two equal entries, one warning for each refused password.
    EXPECT_EQ(warnings, QStringList(2, QStringLiteral("Pelrin HMI|Please enter the correct file password!|OK")));
    QTest::mouseClick(prompt.ui->CancelBtn, Qt::LeftButton);
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
    EXPECT_FALSE(prompt.isVisible());
}

TEST_F(PromptTest, AboutBoxFromItsActionInBothLanguages)
{
    struct Case {
        int english;
        const char *title;
        const char *ok;
    };
    const Case cases[] = {{0, "关于 Pelrin HMI", "确定"}, {1, "AboutPelrin HMI", "OK"}};
    for (const Case &c : cases) {
        g_bEnglish = c.english;
        QStringList seen;
        // This takes the place of the fixture's runner. The triggered action ends up here, where
        // the box is shown, read and closed by a click on OK, so trigger() returns without a modal
        // loop.
        window->dialog_runner = [&seen](QDialog *dialog) {
            auto *about = qobject_cast<AboutDlg *>(dialog);
            // ASSERT_NE cannot be used in a lambda that returns a value, so the null case is left
            // by hand.
            EXPECT_NE(about, nullptr);
            if (!about)
                return int(QDialog::Rejected);
            about->show();
            seen << about->windowTitle() << about->ui->label->text() << about->ui->label_2->text()
                 << about->ui->time_label->text() << about->ui->OKBtn->text();
            EXPECT_EQ(about->size(), QSize(489, 209));
            EXPECT_EQ(about->minimumSize(), about->maximumSize());
            EXPECT_FALSE(about->ui->textEdit->isEnabled());
            EXPECT_FALSE(about->ui->textEdit->toPlainText().isEmpty());
            QTest::mouseClick(about->ui->OKBtn, Qt::LeftButton);
            EXPECT_FALSE(about->isVisible());
            return about->result();
        };
        QAction *action = window->findChild<QAction *>(QStringLiteral("action_Tolvane"));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        // The runner has filled the list by the time trigger() returns. If the action opened no
        // dialog, the list would be empty and the comparison would fail.
        EXPECT_EQ(seen, (QStringList{u(c.title), QStringLiteral("Pelrin HMI V3.3.001.114"), u("智能人机界面"),
                                     QStringLiteral("2021-5-29"), u(c.ok)}))
            << c.english;
    }

    // Escape closes it too.
    AboutDlg about(window.get());
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
