// The compile commands and the compile's scene step on the GUI thread.

#include "mainwindow.h"

#include "compilethrd.h"

void MainWindow::createCompileThread()
{
    compile_thread = new CompileThrd(this);
}

bool MainWindow::stopCompile(int timeoutMs)
{
    Q_UNUSED(timeoutMs);
    return true;
}

void MainWindow::showCompiledSizes()
{
}

bool MainWindow::StartCompileThread()
{
    return false;
}

void MainWindow::ExecuteOffLineMonitor()
{
}

void MainWindow::on_action_online_simulation_triggered()
{
}

void MainWindow::compile(int screenIndex, int systemValue)
{
    Q_UNUSED(screenIndex);
    Q_UNUSED(systemValue);
}

void MainWindow::writeLogoBitmap()
{
}

void MainWindow::releaseCompileThread()
{
    if (!compile_thread)
        return;
    // A thread still running after the wait is left to the ending process rather than freed
    // under its own feet.
    if (stopCompile(10000))
        delete compile_thread;
    compile_thread = nullptr;
}
