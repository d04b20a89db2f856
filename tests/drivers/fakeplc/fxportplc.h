// A simulated FX PLC on its programming port, built from the port's rules: the PLC's device
// memory is a byte image that "E" commands read ("E00"), write ("E10") and force bit by bit
// ("E7" on, "E8" off, bit address low byte first); an FX3U also has file-register memory
// ("E06", "E16"). Every frame is STX ... ETX and a sum of the bytes after STX; reads are
// answered STX, data, ETX, sum, writes and forces ACK, and anything wrong NAK. An ENQ is
// answered ACK.
//
// The device map is the one of the chosen family; accessors take device names and numbers as
// written on the PLC (X and Y octal; SM and SD from 8000; CV32 for the 32-bit counters).
#ifndef TVN_FXPORTPLC_H
#define TVN_FXPORTPLC_H

#include "fakeplcpeer.h"

#include <string>

class FxPortPlc : public FakePlcPeer
{
public:
    enum Family { FX2N, FX3U };
    explicit FxPortPlc(Family family);
    ~FxPortPlc() override;

    // X, Y, M, SM, S, T (contacts), C (contacts).
    bool bit(const std::string &device, int number);
    void setBit(const std::string &device, int number, bool on);
    // D, SD, TV, CV, R (FX3U); CV32 200..255 as 32-bit values.
    uint32_t word(const std::string &device, int number);
    void setWord(const std::string &device, int number, uint32_t value);

    void corruptNextReply() { m_corruptNext = true; }
    // Every further write or force is refused with NAK (a PLC in a protected state).
    void refuseWrites(bool on) { m_refuseWrites = on; }
    int writes() const { return m_writes.load(); }

protected:
    void receive(uint8_t byte) override;

private:
    struct Place
    {
        bool ok = false;
        bool file = false; // in file-register memory
        unsigned byte = 0;
        int bit = 0;       // bit devices
        int width = 2;     // word devices: bytes
    };
    Place bitPlace(const std::string &device, int number) const;
    Place wordPlace(const std::string &device, int number) const;
    void handle(const PlcBytes &body);
    void answerData(const PlcBytes &data);
    void forceBit(unsigned bitAddress, bool on);

    Family m_family;
    std::vector<uint8_t> m_memory;
    std::vector<uint8_t> m_files;
    PlcBytes m_pending;
    bool m_corruptNext = false;
    std::atomic<bool> m_refuseWrites{false};
    std::atomic<int> m_writes{0};
};

#endif
