#ifndef DIALOGHOST_H
#define DIALOGHOST_H

#include <QString>

class QDialog;
class QWidget;

// What a dialog of the editor asks of the window it opens over: running a modal dialog or
// message box (tests put a script in place of the user), the help page of a topic, the widget
// that parents message boxes, and the dialogs the window itself runs on a dialog's behalf.
class DialogHost
{
public:
    virtual ~DialogHost() = default;

    // Runs a modal dialog or message box and answers its result (QDialog::Rejected for null);
    // by default it simply runs it.
    virtual int runDialog(QDialog *dialog);
    // Opens the help page of a topic through the help library.
    virtual void loadHelp(int topic) { (void)topic; }
    // The main window itself, the parent of message boxes and menus; null without one.
    virtual QWidget *mainWidget() { return nullptr; }
    // A message box with one OK button, parented to the main window.
    virtual void showMessage(const QString &text) { (void)text; }
    // The "写宏" buttons of the item dialogs: asks for a name over the dialog, appends a new
    // macro and runs the macro editor on it over the dialog; the project counts as changed.
    // False when nothing was added. The name dialog takes the given title, or "添加宏" /
    // "Add Macro" for an empty one.
    virtual bool writeMacroFromDialog(QWidget *dialog, const QString &title)
    {
        (void)dialog; (void)title;
        return false;
    }
    // The shape library the shape picker reads (1 "android.tz", anything else "shape.tz") and
    // the page of it that the picker shows; pages that open the picker set them and put them
    // back to 0.
    virtual int shapeLibrary() const { return 0; }
    virtual void setShapeLibrary(int library) { (void)library; }
    virtual int shapePage() const { return 0; }
    virtual void setShapePage(int page) { (void)page; }
};

// The dialog host, or null while there is no main window.
extern DialogHost *g_dialogHost;

// Runs a modal dialog or message box through the dialog host, or by itself while there is no
// main window; its result.
int runModalDialog(QDialog *dialog);

#endif
