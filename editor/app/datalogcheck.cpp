#include "datalogcheck.h"

#include <QMessageBox>

#include "language.h"
#include "mainwindow.h"
#include "projectsysdata.h"

bool hasDataLog(const MainWindow *window)
{
    return window->project_data && !window->project_data->dataLogs.isEmpty();
}

bool dataLogReady(MainWindow *window)
{
    if (hasDataLog(window))
        return true;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pelrin HMI"),
                    pickText("没有建立数据采集", "Haven't set up the data collection"), QMessageBox::Ok, window);
    window->runDialog(&box);
    return false;
}
