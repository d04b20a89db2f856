// The main window as the system-data compile sees it: the project's system parameters and
// system data, a scene list, a macro library, the compile-success flag, the used-address map,
// the output pane and a file writer onto real files that can be made to fail.
#ifndef SYSTEMCOMPILEFAKE_H
#define SYSTEMCOMPILEFAKE_H

#include <QFile>
#include <QUndoStack>

#include <cstring>
#include <memory>
#include <vector>

#include "macrolib.h"
#include "mainwindowservices.h"
#include "plcregistertable.h"
#include "projectsysdata.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

// Plays the main window for SystemDataCompiler without any window. The constructor installs the
// object in g_mainServices and the destructor sets that pointer to null, so only one fake may live
// at a time. The compile reads sys, data, sceneList and library through pointers to these members,
// so a test changes the project by assigning to them. Results come back in ok, in messages and in
// files on disk, which the readers at the end decode. The fake itself does not reset ok or
// messages: a test that compiles repeatedly does so.
class SystemCompileFake : public MainWindowServices
{
public:
    SystemCompileFake()
    {
        g_mainServices = this;
        context.usedAddrs = &used;
    }
    ~SystemCompileFake() override { g_mainServices = nullptr; }

    int newItemId() override { return 0; }
    bool reserveItemId(int, bool) override { return true; }
    QUndoStack *undoStack() override { return &stack; }
    QGraphicsView *mainView() override { return nullptr; }
    bool isCompiling() const override { return true; }
    QGraphicsItem *pendingItem() const override { return nullptr; }
    void setModified() override {}
    void selectScene(EditedScene *) override {}
    void PreviewWindow() override {}
    void OnSingleClickItem() override {}
    void AddItemToScene() override {}
    void addItemToTree(QGraphicsItem *) override {}
    void upDatetreeScreenItem() override {}
    void removeTreeEntriesOfItems(const QList<QGraphicsItem *> &) override {}
    // The type's number and a colon go in front of the text; count relies on this form.
    void emitInformation(QString text, MSG_TYPE type) override
    {
        messages << QStringLiteral("%1:%2").arg(int(type)).arg(text);
    }

    QVector<TvnDrawScene *> *scenes() override { return &sceneList; }
    SysParameter *sysParam() override { return &sys; }
    ProjectSysData *projectData() override { return &data; }
    QVector<MacroLib> *macroLibs() override { return &library; }
    bool compileOk() const override { return ok; }
    void setCompileOk(bool value) override { ok = value; }
    ItemCompileContext *compileContext() override { return &context; }
    bool writeBufToFile(const void *bytes, int length, const QString &path, bool truncate) override
    {
        // Returns before the file is opened, so a refused write neither creates nor truncates
        // anything.
        if (failWrites)
            return false;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append)))
            return false;
        // A short write counts as a failure. A length of 0 succeeds and leaves an existing,
        // possibly empty file, since opening it already created it.
        return file.write(static_cast<const char *>(bytes), length) == length;
    }

    void addScene(const QString &name)
    {
        // The vector owns the scene, while sceneList holds the plain pointer the compile reads.
        // Growth of the vector moves the owners, not the scenes, so earlier pointers stay valid.
        owned.emplace_back(new TvnDrawScene);
        owned.back()->m_sName = name;
        sceneList.append(owned.back().get());
    }
    void addMacro(const QString &name)
    {
        MacroLib lib;
        lib.libName = name;
        library.append(lib);
    }
    int count(MSG_TYPE type) const
    {
        int n = 0;
        // The colon is part of the prefix, so type 1 does not also count messages of type 10.
        for (const QString &m : messages)
            n += m.startsWith(QString::number(int(type)) + QLatin1Char(':'));
        return n;
    }

    QUndoStack stack;
    SysParameter sys;
    ProjectSysData data;
    QVector<TvnDrawScene *> sceneList;
    std::vector<std::unique_ptr<TvnDrawScene>> owned;
    QVector<MacroLib> library;
    bool ok = true;
    UsedAddrMap used;
    ItemCompileContext context;
    bool failWrites = false;
    QStringList messages;
};

// A device whose register list is its protocol's table.
inline ProtocolInfo compileDevice(const QString &manufacturer, const QString &protocol, qint32 station)
{
    ProtocolInfo device;
    device.deviceName = QStringLiteral("DEV%1").arg(station);
    device.manufacturer = manufacturer;
    device.protocol = protocol;
    device.commSetting1 = station;
    // A protocol the table does not know leaves the register list empty, which lets a test build a
    // device outside the catalogue.
    if (const PlcProtocolDef *def = PlcRegisterTable::findProtocol(protocol.toStdString()))
        for (int i = 0; i < def->registerCount; ++i)
            device.registerLists[0].append(QString::fromLatin1(def->registers[i].name));
    return device;
}

// A missing file and an empty one both give an empty array; where the difference matters, test for
// existence as well.
inline QByteArray readWholeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline quint8 byteAt(const QByteArray &b, int at)
{
    // The cast stops a byte such as 0xFF from becoming -1 where char is signed.
    return quint8(b.at(at));
}
inline quint16 u16At(const QByteArray &b, int at)
{
    // Low byte first: the bytes 05 02 read as 0x0205.
    return quint16(byteAt(b, at) | byteAt(b, at + 1) << 8);
}
inline quint32 u32At(const QByteArray &b, int at)
{
    // The high word is widened before the shift, so a value from 0x8000 up does not run into the
    // sign bit of an int.
    return quint32(u16At(b, at)) | quint32(u16At(b, at + 2)) << 16;
}
inline double f64At(const QByteArray &b, int at)
{
    double v;
    // Copied because the offset need not be aligned for a double. The bytes are taken in the
    // host's order.
    std::memcpy(&v, b.constData() + at, sizeof v);
    return v;
}

#endif
