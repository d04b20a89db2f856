/*
 * Writes and reads the macros of a project as one stream section: a count and the macro libraries,
 * then a count and the global macro variables. The stream carries no field names, so each load
 * function must read in exactly the order its save function writes. A variable has two layouts:
 * inside a library its length comes last, while in the global list it comes third, so the two must
 * not be interchanged.
 */
#include "macrostream.h"

#include "macrolib.h"
#include "plcaddr.h"
#include "streamlists.h"

void saveMacroLib(QDataStream &out, const MacroLib &lib)
{
    out << lib.code() << lib.funcNames << lib.isCompiled() << lib.libName << lib.isMacro << lib.md5();
    const QVector<MacroVar> vars = lib.variables();
    out << qint32(vars.size());
    for (const MacroVar &v : vars)
        out << v.addr << v.dataType << v.rwMode << v.name << v.length;
}

bool loadMacroLib(QDataStream &in, MacroLib &lib)
{
    QString code;
    in >> code;
    lib.setCode(code);
    readTextList(in, lib.funcNames);
    bool compiled = false;
    in >> compiled >> lib.libName >> lib.isMacro;
    QByteArray md5;
    in >> md5;
    // The flag first: clearing it would also clear the digest.
    lib.setCompiled(compiled);
    lib.setMd5(md5);
    QVector<MacroVar> vars;
    readCountedList(in, vars, [](QDataStream &s, MacroVar &v) {
        s >> v.addr >> v.dataType >> v.rwMode >> v.name >> v.length;
    });
    lib.setVariables(vars);
    return in.status() == QDataStream::Ok;
}

void saveGlobalMacroVar(QDataStream &out, const MacroVar &v)
{
    out << v.addr << v.dataType << v.length << v.name << v.rwMode;
}

bool loadGlobalMacroVar(QDataStream &in, MacroVar &v)
{
    in >> v.addr >> v.dataType >> v.length >> v.name >> v.rwMode;
    return in.status() == QDataStream::Ok;
}

void writeMacroPart(QDataStream &out, const QVector<MacroLib> &libs, const QVector<MacroVar> &vars)
{
    // The capped number is also the one written, so the count always agrees with the records that
    // follow it.
    const qsizetype count = qMin<qsizetype>(libs.size(), kMaxMacroLibs);
    out << qint32(count);
    for (qsizetype i = 0; i < count; ++i)
        saveMacroLib(out, libs.at(i));
    out << qint32(vars.size());
    for (const MacroVar &v : vars)
        saveGlobalMacroVar(out, v);
}

bool readMacroPart(QDataStream &in, QVector<MacroLib> &libs, QVector<MacroVar> &vars)
{
    libs.clear();
    vars.clear();
    qint32 count = 0;
    in >> count;
    // A negative count becomes a stream error, which skips the loop and makes the function return
    // false.
    if (count < 0)
        in.setStatus(QDataStream::ReadCorruptData);
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MacroLib lib;
        // Libraries beyond kMaxMacroLibs are still read, to bring the stream to the variables, but
        // are not kept. A library whose reading failed is not appended either.
        if (loadMacroLib(in, lib) && libs.size() < kMaxMacroLibs)
            libs.append(lib);
    }
    // On this path libs may already hold the libraries read before the error, while vars is empty.
    if (in.status() != QDataStream::Ok)
        return false;
    readCountedList(in, vars, [](QDataStream &s, MacroVar &v) { loadGlobalMacroVar(s, v); });
    return in.status() == QDataStream::Ok;
}
