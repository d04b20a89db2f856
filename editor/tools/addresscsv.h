#ifndef ADDRESSCSV_H
#define ADDRESSCSV_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The comma-separated text of the address-use table's file. A field that holds a comma, a
// double quote or a line break is written in double quotes with its quotes doubled, so names
// and addresses of any content come back as they went out; lines end with CR LF. The file's
// bytes are GB2312.
QString csvLine(const QStringList &fields);
// Splits a whole file's text into records of fields. Quoted fields may hold commas, doubled
// quotes and line breaks; a line break ends a record (CR LF, LF or CR alone), an empty line is a
// record of one empty field, and the break after the last record starts none.
QVector<QStringList> parseCsv(const QString &text);

#endif
