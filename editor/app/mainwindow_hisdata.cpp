// The history data display commands: its dialog on a new display, whose result waits to be
// placed, and on a placed one, whose result takes its place as one undo step. The display
// shows what the first data-log group logs, so neither opens without one.
#include "mainwindow.h"

#include "datalogcheck.h"
#include "hisdataitem.h"
#include "itemdialogrun.h"
#include "mainwindowbinding.h"
#include "qhistorydatashow.h"

namespace {

// A new display is refused with the same box as a placed one.
bool dataLogReadyForNewDisplay(MainWindow *window)
{
    return dataLogReady(window->m_pProjectSysData, *window->services_binding);
}

} // namespace

void MainWindow::createhisrecord()
{
    createByDialog<QHistoryDataShow>(this, &QHistoryDataShow::m_pItem, dataLogReadyForNewDisplay);
}

void MainWindow::editHistoryDataShow(QGraphicsItem *item)
{
    auto *display = dynamic_cast<QHistoryDataShowAttr *>(item);
    if (!display || !dataLogReady(m_pProjectSysData, *services_binding))
        return;
    modifyByDialog<QHistoryDataShow>(this, display, &QHistoryDataShow::m_pItem);
}
