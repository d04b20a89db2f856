// A Modbus RTU slave whose holding registers are four bytes wide (the devices that count one
// register of their N area as four data bytes), built from the protocol's rules: it answers
// function 3 for its own station with a byte count of four bytes a register, and refuses with
// exception 3 a read whose data its one-byte byte count cannot carry (more than 250 bytes) or
// that asks for no register; it takes writes of registers (function 16, four bytes each).
// Other frames are left unanswered.
#ifndef TVN_WIDEREGISTERSLAVE_H
#define TVN_WIDEREGISTERSLAVE_H

#include "fakeplcpeer.h"

#include <map>

class WideRegisterSlave : public FakePlcPeer
{
public:
    explicit WideRegisterSlave(int station);
    ~WideRegisterSlave() override;

    // The register at a Modbus address, big-endian on the wire.
    void setRegister(int address, uint32_t value);
    uint32_t registerAt(int address);
    // The largest quantity asked so far, the reads refused, and the writes taken.
    int largestRead() const { return m_largest.load(); }
    int refusedReads() const { return m_refused.load(); }
    int writes() const { return m_writes.load(); }

protected:
    void receive(uint8_t byte) override;

private:
    bool takeWrite();

    int m_station;
    PlcBytes m_pending;
    std::map<int, uint32_t> m_registers;
    std::atomic<int> m_largest{0};
    std::atomic<int> m_refused{0};
    std::atomic<int> m_writes{0};
};

// Modbus RTU CRC-16 (0xFFFF start, reflected 0xA001), as the slave checks and signs frames.
uint16_t wideSlaveCrc(const uint8_t *data, size_t length);

#endif
