#ifndef MACROLIB_H
#define MACROLIB_H

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>
#include <QVector>

#include "plcaddr.h"

// One address variable of a macro: a C name that stands for an address of the panel.
class MacroVar
{
public:
    bool operator==(const MacroVar &other) const;

    QString name;
    PlcAddr addr;
    qint32 dataType = 0; // 0 bit .. 7 32-bit float
    qint32 rwMode = 0;   // 0 read, 1 write, 2 read and write
    qint32 length = 0;
};

// One macro or function library of the project: its C source, its variables and the outcome
// of its last build. A plain value; copies are independent.
class MacroLib
{
public:
    QString code() const { return m_code; }
    bool setCode(const QString &code);
    QByteArray md5() const { return m_md5; }
    void setMd5(const QByteArray &md5) { m_md5 = md5; }
    bool isCompiled() const { return m_compiled; }
    // Clearing the flag also forgets the digest of the last build.
    void setCompiled(bool compiled);
    QVector<MacroVar> variables() const { return m_vars; }
    void setVariables(const QVector<MacroVar> &vars) { m_vars = vars; }
    // The variables where they are stored, for the address tools that list and rewrite the
    // addresses in place.
    QVector<MacroVar> &variablesInPlace() { return m_vars; }
    // Appends the variable unless one of the same name (exact) exists.
    bool addVariable(const MacroVar &var);
    // Whether the compiled class of the second macro form, below the current folder, still
    // has the stored digest: false without a digest or a class file.
    bool isUpToDate() const;

    // The stored form on a stream whose format the caller has set: source, function names,
    // compiled flag, name, macro flag, digest (a null one keeps its null marker), then the
    // variables, each as address, data type, read/write mode, name and length. load restores
    // the flag and the digest as saved; it returns false when the stream ended or is damaged
    // inside the record, keeping the fields read up to there.
    void save(QDataStream &out) const;
    bool load(QDataStream &in);

    QString libName;
    bool isMacro = false;
    QStringList funcNames;

private:
    QVector<MacroVar> m_vars;
    QString m_code;
    QByteArray m_md5;
    bool m_compiled = false;
};

#endif
