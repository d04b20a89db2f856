#include "settingsaddress.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <cstring>

#include "addresscompiler.h"
#include "addressinputdialog.h"
#include "dialoghost.h"
#include "language.h"
#include "projectaddresses.h"

namespace {

// Whether two records of one text reach the panel alike: the same kind, which the compile's
// check judges the text by, and the same compiled address.
bool compilesAlike(const AddressCheckContext &context, const PlcAddr &a, const PlcAddr &b)
{
    if (a.nAddrType != b.nAddrType)
        return false;
    static const QVector<LinkInfo> noLinks;
    const QVector<LinkInfo> &links = context.links ? *context.links : noLinks;
    CompiledAddr compiledA{};
    CompiledAddr compiledB{};
    const bool okA = compileAddress(links, nullptr, a, &compiledA, AddrUseArgs(), nullptr);
    const bool okB = compileAddress(links, nullptr, b, &compiledB, AddrUseArgs(), nullptr);
    return okA == okB && memcmp(&compiledA, &compiledB, sizeof(CompiledAddr)) == 0;
}

} // namespace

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

bool checkSettingsAddress(QDialog *dialog, PlcAddr &working, const QString &label, QLineEdit *edit, int kind)
{
    const PlcAddr stored = working;
    const AddressCheckContext context = settingsCheckContext();
    if (!checkAddressEdit(context, working, label, edit, kind, dialog))
        return false;
    // An address left as it was keeps its record as stored, as long as it reaches the panel as
    // the same text typed would. A new record of a settings default holds only the text and
    // register of "LW0", its kind byte 0: kept, it fails the compile's check as a bit address
    // and compiles as one.
    if (working.sText == stored.sText && compilesAlike(context, stored, working))
        working = stored;
    return true;
}

void showSettingsWarning(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), text, QMessageBox::NoButton, parent);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    runModalDialog(&box);
}
