#ifndef ADDRESSCSV_H
#define ADDRESSCSV_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The comma-separated text of the files the address-use table and the text list write. A field
// that holds a comma, a double quote or a line break is written in double quotes with its
// quotes doubled, so names, addresses and texts of any content come back as they went out;
// lines end with CR LF unless told otherwise. The files' bytes are GB2312.
QString csvLine(const QStringList &fields, const QString &lineEnd = QStringLiteral("\r\n"));
// Splits a whole file's text into records of fields. Quoted fields may hold commas, doubled
// quotes and line breaks; a line break ends a record (CR LF, LF or CR alone), an empty line is a
// record of one empty field, and the break after the last record starts none.
QVector<QStringList> parseCsv(const QString &text);

// The bytes of a CSV file's text: GB2312, as panels and spreadsheets on Chinese systems read
// it, when GB2312 holds every character; otherwise UTF-8 after a byte-order mark, so that no
// text turns into question marks. decodeCsvText reads either form back.
QByteArray encodeCsvText(const QString &text);
QString decodeCsvText(const QByteArray &bytes);

#endif
