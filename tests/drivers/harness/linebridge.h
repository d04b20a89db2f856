// Two pseudo-terminals joined back to back: what one end's peer writes, the other's reads. A
// program under test opens one slave end by its path, a peer (a Modbus slave) the other.
#ifndef TVN_LINEBRIDGE_H
#define TVN_LINEBRIDGE_H

#include "ptypair.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

class LineBridge
{
public:
    LineBridge() { m_thread = std::thread([this] { copy(); }); }
    ~LineBridge()
    {
        m_stop = true;
        m_thread.join();
    }
    LineBridge(const LineBridge &) = delete;
    LineBridge &operator=(const LineBridge &) = delete;

    const std::string &simulatorPath() const { return m_a.slavePath(); }
    const std::string &peerPath() const { return m_b.slavePath(); }
    bool ok() const { return m_a.isOpen() && m_b.isOpen(); }

private:
    void copy()
    {
        uint8_t buffer[512];
        while (!m_stop) {
            pollfd f[2] = {{m_a.masterFd(), POLLIN, 0}, {m_b.masterFd(), POLLIN, 0}};
            if (::poll(f, 2, 20) <= 0)
                continue;
            for (int i = 0; i < 2; ++i) {
                if (!(f[i].revents & POLLIN))
                    continue;
                const ssize_t n = ::read(f[i].fd, buffer, sizeof buffer);
                if (n > 0)
                    (void)!::write(f[1 - i].fd, buffer, size_t(n));
            }
        }
    }

    PtyPair m_a, m_b;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

// Polls every 20 ms until done() holds; false when ms milliseconds pass first. A peer on the
// line answers in its own time.
inline bool waitFor(const std::function<bool()> &done, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

#endif
