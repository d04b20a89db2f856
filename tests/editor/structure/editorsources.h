#ifndef EDITORSOURCES_H
#define EDITORSOURCES_H

// The editor's source tree as the structure tests read it: every file of the editor's library
// with the headers it includes by file name.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>

inline const QString kEditor = QStringLiteral(TVN_EDITOR_SOURCE_DIR);

struct SourceFile {
    QString path;   // relative to the editor folder, e.g. "items/base/qitemgroup.cpp"
    QString folder; // its top folder, e.g. "items"
    QStringList includes; // quoted includes, by file name
    QString text;
};

inline QString topFolder(const QString &relative)
{
    return relative.section(QLatin1Char('/'), 0, 0);
}

// Every .h and .cpp of the editor's library (the macro tool chain and the shape library
// builder are programs of their own and stay out).
inline const QVector<SourceFile> &editorFiles()
{
    static const QVector<SourceFile> files = [] {
        QVector<SourceFile> all;
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                         QRegularExpression::MultilineOption);
        QDirIterator it(kEditor, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString full = it.next();
            const QString relative = QDir(kEditor).relativeFilePath(full);
            if (relative.startsWith(QLatin1String("macro/toolchain/"))
                || relative.startsWith(QLatin1String("tools/shapelibrary/")))
                continue;
            QFile file(full);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            SourceFile f;
            f.path = relative;
            f.folder = topFolder(relative);
            f.text = QString::fromUtf8(file.readAll());
            auto matches = include.globalMatch(f.text);
            while (matches.hasNext())
                f.includes << QFileInfo(matches.next().captured(1)).fileName();
            all << f;
        }
        std::sort(all.begin(), all.end(), [](const SourceFile &a, const SourceFile &b) { return a.path < b.path; });
        return all;
    }();
    return files;
}

// Header file name -> its path; the editor includes headers by file name alone.
inline QHash<QString, QString> headersByName()
{
    QHash<QString, QString> byName;
    for (const SourceFile &f : editorFiles())
        if (f.path.endsWith(QLatin1String(".h")))
            byName.insert(QFileInfo(f.path).fileName(), f.path);
    return byName;
}

#endif
