// Two pseudo-terminals joined back to back, as a line bridge, that damages chosen Modbus RTU
// replies on their way from the peer to the program under test: the CRC flipped, the reply cut
// short, two bytes too long, another station's reply, an exception reply, or a few bytes of
// noise in its place and then silence. The requests the program sends pass unchanged; the bridge reads them to know
// which reply answers what.
#ifndef TVN_DAMAGINGBRIDGE_H
#define TVN_DAMAGINGBRIDGE_H

#include "ptypair.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class DamagingBridge
{
public:
    enum class Damage { CrcFlipped, CutShort, TooLong, OtherStation, Exception, Noise };
    static constexpr int kDamages = 6;
    struct Request {
        uint8_t station;
        uint8_t function;
        uint16_t address;
        uint16_t quantity;
    };
    using Pick = std::function<bool(const Request &)>;

    DamagingBridge();
    ~DamagingBridge();
    DamagingBridge(const DamagingBridge &) = delete;
    DamagingBridge &operator=(const DamagingBridge &) = delete;

    const std::string &simulatorPath() const { return m_a.slavePath(); }
    const std::string &peerPath() const { return m_b.slavePath(); }
    bool ok() const { return m_a.isOpen() && m_b.isOpen(); }

    // The reply to the next request that `pick` takes is damaged as `how`, once.
    void damageNext(Pick pick, Damage how);
    // The damage armed last has been done.
    bool damageDone() const { return m_armedDone.load(); }
    // The request the line carried last.
    Request lastRequest()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_last;
    }
    // Besides, every n-th reply is damaged, the kinds of damage in turn (0: none).
    void damageEvery(int n) { m_every = n; }
    // Replies damaged so far, of one kind of damage, and requests seen.
    int damaged() const { return m_damaged.load(); }
    int damaged(Damage how) const { return m_byKind[int(how)].load(); }
    int requests() const { return m_requests.load(); }

    static const char *name(Damage d);

private:
    void copy();
    void fromProgram(const uint8_t *bytes, size_t n);
    void fromPeer(const uint8_t *bytes, size_t n);
    void damage(std::vector<uint8_t> &reply, Damage how) const;

    PtyPair m_a, m_b;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    Pick m_pick;
    Damage m_how = Damage::CrcFlipped;
    std::atomic<bool> m_armedDone{false};
    std::atomic<int> m_every{0};
    std::atomic<int> m_damaged{0};
    std::atomic<int> m_byKind[kDamages] = {};
    std::atomic<int> m_requests{0};
    int m_replies = 0;
    int m_nextKind = 0;
    Request m_last{};
    std::vector<uint8_t> m_request, m_reply;
};

#endif
