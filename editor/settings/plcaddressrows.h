#ifndef PLCADDRESSROWS_H
#define PLCADDRESSROWS_H

#include <QVector>

#include "plcaddr.h"

class QDialog;
class QLineEdit;
class QWidget;

// One row of the panel status and PLC control dialogs: a check box named after its flag that
// switches a function on, the word address edit and its button, and the working copy of the
// address that only a successful OK writes into the record.
struct PlcAddressRow
{
    const char *flagName;
    QLineEdit *edit;
    QWidget *button;
    PlcAddr *working;
    const char *chinese; // the field label of the address check's message
    const char *english;
};

// The check box of the row, found by its flag's object name; null when the form has none.
class QAbstractButton *rowCheckBox(QDialog *dialog, const PlcAddressRow &row);

// Ticks the row's check box from the flag (a missing box is passed over).
void showRowFlag(QDialog *dialog, const PlcAddressRow &row, bool flag);

// The row's edit and button follow the tick.
void enableRow(const PlcAddressRow &row, bool on);

// The address dialog on the row's working word address; the edit shows the working address
// afterwards, whatever the address dialog answered.
void enterRowAddress(QDialog *dialog, const PlcAddressRow &row);

// Checks, in order, the word address of every ticked row; false at the first refusal (its
// message shown and its edit focused). The rows that are off are not read.
bool checkTickedRows(QDialog *dialog, const QVector<PlcAddressRow> &rows);

// The flag as the row's check box shows it; unchanged without a box.
void storeRowFlag(QDialog *dialog, const PlcAddressRow &row, bool &flag);

// OK, Cancel and Help in the editor's language.
void labelDialogButtons(class QDialogButtonBox *box);

#endif
