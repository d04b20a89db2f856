// The file password dialog of the project tree's file protection entry: what OK keeps of the
// password, what can be typed, and a project saved with the protection on and opened again
// through the password prompt.
#include "datalogtest.h"

#include <QCheckBox>
#include <QDataStream>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QValidator>

#include "fileprotectiondialog.h"
#include "qfilepassworddlg.h"
#include "ui_fileprotectiondialog.h"
#include "ui_qfilepassworddlg.h"

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

using FileProtection = DataLogTest;

// The field shows the stored password (masked) and OK stores both fields as they stand: a
// password stays in the record when the protection goes off.
TEST_F(FileProtection, WhatOkStores)
{
    struct Case {
        const char *what;
        bool storedOn;
        const char *stored;
        bool checked;
        const char *typed; // null: the field left as it opened
        bool accepted;
        const char *kept;  // the password the record holds afterwards
    };
    const Case cases[] = {
        {"on, nothing typed, nothing stored", false, "", true, nullptr, false, ""},
        {"on, a stored password left as shown", true, "Old1", true, nullptr, true, "Old1"},
        {"on, the stored password wiped", true, "Old1", true, "", false, "Old1"},
        {"on, a new password typed", true, "Old1", true, "New22", true, "New22"},
        {"on for the first time", false, "", true, "abc", true, "abc"},
        {"switched off keeps the password", true, "Old1", false, nullptr, true, "Old1"},
        {"off with a typed password keeps it", false, "", false, "zzz", true, "zzz"},
        {"off, wiped", true, "Old1", false, "", true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        FileProtectSetting setting;
        setting.bUsePWD = c.storedOn;
        setting.sPWD = QLatin1String(c.stored);
        const FileProtectSetting before = setting;
        FileProtectionDialog dialog(window.get(), &setting);
        dialog.show();
        EXPECT_EQ(dialog.ui->sPWD->text(), QLatin1String(c.stored)) << "the stored password is in the field";
        EXPECT_EQ(dialog.ui->sPWD->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog.ui->sPWD->isEnabled(), c.storedOn);
        dialog.ui->bUsePWD->setChecked(c.checked);
        EXPECT_EQ(dialog.ui->sPWD->isEnabled(), c.checked);
        EXPECT_EQ(dialog.ui->sPWD->text(), QLatin1String(c.stored)) << "the box keeps the field's text";
        if (c.typed)
            dialog.ui->sPWD->setText(QLatin1String(c.typed));
        const int result = pressOk(&dialog);
        if (!c.accepted) {
            EXPECT_EQ(result, QDialog::Rejected);
            EXPECT_EQ(messages, QStringList{u("密码不能为空！")});
            EXPECT_EQ(dialog.focusWidget(), dialog.ui->sPWD);
            EXPECT_TRUE(setting == before);
            continue;
        }
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(setting.bUsePWD, c.checked);
        EXPECT_EQ(setting.sPWD, QLatin1String(c.kept));
    }
}

// A new project's untouched dialog confirmed: the record holds the field's text as it stands,
// down to the form the project file writes it in.
TEST_F(FileProtection, AnUntouchedOkStoresTheFieldsText)
{
    const auto streamed = [](const QString &text) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << text;
        return bytes;
    };
    QString shown;
    script = [&shown](QDialog *d) {
        shown = d->findChild<QLineEdit *>(QStringLiteral("sPWD"))->text();
        return pressOk(d);
    };
    window->treeItemLDclick(window->tree_file_protect, 0);
    ASSERT_EQ(opened, QStringList{QStringLiteral("FileProtectionDialog")});
    const FileProtectSetting &stored = window->m_pProjectSysData->fileProtect;
    EXPECT_FALSE(stored.bUsePWD);
    EXPECT_EQ(streamed(stored.sPWD).toHex(), streamed(shown).toHex());
}

TEST_F(FileProtection, OnlyElevenLettersAndDigitsCanBeTyped)
{
    for (int english : {0, 1}) {
        reopen(english);
        FileProtectSetting setting;
        setting.bUsePWD = true;
        FileProtectionDialog dialog(window.get(), &setting);
        dialog.show();
        QLineEdit *edit = dialog.ui->sPWD;
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(edit->toolTip(), english ? QStringLiteral("Valid characters :0-9, upper and lower case letters, maximum length 11")
                                           : u("有效字符:0-9，大小写字母，最大长度11"));
        QTest::keyClicks(edit, QStringLiteral("a b-c.!_9"));
        EXPECT_EQ(edit->text(), QStringLiteral("abc9"));
        QString letter = u("é");
        int pos = 0;
        EXPECT_EQ(edit->validator()->validate(letter, pos), QValidator::Invalid);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Abcdefghij12"));
        EXPECT_EQ(edit->text(), QStringLiteral("Abcdefghij1"));
    }
}

