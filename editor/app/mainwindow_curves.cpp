// The trend graph and X-Y curve commands: their dialogs on a new item, whose result waits to
// be placed, and on a placed one, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "trendchartattr.h"
#include "trendchartdlg.h"
#include "xytrend.h"
#include "xytrenddlg.h"

namespace {

QGraphicsItem *trendResult(QTrend *dialog)
{
    return dialog->item();
}

QGraphicsItem *xyResult(XYTrendDlg *dialog)
{
    return dialog->item();
}

} // namespace

void MainWindow::createtrendchartdlg()
{
    createByDialog<QTrend>(this, trendResult);
}

void MainWindow::createXYtrend()
{
    createByDialog<XYTrendDlg>(this, xyResult);
}

void MainWindow::editTrendChart(QGraphicsItem *item)
{
    if (auto *trend = dynamic_cast<QTrendAttr *>(item))
        modifyByDialog<QTrend>(this, trend, trendResult);
}

void MainWindow::editXYtrend(QGraphicsItem *item)
{
    if (auto *curve = dynamic_cast<XYtrend *>(item))
        modifyByDialog<XYTrendDlg>(this, curve, xyResult);
}
