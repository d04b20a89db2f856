#ifndef COPYDIALOGBODY_H
#define COPYDIALOGBODY_H

class QDialog;
class QLineEdit;

// What the two copy dialogs share.
namespace CopyDialogBody {

// The light background and the name rule of the other scene dialogs: no ":" (the tree labels
// a scene "number:name") and at most 50 characters.
void prepare(QDialog *dialog, QLineEdit *name);
// Accepts the dialog when no screen or window has the name (the name check reports one).
void acceptFreeName(QDialog *dialog, QLineEdit *name);

} // namespace CopyDialogBody

#endif
