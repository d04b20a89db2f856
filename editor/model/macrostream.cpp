/*
 * Stores the macros and the project-level variables as one block, each list behind its count, and
 * reads it back in the same order.
 */
#include "macrostream.h"

#include "macrolib.h"
#include "plcaddr.h"
#include "streamlists.h"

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
    // The capped number is also the count written: 120 macros give the count 100 and 100 records,
    // so the variable count follows where the reader expects it.
    const qsizetype count = qMin<qsizetype>(libs.size(), kMaxMacroLibs);
    out << qint32(count);
    for (qsizetype i = 0; i < count; ++i)
        libs.at(i).save(out);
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
    // A negative count would merely skip the loop; marking the stream damaged makes the check
    // after it fail.
    if (count < 0)
        in.setStatus(QDataStream::ReadCorruptData);
    // Testing the status before each record ends the loop at the first failed load, however large
    // the count.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MacroLib lib;
        if (lib.load(in) && libs.size() < kMaxMacroLibs)
            libs.append(lib);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    // The result of loadGlobalMacroVar can be ignored here because a failure stays in the stream's
    // status.
    readCountedList(in, vars, [](QDataStream &s, MacroVar &v) { loadGlobalMacroVar(s, v); });
    return in.status() == QDataStream::Ok;
}
