#ifndef MACROCODEFILE_H
#define MACROCODEFILE_H

#include <QString>
#include <QStringList>
#include <QVector>

// The files of the macro editor's import and export: code files in GB2312 (a byte-order mark
// at the start chooses its own encoding instead), and the variable table as XML. Both are
// written through the editor's one whole-file writer.
namespace macrocodefile {

// The whole file as text, line ends untouched; false when it cannot be read.
bool readCode(const QString &path, QString *text);
// The bytes a code file holds: the text in GB2312, or, when it holds a character GB2312 has
// not, in UTF-8 behind a byte-order mark.
QByteArray codeBytes(const QString &text);
// Replaces the file with codeBytes(text); false when it cannot be written whole.
bool writeCode(const QString &path, const QString &text);
// The exported file's name without its folder and without what follows its last dot, the
// dot kept: "pump.txt" gives "pump.", "a.b.txt" "a.b."; a name without a dot gets one.
QString baseName(const QString &path);
// The variable file: UTF-8, one line each for the declaration, the root's tags, each variable's
// tags and each field; field elements are named by the headers.
QByteArray varXml(const QStringList &headers, const QVector<QStringList> &rows);

} // namespace macrocodefile

#endif
