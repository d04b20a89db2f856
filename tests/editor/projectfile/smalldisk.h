// A real, small file system for one test: a tmpfs mounted over a folder in a mount namespace
// of the test's own thread, so that nothing outside the test sees it and it goes with the
// test process, however that ends. Mounting needs the right to make a mount namespace; where
// it is missing the disk says why and the test skips.
#ifndef SMALLDISK_H
#define SMALLDISK_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk
{
public:
    SmallDisk(const QString &folder, int kilobytes)
    {
        QDir().mkpath(folder);
        if (unshare(CLONE_NEWNS) != 0) {
            why = QStringLiteral("no mount namespace: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        // Nothing mounted here reaches the namespace the test was started in.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why = QStringLiteral("mounts stay shared: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (mount("tvn-small-disk", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
            why = QStringLiteral("no tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_folder = folder;
    }
    ~SmallDisk()
    {
        if (!m_folder.isEmpty())
            umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return !m_folder.isEmpty(); }
    QString path(const QString &name) const { return m_folder + QLatin1Char('/') + name; }

    // Writes a filler file until the file system has no room left; true when a write was
    // refused for want of space.
    bool fill() const
    {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        char block[4096];
        std::memset(block, 'f', sizeof block);
        int error = 0;
        for (;;) {
            if (::write(fd, block, sizeof block) < 0) {
                error = errno;
                break;
            }
        }
        ::close(fd);
        return error == ENOSPC;
    }

    QString why;

private:
    QString m_folder;
};

#endif
