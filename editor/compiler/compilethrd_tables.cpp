// The compile's table steps: the address table, the curve, message and picture-length files,
// the macro files and the panel model's limits. A step that fails on its own (a file that
// cannot be written, a macro binary that cannot be read) reports and clears the compile's
// success flag; the limit check, the last step, then ends the compile as failed.

#include "compilethrd.h"

#include "addrparatable.h"
#include "compilelimits.h"
#include "curvemessagefiles.h"
#include "language.h"
#include "macrofiles.h"
#include "mainwindow.h"
#include "mainwindowservices.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "systemdatacompiler.h"
#include "tvndrawscene.h"

#include <QFile>
#include <QMessageBox>

namespace {

// The window's services, as the system-data step of the compile reaches them.
MainWindowServices *servicesOf(MainWindow *)
{
    return g_mainServices;
}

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

QVector<LinkInfo> linksOf(MainWindow *window)
{
    return window->sys_param ? window->sys_param->links : QVector<LinkInfo>();
}

QStringList sceneNamesOf(MainWindow *window)
{
    QStringList names;
    for (const TvnDrawScene *scene : std::as_const(window->scenes))
        names << (scene ? scene->m_sName : QString());
    return names;
}

} // namespace

void CompileThrd::buildAddrPara(int screenIndex)
{
    AddrParaTable::buildAddrPara(servicesOf(m_window), workDir, screenIndex, tables.usedAddrMap, linksOf(m_window),
                                 m_addrParaBlock.data());
}

void CompileThrd::rewriteAddrPara()
{
    AddrParaTable::rewriteAddrPara(servicesOf(m_window), workDir, m_addrParaBlock.data());
}

void CompileThrd::writeCurveData()
{
    MainWindowServices *services = servicesOf(m_window);
    const quint8 transfers = systemData ? systemData->dataTransCount() : 0;
    CurveDataRecord none[1] = {};
    CurveMessageFiles::writeCurveData(services, workDir, tables.curveCount, tables.curveEntries.data(),
                                      qMin<quint8>(transfers, SystemDataCompiler::kMaxDataTrans),
                                      systemData ? systemData->dataTransTable() : none, sceneNamesOf(m_window),
                                      failingReporterOf(this, services));
}

void CompileThrd::writeSimMessage()
{
    MainWindowServices *services = servicesOf(m_window);
    CurveMessageFiles::writeSimMessage(services, workDir, tables.messageItemCount, tables.simMessageHead.data(),
                                       failingReporterOf(this, services));
}

void CompileThrd::writePicLenPara()
{
    MainWindowServices *services = servicesOf(m_window);
    CurveMessageFiles::writePicLenPara(services, workDir, tables.sheetPicLen.data(), tables.screenPicLen.data(),
                                       tables.screenPicNum.data(), tables.picLen.data(), int(m_window->scenes.size()),
                                       failingReporterOf(this, services));
}

int CompileThrd::writeMacroRun()
{
    MainWindowServices *services = servicesOf(m_window);
    // A refused binary (kRunRefused) has reported its reason; the model's size limit
    // (kRunTooLarge) has the caller's message.
    return MacroFiles::writeMacroRun(services, workDir, m_window->macro_libs, m_modelParam.macrofileSize,
                                     failingReporterOf(this, services));
}

bool CompileThrd::writeMacroVar()
{
    MainWindowServices *services = servicesOf(m_window);
    const QVector<GlobalMacroInfo> globals = m_window->sys_param ? m_window->sys_param->globalMacros
                                                                 : QVector<GlobalMacroInfo>();
    const MacroFiles::VarResult result =
        MacroFiles::writeMacroVar(services, workDir, m_window->macro_libs, globals, linksOf(m_window),
                                  &tables.usedAddrMap, failingReporterOf(this, services));
    return result != MacroFiles::VarResult::TooManyVariables;
}

bool CompileThrd::checkCompileLimits()
{
    // A table step that failed has reported; the compile ends here as failed.
    if (!servicesOf(m_window)->compileOk())
        return false;
    CompileLimitInput input;
    input.model = m_modelParam;
    for (const TvnDrawScene *scene : std::as_const(m_window->scenes))
        input.scenes.append(scene);
    input.hasDataLogs = m_window->project_data && !m_window->project_data->dataLogs.isEmpty();
    input.screenPicBytesOf = tables.screenPicBytesOf.data();
    input.screenPicLen = tables.screenPicLen.data();
    input.sheetPicLen = tables.sheetPicLen.data();
    input.workDir = workDir;
    return ::checkCompileLimits(input, reporterOf(this));
}

void MainWindow::moreSingleWidgetLenInfo(int screenIndex)
{
    const QString name = screenIndex >= 0 && screenIndex < scenes.size() && scenes.at(screenIndex)
        ? scenes.at(screenIndex)->m_sName
        : QString();
    const QString title = pickText("编译错误: ", "compile error: ");
    const QString text = QStringLiteral("[ ") + name + QStringLiteral(" ]")
        + pickText("页面, 超过单个画面控件图像长度，请适当删除一些控件",
                   "page, more than a single screen items image length, please delete some items");
    compiling = false;
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box.setFixedSize(box.sizeHint());
    runDialog(&box);
    QFile::remove(QString::fromLatin1(CompileThrd::kCompileMarker));
}
