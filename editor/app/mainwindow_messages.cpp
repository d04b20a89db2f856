// The message display command: its dialog on a new message display, whose result waits to be
// placed, and on a placed one, whose result replaces it as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "msgdisplaydlg.h"
#include "msgdisplayitem.h"

void MainWindow::createmsgdisplay()
{
    createByDialog<qMessageShow>(this, &qMessageShow::result);
}

void MainWindow::modifymsgdisplaydlg(QGraphicsItem *item)
{
    modifyByDialog<qMessageShow>(this, item, &qMessageShow::result);
}
