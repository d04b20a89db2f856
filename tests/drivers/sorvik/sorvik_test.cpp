/*
 * Tests the Sorvik driver, which speaks Modbus RTU, through a DriverHost. The SorvikFrames tests
 * build requests and compare the frames, lengths and checked replies with fixed bytes, without a
 * line. The SorvikPeer tests run whole cycles against a Modbus slave and compare its coils and
 * registers with what was sent or read. Both look hard at the address map, in which D and R jump
 * to another register block at 8000, so a batch across that point has to be split.
 */
#include "addressmap_table.h"
#include "driverhost.h"
#include "modbuspeertest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

Bytes hex(const char *text)
{
    return hexBytes(text);
}

class SorvikFrames : public ::testing::Test
{
protected:
    DriverHost host{driverPath("Sorvik")};
    void SetUp() override { ASSERT_TRUE(host.loaded()) << host.loadError(); }
    PlcRequest &req() { return host.request(); }
};

} // namespace

TEST_F(SorvikFrames, GoldenSingleFrames)
{
    // Coil reads start at a multiple of 16: M 8005 is coil 24581, read as 16 coils from 24576 (60
    // 00, count 00 10). c starts at 14336, so c 10 is 14346, or 38 0a. A read's reply is 5 bytes
    // plus its data, 25 for ten registers; a write's reply is 8.
    struct Row
    {
        const char *what;
        char area;
        uint8_t station;
        int32_t address;
        uint16_t count;
        uint8_t operation;
        double bitValue;
        std::vector<uint16_t> words;
        const char *frame;
        uint16_t replyLength;
    } rows[] = {
        {"M 8005 reads 16 coils from 24576", 'M', 1, 8005, 1, REQ_READ, 0, {},
         "01 01 60 00 00 10 23 c6", 7},
        {"D 8000 is read from 16384", 'D', 1, 8000, 1, REQ_READ, 0, {},
         "01 03 40 00 00 01 91 ca", 7},
        {"D 8000 is written to the register it is read from", 'D', 1, 8000, 1, REQ_WRITE, 0,
         {0x1234}, "01 06 40 00 12 34 91 7d", 8},
        {"one word to c 10 goes to 14346", 'c', 1, 10, 1, REQ_WRITE_WORDS, 0, {5},
         "01 06 38 0a 00 05 64 ab", 8},
        {"R below 8000", 'R', 1, 100, 10, REQ_READ_WORDS, 0, {}, "01 03 48 64 00 0a 93 b2", 25},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        host.prepare(row.area, row.station, row.address, row.count, row.operation);
        host.setBitValue(row.bitValue);
        host.setWriteWords(row.words);
        host.build();
        EXPECT_EQ(host.frameCount(), 1);
        EXPECT_EQ(host.frame(0), hex(row.frame));
        EXPECT_EQ(req().replyLength[1], row.replyLength);
    }

    host.prepare('D', 1, 100, 2, REQ_WRITE);
    host.setWriteWords({0x1122, 0x3344});
    host.build();
    // Two words need function 16 (hexadecimal 10), with a register count of 2 and a byte count of
    // 4, where the single words above use function 6.
    EXPECT_EQ(host.frame(0), withModbusCrc(hex("01 10 00 64 00 02 04 11 22 33 44")));

    // Station 0 still waits for a reply.
    host.prepare('D', 0, 5, 2, REQ_READ);
    host.build();
    EXPECT_EQ(req().replyLength[1], 9);
}

