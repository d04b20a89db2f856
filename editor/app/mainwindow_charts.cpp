// The chart commands: the chart dialog on a new chart, whose result waits to be placed, and on
// a placed chart, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "qchartdlg.h"
#include "chartitem.h"

void MainWindow::createchart()
{
    createByDialog<QChartDlg>(this, &QChartDlg::item);
}

void MainWindow::modifychartdlg(QGraphicsItem *item)
{
    if (dynamic_cast<ChartItem *>(item))
        modifyByDialog<QChartDlg>(this, item, &QChartDlg::item);
}
