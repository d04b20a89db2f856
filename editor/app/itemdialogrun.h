#ifndef ITEMDIALOGRUN_H
#define ITEMDIALOGRUN_H

// How the main window runs an item's property dialog: on a new item, whose copy after OK is
// the item the next click places, or on a placed item, which the dialog's result replaces as
// one undo step. `result` gives the dialog's result item; the dialog is released afterwards.
#include <QDialog>

#include "mainwindow.h"
#include "tvndrawtool.h"

template <typename Dialog>
void createByDialog(MainWindow *window, QGraphicsItem *(*result)(Dialog *))
{
    if (g_drawingBusy || window->compiling)
        return;
    auto *dialog = new Dialog(nullptr, window);
    const int answer = window->runDialog(dialog);
    window->keepAsPending(answer, result(dialog));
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

#endif