TEST_F(SorvikFrames, UnservedRequestsBuildNothing)
{
    host.prepare('D', 1, 100, 1, REQ_READ);
    host.build();
    const PlcRequest before = req();
    const struct
    {
        char area;
        uint8_t operation;
    } cases[] = {{'X', REQ_WRITE}, {'K', REQ_READ}, {'M', REQ_WRITE_WORDS}, {'Y', REQ_READ_WORDS}};
    for (const auto &c : cases) {
        host.prepare(c.area, 1, 3, 1, c.operation);
        host.setBitValue(1.0);
        host.build();
        // prepare() has changed the request's own fields, so the comparison covers the frame
        // lengths and the expected reply length, which must still be those of the D100 read.
        EXPECT_EQ(std::memcmp(before.frameLength, req().frameLength, sizeof before.frameLength),
                  0);
        EXPECT_EQ(req().replyLength[1], before.replyLength[1]);
    }
    // Writes that would send stale or missing data have no frames.
    for (double value : {0.5, -1.0}) {
        host.prepare('Y', 1, 3, 1, REQ_WRITE);
        host.setBitValue(value);
        host.build();
        EXPECT_EQ(host.frameCount(), 0);
    }
    // The frames of the request before would still be there, so a count of 0 shows that a refusal
    // clears them, unlike the unserved cases above.
    host.prepare('D', 1, 3, 33, REQ_WRITE);
    host.build();
    EXPECT_EQ(host.frameCount(), 0);
}

TEST_F(SorvikFrames, ReplyIsCheckedAndLeftInWireOrder)
{
    host.prepare('D', 1, 100, 2, REQ_READ);
    // The wrong station and the exception reply (function 3 with its top bit set, 83) both have a
    // correct CRC, so they must fail for their content. The last row flips a data bit and fails on
    // the CRC.
    struct Row
    {
        Bytes reply;
        bool ok;
    } rows[] = {
        {withModbusCrc(hex("01 03 04 12 34 56 78")), true},
        {withModbusCrc(hex("03 03 04 12 34 56 78")), false},
        {withModbusCrc(hex("01 83 02")), false},
        {[] { Bytes b = withModbusCrc(hex("01 03 04 12 34 56 78")); b[4] ^= 1; return b; }(),
         false},
    };
    for (const Row &row : rows) {
        host.build();
        req().frameIndex = 1;
        EXPECT_EQ(host.check(row.reply), row.ok);
        // Accepted data move to the front of the buffer without their 3-byte header, high byte
        // first as received. A rejected reply still starts with its station byte.
        if (row.ok)
            EXPECT_EQ(Bytes(host.replyBuffer(), host.replyBuffer() + 4), hex("12 34 56 78"));
        else
            EXPECT_EQ(host.replyBuffer()[0], row.reply[0]);
    }
}

// Batches use the area's registers, and never run one frame across the start of D's and R's
// upper block.
TEST_F(SorvikFrames, BatchesAddTheBaseAndSplitAtTheUpperBlock)
{
    DriverHost::prepareBatch('R', 1, 100, {});
    host.prepare('R', 1, 100, 10, REQ_BATCH_READ);
    host.build();
    ASSERT_EQ(host.frameCount(), 1);
    EXPECT_EQ(host.frame(0), hex("01 03 48 64 00 0a 93 b2"));

    DriverHost::prepareBatch('D', 1, 7990, {});
    host.prepare('D', 1, 7990, 20, REQ_BATCH_READ);
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    EXPECT_EQ(host.frame(0), withModbusCrc(hex("01 03 1f 36 00 0a")));
    EXPECT_EQ(host.frame(1), withModbusCrc(hex("01 03 40 00 00 0a")));
    EXPECT_EQ(req().frameAddress[1], 8000);
    // 7990 to 7999 fill the first frame with 10 words; the other 10 start at D8000, which is
    // register 16384, or 40 00. Away from that point a frame holds 32 words, so 33 from D0 leave
    // one for a second frame.
    EXPECT_EQ(req().frameWordCount[0], 10);
    EXPECT_EQ(req().replyLength[2], 25);

    host.prepare('D', 1, 0, 33, REQ_BATCH_READ);
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    EXPECT_EQ(req().frameAddress[1], 32);
    EXPECT_EQ(req().frameWordCount[1], 1);

    DriverHost::prepareBatch('D', 2, 7998, {1, 2, 3});
    host.prepare('D', 2, 0, 0, REQ_BATCH_WRITE);
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    EXPECT_EQ(host.frame(0), withModbusCrc(hex("02 10 1f 3e 00 02 04 00 01 00 02")));
    // The first frame is 13 bytes long, yet the second starts at 73, the size of a full 32-word
    // write (7 + 64 + 2): write frames sit at a fixed spacing here.
    EXPECT_EQ(req().frameOffset[1], 73);
    EXPECT_EQ(host.frame(1), withModbusCrc(hex("02 10 40 00 00 01 02 00 03")));

    DriverHost::prepareBatch('t', 1, 0, std::vector<uint16_t>(56 * 32 + 1, 9));
    host.build();
    EXPECT_EQ(host.frameCount(), 0);
}

