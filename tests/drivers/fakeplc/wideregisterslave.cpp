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

void WideRegisterSlave::receive(uint8_t byte)
{
    // Every request the panel sends is a read of 8 bytes: a window of the last 8 bytes that
    // carries a good CRC is a frame, whatever noise came before it.
    m_pending.push_back(byte);
    if (m_pending.size() > 8)
        m_pending.erase(m_pending.begin());
    if (m_pending.size() < 8 || wideSlaveCrc(m_pending.data(), 6) != (m_pending[6] | m_pending[7] << 8))
        return;
    const PlcBytes frame = m_pending;
    m_pending.clear();
    if (frame[0] != m_station || frame[1] != 3)
        return;
    countRequest();
    const int address = frame[2] << 8 | frame[3];
    const int quantity = frame[4] << 8 | frame[5];
    if (quantity > m_largest)
        m_largest = quantity;
    PlcBytes answer{uint8_t(m_station), 3};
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
            for (int shift = 24; shift >= 0; shift -= 8)
                answer.push_back(uint8_t(v >> shift));
        }
    }
    sign(answer);
    reply(answer);
}
