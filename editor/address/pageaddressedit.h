#ifndef PAGEADDRESSEDIT_H
#define PAGEADDRESSEDIT_H

#include "plcaddr.h"

#include <QString>

class QLineEdit;
class QWidget;

// The check of an address edit of a property page against the open project: on a fault the
// check's warning names the field, and the edit keeps the keyboard focus.
bool checkPageAddressEdit(PlcAddr &record, const QString &fieldLabel, QLineEdit *edit, int kind, QWidget *page);

#endif
