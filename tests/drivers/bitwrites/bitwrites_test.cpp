// A bit write whose value is neither 1.0 nor 0.0, through every driver to its peer on a
// pseudo-terminal: a libmodbus slave for the Modbus drivers, the simulated FX stations for the
// others. What each driver does with such a value is one row of the table:
//  - where the frame's data bytes would be left from the request before (a coil write, an
//    FX force), nothing is sent;
//  - the computer link writes "0": the point goes off;
//  - a bit inside a word is read and the word written back as it was.
#include "driverhost.h"
#include "fxlinkstation.h"
#include "fxportplc.h"
#include "modbusslave.h"
#include "ptypair.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <ostream>
#include <string>

namespace {

// One peer on the slave end of the line, seen through the point the row writes.
class Peer
{
public:
    virtual ~Peer() = default;
    virtual bool start(PtyPair &pty) = 0;
    virtual void stop() = 0;
    virtual int requests() const = 0;
    // The point the row writes: a bit, or the word that holds it.
    virtual uint32_t point() = 0;
    virtual void setPoint(uint32_t value) = 0;
    // A word to read before each write, so that its frame is what the send buffer holds.
    virtual char otherArea() const = 0;
};

class ModbusPeer : public Peer
{
public:
    // A coil (register < 0) or a holding register.
    ModbusPeer(int coil, int reg, char otherArea) : m_coil(coil), m_reg(reg), m_other(otherArea) {}
    bool start(PtyPair &pty) override
    {
        m_slave.reset(new ModbusSlave(pty.slavePath(), 1));
        return m_slave->start();
    }
    void stop() override
    {
        if (m_slave)
            m_slave->stop();
    }
    int requests() const override { return m_slave->requests(); }
    uint32_t point() override { return m_reg >= 0 ? m_slave->reg(m_reg) : m_slave->coil(m_coil); }
    void setPoint(uint32_t value) override
    {
        if (m_reg >= 0)
            m_slave->setReg(m_reg, uint16_t(value));
        else
            m_slave->setCoil(m_coil, value != 0);
    }
    char otherArea() const override { return m_other; }

private:
    int m_coil;
    int m_reg;
    char m_other;
    std::unique_ptr<ModbusSlave> m_slave;
};

template <class Plc>
class FxPeer : public Peer
{
public:
    FxPeer(std::unique_ptr<Plc> plc, std::string device, int number, bool word)
        : m_plc(std::move(plc)), m_device(std::move(device)), m_number(number), m_word(word)
    {
    }
    bool start(PtyPair &pty) override
    {
        m_plc->start(pty.slaveFd());
        return true;
    }
    void stop() override { m_plc->stop(); }
    int requests() const override { return m_plc->requests(); }
    uint32_t point() override
    {
        return m_word ? m_plc->word(m_device, m_number) : m_plc->bit(m_device, m_number);
    }
    void setPoint(uint32_t value) override
    {
        if (m_word)
            m_plc->setWord(m_device, m_number, uint16_t(value));
        else
            m_plc->setBit(m_device, m_number, value != 0);
    }
    char otherArea() const override { return 'D'; }

private:
    std::unique_ptr<Plc> m_plc;
    std::string m_device;
    int m_number;
    bool m_word;
};

enum class Outcome { NothingSent, PointOff, WordBackAsItWas };

struct Row
{
    const char *driver;
    char area;
    int32_t element;
    std::function<std::unique_ptr<Peer>()> peer;
    Outcome outcome;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.driver << " " << row.area << row.element;
}

// The word that holds a bit-inside-a-word point: its bit 3 set among others.
constexpr uint32_t kWord = 0x1208;

std::unique_ptr<Peer> fxLink(const char *device, int number)
{
    return std::unique_ptr<Peer>(
        new FxPeer<FxLinkStation>(std::unique_ptr<FxLinkStation>(new FxLinkStation(1)), device, number, false));
}

std::unique_ptr<Peer> fxPort(FxPortPlc::Family family, const char *device, int number, bool word)
{
    return std::unique_ptr<Peer>(
        new FxPeer<FxPortPlc>(std::unique_ptr<FxPortPlc>(new FxPortPlc(family)), device, number, word));
}

const Row kRows[] = {
    {"Tessmar", 'M', 8, [] { return std::unique_ptr<Peer>(new ModbusPeer(30008, -1, 'D')); },
     Outcome::NothingSent},
    // K 35 is bit 3 of the word at 40000 + 35 / 16.
    {"Tessmar", 'K', 35, [] { return std::unique_ptr<Peer>(new ModbusPeer(-1, 40002, 'D')); },
     Outcome::WordBackAsItWas},
    {"Sorvik", 'Y', 5, [] { return std::unique_ptr<Peer>(new ModbusPeer(0x4805, -1, 'D')); },
     Outcome::NothingSent},
    {"Pellinore", 'M', 8, [] { return fxLink("M", 8); }, Outcome::PointOff},
    {"Pellinore", 'Y', 5, [] { return fxLink("Y", 5); }, Outcome::PointOff},
    {"Pellinore", 'T', 7, [] { return fxLink("TS", 7); }, Outcome::PointOff},
    {"Quillon", 'Y', 5, [] { return fxPort(FxPortPlc::FX3U, "Y", 5, false); }, Outcome::NothingSent},
    {"Quillon", 'L', 35, [] { return fxPort(FxPortPlc::FX3U, "D", 2, true); },
     Outcome::WordBackAsItWas},
    {"Rastrel", 'M', 10, [] { return fxPort(FxPortPlc::FX2N, "M", 10, false); }, Outcome::NothingSent},
    {"Rastrel", 'L', 35, [] { return fxPort(FxPortPlc::FX2N, "D", 2, true); },
     Outcome::WordBackAsItWas},
};

class BitWriteWithoutAState : public ::testing::TestWithParam<Row>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.loaded()) << host.loadError();
        ASSERT_TRUE(pty.isOpen()) << pty.error();
        peer = GetParam().peer();
        ASSERT_TRUE(peer->start(pty));
    }
    void TearDown() override
    {
        if (peer)
            peer->stop();
    }

    DriverHost host{driverPath(GetParam().driver)};
    PtyPair pty;
    std::unique_ptr<Peer> peer;
    FdTransport line{pty.masterFd()};
};

} // namespace

