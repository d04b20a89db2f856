#ifndef SETTINGSADDRESS_H
#define SETTINGSADDRESS_H

#include "addresschecks.h"
#include "plcaddr.h"

#include <QString>

class QDialog;
class QLineEdit;
class QWidget;


// The links and panel model the settings' address checks take; empty without a main window.
AddressCheckContext settingsCheckContext();

// The address button of a settings dialog: records the kind (0 bit, 1 word) as the window's
// current address kind, runs the address dialog on the working address and shows the working
// address in the edit afterwards, whatever the address dialog answered.
void enterSettingsAddress(QDialog *dialog, PlcAddr *working, QLineEdit *edit, int kind);

// The address check of a settings dialog's OK: the edit's text against the project, the
// label leading the refusal's message; false with the message shown and the edit focused.
bool checkSettingsAddress(QDialog *dialog, PlcAddr &working, const QString &label, QLineEdit *edit, int kind);

// A warning titled "Pelrin HMI" with one OK button in the editor's language, run through the
// window's dialog runner.
void showSettingsWarning(QWidget *parent, const QString &text);

#endif
