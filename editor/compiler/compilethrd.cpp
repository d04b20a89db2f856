#include "compilethrd.h"

#include "mainwindow.h"
#include "systemdatacompiler.h"

void CompileTables::resetForCompile()
{
    context.picOffsets.fill(0);
    context.picLengths.fill(0);
    usedAddrMap.clear();
    sysAddrMap.clear();
    screenPicCount = 0;
    screenItemCount = 0;
    screenPicBytes = 0;
    screenPicBytesOf.fill(0);
    sheetPicLen.fill(0);
    screenPicLen.fill(0);
    screenPicNum.fill(0);
    std::fill(picLen.begin(), picLen.end(), 0);
    curveCount = 0;
    curveEntries.fill(0);
    messageItemCount = 0;
    simMessageHead.fill(0);
    simMessages.clear();
}

CompileThrd::CompileThrd(MainWindow *window) : QThread(nullptr), m_window(window)
{
    connect(this, &QThread::finished, this, &CompileThrd::threadfinished);
}

CompileThrd::~CompileThrd() = default;

bool CompileThrd::compileProject(bool offline)
{
    Q_UNUSED(offline);
    return false;
}

void CompileThrd::renderScreenItems(int screenIndex)
{
    Q_UNUSED(screenIndex);
}

bool CompileThrd::runOnGuiThread(const std::function<void()> &work)
{
    Q_UNUSED(work);
    return false;
}

void CompileThrd::threadfinished()
{
}

void CompileThrd::run()
{
}

bool CompileThrd::waitForLogoStep()
{
    return false;
}