// The register map agreement with the address conversion: typed register, area letter, and
// the coil or register on the wire (bit letters by a write where they have one).
TEST_F(SorvikFrames, RegisterMapAgreement)
{
    // The expected wire address is the area's base plus the number. Y numbers are octal: 1777 is
    // 1023, and 18432 + 1023 = 19455. X has no write, so it is checked by its read, which starts
    // at a multiple of 16; X 17 and X 10 therefore both give 16384.
    const std::map<std::string, int> wire = {
        {"X 17", 16384},  {"Y 1777", 19455}, {"M 8005", 24581}, {"S 3", 20483},
        {"T 3", 25603},   {"C 3", 27651},    {"D 8000", 16384}, {"R 100", 18532},
        {"ED 4", 28676},  {"CV 10", 14346},  {"TV 10", 12298},  {"X 10", 16384},
        {"D 7999", 7999},
    };
    int rows = 0;
    for (const AddressMapRow &row : kAddressMapRows) {
        if (std::string(row.driver) != "Sorvik")
            continue;
        const std::string key = std::string(row.reg) + " " + row.number;
        SCOPED_TRACE(key);
        const auto it = wire.find(key);
        ASSERT_NE(it, wire.end());
        // A bit write names the exact coil, while a bit read starts at its group of 16, so the
        // write is the sharper check where there is one.
        const bool writableBit = row.kind == 0 && row.area != 'X';
        host.prepare(row.area, 1, row.element, 1, writableBit ? REQ_WRITE : REQ_READ);
        host.setBitValue(1.0);
        host.build();
        const Bytes f = host.frame(0);
        ASSERT_EQ(f.size(), 8u);
        EXPECT_EQ(f[1], writableBit ? 5 : row.kind == 0 ? 1 : 3);
        EXPECT_EQ((f[2] << 8) | f[3], it->second);
        ++rows;
    }
    // Keeps the table above and the driver's rows in the address map the same length, so a new row
    // cannot go in without its expected address.
    EXPECT_EQ(rows, int(wire.size()));
}

class SorvikPeer : public ModbusPeerTest
{
protected:
    // The slave answers as station 3, the number the requests below use.
    SorvikPeer() : ModbusPeerTest("Sorvik", 3) {}
};

TEST_F(SorvikPeer, ReadsAndWritesThroughTheMap)
{
    // D 8000 is one register for reads and writes.
    host.prepare('D', 3, 8000, 1, REQ_WRITE);
    host.setWriteWords({0x5150});
    ASSERT_TRUE(host.runCycle(line).ok());
    EXPECT_EQ(slave->reg(16384), 0x5150);
    // The register with the plain number 8000 stays 0, so the write went through the map and not
    // to the untranslated address.
    EXPECT_EQ(slave->reg(8000), 0);
    host.prepare('D', 3, 8000, 1, REQ_READ);
    CycleResult r = host.runCycle(line);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.data(), hex("51 50"));

    // M 8005 lies in the coil group from 24576.
    slave->setCoil(24581, true);
    host.prepare('M', 3, 8005, 1, REQ_READ);
    r = host.runCycle(line);
    ASSERT_TRUE(r.ok());
    // The read starts at coil 24576, so coil 24581 is bit 5 of the first byte, 0x20.
    EXPECT_EQ(r.data(), hex("20 00"));

    host.prepare('Y', 3, 7, 1, REQ_WRITE);
    host.setBitValue(1.0);
    ASSERT_TRUE(host.runCycle(line).ok());
    EXPECT_TRUE(slave->coil(0x4807));

    host.prepare('R', 3, 8001, 2, REQ_WRITE_WORDS);
    host.setWriteWords({0xAAAA, 0xBBBB});
    ASSERT_TRUE(host.runCycle(line).ok());
    EXPECT_EQ(slave->reg(0x6800 + 8001), 0xAAAA);
    EXPECT_EQ(slave->reg(0x6800 + 8002), 0xBBBB);
}

