// The drop-down list's commands: the dialog on a new list, whose result is placed next, and
// on a placed list, whose result takes its place as one undo step.
#include "mainwindow.h"

#include "dropdownlistdlg.h"
#include "dropdownlistitem.h"
#include "itemdialogrun.h"

void MainWindow::createDropListdlg()
{
    createByDialog<DropDownListDlg>(this, &DropDownListDlg::m_pItem);
}

void MainWindow::modifyDropListdlg(QGraphicsItem *item)
{
    if (dynamic_cast<DropDownListItem *>(item))
        modifyByDialog<DropDownListDlg>(this, item, &DropDownListDlg::m_pItem);
}
