#ifndef MACROLISTPARTS_H
#define MACROLISTPARTS_H

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "dialoghost.h"

class MacroListHost;
class QComboBox;
class QDialog;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidgetItem;
class QWidget;

// What the macro list managers and their entry dialogs share: the macros on offer, Write Macro,
// the warning box, the table's delete and right-button menu, and the project tree's entries.
namespace MacroListParts {

// The names of the project's compiled macros (function libraries and uncompiled macros are
// never offered), in library order.
QStringList offeredMacros();
// Fills the combo with them, first entry current when there is one.
void fillOffered(QComboBox *combo);
// Makes the entry of exactly that text (letter case counting) current; none when no entry has it.
void selectExact(QComboBox *combo, const QString &name);
// Write Macro: asks for a name under title, adds the macro and runs the macro editor on it,
// then refills the combo, keeping its choice when that is still offered.
void writeMacro(QWidget *dialog, QComboBox *combo, const QString &title);

// The warning box titled "Pelrin HMI" with one accept button.
void warn(QWidget *parent, const QString &text, const QString &button);

// Delete in a manager: removes the current row, erases its entry and makes the row above
// current and selected. Nothing happens without a current row.
void deleteCurrentRow(QTableWidget *table, const std::function<void(int)> &eraseEntry);

// The table's current row when it names an entry of a list of that length, else -1.
int currentEntryRow(const QTableWidget *table, int length);

// New and Change of a manager through its entry dialog, built as (mode, index, manager): true
// when the dialog was accepted and so has written the list.
template <typename EntryDialog> bool runEntryDialog(int mode, int index, QWidget *manager)
{
    EntryDialog dialog(mode, index, manager);
    return runModalDialog(&dialog) == QDialog::Accepted;
}

// One entry of a right-button menu: its text and what it runs; an empty text is a separator.
struct MenuEntry {
    QString text;
    std::function<void()> run;
};
// The menu under a pressed table item, shown only while exactly the right button is held.
void pressedItemMenu(QTableWidget *table, QTableWidgetItem *item, const QList<MenuEntry> &entries);

// A double click on the global or initialisation macro entry of the project tree opens its
// manager; true when the entry was one of them.
bool openTreeEntry(MacroListHost *host, QTreeWidgetItem *entry);

} // namespace MacroListParts

#endif
