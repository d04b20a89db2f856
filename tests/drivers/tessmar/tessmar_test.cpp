#include "addressmap_table.h"
#include "driverhost.h"
#include "modbuspeertest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

Bytes hex(const char *text)
{
    return hexBytes(text);
}

class TessmarFrames : public ::testing::Test
{
protected:
    DriverHost host{driverPath("Tessmar")};
    void SetUp() override { ASSERT_TRUE(host.loaded()) << host.loadError(); }
    PlcRequest &req() { return host.request(); }
};

struct GoldenFrame
{
    const char *what;
    char area;
    uint8_t station;
    int32_t address;
    uint16_t count;
    uint8_t operation;
    double bitValue;
    std::vector<uint16_t> words;
    const char *frame; // exact bytes, CRC included
    uint16_t replyLength;
    uint16_t replyDataCount;
    uint16_t unpackMode;
};

} // namespace

// Single-frame requests: exact bytes, the reply the driver waits for and how it unpacks.
TEST_F(TessmarFrames, GoldenSingleFrames)
{
    const GoldenFrame rows[] = {
        {"2 bytes of M from 100", 'M', 1, 100, 2, REQ_READ, 0, {},
         "01 01 75 94 00 10 66 26", 7, 2, 1},
        {"3 words of D from 100", 'D', 1, 100, 3, REQ_READ, 0, {},
         "01 03 9c a4 00 03 6a 78", 11, 6, 99},
        {"D read for an alarm word section keeps wire order", 'D', 1, 100, 3,
         REQ_READ_ALARM_WORDS, 0, {}, "01 03 9c a4 00 03 6a 78", 11, 6, 98},
        {"D read words keeps wire order", 'D', 1, 100, 3, REQ_READ_WORDS, 0, {},
         "01 03 9c a4 00 03 6a 78", 11, 6, 98},
        {"K count 1 reads one word", 'K', 1, 35, 1, REQ_READ, 0, {},
         "01 03 9c 42 00 01 0a 4e", 7, 2, 99},
        {"K count 4 reads two words", 'K', 1, 35, 4, REQ_READ, 0, {},
         "01 03 9c 42 00 02 4a 4f", 9, 4, 99},
        {"N below 232 reads four bytes a register", 'N', 1, 210, 2, REQ_READ, 0, {},
         "01 03 eb 32 00 02 50 20", 13, 8, 2},
        {"N above 232 reads one register fewer", 'N', 1, 240, 3, REQ_READ, 0, {},
         "01 03 eb 50 00 02 f1 fe", 13, 8, 2},
        {"coil on", 'Y', 1, 12, 1, REQ_WRITE, 1.0, {}, "01 05 27 1c ff 00 47 48", 8, 0, 0},
        {"one word of c", 'c', 1, 10, 1, REQ_WRITE, 0, {0x1234},
         "01 06 ea 6a 12 34 90 b9", 8, 0, 0},
        {"3 words of D: three registers, no stale fourth", 'D', 1, 100, 3, REQ_WRITE_WORDS, 0,
         {1, 2, 3}, "01 10 9c a4 00 03 06 00 01 00 02 00 03 bf 84", 8, 0, 0},
        {"N element 255 is a 16-bit register", 'N', 1, 255, 1, REQ_WRITE, 0, {0xABCD},
         "01 06 eb 5f ab cd 32 99", 8, 0, 0},
        {"N element 255 with two words: one register of four bytes, as the device counts N",
         'N', 1, 255, 2, REQ_WRITE, 0, {0x1234, 0x5678},
         "01 10 eb 5f 00 01 04 12 34 56 78 77 20", 8, 0, 0},
        {"N element 255 with three words: raised to four, the next word of writeData last",
         'N', 1, 255, 3, REQ_WRITE, 0, {0x1234, 0x5678, 0x9abc, 0xdef0},
         "01 10 eb 5f 00 02 08 12 34 56 78 9a bc de f0 09 a9", 8, 0, 0},
        {"other N elements carry two words a register", 'N', 1, 210, 1, REQ_WRITE, 0, {1, 2},
         "01 10 eb 32 00 01 04 00 01 00 02 1b a4", 8, 0, 0},
    };
    for (const GoldenFrame &row : rows) {
        SCOPED_TRACE(row.what);
        std::memset(host.sendBuffer(), 0xEE, TVN_SEND_BUFFER_SIZE);
        req().frameIndex = 77;
        host.prepare(row.area, row.station, row.address, row.count, row.operation);
        host.setBitValue(row.bitValue);
        host.setWriteWords(row.words);
        host.build();
        EXPECT_EQ(host.frameCount(), 1);
        EXPECT_EQ(req().frameIndex, 0);
        EXPECT_EQ(req().frameOffset[0], 0);
        EXPECT_EQ(host.frame(0), hex(row.frame));
        EXPECT_EQ(req().replyLength[1], row.replyLength);
        EXPECT_EQ(req().replyDataCount[1], row.replyDataCount);
        EXPECT_EQ(req().unpackMode, row.unpackMode);
    }
}

