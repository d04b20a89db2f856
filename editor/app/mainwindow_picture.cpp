// The picture display and flow block commands: their dialogs on a new item, which waits to be
// placed, or on a placed one, which the dialog's result replaces.
#include "mainwindow.h"

#include "itemcloner.h"
#include "qflowblock.h"
#include "qimageshowdlg.h"
#include "tvndrawtool.h"

namespace {

// Runs a create dialog; after OK a copy of its result is the item to place next.
template <typename Dialog>
void createByDialog(MainWindow *window, QGraphicsItem *(*result)(Dialog *))
{
    if (g_drawingBusy || window->compiling)
        return;
    auto *dialog = new Dialog(nullptr, window);
    if (window->runDialog(dialog) == QDialog::Accepted) {
        QGraphicsItem *copy = nullptr;
        ItemCloner().cloneItem(copy, result(dialog));
        delete window->pending_item;
        window->pending_item = copy;
        g_currentShapeId = copy ? 32 : 0;
    } else {
        g_currentShapeId = 0;
    }
    dialog->deleteLater();
}

template <typename Dialog>
void modifyByDialog(MainWindow *window, QGraphicsItem *item, QGraphicsItem *(*result)(Dialog *))
{
    auto *dialog = new Dialog(item, window);
    if (window->runDialog(dialog) == QDialog::Accepted)
        window->replaceItem(item, result(dialog));
    dialog->deleteLater();
}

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
