/*
 * Digests a file with MD5 piece by piece and checks it against a recorded digest, an empty array
 * meaning that there is none.
 */
#include "filemd5.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

QByteArray fileMd5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << QLatin1Char('"') + path + QLatin1Char('"') << "file open error.";
        return QByteArray();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    const qint64 size = file.size();
    qint64 done = 0;
    while (done < size) {
        const QByteArray piece = file.read(qMin<qint64>(4096, size - done));
        // An empty piece means a read error or a file that has shrunk; without this exit done
        // would stop growing and the loop never end.
        if (piece.isEmpty())
            break;
        hash.addData(piece);
        done += piece.size();
    }
    return hash.result();
}

bool compiledFileMd5(const QByteArray &expected, const QString &path)
{
    if (expected.isEmpty())
        return false;
    const QByteArray actual = fileMd5(path);
    return !actual.isEmpty() && actual == expected;
}
