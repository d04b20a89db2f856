// The global and initialisation macro managers and the macro use table.

#include "mainwindow.h"

#include "globalscriptdlg.h"
#include "initscriptdlg.h"
#include "marcousedisplay.h"

void MainWindow::on_action_GlobalMacro_triggered()
{
    globalScriptDlg dialog(this);
    runDialog(&dialog);
    setModified();
}

void MainWindow::on_action_InitMacro_triggered()
{
    initScriptDlg dialog(this);
    runDialog(&dialog);
    setModified();
}

void MainWindow::on_action_macro_admin_triggered()
{
    auto *dialog = new MarcoUseDisplay(this);
    runDialog(dialog);
    setModified();
    dialog->deleteLater();
}
