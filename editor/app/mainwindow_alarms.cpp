// The alarm display and history alarm display commands: the alarm list dialog on a new
// table, whose result waits to be placed, and on a placed one, whose result replaces it as
// one undo step. The bit alarm and condition alarm commands: the zone's dialog over the open
// project.
#include "mainwindow.h"

#include "alarmlistdlg.h"
#include "bitalarmdialog.h"
#include "condalarmdialog.h"
#include "itemdialogrun.h"
#include "mainwindowbinding.h"
#include "projectsysdata.h"
#include "qitemgroup.h"
#include "settingsentries.h"

namespace {

// The one dialog serves both tables; `kind` says which it builds.
auto alarmDialog(MainWindow *window, int kind)
{
    return [window, kind](auto item) { return new AlarmListDlg(item, kind, window); };
}

} // namespace

void MainWindow::createalarmcontroldlg()
{
    createByDialogWith(this, alarmDialog(this, AlarmListDlg::AlarmDisplay), &AlarmListDlg::resultItem);
}

void MainWindow::createhisalarm()
{
    createByDialogWith(this, alarmDialog(this, AlarmListDlg::HistoryAlarmDisplay), &AlarmListDlg::resultItem);
}

void MainWindow::modifyalarmcontroldlg(QGraphicsItem *item)
{
    modifyByDialogWith(this, item, alarmDialog(this, AlarmListDlg::AlarmDisplay), &AlarmListDlg::resultItem);
}

void MainWindow::modifyhisalarmdlg(QGraphicsItem *item)
{
    modifyByDialogWith(this, item, alarmDialog(this, AlarmListDlg::HistoryAlarmDisplay), &AlarmListDlg::resultItem);
}

void MainWindow::tree_digitAlarm()
{
    if (m_pProjectSysData && !m_bNoProject && !m_bCompiling)
        runSettingsDialog<BitAlarmDialog>(*services_binding, *services_binding, &m_pProjectSysData->bitAlarm);
}

void MainWindow::handleCondAlarm()
{
    if (m_pProjectSysData && !m_bNoProject && !m_bCompiling)
        runSettingsDialog<CondAlarmDialog>(*services_binding, *services_binding, &m_pProjectSysData->condAlarm);
}
