#include "recipecsv.h"

#include "addresscsv.h"

namespace {

const char *const kLabels[] = {"名称:", "描述:", "配方长度:", "配方总数:", "数据类型:", "是否写配方到PLC:",
                               "写入地址:", "是否从PLC中读配方:", "是否与写地址相同:", "读取地址:"};
constexpr int kLabelLines = 10;
// The name line's longest text, label included: "名称:" and 17 characters.
constexpr int kNameLineLength = 20;

QString label(int line)
{
    return QString::fromUtf8(kLabels[line]);
}

// A table line: every field followed by a comma, as a spreadsheet writes a row.
QString tableLine(const QStringList &fields)
{
    return csvLine(fields + QStringList(QString()), QString());
}

const QStringList &recordAt(const QVector<QStringList> &records, int line)
{
    static const QStringList none;
    return line < records.size() ? records.at(line) : none;
}

// A label line's text: its fields run together, so the commas a spreadsheet appends vanish and
// an unquoted comma inside a value drops out. False when the line has no colon.
bool labelText(const QVector<QStringList> &records, int line, QString *text, bool firstFieldOnly = false)
{
    const QStringList &fields = recordAt(records, line);
    *text = firstFieldOnly ? fields.value(0) : fields.join(QString());
    return text->contains(QLatin1Char(':'));
}

// The first five lines hold exactly one colon, their value after it.
bool singleColonValue(const QVector<QStringList> &records, int line, QString *value, bool firstFieldOnly = false)
{
    QString text;
    if (!labelText(records, line, &text, firstFieldOnly) || text.count(QLatin1Char(':')) != 1)
        return false;
    *value = text.mid(text.indexOf(QLatin1Char(':')) + 1);
    return true;
}

// The flag and address lines: the value runs from the first colon to the next one or the end.
bool flagLineValue(const QVector<QStringList> &records, int line, QString *value)
{
    QString text;
    if (!labelText(records, line, &text))
        return false;
    *value = text.section(QLatin1Char(':'), 1, 1);
    return true;
}

int number(const QString &value)
{
    bool ok = false;
    const int n = value.toInt(&ok, 10);
    return ok ? n : 0;
}

} // namespace

QByteArray writeRecipeCsv(const RecipeCsvGroup &g)
{
    const QString values[kLabelLines] = {
        g.name, g.description, QString::number(g.length), QString::number(g.count), g.dataTypeText,
        QString::number(g.writeToPlc ? 1 : 0), g.writeAddr, QString::number(g.readFromPlc ? 1 : 0),
        QString::number(g.sameAddr ? 1 : 0), g.readAddr};
    QString text;
    const QLatin1String crlf("\r\n");
    for (int i = 0; i < kLabelLines; ++i)
        text += csvLine({label(i) + values[i]});
    text += tableLine(g.names) + crlf;
    for (const QStringList &row : g.rows)
        text += tableLine(row) + crlf;
    return encodeCsvText(text);
}

QVector<QStringList> splitCsvRecords(const QString &text)
{
    QVector<QStringList> records = parseCsv(text);
    // An empty line is no record at all for the table's checks.
    for (QStringList &record : records) {
        if (record.size() == 1 && record.first().isEmpty())
            record.clear();
    }
    return records;
}

RecipeCsvError readRecipeCsvHead(const QVector<QStringList> &records, const QStringList &typeItems,
                                 RecipeCsvGroup *g, int *dataType)
{
    // The name is the first field alone: what a spreadsheet puts after it is not the name's.
    // With its label it holds at most 20 characters, and exactly one colon.
    const QString nameLine = recordAt(records, 0).value(0);
    if (nameLine.size() > kNameLineLength)
        return RecipeCsvError::NameTooLong;
    if (!singleColonValue(records, 0, &g->name, true))
        return RecipeCsvError::Name;
    if (!singleColonValue(records, 1, &g->description))
        return RecipeCsvError::Description;
    QString length, count;
    if (!singleColonValue(records, 2, &length) || !singleColonValue(records, 3, &count))
        return RecipeCsvError::Size;
    g->length = number(length);
    g->count = number(count);
    const bool typed = singleColonValue(records, 4, &g->dataTypeText);
    *dataType = typed ? int(typeItems.indexOf(g->dataTypeText)) : -1;
    if (*dataType < 0)
        return RecipeCsvError::DataType;
    QString write;
    if (!flagLineValue(records, 5, &write))
        return RecipeCsvError::Damaged;
    g->writeToPlc = number(write) == 1;
    if (!recordAt(records, 6).join(QString()).contains(label(6)))
        return RecipeCsvError::Damaged;
    flagLineValue(records, 6, &g->writeAddr);
    QString read;
    g->readFromPlcGiven = flagLineValue(records, 7, &read);
    if (g->readFromPlcGiven) {
        const int v = number(read);
        if (v != 0 && v != 1)
            return RecipeCsvError::Damaged;
        g->readFromPlc = v == 1;
    }
    QString same;
    if (!flagLineValue(records, 8, &same) || (number(same) != 0 && number(same) != 1))
        return RecipeCsvError::Damaged;
    g->sameAddr = number(same) == 1;
    if (!flagLineValue(records, 9, &g->readAddr))
        return RecipeCsvError::Damaged;
    return RecipeCsvError::None;
}

RecipeCsvError readRecipeCsvTable(const QVector<QStringList> &records, int columns, int rows, RecipeCsvGroup *g)
{
    const QStringList &names = recordAt(records, kLabelLines);
    QStringList readNames;
    for (int c = 0; c < columns; ++c) {
        if (names.value(c).isEmpty())
            return RecipeCsvError::Damaged;
        readNames << names.at(c);
    }
    QVector<QStringList> readRows;
    for (int r = 0; r < rows; ++r) {
        const QStringList &line = recordAt(records, kLabelLines + 1 + r);
        if (line.isEmpty())
            return RecipeCsvError::Damaged;
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << line.value(c);
        readRows << row;
    }
    g->names = readNames;
    g->rows = readRows;
    return RecipeCsvError::None;
}
