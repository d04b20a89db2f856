#ifndef PLCDIALOGTEST_H
#define PLCDIALOGTEST_H

#include "linkdialogtest.h"
#include "modelparam.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <functional>

// A main window in the language of the parameter, with the editor's English translation
// installed for English and a panel model whose internal memory reaches far enough for the
// addresses used; every message box, also those a dialog runs itself, is answered with
// `answer` and its text kept in `warnings`.
class PlcDialogTest : public LinkDialogTest
{
protected:
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        window->m_pSysParameter->model.modelName = QStringLiteral("Test7");
        ModelParam model;
        model.addrRange = 65535;
        window->m_modelParamMap.insert(QStringLiteral("Test7"), model);
        QObject::connect(&m_boxes, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                warnings << box->text();
                box->done(answer);
            }
        });
        m_boxes.start(10);
        if (english()) {
            ASSERT_TRUE(m_english.load(QStringLiteral(":/language/images/language/En.qm")));
            QCoreApplication::installTranslator(&m_english);
        }
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_english);
        LinkDialogTest::TearDown();
    }

    int answer = QMessageBox::Ok;
    QTimer m_boxes;
    QTranslator m_english;
};

// The address dialog answered as a user does: quit, or the number typed into its entry and its
// input button pressed. Returns what the dialog's exec() would.
inline std::function<int(QDialog *)> addressAnswer(const QString *number)
{
    return [number](QDialog *d) {
        if (qobject_cast<QMessageBox *>(d))
            return int(QMessageBox::Ok);
        if (!number || number->isEmpty())
            return int(QDialog::Rejected);
        d->findChild<QLineEdit *>(QStringLiteral("addressinputdialog_address_lineedit"))->setText(*number);
        d->findChild<QPushButton *>(QStringLiteral("pushbtnintput"))->click();
        return d->result();
    };
}

// The help topics a press of the box's Help button asks for.
inline QList<int> helpTopicsOf(QDialogButtonBox *buttons)
{
    HelpRecorder recorder;
    buttons->button(QDialogButtonBox::Help)->click();
    return recorder.topics;
}

#endif
