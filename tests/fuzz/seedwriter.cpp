// Writes the fuzz targets' starting corpora with the project's own writers: project files,
// scenes, clipboard payloads and system data written by the editor's code, compiled files laid
// out as the editor's compiler writes them, and request cycles of every driver recorded against
// the simulated PLCs of the driver tests. Each editor seed is read back with the reader its
// target feeds, so a corpus never starts from bytes the reader refuses; the damaged inputs the
// readers' tests keep as fixtures join the editor's corpora besides.
//
//   tvn_fuzz_seeds <folder>   writes <folder>/<target>/<name>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainterPath>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

#include "addressmap_table.h"
#include "compiledwriter.h"
#include "compilefixture.h"
#include "driverfuzz.h"
#include "driverhost.h"
#include "fuzzeditor.h"
#include "fuzzinput.h"
#include "fxlinkstation.h"
#include "fxportplc.h"
#include "itemclipboardpayload.h"
#include "macrolib.h"
#include "macrostream.h"
#include "modbusslave.h"
#include "projectfile.h"
#include "projectfixture.h"
#include "projectopen.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "projectversion.h"
#include "ptypair.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "scenestreamfake.h"
#include "seeditems.h"
#include "seedproject.h"
#include "seedsystem.h"
#include "itemkind.h"
#include "linkinfo.h"
#include "protocolinfo.h"
#include "simfiles.h"
#include "sysparameter.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

