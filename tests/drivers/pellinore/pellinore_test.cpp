/*
 * Tests the Pellinore driver through a DriverHost, which fills a request, has the driver build
 * frames from it and check the replies. The PellinoreFrames tests need no line: they compare
 * frames, reply tables and unpacked bytes with fixed values, some with a ScriptedTransport as the
 * peer. The PellinoreStation tests run whole cycles over a pseudo-terminal against a simulated
 * station and look at its device memory. A request is prepared first, then given its bit value or
 * words, then built or run. Batch tests also fill a separate record with prepareBatch.
 */
#include "addressmap_table.h"
#include "driverhost.h"
#include "fxbatchread.h"
#include "fxlinkstation.h"
#include "fxtestsupport.h"
#include "ptypair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

namespace {

// Byte 0x15 is NAK in ASCII. It stays apart from the text that follows because a \x escape
// swallows all hexadecimal digits after it; the literals "\x05" "01FF..." are split for the same
// reason.
const char *const kEnqNak = "\x15";

class PellinoreFrames : public ::testing::Test
{
protected:
    DriverHost host{driverPath("Pellinore")};
    // A fatal failure in SetUp keeps the test body from running, so no test calls into a driver
    // that did not load.
    void SetUp() override { ASSERT_TRUE(host.loaded()) << host.loadError(); }
    PlcRequest &req() { return host.request(); }

    // Checks reply 1 of the request just built.
    bool checkFirst(const Bytes &reply)
    {
        // Replies are numbered from 1 while frames are numbered from 0: the answer to frame(0) is
        // reply 1, whose expected length is in replyLength[1].
        req().frameIndex = 1;
        return host.check(reply);
    }
};

// One request and what the driver must make of it. The text "01FFWR0D010002" reads as station 01,
// PC number FF, command WR, a 0, device D0100 and count 02. A read's replyLength is its
// replyDataCount plus 8 framing characters; a write's is 5, with no data.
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
    const char *text; // after ENQ, before the sum
    uint16_t replyLength;
    uint16_t replyDataCount;
    // In the rows below, 1 goes with bit devices read as words, 2 with contacts read one character
    // a bit, 5 with 16-bit words, 6 with 32-bit counters and 0 with writes.
    uint16_t linkUnpackMode;
};

} // namespace

TEST_F(PellinoreFrames, GoldenFramesWithTheirSums)
{
    // Two frames with the sum worked out by hand.
    host.prepare('D', 1, 100, 2, REQ_READ);
    host.build();
    // The sum is the low byte of all characters after ENQ added up: here 813, or 0x32D, which
    // gives 2D. The second frame adds up to 861, or 0x35D, hence 5D.
    EXPECT_EQ(host.frame(0), fxText("\x05" "01FFWR0D0100022D"));
    // STX, four characters of station and PC number, two words as 8 hexadecimal characters, ETX
    // and a two-character sum make 16. The write below waits for 5: ACK, station and PC number.
    EXPECT_EQ(req().replyLength[1], 16);
    host.prepare('M', 1, 8, 1, REQ_WRITE);
    host.setBitValue(1.0);
    host.build();
    EXPECT_EQ(host.frame(0), fxText("\x05" "01FFBW0M00080115D"));
    EXPECT_EQ(req().replyLength[1], 5);
}

