// The data the program finds in its own folder (the model and serial driver catalogues and the
// pictures), copied from where the build puts them into a test's working folder, so that the
// test reads the shipped files and writes nothing beside them.
#ifndef PROGRAMFOLDER_H
#define PROGRAMFOLDER_H

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

inline void copyFolderTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

inline void copyProgramData(const QString &programFolder, const QString &to)
{
    for (const char *file : {"EAmodel.dat", "EAmodelInfo.dat"})
        QFile::copy(programFolder + QLatin1Char('/') + QLatin1String(file), to + QLatin1Char('/') + QLatin1String(file));
    for (const char *folder : {"Extern", "Link"})
        copyFolderTree(programFolder + QLatin1Char('/') + QLatin1String(folder), to + QLatin1Char('/') + QLatin1String(folder));
}

#endif
