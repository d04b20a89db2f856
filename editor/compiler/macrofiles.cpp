/*
 * Packs the built macros of a project into two files for the panel: the binaries behind a head of
 * lengths, and the compiled addresses of the macros' variables. Both writers assemble the whole
 * output in memory and pass it to writeBufToFile only once every macro has been accepted, so a
 * refusal on the way leaves the file unwritten. User messages go out through report, while the
 * return value tells the caller how the step ended. usedAddrs belongs to the caller and is handed
 * on to each address compilation, so it may have changed even when writeMacroVar refuses.
 */
#include "macrofiles.h"

#include "addresschecks.h"
#include "compilefilenames.h"
#include "language.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "sysparameter.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtEndian>

#include <cstring>

namespace MacroFiles {

namespace {

constexpr int kGlobalMacroEntries = 64; // what the panel's global macro table holds

// Use codes of the variables' addresses: a write-only variable is never polled, a read one
// only when a global macro runs it (a screen's macro has its values read by the screen).
constexpr qint32 kUseWrite = 6;
constexpr qint32 kUseGlobalRead = 14;
constexpr qint32 kUseRead = 5;
constexpr qint32 kAccessMacroVar = 4;

QString unreadable(const QString &name)
{
    return pickText(QStringLiteral("编译错误：宏指令%1的编译结果无法读取，请重新编译宏指令").arg(name),
                    QStringLiteral("Compile error: the build of macro %1 cannot be read; please build the macro "
                                   "again")
                        .arg(name));
}

// The binary the macro build leaves for a macro list entry; empty when the name is not a
// plain file name (it would lead out of the script folder).
QString binaryPath(const QString &workDir, const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return QString();
    const QString relative = QStringLiteral("script/") + name + QStringLiteral(".bin");
    return workDir.isEmpty() ? relative : QDir(workDir).filePath(relative);
}

} // namespace

int wordsOfDataType(qint32 dataType)
{
    switch (dataType) {
    case 0: case 1: case 2: case 5:
        return 1;
    // Any code not listed, unknown ones included, counts as two words, so a new one-word type has
    // to be added above.
    default:
        return 2;
    }
}

int writeMacroRun(MainWindowServices *services, const QString &workDir, const QVector<MacroLib> &macros,
                  qint32 macrofileSize, const CompileReport &report)
{
    // The cap also keeps the count within the single byte h[0] and the length table within the
    // head.
    const int n = qMin(int(macros.size()), kMaxBinaries);
    if (n == 0)
        return 0;
    QByteArray head(kRunHeadSize, '\0');
    uchar *h = reinterpret_cast<uchar *>(head.data());
    h[0] = quint8(n);
    h[1] = 0xFF;
    QByteArray binaries;
    for (int i = 0; i < n; ++i) {
        const QString &name = macros.at(i).libName;
        const QString path = binaryPath(workDir, name);
        QFile file(path);
        // binaryPath gives an empty path for a name it refuses; such a macro is reported just like
        // one whose file cannot be opened.
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            report(unreadable(name), MSG_ERROR);
            return kRunRefused;
        }
        const QByteArray binary = file.readAll();
        // readAll returns whatever it got before an error, so the bytes alone do not show a failed
        // read. The length limit protects the 16-bit field: 65536 bytes would be recorded as 0.
        if (file.error() != QFileDevice::NoError || binary.size() > kMaxBinaryLength) {
            report(file.error() != QFileDevice::NoError
                       ? unreadable(name)
                       : pickText(QStringLiteral("编译错误：宏指令%1编译后为%2字节，单个宏指令最多%3字节，请适当删减")
                                      .arg(name).arg(binary.size()).arg(kMaxBinaryLength),
                                  QStringLiteral("Compile error: macro %1 builds to %2 bytes; one macro may take at "
                                                 "most %3 bytes, please shorten it")
                                      .arg(name).arg(binary.size()).arg(kMaxBinaryLength)),
                   MSG_ERROR);
            return kRunRefused;
        }
        // Length i sits at 102 + 2 * i: the first at bytes 102 and 103, the hundredth at 300 and
        // 301. No offsets are stored, so the binaries must follow in the same order as their
        // lengths.
        qToLittleEndian<quint16>(quint16(binary.size()), h + 102 + 2 * i);
        binaries += binary;
    }
    const QByteArray bytes = head + binaries;
    const QString path = CompileFileNames::inWorkDir(workDir, CompileFileNames::MARCORUN_FILE);
    if (!services->writeBufToFile(bytes.constData(), int(bytes.size()), path, true)) {
        report(cannotWriteText(path), MSG_ERROR);
        return kRunRefused;
    }
    // The limit covers the head as well: 3000 bytes of binaries make 4024, too large for a limit
    // of 4000. The file has already been written by then.
    return bytes.size() > macrofileSize ? kRunTooLarge : int(bytes.size());
}

