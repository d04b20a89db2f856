/*
 * Writes the sections of a packed project to a stream and unpacks such a file into a project file
 * and a picture folder. The write functions append to the caller's stream, while unpack
 * decompresses the whole file first and reads from memory. The project entry must be read before
 * the pictures, because the stream has no index and each reader leaves it where the next one
 * starts. Names read from the stream are checked before they become part of a picture's path.
 */
#include "packedproject.h"

#include "tvndatastream.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>

namespace PackedProject {

namespace {

QString under(const QString &workDir, const QString &relative)
{
    return workDir.isEmpty() ? relative : workDir + QLatin1Char('/') + relative;
}

void emitProgress(const Progress &progress, int value)
{
    if (progress)
        progress(value);
}

} // namespace

// Both separators are refused on every platform. "a..b" passes, while "..", "a/b" and "a\b" do
// not.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

void writeFileEntry(QDataStream &out, const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        out << QStringLiteral("begin save project") << bytes;
    } else {
        out << QString(QLatin1String(""));
    }
    out << QStringLiteral("end save project");
}

void writeResourceSection(QDataStream &out, const QString &projectName, const QStringList &copies,
                          const QString &workDir, const Progress &progress,
                          const ProgressQuery &query)
{
    out << QStringLiteral("Picture/") + projectName << qint32(copies.size());
    // Each copy yields one record even if its file cannot be read, so the count written above
    // stays true. Only the last part of a copy's path is used: "x/y/p.png" is read from
    // "resource/p.png".
    for (const QString &copy : copies) {
        const QString name = QStringLiteral("resource/") + copy.section(QLatin1Char('/'), -1);
        QFile file(under(workDir, name));
        if (file.open(QIODevice::ReadOnly))
            out << name << file.readAll();
        else
            out << QString(QLatin1String(""));
        const int shown = query ? query() : 0;
        emitProgress(progress, shown < 99 ? -1 : 99);
    }
}

bool unpackProjectFile(const QString &xdhPath, QDataStream &in)
{
    bool written = false;
    QString tag;
    in >> tag;
    // The project bytes are read only after a non-empty tag; reading them regardless would consume
    // the closing tag as data.
    if (!tag.isEmpty()) {
        QByteArray project;
        in >> project;
        // A stream that ended inside the bytes must not replace the project file with a partial
        // one.
        if (in.status() == QDataStream::Ok)
            written = writeWholeFile(xdhPath, project);
    }
    in >> tag;
    return written;
}

void unpackResourceFiles(QDataStream &in, const QString &workDir, const Progress &progress, UnpackResult &result)
{
    QString folder;
    in >> folder;
    // Only a folder of its own below "Picture", or "Picture" itself for a project whose name is
    // empty (one opened from a file named only by its extension): anything else would write
    // over files of the program folder or outside it.
    const QStringList parts = folder.split(QLatin1Char('/'));
    // Exactly two parts are accepted: "Picture/demo" and "Picture/" pass, "Picture/.." fails the
    // name check and "Picture/a/b" has three parts.
    if (in.status() != QDataStream::Ok || parts.size() != 2 || parts.at(0) != QLatin1String("Picture")
        || (!parts.at(1).isEmpty() && !isPlainName(parts.at(1)))) {
        // Set only for a folder name that was read but not accepted, not for a stream that failed.
        result.folderRefused = in.status() == QDataStream::Ok;
        return;
    }
    const QString target = under(workDir, folder);
    QDir().mkpath(target);

    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count <= 0)
        return;
    int step = 0;
    // Integer steps: 7 pictures give 12 each, so the last value reported is 72. A count over the
    // limit leaves step at 0, and the records past the limit are not read.
    if (count > kMaxPictures)
        count = kMaxPictures;
    else
        step = 90 / count;
    // A stream that ends early reads empty paths from there on: nothing more is written, and
    // the progress still steps through every counted record.
    for (int i = 0; i < count; ++i) {
        QString path;
        in >> path;
        if (!path.isEmpty()) {
            const QString name = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                     .section(QLatin1Char('/'), -1);
            // Read before the name is judged, so that a refused picture still leaves the stream at
            // the next record.
            QByteArray bytes;
            in >> bytes;
            QFile out(target + QLatin1Char('/') + name);
            // The order matters: opening truncates the target, so the stream state and the name
            // are tested first.
            if (in.status() == QDataStream::Ok && isPlainName(name)
                && out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size())
                ++result.pictures;
        }
        emitProgress(progress, step * i);
    }
}

UnpackResult unpack(const QString &packedPath, const QString &xdhPath, const QString &workDir,
                    const Progress &progress)
{
    UnpackResult result;
    emitProgress(progress, 0);
    QFile packed(packedPath);
    if (!packed.open(QIODevice::ReadOnly))
        return result;
    result.opened = true;
    // Data that cannot be decompressed gives an empty payload. The readers then find nothing to
    // write, and the result has opened set but no project written.
    const QByteArray payload = qUncompress(packed.readAll());
    packed.close();

    TvnDataStream in(payload);
    result.projectWritten = unpackProjectFile(xdhPath, in);
    unpackResourceFiles(in, workDir, progress, result);
    return result;
}

} // namespace PackedProject
