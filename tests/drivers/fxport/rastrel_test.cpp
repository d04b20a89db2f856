/*
 * Pins the frames and request bookkeeping of the Rastrel driver, whose address layout and reply
 * counts differ from Quillon's in several areas. Each test prepares a request, builds it through
 * the driver host and compares the result with fixed values; the checks both drivers must pass
 * come from the shared fixture. Other tests make sure that file registers and word writes to bits
 * inside a word are refused, and that large batches are not cut.
 */
#include "fxportframes.h"

#include <cstring>

namespace {

class RastrelFrames : public FxPortFrames
{
protected:
    RastrelFrames() : FxPortFrames("Rastrel") {}
};

} // namespace

TEST_F(RastrelFrames, GoldenSingleFrames)
{
    // M starts at 0x0000 here, so M13 reads two bytes from there. SM counts are doubled: for
    // SM8002, 2 bytes, one more for the unaligned start, made even, is 4, yet only 2 characters
    // are decoded. SD goes on in one range: 0x0E00 + 2 * 300 = 0x1058.
    const FxPortGolden rows[] = {
        {"M13 unpacks the aligned bytes", 'M', 13, 1, REQ_READ, 0, {}, "E00000002", 8, 4},
        {"SM8000: bytes doubled", 'H', 0, 1, REQ_READ, 0, {}, "E00028002", 8, 2},
        {"SM8002: doubled, then unaligned", 'H', 2, 1, REQ_READ, 0, {}, "E00028004", 12, 2},
        {"S20 unpacks the host's count", 'K', 20, 1, REQ_READ, 0, {}, "E0001C202", 8, 2},
        {"X17", 'X', 15, 2, REQ_READ, 0, {}, "E00024004", 12, 4},
        {"TV5", 't', 5, 1, REQ_READ, 0, {}, "E00119A02", 8, 4},
        {"D_BIT 32", 'L', 32, 2, REQ_READ, 0, {}, "E00400402", 8, 4},
        {"D_BIT for a host function", 'L', 32, 2, REQ_READ_WORDS, 0, {}, "E00400402", 8, 4},
        {"SD8255", 'N', 255, 1, REQ_READ, 0, {}, "E000FFE02", 8, 4},
        {"SD above 8255 stays in the one range", 'N', 300, 1, REQ_READ, 0, {}, "E00105802", 8, 4},
        {"32-bit counter 200", 'x', 0, 2, REQ_READ, 0, {}, "E000C0004", 12, 8},
        {"force M10 on", 'M', 10, 1, REQ_WRITE, 1.0, {}, "E70A00", 1, 0},
        {"force SM8002 off", 'H', 2, 1, REQ_WRITE, 0.0, {}, "E80214", 1, 0},
        {"force Y5 on", 'Y', 5, 1, REQ_WRITE, 1.0, {}, "E7050C", 1, 0},
        {"D word", 'D', 100, 1, REQ_WRITE, 0, {0x1234}, "E1040C8023412", 1, 0},
        {"CV write", 'c', 5, 1, REQ_WRITE_WORDS, 0, {0x00FF}, "E100A0A02FF00", 1, 0},
    };
    for (const FxPortGolden &row : rows)
        expectGolden(row);
}

// Every builder sets its unpack mode, so that no mode of an earlier request (the bit write
// inside a word above all) acts on the replies of the next one.
TEST_F(RastrelFrames, UnpackModes)
{
    struct Row
    {
        char area;
        uint8_t operation;
        // 100 marks a read-modify-write still under way; it is back to 0 once the cycle ends.
        uint16_t mode;
    } rows[] = {{'M', REQ_READ, 0},        {'X', REQ_READ, 0},       {'H', REQ_READ, 0},
                {'D', REQ_READ, 1},        {'x', REQ_READ, 2},       {'L', REQ_READ, 3},
                {'L', REQ_READ_WORDS, 3},  {'D', REQ_READ_WORDS, 1}, {'Y', REQ_WRITE, 0},
                {'D', REQ_WRITE, 0},       {'L', REQ_WRITE, 100},    {'D', REQ_BATCH_READ, 1},
                {'D', REQ_BATCH_WRITE, 0}};
    for (const Row &row : rows) {
        // Batch rows need a batch in place; a write without words would have no frame to build.
        DriverHost::prepareBatch(row.area, 1, 0, {1, 2});
        host.prepare(row.area, 1, 0, 1, row.operation);
        host.setBitValue(1.0);
        req().unpackMode = 77;
        host.build();
        // Comes first because a refused request would make the mode below say nothing.
        ASSERT_GT(host.frameCount(), 0) << row.area << int(row.operation);
        EXPECT_EQ(req().unpackMode, row.mode) << row.area << int(row.operation);
    }
}

