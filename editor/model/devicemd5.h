#ifndef DEVICEMD5_H
#define DEVICEMD5_H

#include <QByteArray>
#include <QString>

class QIODevice;

// The MD5 digest of a whole file as 16 raw bytes, read in pieces of 4096 bytes; empty when the
// file cannot be opened or a read fails or ends before the size the file had when opened.
QByteArray getFileMd5(const QString &path);
// The same over an open device, for total bytes from its current position.
QByteArray getDeviceMd5(QIODevice &device, qint64 total);

#endif
