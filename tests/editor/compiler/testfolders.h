// Pictures and folder listings for the packing tests.
#ifndef TESTFOLDERS_H
#define TESTFOLDERS_H

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QString>
#include <QStringList>

// A picture of one colour saved as PNG, making its folder first.
inline bool writePicture(const QString &path, int w, int h, QColor colour)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "PNG");
}

// Every file below a folder, hidden ones included, relative to it and sorted.
inline QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

#endif
