#include "settingsaddress.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "addresschecks.h"
#include "addressinputdialog.h"
#include "language.h"
#include "mainwindow.h"

void enterSettingsAddress(QDialog *dialog, PlcAddr *working, QLineEdit *edit, int kind)
{
    if (pwnd)
        pwnd->m_nAddrKind = kind;
    AddressInputDialog input(working, edit->text(), kind, dialog);
    if (pwnd)
        pwnd->runDialog(&input);
    else
        input.exec();
    edit->setText(working->sText);
}

bool checkSettingsAddress(QDialog *dialog, PlcAddr &working, const QString &label, QLineEdit *edit, int kind)
{
    const AddressCheckContext context = pwnd ? pwnd->addressCheckContext() : AddressCheckContext();
    return checkAddressEdit(context, working, label, edit, kind, dialog);
}

void showSettingsWarning(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), text, QMessageBox::NoButton, parent);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    if (pwnd)
        pwnd->runDialog(&box);
    else
        box.exec();
}