TEST_F(TessmarFrames, DWriteOfOperationOneSendsTheStoredByteOrder)
{
    host.prepare('D', 1, 100, 2, REQ_WRITE);
    host.setWriteWords({0x1122, 0x3344});
    host.build();
    EXPECT_EQ(host.frame(0), withModbusCrc(hex("01 10 9c a4 00 02 04 22 11 44 33")));
}

TEST_F(TessmarFrames, BroadcastAwaitsNoReply)
{
    host.prepare('M', 0, 100, 2, REQ_READ);
    host.build();
    EXPECT_EQ(req().replyLength[1], 0);
    EXPECT_EQ(req().replyDataCount[1], 0);
    host.prepare('D', 0, 100, 1, REQ_WRITE);
    host.build();
    EXPECT_EQ(req().replyLength[1], 0);
    host.prepare('X', 0, 5, 1, REQ_WRITE);
    host.setBitValue(0.0);
    host.build();
    EXPECT_EQ(host.frame(0), withModbusCrc(hex("00 05 00 05 00 00")));
    EXPECT_EQ(req().replyLength[1], 0);
}

// Requests that would send stale or missing data get no frames at all.
TEST_F(TessmarFrames, RefusedWritesHaveNoFrames)
{
    struct Case
    {
        const char *what;
        char area;
        uint8_t station;
        int32_t address;
        uint16_t count;
        double bitValue;
    } cases[] = {
        {"bit value neither 1.0 nor 0.0", 'M', 1, 3, 1, 0.5},
        {"K to the broadcast station", 'K', 0, 35, 1, 1.0},
        {"more words than writeData holds", 'D', 1, 0, 33, 0},
        {"more N registers than writeData holds", 'N', 1, 210, 17, 0},
        {"no words", 'D', 1, 0, 0, 0},
        {"letter outside the map", 'Q', 1, 0, 1, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        host.prepare('D', 1, 0, 1, REQ_WRITE); // an earlier request leaves its tables
        host.setWriteWords({7});
        host.build();
        ASSERT_EQ(host.frameCount(), 1);
        host.prepare(c.area, c.station, c.address, c.count, REQ_WRITE);
        host.setBitValue(c.bitValue);
        host.build();
        EXPECT_EQ(host.frameCount(), 0);
        EXPECT_EQ(req().frameLength[0], 0);
        EXPECT_EQ(req().replyLength[1], 0);
        ScriptedTransport peer([](const Bytes &) { return Bytes(); });
        EXPECT_TRUE(host.runCycle(peer).framesSent.empty());
    }
}

TEST_F(TessmarFrames, ReadOfAnUnservedLetterLeavesTheTables)
{
    host.prepare('D', 1, 100, 3, REQ_READ);
    host.build();
    const PlcRequest before = req();
    host.prepare('Q', 1, 100, 3, REQ_READ);
    host.build();
    EXPECT_EQ(std::memcmp(before.frameLength, req().frameLength, sizeof before.frameLength), 0);
    EXPECT_EQ(req().replyLength[0], 1);
    EXPECT_EQ(req().replyLength[1], 11);
}

// The reply check: only a reply with a good CRC from the station and function asked, with the
// byte count its length implies, passes; a failed one leaves the buffer alone.
TEST_F(TessmarFrames, ReplyTable)
{
    struct Row
    {
        const char *what;
        Bytes reply;
        bool ok;
    } rows[] = {
        {"good", withModbusCrc(hex("01 03 04 12 34 56 78")), true},
        {"bad CRC", [] { Bytes b = withModbusCrc(hex("01 03 04 12 34 56 78")); b[8] ^= 1; return b; }(),
         false},
        {"exception", withModbusCrc(hex("01 83 02")), false},
        {"other station", withModbusCrc(hex("02 03 04 12 34 56 78")), false},
        {"other function", withModbusCrc(hex("01 04 04 12 34 56 78")), false},
        {"wrong byte count", withModbusCrc(hex("01 03 02 12 34 56 78")), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        host.prepare('D', 1, 100, 2, REQ_READ);
        host.build();
        req().frameIndex = 1; // as after the host sent frame 0
        std::memset(host.replyBuffer(), 0, TVN_REPLY_BUFFER_SIZE);
        const bool ok = host.check(row.reply);
        EXPECT_EQ(ok, row.ok);
        EXPECT_EQ(req().operation, REQ_READ);
        if (ok) {
            // mode 99: little-endian words from the start of the buffer
            EXPECT_EQ(Bytes(host.replyBuffer(), host.replyBuffer() + 4), hex("34 12 78 56"));
        } else {
            EXPECT_EQ(Bytes(host.replyBuffer(), host.replyBuffer() + row.reply.size()),
                      row.reply);
        }
    }
}

TEST_F(TessmarFrames, UnpackModesByOperation)
{
    const Bytes reply = withModbusCrc(hex("01 03 04 12 34 56 78"));
    struct Row
    {
        char area;
        uint8_t operation;
        const char *data;
    } rows[] = {
        {'D', REQ_READ, "34 12 78 56"},
        {'D', REQ_READ_ALARM_WORDS, "12 34 56 78"},
        {'D', REQ_READ_TREND, "34 12 78 56"},
        {'v', REQ_READ, "12 34 56 78"},
        {'t', REQ_READ, "12 34 56 78"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(1, row.area) + " op " + std::to_string(row.operation));
        host.prepare(row.area, 1, 100, 2, row.operation);
        ScriptedTransport peer([&](const Bytes &) { return reply; });
        const CycleResult r = host.runCycle(peer);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.data(), hex(row.data));
    }
}

// K write, element 35: read word 40002, set bit 3, write the word back.
TEST_F(TessmarFrames, BitInWordReadModifyWrite)
{
    host.prepare('K', 1, 35, 1, REQ_WRITE);
    host.setBitValue(1.0);
    ScriptedTransport peer([](const Bytes &frame) {
        if (frame[1] == 3)
            return withModbusCrc(hex("01 03 02 A0 F0"));
        return frame; // the echo of the write
    });
    const CycleResult r = host.runCycle(peer);
    ASSERT_EQ(r.framesSent.size(), 2u);
    EXPECT_EQ(r.framesSent[0], hex("01 03 9c 42 00 01 0a 4e"));
    EXPECT_EQ(r.framesSent[1], withModbusCrc(hex("01 06 9c 42 A0 F8")));
    EXPECT_TRUE(r.ok());

    host.prepare('K', 1, 36, 1, REQ_WRITE);
    host.setBitValue(0.0);
    ScriptedTransport clearing([](const Bytes &frame) {
        if (frame[1] == 3)
            return withModbusCrc(hex("01 03 02 FF FF"));
        return frame;
    });
    const CycleResult c = host.runCycle(clearing);
    ASSERT_EQ(c.framesSent.size(), 2u);
    EXPECT_EQ(c.framesSent[1], withModbusCrc(hex("01 06 9c 42 FF EF")));
}

// A bad read reply ends the request: the zero word prepared in frame 1 never goes out.
TEST_F(TessmarFrames, BitInWordStopsAfterABadRead)
{
    const Bytes badReplies[] = {
        [] { Bytes b = withModbusCrc(hex("01 03 02 A0 F0")); b[3] ^= 0x40; return b; }(),
        withModbusCrc(hex("02 03 02 A0 F0")),
    };
    for (const Bytes &bad : badReplies) {
        host.prepare('K', 1, 35, 1, REQ_WRITE);
        host.setBitValue(1.0);
        ScriptedTransport peer([&](const Bytes &frame) { return frame[1] == 3 ? bad : frame; });
        const CycleResult r = host.runCycle(peer);
        EXPECT_EQ(r.framesSent.size(), 1u);
        ASSERT_EQ(r.replies.size(), 1u);
        EXPECT_FALSE(r.replies[0].ok);
    }
}

TEST_F(TessmarFrames, BatchReadSplitsIn32WordFrames)
{
    host.prepare('D', 0, 100, 33, REQ_BATCH_READ);
    DriverHost::prepareBatch('D', 0, 100, {});
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    EXPECT_EQ(host.frame(0), withModbusCrc(hex("00 03 9c a4 00 20")));
    EXPECT_EQ(host.frame(1), withModbusCrc(hex("00 03 9c c4 00 01")));
    EXPECT_EQ(req().frameOffset[1], 8);
    EXPECT_EQ(req().frameAddress[0], 100);
    EXPECT_EQ(req().frameAddress[1], 132);
    EXPECT_EQ(req().frameWordCount[0], 32);
    EXPECT_EQ(req().frameWordCount[1], 1);
    EXPECT_EQ(req().replyLength[1], 69); // station 0 still answers a batch read
    EXPECT_EQ(req().replyLength[2], 7);

    // Twenty frames hold 640 words; a larger batch goes out not at all rather than in part.
    host.prepare('D', 1, 0, 640, REQ_BATCH_READ);
    host.build();
    EXPECT_EQ(host.frameCount(), 20);
    for (uint16_t count : {641, 700, 2000}) {
        SCOPED_TRACE(count);
        host.prepare('D', 1, 0, count, REQ_BATCH_READ);
        host.build();
        EXPECT_EQ(host.frameCount(), 0);
    }
}

// N registers carry two words: 40 words are 16 registers then 4, the second frame 16
// registers on, each reply four bytes a register.
TEST_F(TessmarFrames, BatchReadOfNCountsRegisters)
{
    host.prepare('N', 1, 200, 40, REQ_BATCH_READ);
    DriverHost::prepareBatch('N', 1, 200, {});
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    EXPECT_EQ(host.frame(0), withModbusCrc(hex("01 03 eb 28 00 10")));
    EXPECT_EQ(host.frame(1), withModbusCrc(hex("01 03 eb 38 00 04")));
    EXPECT_EQ(req().replyLength[1], 69);
    EXPECT_EQ(req().replyLength[2], 21);
    EXPECT_EQ(req().frameAddress[1], 232);
    EXPECT_EQ(req().frameWordCount[1], 8);
    EXPECT_EQ(req().unpackMode, 2);
}

TEST_F(TessmarFrames, BatchWriteFramesAndBounds)
{
    std::vector<uint16_t> words(40);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint16_t(0x0100 + i);
    DriverHost::prepareBatch('D', 1, 100, words);
    host.prepare('D', 1, 0, 0, REQ_BATCH_WRITE);
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    EXPECT_EQ(req().frameOffset[1], 73);
    EXPECT_EQ(req().frameLength[0], 73);
    EXPECT_EQ(req().frameLength[1], 25);
    const Bytes second = host.frame(1);
    EXPECT_EQ(Bytes(second.begin(), second.begin() + 9), hex("01 10 9c c4 00 08 10 01 20"));

    // N: a register per two words, rounded up, with 2q words of batchData: an odd count takes
    // the word after the last one for the last register's high half.
    DriverHost::prepareBatch('N', 1, 210, {0x1111, 0x2222, 0x3333});
    DriverHost::batch().batchData[6] = 0x44;
    DriverHost::batch().batchData[7] = 0x99;
    host.build();
    ASSERT_EQ(host.frameCount(), 1);
    EXPECT_EQ(host.frame(0), withModbusCrc(hex("01 10 eb 32 00 02 08 11 11 22 22 33 33 99 44")));

    // The largest batch that fits the send buffer, and one word more.
    DriverHost::prepareBatch('D', 1, 0, std::vector<uint16_t>(56 * 32, 0x0102));
    host.build();
    EXPECT_EQ(host.frameCount(), 56);
    EXPECT_LE(req().frameOffset[55] + req().frameLength[55], TVN_SEND_BUFFER_SIZE);
    DriverHost::prepareBatch('D', 1, 0, std::vector<uint16_t>(56 * 32 + 1, 0x0102));
    host.build();
    EXPECT_EQ(host.frameCount(), 0);
    EXPECT_EQ(req().frameLength[0], 0);

    DriverHost::prepareBatch('K', 1, 2, {1, 2});
    host.build();
    EXPECT_EQ(host.frameCount(), 0);
}

// The register map agreement with the address conversion: what the user types, the area
// letter the compiled address carries, and the Modbus function and address on the wire.
TEST_F(TessmarFrames, RegisterMapAgreement)
{
    struct Wire
    {
        int function;
        int address;
    };
    const std::map<std::string, Wire> wire = {
        {"X 0", {1, 0}},          {"X 9999", {1, 9999}},    {"Y 12", {1, 10012}},
        {"M 100", {1, 30100}},    {"H 10511", {1, 60511}},  {"C 7", {1, 60519}},
        {"T 255", {1, 61023}},    {"D 100", {3, 40100}},    {"D 8191", {3, 48191}},
        {"D_BIT 2.03", {3, 40002}}, {"D_BIT 10.15", {3, 40010}}, {"IW 5", {3, 20005}},
        {"QW 5", {3, 20517}},     {"SD 7", {3, 48199}},     {"SN 3", {3, 48203}},
        {"CV 10", {3, 60010}},    {"TV 10", {3, 60266}},    {"32CV 200", {3, 60200}},
        {"32CV 255", {3, 60255}},
    };
    int rows = 0;
    for (const AddressMapRow &row : kAddressMapRows) {
        if (std::string(row.driver) != "Tessmar")
            continue;
        const std::string key = std::string(row.reg) + " " + row.number;
        SCOPED_TRACE(key);
        const auto it = wire.find(key);
        ASSERT_NE(it, wire.end()) << "no wire address for this register";
        host.prepare(row.area, 1, row.element, 1, REQ_READ);
        host.build();
        const Bytes f = host.frame(0);
        ASSERT_EQ(f.size(), 8u);
        EXPECT_EQ(f[1], it->second.function);
        EXPECT_EQ((f[2] << 8) | f[3], it->second.address);
        ++rows;
    }
    EXPECT_EQ(rows, int(wire.size()));
}

// Against a real Modbus RTU slave (libmodbus) on a pseudo-terminal.
class TessmarPeer : public ModbusPeerTest
{
protected:
    TessmarPeer() : ModbusPeerTest("Tessmar", 1) {}
};

TEST_F(TessmarPeer, ReadsWordsAndBits)
{
    slave->setReg(40100, 0x1234);
    slave->setReg(40101, 0xABCD);
    host.prepare('D', 1, 100, 2, REQ_READ);
    CycleResult r = host.runCycle(line);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.data(), hex("34 12 CD AB"));

    // Coils M100..M115: 1010 0000 1000 0001 from the lowest.
    for (int c : {30100, 30102, 30111, 30115})
        slave->setCoil(c, true);
    host.prepare('M', 1, 100, 2, REQ_READ);
    r = host.runCycle(line);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.data(), hex("05 88"));

    slave->setReg(20517, 0x0102);
    host.prepare('O', 1, 5, 1, REQ_READ);
    r = host.runCycle(line);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.data(), hex("01 02"));
}

