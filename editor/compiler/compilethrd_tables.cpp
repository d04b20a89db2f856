// The compile's table steps: the address table, the curve, message and picture-length files,
// the macro files and the panel model's limits. A step that fails on its own (a file that
// cannot be written, a macro binary that cannot be read) reports and clears the compile's
// success flag; the limit check, the last step, then ends the compile as failed.

#include "compilethrd.h"

#include "addrparatable.h"
#include "compilelimits.h"
#include "curvemessagefiles.h"
#include "compilestate.h"
#include "macrofiles.h"
#include "mainwindowservices.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "systemdatacompiler.h"
#include "tvndrawscene.h"

namespace {

CompileReport reporterOf(CompileThrd *thread)
{
    return [thread](const QString &text, MSG_TYPE type) { emit thread->message(text, type); };
}

// Reports through the thread and marks the compile failed.
CompileReport failingReporterOf(CompileThrd *thread, MainWindowServices *services)
{
    return [thread, services](const QString &text, MSG_TYPE type) {
        emit thread->message(text, type);
        if (type == MSG_ERROR)
            services->setCompileOk(false);
    };
}

} // namespace

void CompileThrd::buildAddrPara(int screenIndex)
{
    AddrParaTable::buildAddrPara(g_mainServices, workDir, screenIndex, tables.m_usedAddrMap, projectLinks(),
                                 m_addrParaBlock.data());
}

void CompileThrd::rewriteAddrPara()
{
    AddrParaTable::rewriteAddrPara(g_mainServices, workDir, m_addrParaBlock.data());
}

void CompileThrd::writeCurveData()
{
    MainWindowServices *services = g_mainServices;
    const quint8 transfers = systemData ? systemData->dataTransCount() : 0;
    CurveDataRecord none[1] = {};
    CurveMessageFiles::writeCurveData(services, workDir, tables.m_nCurveCount, tables.m_curveEntries.data(),
                                      qMin<quint8>(transfers, SystemDataCompiler::kMaxDataTrans),
                                      systemData ? systemData->dataTransTable() : none,
                                      failingReporterOf(this, services));
}

void CompileThrd::writeSimMessage()
{
    MainWindowServices *services = g_mainServices;
    CurveMessageFiles::writeSimMessage(services, workDir, tables.m_nMessageItemCount, tables.m_simMessageHead.data(),
                                       failingReporterOf(this, services));
}

void CompileThrd::writePicLenPara()
{
    MainWindowServices *services = g_mainServices;
    CurveMessageFiles::writePicLenPara(services, workDir, tables.m_nSheetPicLen.data(), tables.m_nScreenPicLen.data(),
                                       tables.m_nScreenPicNum.data(), tables.m_nPicLen.data(), int(projectScenes().size()),
                                       failingReporterOf(this, services));
}

int CompileThrd::writeMacroRun()
{
    MainWindowServices *services = g_mainServices;
    // A refused binary (kRunRefused) has reported its reason; the model's size limit
    // (kRunTooLarge) has the caller's message.
    return MacroFiles::writeMacroRun(services, workDir, projectMacros(), m_modelParam.macrofileSize,
                                     failingReporterOf(this, services));
}

bool CompileThrd::writeMacroVar()
{
    MainWindowServices *services = g_mainServices;
    const SysParameter *sys = sysParam();
    const QVector<GlobalMacroInfo> globals = sys ? sys->globalMacros : QVector<GlobalMacroInfo>();
    const MacroFiles::VarResult result =
        MacroFiles::writeMacroVar(services, workDir, projectMacros(), globals, projectLinks(),
                                  &tables.m_usedAddrMap, failingReporterOf(this, services));
    return result != MacroFiles::VarResult::TooManyVariables;
}

bool CompileThrd::checkCompileLimits()
{
    // A table step that failed has reported; the compile ends here as failed.
    if (g_compileState && !g_compileState->compileOk())
        return false;
    CompileLimitInput input;
    input.model = m_modelParam;
    for (const TvnDrawScene *scene : projectScenes())
        input.scenes.append(scene);
    const ProjectSysData *data = projectData();
    input.hasDataLogs = data && !data->dataLogs.isEmpty();
    input.screenPicBytesOf = tables.m_nScreenPicBytesOf.data();
    input.screenPicLen = tables.m_nScreenPicLen.data();
    input.sheetPicLen = tables.m_nSheetPicLen.data();
    input.workDir = workDir;
    return ::checkCompileLimits(input, reporterOf(this));
}
