// Pressing an item dialog's OK as the user does, for the tests that run item dialogs through
// the main window.
#ifndef ITEMDIALOGOK_H
#define ITEMDIALOGOK_H

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The OK of an item dialog, in either language: its button box's OK, else its own OK button,
// known by the names the forms give it or by its text ("确定", "确认" as the QR code dialog
// has it, "Ok" or "OK"); null when it has none shown.
inline QPushButton *itemDialogOkButton(QDialog *dialog)
{
    if (auto *box = dialog->findChild<QDialogButtonBox *>())
        if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
            return ok;
    static const QStringList names = {QStringLiteral("m_okBtn"), QStringLiteral("accept"),
                                      QStringLiteral("pushButton_Ok")};
    static const QStringList texts = {QString::fromUtf8("确定"), QString::fromUtf8("确认"), QStringLiteral("Ok"),
                                      QStringLiteral("OK")};
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (const QStringList *known : {&names, &texts})
        for (QPushButton *button : buttons)
            if (button->isVisibleTo(dialog)
                && known->contains(known == &names ? button->objectName() : button->text()))
                return button;
    return nullptr;
}

// Presses the OK of an item dialog as the user does. A dialog without one fails the test: an
// accept() in its place would skip the dialog's own OK handler.
inline int pressOk(QDialog *dialog)
{
    dialog->setResult(QDialog::Rejected);
    QPushButton *ok = itemDialogOkButton(dialog);
    if (!ok) {
        ADD_FAILURE() << "no OK button in " << dialog->metaObject()->className();
        dialog->reject();
        return dialog->result();
    }
    ok->click();
    return dialog->result();
}

#endif
