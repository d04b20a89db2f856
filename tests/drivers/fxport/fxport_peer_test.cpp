// Both programming-port drivers against a simulated PLC of their family on a pseudo-terminal.
#include "addressmap_table.h"
#include "driverhost.h"
#include "fxbatchread.h"
#include "fxportplc.h"
#include "fxtestsupport.h"
#include "ptypair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

struct Family
{
    const char *driver;
    FxPortPlc::Family plcFamily;
};

void PrintTo(const Family &family, std::ostream *out)
{
    *out << family.driver;
}

class FxPortPeer : public ::testing::TestWithParam<Family>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.loaded()) << host.loadError();
        ASSERT_TRUE(pty.isOpen()) << pty.error();
        plc.start(pty.slaveFd());
    }
    void TearDown() override { plc.stop(); }

    CycleResult run(char area, int32_t address, uint16_t count, uint8_t operation)
    {
        host.prepare(area, 1, address, count, operation);
        return host.runCycle(line, 500);
    }
    CycleResult writeWords(char area, int32_t address, const std::vector<uint16_t> &words)
    {
        host.setWriteWords(words);
        return run(area, address, uint16_t(words.size()), REQ_WRITE);
    }
    CycleResult writeBit(char area, int32_t address, bool on)
    {
        host.setBitValue(on ? 1.0 : 0.0);
        return run(area, address, 1, REQ_WRITE);
    }
    // The unpacked bytes of a read.
    Bytes read(char area, int32_t address, uint16_t count)
    {
        const CycleResult r = run(area, address, count, REQ_READ);
        EXPECT_TRUE(r.ok());
        return fxUnpacked(r.replies, 2);
    }

    DriverHost host{driverPath(GetParam().driver)};
    PtyPair pty;
    FxPortPlc plc{GetParam().plcFamily};
    FdTransport line{pty.masterFd()};
};

} // namespace

TEST_P(FxPortPeer, ReadsWordsAndBits)
{
    plc.setWord("D", 100, 0x1234);
    plc.setWord("D", 101, 0xABCD);
    EXPECT_EQ(read('D', 100, 2), Bytes({0x34, 0x12, 0xCD, 0xAB}));

    // M13 is bit 5 of the second byte of the aligned reply.
    plc.setBit("M", 13, true);
    const Bytes m = read('M', 13, 2);
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[0], 0);
    EXPECT_EQ(m[1], 0x20);

    plc.setWord("CV32", 201, 0x11223344);
    EXPECT_EQ(read('x', 1, 1), Bytes({0x44, 0x33}));
}

TEST_P(FxPortPeer, WritesAndForcesLand)
{
    ASSERT_TRUE(writeWords('D', 500, {0x0102, 0x0304, 0x0506}).ok())
        << "an acknowledged write is a success";
    EXPECT_EQ(plc.word("D", 500), 0x0102u);
    EXPECT_EQ(plc.word("D", 502), 0x0506u);
    ASSERT_TRUE(writeWords('t', 5, {300}).ok());
    EXPECT_EQ(plc.word("TV", 5), 300u);
    ASSERT_TRUE(writeWords('N', 20, {7}).ok());
    EXPECT_EQ(plc.word("SD", 8020), 7u);

    ASSERT_TRUE(writeBit('Y', 5, true).ok());
    EXPECT_TRUE(plc.bit("Y", 5));
    ASSERT_TRUE(writeBit('M', 13, true).ok());
    EXPECT_TRUE(plc.bit("M", 13));
    EXPECT_FALSE(plc.bit("M", 12));
    ASSERT_TRUE(writeBit('M', 13, false).ok());
    EXPECT_FALSE(plc.bit("M", 13));
    ASSERT_TRUE(writeBit('H', 2, true).ok());
    EXPECT_TRUE(plc.bit("SM", 8002));
    ASSERT_TRUE(writeBit('X', 15, true).ok());
    EXPECT_TRUE(plc.bit("X", 17));
}

TEST_P(FxPortPeer, RefusedWritesFail)
{
    plc.refuseWrites(true);
    EXPECT_FALSE(writeWords('D', 1, {1}).ok());
    EXPECT_FALSE(writeBit('Y', 1, true).ok());
    EXPECT_EQ(plc.word("D", 1), 0u);
    EXPECT_FALSE(plc.bit("Y", 1));
}

TEST_P(FxPortPeer, BitInWordChangesOnlyThatBit)
{
    plc.setWord("D", 2, 0xA0F0);
    ASSERT_TRUE(writeBit('L', 35, true).ok());
    EXPECT_EQ(plc.word("D", 2), 0xA0F8u);
    ASSERT_TRUE(writeBit('L', 47, false).ok());
    EXPECT_EQ(plc.word("D", 2), 0x20F8u);

    // A spoiled read reply: nothing is written, least of all a zero word.
    plc.corruptNextReply();
    const int writes = plc.writes();
    const CycleResult r = writeBit('L', 32, true);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(plc.writes(), writes);
    EXPECT_EQ(plc.word("D", 2), 0x20F8u);
}

