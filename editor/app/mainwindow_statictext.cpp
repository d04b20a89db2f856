// The static text and scale commands: their dialogs on a new item, whose result waits to be
// placed, and on a placed one, whose result replaces it as one undo step.
#include "mainwindow.h"

#include "itemcloner.h"
#include "mygraphicsview.h"
#include "qscale.h"
#include "statictextitem.h"
#include "statictexts.h"
#include "tvndrawtool.h"

namespace {

// Runs a dialog made for a new item; after OK a copy of its result becomes the item that the
// next click places, otherwise placing ends.
template <class Dialog, class Result>
void runForNewItem(MainWindow *window, Dialog *dialog, Result result)
{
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

template <class Dialog, class Result>
void runForPlacedItem(MainWindow *window, QGraphicsItem *item, Dialog *dialog, Result result)
{
    if (window->runDialog(dialog) == QDialog::Accepted)
        window->replaceItem(item, result(dialog));
    dialog->deleteLater();
}

QGraphicsItem *textResult(StaticTexts *dialog)
{
    return dialog->previewItem();
}

QGraphicsItem *scaleResult(qScale *dialog)
{
    return dialog->m_pScaleItem;
}

} // namespace

void MainWindow::onDrawText()
{
    if (g_drawingBusy || compiling)
        return;
    runForNewItem(this, new StaticTexts(nullptr, this), textResult);
    if (view)
        view->activateWindow();
}

void MainWindow::OnCreateScales()
{
    if (g_drawingBusy || compiling)
        return;
    runForNewItem(this, new qScale(nullptr, this), scaleResult);
}

void MainWindow::openStaticTextDialog(QGraphicsItem *item)
{
    runForPlacedItem(this, item, new StaticTexts(item, this), textResult);
}

void MainWindow::openScaleDialog(QGraphicsItem *item)
{
    runForPlacedItem(this, item, new qScale(item, this), scaleResult);
}
