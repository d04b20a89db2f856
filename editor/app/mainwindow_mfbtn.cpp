// The multi-function button command: its dialog on a new button, whose result waits to be
// placed, and on a placed one, whose result replaces it as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "mfbtndlg.h"
#include "mfbtnitem.h"

void MainWindow::createMFbtndlg()
{
    createByDialog<MFBtnDlg>(this, &MFBtnDlg::m_pItem);
}

void MainWindow::modifyMFbtndlg(QGraphicsItem *item)
{
    modifyByDialog<MFBtnDlg>(this, item, &MFBtnDlg::m_pItem);
}
