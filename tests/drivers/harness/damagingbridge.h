// Two pseudo-terminals joined back to back, as a line bridge, that damages chosen replies on
// their way from the peer to the program under test: the CRC or sum check flipped, the reply cut
// short, two bytes too long, another station's reply, a refusal (a Modbus exception reply, an FX
// NAK), or a few bytes of noise in its place and then silence. The requests the program sends
// pass unchanged; the bridge reads them to know which reply answers what. It frames Modbus RTU,
// the FX computer link (ASCII format 1, no CR/LF) and the FX programming port.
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
    // The line's protocol; the programming port's two families place their devices apart.
    enum class Framing { ModbusRtu, FxLink, FxPort3U, FxPort2N };
    // A Modbus request by its station, function, address and quantity. An FX request by its
    // station (computer link only), its command ("WR", "BW" ...; "E00", "E10", "E7" ...), whether
    // it writes, and the device it starts at: 'D' or 'M' and the element (for a programming-port
    // read of bits, the first bit of the bytes it reads); another device is area 0.
    struct Request {
        uint8_t station;
        uint8_t function;
        uint16_t address;
        uint16_t quantity;
        std::string command = {};
        bool write = false;
        char area = 0;
        int element = -1;
    };
    using Pick = std::function<bool(const Request &)>;

    explicit DamagingBridge(Framing framing = Framing::ModbusRtu);
    ~DamagingBridge();
    DamagingBridge(const DamagingBridge &) = delete;
    DamagingBridge &operator=(const DamagingBridge &) = delete;

    const std::string &simulatorPath() const { return m_a.slavePath(); }
    const std::string &peerPath() const { return m_b.slavePath(); }
    // The peer's end, opened raw, for a peer that serves a descriptor.
    int peerFd() const { return m_b.slaveFd(); }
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

    const char *name(Damage d) const;
    // Whether the protocol can carry the damage on a reply to a write or to a read: an FX
    // acknowledgement has no sum check, and the programming port names no station.
    bool carries(Damage d, bool toWrite) const;

private:
    void copy();
    void fromProgram(const uint8_t *bytes, size_t n);
    void fromPeer(const uint8_t *bytes, size_t n);
    void damage(std::vector<uint8_t> &reply, Damage how) const;
    void damageFx(std::vector<uint8_t> &reply, Damage how) const;
    int requestLength(const std::vector<uint8_t> &b) const;
    int replyLength(const std::vector<uint8_t> &b) const;
    Request request(const std::vector<uint8_t> &frame) const;

    Framing m_framing;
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
