#include "compilemarker.h"

#include "compilefilenames.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The markers this editor made and still holds, by absolute path: the open file that carries
// the lock. The compile thread, the download dialog and the GUI thread all remove markers.
QMutex g_heldMutex;
QHash<QString, int> g_held;

QString markerPath(const QString &path)
{
    return QFileInfo(path.isEmpty() ? QString::fromLatin1(CompileFileNames::COMPILE_MARKER) : path)
        .absoluteFilePath();
}

void letGo(const QString &absolute)
{
    const auto it = g_held.find(absolute);
    if (it == g_held.end())
        return;
    ::close(it.value());
    g_held.erase(it);
}

} // namespace

namespace CompileMarker {

bool exists(const QString &path)
{
    return QFile::exists(markerPath(path));
}

bool isHeld(const QString &path)
{
    const QString absolute = markerPath(path);
    QMutexLocker lock(&g_heldMutex);
    if (g_held.contains(absolute)) {
        if (QFile::exists(absolute))
            return true;
        letGo(absolute); // removed by a part that does not hold it
    }
    const QByteArray local = QFile::encodeName(absolute);
    const int fd = ::open(local.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        // Absent, or there but unreadable: an unreadable one cannot be told dead, so it warns.
        return errno != ENOENT;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    if (!held)
        QFile::remove(absolute);
    return held;
}

void create(const QString &path)
{
    const QString absolute = markerPath(path);
    QMutexLocker lock(&g_heldMutex);
    letGo(absolute);
    const QByteArray local = QFile::encodeName(absolute);
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Another live editor holds it: the marker is that editor's, not this one's.
        ::close(fd);
        return;
    }
    g_held.insert(absolute, fd);
}

void remove(const QString &path)
{
    const QString absolute = markerPath(path);
    QMutexLocker lock(&g_heldMutex);
    QFile::remove(absolute);
    letGo(absolute);
}

} // namespace CompileMarker
