// The numeric display's commands: the dialog on a new display, whose result is placed next,
// and on a placed display, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "datadisplayitem.h"
#include "itemdialogrun.h"
#include "qvaluedlg.h"

void MainWindow::createvalue()
{
    createByDialog<QValueDlg>(this, &QValueDlg::previewItem);
}

void MainWindow::modifyvaluedlg(QGraphicsItem *item)
{
    if (dynamic_cast<DataDisplayItem *>(item))
        modifyByDialog<QValueDlg>(this, item, &QValueDlg::previewItem);
}
