// A simulated FX PLC station on a computer link (485BD, ASCII format 1 without CR/LF), built
// from the protocol's rules: it answers only frames for its own station and PC number "FF",
// checks the sum, serves BR/BW (points), WR/WW (words, or bit devices 16 points a word) and
// QR (file registers), and refuses what it cannot do with NAK and an error code.
//
// Device numbers are the PLC's: X and Y in octal, the others decimal. The accessors take the
// number as it is written on the PLC (X17 is setBit("X", 17)).
#ifndef TVN_FXLINKSTATION_H
#define TVN_FXLINKSTATION_H

#include "fakeplcpeer.h"

#include <map>
#include <string>

class FxLinkStation : public FakePlcPeer
{
public:
    explicit FxLinkStation(int station);
    ~FxLinkStation() override;

    // Bit devices: X, Y, M, S, TS (timer contacts), CS (counter contacts).
    bool bit(const std::string &device, int number);
    void setBit(const std::string &device, int number, bool on);
    // Word devices: D, TN, CN (0..199), R; CN 200..255 are 32 bits wide.
    uint16_t word(const std::string &device, int number);
    void setWord(const std::string &device, int number, uint16_t value);
    uint32_t longCounter(int number);
    void setLongCounter(int number, uint32_t value);

    // The sum of the next reply is spoiled (a line fault).
    void corruptNextReply() { m_corruptNext = true; }
    // Frames seen for other stations (ignored, as on a shared line).
    int otherStationFrames() const { return m_otherStation; }

protected:
    void receive(uint8_t byte) override;

private:
    void handle(const PlcBytes &frame);
    void answer(PlcBytes body, bool data);
    void refuse(const char *code);
    uint8_t *bitCell(const std::string &device, long index);
    bool wordDevice(const std::string &device, long index, bool &wide);

    int m_station;
    PlcBytes m_pending;
    std::map<std::string, std::vector<uint8_t>> m_bits;
    std::map<std::string, std::vector<uint16_t>> m_words;
    std::vector<uint32_t> m_longCounters;
    bool m_corruptNext = false;
    int m_otherStation = 0;
};

#endif
