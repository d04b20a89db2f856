// The chart commands: the chart dialog on a new chart, whose result waits to be placed, and on
// a placed chart, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "qchartdlg.h"
#include "chartitem.h"
#include "chartrangepatterns.h"

void MainWindow::createchart()
{
    createByDialog<QChartDlg>(this, &QChartDlg::item);
}

void MainWindow::modifychartdlg(QGraphicsItem *item)
{
    if (dynamic_cast<ChartItem *>(item))
        modifyByDialog<QChartDlg>(this, item, &QChartDlg::item);
}

int MainWindow::checkAxisRange(const QString &first, const QString &second, int dataType, int) const
{
    const QString pattern = ChartRangePatterns::forDataType(dataType);
    if (!ChartRangePatterns::accepts(pattern, first))
        return 1;
    if (!ChartRangePatterns::accepts(pattern, second))
        return 3;
    // An empty text counts as 0; equal ends pass.
    return first.toDouble() > second.toDouble() ? 2 : 0;
}
