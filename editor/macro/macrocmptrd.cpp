/*
 * Runs the ARM tool chain on a worker thread to turn macro records into binary images, in one of
 * two modes chosen by m_compileAll. The queue mode checks variable addresses and rebuilds records
 * in place; the project mode walks a copied list and gives each macro its own code and data
 * addresses. Both modes write macro.h, a makefile and the C source into the script folder, run
 * make there, and judge the outcome by the image file. They share that folder and its fixed file
 * names, so macros are built strictly one after another.
 */
#include "macrocmptrd.h"

#include "addresschecks.h"
#include "compilefilenames.h"
#include "compilemarker.h"
#include "devicemd5.h"
#include "gb2312codec.h"
#include "language.h"
#include "macrobuildtexts.h"
#include "macrodataarea.h"
#include "outputpane.h"
#include "projectrecords.h"
#include "sysparameter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextStream>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Records beyond this count are neither checked nor built by the project build.
constexpr int kMaxProjectMacros = 100;
constexpr int kImageWaitMs = 3000;
constexpr int kExistenceSleeps = 6;
constexpr int kOpenTries = 11;
constexpr int kMaxRestarts = 9;
constexpr int kPollMs = 50;

// The part of an error file before its first NUL, as the tool chain's GB2312 text.
QString textBeforeNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return Gb2312Codec::toUnicode(nul < 0 ? bytes : bytes.left(nul));
}

} // namespace

// The templates are read from paths relative to the current directory, so that directory must be
// right when the object is created. A file that cannot be opened gives an empty template.
MacroCmptrd::MacroCmptrd() : QThread(nullptr)
{
    const QString head = readHeadRaw();
    const QString statics = readStaticRaw();
    setJavaTemplates(statics, head);
}

// Qt does not allow a QThread to be destroyed while it runs, so the stop is followed by a wait for
// run to return.
MacroCmptrd::~MacroCmptrd()
{
    if (isRunning()) {
        requestStop();
        wait();
    }
}

static QString readWholeText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return Gb2312Codec::toUnicode(file.readAll());
}

QString MacroCmptrd::readHeadRaw()
{
    return readWholeText(QStringLiteral("sdmacro/head.raw"));
}

QString MacroCmptrd::readStaticRaw()
{
    return readWholeText(QStringLiteral("sdmacro/static.raw"));
}

void MacroCmptrd::setJavaTemplates(const QString &staticRaw, const QString &headRaw)
{
    m_staticRaw = staticRaw;
    m_headRaw = headRaw;
}

// Queues the pointer itself, as the build stores its digest and compiled flag in the caller's
// record. The record must therefore outlive the build and must not move in memory. The queue has
// no lock, so it is filled before startQueued.
void MacroCmptrd::addMacro(MacroLib *lib)
{
    m_singleMacros.append(lib);
}

// Stays in force for all later builds of this object, since nothing clears the flag again.
void MacroCmptrd::setModel(const ModelParam &model)
{
    m_model = model;
    m_modelFixed = true;
}

void MacroCmptrd::setLinks(const QVector<LinkInfo> &links)
{
    m_links = links;
    m_linksFixed = true;
}

// Must run in the owner's thread before start, because it reads project data that the worker then
// uses without a lock. It also clears an earlier stop request, which would otherwise end the new
// build at its first check. Without a project, a default model and an empty link list are used.
void MacroCmptrd::takeSnapshot()
{
    m_stop = false;
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (!m_modelFixed)
        m_model = sys ? g_projectRecords->getModelInfo(sys->model.modelName) : ModelParam();
    if (!m_linksFixed)
        m_links = sys ? sys->links : QVector<LinkInfo>();
}

void MacroCmptrd::compileAll(const QVector<MacroLib> &macros)
{
    m_compileAll = true;
    // Cleared before the thread starts, so the result of an earlier build cannot be taken for this
    // one's.
    m_success = false;
    m_macros = macros;
    takeSnapshot();
    start(QThread::InheritPriority);
}

// Leaves m_compileAll false, which sends run to the queue.
void MacroCmptrd::startQueued()
{
    takeSnapshot();
    start(QThread::InheritPriority);
}

// Only sets an atomic flag and returns at once. The worker looks at it between steps, and about
// every 50 ms while make runs or a pause lasts.
void MacroCmptrd::requestStop()
{
    m_stop = true;
}

