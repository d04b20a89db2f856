#ifndef PICTURECOPIES_H
#define PICTURECOPIES_H

#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The picture copies of one packing, in the "resource" folder of the working folder: GIF
// pictures as they are, vector pictures (".tvg") as they are or rendered to a JPG raster, every
// other raster picture fitted into the box it is shown in and stored as PNG. Each source is
// copied once per packing; two sources of the same file name get copies of distinct names, so
// that every copy, and the name it is packed under, stands for exactly one source.
class PictureCopies
{
public:
    // workDir holds the "resource" folder; empty for the current folder.
    explicit PictureCopies(const QString &workDir = QString());

    // The copy of source for a box of the given size: "resource/<copy name>", the source
    // itself when it already is a copy of this packing, empty when nothing usable was made.
    QString copy(const QString &reference, const QSizeF &box);

    // Forgets the copies (their files stay).
    void clear() { m_pictureResourceMap.clear(); }

    // Source path to copy path.
    const QMap<QString, QString> &copies() const { return m_pictureResourceMap; }

    // Vector pictures are rendered to JPG rasters while this is set.
    bool renderVectors = false;

private:
    QString resourcePath(const QString &relative) const;
    // "resource/<base><suffix>", or with "_<n>" after the base when another source of this
    // packing has that name already.
    QString freeName(const QString &base, const QString &suffix) const;
    void cover(const QString &source, const QString &copy, const QSizeF &box);

    QString m_workDir;
    QMap<QString, QString> m_pictureResourceMap;
};

// Deletes every file in the folder and in all its sub-folders; the folders stay, and so do
// hidden files. A folder that does not exist is left alone. A symbolic link, the folder
// itself or any entry below it, is removed as a link: the files it points at stay. A folder
// that was a link is an empty folder afterwards.
void removeFilesBelow(const QString &path);

#endif
