// The dynamic alarm bar commands: the alarm bar dialog on a new bar, whose result waits to be
// placed, and on a placed one, whose result replaces it as one undo step.
#include "mainwindow.h"

#include "alarmbardlg.h"
#include "itemdialogrun.h"

void MainWindow::createdynalarmbar()
{
    createByDialog<AlarmbarDlg>(this, &AlarmbarDlg::resultItem);
}

void MainWindow::modifydynalarmbardlg(QGraphicsItem *item)
{
    modifyByDialog<AlarmbarDlg>(this, item, &AlarmbarDlg::resultItem);
}
