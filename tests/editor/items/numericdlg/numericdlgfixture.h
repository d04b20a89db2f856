// What the numeric display dialog's tests share: the dialog's pages as widgets, a watcher that
// answers the message boxes the dialog raises, and the stored form of an item's records.
#ifndef NUMERICDLGFIXTURE_H
#define NUMERICDLGFIXTURE_H

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "datadisplayitem.h"
#include "qvaluebasedlg.h"
#include "qvaluedlg.h"
#include "qvalueshowdlg.h"
#include "ui_qvaluebasedlg.h"
#include "ui_qvaluedlg.h"
#include "ui_qvalueshowdlg.h"

// Closes every message box that comes up while it lives, keeping its title and text.
class BoxWatcher
{
public:
    BoxWatcher()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            titles << box->windowTitle();
            texts << box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                buttons << ok->text();
            box->done(QMessageBox::Ok);
        });
        m_timer.start();
    }
    QStringList titles;
    QStringList texts;
    QStringList buttons;

private:
    QTimer m_timer;
};

#endif
