// The multi-function button command: its dialog on a new button, whose result waits to be
// placed, and on a placed one, whose result replaces it as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "mfbtndlg.h"
#include "mfbtnitem.h"

namespace {

QGraphicsItem *buttonResult(MFBtnDlg *dialog)
{
    return dialog->m_pItem;
}

} // namespace

void MainWindow::createMFbtndlg()
{
    createByDialog<MFBtnDlg>(this, buttonResult);
}

void MainWindow::openMFBtnDialog(QGraphicsItem *item)
{
    modifyByDialog<MFBtnDlg>(this, item, buttonResult);
}
