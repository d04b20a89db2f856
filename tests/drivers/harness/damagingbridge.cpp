/*
 * Sits between a program and its peer on two pseudo-terminals and spoils chosen replies on the way
 * back. One thread copies both directions: requests pass at once and are decoded into m_last,
 * while replies are held until a frame is whole. A reply is damaged when the armed pick accepts
 * the request it answers, or in turn by a fixed interval. Each framing has its own rules for
 * finding the end of a frame, and m_lock guards the state shared with the test's thread.
 */
#include "damagingbridge.h"

#include "driverhost.h"

#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace {

enum : uint8_t { STX = 0x02, ETX = 0x03, ENQ = 0x05, ACK = 0x06, NAK = 0x15 };

// The length of the RTU frame that starts the buffer, once its header is in; 0 when not yet
// known, -1 for a function the bridge does not frame.
int modbusRequestLength(const std::vector<uint8_t> &b)
{
    if (b.size() < 2)
        return 0;
    switch (b[1]) {
    // Station, function, two 16-bit fields and the CRC.
    case 1: case 2: case 3: case 4: case 5: case 6: return 8;
    // b[6] is the number of data bytes: two registers make it 4 and the frame 9 + 4 = 13 bytes.
    case 15: case 16: return b.size() < 7 ? 0 : 9 + b[6];
    default: return -1;
    }
}

int modbusReplyLength(const std::vector<uint8_t> &b)
{
    if (b.size() < 2)
        return 0;
    // The high bit marks an exception: station, function, code and CRC.
    if (b[1] & 0x80)
        return 5;
    switch (b[1]) {
    // b[2] counts the data bytes, so two registers give 5 + 4 = 9.
    case 1: case 2: case 3: case 4: return b.size() < 3 ? 0 : 5 + b[2];
    case 5: case 6: case 15: case 16: return 8;
    default: return -1;
    }
}

