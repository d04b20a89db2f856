// The simulator started after a compile, and the packed project.

#include "mainwindow.h"

void MainWindow::StartSimulator_off()
{
}

void MainWindow::StartSimulator_on()
{
}

void MainWindow::packProject(const QString &outPath)
{
    Q_UNUSED(outPath);
}
