#include "alarmsettingsentries.h"

#include "bitalarmdialog.h"
#include "condalarmdialog.h"
#include "hmistatusdialog.h"
#include "mainwindow.h"
#include "plccontroldialog.h"
#include "projectsysdata.h"

namespace {

template <typename Dialog, typename Record>
void runOnRecord(MainWindow *window, Record *record)
{
    Dialog dialog(window, record);
    window->runDialog(&dialog);
    window->setModified();
}

} // namespace

bool openPlcSettingsEntry(MainWindow *window, QTreeWidgetItem *entry)
{
    if (!window || !entry || !window->project_data)
        return false;
    ProjectSysData *data = window->project_data;
    if (entry == window->tree_hmi_status)
        runOnRecord<HMIStatusDialog>(window, &data->hmiStatus);
    else if (entry == window->tree_plc_control)
        runOnRecord<PLCControlDialog>(window, &data->plcControl);
    else if (entry == window->tree_bit_alarms)
        runOnRecord<BitAlarmDialog>(window, &data->bitAlarm);
    else if (entry == window->tree_cond_alarms)
        runOnRecord<CondAlarmDialog>(window, &data->condAlarm);
    else
        return false;
    return true;
}

void MainWindow::tree_digitAlarm()
{
    if (project_data && !no_project && !compiling)
        runOnRecord<BitAlarmDialog>(this, &project_data->bitAlarm);
}

void MainWindow::handleCondAlarm()
{
    if (project_data && !no_project && !compiling)
        runOnRecord<CondAlarmDialog>(this, &project_data->condAlarm);
}
