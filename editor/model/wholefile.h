#ifndef WHOLEFILE_H
#define WHOLEFILE_H

#include <QByteArray>
#include <QString>

// How a whole-file write ended: the file could not be opened for writing (a bad path, a
// read-only place), the disk ran full, or the write failed on the way.
enum class WholeFileResult { Written, OpenFailed, DiskFull, WriteFailed };

// Writes `bytes` as the whole content of the file at `path`: every save and export of the
// editor goes through here. A regular file, or one that does not exist yet, is replaced only
// once every byte is written, so a full disk or a failed write leaves what was there. A path
// that names anything else (a device, a pipe) is written in place and never replaced by a
// file of our own. On failure `reason` gets the device's own words ("No space left on
// device", "Permission denied").
WholeFileResult writeWholeFileResult(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
inline bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr)
{
    return writeWholeFileResult(path, bytes, reason) == WholeFileResult::Written;
}

#endif
