// The alarm display and history alarm display commands: the alarm list dialog on a new
// table, whose result waits to be placed, and on a placed one, whose result replaces it as
// one undo step. The bit alarm and condition alarm commands: the zone's dialog over the open
// project.
#include "mainwindow.h"

#include "alarmlistdlg.h"
#include "bitalarmdialog.h"
#include "condalarmdialog.h"
#include "mainwindowbinding.h"
#include "projectsysdata.h"
#include "qitemgroup.h"
#include "settingsentries.h"
#include "tvndrawtool.h"

namespace {

void createAlarmTable(MainWindow *window, int kind)
{
    if (g_drawingBusy || window->compiling)
        return;
    auto *dialog = new AlarmListDlg(nullptr, kind, window);
    // The dialog runs before its item is read.
    const int answer = window->runDialog(dialog);
    window->keepAsPending(answer, dialog->resultItem());
    dialog->deleteLater();
}

} // namespace

void MainWindow::createalarmcontroldlg()
{
    createAlarmTable(this, AlarmListDlg::AlarmDisplay);
}

void MainWindow::createhisalarm()
{
    createAlarmTable(this, AlarmListDlg::HistoryAlarmDisplay);
}

void MainWindow::openAlarmListDialog(QGraphicsItem *item)
{
    if (!item || item->type() != ItemGroupType)
        return;
    const bool alarm = static_cast<QItemGroup *>(item)->getItemKind() == KIND_ALARM;
    const int kind = alarm ? AlarmListDlg::AlarmDisplay : AlarmListDlg::HistoryAlarmDisplay;
    auto *dialog = new AlarmListDlg(item, kind, this);
    if (runDialog(dialog) == QDialog::Accepted)
        replaceItem(item, dialog->resultItem());
    dialog->deleteLater();
}

void MainWindow::tree_digitAlarm()
{
    if (project_data && !no_project && !compiling)
        runSettingsDialog<BitAlarmDialog>(*services_binding, *services_binding, &project_data->bitAlarm);
}

void MainWindow::handleCondAlarm()
{
    if (project_data && !no_project && !compiling)
        runSettingsDialog<CondAlarmDialog>(*services_binding, *services_binding, &project_data->condAlarm);
}