namespace {

// State shared by all the seed functions: main() sets the root before the first seed is written,
// and the refused count decides the exit code at the end.
QString g_root;
int g_written = 0;
int g_refused = 0;

void writeSeed(const char *target, const QString &name, const QByteArray &bytes)
{
    // A seed "rect-project" for "scene_reader" lands in <root>/scene_reader/rect-project. Opening
    // for writing empties an existing file, so a name used twice for one target keeps only the
    // later bytes. A folder that could not be made shows up as a failed open, and that or a short
    // write ends the whole run.
    const QString folder = g_root + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    ++g_written;
}

void writeSeed(const char *target, const QString &name, const std::vector<uint8_t> &bytes)
{
    // FuzzInputWriter hands out a vector; QByteArray copies it, so the vector only has to live
    // through this call.
    writeSeed(target, name, QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
}

void refused(const char *target, const QString &name)
{
    // Only warns and counts. The callers that read a seed back still write it afterwards, and the
    // run then ends with exit code 1.
    std::fprintf(stderr, "warning: the %s seed %s does not read back whole\n", target, qPrintable(name));
    ++g_refused;
}

// ---- Items and scenes -----------------------------------------------------------------------

ScreenMacroInfo screenMacro(const QString &name)
{
    ScreenMacroInfo info;
    info.sMacroName = name;
    info.nFreq = 5;
    return info;
}

// A scene of the kind (0 screen, 1 window) with a macro, holding the items placed apart, z in
// list order.
TvnDrawScene *sceneWith(int kind, const QString &name, const QList<QGraphicsItem *> &items)
{
    // Items stand ten to a row, 40 apart across and 60 down: index 23 goes to x = 10 + 40 * 3 =
    // 130 and y = 10 + 60 * 2 = 130, with z 24. The scene takes the items over, so callers delete
    // the scene and not the items.
    TvnDrawScene *scene = makeScene(kind, name, false);
    scene->m_macros = {screenMacro(QStringLiteral("M1"))};
    int i = 0;
    for (QGraphicsItem *item : items) {
        item->setPos(10 + 40 * (i % 10), 10 + 60 * (i / 10));
        scene->addItemEx(item, i + 1);
        ++i;
    }
    return scene;
}

QList<QGraphicsItem *> makeAll()
{
    // Makes a new set on each call, because a graphics item can be in only one scene at a time and
    // the full project fills three.
    QList<QGraphicsItem *> items;
    for (const SeedItem &seed : seedItems())
        items.append(seed.make());
    return items;
}

// The items the library and clipboard readers take: all but the project's own function selector.
QList<QGraphicsItem *> makeAllPastable()
{
    QList<QGraphicsItem *> items;
    for (const SeedItem &seed : seedItems())
        if (seed.code != KIND_FUNC_SELECT)
            items.append(seed.make());
    return items;
}

// ---- System data ----------------------------------------------------------------------------

QByteArray systemDataBytes(const SysParameter &sys, const ProjectSysData &data)
{
    // Both parts go on one stream with no marker written here between them, so a reader must take
    // the system parameters first and the project data second, as systemDataSeeds() does.
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << sys;
    saveSystemData(out, &data);
    return bytes;
}

void systemDataSeeds()
{
    const char *target = "system_data";
    SysParameter plainSys, fullSys;
    ProjectSysData plainData, fullData;
    populate(fullSys);
    populate(fullData);
    // The cases hold references, so the four objects above must outlive this array.
    const struct {
        const char *name;
        const SysParameter &sys;
        const ProjectSysData &data;
    } cases[] = {{"defaults", plainSys, plainData}, {"populated", fullSys, fullData}};
    for (const auto &c : cases) {
        const QByteArray bytes = systemDataBytes(c.sys, c.data);
        // Reads into fresh objects at the current version. If the first part fails the second is
        // not tried, since the stream would no longer stand at its start.
        SysParameter sys;
        ProjectSysData data;
        TvnDataStream in(bytes);
        if (!readSysParameter(in, sys, PROJECT_FILE_VERSION) || !loadSystemData(in, &data, PROJECT_FILE_VERSION))
            refused(target, QLatin1String(c.name));
        // The first byte names the version: the current one, and two older layouts to start from.
        for (int version : {PROJECT_FILE_VERSION, 101, 107}) {
            // Version 101 gives 0 and 107 gives 6. The bytes that follow the selector are the same
            // for each version.
            const char selector = char(version - 101);
            writeSeed(target, QStringLiteral("%1-v%2").arg(QLatin1String(c.name)).arg(version),
                      QByteArray(1, selector) + bytes);
        }
    }
}

// ---- Project files, scenes, clipboard -------------------------------------------------------

void projectSeed(const QString &name, bool full)
{
    // Builds the smallest project, one screen with a rectangle, or with `full` one that has
    // records in its tables, three scenes, a logo and a macro library. The parts passed to
    // saveProject() are pointers to these locals, so they must all live until it returns.
    SysParameter sys;
    ProjectSysData data;
    ProjectInfo info;
    QVector<MacroLib> libs;
    QVector<MacroVar> vars;
    QVector<TvnDrawScene *> scenes;
    std::unique_ptr<TvnDrawScene> logo;
    if (full) {
        populate(sys);
        populate(data);
        info.projectName = QStringLiteral("seed.xdh");
        // The function named in funcNames is the one the code defines, and the same variable goes
        // into both the library's list and the project's.
        MacroLib lib;
        lib.libName = QStringLiteral("lib1");
        lib.isMacro = true;
        lib.setCode(QStringLiteral("int MACRO_MAIN() { return 0; }"));
        lib.funcNames = {QStringLiteral("MACRO_MAIN")};
        MacroVar var;
        var.name = QStringLiteral("v");
        var.length = 1;
        lib.setVariables({var});
        libs = {lib};
        vars = {var};
        // Every kind on each of two screens and in a window.
        scenes = {sceneWith(0, QStringLiteral("画面1"), makeAll()), sceneWith(0, QStringLiteral("画面2"), makeAll()),
                  sceneWith(1, QStringLiteral("窗口1"), makeAll())};
        logo.reset(sceneWith(0, QStringLiteral("Logo"), {new QPixmapItem(seedPicture(), QSize(6, 4))}));
    } else {
        scenes = {sceneWith(0, QStringLiteral("画面1"), {new QRectItem(QRectF(0, 0, 40, 30), nullptr)})};
    }
    ProjectFile::Parts parts;
    parts.sys = &sys;
    parts.data = &data;
    parts.info = &info;
    parts.scenes = scenes;
    // Null for the small project, which has no logo scene.
    parts.logo = logo.get();
    parts.macroLibs = &libs;
    parts.macroVars = &vars;
    const QByteArray bytes = saveProject(parts);
    // The scenes are plain pointers and are no longer needed once the bytes exist; their items go
    // with them. The logo is freed by its unique_ptr.
    qDeleteAll(scenes);
    OpenedProject back;
    if (!openProject(bytes, back))
        refused("project_open", name);
    writeSeed("project_open", name, bytes);
}

QByteArray sceneBytes(TvnDrawScene *scene)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    TvnDrawScene::saveScene(out, scene);
    return bytes;
}

void sceneSeed(const QString &name, const QList<QGraphicsItem *> &items, bool libraryToo = true)
{
    // The scene takes over the items passed in, so the caller must not use or delete them
    // afterwards.
    std::unique_ptr<TvnDrawScene> scene(sceneWith(0, name, items));
    const QByteArray bytes = sceneBytes(scene.get());
    // The first byte picks the reader: 0 the project file's, 1 the libraries'.
    for (char reader : {0, 1}) {
        // The loop value both chooses the loader and is the selector byte put before the scene.
        // The library reader is skipped for items it does not take.
        if (reader && !libraryToo)
            continue;
        // A new scene and a new stream for each reader, so that one reading leaves nothing behind
        // for the next.
        TvnDrawScene back;
        TvnDataStream in(bytes);
        if (reader)
            back.loadScene(in, &back);
        else
            TvnDrawScene::loadProjectScene(in, &back);
        if (in.status() != QDataStream::Ok)
            refused("scene_reader", name);
        // A scene "rect" becomes "rect-project" starting with byte 0 and, if allowed,
        // "rect-library" starting with byte 1.
        writeSeed("scene_reader", name + (reader ? QStringLiteral("-library") : QStringLiteral("-project")),
                  QByteArray(1, reader) + bytes);
    }
}

void clipboardSeed(SceneStreamFake &fake, const QString &name, const QList<QGraphicsItem *> &items)
{
    // The items are only read here and remain the caller's, unlike those given to sceneSeed().
    const QByteArray bytes = ItemClipboardPayload::write(ItemClipboardPayload::sortedByZ(items));
    TvnDrawScene scene;
    // The reader finds its scene through the fake's list, which now points at a local object. The
    // list is cleared below before that scene goes out of scope, or it would keep a dangling
    // pointer.
    fake.sceneList = {&scene};
    QList<QGraphicsItem *> read;
    QString error;
    if (!ItemClipboardPayload::read(bytes, &scene, read, &error))
        refused("clipboard_paste", name);
    // Deleted while the scene still exists: an item's destructor takes it out of its scene, so the
    // scene's own destructor does not delete it again.
    qDeleteAll(read);
    fake.sceneList.clear();
    writeSeed("clipboard_paste", name, bytes);
}

// The damaged inputs the editor's readers are tested against join the corpora as they are:
// "<reader>-<n>.bin", the scenes once for each scene reader.
void damagedSeeds()
{
    // These inputs are not read back, since being refused is what they are kept for. A fixture
    // "scene-2.bin" gives "damaged-scene-2.bin-project" and "damaged-scene-2.bin-library"; a file
    // that matches none of the prefixes is left out.
    const QDir fixtures(QStringLiteral(TVN_FUZZ_FIXTURES));
    const struct {
        const char *prefix;
        const char *target;
    } kinds[] = {{"projectfile-", "project_open"}, {"scene-", "scene_reader"}, {"clipboard-", "clipboard_paste"}};
    for (const QFileInfo &info : fixtures.entryInfoList({QStringLiteral("*.bin")}, QDir::Files)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        for (const auto &kind : kinds) {
            if (!info.fileName().startsWith(QLatin1String(kind.prefix)))
                continue;
            const QString name = QStringLiteral("damaged-") + info.fileName();
            if (std::strcmp(kind.target, "scene_reader") == 0) {
                // The same selector byte that sceneSeed() puts in front, so damaged and whole
                // scenes share one input layout.
                writeSeed(kind.target, name + QStringLiteral("-project"), QByteArray(1, 0) + bytes);
                writeSeed(kind.target, name + QStringLiteral("-library"), QByteArray(1, 1) + bytes);
            } else {
                writeSeed(kind.target, name, bytes);
            }
        }
    }
}

void editorSeeds(SceneStreamFake &fake)
{
    projectSeed(QStringLiteral("one-screen.xdh"), false);
    projectSeed(QStringLiteral("every-kind.xdh"), true);
    for (const SeedItem &seed : seedItems()) {
        const QString name = QLatin1String(seed.name);
        const bool pastable = seed.code != KIND_FUNC_SELECT;
        // sceneSeed() consumes its item, so the clipboard seed below needs a second one, which is
        // deleted by hand.
        sceneSeed(name, {seed.make()}, pastable);
        if (!pastable)
            continue;
        QGraphicsItem *item = seed.make();
        clipboardSeed(fake, name, {item});
        delete item;
    }
    // This set includes the function selector, so it goes to the project reader alone; the
    // pastable set goes to both readers.
    sceneSeed(QStringLiteral("every-kind"), makeAll(), false);
    sceneSeed(QStringLiteral("every-pastable-kind"), makeAllPastable());
    const QList<QGraphicsItem *> all = makeAllPastable();
    clipboardSeed(fake, QStringLiteral("every-kind"), all);
    qDeleteAll(all);
}

// ---- Compiled files -------------------------------------------------------------------------

// One file entry of a simulator input, its trailing zeros given as a count.
void simFile(FuzzInputWriter &out, int index, const Bytes &bytes)
{
    // The entry is the index, the count of bytes kept, the count of zeros cut, then the kept
    // bytes. {5, 0, 7, 0, 0} is stored as 3, 2 and 5, 0, 7: zeros inside the data stay, and a file
    // of zeros alone stores no data bytes.
    size_t used = bytes.size();
    while (used > 0 && bytes[used - 1] == 0)
        --used;
    out.u8(uint8_t(index));
    out.u32(uint32_t(used));
    out.u32(uint32_t(bytes.size() - used));
    out.bytes(bytes.data(), used);
}

int simIndex(const char *path)
{
    // An entry is identified by its place in kSimFuzzFiles, so looking the path up keeps the seeds
    // right if the table is reordered. An unknown path ends the run.
    for (int i = 0; i < kSimFuzzFileCount; ++i)
        if (std::strcmp(kSimFuzzFiles[i], path) == 0)
            return i;
    std::fprintf(stderr, "no simulator file %s\n", path);
    std::exit(1);
}

Bytes concat(const Bytes &a, const Bytes &b)
{
    Bytes all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

void simSeed(const QString &name, int resolution, bool raw, bool withFont)
{
    const int w = kSimFuzzWidths[resolution], h = kSimFuzzHeights[resolution];
    FuzzInputWriter out;
    // The resolution index takes the low two bits and the raw flag is bit 2: index 1 gives 1
    // compressed and 5 raw. compiledSeeds() builds its first byte the same way.
    out.u8(uint8_t(resolution | (raw ? 4 : 0)));
    SysParaWriter sys;
    sys.screenCount(2).startScreen(0).logo(true, 3).link(0, 1, 0, 32, 20).language(0, 2);
    simFile(out, simIndex("compile/SysPara.dat"), sys.image);
    // Uncompressed pictures are black, so that the seed carries them as a count of zeros.
    const uint16_t colour = raw ? 0 : 0x07E0;
    const Bytes item = raw ? solidPicture(8, 8, 0) : lzoCompress(solidPicture(8, 8, 0xF800));
    // Sheet order must agree across the files: "Main" is entry 0 here, its picture comes first in
    // SheetPixel.dat and its length is sheetLen[0]; "Pop" is second in all three.
    simFile(out, simIndex("compile/SheetPara.dat"),
            concat(sheetEntry(0, 1, 0, "Main", uint16_t(w), uint16_t(h), raw ? uint32_t(item.size()) : 0),
                   sheetEntry(1, 0, 1, "Pop", 100, 60)));
    const Bytes back0 = raw ? solidPicture(w, h, colour) : lzoCompress(solidPicture(w, h, colour));
    const Bytes back1 = raw ? solidPicture(100, 60, colour) : lzoCompress(solidPicture(100, 60, 0x001F));
    simFile(out, simIndex("compile/SheetPixel.dat"), concat(back0, back1));
    // Lengths are taken from the finished pictures because compressed sizes are not known
    // beforehand. With a single widget, the sheet's total and that widget's own length are equal.
    PicLenWriter lengths(2);
    lengths.sheetLen[0] = uint32_t(back0.size());
    lengths.sheetLen[1] = uint32_t(back1.size());
    lengths.widgetTotal[0] = uint32_t(item.size());
    lengths.widgetCount[0] = 1;
    lengths.single[0][0] = uint32_t(item.size());
    simFile(out, simIndex("compile/PicLenPara.dat"), lengths.bytes());
    simFile(out, simIndex(raw ? "compile/ControlPixel0.dat" : "compile/ControlPixel.dat"), item);
    simFile(out, simIndex("compile/LogoPixel.dat"),
            raw ? solidPicture(w, h, 0) : lzoCompress(solidPicture(w, h, 0xFFE0)));
    simFile(out, simIndex("compile/Curve.dat"), curveFile(2, 3));
    simFile(out, simIndex("compile/Recipe.dat"), recipeFile(1, 2, 0, 4, {"One", "Two"}));
    simFile(out, simIndex("compile/AlarmPara.dat"), alarmFile(3, 2));
    // Three records of 50 bytes, as many as the alarms passed above. Texts go in at 0 and 50, and
    // the third record stays zero.
    Bytes texts(3 * 50, 0);
    putText(texts, 0, "Alarm one", 50);
    putText(texts, 50, "\xb1\xa8\xbe\xaf", 50);
    simFile(out, simIndex("compile/AlarmMuti.dat"), texts);
    Bytes messages(1024, 0);
    putText(messages, 512, "Message \xd0\xc5\xcf\xa2", 200);
    simFile(out, simIndex("compile/SimMessage.dat"), messages);
    // Stored by simFile() as 0 bytes kept and 1428 zeros.
    simFile(out, simIndex("compile/Collect.dat"), Bytes(1428, 0));
    // One byte of value 1: the arguments are count, then value.
    simFile(out, simIndex("compile/upLoad.tvr"), Bytes(1, 1));
    if (withFont) {
        // The start of the real font file: a file cut short.
        QFile font(QStringLiteral(TVN_HZ_FONT_FILE));
        // If the font cannot be opened, the seed is still written, without a font entry.
        if (font.open(QIODevice::ReadOnly)) {
            const QByteArray head = font.read(8192);
            simFile(out, kSimFuzzFontFile, Bytes(head.begin(), head.end()));
        }
    }
    writeSeed("sim_loaders", name, out.data());
}

void simSeeds()
{
    // Six seeds, each of three sizes compressed and raw, before the one with a font.
    for (int resolution = 0; resolution < 3; ++resolution)
        for (bool raw : {false, true})
            simSeed(QStringLiteral("%1x%2%3").arg(kSimFuzzWidths[resolution]).arg(kSimFuzzHeights[resolution])
                        .arg(raw ? QStringLiteral("-raw") : QString()),
                    resolution, raw, false);
    simSeed(QStringLiteral("480x272-short-font"), 1, false, true);
}

// The whole project of every kind as the editor's compiler writes it, once with compressed and
// once with uncompressed pictures, for the 480x272 programs the project is drawn for.
void compiledSeeds(SceneStreamFake &fake)
{
    for (int usbKind : {1, 0}) {
        // The folder is removed at the end of each pass, so the compiled files must be read into
        // the seed before then.
        QTemporaryDir folder;
        QStringList log;
        const bool compiled = seedproject::compileEveryKind(usbKind, folder.path(), &log);
        // The main window served the items while it lived; the fake serves them again.
        g_mainServices = &fake;
        const QString name = usbKind ? QStringLiteral("compiled-every-kind") : QStringLiteral("compiled-every-kind-raw");
        if (!compiled) {
            std::fprintf(stderr, "the project of every kind does not compile:\n%s\n", qPrintable(log.join(QLatin1Char('\n'))));
            refused("sim_loaders", name);
            // Here a refused seed is not written, as a failed compile gives no complete set of
            // files.
            continue;
        }
        FuzzInputWriter out;
        out.u8(uint8_t(1 | (usbKind ? 0 : 4)));
        // Files the compiler did not produce are left out; each entry carries its own index, so a
        // gap does not shift the others.
        for (int i = 0; i < kSimFuzzFileCount; ++i) {
            if (i == kSimFuzzFontFile)
                continue;
            QFile file(folder.filePath(QLatin1String(kSimFuzzFiles[i])));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            simFile(out, i, Bytes(bytes.begin(), bytes.end()));
        }
        writeSeed("sim_loaders", name, out.data());
    }
}

// ---- Driver request cycles ------------------------------------------------------------------

// A line to a real peer that keeps what came back after each frame.
class RecordingTransport : public DriverTransport
{
public:
    explicit RecordingTransport(int fd) : m_line(fd) {}
    void send(const uint8_t *data, size_t length) override
    {
        // Opens an empty record for this frame, so a frame that gets no answer still keeps its
        // place as a reply of length 0.
        replies.emplace_back();
        m_line.send(data, length);
    }
    size_t receive(uint8_t *data, size_t capacity, int timeoutMs) override
    {
        // One reply may arrive over several calls: pieces of 3 and 5 bytes join into one record of
        // 8. Bytes that come before the first send are passed on but not recorded.
        const size_t n = m_line.receive(data, capacity, timeoutMs);
        if (!replies.empty())
            replies.back().insert(replies.back().end(), data, data + n);
        return n;
    }
    std::vector<Bytes> replies;

private:
    FdTransport m_line;
};

// startPeer() sets one of the two peer pointers. The pty is declared first and so destroyed last,
// after the peer that uses it.
struct DriverPeer {
    PtyPair pty;
    std::unique_ptr<ModbusSlave> modbus;
    std::unique_ptr<FakePlcPeer> fx;
};

bool startPeer(const std::string &driver, DriverPeer &peer)
{
    if (!peer.pty.isOpen())
        return false;
    // The driver's name decides which simulated PLC answers. The Modbus slave opens the terminal
    // itself by path, while the other peers are given the descriptor that is already open.
    if (driver == "Tessmar" || driver == "Sorvik") {
        peer.modbus.reset(new ModbusSlave(peer.pty.slavePath(), 1));
        return peer.modbus->start();
    }
    if (driver == "Pellinore")
        peer.fx.reset(new FxLinkStation(1));
    else
        peer.fx.reset(new FxPortPlc(driver == "Quillon" ? FxPortPlc::FX3U : FxPortPlc::FX2N));
    peer.fx->start(peer.pty.slaveFd());
    return true;
}

void stopPeer(DriverPeer &peer)
{
    if (peer.modbus)
        peer.modbus->stop();
    if (peer.fx)
        peer.fx->stop();
}

int driverIndex(const std::string &driver)
{
    for (int i = 0; i < kFuzzDriverCount; ++i)
        if (driver == kFuzzDrivers[i])
            return i;
    // Matches no loop index in driverSeeds(), so address rows of a driver missing from the table
    // are passed over.
    return -1;
}

void driverSeed(DriverPeer &peer, int driver, const FuzzRequestFields &f, const std::vector<uint16_t> &batchWords,
                const QString &name)
{
    // Runs one real request cycle against the peer and stores the request together with the
    // replies it drew. A driver that does not load gives no seed and does not count as refused.
    DriverHost host(driverPath(kFuzzDrivers[driver]));
    if (!host.loaded())
        return;
    host.prepare(char(f.area), f.station, f.address, f.count, f.operation);
    host.setBitValue(f.bitValue);
    std::memcpy(host.request().writeData, f.writeData, sizeof f.writeData);
    host.request().linkUnpackMode = f.linkUnpackMode;
    // The batch request is shared by all hosts, so it is cleared first; otherwise words from the
    // previous seed could end up in this one.
    std::memset(&DriverHost::batch(), 0, sizeof(BatchRequest));
    DriverHost::prepareBatch(char(f.area), f.station, uint32_t(f.address), batchWords);
    RecordingTransport line(peer.pty.masterFd());
    (void)host.runCycle(line, 200);

    FuzzInputWriter out;
    out.u8(uint8_t(driver));
    out.u8(0);
    writeRequestFields(out, f);
    // The batch size is given in bytes, two to a word: three words make 6.
    writeBatch(out, DriverHost::batch(), 2 * batchWords.size());
    // Replies follow in the order their frames were sent, each with a 16-bit length in front.
    for (const Bytes &reply : line.replies) {
        out.u16(uint16_t(reply.size()));
        out.bytes(reply);
    }
    writeSeed("driver_cycle", name, out.data());
}

void driverSeeds()
{
    for (int driver = 0; driver < kFuzzDriverCount; ++driver) {
        DriverPeer peer;
        // A missing peer costs this driver its seeds but does not change the exit code.
        if (!startPeer(kFuzzDrivers[driver], peer)) {
            std::fprintf(stderr, "warning: no peer for %s\n", kFuzzDrivers[driver]);
            continue;
        }
        int n = 0;
        for (const AddressMapRow &row : kAddressMapRows) {
            if (driverIndex(row.driver) != driver)
                continue;
            FuzzRequestFields f;
            f.area = uint8_t(row.area);
            f.station = 1;
            f.address = row.element;
            // Rows of kind 0 ask for one element and get the bit operations; the others ask for
            // two and get the word operations.
            f.count = row.kind == 0 ? 1 : 2;
            f.writeData[0] = 0x34;
            f.writeData[1] = 0x12;
            f.bitValue = 1.0;
            const std::vector<uint16_t> batch = {0x1111, 0x2222, 0x3333};
            const QString base = QStringLiteral("%1-%2%3-").arg(QLatin1String(row.driver), QLatin1String(row.reg),
                                                               QLatin1String(row.number));
            const uint8_t bitOps[] = {REQ_READ, REQ_WRITE};
            const uint8_t wordOps[] = {REQ_READ, REQ_WRITE, REQ_WRITE_WORDS, REQ_READ_WORDS, REQ_BATCH_WRITE, REQ_BATCH_READ};
            const uint8_t *ops = row.kind == 0 ? bitOps : wordOps;
            // Must equal the lengths of the two arrays above, so a new operation needs its count
            // raised here too.
            const int opCount = row.kind == 0 ? 2 : 6;
            for (int i = 0; i < opCount; ++i) {
                f.operation = ops[i];
                // n runs on over all rows of a driver, so names stay distinct even if two rows
                // share register and number.
                driverSeed(peer, driver, f, batch, base + QString::number(ops[i]) + QStringLiteral("-") + QString::number(n++));
            }
        }
        stopPeer(peer);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Fetched before the first item is made, because the editor seeds and the compiled seeds both
    // work through this fake.
    SceneStreamFake &fake = tvnFuzzEditor();
    g_root = QString::fromLocal8Bit(argv[1]);
    editorSeeds(fake);
    damagedSeeds();
    systemDataSeeds();
    simSeeds();
    compiledSeeds(fake);
    driverSeeds();
    std::printf("%d seeds written to %s\n", g_written, qPrintable(g_root));
    // 0 means no seed was refused, 1 that at least one was; a file that cannot be written also
    // ends the run with 1, and a wrong argument count with 2.
    return g_refused ? 1 : 0;
}
