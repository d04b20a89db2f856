// The project tree's macro commands: adding a macro or a function library and opening the
// macro editor.

#include "mainwindow.h"

#include "addlib.h"
#include "language.h"
#include "macrolib.h"
#include "macroedit.h"
#include "newmacro.h"

#include <QTabWidget>

namespace {

// The name dialog, the new record and the editor on it, both over parent; the editor is gone
// when this returns, so repeated adds leave no hidden windows behind.
bool addAndEdit(MainWindow *window, bool isMacro, const QString &title, QWidget *parent)
{
    if (!roomForAnotherMacro(window->m_macroLibs, parent))
        return false;
    AddLib dialog(window->m_macroLibs, parent);
    dialog.setWindowTitle(title);
    if (window->runDialog(&dialog) != QDialog::Accepted)
        return false;
    window->m_macroLibs.append(makeNewMacro(dialog.m_name, isMacro));
    MacroEdit editor(dialog.m_name, parent);
    window->runDialog(&editor);
    window->setModified();
    return true;
}

} // namespace

void MainWindow::slotAddMacro()
{
    addAndEdit(this, true, pickText("添加宏指令", "AddMacro"), this);
}

void MainWindow::slotAddMacroLib()
{
    addAndEdit(this, false, pickText("添加函数库", "Add FuncLib"), this);
}

bool MainWindow::addGlobalMacroVar(const MacroVar &var)
{
    for (const MacroVar &held : std::as_const(m_globalMacroVars)) {
        if (held.name == var.name)
            return false;
    }
    m_globalMacroVars.append(var);
    return true;
}

void MainWindow::slotOpenMacro()
{
    if (m_bCompiling)
        return;
    if (project_tabs)
        project_tabs->setCurrentIndex(0);
    MacroEdit editor(QString(), this);
    runDialog(&editor);
    setModified();
}

bool MainWindow::writeMacroFromDialog(QWidget *dialog, const QString &title)
{
    if (m_bCompiling)
        return false;
    return addAndEdit(this, true, title.isEmpty() ? pickText("添加宏", "Add Macro") : title, dialog ? dialog : this);
}
