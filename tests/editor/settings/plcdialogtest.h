#ifndef PLCDIALOGTEST_H
#define PLCDIALOGTEST_H

#include "linkdialogtest.h"
#include "modelparam.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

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

#endif
