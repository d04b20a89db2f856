// The picture display and flow block commands: their dialogs on a new item, which waits to be
// placed, or on a placed one, which the dialog's result replaces.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "qflowblock.h"
#include "qimageshowdlg.h"

void MainWindow::createimage()
{
    createByDialog<QImageShowDlg>(this, &QImageShowDlg::m_pNewItem);
}

void MainWindow::modifyimagedlg(QGraphicsItem *item)
{
    modifyByDialog<QImageShowDlg>(this, item, &QImageShowDlg::m_pNewItem);
}

void MainWindow::createflowblock()
{
    createByDialog<qFlowBlock>(this, &qFlowBlock::m_pFlowItem);
}

void MainWindow::modifyflowblockdlg(QGraphicsItem *item)
{
    modifyByDialog<qFlowBlock>(this, item, &qFlowBlock::m_pFlowItem);
}
