/*
 * Pins the exact frames and request bookkeeping that the Quillon driver builds, without a PLC.
 * Each test prepares a request in the host, lets the driver build it and compares frames, lengths,
 * offsets and unpack mode with fixed values. The reply, read-modify-write and polling checks come
 * from the shared fixture, with this driver's own M0 frame passed in. Batch tests need
 * prepareBatch as well as prepare, because the words of a batch write come from there and not from
 * the request.
 */
#include "fxportframes.h"

#include <cstring>

namespace {

class QuillonFrames : public FxPortFrames
{
protected:
    QuillonFrames() : FxPortFrames("Quillon") {}
};

} // namespace

TEST_F(QuillonFrames, GoldenSingleFrames)
{
    // A read text is 'E', the command '0', a block digit, four address digits and two for the byte
    // count. D7999 gives 0x4000 + 2 * 7999 = 0x7E7E. M13 lies in byte 1 from 0x8800; the address
    // is lowered to even, and 1 + 1 bytes are read. SD8300 is 44 past 8256, so 0x8200 + 88 =
    // 0x8258. A force is E7 or E8 and a bit address, as 0x0C05 sent "050C".
    const FxPortGolden rows[] = {
        {"M13: one byte more for the unaligned start, then even", 'M', 13, 1, REQ_READ, 0, {},
         "E00880002", 8, 4},
        {"M16: aligned, made even", 'M', 16, 1, REQ_READ, 0, {}, "E00880202", 8, 4},
        {"M0 three bytes read four", 'M', 0, 3, REQ_READ, 0, {}, "E00880004", 12, 8},
        {"X17 is element 15", 'X', 15, 1, REQ_READ, 0, {}, "E00024002", 8, 4},
        {"SM8511: odd byte lowered", 'H', 511, 2, REQ_READ, 0, {}, "E008D1E04", 12, 8},
        {"S999", 'K', 999, 1, REQ_READ, 0, {}, "E00023C02", 8, 4},
        {"T511", 'T', 511, 1, REQ_READ, 0, {}, "E00023E02", 8, 4},
        {"C3", 'C', 3, 1, REQ_READ_ALARM_BITS, 0, {}, "E0001E002", 8, 4},
        {"D7999", 'D', 7999, 1, REQ_READ, 0, {}, "E007E7E02", 8, 4},
        {"SD8100", 'N', 100, 1, REQ_READ, 0, {}, "E000EC802", 8, 4},
        {"SD8255 still in the low range", 'N', 255, 1, REQ_READ, 0, {}, "E000FFE02", 8, 4},
        {"SD8300 in the high range", 'N', 300, 1, REQ_READ, 0, {}, "E00825802", 8, 4},
        {"file register R32767", 'R', 32767, 1, REQ_READ, 0, {}, "E06FFFE02", 8, 4},
        {"CV199", 'c', 199, 1, REQ_READ, 0, {}, "E000B8E02", 8, 4},
        {"TV5", 't', 5, 1, REQ_READ, 0, {}, "E00100A02", 8, 4},
        {"32-bit counter 255: four bytes an element", 'x', 55, 2, REQ_READ, 0, {}, "E000CDC04",
         12, 8},
        {"D_BIT reads bytes", 'L', 35, 2, REQ_READ, 0, {}, "E00400402", 8, 4},
        {"words for a host function", 'D', 100, 3, REQ_READ_WORDS, 0, {}, "E0040C806", 16, 12},
        {"force Y5 on, bit address low byte first", 'Y', 5, 1, REQ_WRITE, 1.0, {}, "E7050C", 1, 0},
        {"force M13 off", 'M', 13, 1, REQ_WRITE, 0.0, {}, "E80D40", 1, 0},
        {"force SM8002 on", 'H', 2, 1, REQ_WRITE, 1.0, {}, "E70267", 1, 0},
        {"force X0 on", 'X', 0, 1, REQ_WRITE, 1.0, {}, "E70012", 1, 0},
        {"D words in the PLC's byte order", 'D', 100, 2, REQ_WRITE, 0, {0x1234, 0xABCD},
         "E1040C8043412CDAB", 1, 0},
        {"file register write", 'R', 5, 1, REQ_WRITE, 0, {1}, "E16000A020100", 1, 0},
        {"32-bit counter words for a host function", 'x', 0, 2, REQ_WRITE_WORDS, 0,
         {0x5678, 0x1234}, "E100C000478563412", 1, 0},
    };
    for (const FxPortGolden &row : rows)
        expectGolden(row);
}

// The mode tells how replies are unpacked and follows the area: plain bits, words, 32-bit
// counters, bits inside words. Writes use 0, since an ACK has nothing to unpack.
TEST_F(QuillonFrames, UnpackModes)
{
    struct Row
    {
        char area;
        uint8_t operation;
        uint16_t mode;
    } rows[] = {{'M', REQ_READ, 0}, {'D', REQ_READ, 1}, {'x', REQ_READ, 2}, {'L', REQ_READ, 3},
                {'R', REQ_READ_WORDS, 1}, {'Y', REQ_WRITE, 0}, {'D', REQ_WRITE, 0}};
    for (const Row &row : rows) {
        host.prepare(row.area, 1, 0, 1, row.operation);
        // A value no row expects, so a build that leaves the mode alone fails.
        req().unpackMode = 77;
        host.build();
        EXPECT_EQ(req().unpackMode, row.mode) << row.area << int(row.operation);
    }
}