TEST_F(TessmarPeer, WritesWordsAndCoils)
{
    host.prepare('D', 1, 200, 3, REQ_WRITE_WORDS);
    host.setWriteWords({0x0102, 0x0304, 0x0506});
    slave->setReg(40203, 0x7777);
    ASSERT_TRUE(host.runCycle(line).ok());
    EXPECT_EQ(slave->reg(40200), 0x0102);
    EXPECT_EQ(slave->reg(40201), 0x0304);
    EXPECT_EQ(slave->reg(40202), 0x0506);
    EXPECT_EQ(slave->reg(40203), 0x7777); // no extra register

    host.prepare('t', 1, 4, 1, REQ_WRITE);
    host.setWriteWords({0xBEEF});
    ASSERT_TRUE(host.runCycle(line).ok());
    EXPECT_EQ(slave->reg(60260), 0xBEEF);

    host.prepare('Y', 1, 12, 1, REQ_WRITE);
    host.setBitValue(1.0);
    ASSERT_TRUE(host.runCycle(line).ok());
    EXPECT_TRUE(slave->coil(10012));
    host.setBitValue(0.0);
    ASSERT_TRUE(host.runCycle(line).ok());
    EXPECT_FALSE(slave->coil(10012));
}

TEST_F(TessmarPeer, BitInWordChangesOnlyThatBit)
{
    slave->setReg(40001, 0xFFFF);
    slave->setReg(40002, 0x1234);
    slave->setReg(40003, 0xFFFF);
    host.prepare('K', 1, 35, 1, REQ_WRITE);
    host.setBitValue(1.0);
    CycleResult r = host.runCycle(line);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.framesSent.size(), 2u);
    EXPECT_EQ(slave->reg(40002), 0x123C);
    EXPECT_EQ(slave->reg(40001), 0xFFFF);
    EXPECT_EQ(slave->reg(40003), 0xFFFF);

    host.prepare('K', 1, 36, 1, REQ_WRITE);
    host.setBitValue(0.0);
    ASSERT_TRUE(host.runCycle(line).ok());
    EXPECT_EQ(slave->reg(40002), 0x122C);
}

