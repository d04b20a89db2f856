// The blocks that the address sorter makes, polled through the panel's own drivers from real
// peers: a libmodbus slave for the Modbus maps and the simulated FX3U on its programming port.
// Each block is read the way the panel reads a polled entry, one read request of its
// register's area letter, and every element must come from the register it names.
#include "commondll.h"
#include "driverhost.h"
#include "fxportplc.h"
#include "fxtestsupport.h"
#include "modbusslave.h"
#include "plcregistertable.h"
#include "ptypair.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

struct Wanted
{
    const char *reg;
    uint32_t offset; // element number
    uint32_t length;
};

// The sorter's blocks of the addresses, with the register each block belongs to.
std::vector<std::pair<const PlcRegisterDef *, UsedAddrEntry>>
sortedBlocks(const char *maker, const char *protocol, int maxRwLen, const std::vector<Wanted> &wanted)
{
    const PlcProtocolDef *p = PlcRegisterTable::findProtocol(protocol);
    EXPECT_NE(p, nullptr);
    std::vector<UsedAddrEntry> in;
    for (const Wanted &w : wanted) {
        const PlcRegisterDef *reg = PlcRegisterTable::findRegister(*p, w.reg);
        EXPECT_NE(reg, nullptr) << w.reg;
        UsedAddrEntry r{};
        r.protocolOrdinal = 1;
        r.registerIndex = uint16_t(reg - p->registers);
        r.station = 1;
        r.offset = w.offset;
        r.length = w.length;
        in.push_back(r);
    }
    std::vector<UsedAddrEntry> out;
    EXPECT_TRUE(sortOutAddrList(CommonDllAddrArg{maker, protocol, ""}, in, out, maxRwLen, 0));
    std::vector<std::pair<const PlcRegisterDef *, UsedAddrEntry>> blocks;
    for (const UsedAddrEntry &b : out)
        blocks.push_back({&p->registers[b.registerIndex], b});
    return blocks;
}

class SortedBlocksOnModbus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isOpen()) << pty.error();
        slave.reset(new ModbusSlave(pty.slavePath(), 1));
        ASSERT_TRUE(slave->start()) << slave->error();
    }
    void TearDown() override
    {
        if (slave)
            slave->stop();
    }

    PtyPair pty;
    std::unique_ptr<ModbusSlave> slave;
    FdTransport line{pty.masterFd()};
};

} // namespace

// Sorvik keeps M, D and R from element 8000 on in another block of registers. Addresses
// around 8000 are polled from the registers they name; the registers that a block run on
// from below would reach hold other values, so a block across 8000 shows at once.
TEST_F(SortedBlocksOnModbus, SorvikAddressesAcrossElement8000)
{
    DriverHost host(driverPath("Sorvik"));
    ASSERT_TRUE(host.loaded()) << host.loadError();
    auto dRegister = [](int e) { return e < 8000 ? e : e + 8384; };
    auto rRegister = [](int e) { return (e < 8000 ? 0x4800 : 0x6800) + e; };
    auto mCoil = [](int e) { return e < 8000 ? e : 0x6000 + (e - 8000); };
    for (int e = 7980; e < 8020; ++e) {
        slave->setReg(dRegister(e), uint16_t(0xD000 + e - 7980));
        slave->setReg(rRegister(e), uint16_t(0xE000 + e - 7980));
        slave->setCoil(mCoil(e), e % 3 == 0);
    }
    for (int e = 8000; e < 8020; ++e) { // where the lower blocks run on
        slave->setReg(e, 0xBAD0);
        slave->setReg(0x4800 + e, 0xBAD1);
        slave->setCoil(e, e % 3 != 0);
    }

    const auto blocks = sortedBlocks("SORVIK", "Sorvik_XC", 64,
                                     {{"D", 7995, 10}, {"R", 7998, 4}, {"M", 7990, 20}, {"D", 8010, 2}});
    int polled = 0;
    for (const auto &[reg, block] : blocks) {
        const int first = int(block.offset);
        const int length = int(block.length);
        SCOPED_TRACE(std::string(reg->name) + std::to_string(first) + " x" + std::to_string(length));
        if (reg->kind == PlcRegKind::Bit) {
            // Bits are read in whole 16-coil groups from the group of the first.
            const int group = first / 16 * 16;
            const int words = (first - group + length + 15) / 16;
            host.prepare(reg->area, 1, first, uint16_t(words), REQ_READ);
            const CycleResult r = host.runCycle(line, 1000);
            ASSERT_TRUE(r.ok());
            const Bytes data = r.data();
            ASSERT_EQ(data.size(), size_t(2 * words)) << "the driver read the block";
            for (int e = first; e < first + length; ++e) {
                const int bit = e - group;
                EXPECT_EQ((data[size_t(bit / 8)] >> (bit % 8)) & 1, e % 3 == 0 ? 1 : 0) << e;
            }
        } else {
            host.prepare(reg->area, 1, first, uint16_t(length), REQ_READ);
            const CycleResult r = host.runCycle(line, 1000);
            ASSERT_TRUE(r.ok());
            const Bytes data = r.data(); // wire order: high byte first
            ASSERT_EQ(data.size(), size_t(2 * length)) << "the driver read the block";
            const int base = reg->area == 'D' ? 0xD000 : 0xE000;
            for (int i = 0; i < length; ++i)
                EXPECT_EQ((data[size_t(2 * i)] << 8) | data[size_t(2 * i + 1)], base + first + i - 7980)
                    << first + i;
        }
        ++polled;
    }
    EXPECT_EQ(polled, 6) << "D, R and M each in a block below and one above 8000";
}

