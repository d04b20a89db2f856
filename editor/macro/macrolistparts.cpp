/*
 * Fills and refreshes combo boxes with the macros that can be run, deletes table rows together
 * with their list entries, and turns presses and double clicks into commands. No state is kept
 * between calls: the offered names are read from g_projectRecords at each fill, which is how
 * writeMacro() picks up a macro that has just been added. Table helpers assume that row n shows
 * list entry n, and the caller's callback does the erasing from the list itself.
 */
#include "macrolistparts.h"

#include "globalscriptdlg.h"
#include "initscriptdlg.h"
#include "language.h"
#include "dialoghost.h"
#include "macrolisthost.h"
#include "macrolib.h"
#include "projectrecords.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>

namespace MacroListParts {

// Without project records or a library list the result is empty, so callers need no null test.
QStringList offeredMacros()
{
    QStringList names;
    const QVector<MacroLib> *macros = g_projectRecords ? g_projectRecords->macroLibs() : nullptr;
    if (!macros)
        return names;
    for (const MacroLib &lib : std::as_const(*macros))
        if (lib.isMacro && lib.isCompiled())
            names << lib.libName;
    return names;
}

void fillOffered(QComboBox *combo)
{
    combo->addItems(offeredMacros());
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void selectExact(QComboBox *combo, const QString &name)
{
    combo->setCurrentIndex(combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void writeMacro(QWidget *dialog, QComboBox *combo, const QString &title)
{
    if (g_dialogHost)
        g_dialogHost->writeMacroFromDialog(dialog, title);
    // The choice is remembered as text because the refill can move a macro to another index.
    const QString chosen = combo->currentText();
    combo->clear();
    fillOffered(combo);
    // A miss leaves the first entry current, as fillOffered() set it, whereas selectExact() would
    // leave none.
    const int kept = combo->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (kept >= 0)
        combo->setCurrentIndex(kept);
}

void warn(QWidget *parent, const QString &text, const QString &button)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), text, QMessageBox::NoButton, parent);
    box.addButton(button, QMessageBox::AcceptRole);
    runModalDialog(&box);
}

void deleteCurrentRow(QTableWidget *table, const std::function<void(int)> &eraseEntry)
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    // The row number was taken beforehand because removal can move the current row. Deleting row 2
    // calls eraseEntry(2) and selects row 1; after deleting row 0 no cell is chosen here.
    table->removeRow(row);
    eraseEntry(row);
    if (row > 0) {
        table->setCurrentCell(row - 1, 0);
        if (QTableWidgetItem *item = table->item(row - 1, 0))
            item->setSelected(true);
    }
}

int currentEntryRow(const QTableWidget *table, int length)
{
    const int row = table->currentRow();
    return row >= 0 && row < length ? row : -1;
}

void pressedItemMenu(QTableWidget *table, QTableWidgetItem *item, const QList<MenuEntry> &entries)
{
    if (!item || QApplication::mouseButtons() != Qt::RightButton)
        return;
    QMenu menu(table);
    // The chosen entry runs once the menu has closed, so its dialog is not nested in the menu.
    std::function<void()> chosen;
    for (const MenuEntry &entry : entries) {
        if (entry.text.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        QAction *action = menu.addAction(entry.text);
        const std::function<void()> runEntry = entry.run;
        // Capturing chosen by reference is valid because exec() blocks and both the menu and the
        // variable live until this function returns.
        QObject::connect(action, &QAction::triggered, &menu, [&chosen, runEntry] { chosen = runEntry; });
    }
    menu.exec(QCursor::pos());
    if (chosen)
        chosen();
}

bool openTreeEntry(MacroListHost *host, QTreeWidgetItem *entry)
{
    // The null test on entry is needed: the host returns null while the tree lacks an entry, and a
    // null entry would then match it and start a manager.
    if (!host || !entry)
        return false;
    if (entry == host->globalMacroEntry())
        host->on_action_GlobalMacro_triggered();
    else if (entry == host->initMacroEntry())
        host->on_action_InitMacro_triggered();
    else
        return false;
    return true;
}

} // namespace MacroListParts
