#ifndef GB2312CODEC_H
#define GB2312CODEC_H

#include <QByteArray>
#include <QString>

class QTextCodec;

// The panel and several stored files keep text in the "local 8-bit" encoding of a Chinese
// Windows machine, GB2312 (served by GBK, its superset). Every such conversion goes through
// here, so nothing depends on the locale of the machine the editor runs on.
class Gb2312Codec
{
public:
    static QTextCodec *codec();
    static QByteArray fromUnicode(const QString &text);
    // At most maxBytes of the text's encoding, ending after a whole character: a two-byte
    // character that does not fit is left out with everything after it.
    static QByteArray fromUnicodeBounded(const QString &text, int maxBytes);
    static QString toUnicode(const QByteArray &bytes);
    static QString toUnicode(const char *bytes, int length);
};

#endif