QString MacroCmptrd::programFolder() const
{
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

QString MacroCmptrd::scriptFolder() const
{
    return QDir(programFolder()).filePath(QStringLiteral("script"));
}

void MacroCmptrd::report(const QString &text, MSG_TYPE type)
{
    if (reporter)
        reporter(text, type);
    else if (g_outputPane)
        g_outputPane->emitInformation(text, type);
}

// Sleeps in slices of 50 ms so that a stop cuts a long wait short. A sleeper, when set, replaces
// the whole wait, including the look at the stop flag.
void MacroCmptrd::pause(int ms)
{
    if (sleeper) {
        sleeper(ms);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (!stopRequested() && clock.elapsed() < ms)
        QThread::msleep(kPollMs);
}

bool MacroCmptrd::openImage(QFile &file, bool second)
{
    return opener ? opener(file, second) : file.open(QIODevice::ReadOnly);
}

// The project mode handles one list and returns; the queue mode goes on until the queue is empty.
// In queue mode a macro reaches the tool chain only when all its variables have valid addresses.
void MacroCmptrd::run()
{
    if (m_compileAll) {
        const bool ok = compileAllMacros();
        m_success = ok;
        m_compileAll = false;
        // A stopped build also counts as not ok, so the compile marker is taken away then as well.
        if (!ok)
            CompileMarker::remove(QDir(programFolder()).filePath(QString::fromLatin1(CompileFileNames::COMPILE_MARKER)));
        return;
    }
    AddressCheckContext context;
    context.links = &m_links;
    context.addrRange = m_model.addrRange;
    while (!m_singleMacros.isEmpty()) {
        MacroLib *lib = m_singleMacros.takeFirst();
        if (stopRequested())
            continue; // the rest of the queue is dropped, nothing of it built
        bool valid = true;
        // The loop goes on after a bad address, so each invalid variable gets its own signal.
        for (const MacroVar &var : lib->variables()) {
            // The check works on a copy, so the record keeps its address as stored.
            PlcAddr copy = var.addr;
            const int code = checkAddressText(context, copy, copy.sText, copy.nAddrType);
            if (code != kAddressValid) {
                lib->setCompiled(false);
                emit signalMacroCompileVar(lib->libName, var.name, var.addr.sText, code);
                valid = false;
            }
        }
        if (!valid) {
            // A refused record still gets its closing signalOutPut, with a blank log because no
            // tool ran.
            emit signalOutPut(lib->libName, QStringLiteral(" "));
            continue;
        }
        // Function libraries end here: their addresses are checked, but no image is made.
        if (lib->isMacro)
            compileSingleMacros(lib);
    }
}

// Reports no result of its own. With "-i" make carries on past failing commands, so callers have
// to look for the image instead.
void MacroCmptrd::makeBin()
{
    const QString script = scriptFolder();
    qDebug().noquote() << "MacroCmptrd::makeBin bat" << QLatin1Char('"') + QDir::currentPath() + QLatin1Char('"');
    QProcess process;
    process.setProgram(QDir(script).filePath(QStringLiteral("make")));
    process.setArguments({QStringLiteral("-i"), QStringLiteral("-C"), script});
    process.setWorkingDirectory(QDir::currentPath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString path = env.value(QStringLiteral("PATH"));
    // The script folder comes first so that the tools named in the makefile are found there before
    // others of the same name. An empty PATH gets no colon, because an empty element would mean
    // the current directory.
    env.insert(QStringLiteral("PATH"), path.isEmpty() ? script : script + QLatin1Char(':') + path);
    process.setProcessEnvironment(env);
    // Output of make itself is dropped; the messages that matter are redirected to files by the
    // makefile's recipes.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    // make and everything it starts form a group of their own, so that a stop ends them all.
    process.setChildProcessModifier([]() { ::setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted())
        return;
    // The child made itself leader of a new group, so the group's number equals make's process id,
    // and a negative number passed to kill addresses the whole group.
    const pid_t group = pid_t(process.processId());
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(kPollMs)) {
        // waitForFinished also returns false when the process has already ended; without this test
        // the loop would run on to the time limit.
        if (process.state() == QProcess::NotRunning)
            break;
        if (stopRequested() || clock.elapsed() > makeLimitMs) {
            ::kill(-group, SIGKILL);
            // Gives the killed process up to five seconds to be collected before the QProcess
            // object is destroyed.
            process.waitForFinished(5000);
            return;
        }
    }
    // A tool that make left behind still belongs to the group.
    ::kill(-group, SIGKILL);
}

void MacroCmptrd::deleteFiles(const QString &pattern, const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    const QFileInfoList files = dir.entryInfoList({pattern}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &info : files)
        QFile::remove(info.absoluteFilePath());
}

void MacroCmptrd::removeScriptFile(const QString &name) const
{
    QFile::remove(QDir(scriptFolder()).filePath(name));
}

void MacroCmptrd::clearScriptFolder(const QStringList &patterns) const
{
    for (const QString &pattern : patterns)
        deleteFiles(pattern, scriptFolder());
}

// The file is opened without text mode, so the CR LF pairs in the text reach the disk unchanged.
bool MacroCmptrd::writeScriptText(const QString &name, const QString &text) const
{
    QFile file(QDir(scriptFolder()).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(Gb2312Codec::fromUnicode(text)) >= 0;
}

// A missing file reads as empty, the same as a tool that had nothing to say.
QString MacroCmptrd::readErrorFile(const QString &name) const
{
    QFile file(QDir(scriptFolder()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return textBeforeNul(file.readAll());
}

void MacroCmptrd::writeMacroHeader(const MacroLib *lib)
{
    saveMacroHeader(MacroBuildTexts::macroHeader(lib->variables(), m_model));
}

void MacroCmptrd::saveMacroHeader(const QString &text)
{
    if (!writeScriptText(QStringLiteral("macro.h"), text))
        qDebug().noquote() << QStringLiteral("01 编译出错 :打开macro.h出错");
}

// Clears what earlier builds left, writes header, makefile and source, runs make and then derives
// the compiled flag from the image alone. The record's name is checked first because it becomes
// part of file names and of the makefile. A refusal touches no file, but it clears the compiled
// flag and sends its text as the log.
int MacroCmptrd::compileSingleMacros(MacroLib *lib)
{
    const QString name = lib->libName;
    QString refusal = MacroBuildTexts::refusalOf(*lib);
    if (refusal.isEmpty())
        refusal = MacroBuildTexts::refusalOfModel(m_model, false);
    if (!refusal.isEmpty()) {
        lib->setCompiled(false);
        emit signalOutPut(name, refusal);
        return 0;
    }
    const QString source = name + QStringLiteral(".c");
    const QString binary = name + QStringLiteral(".bin");
    removeScriptFile(source);
    // An image left from an earlier build would otherwise pass for the result of this one if the
    // compiler failed.
    removeScriptFile(binary);
    clearScriptFolder({QStringLiteral("*.txt"), QStringLiteral("*.axf"), QStringLiteral("*.bat"), QStringLiteral("*.o")});
    removeScriptFile(QStringLiteral("makefile"));
    clearScriptFolder({QStringLiteral("*.bak")});
    removeScriptFile(QStringLiteral("macro.h"));
    removeScriptFile(QStringLiteral("macrolib.o"));

    writeMacroHeader(lib);
    writeScriptText(QStringLiteral("makefile"), MacroBuildTexts::singleMakefile(name, m_model));
    writeScriptText(source, lib->code());
    makeBin();

    // Compiler messages come before linker messages, in the order the tools ran.
    const QString log = readErrorFile(QStringLiteral("cerr.txt")) + readErrorFile(QStringLiteral("lerr.txt"));
    const QString binaryPath = QDir(scriptFolder()).filePath(binary);
    // A stopped build may have left half an image, and an empty image is no program.
    QByteArray digest;
    // The size is 0 for a missing file too, so a failed build takes the other branch. The digest
    // then stays empty, and an empty digest is what marks the record as not compiled.
    if (!stopRequested() && QFileInfo(binaryPath).size() > 0)
        digest = getFileMd5(binaryPath);
    else
        QFile::remove(binaryPath);
    lib->setMd5(digest);
    lib->setCompiled(!lib->md5().isEmpty());
    emit signalOutPut(name, log);

    // The image is not among the files removed, so it stays in the script folder after a good
    // build.
    for (const QString &file : {QStringLiteral("makefile"), source, QStringLiteral("veyinit.o"), QStringLiteral("smake.bat"),
                                QStringLiteral("clean.bat"), name + QStringLiteral(".o"), QStringLiteral("cerr.txt"),
                                QStringLiteral("lerr.txt")})
        removeScriptFile(file);
    clearScriptFolder({QStringLiteral("*.o")});
    removeScriptFile(QStringLiteral("macro.h"));
    return lib->isCompiled() ? 1 : 0;
}

// Works on the project's live records in the caller's thread. It takes no snapshot, so the builds
// use the model that setModel or the last start left behind. Records never compiled are skipped
// rather than built, and having no project counts as success.
bool MacroCmptrd::rebuildChangedMacros(QString &failedName)
{
    QVector<MacroLib> *libs = g_projectRecords ? g_projectRecords->macroLibs() : nullptr;
    if (!libs)
        return true;
    for (MacroLib &lib : *libs) {
        if (!lib.isMacro || !lib.isCompiled() || lib.isUpToDate())
            continue;
        qDebug().noquote() << QStringLiteral("重新编译了函数库 ") + lib.libName;
        if (compileSingleMacros(&lib) == 0) {
            failedName = lib.libName;
            return false;
        }
    }
    return true;
}

// Runs before the first file is removed or written, so a refused build leaves the script folder as
// it was. The first refusal ends the search. A refusal of the model names no macro, so
// m_failedMacro is set only for a record.
bool MacroCmptrd::refuseProjectBuild()
{
    QString refusal = MacroBuildTexts::refusalOfModel(m_model, true);
    const int n = qMin(int(m_macros.size()), kMaxProjectMacros);
    for (int i = 0; refusal.isEmpty() && i < n; ++i) {
        const MacroLib &lib = m_macros.at(i);
        refusal = MacroBuildTexts::refusalOf(lib);
        // A library never built stops the walk below as not compiled; one that a project file
        // marks compiled would be built and packed among the images, while the variable file
        // holds records of macros only, so every later macro would read another's variables.
        if (refusal.isEmpty() && !lib.isMacro && lib.isCompiled())
            refusal = pickText("%1是函数库：函数库不为下位机编译，编译宏指令前请删除它",
                               "%1 is a function library: libraries are not built for the panel; "
                               "delete it before the macros are compiled")
                          .arg(lib.libName);
        if (!refusal.isEmpty())
            m_failedMacro = lib.libName;
    }
    if (refusal.isEmpty())
        return false;
    report(refusal, MSG_ERROR);
    return true;
}

// Waits until the image exists, then opens it twice and takes the size from the second handle.
// When the second open fails, the whole sequence starts over. The size is set only when true is
// returned, and a stop gives false without naming a macro.
bool MacroCmptrd::waitForImage(const MacroLib &lib, qint64 *size, int *restarts)
{
    const QString path = QDir(scriptFolder()).filePath(lib.libName + QStringLiteral(".bin"));
    for (;;) {
        qDebug().noquote() << "MacroCmptrd" << QLatin1Char('"') + path + QLatin1Char('"');
        int sleeps = 0;
        while (!QFileInfo::exists(path)) {
            if (stopRequested())
                return false;
            qDebug() << "wait exists....";
            pause(kImageWaitMs);
            // Six waits of 3000 ms give the image about 18 seconds to appear.
            if (++sleeps >= kExistenceSleeps) {
                m_failedMacro = lib.libName;
                return false;
            }
        }
        QFile first(path);
        int tries = 0;
        while (!openImage(first, false)) {
            if (stopRequested())
                return false;
            pause(kImageWaitMs);
            // Eleven failed opens, each followed by 3000 ms, make about 33 seconds before the
            // macro is given up.
            if (++tries >= kOpenTries) {
                m_failedMacro = lib.libName;
                return false;
            }
        }
        QFile second(path);
        if (openImage(second, true)) {
            *size = second.size();
            return true;
        }
        // The counter belongs to the caller and runs on across all macros of one build. It is
        // tested before it is raised: the tenth failure finds 9 and still restarts, the eleventh
        // finds 10 and ends the build.
        if (*restarts > kMaxRestarts) {
            report(pickText("编译宏指令错误：%1", "compile Macro Error：%1").arg(lib.libName), MSG_ERROR);
            return false;
        }
        ++*restarts;
    }
}

bool MacroCmptrd::fitsDataArea(const MacroLib &lib)
{
    // Without a linker output there is nothing to measure; the tool chain always leaves one
    // beside the image it was made from.
    const QString output = QDir(scriptFolder()).filePath(lib.libName + QStringLiteral(".axf"));
    if (!QFileInfo::exists(output))
        return true;
    // The linker output is measured rather than the image, because zero-filled data takes up room
    // in the RW area.
    const MacroDataArea area = MacroDataArea::ofLinkerOutput(output);
    if (!area.read) {
        report(pickText("宏指令%1的链接结果无法读取，无法检查其数据区", "The linker output of macro %1 cannot be read; "
                                                                 "its data area cannot be checked")
                   .arg(lib.libName),
               MSG_ERROR);
    } else if (area.total() > MacroDataArea::kAreaBytes) {
        report(pickText("宏指令%1的数据需要%2字节（已初始化%3字节，未初始化%4字节），超出每条宏指令%5字节的数据区",
                        "Macro %1 needs %2 bytes of data (%3 bytes initialised, %4 bytes zero-filled), more than "
                        "the %5-byte data area each macro has")
                   .arg(lib.libName)
                   .arg(area.total())
                   .arg(area.dataBytes)
                   .arg(area.bssBytes)
                   .arg(MacroDataArea::kAreaBytes),
               MSG_ERROR);
    } else {
        return true;
    }
    // Reached both when the output is unreadable and when the data is too large; either way the
    // project build stops at this macro.
    m_failedMacro = lib.libName;
    return false;
}

// Carries two running addresses through the list: the code address grows by the rounded size of
// each image, the RW base by one fixed area per macro. A macro's code address thus depends on the
// images before it, so the order of the list matters and one failure ends the whole build. An
// empty list succeeds without touching a file.
bool MacroCmptrd::compileAllMacros()
{
    // The first macro uses the catalogue's own digits; the numeric value beside it serves only to
    // compute the addresses that follow.
    m_addrText = m_model.macroEntryStr;
    quint32 codeAddress = m_model.macroEntry;
    m_rwBase = qint32(m_model.macroRWEntry);
    if (m_macros.isEmpty())
        return true;
    if (refuseProjectBuild())
        return false;

    // Old images have to go as well, or waitForImage could accept one from an earlier build and
    // take its size.
    clearScriptFolder({QStringLiteral("*.bin"), QStringLiteral("*.txt"), QStringLiteral("*.axf"), QStringLiteral("*.bat"),
                       QStringLiteral("*.o")});
    removeScriptFile(QStringLiteral("makefile"));
    clearScriptFolder({QStringLiteral("*.bak")});
    removeScriptFile(QStringLiteral("macro.h"));

    const int n = qMin(int(m_macros.size()), kMaxProjectMacros);
    int restarts = 0;
    for (int i = 0; i < n; ++i) {
        if (stopRequested())
            return false;
        const MacroLib &lib = m_macros.at(i);
        m_rwBaseText = QStringLiteral("0x");
        writeMacroHeader(&lib);
        // The cast to unsigned keeps a base above 0x7fffffff from being printed with a minus sign.
        m_rwBaseText += QString::number(quint32(m_rwBase), 16);
        // Moved on only after the text was formed, so this macro keeps the current area and the
        // next one starts right behind it.
        m_rwBase += qint32(MacroDataArea::kAreaBytes);
        writeScriptText(QStringLiteral("makefile"),
                        MacroBuildTexts::projectMakefile(lib.libName, m_addrText, m_rwBaseText, m_model));
        report(pickText("开始编译宏指令：%1", "Start Compile Macro：%1").arg(lib.libName), MSG_INFO);
        // The compiled flag comes from the editor build. It is demanded here even though the code
        // is compiled again for its panel address.
        if (!lib.isCompiled()) {
            // The compile worker alone clears the project's compiling flag, when it ends.
            report(lib.libName + pickText("没有编译，请先编译该条宏指令", "not compile,please compile!!!"), MSG_ERROR);
            return false;
        }
        writeScriptText(lib.libName + QStringLiteral(".c"), lib.code());
        makeBin();
        // makeBin also returns early on a stop, and what it left behind must not be waited for or
        // measured.
        if (stopRequested())
            return false;
        qint64 size = 0;
        if (!waitForImage(lib, &size, &restarts))
            return false;
        if (!fitsDataArea(lib))
            return false;
        // Images start on 1024-byte steps. A size of 2500 becomes (2 + 1) * 1024 = 3072, while
        // 2048 stays as it is.
        if (size % 1024 != 0)
            size = (size / 1024 + 1) * 1024;
        report(pickText("编译宏指令结束：%1", "compile Macro End：%1").arg(lib.libName), MSG_INFO);
        codeAddress += quint32(size);
        // The digits carry no "0x", which projectMakefile adds. A code address of 0x490000
        // followed by 3072 bytes (0xc00) gives "00490c00".
        m_addrText = QStringLiteral("00") + QString::number(codeAddress, 16);
        // The .axf may go only now, after fitsDataArea has measured it; the .bin stays as the
        // result.
        removeScriptFile(lib.libName + QStringLiteral(".c"));
        removeScriptFile(lib.libName + QStringLiteral(".axf"));
    }
    report(pickText("总共编译宏指令：%1条", "compile Macros：%1").arg(m_macros.size()), MSG_INFO);
    // Unlike the clean-up at the start, this one spares *.bin, because the images are what the
    // build delivers.
    clearScriptFolder({QStringLiteral("*.txt"), QStringLiteral("*.axf"), QStringLiteral("*.bat"), QStringLiteral("*.o")});
    removeScriptFile(QStringLiteral("makefile"));
    clearScriptFolder({QStringLiteral("*.bak")});
    removeScriptFile(QStringLiteral("macro.h"));
    return true;
}
