// The history data display commands: its dialog on a new display, whose result waits to be
// placed, and on a placed one, whose result takes its place as one undo step. The display
// shows what the first data-log group logs, so neither opens without one.
#include "mainwindow.h"

#include "datalogcheck.h"
#include "hisdataitem.h"
#include "itemdialogrun.h"
#include "qhistorydatashow.h"

void MainWindow::createhisrecord()
{
    createByDialog<QHistoryDataShow>(this, &QHistoryDataShow::m_pItem, dataLogReady);
}

void MainWindow::editHistoryDataShow(QGraphicsItem *item)
{
    auto *display = dynamic_cast<QHistoryDataShowAttr *>(item);
    if (!display || !dataLogReady(this))
        return;
    modifyByDialog<QHistoryDataShow>(this, display, &QHistoryDataShow::m_pItem);
}
