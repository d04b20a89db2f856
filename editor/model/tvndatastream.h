#ifndef TVNDATASTREAM_H
#define TVNDATASTREAM_H

#include <QDataStream>
#include <QIODevice>

class QByteArray;
class QIODevice;

// The one way the editor opens a data stream for its stored forms: project files, clipboard
// data, packed projects and library files. They were all written by the Qt 4.6 stream format
// (stream version 12), big-endian, with every floating-point value as a 64-bit double, and
// must stay readable both ways; nothing may depend on the running Qt's default version.
class TvnDataStream : public QDataStream
{
public:
    static constexpr int kStreamVersion = QDataStream::Qt_4_6;

    explicit TvnDataStream(QIODevice *device);
    TvnDataStream(QByteArray *bytes, QIODevice::OpenMode mode);
    explicit TvnDataStream(const QByteArray &bytes);

    // Puts an existing stream into the stored format.
    static void applyFormat(QDataStream &stream);
};

#endif
