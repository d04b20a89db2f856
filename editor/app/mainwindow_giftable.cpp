// The GIF display and table commands: their dialogs on a new item, whose result waits to be
// placed by the next click, and on a placed one, whose result replaces it as one undo step.
#include "mainwindow.h"

#include "gifdisplaydlg.h"
#include "gifdisplayitem.h"
#include "itemcloner.h"
#include "tabledialog.h"
#include "tableitem.h"
#include "tvndrawtool.h"

namespace {

QGraphicsItem *gifResult(QStaticPictureDlg *dialog)
{
    return dialog->m_pItem;
}

QGraphicsItem *tableResult(Table *dialog)
{
    return dialog->item();
}

// After OK a copy of the dialog's result is the item to place; the dialog goes later.
template <class Dialog>
void runGifTableDialog(MainWindow *window, QGraphicsItem *edited, Dialog *dialog,
                       QGraphicsItem *(*result)(Dialog *))
{
    const bool accepted = window->runDialog(dialog) == QDialog::Accepted && result(dialog);
    if (edited) {
        if (accepted)
            window->replaceItem(edited, result(dialog));
    } else if (accepted) {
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

} // namespace

void MainWindow::createstaticpicturedlg()
{
    if (g_drawingBusy || compiling)
        return;
    runGifTableDialog(this, nullptr, new QStaticPictureDlg(nullptr, this), gifResult);
}

void MainWindow::OnCreateTable()
{
    if (g_drawingBusy || compiling)
        return;
    runGifTableDialog(this, nullptr, new Table(nullptr, this), tableResult);
}

void MainWindow::modifystaticpicturedlg(QGraphicsItem *item)
{
    if (dynamic_cast<QStaticPictureItem *>(item))
        runGifTableDialog(this, item, new QStaticPictureDlg(item, this), gifResult);
}

void MainWindow::modifyTabledlg(QGraphicsItem *item)
{
    if (dynamic_cast<QTableItem *>(item))
        runGifTableDialog(this, item, new Table(item, this), tableResult);
}