TEST_P(FxPortPeer, BatchWriteThenBatchRead)
{
    std::vector<uint16_t> words(70);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint16_t(0x1000 + 7 * i);
    plc.setWord("D", 1070, 0xEEEE);
    DriverHost::prepareBatch('D', 1, 1000, words);
    host.prepare('D', 1, 0, 0, REQ_BATCH_WRITE);
    const CycleResult w = host.runCycle(line, 500);
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.framesSent.size(), 3u);
    for (size_t i = 0; i < words.size(); ++i)
        ASSERT_EQ(plc.word("D", int(1000 + i)), words[i]) << i;
    EXPECT_EQ(plc.word("D", 1070), 0xEEEEu);

    DriverHost::prepareBatch('D', 1, 1000, {});
    host.prepare('D', 1, 1000, 70, REQ_BATCH_READ);
    const CycleResult r = host.runCycle(line, 500);
    ASSERT_TRUE(r.ok());
    const Bytes data = fxUnpacked(r.replies, 2);
    ASSERT_EQ(data.size(), 140u);
    for (size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(data[2 * i] | (data[2 * i + 1] << 8), words[i]) << i;
}

// 32-bit counters in a batch: two words an element, the last frame with its own words only.
TEST_P(FxPortPeer, LongCounterBatchWrite)
{
    std::vector<uint16_t> words(34);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint16_t(i + 1);
    plc.setWord("CV32", 217, 0xDEADBEEF);
    DriverHost::prepareBatch('x', 1, 0, words);
    host.prepare('x', 1, 0, 0, REQ_BATCH_WRITE);
    ASSERT_TRUE(host.runCycle(line, 500).ok());
    EXPECT_EQ(plc.word("CV32", 200), 0x00020001u);
    EXPECT_EQ(plc.word("CV32", 216), 0x00220021u);
    EXPECT_EQ(plc.word("CV32", 217), 0xDEADBEEFu);
}

// A batch read is carried whole or refused before anything is sent: twenty frames of 32
// words hold 640, and a larger batch must not pass for complete with part of its words.
TEST_P(FxPortPeer, BatchReadsArriveWholeOrAreRefused)
{
    for (int i = 0; i < 2000; ++i)
        plc.setWord("D", 1000 + i, uint16_t(0x3000 + i));
    const auto expected = [](int i) { return uint16_t(0x3000 + i); };
    for (uint16_t count : {1, 601, 640})
        expectBatchReadWholeOrRefused(host, line, plc, 1000, count, true, expected);
    for (uint16_t count : {641, 2000})
        expectBatchReadWholeOrRefused(host, line, plc, 1000, count, false, expected);
}

// The answer to the read of a bit write inside a word is lost, so that request never ends
// its read-modify-write. The next batch read must go out exactly as built: its first good
// reply may not patch a word into its second and third frames.
TEST_P(FxPortPeer, UnansweredBitInWordWriteLeavesTheNextBatchAlone)
{
    plc.setWord("D", 2, 0x00F0);
    plc.loseNextReplies(1);
    const CycleResult lost = writeBit('L', 35, true);
    ASSERT_TRUE(lost.timedOut);
    EXPECT_EQ(lost.framesSent.size(), 1u) << "the write waits for the read";
    EXPECT_EQ(plc.word("D", 2), 0x00F0u);

    for (int i = 0; i < 70; ++i)
        plc.setWord("D", 100 + i, uint16_t(0x5100 + i));
    DriverHost::prepareBatch('D', 1, 100, {});
    host.prepare('D', 1, 100, 70, REQ_BATCH_READ);
    const CycleResult r = host.runCycle(line, 500);
    ASSERT_EQ(r.framesSent.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "E00%04X%02X", 0x4000 + 2 * (100 + 32 * i), i < 2 ? 64 : 12);
        EXPECT_EQ(fxShow(r.framesSent[size_t(i)]), fxShow(fxPortFrame(text))) << i;
    }
    ASSERT_TRUE(r.ok());
    const std::vector<uint16_t> data = fxWords(fxUnpacked(r.replies, 2));
    ASSERT_EQ(data.size(), 70u);
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(data[size_t(i)], 0x5100 + i) << i;
    EXPECT_EQ(plc.word("D", 2), 0x00F0u);
}

