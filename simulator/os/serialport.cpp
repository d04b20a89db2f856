/*
 * Runs each serial port as a slot of g_ports holding a descriptor, a reader thread and a pipe that
 * wakes that thread. Opening claims and configures the device, then starts the reader, which
 * gathers bytes into chunks for the receive callback until the pipe is written or the line fails.
 * Closing writes the pipe, joins the reader and only then closes the descriptors, so the reader
 * never polls a closed or reused one. Writing and changing line settings use the descriptor
 * without the lock, so they must not overlap a close of the same port.
 */
#include "serialport.h"

// termios2 carries any bit rate (the panel's 187500 has no B constant); it cannot be mixed
// with <termios.h>, so the raw mode is set field by field here.
#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

struct Port {
    // Negative marks the port closed; closeLocked restores that as its last step.
    int fd = -1;
    int stopPipe[2] = {-1, -1};
    std::thread reader;
    std::atomic<bool> stop{false};
    SerialReceiveFn receive = nullptr;
};

Port g_ports[SERIAL_PORTS];
std::mutex g_portLock;  // opening and closing; reads and writes never take it
std::atomic<int> g_readIntervalMs{SERIAL_READ_INTERVAL_MS};

bool validPort(int port)
{
    return port >= 0 && port < SERIAL_PORTS;
}

enum class Wait { Bytes, Quiet, Stop };

// Waits until the line has bytes, the stop pipe is written or (ms >= 0) ms pass. A line without
// a peer (a pseudo-terminal whose other end closed) has nothing to read: it counts as quiet, and
// with no time limit it is looked at again every read interval.
Wait waitLine(int fd, int stopFd, int ms)
{
    for (;;) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        const int r = ::poll(fds, 2, ms);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return Wait::Stop;
        }
        if (r == 0)
            return Wait::Quiet;
        // Stop outranks bytes when both are ready. POLLHUP is not tested here, because a hung-up
        // line may still hold bytes to read.
        if (fds[1].revents || fds[0].revents & (POLLERR | POLLNVAL))
            return Wait::Stop;
        if (fds[0].revents & POLLIN)
            return Wait::Bytes;
        // Hung up without bytes.
        if (ms >= 0)
            return Wait::Quiet;
        // POLLHUP is reported unasked, so polling the line again would return at once and spin;
        // waiting on the pipe alone paces the loop and still ends it promptly on a close.
        pollfd s{stopFd, POLLIN, 0};
        if (::poll(&s, 1, SERIAL_READ_INTERVAL_MS) > 0)
            return Wait::Stop;
    }
}

// One chunk as the panel's read takes it: the bytes that arrive until the read interval passes
// without a new one, or until it holds SERIAL_CHUNK_BYTES.
void readerLoop(int port, int fd, int stopFd)
{
    Port &p = g_ports[port];
    uint8_t chunk[SERIAL_CHUNK_BYTES];
    for (;;) {
        if (waitLine(fd, stopFd, -1) != Wait::Bytes)
            return;
        int got = 0;
        bool stop = false;
        for (;;) {
            // The descriptor does not block: 0 or EAGAIN just leads to another wait. With 250
            // bytes held, at most 6 more are asked for, so a burst of 300 arrives as 256 and then
            // 44.
            const ssize_t n = ::read(fd, chunk + got, size_t(SERIAL_CHUNK_BYTES - got));
            if (n > 0)
                got += int(n);
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                stop = true;
            if (stop || got >= SERIAL_CHUNK_BYTES)
                break;
            const Wait w = waitLine(fd, stopFd, g_readIntervalMs.load());
            if (w == Wait::Stop)
                stop = true;
            if (w != Wait::Bytes)
                break;
        }
        // Bytes gathered before a stop or read error are still delivered, so this can run while
        // closeLocked waits in join. The callback must therefore not open or close its own port.
        if (got > 0 && p.receive)
            p.receive(port, chunk, got);
        if (stop)
            return;
    }
}

bool applyLine(int fd, const SerialLine &line)
{
    termios2 t{};
    if (::ioctl(fd, TCGETS2, &t) != 0)
        return false;
    t.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON |
                           IXOFF | IXANY | INPCK);
    t.c_oflag &= ~tcflag_t(OPOST);
    t.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CBAUD);
    // BOTHER makes the driver take the rate from c_ispeed and c_ospeed instead of the CBAUD bits
    // cleared above. CLOCAL ignores the modem control lines.
    t.c_cflag |= CREAD | CLOCAL | BOTHER | (line.dataBits == 7 ? CS7 : CS8);
    if (line.stopBits == 2)
        t.c_cflag |= CSTOPB;
    if (line.parity == 'E' || line.parity == 'O')
        t.c_cflag |= PARENB;
    if (line.parity == 'O')
        t.c_cflag |= PARODD;
    t.c_ispeed = speed_t(line.baud);
    t.c_ospeed = speed_t(line.baud);
    // With both at 0 a read returns at once with what is there; poll() does all the timing.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return ::ioctl(fd, TCSETS2, &t) == 0;
}