TEST_F(PellinoreFrames, GoldenSingleFrames)
{
    // What a count means depends on the area. X counts bytes, so 3 bytes become 2 words; T counts
    // groups of 8 contacts, so 2 becomes hexadecimal 10. From element 1400 on, c holds 32-bit
    // counters two elements apart: 1500 is counter 250, and a read of 10 is cut to the 6 that end
    // at 255. Reads of them count counters, but writes count words, low word first: {0x5678,
    // 0x1234} is one counter sent as 12345678.
    const GoldenFrame rows[] = {
        {"D words", 'D', 1, 100, 2, REQ_READ, 0, {}, "01FFWR0D010002", 16, 8, 5},
        {"special registers are D", 'N', 1, 8000, 1, REQ_READ, 0, {}, "01FFWR0D800001", 12, 4, 5},
        {"D for a host function", 'D', 3, 7, 4, REQ_READ_WORDS, 0, {}, "03FFWR0D000704", 24, 16, 5},
        {"trend read builds as a read", 'D', 1, 100, 2, REQ_READ_TREND, 0, {}, "01FFWR0D010002",
         16, 8, 5},
        {"element 10000 puts a letter in the thousands", 'D', 1, 10000, 1, REQ_READ, 0, {},
         "01FFWR0DA00001", 12, 4, 5},
        {"bit devices in words, count in bytes", 'X', 1, 17, 3, REQ_READ, 0, {},
         "01FFWR0X001702", 16, 8, 1},
        {"special relays are M", 'H', 1, 8002, 2, REQ_READ, 0, {}, "01FFWR0M800201", 12, 4, 1},
        {"state relays are S", 'K', 1, 20, 2, REQ_READ, 0, {}, "01FFWR0S002001", 12, 4, 1},
        {"Y", 'Y', 1, 377, 1, REQ_READ, 0, {}, "01FFWR0Y037701", 12, 4, 1},
        {"timer contacts: 16 bits", 'T', 1, 2, 2, REQ_READ, 0, {}, "01FFBR0TS00210", 24, 16, 2},
        {"counter contacts", 'C', 1, 1002, 1, REQ_READ, 0, {}, "01FFBR0CS00208", 16, 8, 2},
        {"timer values", 't', 1, 5, 1, REQ_READ, 0, {}, "01FFWR0TN00501", 12, 4, 5},
        {"16-bit counter at 1000", 'c', 1, 1000, 1, REQ_READ, 0, {}, "01FFWR0CNA0001", 12, 4, 5},
        {"32-bit counter 200 from element 1400", 'c', 1, 1400, 1, REQ_READ, 0, {},
         "01FFWR0CN20001", 16, 8, 6},
        {"32-bit counters end at 255", 'c', 1, 1000 + 2 * 250, 10, REQ_READ, 0, {},
         "01FFWR0CN25006", 56, 48, 6},
        {"file register with QR", 'R', 1, 32767, 2, REQ_READ, 0, {}, "01FFQR0R03276702", 16, 8, 5},
        {"bit on", 'M', 1, 8, 1, REQ_WRITE, 1.0, {}, "01FFBW0M0008011", 5, 0, 0},
        {"bit off", 'Y', 2, 5, 1, REQ_WRITE, 0.0, {}, "02FFBW0Y0005010", 5, 0, 0},
        {"special relay", 'H', 1, 8002, 1, REQ_WRITE, 1.0, {}, "01FFBW0M8002011", 5, 0, 0},
        {"state relay", 'K', 1, 20, 1, REQ_WRITE, 1.0, {}, "01FFBW0S0020011", 5, 0, 0},
        {"timer contact", 'T', 1, 3, 1, REQ_WRITE, 1.0, {}, "01FFBW0TS003011", 5, 0, 0},
        {"counter contact", 'C', 1, 4, 1, REQ_WRITE, 0.0, {}, "01FFBW0CS004010", 5, 0, 0},
        {"D words high byte first", 'D', 1, 100, 2, REQ_WRITE, 0, {0x1234, 0xABCD},
         "01FFWW0D0100021234ABCD", 5, 0, 0},
        {"D words for a host function", 'D', 1, 100, 1, REQ_WRITE_WORDS, 0, {0x00FF},
         "01FFWW0D01000100FF", 5, 0, 0},
        {"timer value", 't', 1, 5, 1, REQ_WRITE, 0, {0x0102}, "01FFWW0TN005010102", 5, 0, 0},
        {"32-bit counter", 'c', 1, 1400, 2, REQ_WRITE, 0, {0x5678, 0x1234},
         "01FFWW0CN2000112345678", 5, 0, 0},
    };
    for (const GoldenFrame &row : rows) {
        SCOPED_TRACE(row.what);
        host.prepare(row.area, row.station, row.address, row.count, row.operation);
        host.setBitValue(row.bitValue);
        host.setWriteWords(row.words);
        // A value that build() must overwrite, so the check for 0 below proves that it resets the
        // index and did not just find it at 0.
        req().frameIndex = 7;
        host.build();
        EXPECT_EQ(fxShow(host.frame(0)), fxShow(fxLinkRequest(row.text)));
        EXPECT_EQ(host.frameCount(), 1);
        EXPECT_EQ(req().frameIndex, 0);
        EXPECT_EQ(req().replyLength[1], row.replyLength);
        EXPECT_EQ(req().replyDataCount[1], row.replyDataCount);
        // Data start after STX, two station and two PC number characters. A write has no reply
        // data, and its offset is 0.
        EXPECT_EQ(req().replyDataOffset[1], row.replyDataCount ? 5 : 0);
        EXPECT_EQ(req().linkUnpackMode, row.linkUnpackMode);
    }
}

