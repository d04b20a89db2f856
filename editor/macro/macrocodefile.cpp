#include "macrocodefile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringDecoder>
#include <QTextCodec>

#include "wholefile.h"

namespace macrocodefile {

namespace {

QTextCodec *gb2312()
{
    return QTextCodec::codecForName("GB2312");
}

QString escaped(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

} // namespace

bool readCode(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        // Only a mark at the start counts; without one encodingForData guesses nothing here.
        QStringDecoder decode(*marked);
        *text = decode(bytes);
        return true;
    }
    QTextCodec *codec = gb2312();
    if (!codec)
        return false;
    *text = codec->toUnicode(bytes);
    return true;
}

QByteArray codeBytes(const QString &text)
{
    // GB2312 is what other tools that take these files read; a text it cannot hold goes out
    // as UTF-8 behind its mark instead, which the import recognises, so no character turns
    // into a question mark on the way.
    if (QTextCodec *codec = gb2312()) {
        const QByteArray local = codec->fromUnicode(text);
        if (codec->toUnicode(local) == text)
            return local;
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool writeCode(const QString &path, const QString &text)
{
    return writeWholeFile(path, codeBytes(text));
}

QString baseName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + QLatin1Char('.') : name.left(dot + 1);
}

QByteArray varXml(const QStringList &headers, const QVector<QStringList> &rows)
{
    const QString root = QStringLiteral("宏指令变量");
    const QString var = QStringLiteral("变量");
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    if (rows.isEmpty()) {
        out += QLatin1Char('<') + root + QStringLiteral("/>\n");
        return out.toUtf8();
    }
    out += QLatin1Char('<') + root + QStringLiteral(">\n");
    for (const QStringList &row : rows) {
        out += QLatin1Char('<') + var + QStringLiteral(">\n");
        for (int c = 0; c < headers.size(); ++c)
            out += QLatin1Char('<') + headers.at(c) + QLatin1Char('>') + escaped(row.value(c)) + QStringLiteral("</") +
                   headers.at(c) + QStringLiteral(">\n");
        out += QStringLiteral("</") + var + QStringLiteral(">\n");
    }
    out += QStringLiteral("</") + root + QStringLiteral(">\n");
    return out.toUtf8();
}

} // namespace macrocodefile
