#ifndef COMPILETHRD_H
#define COMPILETHRD_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "addresscompiler.h"
#include "linkinfo.h"
#include "modelparam.h"
#include "msgtype.h"
#include "qvisableitem.h"
#include "scenelimit.h"
#include "systemrecords.h"

class CompileHost;
class MacroLib;
class ProjectSysData;
class QItemGroup;
class SysParameter;
class SystemDataCompiler;
class TvnDrawScene;
struct DownloadImageSource;

// The head of "compile/SimMessage.dat": byte 0 the number of message displays, from byte 2 one
// 16-bit text length per display.
using SimMessageHead = std::array<quint8, 512>;

// The head of "compile/AddrPara.dat": byte i the number of entries of scene index i.
using AddrParaBlock = std::array<quint8, ProjectFile::kMaxScenes>;

// What one compile fills and its steps read, kept for the life of the compile thread and
// never saved. The per-item tables describe the scene being compiled (slot = the item's index
// on its scene) and live in the item compile context, which the items' record writers read;
// the per-scene tables keep one entry per scene index for the whole compile.
struct CompileTables {
    static constexpr int kItemSlots = ItemCompileContext::kPictureSlots;
    static constexpr int kPicturesPerScene = 1000;
    static constexpr int kCurveSlots = 9;
    static constexpr int kCurveEntrySize = 52;
    static constexpr int kMessageHeadSize = std::tuple_size<SimMessageHead>::value;

    // The scene being compiled: its links, used-address map and per-item picture tables
    // (offset of the item's first raw picture and raw size of all its pictures).
    ItemCompileContext context;
    // The PLC addresses polled by the scene being compiled, and those of the project level
    // (settings, global macros) that every scene's table starts from.
    UsedAddrMap m_usedAddrMap;
    UsedAddrMap m_sysAddrMap;

    quint32 m_nScreenPicCount = 0;  // pictures stored for the scene being compiled
    quint32 m_nScreenItemCount = 0; // item indices given out on it
    quint32 m_nScreenPicBytes = 0;  // raw picture bytes of it
    // Per scene index: raw item picture bytes, compressed background length, compressed item
    // picture bytes and compressed item picture count.
    std::array<quint32, ProjectFile::kMaxScenes> m_nScreenPicBytesOf{};
    std::array<quint32, ProjectFile::kMaxScenes> m_nSheetPicLen{};
    std::array<quint32, ProjectFile::kMaxScenes> m_nScreenPicLen{};
    std::array<quint32, ProjectFile::kMaxScenes> m_nScreenPicNum{};
    // Length of each compressed item picture, kPicturesPerScene entries per scene index.
    std::vector<quint32> m_nPicLen = std::vector<quint32>(size_t(ProjectFile::kMaxScenes) * kPicturesPerScene, 0);

    // Raised by the items' record writers: curve items and their index entries, message
    // display items and the text lengths of the message head.
    quint32 m_nCurveCount = 0;
    std::array<quint8, kCurveSlots * kCurveEntrySize> m_curveEntries{};
    quint32 m_nMessageItemCount = 0;
    SimMessageHead m_simMessageHead{};
    QByteArray simMessages;

    // Empties the tables a compile starts from.
    void resetForCompile();
    // Appends one curve item's entry to the curve table; false, the table unchanged, when the
    // table is full or the entry is not kCurveEntrySize bytes.
    bool appendCurveEntry(const QByteArray &entry);
};

// The editor's one compile thread. The compile commands choose the follow-up with setMode and
// start it; the worker compiles the open project into the folder "compile" of the current
// folder (the program's folder), handing every step that reads or changes scenes and items to
// the GUI thread and waiting for it, and reports through message(). A run stops at its next
// step once an interruption is requested; it is never cut off.
class CompileThrd : public QThread
{
    Q_OBJECT

public:
    // The follow-up of a successful run.
    enum Mode { ModeCompile = 1, ModeDownload = 2, ModeOfflineSimulation = 3, ModeOnlineSimulation = 4 };
    // How long the worker waits for the macro build.
    static constexpr int kMacroBuildWaitMs = 300000;
    // The marker file of the hand-shake with the start-logo step (the compile's own marker is
    // CompileFileNames::COMPILE_MARKER).
    static constexpr char kLogoMarker[] = "gSingle";

    // The thread runs the window's steps through its host; it reads the project through the
    // project's records and reads and sets the compile's flags through the compile's state.
    explicit CompileThrd(CompileHost *host);
    ~CompileThrd() override;

