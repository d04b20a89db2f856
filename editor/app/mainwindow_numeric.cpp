// The numeric display's commands: the dialog on a new display, whose result is placed next,
// and on a placed display, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "datadisplayitem.h"
#include "qvaluedlg.h"
#include "tvndrawtool.h"

void MainWindow::createvalue()
{
    if (g_drawingBusy || compiling)
        return;
    auto *dialog = new QValueDlg(nullptr, this);
    // The dialog runs before its item is read.
    const int answer = runDialog(dialog);
    keepAsPending(answer, dialog->previewItem());
    dialog->deleteLater();
}

void MainWindow::editValue(QGraphicsItem *item)
{
    if (!dynamic_cast<DataDisplayItem *>(item))
        return;
    auto *dialog = new QValueDlg(item, this);
    if (runDialog(dialog) == QDialog::Accepted && dialog->previewItem())
        replaceItem(item, dialog->previewItem());
    dialog->deleteLater();
}
