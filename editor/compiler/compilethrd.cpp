/*
 * Runs a compile on a worker thread, from packing the project to checking the output, and builds
 * the download images on the GUI thread afterwards. run() calls compileProject(), which resets the
 * shared tables, packs the project, compiles the system data beside the macros and then takes the
 * scenes one at a time. Packing and scene steps go through runOnGuiThread(), which waits for them.
 * Steps tell failure by a false return or the shared compile flag, and stop requests are looked at
 * between steps and while waiting. The queued threadfinished() follows once the worker has ended.
 */
#include "compilethrd.h"

#include <QAction>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QSemaphore>
#include <QUndoStack>

#include <algorithm>
#include <cstring>

#include "compilefilenames.h"
#include "compilemarker.h"
#include "compilehost.h"
#include "compilestate.h"
#include "dialoghost.h"
#include "editorpanes.h"
#include "language.h"
#include "macrocmptrd.h"
#include "macrofiles.h"
#include "mainwindowservices.h"
#include "picturecopies.h"
#include "scenelimit.h"
#include "projectrecords.h"
#include "sysparameter.h"
#include "systemdatacompiler.h"
#include "templatepictures.h"

// m_nPicLen is overwritten in place, not cleared, because it is indexed by scene and picture and
// must keep its kMaxScenes * 1000 entries. The context's links and used-address pointer are left
// as they are; compileProject() sets them right after this.
void CompileTables::resetForCompile()
{
    context.m_nItemPicOffset.fill(0);
    context.m_nItemPicSize.fill(0);
    m_usedAddrMap.clear();
    m_sysAddrMap.clear();
    m_nScreenPicCount = 0;
    m_nScreenItemCount = 0;
    m_nScreenPicBytes = 0;
    m_nScreenPicBytesOf.fill(0);
    m_nSheetPicLen.fill(0);
    m_nScreenPicLen.fill(0);
    m_nScreenPicNum.fill(0);
    std::fill(m_nPicLen.begin(), m_nPicLen.end(), 0);
    m_nCurveCount = 0;
    m_curveEntries.fill(0);
    m_nMessageItemCount = 0;
    m_simMessageHead.fill(0);
    simMessages.clear();
}

bool CompileTables::appendCurveEntry(const QByteArray &entry)
{
    if (entry.size() != kCurveEntrySize || m_nCurveCount >= quint32(kCurveSlots))
        return false;
    // Entries lie back to back: with two stored, the third goes to bytes 104 to 155. The slot
    // check above makes the ninth entry the last, ending with the table's 468 bytes.
    std::memcpy(m_curveEntries.data() + m_nCurveCount * kCurveEntrySize, entry.constData(), size_t(kCurveEntrySize));
    ++m_nCurveCount;
    return true;
}

namespace {

// One piece of work handed to the GUI thread. Whoever changes the state first decides: the
// GUI thread runs the work only when it still waits, and the worker gives it up only when the
// GUI thread has not started it, so the work never runs after the worker stopped waiting for
// it (it reaches into the worker's stack).
struct HandOver {
    enum { Waiting = 0, Running = 1, GivenUp = 2 };
    std::function<void()> work;
    QAtomicInt state{Waiting};
    QSemaphore done;
};

// How often a waiting worker looks whether it is asked to stop.
constexpr int kPollMs = 20;

// A macro build the compile no longer waits for is asked to stop and waited for a while; one
// that still runs then goes to the GUI thread, which deletes it once it has finished, so the
// next compile never finds it in the script folder unasked.
struct MacroBuildEnd {
    void operator()(MacroCmptrd *build) const
    {
        build->requestStop();
        if (build->wait(10000)) {
            delete build;
            return;
        }
        // deleteLater needs an event loop, which the worker does not run and the GUI thread does.
        // The move has to be made from here, the thread the object belongs to.
        build->moveToThread(QCoreApplication::instance()->thread());
        QObject::connect(build, &QThread::finished, build, &QObject::deleteLater);
        // The build may have ended between the timed-out wait and the connection, and its finished
        // signal would then be missed. A second deleteLater on the same object does no harm.
        if (build->isFinished())
            build->deleteLater();
    }
};
using MacroBuild = std::unique_ptr<MacroCmptrd, MacroBuildEnd>;

// The compile's flags, kept by the main window; left alone without one.
bool compileOk()
{
    return !g_compileState || g_compileState->compileOk();
}

void setCompileOk(bool ok)
{
    if (g_compileState)
        g_compileState->setCompileOk(ok);
}

void setCompiling(bool compiling)
{
    if (g_compileState)
        g_compileState->setCompiling(compiling);
}

void setNeedsCompile(bool needs)
{
    if (g_compileState)
        g_compileState->setNeedsCompile(needs);
}

} // namespace

