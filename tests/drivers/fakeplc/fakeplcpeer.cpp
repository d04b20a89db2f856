/*
 * Plays the PLC end of a serial line on a background thread, which polls the descriptor and hands
 * each byte read to receive(). Answers go back through reply(), which can swallow a set number of
 * them to imitate a silent station. The free functions convert the hex text and octal numbering
 * used in frames.
 */
#include "fakeplcpeer.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

FakePlcPeer::~FakePlcPeer()
{
    stop();
}

void FakePlcPeer::start(int fd)
{
    // Assigning to a std::thread that is still joinable ends the program, so an earlier run is
    // joined first, before the descriptor changes.
    stop();
    m_fd = fd;
    m_stop = false;
    m_thread = std::thread(&FakePlcPeer::serve, this);
}

void FakePlcPeer::stop()
{
    m_stop = true;
    // The check makes a second stop, or one before any start, harmless.
    if (m_thread.joinable())
        m_thread.join();
}

void FakePlcPeer::serve()
{
    uint8_t chunk[256];
    while (!m_stop) {
        pollfd p = {m_fd, POLLIN, 0};
        // The 20 ms timeout bounds how long an idle line delays stop().
        if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
            continue;
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        for (ssize_t i = 0; i < n; ++i)
            receive(chunk[i]);
    }
}

void FakePlcPeer::reply(const PlcBytes &bytes)
{
    // Each lost reply uses up one count: with 2 set, two answers vanish and the third is sent.
    if (m_lostReplies > 0) {
        --m_lostReplies;
        return;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop resumes after those already sent.
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

void appendHex(PlcBytes &out, unsigned value, int digits)
{
    // Highest digit first; bits beyond the requested digits are dropped, so 0x1A3 in two digits
    // gives "A3".
    for (int i = digits - 1; i >= 0; --i)
        out.push_back(uint8_t("0123456789ABCDEF"[(value >> (4 * i)) & 0xF]));
}

// Returns -1 at the first character that is not an upper-case hex digit.
long readHex(const uint8_t *text, int digits)
{
    long value = 0;
    for (int i = 0; i < digits; ++i) {
        const uint8_t c = text[i];
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            return -1;
        value = value * 16 + v;
    }
    return value;
}

// Reads the decimal digits as octal: 17 gives 7 + 1 * 8 = 15.
int octalToIndex(int written)
{
    int value = 0;
    int scale = 1;
    while (written > 0) {
        value += (written % 10) * scale;
        written /= 10;
        scale *= 8;
    }
    return value;
}
