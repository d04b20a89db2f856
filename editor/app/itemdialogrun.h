#ifndef ITEMDIALOGRUN_H
#define ITEMDIALOGRUN_H

// How the main window runs an item's property dialog: on a new item, whose copy after OK is
// the item the next click places, or on a placed item, which the dialog's result replaces as
// one undo step. The dialog is released afterwards.
//
// What an item family does its own way is handed in: `result`, the dialog's member (field or
// getter) that holds its result item; `ready`, a check that may keep a new item's dialog
// closed after telling the user why; `make`, for the ...With forms, how the dialog is built on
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

// What a new item's cancelled dialog does to the drawing mode: back to selecting (an item
// still pending is then placed by no click), or nothing at all.
enum class OnCancel { Select, KeepMode };

template <typename Window, typename Make, typename Result>
void createByDialogWith(Window *window, Make make, Result result, ItemDialogReady ready = nullptr,
                        OnCancel onCancel = OnCancel::Select)
{
    if (g_drawingBusy || window->m_bCompiling)
        return;
    if (ready && !ready(window))
        return;
    auto *dialog = make(nullptr);
    // The dialog runs before its item is read.
    const int answer = window->runDialog(dialog);
    if (answer == QDialog::Accepted || onCancel == OnCancel::Select)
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
                    OnCancel onCancel = OnCancel::Select)
{
    createByDialogWith(window, plainItemDialog<Dialog>(window), result, ready, onCancel);
}

template <typename Dialog, typename Window, typename Placed, typename Result>
void modifyByDialog(Window *window, Placed *item, Result result)
{
    modifyByDialogWith(window, item, plainItemDialog<Dialog>(window), result);
}

#endif