// A force whose value is neither 1.0 nor 0.0 names no command: nothing goes out, and the
// frames of the request before are not sent again. (A bit inside a word is written back as it
// was read: drivers_bitwrites_test.)
TEST_P(FxPortPeer, BitWritesWithoutAStateSendNothing)
{
    plc.setBit("Y", 5, true);
    plc.setWord("D", 2, 0x0008);
    ASSERT_TRUE(read('D', 2, 1).size() == 2u);
    const int before = plc.requests();
    for (double value : {0.5, 2.0, -1.0, std::nan(""), HUGE_VAL}) {
        for (char area : {'Y', 'M'}) {
            SCOPED_TRACE(std::string(1, area) + " " + std::to_string(value));
            host.setBitValue(value);
            const CycleResult r = run(area, 5, 1, REQ_WRITE);
            EXPECT_TRUE(r.framesSent.empty());
            EXPECT_EQ(host.frameCount(), 0);
        }
    }
    EXPECT_EQ(plc.requests(), before);
    EXPECT_TRUE(plc.bit("Y", 5));
    EXPECT_EQ(plc.word("D", 2), 0x0008u);
}

// The FX3U keeps its special registers from SD8256 on in another block. A batch across that
// start reads and writes each register in its own block; the FX2N, whose registers end at
// SD8255, in its one block up to there. Past the lower block lie the timer values.
TEST_P(FxPortPeer, SpecialRegisterBatchesAcrossTheSplit)
{
    const bool fx3u = GetParam().plcFamily == FxPortPlc::FX3U;
    std::vector<uint16_t> words(fx3u ? 40 : 16);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint16_t(0x7700 + i);
    DriverHost::prepareBatch('N', 1, 240, words);
    host.prepare('N', 1, 0, 0, REQ_BATCH_WRITE);
    ASSERT_TRUE(host.runCycle(line, 500).ok());
    for (size_t i = 0; i < words.size(); ++i)
        ASSERT_EQ(plc.word("SD", int(8240 + i)), words[i]) << i;
    for (int t = 0; t < 24; ++t)
        EXPECT_EQ(plc.word("TV", t), 0u) << "nothing lands past the lower block";

    std::vector<uint16_t> expected(words);
    if (fx3u) {
        plc.setWord("SD", 8256, 0xA256);
        expected[16] = 0xA256;
    }
    DriverHost::prepareBatch('N', 1, 240, {});
    host.prepare('N', 1, 240, uint16_t(words.size()), REQ_BATCH_READ);
    const CycleResult r = host.runCycle(line, 500);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(fxWords(fxUnpacked(r.replies, 2)), expected);
}

// Every register of the shared address map reaches the PLC device it names.
TEST_P(FxPortPeer, AddressMapAgreement)
{
    int rows = 0;
    for (const AddressMapRow &row : kAddressMapRows) {
        if (std::string(row.driver) != GetParam().driver)
            continue;
        const std::string reg = row.reg;
        SCOPED_TRACE(reg + row.number);
        if (reg == "D_BIT") {
            // D2.03: bit 3 of D2, read as bytes and written by read-modify-write.
            const int word = std::stoi(row.number);
            const int bit = std::stoi(std::string(row.number).substr(std::string(row.number).find('.') + 1));
            plc.setWord("D", word, 0);
            ASSERT_TRUE(writeBit(row.area, row.element, true).ok());
            EXPECT_EQ(plc.word("D", word), 1u << bit);
            const Bytes b = read(row.area, row.element, 2);
            ASSERT_EQ(b.size(), 2u);
            EXPECT_EQ(b[0] | (b[1] << 8), 1 << bit);
        } else if (row.kind == 0) {
            const std::string device = reg;
            const int number = std::stoi(row.number);
            ASSERT_TRUE(writeBit(row.area, row.element, true).ok());
            EXPECT_TRUE(plc.bit(device, number));
            // The reply starts at the word of the element: find the bit at its offset.
            const Bytes b = read(row.area, row.element, 2);
            const int offset = row.element % 16;
            ASSERT_GT(b.size(), size_t(offset / 8));
            EXPECT_TRUE((b[size_t(offset / 8)] >> (offset % 8)) & 1);
            ASSERT_TRUE(writeBit(row.area, row.element, false).ok());
            EXPECT_FALSE(plc.bit(device, number));
        } else {
            const std::string device = reg == "32CV" ? "CV32" : reg;
            const int number = std::stoi(row.number);
            const uint16_t value = uint16_t(0x6100 + rows);
            ASSERT_TRUE(writeWords(row.area, row.element, {value}).ok());
            EXPECT_EQ(plc.word(device, number) & 0xFFFF, value);
            EXPECT_EQ(read(row.area, row.element, 1), Bytes({uint8_t(value), uint8_t(value >> 8)}));
        }
        ++rows;
    }
    EXPECT_GT(rows, 10);
}

INSTANTIATE_TEST_SUITE_P(Families, FxPortPeer,
                         ::testing::Values(Family{"Quillon", FxPortPlc::FX3U},
                                           Family{"Rastrel", FxPortPlc::FX2N}),
                         [](const ::testing::TestParamInfo<Family> &info) {
                             return std::string(info.param.driver);
                         });
