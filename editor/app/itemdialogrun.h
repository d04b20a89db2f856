#ifndef ITEMDIALOGRUN_H
#define ITEMDIALOGRUN_H

// How the main window runs an item's property dialog: on a new item, whose copy after OK is
// the item the next click places, or on a placed item, which the dialog's result replaces as
// one undo step. The dialog is released afterwards.
//
// What an item family does its own way is handed in: `result`, the dialog's member (field or
// getter) that holds its result item; `ready`, a check that may keep a new item's dialog
// closed after telling the user why; `cancel`, what a cancelled new item's dialog does to the
// drawing mode; `make`, for the ...With forms, how the dialog is built on
// the placed item (null for a new one) where the plain way, the item and then the window as
// the parent, does not fit.
//
// The window comes in as a template parameter, so this header needs no more than its name: the
// forms are instantiated in the window's own files, where the whole class is known.
#include <QDialog>

#include <functional>

#include "tvndrawtool.h"

class MainWindow;

// Runs before a new item's dialog opens, once no drawing or compile is under way.
using ItemDialogReady = bool (*)(MainWindow *window);

// What a cancelled dialog of a new item leaves of the drawing mode: the selection tool, or the
// mode chosen before the command.
enum class CancelledCreate { SelectTool, KeepMode };

template <typename Window, typename Make, typename Result>
void createByDialogWith(Window *window, Make make, Result result, ItemDialogReady ready = nullptr,
                        CancelledCreate cancel = CancelledCreate::SelectTool)
{
    if (g_drawingBusy || window->compiling)
        return;
    if (ready && !ready(window))
        return;
    auto *dialog = make(nullptr);
    // The dialog runs before its item is read.
    const int answer = window->runDialog(dialog);
    if (answer == QDialog::Accepted || cancel == CancelledCreate::SelectTool)
        window->keepAsPending(answer, std::invoke(result, dialog));
    dialog->deleteLater();
}

// `item` keeps the family's own item type where its dialog is built on that type.
template <typename Window, typename Placed, typename Make, typename Result>
void modifyByDialogWith(Window *window, Placed *item, Make make, Result result)
{
    auto *dialog = make(item);
    if (window->runDialog(dialog) == QDialog::Accepted)
        window->replaceItem(item, std::invoke(result, dialog));
    dialog->deleteLater();
}

// The plain way of building a family's dialog.
template <typename Dialog, typename Window>
auto plainItemDialog(Window *window)
{
    return [window](auto item) { return new Dialog(item, window); };
}

template <typename Dialog, typename Window, typename Result>
void createByDialog(Window *window, Result result, ItemDialogReady ready = nullptr,
                    CancelledCreate cancel = CancelledCreate::SelectTool)
{
    createByDialogWith(window, plainItemDialog<Dialog>(window), result, ready, cancel);
}

template <typename Dialog, typename Window, typename Placed, typename Result>
void modifyByDialog(Window *window, Placed *item, Result result)
{
    modifyByDialogWith(window, item, plainItemDialog<Dialog>(window), result);
}

#endif