TEST_F(TessmarPeer, BatchWriteThenBatchRead)
{
    std::vector<uint16_t> words(45);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint16_t(1000 + i);
    DriverHost::prepareBatch('D', 1, 300, words);
    host.prepare('D', 1, 0, 0, REQ_BATCH_WRITE);
    CycleResult w = host.runCycle(line);
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.framesSent.size(), 2u);
    for (int i = 0; i < 45; ++i)
        ASSERT_EQ(slave->reg(40300 + i), 1000 + i) << i;
    EXPECT_EQ(slave->reg(40345), 0);

    DriverHost::prepareBatch('D', 1, 300, {});
    host.prepare('D', 1, 300, 45, REQ_BATCH_READ);
    CycleResult r = host.runCycle(line);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.replies.size(), 2u);
    const Bytes data = r.data();
    ASSERT_EQ(data.size(), 90u);
    for (int i = 0; i < 45; ++i) // mode 1 leaves wire order: high byte first
        ASSERT_EQ((data[2 * i] << 8) | data[2 * i + 1], 1000 + i) << i;
}

// A batch read is carried whole or not at all: the 640 words twenty frames hold all come
// from the slave, and a batch one word longer sends nothing.
TEST_F(TessmarPeer, BatchReadsArriveWholeOrAreRefused)
{
    for (int i = 0; i < 700; ++i)
        slave->setReg(40000 + i, uint16_t(0x3000 + i));
    DriverHost::prepareBatch('D', 1, 0, {});
    host.prepare('D', 1, 0, 640, REQ_BATCH_READ);
    CycleResult r = host.runCycle(line);
    ASSERT_TRUE(r.ok());
    const Bytes data = r.data();
    ASSERT_EQ(data.size(), 1280u);
    for (int i = 0; i < 640; ++i)
        ASSERT_EQ((data[2 * i] << 8) | data[2 * i + 1], 0x3000 + i) << i;

    host.prepare('D', 1, 0, 641, REQ_BATCH_READ);
    r = host.runCycle(line, 300);
    EXPECT_TRUE(r.framesSent.empty());
    EXPECT_EQ(host.frameCount(), 0);
}