TEST_F(PellinoreFrames, UnservedRequestsLeaveTheTables)
{
    host.prepare('D', 1, 100, 2, REQ_READ);
    host.build();
    // A copy of the whole request after a good build, against which the rows below are compared
    // byte for byte.
    PlcRequest before = req();
    struct Row
    {
        char area;
        uint8_t operation;
    } rows[] = {{'X', REQ_WRITE}, {'Q', REQ_READ}, {'M', REQ_WRITE_WORDS}, {'M', REQ_READ_WORDS},
                {'D', 7},         {'D', 8},        {'D', 9},             {'D', 14}};
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(1, row.area) + " op " + std::to_string(row.operation));
        // The fields are set directly, without prepare(), so that everything else stays as the
        // first build left it. The copy gets the same area and operation, and any remaining
        // difference must then come from build().
        req().area = uint8_t(row.area);
        req().operation = row.operation;
        before.area = req().area;
        before.operation = req().operation;
        host.build();
        EXPECT_EQ(std::memcmp(&before, &req(), sizeof before), 0);
    }
}

// Requests that cannot be sent as asked build no frame at all, so the host sends nothing
// (not the previous request's frame).
TEST_F(PellinoreFrames, RefusedRequestsHaveNoFrames)
{
    // The peer's answer is empty and does not matter: the test looks at what was sent.
    ScriptedTransport peer([](const Bytes &) { return Bytes(); });
    struct Row
    {
        const char *what;
        char area;
        uint16_t count;
        uint8_t operation;
    } rows[] = {
        {"file register write: no device form", 'R', 1, REQ_WRITE},
        {"more words than the request carries", 'D', 33, REQ_WRITE},
        {"more 32-bit values than the request carries", 'c', 34, REQ_WRITE},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // A valid frame is built first, so that a refusal which failed to clear the tables would
        // show up as this old D100 read going out.
        host.prepare('D', 1, 100, 2, REQ_READ);
        host.build();
        host.prepare(row.area, 1, row.area == 'c' ? 1400 : 100, row.count, row.operation);
        const CycleResult r = host.runCycle(peer);
        EXPECT_TRUE(r.framesSent.empty());
        EXPECT_EQ(host.frameCount(), 0);
    }
}

