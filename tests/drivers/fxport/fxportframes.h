// What the golden-frame tests of the two programming-port drivers share.
#ifndef TVN_FXPORTFRAMES_H
#define TVN_FXPORTFRAMES_H

#include "driverhost.h"
#include "fxtestsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// One request and the single frame it must give. The first fields go into the host as the request,
// and text, replyLength and replyDataCount are what the build must produce from it.
struct FxPortGolden
{
    const char *what;
    char area;
    int32_t address;
    uint16_t count;
    uint8_t operation;
    double bitValue;
    std::vector<uint16_t> words;
    const char *text; // between STX and ETX
    // Whole reply in bytes: STX, two characters a data byte, ETX and two sum characters, so two
    // data bytes give 1 + 4 + 1 + 2 = 8. A write expects the lone ACK, 1.
    uint16_t replyLength;
    // Hexadecimal characters to decode, which can be fewer than arrive when the driver had to ask
    // for extra bytes. Zero for a write.
    uint16_t replyDataCount;
};

class FxPortFrames : public ::testing::Test
{
protected:
    explicit FxPortFrames(const char *driver) : host(driverPath(driver)) {}
    void SetUp() override { ASSERT_TRUE(host.loaded()) << host.loadError(); }
    PlcRequest &req() { return host.request(); }

    void expectGolden(const FxPortGolden &row)
    {
        SCOPED_TRACE(row.what);
        host.prepare(row.area, 1, row.address, row.count, row.operation);
        host.setBitValue(row.bitValue);
        host.setWriteWords(row.words);
        // A stale value, so that the 0 expected below can only come from the build.
        req().frameIndex = 9;
        host.build();
        EXPECT_EQ(fxShow(host.frame(0)), fxShow(fxPortFrame(row.text)));
        EXPECT_EQ(host.frameCount(), 1);
        EXPECT_EQ(req().frameIndex, 0);
        // Reply slots count from 1: slot 1 belongs to frame(0).
        EXPECT_EQ(req().replyLength[1], row.replyLength);
        EXPECT_EQ(req().replyDataCount[1], row.replyDataCount);
        // Data starts after the STX. An ACK carries none, and its offset stays 0.
        EXPECT_EQ(req().replyDataOffset[1], row.replyDataCount ? 1 : 0);
    }

    // A bit write of D_BIT element 35 (bit 3 of D2): the read, the reply's word, the write.
    void expectBitInWordWrite()
    {
        // 35 / 16 = 2 and 35 % 16 = 3, and D2 lies at 0x4000 + 2 * 2 = 0x4004.
        host.prepare('L', 1, 35, 1, REQ_WRITE);
        host.setBitValue(1.0);
        // frame[2] is the command character after STX and 'E': '0' gets the word 0xA0F0, low byte
        // first, and the write gets an ACK.
        ScriptedTransport peer([](const Bytes &frame) {
            return frame[2] == '0' ? fxPortFrame("F0A0") : Bytes{0x06};
        });
        CycleResult r = host.runCycle(peer);
        ASSERT_EQ(r.framesSent.size(), 2u);
        EXPECT_EQ(fxShow(r.framesSent[0]), fxShow(fxPortFrame("E00400402")));
        // Bit 3 set in the low byte: 0xF0 | 0x08 = 0xF8, with the high byte kept.
        EXPECT_EQ(fxShow(r.framesSent[1]), fxShow(fxPortFrame("E10400402F8A0")));
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(req().unpackMode, 0);

        // Clearing bit 4 of 0xFFFF must leave 0xFFEF, sent as "EFFF"; all other bits being set
        // shows that none of them is lost.
        host.prepare('L', 1, 36, 1, REQ_WRITE);
        host.setBitValue(0.0);
        ScriptedTransport clearing([](const Bytes &frame) {
            return frame[2] == '0' ? fxPortFrame("FFFF") : Bytes{0x06};
        });
        r = host.runCycle(clearing);
        ASSERT_EQ(r.framesSent.size(), 2u);
        EXPECT_EQ(fxShow(r.framesSent[1]), fxShow(fxPortFrame("E10400402EFFF")));
    }