// The caller holds g_portLock.
void closeLocked(Port &p)
{
    if (p.fd < 0)
        return;
    p.stop = true;
    // Nobody reads this byte, so the pipe stays readable and every later poll of the reader sees
    // it.
    if (p.stopPipe[1] >= 0) {
        const char b = 1;
        (void)!::write(p.stopPipe[1], &b, 1);
    }
    // Also collects a reader that ended by itself after a line error; until then its port still
    // counts as open.
    if (p.reader.joinable())
        p.reader.join();
    ::close(p.fd);
    for (int &e : p.stopPipe) {
        if (e >= 0)
            ::close(e);
        e = -1;
    }
    p.fd = -1;
}

}  // namespace

const char *SerialPort_Path(int comNumber, char *buffer, size_t size)
{
    char name[32];
    std::snprintf(name, sizeof name, "TOLVANE_COM%d", comNumber);
    const char *v = std::getenv(name);
    if (v && *v)
        std::snprintf(buffer, size, "%s", v);
    else
        std::snprintf(buffer, size, "/dev/ttyS%d", comNumber - 1);
    return buffer;
}

void SerialPort_SetReadInterval(int ms)
{
    g_readIntervalMs = ms > 0 ? ms : SERIAL_READ_INTERVAL_MS;
}

int SerialPort_ReadInterval()
{
    return g_readIntervalMs.load();
}

bool SerialPort_Open(int port, const char *path, const SerialLine &line, SerialReceiveFn receive,
                     const char **failedCall)
{
    const char *dummy;
    const char **failed = failedCall ? failedCall : &dummy;
    if (!validPort(port) || !path) {
        errno = EINVAL;
        *failed = "open()";
        return false;
    }
    std::lock_guard<std::mutex> lk(g_portLock);
    Port &p = g_ports[port];
    // The old descriptor holds TIOCEXCL, which can make reopening the same device fail with EBUSY.
    closeLocked(p);
    const int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *failed = "open()";
        return false;
    }
    if (::ioctl(fd, TIOCEXCL) != 0) {
        // close() may overwrite errno, which the caller reads.
        const int e = errno;
        ::close(fd);
        errno = e;
        *failed = "ioctl(TIOCEXCL)";
        return false;
    }
    if (!applyLine(fd, line)) {
        const int e = errno;
        ::close(fd);
        errno = e;
        *failed = "tcsetattr()";
        return false;
    }
    ::ioctl(fd, TCFLSH, TCIOFLUSH);
    if (::pipe2(p.stopPipe, O_CLOEXEC) != 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
        *failed = "pipe()";
        return false;
    }
    p.fd = fd;
    p.stop = false;
    // Must be set before the thread starts, since readerLoop reads it without a lock.
    p.receive = receive;
    p.reader = std::thread(readerLoop, port, fd, p.stopPipe[0]);
    return true;
}

bool SerialPort_SetLine(int port, const SerialLine &line)
{
    if (!validPort(port) || g_ports[port].fd < 0) {
        errno = EBADF;
        return false;
    }
    return applyLine(g_ports[port].fd, line);
}

int SerialPort_Write(int port, const uint8_t *bytes, int count)
{
    if (!validPort(port) || g_ports[port].fd < 0) {
        errno = EBADF;
        return -1;
    }
    const int fd = g_ports[port].fd;
    // One deadline covers the whole call: 8 bytes get 2000 + 8 * 500 = 6000 ms.
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(2000 + 500 * (count > 0 ? count : 0));
    int done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, bytes + done, size_t(count - done));
        if (n > 0) {
            done += int(n);
            continue;
        }
        // An error after a partial write reports the bytes already taken, such as 5 of 8, rather
        // than -1.
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return done > 0 ? done : -1;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // The output queue is full: sleep until it has room or the time is up. The result is not
        // needed, as the next write shows the state.
        pollfd w{fd, POLLOUT, 0};
        ::poll(&w, 1, int(left.count()));
    }
    return done;
}

void SerialPort_Close(int port)
{
    if (!validPort(port))
        return;
    std::lock_guard<std::mutex> lk(g_portLock);
    closeLocked(g_ports[port]);
}

bool SerialPort_IsOpen(int port)
{
    return validPort(port) && g_ports[port].fd >= 0;
}
