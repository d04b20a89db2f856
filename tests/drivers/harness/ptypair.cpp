/*
 * Opens both ends of a pseudo-terminal in the constructor, where a failed step records an error
 * and returns early, and closes whatever was opened in the destructor.
 */
#include "ptypair.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        m_error = std::string("posix_openpt: ") + std::strerror(errno);
        return;
    }
    const char *name = ::ptsname(m_master);
    if (!name) {
        m_error = "ptsname failed";
        return;
    }
    // ptsname may return static storage that a later call overwrites, so the path is copied.
    m_slavePath = name;
    // Keeping the slave end open means the master never sees a hang-up between peers.
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        m_error = std::string("open slave: ") + std::strerror(errno);
        return;
    }
    // Raw mode stops echo and newline translation from altering binary frames.
    termios t;
    if (::tcgetattr(m_slave, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
    }
}

PtyPair::~PtyPair()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}
