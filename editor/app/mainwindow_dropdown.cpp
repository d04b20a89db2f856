// The drop-down list's commands: the dialog on a new list, whose result is placed next, and
// on a placed list, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "dropdownlistdlg.h"
#include "dropdownlistitem.h"
#include "itemcloner.h"
#include "tvndrawtool.h"

void MainWindow::createDropListdlg()
{
    if (g_drawingBusy || compiling)
        return;
    auto *dialog = new DropDownListDlg(nullptr, this);
    if (runDialog(dialog) == QDialog::Accepted && dialog->m_pItem) {
        QGraphicsItem *copy = nullptr;
        ItemCloner().cloneItem(copy, dialog->m_pItem);
        delete pending_item;
        pending_item = copy;
        g_currentShapeId = copy ? 32 : 0;
    } else {
        g_currentShapeId = 0;
    }
    dialog->deleteLater();
}

void MainWindow::editDropList(QGraphicsItem *item)
{
    auto *list = dynamic_cast<DropDownListItem *>(item);
    if (!list)
        return;
    auto *dialog = new DropDownListDlg(list, this);
    if (runDialog(dialog) == QDialog::Accepted && dialog->m_pItem)
        replaceItem(item, dialog->m_pItem);
    dialog->deleteLater();
}
