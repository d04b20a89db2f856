#ifndef ADDRESSCSV_H
#define ADDRESSCSV_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The comma-separated text of the files the address-use table and the text list write. Fields
// are written as they are, but one that holds a comma or a line break, or that begins with a
// double quote, is written in double quotes with its quotes doubled, so names, addresses and
// texts of any content come back as they went out; lines end with CR LF unless told otherwise.
// The files' bytes are GB2312.
QString csvLine(const QStringList &fields, const QString &lineEnd = QStringLiteral("\r\n"));
// Whether the line of the text that follows a line break begins record number `record` (0 the
// first) of the file, as the file's own layout tells.
using RecordStart = std::function<bool(int record, const QString &line)>;
// Splits a whole file's text into records of fields. Quoted fields may hold commas, doubled
// quotes and line breaks; a line break ends a record (CR LF, LF or CR alone), an empty line is a
// record of one empty field, and the break after the last record starts none. A quote that is
// not closed before the end of the text, or before a line that `startsRecord` takes for the
// next record's, quotes nothing: that field is read as it stands, up to its line's end.
QVector<QStringList> parseCsv(const QString &text, const RecordStart &startsRecord = {});

// The bytes of a CSV file's text: GB2312, as panels and spreadsheets on Chinese systems read
// it, when GB2312 holds every character; otherwise UTF-8 after a byte-order mark, so that no
// text turns into question marks. decodeCsvText reads either form back.
QByteArray encodeCsvText(const QString &text);
QString decodeCsvText(const QByteArray &bytes);

#endif
