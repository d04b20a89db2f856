// Pressing an item dialog's OK as the user does, for the tests that run item dialogs through
// the main window.
#ifndef ITEMDIALOGOK_H
#define ITEMDIALOGOK_H

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>

// Presses the OK of an item dialog as the user does: its button box's OK, else its own OK
// button ("确定", or "确认" as the QR code dialog has it), else accept.
inline int pressOk(QDialog *dialog)
{
    dialog->setResult(QDialog::Rejected);
    if (auto *box = dialog->findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = box->button(QDialogButtonBox::Ok)) {
            ok->click();
            return dialog->result();
        }
    }
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        const QString text = button->text();
        if ((text == QString::fromUtf8("确定") || text == QString::fromUtf8("确认")) && button->isVisibleTo(dialog)) {
            button->click();
            return dialog->result();
        }
    }
    dialog->accept();
    return dialog->result();
}

#endif
