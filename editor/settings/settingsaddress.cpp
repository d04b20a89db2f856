#include "settingsaddress.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "addressinputdialog.h"
#include "dialoghost.h"
#include "language.h"
#include "projectaddresses.h"

AddressCheckContext settingsCheckContext()
{
    return g_projectAddresses ? g_projectAddresses->addressCheckContext() : AddressCheckContext();
}

void enterSettingsAddress(QDialog *dialog, PlcAddr *working, QLineEdit *edit, int kind)
{
    if (g_projectAddresses)
        g_projectAddresses->setAddrKind(kind);
    AddressInputDialog input(working, edit->text(), kind, dialog);
    runModalDialog(&input);
    edit->setText(working->sText);
}

bool checkSettingsAddress(QDialog *dialog, PlcAddr &working, const QString &label, QLineEdit *edit, int kind,
                          bool written)
{
    return checkAddressEdit(settingsCheckContext(), working, label, edit, kind, dialog, written);
}

PlcAddr typedSettingsAddress(const PlcAddr &working, const QLineEdit *edit, int kind)
{
    PlcAddr typed = working;
    if (edit && checkAddressText(settingsCheckContext(), typed, edit->text(), kind) == kAddressValid) {
        typed.nAddrType = qint8(kind);
        return typed;
    }
    return working;
}

void showSettingsWarning(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), text, QMessageBox::NoButton, parent);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    runModalDialog(&box);
}
