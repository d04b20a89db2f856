#ifndef GIF89AWRITER_H
#define GIF89AWRITER_H

// Writes small animated GIF89a files for tests: every frame is one flat colour, frame k in
// palette entry k, so a test can tell the frames apart by one pixel. A file can be padded with
// comment blocks to an exact size on disk.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QString>

#include <cstdint>

namespace Gif89a {

// The colour of frame k: distinct for the first 250 frames, far apart in red and green.
inline QColor frameColor(int k)
{
    return QColor((k * 37) % 256, (k * 91 + 40) % 256, 255 - (k * 53) % 256);
}

namespace detail {

inline void put16(QByteArray &b, int v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

// LZW data of `count` pixels of colour `index` with an 8-bit code size. Clear codes come often
// enough that the code width stays at 9 bits.
inline QByteArray flatImageData(int index, int count)
{
    const int clear = 256;
    const int end = 257;
    QByteArray bits;
    quint32 acc = 0;
    int accBits = 0;
    auto code = [&](int c) {
        acc |= quint32(c) << accBits;
        accBits += 9;
        while (accBits >= 8) {
            bits.append(char(acc & 0xff));
            acc >>= 8;
            accBits -= 8;
        }
    };
    code(clear);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i % 200 == 0)
            code(clear);
        code(index);
    }
    code(end);
    if (accBits > 0)
        bits.append(char(acc & 0xff));
    QByteArray out;
    out.append(char(8));
    for (int at = 0; at < bits.size(); at += 255) {
        const QByteArray block = bits.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    return out;
}

} // namespace detail

// The bytes of a GIF of `frames` frames of width × height pixels, each shown for `delayCs`
// hundredths of a second.
inline QByteArray make(int width, int height, int frames, int delayCs = 10)
{
    QByteArray b("GIF89a");
    detail::put16(b, width);
    detail::put16(b, height);
    b.append(char(0xF7)); // global colour table of 256 entries, 8 bits per colour
    b.append(char(0));
    b.append(char(0));
    for (int k = 0; k < 256; ++k) {
        const QColor c = frameColor(k);
        b.append(char(c.red()));
        b.append(char(c.green()));
        b.append(char(c.blue()));
    }
    // Loop for ever.
    b.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int k = 0; k < frames; ++k) {
        b.append("\x21\xF9\x04", 3);
        b.append(char(0x04)); // leave the frame in place
        detail::put16(b, delayCs);
        b.append(char(0));
        b.append(char(0));
        b.append(char(0x2C));
        detail::put16(b, 0);
        detail::put16(b, 0);
        detail::put16(b, width);
        detail::put16(b, height);
        b.append(char(0));
        b.append(detail::flatImageData(k % 256, width * height));
    }
    b.append(char(0x3B));
    return b;
}

// The same GIF padded with comment blocks before its end to exactly `size` bytes; an empty
// result when the GIF is larger or the padding would be under 5 bytes.
inline QByteArray padded(const QByteArray &gif, qint64 size)
{
    qint64 pad = size - gif.size();
    if (pad < 5)
        return pad == 0 ? gif : QByteArray();
    QByteArray comment("\x21\xFE", 2);
    qint64 rest = pad - 3; // the two marker bytes and the closing empty block
    while (rest > 0) {
        const qint64 chunk = rest == 257 ? 255 : (rest >= 256 ? 256 : rest);
        comment.append(char(chunk - 1));
        comment.append(QByteArray(int(chunk - 1), 'x'));
        rest -= chunk;
    }
    comment.append(char(0));
    QByteArray out = gif.left(gif.size() - 1);
    out.append(comment);
    out.append(char(0x3B));
    return out;
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace Gif89a

#endif
