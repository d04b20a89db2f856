/*
 * Finds frames by content, not by pauses on the line: after each byte receive() first asks
 * takeWrite() whether the buffer ends in a complete write, then tests whether the last eight bytes
 * are a read. Registers sit in a sparse map guarded by m_lock, and an address that was not set
 * reads as 0.
 */
#include "wideregisterslave.h"

uint16_t wideSlaveCrc(const uint8_t *data, size_t length)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

namespace {

// Appends the CRC low byte first, the order in which both frame checks read it back.
void sign(PlcBytes &frame)
{
    const uint16_t crc = wideSlaveCrc(frame.data(), frame.size());
    frame.push_back(uint8_t(crc & 0xFF));
    frame.push_back(uint8_t(crc >> 8));
}

}  // namespace

WideRegisterSlave::WideRegisterSlave(int station) : m_station(station) {}

WideRegisterSlave::~WideRegisterSlave()
{
    stop();
}

void WideRegisterSlave::setRegister(int address, uint32_t value)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_registers[address] = value;
}

uint32_t WideRegisterSlave::registerAt(int address)
{
    std::lock_guard<std::mutex> g(m_lock);
    const auto it = m_registers.find(address);
    return it == m_registers.end() ? 0 : it->second;
}

// A write of registers (function 16) that ends the bytes received: station, 16, address,
// quantity, byte count, four bytes a register, CRC. It is answered with the 8-byte echo.
bool WideRegisterSlave::takeWrite()
{
    const size_t n = m_pending.size();
    // Tries each start, so noise ahead of the write does no harm. The 9 is seven bytes of header
    // and two of CRC: two registers make 9 + 8 = 17 bytes.
    for (size_t s = 0; s + 9 <= n; ++s) {
        const uint8_t *f = m_pending.data() + s;
        if (f[0] != m_station || f[1] != 16 || n - s != size_t(9 + f[6]) ||
            wideSlaveCrc(f, n - s - 2) != (f[n - s - 2] | f[n - s - 1] << 8))
            continue;
        const int address = f[2] << 8 | f[3];
        const int quantity = f[4] << 8 | f[5];
        if (f[6] != 4 * quantity)
            continue;
        countRequest();
        ++m_writes;
        {
            std::lock_guard<std::mutex> g(m_lock);
            for (int i = 0; i < quantity; ++i) {
                const uint8_t *b = f + 7 + 4 * i;
                m_registers[address + i] =
                    uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
            }
        }
        // Copied before the buffer is cleared, because `f` points into it.
        PlcBytes echo(f, f + 6);
        m_pending.clear();
        sign(echo);
        reply(echo);
        return true;
    }
    return false;
}

void WideRegisterSlave::receive(uint8_t byte)
{
    // A read is 8 bytes: a window of the last 8 bytes that carries a good CRC is a frame,
    // whatever noise came before it. A write of registers ends where its byte count says.
    m_pending.push_back(byte);
    // Drops the oldest byte; the longest write, 63 registers in 9 + 252 = 261 bytes, still fits.
    if (m_pending.size() > 300)
        m_pending.erase(m_pending.begin());
    if (takeWrite())
        return;
    const size_t n = m_pending.size();
    if (n < 8)
        return;
    const uint8_t *w = m_pending.data() + n - 8;
    if (wideSlaveCrc(w, 6) != (w[6] | w[7] << 8))
        return;
    // Also a copy made before clearing. A good frame for another station or function is consumed
    // without an answer.
    const PlcBytes frame(w, w + 8);
    m_pending.clear();
    if (frame[0] != m_station || frame[1] != 3)
        return;
    countRequest();
    const int address = frame[2] << 8 | frame[3];
    const int quantity = frame[4] << 8 | frame[5];
    if (quantity > m_largest)
        m_largest = quantity;
    PlcBytes answer{uint8_t(m_station), 3};
    // 62 registers make 248 bytes and are served; 63 make 252 and are refused.
    if (quantity == 0 || 4 * quantity > 250) {
        ++m_refused;
        answer[1] = 0x83;
        answer.push_back(3);
        sign(answer);
        reply(answer);
        return;
    }
    answer.push_back(uint8_t(4 * quantity));
    {
        std::lock_guard<std::mutex> g(m_lock);
        for (int i = 0; i < quantity; ++i) {
            const auto it = m_registers.find(address + i);
            const uint32_t v = it == m_registers.end() ? 0 : it->second;
            // High byte first: 0x01020304 goes out as 01 02 03 04.
            for (int shift = 24; shift >= 0; shift -= 8)
                answer.push_back(uint8_t(v >> shift));
        }
    }
    sign(answer);
    reply(answer);
}
