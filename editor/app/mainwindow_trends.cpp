// The data group commands: the data group dialog on a new data group, whose result waits to be
// placed, and on a placed one, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "qdatagroup.h"
#include "qtrenddatagroupattr.h"

void MainWindow::createDataGroupdlg()
{
    createByDialog<QDataGroup>(this, &QDataGroup::item);
}

void MainWindow::modifyDataGroupdlg(QGraphicsItem *item)
{
    if (auto *group = dynamic_cast<QTrendDataGroupAttr *>(item))
        modifyByDialog<QDataGroup>(this, group, &QDataGroup::item);
}
