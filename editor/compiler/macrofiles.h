#ifndef MACROFILES_H
#define MACROFILES_H

#include "addresscompiler.h"
#include "compilelimits.h"

#include <QString>
#include <QVector>

class GlobalMacroInfo;
class MacroLib;
class MainWindowServices;

// "compile/MarcoRun.dat" (a 1024-byte head with the count and lengths of the macro binaries,
// then the binaries) and "compile/MarcoVar.dat" (one 904-byte record of compiled variable
// addresses per compiled macro), written once per compile below workDir.
namespace MacroFiles {

constexpr int kMaxBinaries = 100;       // entries after the first 100 are not packed
constexpr int kRunHeadSize = 1024;
constexpr int kMaxBinaryLength = 0xFFFF; // the head keeps each length in 16 bits
constexpr int kMaxVariables = 25;
constexpr int kVarRecordSize = 904;
constexpr int kVarEntrySize = 36;

// writeMacroRun's results besides the written length (0: an empty macro list, nothing written).
constexpr int kRunTooLarge = -1; // the file is larger than the model's macro file size
constexpr int kRunRefused = -2;  // a binary missing, unreadable or too long, or a failed write; reported

// The macro list's binaries, "script/<name>.bin" below workDir, packed in list order. A binary
// that cannot be read or that the head cannot give a length for fails the compile with a
// message; the file is then not written.
int writeMacroRun(MainWindowServices *services, const QString &workDir, const QVector<MacroLib> &macros,
                  qint32 macrofileSize, const CompileReport &report);

// 16-bit words one element of a macro variable's data type takes.
int wordsOfDataType(qint32 dataType);

enum class VarResult {
    Written,
    TooManyVariables, // not reported here: the caller has the message
    Refused,          // a failed write or a variable address that does not compile; reported
};

// The variable records of the compiled macros. A macro with more variables than a record
// holds refuses the whole file before any address is compiled (nothing written and nothing
// entered into usedAddrs); the read variables of global macros are entered into usedAddrs,
// so that every screen polls them.
VarResult writeMacroVar(MainWindowServices *services, const QString &workDir, const QVector<MacroLib> &macros,
                        const QVector<GlobalMacroInfo> &globalMacros, const QVector<LinkInfo> &links,
                        UsedAddrMap *usedAddrs, const CompileReport &report);

} // namespace MacroFiles

#endif