// A project saved with the protection switched on through the tree entry, then opened with a
// wrong-case password, with Cancel and with the right one.
TEST_F(FileProtection, SavedProtectedAndOpenedWithThePassword)
{
    addScene(0, u("画面1"), 800, 480);
    script = [](QDialog *d) {
        d->findChild<QCheckBox *>(QStringLiteral("bUsePWD"))->setChecked(true);
        d->findChild<QLineEdit *>(QStringLiteral("sPWD"))->setText(QStringLiteral("Secret7"));
        return pressOk(d);
    };
    window->m_bSaved = true;
    window->treeItemLDclick(window->tree_file_protect, 0);
    EXPECT_EQ(opened, QStringList{QStringLiteral("FileProtectionDialog")});
    EXPECT_FALSE(window->m_bSaved);
    ASSERT_TRUE(window->m_pProjectSysData->fileProtect.bUsePWD);

    // The file is the stated format: version 114 and the password as typed.
    const QString file = dir.filePath(QStringLiteral("locked.xdh"));
    ASSERT_TRUE(window->SaveProjectToFile(file, 1)) << messages.join(QLatin1Char('|')).toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes.mid(44, 4), QByteArray::fromHex("00000072"));
    const QString plain = QStringLiteral("Secret7");
    QByteArray stored = QByteArray::fromHex("01") + QByteArray::fromHex("0000000e");
    for (QChar ch : plain)
        stored.append('\0').append(char(ch.unicode()));
    EXPECT_TRUE(bytes.contains(stored)) << "the flag and the password as typed";

    // Each answer is typed into the prompt and OK pressed; a refusal leaves it open for the
    // next one. An empty answer is Cancel.
    QStringList answers;
    script = [&answers](QDialog *d) {
        auto *prompt = qobject_cast<QFilePassWordDlg *>(d);
        if (!prompt)
            return int(QDialog::Rejected);
        while (!answers.isEmpty()) {
            const QString answer = answers.takeFirst();
            if (answer.isEmpty())
                return int(QDialog::Rejected);
            prompt->ui->FilePassWordEntry->setText(answer);
            prompt->setResult(QDialog::Rejected);
            prompt->ui->OKBtn->click();
            if (prompt->result() == QDialog::Accepted)
                return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    window->m_bSaved = true;
    window->closeProject();
    answers = {QStringLiteral("secret7"), QString()};
    messages.clear();
    window->createopenprodlg(file);
    EXPECT_EQ(messages, QStringList{u("请输入正确的文件密码！")});
    EXPECT_TRUE(window->m_bNoProject);
    EXPECT_TRUE(answers.isEmpty());

    answers = {QStringLiteral("SECRET7"), QStringLiteral("Secret7")};
    messages.clear();
    window->createopenprodlg(file);
    EXPECT_EQ(messages, QStringList{u("请输入正确的文件密码！")});
    EXPECT_FALSE(window->m_bNoProject);
    EXPECT_TRUE(window->m_pProjectSysData->fileProtect.bUsePWD);
    EXPECT_EQ(window->m_pProjectSysData->fileProtect.sPWD, QStringLiteral("Secret7"));

    // Switched off and saved: the file opens without a question and keeps the password, which
    // the dialog shows again.
    script = [](QDialog *d) {
        d->findChild<QCheckBox *>(QStringLiteral("bUsePWD"))->setChecked(false);
        return pressOk(d);
    };
    window->treeItemLDclick(window->tree_file_protect, 0);
    EXPECT_EQ(window->m_pProjectSysData->fileProtect.sPWD, QStringLiteral("Secret7"));
    ASSERT_TRUE(window->SaveProjectToFile(file, 1));
    window->m_bSaved = true;
    window->closeProject();
    opened.clear();
    window->createopenprodlg(file);
    EXPECT_FALSE(window->m_bNoProject);
    EXPECT_FALSE(opened.contains(QStringLiteral("QFilePassWordDlg")));
    EXPECT_FALSE(window->m_pProjectSysData->fileProtect.bUsePWD);
    EXPECT_EQ(window->m_pProjectSysData->fileProtect.sPWD, QStringLiteral("Secret7"));
    QString shownThen;
    script = [&shownThen](QDialog *d) {
        shownThen = d->findChild<QLineEdit *>(QStringLiteral("sPWD"))->text();
        return int(QDialog::Rejected);
    };
    window->treeItemLDclick(window->tree_file_protect, 0);
    EXPECT_EQ(shownThen, QStringLiteral("Secret7"));
}

} // namespace