TEST_F(PellinoreFrames, ReplyTable)
{
    // Each bad row spoils one thing in a 16-byte reply: byte 0 is STX, 13 is ETX, 14 and 15 are
    // the sum. The row without ETX raises byte 15 along with byte 13, so the sum still matches the
    // changed byte and the missing ETX is what has to be noticed.
    struct Row
    {
        const char *what;
        Bytes reply;
        bool ok;
    } rows[] = {
        {"good", fxLinkDataReply("01FF12345678"), true},
        {"bad sum", [] { Bytes b = fxLinkDataReply("01FF12345678"); b[15] ^= 1; return b; }(),
         false},
        {"other station", fxLinkDataReply("02FF12345678"), false},
        {"other PC number", fxLinkDataReply("01FE12345678"), false},
        {"no STX", [] { Bytes b = fxLinkDataReply("01FF12345678"); b[0] = 0x01; return b; }(),
         false},
        {"no ETX", [] { Bytes b = fxLinkDataReply("01FF12345678"); b[13] = 0x04; b[15]++; return b; }(),
         false},
        {"data that are not hexadecimal", fxLinkDataReply("01FF1234567G"), false},
        {"NAK", fxText(std::string(kEnqNak) + "01FF02"), false},
        {"short", fxLinkDataReply("01FF1234"), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        host.prepare('D', 1, 100, 2, REQ_READ);
        host.build();
        // Clearing the buffer keeps bytes of the row before from passing for this row's result.
        std::memset(host.replyBuffer(), 0, TVN_REPLY_BUFFER_SIZE);
        const bool ok = checkFirst(row.reply);
        EXPECT_EQ(ok, row.ok);
        EXPECT_EQ(req().operation, REQ_READ);
        // An accepted reply is unpacked in place, low byte first: the characters 1234 become 0x34,
        // 0x12. A rejected one stays in the buffer exactly as it came.
        if (ok)
            EXPECT_EQ(Bytes(host.replyBuffer(), host.replyBuffer() + 4), Bytes({0x34, 0x12, 0x78, 0x56}));
        else
            EXPECT_EQ(Bytes(host.replyBuffer(), host.replyBuffer() + row.reply.size()), row.reply);
    }
}

// An acknowledged write is a success; a refusal (or another station's ACK) is not.
TEST_F(PellinoreFrames, WriteReplyTable)
{
    struct Row
    {
        const char *what;
        Bytes reply;
        bool ok;
    } rows[] = {
        {"ACK", fxText("\x06" "05FF"), true},
        {"NAK as far as the host waits", fxText(std::string(kEnqNak) + "05FF"), false},
        {"ACK of another station", fxText("\x06" "01FF"), false},
        {"ACK without FF", fxText("\x06" "05F0"), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        host.prepare('D', 5, 100, 1, REQ_WRITE);
        host.setWriteWords({7});
        host.build();
        EXPECT_EQ(checkFirst(row.reply), row.ok);
        EXPECT_EQ(req().replyOk, row.ok ? 1 : 0);
    }
    // Batch writes go to the batch record's station.
    DriverHost::prepareBatch('D', 9, 0, {1, 2});
    // The request still says station 5 while the record says 9. The ACK must come from 9, so the
    // same reply with 05 is refused.
    host.prepare('D', 5, 0, 0, REQ_BATCH_WRITE);
    host.build();
    EXPECT_TRUE(checkFirst(fxText("\x06" "09FF")));
    EXPECT_FALSE(checkFirst(fxText("\x06" "05FF")));
}

TEST_F(PellinoreFrames, UnpackingByMode)
{
    // In the contact row the first character is bit 0: 10100000 sets bits 0 and 2, which is 0x05,
    // and 01000001 sets bits 1 and 7, which is 0x82. The other rows take two characters a byte and
    // reverse the byte order, so 8001 becomes 0x01, 0x80.
    struct Row
    {
        const char *what;
        char area;
        int32_t address;
        uint16_t count;
        const char *data;
        size_t charsPerByte;
        Bytes unpacked;
    } rows[] = {
        {"contacts: character j is bit j", 'T', 0, 2, "1010000001000001", 8, {0x05, 0x82}},
        {"bit devices in words, low byte first", 'M', 0, 2, "8001", 2, {0x01, 0x80}},
        {"32-bit counter, least significant byte first", 'c', 1400, 1, "12345678", 2,
         {0x78, 0x56, 0x34, 0x12}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        host.prepare(row.area, 1, row.address, row.count, REQ_READ);
        ScriptedTransport peer(
            [&](const Bytes &) { return fxLinkDataReply(std::string("01FF") + row.data); });
        const CycleResult r = host.runCycle(peer);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(fxUnpacked(r.replies, row.charsPerByte), row.unpacked);
    }
}

TEST_F(PellinoreFrames, BatchReadFramesOf30Words)
{
    host.prepare('D', 2, 100, 61, REQ_BATCH_READ);
    // For a read the record carries no words and the count of 61 stands in the request. A batch
    // write is the other way round: count 0 in the request, the words in the record.
    DriverHost::prepareBatch('D', 2, 100, {});
    host.build();
    ASSERT_EQ(host.frameCount(), 3);
    EXPECT_EQ(host.frame(0), fxLinkRequest("02FFWR0D01001E"));
    EXPECT_EQ(host.frame(1), fxLinkRequest("02FFWR0D01301E"));
    EXPECT_EQ(host.frame(2), fxLinkRequest("02FFWR0D016001"));
    // A read frame takes 17 bytes (ENQ, 14 characters, two of sum), so the third starts at 34. It
    // asks for D160, which is 100 plus two frames of 30 words.
    EXPECT_EQ(req().frameOffset[2], 34);
    EXPECT_EQ(req().frameAddress[2], 160);
    EXPECT_EQ(req().frameWordCount[1], 30);
    EXPECT_EQ(req().frameWordCount[2], 1);
    // 30 words are 120 characters plus 8 of framing. Index 3 belongs to the third frame, whose
    // single word needs 4 plus 8.
    EXPECT_EQ(req().replyLength[1], 128);
    EXPECT_EQ(req().replyLength[3], 12);
    EXPECT_EQ(req().linkUnpackMode, 5);

    // Twenty frames hold 600 words; a larger batch is refused whole, never cut to 600.
    host.prepare('D', 2, 0, 600, REQ_BATCH_READ);
    host.build();
    EXPECT_EQ(host.frameCount(), 20);
    EXPECT_EQ(req().frameWordCount[19], 30);
    host.prepare('D', 2, 0, 700, REQ_BATCH_READ);
    host.build();
    EXPECT_EQ(host.frameCount(), 0);
    EXPECT_EQ(req().frameLength[0], 0);
}

TEST_F(PellinoreFrames, BatchWriteStaysInsideTheSendBuffer)
{
    std::vector<uint16_t> words(31);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint16_t(0x0100 + i);
    DriverHost::prepareBatch('D', 4, 200, words);
    host.prepare('D', 1, 0, 0, REQ_BATCH_WRITE);
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    // A full write frame is 17 bytes plus 30 words of 4 characters, 137 in all. The second frame
    // follows directly, with word 30 (0x011E) for D230, and carries station 04 from the record,
    // not the request's 1.
    EXPECT_EQ(req().frameOffset[1], 137);
    EXPECT_EQ(host.frame(1), fxLinkRequest("04FFWW0D023001011E"));
    const Bytes first = host.frame(0);
    EXPECT_EQ(first.size(), 137u);
    // Data begin at byte 15, after ENQ and the 14 header characters. The first two words, 0x0100
    // and 0x0101, go out high byte first.
    EXPECT_EQ(std::string(first.begin() + 15, first.begin() + 23), "01000101");

    // 29 frames of 30 words fill the send buffer; one word more would run past its end.
    DriverHost::prepareBatch('D', 4, 0, std::vector<uint16_t>(870, 0x1111));
    // The batch write prepared above is still in the request; replacing the record is enough to
    // build another batch. 870 words make 29 frames of 137 bytes, 3973 in all.
    host.build();
    ASSERT_EQ(host.frameCount(), 29);
    EXPECT_LE(req().frameOffset[28] + req().frameLength[28], TVN_SEND_BUFFER_SIZE);
    DriverHost::prepareBatch('D', 4, 0, std::vector<uint16_t>(871, 0x1111));
    host.build();
    EXPECT_EQ(host.frameCount(), 0);
    EXPECT_EQ(req().frameLength[0], 0);
}

// Against a simulated computer-link station on a pseudo-terminal.
class PellinoreStation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.loaded()) << host.loadError();
        ASSERT_TRUE(pty.isOpen()) << pty.error();
        // The simulated station works on the slave end, while the host's transport uses the master
        // end of the same pair.
        plc.start(pty.slaveFd());
    }
    // The station is stopped here, before the fixture's members are destroyed and PtyPair closes
    // the descriptor it was given.
    void TearDown() override { plc.stop(); }

    CycleResult read(char area, int32_t address, uint16_t count, uint8_t station = 1)
    {
        host.prepare(area, station, address, count, REQ_READ);
        return host.runCycle(line, 500);
    }
    CycleResult writeWords(char area, int32_t address, const std::vector<uint16_t> &words)
    {
        host.prepare(area, 1, address, uint16_t(words.size()), REQ_WRITE);
        host.setWriteWords(words);
        return host.runCycle(line, 500);
    }
    CycleResult writeBit(char area, int32_t address, bool on)
    {
        host.prepare(area, 1, address, 1, REQ_WRITE);
        host.setBitValue(on ? 1.0 : 0.0);
        return host.runCycle(line, 500);
    }

    DriverHost host{driverPath("Pellinore")};
    // Declaration order matters: line takes its descriptor from pty, so pty must be constructed
    // first. It is also destroyed after line and plc.
    PtyPair pty;
    FxLinkStation plc{1};
    FdTransport line{pty.masterFd()};
};

