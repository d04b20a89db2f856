/*
 * Keeps the PLC's memory as flat byte images reached in two ways: the accessors turn a device name
 * and number into an address with bitPlace() or wordPlace(), while frames carry raw addresses that
 * handle() applies directly. receive() collects a frame, checks its sum and passes on only the
 * characters between STX and ETX. The accessors and handle() take m_lock, and answerData() and
 * forceBit() run while handle() holds it.
 */
#include "fxportplc.h"

#include <algorithm>

namespace {

enum : uint8_t { STX = 0x02, ETX = 0x03, ENQ = 0x05, ACK = 0x06, NAK = 0x15 };

} // namespace

// m_files stays empty for an FX2N, so wordPlace() and handle() must not select it for that family.
FxPortPlc::FxPortPlc(Family family)
    : m_family(family), m_memory(0x10000, 0), m_files(family == FX3U ? 0x10000 : 0, 0)
{
}

FxPortPlc::~FxPortPlc()
{
    stop();
}

// Turns a bit number into a byte and a bit within it: X17 is index 15, so byte 0x0241, bit 7. An
// unknown device returns a Place whose `ok` is false.
FxPortPlc::Place FxPortPlc::bitPlace(const std::string &device, int number) const
{
    const bool fx3u = m_family == FX3U;
    unsigned base;
    int index = number;
    if (device == "X") {
        base = 0x0240;
        index = octalToIndex(number);
    } else if (device == "Y") {
        base = 0x0180;
        index = octalToIndex(number);
    } else if (device == "M") {
        base = fx3u ? 0x8800 : 0x0000;
    } else if (device == "SM") {
        base = fx3u ? 0x8CE0 : 0x0280;
        index = number - 8000;
    } else if (device == "S") {
        base = 0x01C0;
    } else if (device == "T") {
        base = 0x0200;
    } else if (device == "C") {
        base = 0x01E0;
    } else {
        return {};
    }
    // Has to come before the conversion to unsigned, which would turn a negative index into a huge
    // address. It also refuses SM numbers below 8000.
    if (index < 0)
        return {};
    Place p;
    p.ok = true;
    p.byte = base + unsigned(index) / 8;
    p.bit = index % 8;
    return p;
}

// `byte` has a meaning only when `ok` is true: it is computed for negative numbers as well.
FxPortPlc::Place FxPortPlc::wordPlace(const std::string &device, int number) const
{
    const bool fx3u = m_family == FX3U;
    Place p;
    p.ok = number >= 0;
    if (device == "D") {
        p.byte = 0x4000 + 2u * unsigned(number);
    } else if (device == "SD") {
        const int index = number - 8000;
        p.ok = index >= 0;
        // SD8255 lies at 0x0FFE in both families; on an FX3U SD8256 moves to 0x8000 + 512 =
        // 0x8200.
        p.byte = (fx3u && index > 255 ? 0x8000 : 0x0E00) + 2u * unsigned(index);
    } else if (device == "TV") {
        p.byte = (fx3u ? 0x1000 : 0x1190) + 2u * unsigned(number);
    } else if (device == "CV") {
        p.ok = p.ok && number < 200;
        p.byte = 0x0A00 + 2u * unsigned(number);
    } else if (device == "CV32") {
        p.ok = number >= 200 && number <= 255;
        p.byte = 0x0C00 + 4u * unsigned(number - 200);
        p.width = 4;
    } else if (device == "R" && fx3u) {
        p.file = true;
        p.byte = 2u * unsigned(number);
    } else {
        p.ok = false;
    }
    // The last byte must lie inside the 64 KB image: R32767 at 0xFFFE just fits, R32768 does not.
    p.ok = p.ok && p.byte + unsigned(p.width) <= 0x10000;
    return p;
}

bool FxPortPlc::bit(const std::string &device, int number)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const Place p = bitPlace(device, number);
    return p.ok && ((m_memory[p.byte] >> p.bit) & 1);
}

void FxPortPlc::setBit(const std::string &device, int number, bool on)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const Place p = bitPlace(device, number);
    if (!p.ok)
        return;
    if (on)
        m_memory[p.byte] = uint8_t(m_memory[p.byte] | (1 << p.bit));
    else
        m_memory[p.byte] = uint8_t(m_memory[p.byte] & ~(1 << p.bit));
}

uint32_t FxPortPlc::word(const std::string &device, int number)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const Place p = wordPlace(device, number);
    if (!p.ok)
        return 0;
    const std::vector<uint8_t> &mem = p.file ? m_files : m_memory;
    uint32_t value = 0;
    for (int i = p.width - 1; i >= 0; --i)
        value = (value << 8) | mem[p.byte + unsigned(i)]; // the PLC keeps words low byte first
    return value;
}

void FxPortPlc::setWord(const std::string &device, int number, uint32_t value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const Place p = wordPlace(device, number);
    if (!p.ok)
        return;
    std::vector<uint8_t> &mem = p.file ? m_files : m_memory;
    // Only `width` bytes are stored, so 0x12345 written to a 16-bit word leaves 0x2345.
    for (int i = 0; i < p.width; ++i)
        mem[p.byte + unsigned(i)] = uint8_t(value >> (8 * i));
}

