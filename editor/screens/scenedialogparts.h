#ifndef SCENEDIALOGPARTS_H
#define SCENEDIALOGPARTS_H

#include <QColor>
#include <QString>
#include <QVector>

#include "screenmacroinfo.h"

class QComboBox;
class QDialog;
class QGraphicsScene;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTreeWidgetItem;
class QWidget;
class TvnDrawScene;

// What the screen and the window dialog share: the colour buttons that keep their colour as
// their background, the pattern list, the picture chooser, the macro table and the checks and
// writes of the OK path.
namespace SceneDialogParts {

// The standard colour dialog at the button's colour; true when a colour was chosen.
bool chooseButtonColour(QPushButton *button);
// The twelve patterns of a screen background: the shape patterns without the transparent one.
void fillPatterns(QComboBox *combo);
// The open-file dialog for a background picture, starting at and updating the editor's last
// picture folder; an empty text when nothing loadable was chosen.
QString choosePicture(QDialog *parent);
// A picture shown 110 x 110 in the preview; nothing for a file that does not load.
void showPicture(QGraphicsScene *preview, const QString &path);

// The macro table: one row per entry; the address column shows the trigger address of an
// entry that counts its address as in use (in a new scene's pending list, whatever its run mode).
// addMacroRow appends a 20-pixel row for entry index; updateMacroRow rewrites the texts of the
// existing cells of row from entry row; fillMacroTable empties the table and adds every entry.
void addMacroRow(QTableWidget *table, const QVector<ScreenMacroInfo> &macros, int index, bool creating);
void updateMacroRow(QTableWidget *table, const QVector<ScreenMacroInfo> &macros, int row, bool creating);
void fillMacroTable(QTableWidget *table, const QVector<ScreenMacroInfo> &macros, bool creating);
// Removes the current row and its entry; the row above becomes current.
void deleteMacroRow(QTableWidget *table, QVector<ScreenMacroInfo> &macros);
// Add and change through the macro dialog, over the list the table shows: a new entry is
// appended and gets its row; a changed one has its row rewritten. creating tells the macro
// dialog that no scene exists yet. Change works on the table's current row.
void addMacroEntry(QWidget *parent, bool creating, QTableWidget *table, QVector<ScreenMacroInfo> &macros);
void changeMacroEntry(QWidget *parent, bool creating, QTableWidget *table, QVector<ScreenMacroInfo> &macros);
// The list the macro table shows and its commands change: the pending list of a scene being
// created, else the current scene's own list, changed at once (OK and Cancel leave it as the
// commands made it); null when there is no current scene.
QVector<ScreenMacroInfo> *macrosInUse(bool creating, QVector<ScreenMacroInfo> &pending);

// The branches a name or number is looked up in: the screens and windows masters.
QList<QTreeWidgetItem *> sceneBranches();
// True when another screen or window already has number (a scene may keep its own number:
// one occurrence of the current scene's number is left out in property mode).
bool numberTaken(int number, bool propertyMode);
// A modal critical box titled "错误" / "Error" with one OK button.
void showError(QWidget *parent, const QString &text);
// The box for a background picture that is missing.
void showPictureMissing(QWidget *parent);

// Writes the appearance fields a dialog edits into the scene.
struct Appearance {
    QString name;
    int number = 0;
    QColor back;
    QColor front;
    int pattern = 0;
    QString picturePath;
    int backMode = -1; // -1: neither radio button checked, the scene keeps its mode
};
void applyAppearance(TvnDrawScene *scene, const Appearance &a, int kind);

} // namespace SceneDialogParts

#endif