CompileThrd::CompileThrd(CompileHost *host) : QThread(nullptr), m_host(host)
{
    // The object lives on the GUI thread, so the end of a run is handled there, queued.
    connect(this, &QThread::finished, this, &CompileThrd::threadfinished);
}

// Defined here because the header only declares SystemDataCompiler, and the unique_ptr needs the
// full type to delete it.
CompileThrd::~CompileThrd() = default;

SysParameter *CompileThrd::sysParam()
{
    return g_projectRecords ? g_projectRecords->sysParam() : nullptr;
}

ProjectSysData *CompileThrd::projectData()
{
    return g_projectRecords ? g_projectRecords->projectData() : nullptr;
}

const QVector<TvnDrawScene *> &CompileThrd::projectScenes()
{
    // A reference is returned, so the empty list has to outlive the call.
    static const QVector<TvnDrawScene *> none;
    const QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr;
    return scenes ? *scenes : none;
}

const QVector<MacroLib> &CompileThrd::projectMacros()
{
    static const QVector<MacroLib> none;
    const QVector<MacroLib> *macros = g_projectRecords ? g_projectRecords->macroLibs() : nullptr;
    return macros ? *macros : none;
}

QVector<LinkInfo> CompileThrd::projectLinks()
{
    const SysParameter *sys = sysParam();
    return sys ? sys->links : QVector<LinkInfo>();
}

QString CompileThrd::filePath(const char *relative) const
{
    const QString name = QString::fromLatin1(relative);
    return workDir.isEmpty() ? name : QDir(workDir).filePath(name);
}

bool CompileThrd::runOnGuiThread(const std::function<void()> &work)
{
    // thread() is the thread the object lives on, not the one it runs, so this is true on the GUI
    // thread. Queueing the work and waiting for it there would block for ever.
    if (QThread::currentThread() == thread()) {
        work();
        return true;
    }
    // Shared by the queued call and the worker, since the call may still sit in the event queue
    // after the worker has given up and returned.
    auto handOver = std::make_shared<HandOver>();
    handOver->work = work;
    QMetaObject::invokeMethod(
        this,
        [handOver]() {
            if (!handOver->state.testAndSetOrdered(HandOver::Waiting, HandOver::Running))
                return;
            handOver->work();
            handOver->done.release();
        },
        Qt::QueuedConnection);
    // A stop request is honoured only while the work still waits. Once it runs, the exchange fails
    // and the loop stays until the semaphore is released, because the work may use the caller's
    // local variables.
    for (;;) {
        if (handOver->done.tryAcquire(1, kPollMs))
            return true;
        if (isInterruptionRequested() && handOver->state.testAndSetOrdered(HandOver::Waiting, HandOver::GivenUp))
            return false;
    }
}

void CompileThrd::report(const QString &text, MSG_TYPE type)
{
    emit message(text, type);
}

void CompileThrd::removeCompileMarker()
{
    CompileMarker::remove();
}

void CompileThrd::run()
{
    SysParameter *sys = sysParam();
    m_sModelName = sys ? sys->model.modelName : QString();
    m_modelParam = g_projectRecords ? g_projectRecords->getModelInfo(m_sModelName) : ModelParam();
    // Set before any work and cleared only on success, so a refused or interrupted run leaves the
    // project marked as needing a compile.
    setNeedsCompile(true);
    report(pickText("开始编译...", "Start Compile..."), MSG_INFO);

    const bool ok = compileProject(m_nMode == ModeOfflineSimulation);
    if (ok) {
        if (m_nMode == ModeOfflineSimulation)
            emit SignalStartsimulator();
        else if (m_nMode == ModeOnlineSimulation)
            emit SignalStartOnSimulator();
        else if (m_nMode == ModeDownload)
            emit SignalStartDownload();
        setCompiling(false);
        setNeedsCompile(false);
    } else {
        // The step that stopped the compile has said why.
        setCompiling(false);
        removeCompileMarker();
    }
    // The follow-up holds for one run; a start without setMode is then a plain compile.
    m_nMode = ModeCompile;
}