// Area 'R' has no frames here. The build must leave every byte of the request alone, for reads and
// writes alike.
TEST_F(RastrelFrames, NoFileRegisters)
{
    host.prepare('D', 1, 100, 2, REQ_READ);
    host.build();
    PlcRequest before = req();
    for (uint8_t operation : {REQ_READ, REQ_WRITE, REQ_READ_WORDS}) {
        req().area = 'R';
        req().operation = operation;
        // Brings the copy in line with the changed request, so that the comparison sees what the
        // build touched and nothing else.
        before.area = 'R';
        before.operation = operation;
        host.build();
        EXPECT_EQ(std::memcmp(&before, &req(), sizeof before), 0) << int(operation);
    }
}

// The word write has no form for bits inside a word: refused, not sent to element 35.
TEST_F(RastrelFrames, WordWriteOfBitsInAWordIsRefused)
{
    host.prepare('L', 1, 35, 1, REQ_WRITE_WORDS);
    host.setWriteWords({1});
    // The peer would acknowledge anything, so a frame that did go out would look like a success;
    // the empty list of sent frames is the proof.
    ScriptedTransport peer([](const Bytes &) { return Bytes{0x06}; });
    const CycleResult r = host.runCycle(peer);
    EXPECT_TRUE(r.framesSent.empty());
}

TEST_F(RastrelFrames, ReplyTable)
{
    expectReplyTable();
}

TEST_F(RastrelFrames, BitInWordReadModifyWrite)
{
    expectBitInWordWrite();
    expectBitInWordStopsAfterABadRead();
}

TEST_F(RastrelFrames, UnknownOperationPollsM0)
{
    // The same poll as Quillon's, but M0 lies at 0x0000.
    expectUnknownOperationPollsM0("E00000002");
}

TEST_F(RastrelFrames, BatchFrames)
{
    DriverHost::prepareBatch('N', 1, 300, {});
    host.prepare('N', 1, 300, 33, REQ_BATCH_READ);
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    EXPECT_EQ(fxShow(host.frame(0)), fxShow(fxPortFrame("E00105840")));
    // Element 332: 0x0E00 + 664 = 0x1098, with the one word left of 33.
    EXPECT_EQ(fxShow(host.frame(1)), fxShow(fxPortFrame("E00109802")));

    // Twenty frames hold 640 words; a larger batch is refused whole, never cut to 640.
    host.prepare('D', 1, 0, 640, REQ_BATCH_READ);
    DriverHost::prepareBatch('D', 1, 0, {});
    host.build();
    ASSERT_EQ(host.frameCount(), 20);
    EXPECT_EQ(req().frameWordCount[19], 32);
    host.prepare('D', 1, 0, 700, REQ_BATCH_READ);
    host.build();
    // The 20 frames of the build before must be gone too.
    EXPECT_EQ(host.frameCount(), 0);

    // The last frame of a 32-bit counter batch carries its own words, no more.
    std::vector<uint16_t> words(34);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint16_t(i + 1);
    DriverHost::prepareBatch('x', 1, 0, words);
    host.prepare('x', 1, 0, 0, REQ_BATCH_WRITE);
    host.build();
    ASSERT_EQ(host.frameCount(), 2);
    // Words 33 and 34 (0x0021, 0x0022), low byte first, at 0x0C00 + 2 * 32 = 0x0C40. The count
    // "04" must cover these two words and not a full frame.
    EXPECT_EQ(fxShow(host.frame(1)), fxShow(fxPortFrame("E100C400421002200")));
    // 17 characters of text and 4 of framing.
    EXPECT_EQ(req().frameLength[1], 21);
}