TEST_F(TessmarPeer, BroadcastIsWrittenAndNotAnswered)
{
    host.prepare('D', 0, 7, 1, REQ_WRITE);
    host.setWriteWords({0x4242});
    const CycleResult r = host.runCycle(line);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.framesSent.size(), 1u);
    EXPECT_TRUE(r.replies.empty());
    ASSERT_TRUE(slave->waitForRequests(1, 2000));
    EXPECT_EQ(slave->reg(40007), 0x4242);
    EXPECT_TRUE(line.drain(200).empty());
}

TEST_F(TessmarPeer, ExceptionReplyFailsTheRequest)
{
    // Registers past the top of the slave's register space: it answers with exception 2.
    host.prepare('D', 1, 65530 - 40000, 10, REQ_READ_WORDS);
    const CycleResult r = host.runCycle(line, 300);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.timedOut); // shorter than the expected reply: never complete
    // Handed to the check as it stands, the exception reply fails it.
    ASSERT_EQ(host.request().receivedLength, 5);
    const Bytes exception(host.replyBuffer(), host.replyBuffer() + 5);
    EXPECT_EQ(exception[1], 0x83);
    host.request().replyLength[1] = 5;
    EXPECT_FALSE(host.check(exception));
}

TEST_F(TessmarPeer, OtherStationIsSilent)
{
    host.prepare('D', 9, 0, 1, REQ_READ);
    const CycleResult r = host.runCycle(line, 300);
    EXPECT_TRUE(r.timedOut);
    EXPECT_TRUE(r.data().empty());
}
