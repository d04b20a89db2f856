// What the movement track and QR code dialog tests share: a main window with a project on a
// panel model, and a watcher that answers every message box as soon as it shows, keeping its
// text.
#ifndef DIALOGHARNESS_H
#define DIALOGHARNESS_H

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <memory>

#include "mainwindow.h"
#include "modelparam.h"
#include "sysparameter.h"

inline std::unique_ptr<MainWindow> panelProjectWindow()
{
    auto window = std::make_unique<MainWindow>();
    ModelParam model;
    model.addrRange = 9999;
    window->m_modelParamMap.insert(QStringLiteral("TestPanel"), model);
    window->resetProject();
    window->m_pSysParameter->model.modelName = QStringLiteral("TestPanel");
    window->m_pSysParameter->model.languageCount = 1;
    return window;
}

class MessageWatcher
{
public:
    MessageWatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            icons << box->icon();
            box->reject();
        });
        m_timer.start(5);
    }
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QTimer m_timer;
};

#endif
