// The chart commands: the chart dialog on a new chart, whose result waits to be placed, and on
// a placed chart, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "itemcloner.h"
#include "qchartdlg.h"
#include "chartitem.h"
#include "tvndrawtool.h"

void MainWindow::createchart()
{
    if (g_drawingBusy || compiling)
        return;
    auto *dialog = new QChartDlg(nullptr, this);
    if (runDialog(dialog) == QDialog::Accepted && dialog->item()) {
        QGraphicsItem *copy = nullptr;
        ItemCloner().cloneItem(copy, dialog->item());
        delete pending_item;
        pending_item = copy;
        g_currentShapeId = copy ? 32 : 0;
    } else {
        g_currentShapeId = 0;
    }
    dialog->deleteLater();
}

void MainWindow::modifychartdlg(QGraphicsItem *item)
{
    if (!dynamic_cast<ChartItem *>(item))
        return;
    auto *dialog = new QChartDlg(item, this);
    if (runDialog(dialog) == QDialog::Accepted)
        replaceItem(item, dialog->item());
    dialog->deleteLater();
}
