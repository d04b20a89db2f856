#ifndef MACROBUILDFIXTURE_H
#define MACROBUILDFIXTURE_H

#include "macrocmptrd.h"
#include "macrolib.h"
#include "modelparam.h"
#include "newmacro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <utility>
#include <vector>

// A program folder of its own for one test: its "script" folder gets the tools a test needs.
struct BuildFolder
{
    QTemporaryDir dir;

    BuildFolder() { QDir(dir.path()).mkpath(QStringLiteral("script")); }
    QString path() const { return dir.path(); }
    QString script(const QString &name = QString()) const
    {
        const QString s = dir.path() + QStringLiteral("/script");
        return name.isEmpty() ? s : s + QLatin1Char('/') + name;
    }
    bool has(const QString &name) const { return QFileInfo::exists(script(name)); }
    QByteArray read(const QString &name) const
    {
        QFile f(script(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(script(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // An executable shell script in "script".
    void tool(const QString &name, const QByteArray &body) const
    {
        write(name, "#!/bin/sh\n" + body);
        QFile::setPermissions(script(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A make that reads the macro's name from the makefile in the folder it is pointed at
    // ("-i -C <folder>") and then runs body there.
    void fakeMake(const QByteArray &body) const
    {
        tool(QStringLiteral("make"), "cd \"$3\" || exit 2\n"
                                     "name=$(sed -n 's/^SNAME=//p' makefile | tr -d '\\r')\n" + body);
    }
};

// Links every part of the built tool chain into a program folder's "script" folder.
inline void linkToolChain(const QString &scriptFolder)
{
    QDir().mkpath(scriptFolder);
    const QDir built(QStringLiteral(TVN_SCRIPT_DIR));
    for (const QString &entry : built.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System))
        QFile::link(built.filePath(entry), scriptFolder + QLatin1Char('/') + entry);
}

// A program folder whose "script" holds links to the built tool chain.
struct ToolChainFolder : BuildFolder
{
    ToolChainFolder() { linkToolChain(script()); }
};

// The macro fields of the shipped models' catalogue records.
inline void setPanelMacroFields(ModelParam &m)
{
    m.macroRWEntry = 0x30080000;
    m.macrogetData = 0x30000000;
    m.macroEntry = 0x30100000;
    m.macroEntryStr = QStringLiteral("30100000");
    m.guilib = QStringLiteral("libgui.a");
    m.guilibT = QStringLiteral("libguiT.a");
    m.script = QStringLiteral("libscript.a");
    m.macroLB = QStringLiteral("0x300FF000");
    m.macroLW = QStringLiteral("0x300FF004");
    m.macroRWI = QStringLiteral("0x300FF008");
}

// The catalogue record of the shipped models' macro fields.
inline ModelParam panelModel()
{
    ModelParam m;
    m.addrRange = 9999;
    setPanelMacroFields(m);
    return m;
}

inline MacroVar macroVar(const char *name, qint32 dataType, const char *address = "LW0")
{
    MacroVar v;
    v.name = QString::fromLatin1(name);
    v.dataType = dataType;
    v.rwMode = 2;
    v.length = 1;
    v.addr.sText = QString::fromLatin1(address);
    v.addr.nAddrType = 1;
    return v;
}

inline MacroLib macroRecord(const QString &name, const QString &code = NEW_MACRO_TEMPLATE(), bool compiled = true)
{
    MacroLib lib = makeNewMacro(name, true);
    lib.setCode(code);
    if (compiled) {
        lib.setCompiled(true);
        lib.setMd5(QByteArray(16, 'x'));
    }
    return lib;
}

// A build thread over a test's program folder: fixed model, no links, messages collected, and
// sleeps that only count unless a test wants them real.
struct TestBuild
{
    MacroCmptrd thread;
    std::mutex lock;
    std::vector<std::pair<QString, MSG_TYPE>> messages;
    std::vector<int> sleeps;

    explicit TestBuild(const BuildFolder &folder, const ModelParam &model = panelModel())
    {
        thread.setProgramFolder(folder.path());
        thread.setModel(model);
        thread.setLinks({});
        thread.reporter = [this](const QString &text, MSG_TYPE type) {
            std::lock_guard<std::mutex> g(lock);
            messages.emplace_back(text, type);
        };
        thread.sleeper = [this](int ms) {
            std::lock_guard<std::mutex> g(lock);
            sleeps.push_back(ms);
        };
    }
    QStringList texts()
    {
        std::lock_guard<std::mutex> g(lock);
        QStringList out;
        for (const auto &m : messages)
            out << m.first;
        return out;
    }
    bool projectBuild(const QVector<MacroLib> &macros)
    {
        thread.compileAll(macros);
        EXPECT_TRUE(thread.wait(120000));
        return thread.m_success;
    }
    void editorBuild(const QVector<MacroLib *> &libs)
    {
        for (MacroLib *lib : libs)
            thread.addMacro(lib);
        thread.startQueued();
        EXPECT_TRUE(thread.wait(120000));
    }
};

#endif
