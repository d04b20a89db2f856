// Small real files for the archive and packing tests.
#ifndef TESTFILES_H
#define TESTFILES_H

#include "testfolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Writes bytes to path, making its folder first; true when all were written.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The whole file, empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#endif
