#ifndef FILEMD5_H
#define FILEMD5_H

#include <QByteArray>
#include <QString>

// The MD5 digest of a whole file as 16 raw bytes, read in pieces of at most 4096 bytes up to
// the size the file has when it is opened; an empty array (and a debug line) when the file
// cannot be opened. An empty file gives the digest of no data.
QByteArray fileMd5(const QString &path);

// Whether the file still is what a digest was recorded for: false for an empty expected
// digest (nothing recorded; the file is not read), a file that cannot be read, or any
// difference; true only when the file's digest equals the expected one byte for byte. The
// download uses it on the compiled archive (CompileFileNames::LOADTVN_FILE under the program
// folder) before it sends the archive.
bool compiledFileMd5(const QByteArray &expected, const QString &path);

#endif
