/*
 * Computes MD5 digests piece by piece, so memory use does not grow with the file; the path version
 * opens the file and passes it on with its current size.
 */
#include "devicemd5.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QIODevice>

namespace {

constexpr qint64 kMd5Piece = 4096;

} // namespace

QByteArray getDeviceMd5(QIODevice &device, qint64 total)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    qint64 left = total;
    while (left > 0) {
        // The last piece is cut to what is left: 5000 bytes are read as 4096, then 904.
        const QByteArray piece = device.read(qMin(left, kMd5Piece));
        if (piece.isEmpty())
            return QByteArray(); // a failed read or a file that shrank: no digest at all
        hash.addData(piece);
        left -= piece.size();
    }
    // A total of 0 skips the loop and gives the 16-byte digest of no data, not the empty failure
    // result.
    return hash.result();
}

QByteArray getFileMd5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << QLatin1Char('"') + path + QLatin1Char('"') << "file open error.";
        return QByteArray();
    }
    return getDeviceMd5(file, file.size());
}
