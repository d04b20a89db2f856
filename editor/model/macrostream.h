#ifndef MACROSTREAM_H
#define MACROSTREAM_H

#include <QDataStream>
#include <QVector>

class MacroLib;
class MacroVar;

// The macro part of the project file and the stored form of the project-level macro variables,
// on a stream whose format the caller has set (the project file's). The records themselves
// store through MacroLib::save and MacroLib::load.

// The project-level macro variables keep another field order: address, data type, length,
// name, read/write mode.
void saveGlobalMacroVar(QDataStream &out, const MacroVar &var);
bool loadGlobalMacroVar(QDataStream &in, MacroVar &var);

// The macro part of the project file: the record count (at most kMaxMacroLibs records are
// written, and the count says how many), the records, the variable count and the variables.
// Eight zero bytes for a project without either.
constexpr int kMaxMacroLibs = 100;
void writeMacroPart(QDataStream &out, const QVector<MacroLib> &libs, const QVector<MacroVar> &vars);
// Empties both lists and reads the part. A file that holds more records than a project keeps
// is read to its end so that what follows stays in place, and the first kMaxMacroLibs are
// kept. False when the part is cut off or damaged (negative counts); the lists then hold what
// was read whole.
bool readMacroPart(QDataStream &in, QVector<MacroLib> &libs, QVector<MacroVar> &vars);

#endif
