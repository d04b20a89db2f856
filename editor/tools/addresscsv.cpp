#include "addresscsv.h"

#include <QTextCodec>

#include "gb2312codec.h"

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";

// Where the line that starts at `from` ends: its first line break or the end of the text.
int lineEnd(const QString &text, int from)
{
    int end = from;
    while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
        ++end;
    return end;
}

QString csvField(const QString &field)
{
    // A quote inside a text is read as the text's own; only one that opens the field would be
    // taken for quoting.
    if (!field.contains(QLatin1Char(',')) && !field.startsWith(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString csvLine(const QStringList &fields, const QString &lineEnd)
{
    QStringList out;
    for (const QString &field : fields)
        out << csvField(field);
    return out.join(QLatin1Char(',')) + lineEnd;
}

QVector<QStringList> parseCsv(const QString &text, const RecordStart &startsRecord)
{
    QVector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool plainField = false; // the current field's opening quote is taken as a character
    bool started = false;    // something of the current record has been read
    int fieldStart = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
                continue;
            }
            if (c != QLatin1Char('"')) {
                const bool lineBreak = c == QLatin1Char('\r') || c == QLatin1Char('\n');
                int next = i + 1;
                if (c == QLatin1Char('\r') && next < n && text[next] == QLatin1Char('\n'))
                    ++next;
                // A line the file's own records begin with ends the record before it, whatever
                // quote was left open there: it was a text that opens with a quote.
                const bool recordBegins = lineBreak && startsRecord && next < n
                    && startsRecord(int(records.size()) + 1, text.mid(next, lineEnd(text, next) - next));
                if (i + 1 < n && !recordBegins) {
                    field += c;
                    continue;
                }
            } else if (i + 1 == n || text[i + 1] == QLatin1Char(',') || text[i + 1] == QLatin1Char('\r') ||
                       text[i + 1] == QLatin1Char('\n')) {
                quoted = false;
                continue;
            }
            // A quote that closes nothing (text follows it, or the file ends inside the field):
            // the field was a plain text that begins with a quote, as a file written without
            // quoting holds it. It is read again from its start, every character as it stands.
            quoted = false;
            plainField = true;
            field.clear();
            i = fieldStart - 1;
            continue;
        }
        if (c == QLatin1Char('"') && field.isEmpty() && !plainField && i == fieldStart) {
            // Only a quote that opens a field quotes it; one inside a text ("7\" panel") is
            // part of the text.
            quoted = true;
            started = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            plainField = false;
            fieldStart = i + 1;
            started = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            record << field;
            records << record;
            record.clear();
            field.clear();
            plainField = false;
            fieldStart = i + 1;
            started = false;
        } else {
            field += c;
            started = true;
        }
    }
    if (started) {
        record << field;
        records << record;
    }
    return records;
}

QByteArray encodeCsvText(const QString &text)
{
    if (Gb2312Codec::codec()->canEncode(text))
        return Gb2312Codec::fromUnicode(text);
    return QByteArray(kUtf8Mark) + text.toUtf8();
}

QString decodeCsvText(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return QString::fromUtf8(bytes.mid(3));
    return Gb2312Codec::toUnicode(bytes);
}
