/*
 * Packs the files of the compile folder into the two archives of a download. Both packers take
 * their names from the same folder listing and read each file whole into memory, but the ZIP gives
 * up at the first file it cannot open, while the flat archive passes over it.
 */
#include "compilearchives.h"

#include "gb2312codec.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <zlib.h>

namespace CompileArchives {

namespace {

QByteArray u32le(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

} // namespace

QStringList folderFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Unsorted);
}

bool packLoadArchive(const QString &folder)
{
    if (!QDir(folder).exists())
        return false;
    const QStringList files = folderFiles(folder);
    QuaZip zip(folder + QStringLiteral("/load.tvn"));
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const QString &name : files) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile source(path);
        // A file that has gone since the listing is skipped; one that exists but cannot be opened
        // fails the archive.
        if (!source.exists())
            continue;
        if (!source.open(QIODevice::ReadOnly))
            return false; // the archive closes with what it holds
        const QByteArray contents = source.readAll();
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name, path), nullptr, 0, Z_DEFLATED,
                        Z_DEFAULT_COMPRESSION))
            return false;
        if (entry.write(contents) != contents.size() || entry.getZipError() != ZIP_OK)
            return false;
        entry.close();
        // Closing the entry flushes the last compressed data, so an error can still appear after a
        // complete write.
        if (entry.getZipError() != ZIP_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

bool packCompileBin(const QString &folder)
{
    if (!QDir(folder).exists())
        return false;
    const QStringList files = folderFiles(folder);
    if (files.isEmpty())
        return false;
    QFile out(folder + QStringLiteral("/compile.bin"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool written = true;
    for (const QString &name : files) {
        if (name == QLatin1String("HZ.bin") || name == QLatin1String("upLoad.tvr")
            || name == QLatin1String("load.tvn"))
            continue;
        QFile source(folder + QLatin1Char('/') + name);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QByteArray contents = source.readAll();
        if (contents.isEmpty())
            continue;
        const QByteArray encoded = Gb2312Codec::fromUnicode(name);
        // The length counts encoded bytes, not characters: two Chinese characters and ".bin" take
        // 2 * 2 + 4 = 8 bytes in GB2312, though name.size() is 6.
        QByteArray head = u32le(quint32(encoded.size()));
        head += encoded;
        head += u32le(quint32(contents.size()));
        written = written && out.write(head) == head.size();
        // 40000 bytes go out as 16384, 16384 and 7232. After one short write, written stays false
        // and the remaining writes are skipped.
        for (qsizetype at = 0; at < contents.size(); at += 16384) {
            const qsizetype piece = qMin<qsizetype>(16384, contents.size() - at);
            written = written && out.write(contents.constData() + at, piece) == piece;
        }
    }
    out.close();
    // Asked after close(), which flushes the buffer and can itself fail.
    return written && out.error() == QFile::NoError;
}

} // namespace CompileArchives
