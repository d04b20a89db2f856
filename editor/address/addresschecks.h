#ifndef ADDRESSCHECKS_H
#define ADDRESSCHECKS_H

#include "linkinfo.h"
#include "plcaddr.h"
#include "sysregistertable.h"

#include <QString>
#include <QVector>

class QLineEdit;
class QWidget;

// What the address checks read of the project; they change none of it.
struct AddressCheckContext
{
    const QVector<LinkInfo> *links = nullptr; // the project's links, in link order
    qint32 addrRange = 0;                     // the panel model's largest internal address number
    const SysRegisterTable *sysRegisters = nullptr; // null: the editor's own table
    QWidget *messageParent = nullptr;         // the main window: parent of an edit check's warning
};

// Result codes of the checks: 1 valid, anything else refuses the text.
enum AddressCheckCode {
    kAddressValid = 1,
    kAddressOutOfRange = 5,
    kAddressKindMismatch = 6,
    kAddressEmpty = 8,
    kAddressNoProtocol = 9,
    kAddressBadFormat = 10
};

// Judges an address text typed by the user for a bit (kind 0) or word (kind 1) address. On 1
// the record holds the address's parts; on any other code it is left exactly as it was.
int checkAddressText(const AddressCheckContext &context, PlcAddr &record, const QString &text, int kind);

// The bracketed form "[device]register", judged by the address conversion library.
int checkPlcAddress(const AddressCheckContext &context, PlcAddr &record, const QString &text, int kind);

// True when the text is a valid address of the kind; keeps nothing.
bool isAddressTextValid(const AddressCheckContext &context, const QString &text, int kind);

// The message of a refusing code in the current language.
QString addressCheckMessage(int code);

// Why the panel cannot write the address: the device's driver has no write for its register
// (the message names the register and the protocol); the compile refuses such a writer. Empty
// when the panel can write it, and for internal addresses and registers no driver of ours serves.
QString writeRefusalText(const AddressCheckContext &context, const PlcAddr &record);

// The labels of the fields the panel writes, ready to stand in front of a refusal. They are the
// fields' Chinese names in both interface languages: no translation is kept for them.
QString writeAddressLabel();
QString bitAddressLabel();

// Makes every tab that holds the field the current one of its tab widget, so that the field
// can take the focus: a field on a tab not on view takes no keys.
void showTabsOf(QWidget *field);

// Checks the edit's text; on success fills the record, sets its kind and shows its text in the
// edit.
// On a fault shows a warning box (the field label followed by the message; over the context's
// message parent, or boxParent when the context has none), then gives the
// edit the focus with all of its text selected, leaves the record as it was and returns false.
bool checkAddressEdit(const AddressCheckContext &context, PlcAddr &record, const QString &fieldLabel,
                      QLineEdit *edit, int kind, QWidget *boxParent);

#endif
