// The project tree's macro commands: adding a macro or a function library and opening the
// macro editor.

#include "mainwindow.h"

#include "addlib.h"
#include "language.h"
#include "macroedit.h"
#include "newmacro.h"

namespace {

// The name dialog, the new record and the editor on it; the editor is gone when this returns,
// so repeated adds leave no hidden windows behind.
void addAndEdit(MainWindow *window, bool isMacro, const QString &title)
{
    if (!roomForAnotherMacro(window->macro_libs, window))
        return;
    AddLib dialog(window->macro_libs, window);
    dialog.setWindowTitle(title);
    if (window->runDialog(&dialog) != QDialog::Accepted)
        return;
    window->macro_libs.append(makeNewMacro(dialog.m_name, isMacro));
    MacroEdit editor(dialog.m_name, window);
    window->runDialog(&editor);
    window->setModified();
}

} // namespace

void MainWindow::slotAddMacro()
{
    addAndEdit(this, true, pickText("添加宏指令", "AddMacro"));
}

void MainWindow::slotAddMacroLib()
{
    addAndEdit(this, false, pickText("添加函数库", "Add FuncLib"));
}

void MainWindow::slotOpenMacro()
{
    if (compiling)
        return;
    MacroEdit editor(QString(), this);
    runDialog(&editor);
    setModified();
}