void FxPortPlc::receive(uint8_t byte)
{
    // ENQ is answered only between frames and then dropped by the STX test; inside a frame it is
    // stored like any other byte.
    if (m_pending.empty()) {
        if (byte == ENQ)
            reply({ACK}); // the line check before a session
        if (byte != STX)
            return;
    }
    m_pending.push_back(byte);
    // STX, body, ETX, two sum characters. Frames carry only characters, so the first ETX
    // ends the body.
    size_t etx = 0;
    // Position 0 holds STX, which leaves 0 free to mean that no ETX has come yet.
    for (size_t i = 1; i < m_pending.size(); ++i)
        if (m_pending[i] == ETX) {
            etx = i;
            break;
        }
    if (!etx || m_pending.size() < etx + 3)
        return;
    PlcBytes frame;
    frame.swap(m_pending);
    countRequest();
    // The sum leaves out STX and includes ETX. Sum characters that are not hexadecimal read as -1
    // and match no sum.
    unsigned s = 0;
    for (size_t i = 1; i <= etx; ++i)
        s += frame[i];
    if (readHex(&frame[etx + 1], 2) != long(s & 0xFF)) {
        reply({NAK});
        return;
    }
    handle(PlcBytes(frame.begin() + 1, frame.begin() + long(etx)));
}

void FxPortPlc::answerData(const PlcBytes &data)
{
    PlcBytes out;
    out.push_back(STX);
    for (uint8_t b : data)
        appendHex(out, b, 2);
    out.push_back(ETX);
    unsigned s = 0;
    for (size_t i = 1; i < out.size(); ++i)
        s += out[i];
    // The mask below is applied after this step, so a spoiled 0xFF wraps to 00 and still takes two
    // characters.
    if (m_corruptNext)
        s += 1;
    m_corruptNext = false;
    appendHex(out, s & 0xFF, 2);
    reply(out);
}

void FxPortPlc::forceBit(unsigned bitAddress, bool on)
{
    // Bit addresses from 0x4000 on reach the FX3U's upper relay image at byte 0x8000 and up.
    unsigned byte = bitAddress / 8;
    // Bit address 0x4000 becomes 0x0800 + 0x8000 = 0x8800, the byte where bitPlace() puts M0 on an
    // FX3U.
    if (m_family == FX3U && bitAddress >= 0x4000)
        byte += 0x8000;
    const int bit = int(bitAddress % 8);
    if (on)
        m_memory[byte] = uint8_t(m_memory[byte] | (1 << bit));
    else
        m_memory[byte] = uint8_t(m_memory[byte] & ~(1 << bit));
}

void FxPortPlc::handle(const PlcBytes &body)
{
    if (body.size() < 2 || body[0] != 'E') {
        reply({NAK});
        return;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    const uint8_t command = body[1];
    if (command == '7' || command == '8') {
        // A wrong length is turned into -1, so one test below covers both it and bad characters.
        const long low = body.size() == 6 ? readHex(&body[2], 2) : -1;
        const long high = body.size() == 6 ? readHex(&body[4], 2) : -1;
        if (low < 0 || high < 0 || m_refuseWrites) {
            reply({NAK});
            return;
        }
        // The low byte comes first on the wire: the characters 0040 mean bit address 0x4000.
        forceBit(unsigned(high << 8 | low), command == '7');
        ++m_writes;
        reply({ACK});
        return;
    }
    // Nine characters are E, the command, the memory digit, four of address and two of count;
    // fewer would let the reads below run past the body.
    if ((command != '0' && command != '1') || body.size() < 9) {
        reply({NAK});
        return;
    }
    const uint8_t memory = body[2];
    const long address = readHex(&body[3], 4);
    const long bytes = readHex(&body[7], 2);
    const bool files = memory == '6' && m_family == FX3U;
    // A block may end exactly at the top of memory: one byte at 0xFFFF passes, two are refused.
    if ((memory != '0' && !files) || address < 0 || bytes <= 0 || address + bytes > 0x10000) {
        reply({NAK});
        return;
    }
    std::vector<uint8_t> &mem = files ? m_files : m_memory;
    if (command == '0') {
        if (body.size() != 9) {
            reply({NAK});
            return;
        }
        answerData(PlcBytes(mem.begin() + address, mem.begin() + address + bytes));
        return;
    }
    // Each byte written takes two characters, and the length must match exactly: 4 bytes need a
    // body of 17.
    if (body.size() != size_t(9 + 2 * bytes) || m_refuseWrites) {
        reply({NAK});
        return;
    }
    PlcBytes data;
    // Decoded into a buffer first, so a bad character in the last byte leaves the memory
    // unchanged.
    for (long i = 0; i < bytes; ++i) {
        const long b = readHex(&body[size_t(9 + 2 * i)], 2);
        if (b < 0) {
            reply({NAK});
            return;
        }
        data.push_back(uint8_t(b));
    }
    std::copy(data.begin(), data.end(), mem.begin() + address);
    ++m_writes;
    reply({ACK});
}
