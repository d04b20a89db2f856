/*
 * Tells whether a project has data-log groups, and informs the user when a dialog that needs one
 * cannot open.
 */
#include "datalogcheck.h"

#include <QMessageBox>

#include "dialoghost.h"
#include "language.h"
#include "projectsysdata.h"

bool hasDataLog(const ProjectSysData *data)
{
    return data && !data->dataLogs.isEmpty();
}

bool dataLogReady(const ProjectSysData *data, DialogHost &host)
{
    if (hasDataLog(data))
        return true;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pelrin HMI"),
                    pickText("没有建立数据采集", "Haven't set up the data collection"), QMessageBox::Ok,
                    host.mainWidget());
    // The box lives on the stack, so the host must be done with it when runDialog() returns.
    host.runDialog(&box);
    return false;
}