// For a pair of area and operation that the driver does not serve, the build must leave the whole
// request as it was.
TEST_F(QuillonFrames, UnservedLettersLeaveTheTables)
{
    // A served request first, so that the fields compared below hold real values.
    host.prepare('D', 1, 100, 2, REQ_READ);
    host.build();
    PlcRequest before = req();
    const struct
    {
        char area;
        uint8_t operation;
    } rows[] = {{'Q', REQ_READ}, {'L', REQ_READ_WORDS}, {'M', REQ_READ_WORDS}, {'M', REQ_WRITE_WORDS}};
    for (const auto &row : rows) {
        req().area = uint8_t(row.area);
        req().operation = row.operation;
        // The copy takes the same area and operation, so that any difference left is the work of
        // the build.
        before.area = req().area;
        before.operation = req().operation;
        host.build();
        EXPECT_EQ(std::memcmp(&before, &req(), sizeof before), 0) << row.area;
    }
}

TEST_F(QuillonFrames, ReplyTable)
{
    expectReplyTable();
}

TEST_F(QuillonFrames, BitInWordReadModifyWrite)
{
    expectBitInWordWrite();
    expectBitInWordStopsAfterABadRead();
}

TEST_F(QuillonFrames, UnknownOperationPollsM0)
{
    expectUnknownOperationPollsM0("E00880002");
}

// A batch is cut into frames of 32 words: 65 words give 32 + 32 + 1.
TEST_F(QuillonFrames, BatchReadFrames)
{
    // No words are handed over for a read.
    DriverHost::prepareBatch('D', 1, 100, {});
    host.prepare('D', 1, 100, 65, REQ_BATCH_READ);
    host.build();
    ASSERT_EQ(host.frameCount(), 3);
    EXPECT_EQ(fxShow(host.frame(0)), fxShow(fxPortFrame("E0040C840")));
    // Third frame: element 100 + 64 = 164, at 0x4000 + 328 = 0x4148, for one word.
    EXPECT_EQ(fxShow(host.frame(2)), fxShow(fxPortFrame("E00414802")));
    // Frames lie end to end in one buffer. A read frame has 9 + 4 = 13 bytes, so the third starts
    // at 26. Frame arrays count from 0, reply arrays from 1.
    EXPECT_EQ(req().frameOffset[2], 26);
    EXPECT_EQ(req().frameAddress[2], 164);
    EXPECT_EQ(req().frameWordCount[0], 32);
    EXPECT_EQ(req().frameWordCount[2], 1);
    // 64 bytes as 128 characters, and 4 of framing.
    EXPECT_EQ(req().replyLength[1], 132);
    EXPECT_EQ(req().replyLength[3], 8);
    EXPECT_EQ(req().unpackMode, 1);

    // Special registers from 8256: the range follows the first element.
    DriverHost::prepareBatch('N', 1, 300, {});
    host.prepare('N', 1, 300, 40, REQ_BATCH_READ);
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    // The second frame starts at element 332: 0x8200 + 2 * (332 - 256) = 0x8298, with the 8 words
    // left.
    EXPECT_EQ(fxShow(host.frame(1)), fxShow(fxPortFrame("E00829810")));

    // 32-bit counters count two bytes an element in batches; file registers use "6".
    DriverHost::prepareBatch('x', 1, 0, {});
    host.prepare('x', 1, 0, 33, REQ_BATCH_READ);
    host.build();
    // 0x0C00 + 2 * 32 = 0x0C40, whereas a single read steps four bytes an element.
    EXPECT_EQ(fxShow(host.frame(1)), fxShow(fxPortFrame("E000C4002")));
    DriverHost::prepareBatch('R', 1, 0, {});
    // The batch was prepared at 0 and the request at 10; the frame's address 0x0014 shows that a
    // batch read starts at the request's address.
    host.prepare('R', 1, 10, 1, REQ_BATCH_READ);
    host.build();
    EXPECT_EQ(fxShow(host.frame(0)), fxShow(fxPortFrame("E06001402")));
}

// Twenty frames hold 640 words. A larger batch is refused whole: reading 636 of 700 words
// would pass for the complete transfer.
TEST_F(QuillonFrames, BatchesBeyondTwentyFramesAreRefused)
{
    DriverHost::prepareBatch('D', 1, 0, {});
    host.prepare('D', 1, 0, 640, REQ_BATCH_READ);
    host.build();
    ASSERT_EQ(host.frameCount(), 20);
    EXPECT_EQ(req().frameWordCount[19], 32);

    // Follows a build of 20 frames, so the zero count below also proves that these are not left to
    // be sent.
    host.prepare('D', 1, 0, 700, REQ_BATCH_READ);
    ScriptedTransport peer([](const Bytes &) { return Bytes(); });
    CycleResult r = host.runCycle(peer);
    EXPECT_TRUE(r.framesSent.empty());
    EXPECT_EQ(host.frameCount(), 0);

    // One word over the limit. A batch write takes its start and words from prepareBatch, so the
    // request's address and count are 0.
    DriverHost::prepareBatch('D', 1, 0, std::vector<uint16_t>(641, 1));
    host.prepare('D', 1, 0, 0, REQ_BATCH_WRITE);
    r = host.runCycle(peer);
    EXPECT_TRUE(r.framesSent.empty());

    // The request still stands as a batch write; new words and a build are enough.
    DriverHost::prepareBatch('D', 1, 0, std::vector<uint16_t>(33, 0x0102));
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    // 9 characters of header, 128 of data and 4 of framing. The second frame follows at once, at
    // 141.
    EXPECT_EQ(req().frameLength[0], 141);
    EXPECT_EQ(req().frameOffset[1], 141);
    EXPECT_EQ(fxShow(host.frame(1)), fxShow(fxPortFrame("E104040020201")));
    EXPECT_EQ(req().replyLength[1], 1);
    EXPECT_EQ(req().replyLength[2], 1);
}
