/*
 * Converts text between Unicode and GB2312 bytes; each conversion here takes its codec from
 * codec().
 */
#include "gb2312codec.h"

#include <QTextCodec>

QTextCodec *Gb2312Codec::codec()
{
    // Looked up once, on the first call; Qt owns the codec, so callers must not delete it.
    static QTextCodec *const gb = QTextCodec::codecForName("GB2312");
    return gb;
}

QByteArray Gb2312Codec::fromUnicode(const QString &text)
{
    return codec()->fromUnicode(text);
}

QByteArray Gb2312Codec::fromUnicodeBounded(const QString &text, int maxBytes)
{
    QByteArray out;
    // Character by character (a surrogate pair is one), so that no character loses a byte.
    for (int i = 0; i < text.size();) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = codec()->fromUnicode(text.mid(i, length));
        // With maxBytes 3, two two-byte characters give 2 bytes, since the second would make 4.
        if (out.size() + bytes.size() > maxBytes)
            break;
        out += bytes;
        i += length;
    }
    return out;
}

QString Gb2312Codec::toUnicode(const QByteArray &bytes)
{
    return codec()->toUnicode(bytes);
}

QString Gb2312Codec::toUnicode(const char *bytes, int length)
{
    return codec()->toUnicode(bytes, length);
}