VarResult writeMacroVar(MainWindowServices *services, const QString &workDir, const QVector<MacroLib> &macros,
                        const QVector<GlobalMacroInfo> &globalMacros, const QVector<LinkInfo> &links,
                        UsedAddrMap *usedAddrs, const CompileReport &report)
{
    QSet<QString> globals;
    // A macro named only after the first 64 entries is not treated as global, so its read
    // variables get the ordinary read code.
    for (int i = 0; i < qMin(int(globalMacros.size()), kGlobalMacroEntries); ++i)
        globals.insert(globalMacros.at(i).sMacroName);

    // Collected in a pass of its own so that the variable limit is checked for every macro before
    // compileAddress touches usedAddrs. The pointers refer into macros, which stays unchanged
    // during the call. Skipped macros get no record, so a record's index can differ from the index
    // in the macro list.
    QVector<const MacroLib *> compiled;
    for (const MacroLib &macro : macros) {
        if (!macro.isMacro || !macro.isCompiled())
            continue;
        if (macro.variables().size() > kMaxVariables)
            return VarResult::TooManyVariables;
        compiled.append(&macro);
    }

    bool failed = false;
    // Zeros fill the entries a macro does not use. A record is exactly full at 25 variables: 4 +
    // 25 * 36 = 904.
    QByteArray bytes(int(compiled.size()) * kVarRecordSize, '\0');
    uchar *record = reinterpret_cast<uchar *>(bytes.data());
    for (const MacroLib *macro : std::as_const(compiled)) {
        const QVector<MacroVar> vars = macro->variables();
        const bool global = globals.contains(macro->libName);
        record[2] = quint8(vars.size());
        for (int i = 0; i < vars.size(); ++i) {
            const MacroVar &var = vars.at(i);
            // The third variable (i = 2) starts at byte 4 + 72 = 76 of the record.
            uchar *entry = record + 4 + kVarEntrySize * i;
            AddrUseArgs use;
            use.accessKind = kAccessMacroVar;
            // Only mode 1 counts as write-only; a read/write variable takes a read code, since its
            // value has to be fetched too.
            use.dataType = var.rwMode == 1 ? kUseWrite : global ? kUseGlobalRead : kUseRead;
            CompiledAddr addr{};
            // A slot of zeros would let the macro read and write the panel's first register:
            // a variable whose address does not compile fails the compile, naming it.
            QString reason;
            if (!compileAddress(links, usedAddrs, var.addr, &addr, use, &reason)) {
                report(pickText("宏指令 %1 的变量 %2 的地址 %3 无法编译：%4",
                                "Macro %1 has the variable %2 at the address %3, which cannot be compiled: %4")
                           .arg(macro->libName, var.name, var.addr.sText, reason),
                       MSG_ERROR);
                // Going on instead of returning lets one compile report every bad variable; the
                // flag stops the file from being written afterwards.
                failed = true;
            } else if (var.rwMode != 0) {
                // A macro writes its write and read/write variables.
                AddressCheckContext context;
                context.links = &links;
                // Asked only for an address that compiled; an empty text means that writing is
                // allowed.
                const QString refusal = writeRefusalText(context, var.addr);
                if (!refusal.isEmpty()) {
                    report(pickText("宏指令 %1 的变量 %2（%3）：%4", "Macro %1, variable %2 (%3): %4")
                               .arg(macro->libName, var.name, var.addr.sText, refusal),
                           MSG_ERROR);
                    failed = true;
                }
            }
            // The compiled address is copied first because bytes 3, 5 and 6 inside it are then
            // replaced; the other way round they would be lost. CompiledAddr has to fit in
            // kVarEntrySize, or the copy would run into the next entry.
            std::memcpy(entry, &addr, sizeof addr);
            // The length in words, not elements: data type 3 with length 4 gives 2 * 4 = 8.
            entry[3] = quint8(wordsOfDataType(var.dataType) * var.length);
            entry[5] = quint8(var.rwMode);
            entry[6] = quint8(var.dataType);
        }
        record += kVarRecordSize;
    }
    if (failed)
        return VarResult::Refused;
    // Reached without any compiled macro too; the write is then asked for with a length of 0.
    const QString path = CompileFileNames::inWorkDir(workDir, CompileFileNames::MARCOVAR_FILE);
    if (!services->writeBufToFile(bytes.constData(), int(bytes.size()), path, true)) {
        report(cannotWriteText(path), MSG_ERROR);
        return VarResult::Refused;
    }
    return VarResult::Written;
}

} // namespace MacroFiles
