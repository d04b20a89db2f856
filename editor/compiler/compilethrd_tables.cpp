// The compile's table steps: the address table, the curve, message and picture-length files,
// the macro files and the panel model's limits.

#include "compilethrd.h"

#include "mainwindow.h"

void CompileThrd::buildAddrPara(int screenIndex)
{
    Q_UNUSED(screenIndex);
}

void CompileThrd::rewriteAddrPara()
{
}

void CompileThrd::writeCurveData()
{
}

void CompileThrd::writeSimMessage()
{
}

void CompileThrd::writePicLenPara()
{
}

int CompileThrd::writeMacroRun()
{
    return 0;
}

bool CompileThrd::writeMacroVar()
{
    return true;
}

bool CompileThrd::checkCompileLimits()
{
    return true;
}

void MainWindow::moreSingleWidgetLenInfo(int screenIndex)
{
    Q_UNUSED(screenIndex);
}
