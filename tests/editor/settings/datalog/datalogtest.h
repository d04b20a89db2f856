// A main window with an empty project on a panel model of the shipped catalogue, whose modal
// dialogs and message boxes go to the test's own script: a message box is recorded and
// answered OK (also one a check runs itself), any other dialog is handed to `script`, which
// answers it.
#ifndef DATALOGTEST_H
#define DATALOGTEST_H

#include "settingsfixture.h"

#include <QApplication>
#include <QTableWidget>
#include <QTranslator>

#include <functional>

class DataLogTest : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        reopen(0);
        // The address checks run their message box themselves.
        QObject::connect(&m_boxes, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        m_boxes.start(10);
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_english);
        SettingsFixture::TearDown();
    }

    // A new window in the language (with the editor's English catalogue for English).
    void reopen(int english, const QString &model = QStringLiteral("EK070A"))
    {
        QCoreApplication::removeTranslator(&m_english);
        openWindow(english, model);
        if (english) {
            ASSERT_TRUE(m_english.load(QStringLiteral(":/language/images/language/En.qm")));
            QCoreApplication::installTranslator(&m_english);
        }
        window->dialog_runner = [this](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                messages << box->text();
                return int(QMessageBox::Ok);
            }
            opened << QString::fromLatin1(dialog->metaObject()->className());
            if (!script)
                return int(QDialog::Rejected);
            return script(dialog);
        };
    }

    // Closes the dialog with OK and answers its result (Rejected when OK was refused).
    static int pressOk(QDialog *dialog)
    {
        dialog->setResult(QDialog::Rejected);
        dialog->accept();
        return dialog->result();
    }

    std::function<int(QDialog *)> script;
    QStringList opened;
    QTranslator m_english;
    QTimer m_boxes;
};

#endif
