/*
 * Swaps picture references for names inside the package and back again. collect fills packedNames
 * while it rewrites the references, and restore looks the current references up in that map, so it
 * must be kept between the two calls. Both write through raw pointers, so the strings must stay in
 * place meanwhile.
 */
#include "packedpictures.h"

namespace PackedPictures {

QString packedName(const QString &projectFileName, const QString &copy)
{
    // Without a slash lastIndexOf gives -1 and mid(0) keeps the whole name; "resource/a.png" in
    // project "p" becomes "Picture/p/a.png".
    return QStringLiteral("Picture/") + projectFileName + QLatin1Char('/') + copy.mid(copy.lastIndexOf(QLatin1Char('/')) + 1);
}

void collect(const QVector<PackedPicture> &pictures, QMap<QString, QString> &packedNames,
             const QString &projectFileName, const Copier &copy)
{
    for (const PackedPicture &picture : pictures) {
        // Held by value, because the reference is overwritten before the former path goes into the
        // map.
        const QString path = *picture.path;
        if (path.isEmpty() || (picture.keepLibrary && path.contains(QLatin1String("Extern"))))
            continue;
        const QString made = copy(path, picture.box);
        if (made.isEmpty())
            continue;
        const QString packed = packedName(projectFileName, made);
        *picture.path = packed;
        if (!packedNames.contains(packed))
            packedNames.insert(packed, path);
    }
}

void restore(const QVector<PackedPicture> &pictures, const QMap<QString, QString> &packedNames)
{
    for (const PackedPicture &picture : pictures) {
        const auto found = packedNames.constFind(*picture.path);
        if (found != packedNames.constEnd())
            *picture.path = found.value();
    }
}

} // namespace PackedPictures