bool CompileThrd::compileProject(bool offline)
{
    Q_UNUSED(offline);
    // Some steps tell a failure only by lowering this flag, so it is raised before the first of
    // them; a failure left from the previous run would otherwise stop this one.
    setCompileOk(true);
    const int count = int(projectScenes().size());
    const QString compileDir = filePath(CompileFileNames::COMPILE_DIR);
    if (!QDir(compileDir).exists())
        QDir().mkpath(compileDir);

    // Every per-scene table and the panel's files hold this many scenes; one more would be
    // written beyond them, so such a project is refused before anything is written.
    if (count > ProjectFile::kMaxScenes) {
        report(pickText("工程有 %1 个画面和窗口，最多只能有 %2 个",
                        "The project has %1 screens and windows, at most %2 can be compiled")
                   .arg(count)
                   .arg(ProjectFile::kMaxScenes),
               MSG_ERROR);
        setCompileOk(false);
        return false;
    }
    tables.resetForCompile();
    tables.context.links = projectLinks();
    // The context points at the map itself, so addresses added through it show up in m_usedAddrMap
    // without copying.
    tables.context.usedAddrs = &tables.m_usedAddrMap;

    report(pickText("准备组态数据...", "Configuration data..."), MSG_INFO);
    // The packed copy is written from the scenes and items, which belong to the GUI thread.
    const bool packed = runOnGuiThread([this]() {
        m_host->templatePictures()->clear();
        m_host->setPackingForCompile(true);
        m_host->packProject(filePath(CompileFileNames::UPLOAD_FILE));
        m_host->setPackingForCompile(false);
        m_host->pictureCopies()->clear();
    });
    if (!packed)
        return false;
    removeFilesBelow(filePath("resource"));
    report(pickText("提取控件数据...", "Extract control data..."), MSG_INFO);

    // The macros are built again for the panel beside the system data when any of them was
    // built in the macro editor; the images are packed once the build has ended.
    MacroBuild macroBuild;
    const QVector<MacroLib> &macros = projectMacros();
    if (std::any_of(macros.cbegin(), macros.cend(), [](const MacroLib &lib) { return lib.isCompiled(); })) {
        report(pickText("编译宏指令...", "Compile Macro..."), MSG_INFO);
        qDebug() << "start compress librarys";
        // Until the reset further down, each early return goes through MacroBuildEnd, which stops
        // a build still running and may wait up to ten seconds for it.
        macroBuild.reset(new MacroCmptrd);
        macroBuild->setProgramFolder(workDir.isEmpty() ? QDir::currentPath() : workDir);
        macroBuild->setModel(m_modelParam);
        macroBuild->setLinks(tables.context.links);
        macroBuild->reporter = [this](const QString &text, MSG_TYPE type) { report(text, type); };
        macroBuild->compileAll(macros);
    }

    systemData = std::make_unique<SystemDataCompiler>(g_mainServices, workDir);
    systemData->compileSystemData();
    // compileSystemData() is called without a result, so its refusal is read from the flag.
    if (!compileOk() || isInterruptionRequested())
        return false;
    if (macroBuild) {
        // The clock starts after the system data is done, so the limit of 300000 ms, five minutes,
        // does not include the time the build ran beside it. Waiting in 20 ms slices lets a stop
        // request through.
        QElapsedTimer clock;
        clock.start();
        while (!macroBuild->wait(kPollMs)) {
            if (isInterruptionRequested())
                return false;
            if (clock.elapsed() > kMacroBuildWaitMs) {
                report(pickText("编译宏指令超时", "Compile Macro Time out"), MSG_ERROR);
                report(pickText("编译失败...", "Compile Fail..."), MSG_ERROR);
                return false;
            }
        }
        // Read only after wait() has returned true, when the build thread no longer writes it.
        if (!macroBuild->m_success) {
            report(pickText("编译宏指令:%1 出错...", "Compile Macro :%1 Error...").arg(macroBuild->m_failedMacro),
                   MSG_ERROR);
            report(pickText("编译失败...", "Compile Fail..."), MSG_ERROR);
            return false;
        }
        macroBuild.reset();
    }

    const int runLength = writeMacroRun();
    if (runLength < 0) {
        // A refused binary or write has told its own reason.
        if (runLength == MacroFiles::kRunTooLarge)
            report(pickText("宏指令编译占用空间太大，下位无法支持，请适当删除",
                            "Under the macro instruction compilation takes up too much space, cannot support, "
                            "please delete the appropriate"),
                   MSG_ERROR);
        return false;
    }
    if (!writeMacroVar()) {
        report(pickText("单条宏指令最多支持25个地址变量，如果您使用了内部变量lw,lb,请删除该地址变量并使用相对应的"
                        "LocalWord,LocalBit,编译失败...",
                        "A macro instruction support 25 addresses most variables,If you use the internal variables "
                        "of lw, lb, please delete the address variable and use the corresponding LocalWord, "
                        "LocalBit, compile failed..."),
               MSG_ERROR);
        return false;
    }
    // Taken after the system data and macros and before the first scene, so the copy holds no
    // scene's addresses.
    tables.m_sysAddrMap = tables.m_usedAddrMap;

    tables.m_nCurveCount = 0;
    tables.m_nMessageItemCount = 0;
    tables.m_nSheetPicLen.fill(0);
    tables.m_nScreenPicLen.fill(0);
    tables.m_nScreenPicNum.fill(0);

    {
        // Created before WriteLogoScreenMap is emitted, so the logo step finds a marker to remove.
        // The name is relative to the current folder, not to workDir, and waitForLogoStep() looks
        // it up the same way.
        QFile logoMarker(QString::fromLatin1(kLogoMarker));
        if (logoMarker.open(QIODevice::WriteOnly | QIODevice::Truncate))
            logoMarker.close();
    }

    int systemValue = 0;
    for (int i = 0; i < count; ++i) {
        if (isInterruptionRequested())
            return false;
        // Emitting from inside the hand-over makes directly connected slots run on the GUI thread
        // and finish before the worker goes on, so the counters checked below are those of scene
        // i.
        if (!runOnGuiThread([this, i, systemValue]() { emit SignalCompile(i, systemValue); }))
            return false;
        if (!compileOk())
            return false;
        // m_nPicLen has 1000 entries per scene: 1000 pictures pass, 1001 are refused.
        if (tables.m_nScreenPicCount > quint32(CompileTables::kPicturesPerScene)) {
            emit moreSingleWidgetLen(i);
            return false;
        }
        if (qint64(tables.m_nScreenItemCount) > qint64(m_modelParam.maxControl)) {
            // run() removes the marker too, but only after the dialog below has been closed, since
            // it holds the worker in the hand-over.
            removeCompileMarker();
            const int limit = m_modelParam.maxControl;
            runOnGuiThread([this, i, limit]() {
                QMessageBox box(QMessageBox::NoIcon, QStringLiteral("注意"),
                                QStringLiteral("该型号，一个画面最多只能有%1个控件").arg(limit), QMessageBox::Ok);
                if (g_dialogHost)
                    g_dialogHost->runDialog(&box);
                m_host->showSceneAt(i);
            });
            return false;
        }
    }

    emit WriteLogoScreenMap();
    rewriteAddrPara();
    qDebug() << "compile end";
    writeCurveData();
    writeSimMessage();
    // For a model with USB at 0, the run neither waits for the logo step nor writes the picture
    // lengths.
    if (m_modelParam.USB != 0) {
        if (!waitForLogoStep())
            return false;
        writePicLenPara();
    }
    if (!checkCompileLimits()) {
        removeCompileMarker();
        return false;
    }
    if (isInterruptionRequested())
        return false;
    report(pickText("编译成功...", "Compile Success..."), MSG_INFO);
    return true;
}

bool CompileThrd::waitForLogoStep()
{
    const QString marker = QString::fromLatin1(kLogoMarker);
    while (QFile::exists(marker)) {
        if (isInterruptionRequested())
            return false;
        QThread::msleep(3);
    }
    return true;
}

void CompileThrd::threadfinished()
{
    qDebug() << " after DOWNLOAD";
    QUndoStack *undoStack = g_editorPanes ? g_editorPanes->undoStack() : nullptr;
    if (QAction *undo = m_host->undoAction(); undo && undoStack)
        undo->setEnabled(undoStack->canUndo());
    if (QAction *redo = m_host->redoAction(); redo && undoStack)
        redo->setEnabled(undoStack->canRedo());
    qDebug() << "CompileThrd::finished";
    if (isFinished())
        m_bHasCompiledSizes = true;
    // A failed image ends the slot: neither archive is packed, and the sizes in the status bar are
    // not refreshed.
    if (!writeLoadBin(filePath("compile/load.bin")))
        return;
    if (!writeUsbLoad(filePath("compile/Usbload.bin")))
        return;
    packLoadArchive();
    packCompileBin();
    m_host->showCompiledSizes();
}