// A read length of 256 bytes would make blocks of 128 registers, which a Modbus slave refuses
// (125 at most): the blocks stay within one read and every register arrives.
TEST_F(SortedBlocksOnModbus, BlocksStayWithinOneModbusRead)
{
    DriverHost host(driverPath("Tessmar"));
    ASSERT_TRUE(host.loaded()) << host.loadError();
    for (int e = 0; e < 300; ++e)
        slave->setReg(40000 + e, uint16_t(0x4000 + e));
    const auto blocks = sortedBlocks("Tessmar", "Tessmar", 256, {{"D", 0, 300}});
    int next = 0;
    for (const auto &[reg, block] : blocks) {
        SCOPED_TRACE(block.offset);
        EXPECT_EQ(int(block.offset), next);
        host.prepare(reg->area, 1, int32_t(block.offset), uint16_t(block.length), REQ_READ);
        const CycleResult r = host.runCycle(line, 1000);
        ASSERT_TRUE(r.ok()) << "the slave answered a block of " << block.length;
        const Bytes data = r.data(); // a screen read swaps every word to little-endian
        ASSERT_EQ(data.size(), size_t(2 * block.length));
        for (uint32_t i = 0; i < block.length; ++i)
            EXPECT_EQ(data[2 * i] | (data[2 * i + 1] << 8), int(0x4000 + block.offset + i));
        next = int(block.offset + block.length);
    }
    EXPECT_EQ(next, 300);
}

// The FX3U keeps SD8256 and up in another block of its memory than SD8000..SD8255; the byte
// addresses that follow SD8255 in the lower block are the timer values.
TEST(SortedBlocksOnFx3u, SpecialRegistersAcrossSD8256)
{
    DriverHost host(driverPath("Quillon"));
    ASSERT_TRUE(host.loaded()) << host.loadError();
    PtyPair pty;
    ASSERT_TRUE(pty.isOpen()) << pty.error();
    FxPortPlc plc(FxPortPlc::FX3U);
    plc.start(pty.slaveFd());
    FdTransport line(pty.masterFd());
    for (int i = 0; i < 20; ++i) {
        plc.setWord("SD", 8246 + i, uint16_t(0x5D00 + i));
        plc.setWord("TV", i, 0xBAD0); // where a block from below would run on
    }

    const auto blocks = sortedBlocks("MITSUBISHI", "Quillon", 64, {{"SD", 246, 20}});
    ASSERT_EQ(blocks.size(), 2u);
    for (const auto &[reg, block] : blocks) {
        SCOPED_TRACE(block.offset);
        host.prepare(reg->area, 1, int32_t(block.offset), uint16_t(block.length), REQ_READ);
        const CycleResult r = host.runCycle(line, 1000);
        ASSERT_TRUE(r.ok());
        const std::vector<uint16_t> words = fxWords(fxUnpacked(r.replies, 2));
        ASSERT_EQ(words.size(), size_t(block.length));
        for (uint32_t i = 0; i < block.length; ++i)
            EXPECT_EQ(words[i], 0x5D00 + block.offset - 246 + i) << block.offset + i;
    }
    plc.stop();
}
