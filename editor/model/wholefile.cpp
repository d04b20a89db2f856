#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "projectfile.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Opens a device or pipe for writing without waiting: a pipe that nobody reads would hold the
// editor at the open for ever, so it is refused ("No such device or address") instead.
bool openInPlace(QFile &file, const QString &path, QString *reason)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // A reader that goes away half way must fail the write, not end the editor.
    static const bool pipesQuiet = [] { return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
    (void)pipesQuiet;
    // Written whole from here: the writes may wait for the reader.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
#else
    (void)path;
    if (file.open(QIODevice::WriteOnly))
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
#endif
}

} // namespace

WholeFileResult writeWholeFileResult(const QString &path, const QByteArray &bytes, QString *reason)
{
    const QFileInfo target(path);
    if (!target.exists() || target.isFile()) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            if (reason)
                *reason = file.errorString();
            return WholeFileResult::OpenFailed;
        }
        switch (ProjectFile::commitWhole(file, bytes, reason)) {
        case ProjectFile::CommitResult::Written: return WholeFileResult::Written;
        case ProjectFile::CommitResult::DiskFull: return WholeFileResult::DiskFull;
        case ProjectFile::CommitResult::WriteFailed: break;
        }
        return WholeFileResult::WriteFailed;
    }
    // A save file would put a plain file in the device's place; the device takes the bytes.
    QFile file(path);
    if (!openInPlace(file, path, reason))
        return WholeFileResult::OpenFailed;
    bool written = file.write(bytes) == bytes.size();
    written = written && file.flush() && file.error() == QFileDevice::NoError;
    const QFileDevice::FileError error = file.error();
    if (written) {
        file.close();
        written = file.error() == QFileDevice::NoError;
    }
    if (written)
        return WholeFileResult::Written;
    if (reason)
        *reason = file.errorString();
    return error == QFileDevice::ResourceError ? WholeFileResult::DiskFull : WholeFileResult::WriteFailed;
}
