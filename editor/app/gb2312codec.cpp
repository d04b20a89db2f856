/*
 * Converts between QString and GB2312 bytes through one codec, which is looked up on the first
 * call and kept for later ones.
 */
#include "gb2312codec.h"

#include <QTextCodec>

QTextCodec *Gb2312Codec::codec()
{
    static QTextCodec *const gb = QTextCodec::codecForName("GB2312");
    return gb;
}

QByteArray Gb2312Codec::fromUnicode(const QString &text)
{
    return codec()->fromUnicode(text);
}

QString Gb2312Codec::toUnicode(const QByteArray &bytes)
{
    return codec()->toUnicode(bytes);
}

QString Gb2312Codec::toUnicode(const char *bytes, int length)
{
    return codec()->toUnicode(bytes, length);
}