// Reads upper-case hexadecimal digits and gives -1 on any other character. The caller makes sure
// that at + digits lies within the buffer.
long hexAt(const std::vector<uint8_t> &b, size_t at, int digits)
{
    long v = 0;
    for (int i = 0; i < digits; ++i) {
        const uint8_t c = b[at + size_t(i)];
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

void putHex(std::vector<uint8_t> &b, size_t at, unsigned v)
{
    static const char digits[] = "0123456789ABCDEF";
    b[at] = uint8_t(digits[(v >> 4) & 15]);
    b[at + 1] = uint8_t(digits[v & 15]);
}

// An STX ... ETX frame with its two sum characters: its length once the ETX is in.
int etxFrameLength(const std::vector<uint8_t> &b)
{
    // Starts after the STX. With the ETX at index 5 the frame has 6 bytes and two sum characters,
    // 8 in all; the sum may not have arrived yet, so callers compare with the buffer's size.
    for (size_t i = 1; i < b.size(); ++i)
        if (b[i] == ETX)
            return int(i) + 3;
    return 0;
}

// The sum characters of an STX ... ETX frame set again over what it now holds.
void resum(std::vector<uint8_t> &frame)
{
    unsigned s = 0;
    // The sum runs from the byte after the STX through the ETX and leaves out the two characters
    // it is stored in.
    for (size_t i = 1; i + 2 < frame.size(); ++i)
        s += frame[i];
    putHex(frame, frame.size() - 2, s & 0xFF);
}

void writeAll(int fd, const uint8_t *bytes, size_t n)
{
    // One write may take only part of the bytes, hence the loop. An error ends it and the rest is
    // not sent.
    while (n > 0) {
        const ssize_t w = ::write(fd, bytes, n);
        if (w <= 0)
            return;
        bytes += w;
        n -= size_t(w);
    }
}

} // namespace

DamagingBridge::DamagingBridge(Framing framing) : m_framing(framing)
{
    // Started in the body, when the terminals and the lock that copy() uses have been constructed.
    m_thread = std::thread([this] { copy(); });
}

DamagingBridge::~DamagingBridge()
{
    m_stop = true;
    // copy() sees the flag after its poll, which waits at most 20 ms. The join must come before
    // the members it uses are destroyed.
    m_thread.join();
}

const char *DamagingBridge::name(Damage d) const
{
    const bool fx = m_framing != Framing::ModbusRtu;
    switch (d) {
    case Damage::CrcFlipped: return fx ? "sum flipped" : "CRC flipped";
    case Damage::CutShort: return "cut short";
    case Damage::TooLong: return "too long";
    case Damage::OtherStation: return "another station's";
    case Damage::Exception: return fx ? "a NAK" : "an exception reply";
    case Damage::Noise: return "noise, then silence";
    }
    return "";
}

// Tells a test which damages make sense for a reply. The sum of an FX acknowledgement cannot be
// flipped, because it has none, and a programming-port frame names no station to change.
bool DamagingBridge::carries(Damage d, bool toWrite) const
{
    if (m_framing == Framing::ModbusRtu)
        return true;
    if (d == Damage::CrcFlipped)
        return !toWrite;
    if (d == Damage::OtherStation)
        return m_framing == Framing::FxLink;
    return true;
}

// Gives the full length of the frame at the start of the buffer, 0 while more bytes are needed to
// know it, or -1 when it cannot be framed. The length may be more than the buffer holds.
int DamagingBridge::requestLength(const std::vector<uint8_t> &b) const
{
    if (b.empty())
        return 0;
    switch (m_framing) {
    case Framing::ModbusRtu: return modbusRequestLength(b);
    case Framing::FxLink: {
        if (b[0] != ENQ)
            return -1;
        // ENQ, station, PC number, command, wait: then the device, the count and the data.
        if (b.size() < 8)
            return 0;
        const std::string command(b.begin() + 5, b.begin() + 7);
        // These two commands carry a device name of seven characters, others five, which moves the
        // count and the data.
        const size_t deviceLength = command == "QR" || command == "QW" ? 7 : 5;
        const size_t countAt = 8 + deviceLength;
        if (b.size() < countAt + 2)
            return 0;
        const long count = hexAt(b, countAt, 2);
        if (count < 0)
            return -1;
        size_t data = 0;
        if (command == "BW") {
            // One character for each bit.
            data = size_t(count);
        } else if (command == "WW" || command == "QW") {
            // Counters from CN200 on hold 32 bits, eight characters instead of four. Comparing
            // text works because both sides have three digits.
            const bool wide = b[8] == 'C' && b[9] == 'N' && std::string(b.begin() + 10, b.begin() + 13) >= "200";
            data = size_t(count) * (wide ? 8 : 4);
        }
        // Two words to D0100: the count is at 13, so 13 + 2 + 8 + 2 = 25 bytes.
        return int(countAt + 2 + data + 2);
    }
    case Framing::FxPort3U:
    case Framing::FxPort2N:
        if (b[0] == ENQ)
            return 1;
        return b[0] == STX ? etxFrameLength(b) : -1;
    }
    return -1;
}

// Same results as requestLength: 0 for "wait", -1 for bytes that start no known reply.
int DamagingBridge::replyLength(const std::vector<uint8_t> &b) const
{
    if (b.empty())
        return 0;
    switch (m_framing) {
    case Framing::ModbusRtu: return modbusReplyLength(b);
    case Framing::FxLink:
        // STX, station, "FF", data, ETX, sum; ACK, station, "FF"; NAK, station, "FF", code.
        return b[0] == STX ? etxFrameLength(b) : b[0] == ACK ? 5 : b[0] == NAK ? 7 : -1;
    case Framing::FxPort3U:
    case Framing::FxPort2N:
        return b[0] == STX ? etxFrameLength(b) : b[0] == ACK || b[0] == NAK ? 1 : -1;
    }
    return -1;
}

// Decodes one whole request for the picks. What a framing does not carry, or an address outside D
// and M, keeps its default.
DamagingBridge::Request DamagingBridge::request(const std::vector<uint8_t> &r) const
{
    if (m_framing == Framing::ModbusRtu) {
        Request q{r[0], r[1], uint16_t(r[2] << 8 | r[3]), uint16_t(r[4] << 8 | r[5])};
        q.write = r[1] == 5 || r[1] == 6 || r[1] == 15 || r[1] == 16;
        return q;
    }
    Request q{0, 0, 0, 0};
    if (m_framing == Framing::FxLink) {
        q.station = uint8_t(hexAt(r, 1, 2));
        q.command.assign(r.begin() + 5, r.begin() + 7);
        // BW, WW and QW end in 'W'.
        q.write = q.command[1] == 'W';
        // D or M and four decimal digits.
        if ((r[8] == 'D' || r[8] == 'M') && r[9] >= '0' && r[9] <= '9') {
            q.area = char(r[8]);
            q.element = std::atoi(std::string(r.begin() + 9, r.begin() + 13).c_str());
        }
        return q;
    }
    // A lone ENQ or a frame too short for an address gives the empty request.
    if (r.size() < 8 || r[0] != STX)
        return q;
    const bool force = r[2] == '7' || r[2] == '8';
    // "E7" or "E8" for a force; otherwise three characters, with the block digit, as in "E00".
    q.command.assign(r.begin() + 1, r.begin() + (force ? 3 : 4));
    q.write = r[2] != '0';
    if (force) {
        // The bit address, low byte first.
        const long a = hexAt(r, 3, 2) | hexAt(r, 5, 2) << 8;
        const long m = m_framing == Framing::FxPort3U ? 0x4000 : 0x0000;
        if (a >= m && a < m + 0x0C00) {
            q.area = 'M';
            q.element = int(a - m);
        }
        return q;
    }
    const long a = hexAt(r, 4, 4);
    q.address = uint16_t(a);
    q.quantity = uint16_t(hexAt(r, 8, 2));
    if (r[3] != '0')
        return q; // file registers
    // M again, now by byte: 0x180 bytes are the same 0x0C00 bits as in a force.
    const long m = m_framing == Framing::FxPort3U ? 0x8800 : 0x0000;
    if (a >= 0x4000 && a < 0x8000) {
        q.area = 'D';
        // Two bytes a word: 0x40C8 gives 0xC8 / 2 = D100.
        q.element = int(a - 0x4000) / 2;
    } else if (a >= m && a < m + 0x180) {
        q.area = 'M';
        // The first bit of the byte addressed. A read of M13 goes out from 0x8800 and shows as
        // element 0, so a pick must not wait for 13.
        q.element = int(a - m) * 8;
    }
    return q;
}

// Arms one damage for the first reply whose request the pick accepts, in place of any pick still
// waiting. The lock is needed because the copying thread reads these members.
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
        // The short timeout lets the loop look at m_stop even when the line is quiet.
        if (::poll(f, 2, 20) <= 0)
            continue;
        // The program's side goes first, so when both are ready the request is known before the
        // reply is judged.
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
    // Passed on before it is decoded. The answer cannot overtake m_last, since this same thread
    // reads it later.
    writeAll(m_b.masterFd(), bytes, n);
    std::lock_guard<std::mutex> hold(m_lock);
    m_request.insert(m_request.end(), bytes, bytes + n);
    for (;;) {
        const int length = requestLength(m_request);
        // Nothing is lost to the peer here; only the bridge's own copy is dropped, to start afresh
        // with the next bytes.
        if (length < 0) {
            m_request.clear();
            return;
        }
        // The partial frame stays for the next call.
        if (length == 0 || m_request.size() < size_t(length))
            return;
        m_last = request(std::vector<uint8_t>(m_request.begin(), m_request.begin() + length));
        ++m_requests;
        // A new request: what the peer had begun to answer before it is not this one's.
        m_reply.clear();
        m_request.erase(m_request.begin(), m_request.begin() + length);
    }
}