TEST_P(BitWriteWithoutAState, DoesWhatTheProtocolGivesAndNothingStale)
{
    const Row &row = GetParam();
    const bool word = row.outcome == Outcome::WordBackAsItWas;
    // A peer counts a request once it has answered it, which may be just after the host has
    // read the answer: wait until it has counted every frame the host sent.
    int counted = peer->requests();
    auto settle = [&](const CycleResult &cycle) {
        const int expected = counted + int(cycle.framesSent.size());
        for (int i = 0; i < 400 && peer->requests() < expected; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        counted = peer->requests();
    };
    for (double value : {0.5, 2.0, -1.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(value);
        peer->setPoint(word ? kWord : 1);
        // The request before leaves its own frame in the send buffer.
        host.prepare(peer->otherArea(), 1, 100, 1, REQ_READ);
        const CycleResult read = host.runCycle(line, 1000);
        ASSERT_TRUE(read.ok());
        settle(read);
        const int before = counted;

        host.prepare(row.area, 1, row.element, 1, REQ_WRITE);
        host.setBitValue(value);
        const CycleResult r = host.runCycle(line, 1000);
        settle(r);
        switch (row.outcome) {
        case Outcome::NothingSent:
            EXPECT_TRUE(r.framesSent.empty());
            EXPECT_EQ(peer->requests(), before);
            EXPECT_EQ(peer->point(), 1u);
            break;
        case Outcome::PointOff:
            ASSERT_EQ(r.framesSent.size(), 1u);
            EXPECT_FALSE(r.timedOut);
            EXPECT_EQ(r.framesSent[0][r.framesSent[0].size() - 3], '0') << "the data character";
            EXPECT_EQ(peer->requests(), before + 1);
            EXPECT_EQ(peer->point(), 0u);
            break;
        case Outcome::WordBackAsItWas:
            EXPECT_EQ(r.framesSent.size(), 2u) << "the read, then the write";
            EXPECT_FALSE(r.timedOut);
            EXPECT_EQ(peer->requests(), before + 2);
            EXPECT_EQ(peer->point(), kWord);
            break;
        }
    }
    // The same point with 1.0 and 0.0 still sets and clears it.
    const uint32_t bit = word ? 0x0008 : 1;
    for (double value : {1.0, 0.0}) {
        SCOPED_TRACE(value);
        peer->setPoint(value == 1.0 ? (word ? kWord & ~bit : 0) : (word ? kWord : 1));
        host.prepare(row.area, 1, row.element, 1, REQ_WRITE);
        host.setBitValue(value);
        const CycleResult r = host.runCycle(line, 1000);
        EXPECT_FALSE(r.timedOut);
        settle(r);
        if (word)
            EXPECT_EQ(peer->point(), value == 1.0 ? kWord : (kWord & ~bit));
        else
            EXPECT_EQ(peer->point(), value == 1.0 ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDriver, BitWriteWithoutAState, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &info) {
                             return std::string(info.param.driver) + "_" + info.param.area
                                    + std::to_string(info.param.element);
                         });
