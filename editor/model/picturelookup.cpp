/*
 * Resolves a stored picture reference by testing it in a fixed order: Picture, Mycustom, a raster
 * suffix, then Extern; the first of these branches that applies decides the result. Small helpers
 * take the reference apart, test for a file and search a folder tree. Folder words and suffixes
 * are compared with letter case, so pump.JPG does not pass the lower-case raster test.
 */
#include "picturelookup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// The stand-ins are resources of the editor's library, which a program links statically.
static void initLostPictures()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, hence a function at global scope; the
    // static makes the registration run once, at the first lookup.
    static const bool done = [] {
        Q_INIT_RESOURCE(lostpictures);
        return true;
    }();
    (void)done;
}

namespace PictureLookup {

namespace {

QString suffixOf(const QString &reference)
{
    const QString name = reference.section(QLatin1Char('/'), -1);
    return name.contains(QLatin1Char('.')) ? name.section(QLatin1Char('.'), -1) : QString();
}

QString fileNameOf(const QString &reference)
{
    return reference.section(QLatin1Char('/'), -1);
}

QString baseNameOf(const QString &reference)
{
    // Ends at the first dot, while suffixOf starts after the last: pump.old.png gives pump here
    // and png there.
    return fileNameOf(reference).section(QLatin1Char('.'), 0, 0);
}

bool exists(const QString &path, const QString &programDir)
{
    // A relative path counts from programDir, not from the working directory of the process.
    if (path.startsWith(QLatin1String(":/")) || QFileInfo(path).isAbsolute())
        return QFile::exists(path);
    return QFile::exists(programDir + QLatin1Char('/') + path);
}

// The first file below folder, filtered by a pattern (letter case ignored), that answers match.
template <typename Match>
QString walk(const QString &folder, const QString &pattern, Match match)
{
    // The iterator promises no order, so which of several matching files is returned is not fixed.
    QDirIterator it(folder, QStringList{pattern}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (match(it.fileInfo()))
            return path;
    }
    return QString();
}

} // namespace

QString findPicturePath(const QString &reference, int &kind, const QString &programDir)
{
    initLostPictures();
    const QString lostVector = QLatin1String(kLostVector);
    const QString lostRaster = QLatin1String(kLostRaster);
    const QString pictureDir = programDir + QStringLiteral("/Picture");
    const QString suffix = suffixOf(reference);

    if (reference.contains(QLatin1String("Picture"))) {
        if (kind == 1) {
            const QString result = exists(reference, programDir) ? reference : lostVector;
            if (suffix.contains(QLatin1String("JPG")))
                kind = 0;
            return result;
        }
        return exists(reference, programDir) ? reference : lostRaster;
    }

    if (reference.contains(QLatin1String("Mycustom"))) {
        // What follows the last Mycustom is kept: D:/old/Mycustom/a/b.tvg becomes
        // programDir/Mycustom/a/b.tvg.
        const QString candidate = programDir + QStringLiteral("/Mycustom")
                                  + reference.section(QLatin1String("Mycustom"), -1);
        if (candidate != reference && suffix.contains(QLatin1String("tvg")) && kind == 1) {
            if (!QFileInfo(pictureDir).isDir())
                return lostVector;
            const QString name = fileNameOf(reference);
            // The pattern ignores letter case but this comparison does not: B.tvg is no match for
            // b.tvg.
            const QString found = walk(pictureDir, QStringLiteral("*.tvg"),
                                       [&](const QFileInfo &f) { return f.fileName() == name; });
            if (!found.isEmpty())
                return found;
        }
        QString result = exists(reference, programDir) ? candidate : lostVector;
        QFile probe(result);
        if (!probe.open(QIODevice::ReadOnly))
            result = lostVector;
        return result;
    }

    if (suffix.contains(QLatin1String("jpg")) || suffix.contains(QLatin1String("jpeg"))
        || suffix.contains(QLatin1String("png")) || suffix.contains(QLatin1String("bmp"))) {
        // Pictures of an unpacked project are looked for under "Picture" first; without that
        // folder a picture whose own file is there is kept.
        if (kind == 0 && QFileInfo(pictureDir).isDir()) {
            const QString base = baseNameOf(reference);
            // Only the base name has to agree, since the search covers PNG files alone:
            // D:/x/pump.jpg finds Picture/a/pump.png.
            const QString found = walk(pictureDir, QStringLiteral("*.png"),
                                       [&](const QFileInfo &f) { return baseNameOf(f.fileName()) == base; });
            if (!found.isEmpty())
                return found;
        }
        return exists(reference, programDir) ? reference : lostRaster;
    }

    if (kind == 1 && (reference.contains(QLatin1String("Extern")) || reference.contains(QLatin1String("extern")))) {
        const QLatin1String key = reference.contains(QLatin1String("extern")) ? QLatin1String("extern")
                                                                              : QLatin1String("Extern");
        return programDir + QStringLiteral("/Extern") + reference.section(key, -1);
    }
    return reference;
}

} // namespace PictureLookup
