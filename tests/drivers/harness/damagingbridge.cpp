#include "damagingbridge.h"

#include "driverhost.h"

#include <poll.h>
#include <unistd.h>

namespace {

// The length of the RTU frame that starts the buffer, once its header is in; 0 when not yet
// known, -1 for a function the bridge does not frame.
int requestLength(const std::vector<uint8_t> &b)
{
    if (b.size() < 2)
        return 0;
    switch (b[1]) {
    case 1: case 2: case 3: case 4: case 5: case 6: return 8;
    case 15: case 16: return b.size() < 7 ? 0 : 9 + b[6];
    default: return -1;
    }
}

int replyLength(const std::vector<uint8_t> &b)
{
    if (b.size() < 2)
        return 0;
    if (b[1] & 0x80)
        return 5;
    switch (b[1]) {
    case 1: case 2: case 3: case 4: return b.size() < 3 ? 0 : 5 + b[2];
    case 5: case 6: case 15: case 16: return 8;
    default: return -1;
    }
}

void writeAll(int fd, const uint8_t *bytes, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, bytes, n);
        if (w <= 0)
            return;
        bytes += w;
        n -= size_t(w);
    }
}

} // namespace

DamagingBridge::DamagingBridge()
{
    m_thread = std::thread([this] { copy(); });
}

DamagingBridge::~DamagingBridge()
{
    m_stop = true;
    m_thread.join();
}

const char *DamagingBridge::name(Damage d)
{
    switch (d) {
    case Damage::CrcFlipped: return "CRC flipped";
    case Damage::CutShort: return "cut short";
    case Damage::TooLong: return "too long";
    case Damage::OtherStation: return "another station's";
    case Damage::Exception: return "an exception reply";
    case Damage::Noise: return "noise, then silence";
    }
    return "";
}

void DamagingBridge::damageNext(Pick pick, Damage how)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_pick = std::move(pick);
    m_how = how;
    m_armedDone = false;
}

void DamagingBridge::copy()
{
    uint8_t buffer[512];
    while (!m_stop) {
        pollfd f[2] = {{m_a.masterFd(), POLLIN, 0}, {m_b.masterFd(), POLLIN, 0}};
        if (::poll(f, 2, 20) <= 0)
            continue;
        if (f[0].revents & POLLIN) {
            const ssize_t n = ::read(f[0].fd, buffer, sizeof buffer);
            if (n > 0)
                fromProgram(buffer, size_t(n));
        }
        if (f[1].revents & POLLIN) {
            const ssize_t n = ::read(f[1].fd, buffer, sizeof buffer);
            if (n > 0)
                fromPeer(buffer, size_t(n));
        }
    }
}

void DamagingBridge::fromProgram(const uint8_t *bytes, size_t n)
{
    writeAll(m_b.masterFd(), bytes, n);
    std::lock_guard<std::mutex> hold(m_lock);
    m_request.insert(m_request.end(), bytes, bytes + n);
    for (;;) {
        const int length = requestLength(m_request);
        if (length < 0) {
            m_request.clear();
            return;
        }
        if (length == 0 || m_request.size() < size_t(length))
            return;
        const uint8_t *r = m_request.data();
        m_last = Request{r[0], r[1], uint16_t(r[2] << 8 | r[3]), uint16_t(r[4] << 8 | r[5])};
        ++m_requests;
        // A new request: what the peer had begun to answer before it is not this one's.
        m_reply.clear();
        m_request.erase(m_request.begin(), m_request.begin() + length);
    }
}

void DamagingBridge::fromPeer(const uint8_t *bytes, size_t n)
{
    std::vector<uint8_t> out;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_reply.insert(m_reply.end(), bytes, bytes + n);
        for (;;) {
            const int length = replyLength(m_reply);
            if (length < 0) {
                out.insert(out.end(), m_reply.begin(), m_reply.end());
                m_reply.clear();
                break;
            }
            if (length == 0 || m_reply.size() < size_t(length))
                break;
            std::vector<uint8_t> reply(m_reply.begin(), m_reply.begin() + length);
            m_reply.erase(m_reply.begin(), m_reply.begin() + length);
            bool hurt = false;
            Damage how = m_how;
            if (m_pick && m_pick(m_last)) {
                hurt = true;
                m_pick = nullptr;
                m_armedDone = true;
            } else if (m_every > 0 && ++m_replies % m_every == 0) {
                hurt = true;
                how = Damage(m_nextKind);
                m_nextKind = (m_nextKind + 1) % kDamages;
            }
            if (hurt) {
                damage(reply, how);
                ++m_damaged;
                ++m_byKind[int(how)];
            }
            out.insert(out.end(), reply.begin(), reply.end());
        }
    }
    if (!out.empty())
        writeAll(m_a.masterFd(), out.data(), out.size());
}

void DamagingBridge::damage(std::vector<uint8_t> &reply, Damage how) const
{
    switch (how) {
    case Damage::CrcFlipped: reply.back() ^= 0x5A; return;
    case Damage::CutShort: reply.resize(reply.size() - 3); return;
    case Damage::TooLong: reply.insert(reply.end(), {0x00, 0x00}); return;
    case Damage::OtherStation:
        reply.resize(reply.size() - 2);
        reply[0] = uint8_t(reply[0] + 1);
        reply = withModbusCrc(reply);
        return;
    case Damage::Exception: reply = withModbusCrc({reply[0], uint8_t(reply[1] | 0x80), 0x02}); return;
    case Damage::Noise: reply = {0x5A, 0xA5, 0x3C}; return;
    }
}
