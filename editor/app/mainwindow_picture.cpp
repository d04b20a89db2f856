// The picture display and flow block commands: their dialogs on a new item, which waits to be
// placed, or on a placed one, which the dialog's result replaces.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "qflowblock.h"
#include "qimageshowdlg.h"

namespace {

QGraphicsItem *imageResult(QImageShowDlg *dialog)
{
    return dialog->m_pNewItem;
}

QGraphicsItem *flowResult(qFlowBlock *dialog)
{
    return dialog->m_pFlowItem;
}

} // namespace

void MainWindow::createimage()
{
    createByDialog<QImageShowDlg>(this, imageResult);
}

void MainWindow::modifyimagedlg(QGraphicsItem *item)
{
    modifyByDialog<QImageShowDlg>(this, item, imageResult);
}

void MainWindow::createflowblock()
{
    createByDialog<qFlowBlock>(this, flowResult);
}

void MainWindow::modifyflowblockdlg(QGraphicsItem *item)
{
    modifyByDialog<qFlowBlock>(this, item, flowResult);
}
