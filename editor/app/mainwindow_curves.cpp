// The trend graph and X-Y curve commands: their dialogs on a new item, whose result waits to
// be placed, and on a placed one, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "itemdialogrun.h"
#include "trendchartattr.h"
#include "trendchartdlg.h"
#include "xytrend.h"
#include "xytrenddlg.h"

void MainWindow::createtrendchartdlg()
{
    createByDialog<QTrend>(this, &QTrend::item);
}

void MainWindow::createXYtrend()
{
    createByDialog<XYTrendDlg>(this, &XYTrendDlg::item);
}

void MainWindow::modifytrendchartdlg(QGraphicsItem *item)
{
    if (auto *trend = dynamic_cast<QTrendAttr *>(item))
        modifyByDialog<QTrend>(this, trend, &QTrend::item);
}

void MainWindow::modifyXYtrenddlg(QGraphicsItem *item)
{
    if (auto *curve = dynamic_cast<XYtrend *>(item))
        modifyByDialog<XYTrendDlg>(this, curve, &XYTrendDlg::item);
}
