// Pressing an item dialog's OK as the user does, for the tests that run item dialogs through
// the main window.
#ifndef ITEMDIALOGOK_H
#define ITEMDIALOGOK_H

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>

// Presses the OK of an item dialog as the user does: its button box's OK, else its own OK
// button, else accept.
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
        if (button->text() == QString::fromUtf8("确定") && button->isVisibleTo(dialog)) {
            button->click();
            return dialog->result();
        }
    }
    dialog->accept();
    return dialog->result();
}

#endif