TEST_F(PellinoreStation, ReadsWordsBitsAndCounters)
{
    plc.setWord("D", 100, 0x1234);
    plc.setWord("D", 101, 0xBEEF);
    CycleResult r = read('D', 100, 2);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(fxUnpacked(r.replies, 2), Bytes({0x34, 0x12, 0xEF, 0xBE}));

    // The read starts at M8, so M9 is bit 1 of the first byte (0x02) and M23 is bit 15, the top of
    // the second byte (0x80). The timer read below starts at T2 in the same way, which makes T3
    // bit 1.
    plc.setBit("M", 9, true);
    plc.setBit("M", 23, true);
    r = read('M', 8, 2);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(fxUnpacked(r.replies, 2), Bytes({0x02, 0x80}));

    plc.setBit("TS", 3, true);
    r = read('T', 2, 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(fxUnpacked(r.replies, 8), Bytes({0x02}));

    // Element 1402 is counter 201, since (1402 - 1000) / 2 = 201. Its four bytes all differ, so
    // any wrong byte or word order shows.
    plc.setLongCounter(201, 0x89ABCDEF);
    r = read('c', 1402, 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(fxUnpacked(r.replies, 2), Bytes({0xEF, 0xCD, 0xAB, 0x89}));

    plc.setWord("R", 32767, 0x0A0B);
    r = read('R', 32767, 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(fxUnpacked(r.replies, 2), Bytes({0x0B, 0x0A}));
}

TEST_F(PellinoreStation, WritesAreAcknowledgedAndLand)
{
    CycleResult r = writeWords('D', 200, {0x1111, 0x2222, 0x3333});
    ASSERT_TRUE(r.ok()) << "an acknowledged write is a success";
    EXPECT_EQ(plc.word("D", 200), 0x1111);
    EXPECT_EQ(plc.word("D", 202), 0x3333);

    ASSERT_TRUE(writeWords('t', 7, {500}).ok());
    EXPECT_EQ(plc.word("TN", 7), 500);
    // Element 1410 is 32-bit counter 205 and takes two words, low word first. Element 12 below is
    // an ordinary 16-bit counter and takes one.
    ASSERT_TRUE(writeWords('c', 1410, {0x5678, 0x1234}).ok());
    EXPECT_EQ(plc.longCounter(205), 0x12345678u);
    ASSERT_TRUE(writeWords('c', 12, {42}).ok());
    EXPECT_EQ(plc.word("CN", 12), 42);

    ASSERT_TRUE(writeBit('M', 8, true).ok());
    EXPECT_TRUE(plc.bit("M", 8));
    ASSERT_TRUE(writeBit('M', 8, false).ok());
    EXPECT_FALSE(plc.bit("M", 8));
    ASSERT_TRUE(writeBit('Y', 17, true).ok());
    EXPECT_TRUE(plc.bit("Y", 17));
    ASSERT_TRUE(writeBit('K', 20, true).ok());
    EXPECT_TRUE(plc.bit("S", 20));
    ASSERT_TRUE(writeBit('T', 4, true).ok());
    EXPECT_TRUE(plc.bit("TS", 4));

    host.prepare('D', 1, 300, 1, REQ_WRITE_WORDS);
    host.setWriteWords({0x7777});
    ASSERT_TRUE(host.runCycle(line, 500).ok());
    EXPECT_EQ(plc.word("D", 300), 0x7777);
}

TEST_F(PellinoreStation, RefusalsAndLineFaultsFail)
{
    // A device the PLC does not have: it answers NAK, which never passes for an ACK.
    CycleResult r = writeWords('D', 10000, {1});
    EXPECT_FALSE(r.ok());
    // The request did reach the station, so the failure is its refusal and not a frame that was
    // never sent.
    EXPECT_EQ(plc.requests(), 1);

    plc.setWord("D", 5, 99);
    plc.corruptNextReply();
    r = read('D', 5, 1);
    // A reply came in and failed its check, which is different from a time-out. The damage is for
    // one reply, so the same read succeeds right after it.
    ASSERT_EQ(r.replies.size(), 1u);
    EXPECT_FALSE(r.replies[0].ok);
    EXPECT_TRUE(read('D', 5, 1).ok());
}

TEST_F(PellinoreStation, OtherStationsAreNotAnswered)
{
    const CycleResult r = read('D', 100, 1, 2);
    EXPECT_TRUE(r.timedOut);
    // The frame was seen on the line and passed over, which rules out that the time-out comes from
    // nothing having been sent.
    EXPECT_EQ(plc.otherStationFrames(), 1);
    EXPECT_EQ(plc.requests(), 0);
}

TEST_F(PellinoreStation, BatchWriteThenBatchRead)
{
    std::vector<uint16_t> words(65);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint16_t(0x4000 + 3 * i);
    DriverHost::prepareBatch('D', 1, 1000, words);
    host.prepare('D', 1, 0, 0, REQ_BATCH_WRITE);
    const CycleResult w = host.runCycle(line, 500);
    ASSERT_TRUE(w.ok());
    // 65 words go out as 30, 30 and 5.
    EXPECT_EQ(w.framesSent.size(), 3u);
    for (size_t i = 0; i < words.size(); ++i)
        ASSERT_EQ(plc.word("D", int(1000 + i)), words[i]) << i;
    // The register just past the batch is untouched, so the short last frame did not write a full
    // 30 words.
    EXPECT_EQ(plc.word("D", 1065), 0);

    host.prepare('D', 1, 1000, 65, REQ_BATCH_READ);
    const CycleResult r = host.runCycle(line, 500);
    ASSERT_TRUE(r.ok());
    const Bytes data = fxUnpacked(r.replies, 2);
    ASSERT_EQ(data.size(), 130u);
    for (size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(data[2 * i] | (data[2 * i + 1] << 8), words[i]);
}

// A batch read is carried whole or refused before anything is sent: twenty frames of 30
// words hold 600, and a larger batch must not pass for complete with part of its words.
TEST_F(PellinoreStation, BatchReadsArriveWholeOrAreRefused)
{
    // Each register holds a value of its own, so a missing or shifted frame cannot look right.
    for (int i = 0; i < 2000; ++i)
        plc.setWord("D", 1000 + i, uint16_t(0x2000 + i));
    const auto expected = [](int i) { return uint16_t(0x2000 + i); };
    for (uint16_t count : {1, 599, 600})
        expectBatchReadWholeOrRefused(host, line, plc, 1000, count, true, expected);
    for (uint16_t count : {601, 2000})
        expectBatchReadWholeOrRefused(host, line, plc, 1000, count, false, expected);
}

// A bit write's data character is "1" for 1.0 and "0" for every other value: the frame of
// 0.5 or NaN is the frame of 0.0, whatever the request before left in the send buffer.
TEST_F(PellinoreStation, BitWritesOtherThanOneWriteZero)
{
    host.prepare('M', 1, 8, 1, REQ_WRITE);
    host.setBitValue(0.0);
    host.build();
    const Bytes off = host.frame(0);
    EXPECT_EQ(off, fxLinkRequest("01FFBW0M000801" "0"));
    // These values need a comparison with exactly 1.0: 2.0, -1.0 and infinity are not zero, so a
    // plain truth test would wrongly send "1" for them.
    for (double value : {0.5, 2.0, -1.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(value);
        host.prepare('M', 1, 8, 1, REQ_WRITE);
        host.setBitValue(1.0);
        host.build(); // a "1" left in the buffer
        host.setBitValue(value);
        host.build();
        EXPECT_EQ(host.frame(0), off);
    }
}

// Every register of the shared address map reaches the PLC device it names.
TEST_F(PellinoreStation, AddressMapAgreement)
{
    // Maps register names of the address map to the station's device names. Several names share a
    // device: SM is M, SD is D, and CV and 32CV are both CN.
    const std::map<std::string, std::string> device = {
        {"X", "X"}, {"Y", "Y"},   {"M", "M"},   {"SM", "M"},  {"S", "S"},  {"T", "TS"},
        {"C", "CS"}, {"D", "D"}, {"SD", "D"}, {"R", "R"}, {"TV", "TN"}, {"CV", "CN"},
        {"32CV", "CN"},
    };
    int rows = 0;
    for (const AddressMapRow &row : kAddressMapRows) {
        if (std::string(row.driver) != "Pellinore")
            continue;
        SCOPED_TRACE(std::string(row.reg) + row.number);
        const auto it = device.find(row.reg);
        ASSERT_NE(it, device.end());
        const int number = std::stoi(row.number);
        if (row.kind == 0) {
            plc.setBit(it->second, number, true);
            const CycleResult r = read(row.area, row.element, 1);
            ASSERT_TRUE(r.ok());
            // The addressed point comes first.
            EXPECT_EQ(fxUnpacked(r.replies, row.area == 'T' || row.area == 'C' ? 8 : 2).at(0) & 1, 1);
            // Cleared again because another register name may use the same device, and a bit left
            // set could make its row pass.
            plc.setBit(it->second, number, false);
        } else if (std::string(row.reg) == "32CV") {
            plc.setLongCounter(number, 0x01020304);
            const CycleResult r = read(row.area, row.element, 1);
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(fxUnpacked(r.replies, 2), Bytes({4, 3, 2, 1}));
        } else {
            // The row number in the low byte gives each word row its own value, so a reply left
            // from an earlier row does not match.
            plc.setWord(it->second, number, uint16_t(0x5A00 + rows));
            const CycleResult r = read(row.area, row.element, 1);
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(fxUnpacked(r.replies, 2), Bytes({uint8_t(rows), 0x5A}));
        }
        ++rows;
    }
    // Fails when a Pellinore row is added to or dropped from the address map without the device
    // table above following it.
    EXPECT_EQ(rows, int(device.size()));
}
