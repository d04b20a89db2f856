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
    const PlcAddr stored = working;
    if (!checkAddressEdit(settingsCheckContext(), working, label, edit, kind, dialog, written))
        return false;
    // An address left as it was keeps its record as stored: the new project's defaults hold
    // the text of a register with their kind bytes 0, which a reading of the text would set.
    if (working.sText == stored.sText)
        working = stored;
    return true;
}

void showSettingsWarning(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), text, QMessageBox::NoButton, parent);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    runModalDialog(&box);
}