// Collects the peer's bytes into whole replies, damages those that are due and hands the result to
// the program.
void DamagingBridge::fromPeer(const uint8_t *bytes, size_t n)
{
    std::vector<uint8_t> out;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_reply.insert(m_reply.end(), bytes, bytes + n);
        for (;;) {
            const int length = replyLength(m_reply);
            if (length < 0) {
                // Bytes that cannot be framed go through as they came, since holding them would
                // stall the program.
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
            // The pick runs with m_lock held, so it must not call damageNext(), which takes the
            // same lock.
            if (m_pick && m_pick(m_last)) {
                hurt = true;
                // One reply for each arming; later ones pass unless the interval applies.
                m_pick = nullptr;
                m_armedDone = true;
            } else if (m_every > 0 && ++m_replies % m_every == 0) {
                // With m_every at 3, the third, sixth and ninth replies counted are hit, each with
                // the next kind, starting over after the last. A reply taken by the pick is not
                // counted.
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
    // Written after the lock is released, so a slow terminal does not block the test's thread.
    if (!out.empty())
        writeAll(m_a.masterFd(), out.data(), out.size());
}

void DamagingBridge::damage(std::vector<uint8_t> &reply, Damage how) const
{
    if (m_framing != Framing::ModbusRtu) {
        damageFx(reply, how);
        return;
    }
    switch (how) {
    case Damage::CrcFlipped: reply.back() ^= 0x5A; return;
    // The shortest framed reply has 5 bytes, so at least 2 remain.
    case Damage::CutShort: reply.resize(reply.size() - 3); return;
    case Damage::TooLong: reply.insert(reply.end(), {0x00, 0x00}); return;
    case Damage::OtherStation:
        // The old CRC goes, the station rises by one and a valid CRC is added, so that only the
        // station gives the reply away.
        reply.resize(reply.size() - 2);
        reply[0] = uint8_t(reply[0] + 1);
        reply = withModbusCrc(reply);
        return;
    // A well-formed exception: function 3 comes back as 0x83 with a matching CRC.
    case Damage::Exception: reply = withModbusCrc({reply[0], uint8_t(reply[1] | 0x80), 0x02}); return;
    case Damage::Noise: reply = {0x5A, 0xA5, 0x3C}; return;
    }
}

void DamagingBridge::damageFx(std::vector<uint8_t> &reply, Damage how) const
{
    // Only replies that start with STX carry a sum; ACK and NAK do not.
    const bool data = reply[0] == STX;
    switch (how) {
    case Damage::CrcFlipped:
        // Swaps the last sum character for a digit it certainly was not.
        if (data)
            reply.back() = reply.back() == '0' ? '1' : '0';
        return;
    // A one-byte ACK becomes nothing, which the program sees as silence.
    case Damage::CutShort: reply.resize(reply.size() > 3 ? reply.size() - 3 : 0); return;
    case Damage::TooLong: reply.insert(reply.end(), {'0', '0'}); return;
    case Damage::OtherStation:
        if (m_framing != Framing::FxLink || reply.size() < 5)
            return;
        // The station is two hexadecimal characters and wraps from "FF" to "00".
        putHex(reply, 1, unsigned(hexAt(reply, 1, 2) + 1) & 0xFF);
        // Without this the wrong sum would get the reply refused before its station mattered. An
        // ACK or NAK has no sum, and its last characters must stay.
        if (data)
            resum(reply);
        return;
    case Damage::Exception:
        // The link's NAK names the station that was asked and has the seven characters replyLength
        // expects; on the programming port it is a single byte.
        if (m_framing == Framing::FxLink)
            reply = {NAK, reply[1], reply[2], 'F', 'F', '0', '6'};
        else
            reply = {NAK};
        return;
    case Damage::Noise: reply = {0x5A, 0xA5, 0x3C}; return;
    }
}
