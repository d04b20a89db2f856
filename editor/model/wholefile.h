#ifndef WHOLEFILE_H
#define WHOLEFILE_H

#include <QByteArray>
#include <QString>

// Writes `bytes` as the whole content of the file at `path` and says whether all of it arrived.
// A regular file, or one that does not exist yet, is replaced only once every byte is written,
// so a full disk or a failed write leaves what was there. A path that names anything else (a
// device, a pipe) is written in place and never replaced by a file of our own. On failure
// `reason` gets the device's own words ("No space left on device", "Permission denied").
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

#endif