TEST_F(SorvikPeer, BatchAcrossTheUpperBlock)
{
    std::vector<uint16_t> words(40);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint16_t(0x0A00 + i);
    DriverHost::prepareBatch('D', 3, 7980, words);
    host.prepare('D', 3, 0, 0, REQ_BATCH_WRITE);
    CycleResult w = host.runCycle(line);
    ASSERT_TRUE(w.ok());
    // The first 20 words end at D7999 and the rest continue at register 16384, so the two halves
    // are looked up in different places.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(slave->reg(7980 + i), 0x0A00 + i) << i;
    for (int i = 20; i < 40; ++i)
        ASSERT_EQ(slave->reg(16384 + i - 20), 0x0A00 + i) << i;

    DriverHost::prepareBatch('D', 3, 7980, {});
    host.prepare('D', 3, 7980, 40, REQ_BATCH_READ);
    CycleResult r = host.runCycle(line);
    ASSERT_TRUE(r.ok());
    const Bytes data = r.data();
    ASSERT_EQ(data.size(), 80u);
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ((data[2 * i] << 8) | data[2 * i + 1], 0x0A00 + i) << i;
}

// A frame that ends at the upper block leaves less room in the twenty frames: 600 words from
// D7990 still fit and all arrive, 640 from there do not and nothing goes out (it used to read
// 618 of them and pass the batch on as complete).
TEST_F(SorvikPeer, BatchReadsAcrossTheUpperBlockArriveWholeOrAreRefused)
{
    for (int i = 0; i < 10; ++i)
        slave->setReg(7990 + i, uint16_t(0x5000 + i));
    for (int i = 10; i < 640; ++i)
        slave->setReg(16384 + i - 10, uint16_t(0x5000 + i));
    DriverHost::prepareBatch('D', 3, 7990, {});
    host.prepare('D', 3, 7990, 600, REQ_BATCH_READ);
    CycleResult r = host.runCycle(line);
    ASSERT_TRUE(r.ok());
    // The first frame stops after 10 words at D7999; the other 590 need 19 frames of 32, which
    // makes 20. With 640 words, 630 are left for 20 more frames, one too many.
    EXPECT_EQ(r.framesSent.size(), 20u);
    const Bytes data = r.data();
    ASSERT_EQ(data.size(), 1200u);
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ((data[2 * i] << 8) | data[2 * i + 1], 0x5000 + i) << i;

    for (uint16_t count : {640, 641}) {
        SCOPED_TRACE(count);
        host.prepare('D', 3, 7990, count, REQ_BATCH_READ);
        r = host.runCycle(line, 300);
        EXPECT_TRUE(r.framesSent.empty());
        EXPECT_EQ(host.frameCount(), 0);
    }
}

TEST_F(SorvikPeer, BroadcastWritesButNothingAnswers)
{
    host.prepare('t', 0, 2, 1, REQ_WRITE);
    host.setWriteWords({0x0102});
    const CycleResult r = host.runCycle(line, 300);
    // The slave serves on its own thread, so the test waits for it to take the request before
    // looking at its register.
    ASSERT_TRUE(slave->waitForRequests(1, 2000));
    EXPECT_EQ(slave->reg(0x3002), 0x0102);
    EXPECT_TRUE(r.timedOut); // this map always waits for a reply
    EXPECT_EQ(host.request().receivedLength, 0);
}

TEST_F(SorvikPeer, AnOversizedReadIsRefusedAndAnotherStationIsSilent)
{
    // 200 registers are more than one reply carries: nothing goes out, the slave sees nothing.
    const int before = slave->requests();
    host.prepare('D', 3, 0, 200, REQ_READ);
    CycleResult r = host.runCycle(line, 300);
    EXPECT_TRUE(r.framesSent.empty());
    EXPECT_TRUE(r.data().empty());
    EXPECT_EQ(slave->requests(), before);

    host.prepare('D', 4, 0, 1, REQ_READ);
    r = host.runCycle(line, 300);
    EXPECT_TRUE(r.timedOut);
    // Listens a little longer, so that a late answer from the wrong station would be noticed too.
    EXPECT_TRUE(line.drain(100).empty());
}
