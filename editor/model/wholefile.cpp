#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "projectfile.h"

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    const QFileInfo target(path);
    if (!target.exists() || target.isFile()) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            if (reason)
                *reason = file.errorString();
            return false;
        }
        return ProjectFile::commitWhole(file, bytes, reason) == ProjectFile::CommitResult::Written;
    }
    // A save file would put a plain file in the device's place; the device takes the bytes.
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    written = written && file.write(bytes) == bytes.size();
    written = written && file.flush() && file.error() == QFileDevice::NoError;
    if (written) {
        file.close();
        written = file.error() == QFileDevice::NoError;
    }
    if (!written && reason)
        *reason = file.errorString();
    return written;
}
