// Closes every modal window as soon as it shows, keeping the texts of the message boxes.
#ifndef MODALCLOSER_H
#define MODALCLOSER_H

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class ModalCloser
{
public:
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                texts << box->text();
                titles << box->windowTitle();
            }
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
        });
        m_timer.start(5);
    }
    QStringList texts;
    QStringList titles;

private:
    QTimer m_timer;
};

#endif
