#ifndef SYSTEMDATACOMPILER_H
#define SYSTEMDATACOMPILER_H

#include "systemrecords.h"

#include <QString>
#include <QStringList>

#include <memory>

class MainWindowServices;
class PlcAddr;

// Compiles the project's system parameters and system data into the panel's system files:
// "compile/Collect.dat", "compile/AlarmPara.dat", "compile/AlarmMuti.dat", "compile/Recipe.dat"
// and "compile/SysPara.dat", and the data-transfer table that "compile/Curve.dat" carries.
// It reads the project through the main window's services (system parameters, system data,
// scene list, macro library, used-address map) and reports through them; a problem is a
// message and clears the compile-success flag, and no step stops the compile. The compiled
// system area is this object's: it is zeroed at the start of every full compile, so nothing
// of an earlier compile or project reaches the files, and compileSystemParaOnly rewrites
// SysPara.dat from what the last full compile left, with a new system block and time.
class SystemDataCompiler
{
public:
    // The panel runs no data transfer at all when the table holds more than this many.
    static constexpr int kMaxDataTrans = 10;
    // Says so; the compile and the data-transfer dialog refuse more with this text.
    static QString dataTransLimitText();
    // Devices beyond this many on a port are not polled by the panel.
    static constexpr int kPanelStations = 16;

    // Files go below workDir (empty: the current folder).
    explicit SystemDataCompiler(MainWindowServices *services, const QString &workDir = QString());
    ~SystemDataCompiler();

    void compileSystemData();
    void compileSystemParaOnly();

    // The steps, in the order compileSystemData runs them.
    void compileDataLog();
    void compileSystemSettings();
    void compilePasswordOptions();
    void buildPlcLinkCatalogue();
    void compileAlarms();
    void compileRecipes();
    void compileGlobalMacros();
    void compileInitMacros();
    void compileDataTransfers();
    void compileClockSettings();
    void compilePortDeviceTables();
    void writeSystemParaFile();

    const SysParaRecord &sysPara() const { return *m_sysPara; }
    // The data-transfer table and its count byte, for the Curve.dat writer.
    const CurveDataRecord *dataTransTable() const { return m_dataTransRecords; }
    quint8 dataTransCount() const { return m_nDataTransCount; }

private:
    void error(const QString &text);
    void writeFile(const char *relativeName, const void *data, int length);
    // A project without the part that a file describes has no such file: one left by an
    // earlier project's compile would otherwise be downloaded and run with this project.
    void removeFile(const char *relativeName);
    // word: the field takes only a word, and its address compiles as one whatever the
    // record's kind byte says (a default kept by an earlier build holds a bit's).
    void compileInto(AddrBlock &block, const PlcAddr &addr, int accessKind, int dataType, bool word = false);
    // A setting that the panel writes to a register its driver only reads is an error naming
    // the setting and the address; the pages refuse it, a stored project may still hold it.
    void refuseReadOnlyWrite(const QString &setting, const PlcAddr &addr);
    int sceneIndex(const QString &name) const;
    void resetArea();

    MainWindowServices *m_services;
    QString m_workDir;
    std::unique_ptr<SysParaRecord> m_sysPara;
    CurveDataRecord m_dataTransRecords[kMaxDataTrans];
    quint8 m_nDataTransCount = 0;
};

// Puts text in the panel's 8-bit encoding into a field of width bytes: cut after width
// bytes, padded with zero bytes, no terminator when it fills the field.
void putGbText(char *field, int width, const QString &text);

#endif
