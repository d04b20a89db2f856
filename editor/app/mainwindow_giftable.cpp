// The GIF display and table commands: their dialogs on a new item, whose result waits to be
// placed by the next click, and on a placed one, whose result replaces it as one undo step.
#include "mainwindow.h"

#include "gifdisplaydlg.h"
#include "gifdisplayitem.h"
#include "itemdialogrun.h"
#include "tabledialog.h"
#include "tableitem.h"

void MainWindow::createstaticpicturedlg()
{
    createByDialog<QStaticPictureDlg>(this, &QStaticPictureDlg::m_pItem);
}

void MainWindow::OnCreateTable()
{
    createByDialog<Table>(this, &Table::item);
}

void MainWindow::modifystaticpicturedlg(QGraphicsItem *item)
{
    if (dynamic_cast<QStaticPictureItem *>(item))
        modifyByDialog<QStaticPictureDlg>(this, item, &QStaticPictureDlg::m_pItem);
}

void MainWindow::modifyTabledlg(QGraphicsItem *item)
{
    if (dynamic_cast<QTableItem *>(item))
        modifyByDialog<Table>(this, item, &Table::item);
}
