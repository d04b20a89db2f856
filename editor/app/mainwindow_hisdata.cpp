// The history data display commands: its dialog on a new display, whose result waits to be
// placed, and on a placed one, whose result takes its place as one undo step. The display
// shows what the first data-log group logs, so neither opens without one.
#include "mainwindow.h"

#include <QMessageBox>

#include "hisdataitem.h"
#include "itemdialogrun.h"
#include "language.h"
#include "projectsysdata.h"
#include "qhistorydatashow.h"
#include "tvndrawtool.h"

namespace {

QGraphicsItem *hisDataResult(QHistoryDataShow *dialog)
{
    return dialog->m_pItem;
}

// False, after saying so, when the project has no data-log group.
bool dataLogReady(MainWindow *window)
{
    if (window->project_data && !window->project_data->dataLogs.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pelrin HMI"),
                    pickText("没有建立数据采集", "Haven't set up the data collection"), QMessageBox::Ok, window);
    window->runDialog(&box);
    return false;
}

} // namespace

void MainWindow::createhisrecord()
{
    if (g_drawingBusy || compiling)
        return;
    if (!dataLogReady(this))
        return;
    createByDialog<QHistoryDataShow>(this, hisDataResult);
}

void MainWindow::editHistoryDataShow(QGraphicsItem *item)
{
    auto *display = dynamic_cast<QHistoryDataShowAttr *>(item);
    if (!display || !dataLogReady(this))
        return;
    modifyByDialog<QHistoryDataShow>(this, display, hisDataResult);
}