    void setMode(int mode) { m_nMode = mode; }
    int mode() const { return m_nMode; }

    // The worker's steps; true when the compile succeeded. offline: the run's mode is 3.
    bool compileProject(bool offline);

    // --- GUI thread: the item walk of one scene (its pictures and the per-item tables).
    void renderScreenItems(int screenIndex);

    // --- worker: the address table, the curve, message and picture-length files, the macro
    // files and the model's limits (compilethrd_tables.cpp).
    // Builds scene screenIndex's entries of the address table from tables.m_usedAddrMap;
    // called on the GUI thread by the scene step.
    void buildAddrPara(int screenIndex);
    // Puts the real counts in front of the address table after the last scene.
    void rewriteAddrPara();
    void writeCurveData();
    void writeSimMessage();
    // The start-logo step has ended when this runs (the worker waits for it first).
    void writePicLenPara();
    // The length of the macro program file, 0 when nothing was written, negative when it is
    // larger than the model allows.
    int writeMacroRun();
    // False when a macro uses more variables than a record holds.
    bool writeMacroVar();
    // True when no limit of the panel model stops the compile; reports the first one exceeded.
    bool checkCompileLimits();

    // --- GUI thread after the worker has ended: the download images (compilethrd_archives.cpp).
    bool writeLoadBin(const QString &path);
    bool writeUsbLoad(const QString &path);
    void packLoadArchive();
    void packCompileBin();

    // Runs work on the GUI thread and waits until it has run; false (work not run) when an
    // interruption was requested first. Called on the GUI thread itself, it runs work at once.
    bool runOnGuiThread(const std::function<void()> &work);

    // What the steps read and fill (see CompileTables); read by the GUI step and the status bar.
    CompileTables tables;
    // The system-data compiler of the compile; its data-transfer table goes into Curve.dat.
    std::unique_ptr<SystemDataCompiler> systemData;
    // Set once a run has ended: from then on the status bar shows the compiled sizes.
    bool m_bHasCompiledSizes = false;
    // Where the compiled files go (empty: the current folder), and the path of a file given
    // relative below it ("compile/SysPara.dat").
    QString workDir;
    QString filePath(const char *relative) const;

    int m_nMode = ModeCompile;
    QString m_sModelName;
    ModelParam m_modelParam;
    AddrParaBlock m_addrParaBlock{};

signals:
    void SignalStartDownload();
    void SignalStartsimulator();
    void SignalStartOnSimulator();
    void message(QString text, MSG_TYPE type);
    void WriteLogoScreenMap();
    void moreSingleWidgetLen(int screenIndex);
    // One scene of the scene loop, raised on the GUI thread by the hand-over, which waits for
    // the connected step to return (or gives it up when asked to stop before it began).
    void SignalCompile(int screenIndex, int systemValue);
    // Emitted on the GUI thread by the picture step before it renders an item: the item's
    // whole look, or its picture alone, in a state and language.
    void ItemChangeAll(QItemGroup *item, int state, int language);
    void ItemChangePic(QItemGroup *item, int state, int language);
    // Emitted on the GUI thread by the picture step for each picture of an item, once the
    // item shows the look to picture: the item, its scene, its index among the scene's
    // indexed items and whether its kind's margin goes around the picture.
    void RenderItem(QItemGroup *item, int screenIndex, int itemIndex, bool margin);
    // Declared for the window's connections; the thread raises neither.
    void SignalStartComDownload();
    void SignalCompileEnd();

public slots:
    // After every run, on the GUI thread: undo and redo actions, the download images and the
    // status bar's compiled sizes.
    void threadfinished();

protected:
    void run() override;

private:
    void report(const QString &text, MSG_TYPE type);
    static void removeCompileMarker();
    // Waits for the start-logo step to remove the hand-shake file, however long it takes;
    // false when an interruption is requested first.
    bool waitForLogoStep();

    // The open project as the steps read it: null or empty without one.
    static SysParameter *sysParam();
    static ProjectSysData *projectData();
    static const QVector<TvnDrawScene *> &projectScenes();
    static const QVector<MacroLib> &projectMacros();
    static QVector<LinkInfo> projectLinks();
    // What the two download images sum up, taken from the project as it is when the compile
    // has ended.
    DownloadImageSource imageSource() const;

    CompileHost *m_host;
};

#endif