    // A bad read reply ends the request: the write frame, which holds no word yet, never goes
    // out, and the mode of the read-modify-write is not left behind.
    void expectBitInWordStopsAfterABadRead()
    {
        // The first reply has a damaged sum character (index 6, after STX, four digits and ETX);
        // the second has a NAK code where the STX belongs.
        const Bytes bad[] = {
            [] { Bytes b = fxPortFrame("F0A0"); b[6] ^= 1; return b; }(),
            [] { Bytes b = fxPortFrame("F0A0"); b[0] = 0x15; return b; }(),
        };
        for (const Bytes &reply : bad) {
            host.prepare('L', 1, 35, 1, REQ_WRITE);
            host.setBitValue(1.0);
            ScriptedTransport peer([&](const Bytes &) { return reply; });
            const CycleResult r = host.runCycle(peer);
            EXPECT_EQ(r.framesSent.size(), 1u);
            ASSERT_EQ(r.replies.size(), 1u);
            EXPECT_FALSE(r.replies[0].ok);
            EXPECT_EQ(req().unpackMode, 0);
        }
    }

    // Feeds replies straight to the driver's check, without a transport. The request is two words
    // of D, so 12 bytes are due: "short" is well formed but has 8, and "not hexadecimal" fails on
    // its last digit.
    void expectReplyTable()
    {
        struct Row
        {
            const char *what;
            Bytes reply;
            bool ok;
        } rows[] = {
            {"good", fxPortFrame("3412CDAB"), true},
            {"bad sum", [] { Bytes b = fxPortFrame("3412CDAB"); b[10] ^= 1; return b; }(), false},
            {"NAK", Bytes{0x15}, false},
            {"short", fxPortFrame("3412"), false},
            {"no STX", [] { Bytes b = fxPortFrame("3412CDAB"); b[0] = 0x06; return b; }(), false},
            {"not hexadecimal", fxPortFrame("3412CDAG"), false},
        };
        for (const Row &row : rows) {
            SCOPED_TRACE(row.what);
            host.prepare('D', 1, 100, 2, REQ_READ);
            host.build();
            // Cleared for each row, or the bytes decoded for an earlier row could pass for this
            // one's.
            std::memset(host.replyBuffer(), 0, TVN_REPLY_BUFFER_SIZE);
            // Stands for "first frame sent", so the check uses reply slot 1.
            req().frameIndex = 1;
            const bool ok = host.check(row.reply);
            EXPECT_EQ(ok, row.ok);
            // A good reply is decoded in place to four bytes. A refused one must still lie there
            // raw, with nothing half decoded.
            if (ok)
                EXPECT_EQ(Bytes(host.replyBuffer(), host.replyBuffer() + 4),
                          Bytes({0x34, 0x12, 0xCD, 0xAB}));
            else
                EXPECT_EQ(Bytes(host.replyBuffer(), host.replyBuffer() + row.reply.size()),
                          row.reply);
        }
        // Writes and forces: ACK is a success, NAK a failure.
        for (char area : {'D', 'Y'}) {
            host.prepare(area, 1, 5, 1, REQ_WRITE);
            host.setBitValue(1.0);
            host.build();
            req().frameIndex = 1;
            EXPECT_TRUE(host.check({0x06})) << area;
            EXPECT_FALSE(host.check({0x15})) << area;
        }
    }

    // An operation the link does not know keeps it polling: a read of M0 from the start of
    // the polling table.
    void expectUnknownOperationPollsM0(const char *frameText)
    {
        for (uint8_t operation : {7, 8, 9, 14, 200}) {
            SCOPED_TRACE(int(operation));
            host.prepare('D', 1, 100, 5, operation);
            // Not zero, so that the return to the start of the table shows.
            req().pollingPosition = 17;
            host.build();
            EXPECT_EQ(fxShow(host.frame(0)), fxShow(fxPortFrame(frameText)));
            // The build rewrites the request itself, not just the frame, so that the reply is
            // handled as the M0 read and not as the five words asked for.
            EXPECT_EQ(req().area, 'M');
            EXPECT_EQ(req().address, 0);
            EXPECT_EQ(req().count, 1);
            EXPECT_EQ(req().operation, REQ_READ);
            EXPECT_EQ(req().pollingPosition, 0);
        }
    }

    DriverHost host;
};

#endif
