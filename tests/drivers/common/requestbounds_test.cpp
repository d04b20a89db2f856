// Request fields as nothing but the host's own checks bound them: element numbers at the ends
// of the 32-bit range, any letter, any count, any bit value. Every driver must refuse what it
// cannot name before it works out an address (the sanitizer build turns an overflowing sum or
// a negative shift into a failure), and whatever it does build must fit the host's buffers.
#include "driverhost.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

const char *const kDrivers[] = {"Tessmar", "Sorvik", "Pellinore", "Quillon", "Rastrel"};

const uint8_t kBuildOperations[] = {REQ_READ,        REQ_WRITE,       REQ_WRITE_WORDS,
                                    REQ_READ_WORDS,  REQ_BATCH_WRITE, REQ_BATCH_READ,
                                    REQ_READ_ALARM_BITS, REQ_READ_TREND, REQ_READ_ALARM_WORDS,
                                    REQ_READ_PLC_CONTROL};

// What the host would send of the request now in the record: its frames, which must lie in
// the send buffer with replies the host can keep.
// A Modbus read reply carries at most 250 data bytes behind its one-byte byte count.
bool speaksModbus(const std::string &driver)
{
    return driver == "Tessmar" || driver == "Sorvik";
}

void expectSendable(DriverHost &host, const std::string &what, bool modbus)
{
    const PlcRequest &r = host.request();
    const int frames = r.replyLength[0];
    ASSERT_LE(frames, TVN_MAX_FRAMES) << what;
    EXPECT_EQ(r.frameIndex, 0) << what;
    for (int i = 0; i < frames; ++i) {
        EXPECT_GT(r.frameLength[i], 0) << what << " frame " << i;
        EXPECT_LE(r.frameOffset[i], TVN_MAX_FRAME_OFFSET) << what << " frame " << i;
        EXPECT_LE(r.frameOffset[i] + r.frameLength[i], TVN_SEND_BUFFER_SIZE) << what << " frame " << i;
        EXPECT_LE(r.replyLength[i + 1], TVN_REPLY_KEEP) << what << " reply " << i + 1;
        EXPECT_LE(r.replyDataOffset[i + 1] + r.replyDataCount[i + 1], r.replyLength[i + 1])
            << what << " reply " << i + 1;
        if (modbus) {
            EXPECT_LE(r.replyDataCount[i + 1], 250) << what << " reply " << i + 1;
        }
    }
}

} // namespace

// Element numbers no area has: every letter, every building operation, refused before any
// frame is built. Letters a driver does not serve leave the record as it was.
TEST(RequestBounds, ElementsOutsideEveryAreaAreRefused)
{
    const int32_t addresses[] = {INT_MIN, INT_MIN + 1, -1, -16, INT_MAX, INT_MAX - 31, 1 << 24};
    for (const char *name : kDrivers) {
        DriverHost host(driverPath(name));
        ASSERT_TRUE(host.loaded()) << host.loadError();
        for (int letter = 0x20; letter < 0x7F; ++letter) {
            for (uint8_t operation : kBuildOperations) {
                for (int32_t address : addresses) {
                    const std::string what = std::string(name) + " " + char(letter) + " op "
                                             + std::to_string(operation) + " at "
                                             + std::to_string(address);
                    // A request with frames first, so that a builder that leaves the tables
                    // alone can be told from one that builds.
                    host.prepare('D', 1, 10, 1, REQ_READ);
                    host.build();
                    ASSERT_EQ(host.frameCount(), 1) << name;
                    DriverHost::prepareBatch(char(letter), 1, uint32_t(address), {1, 2, 3});
                    host.prepare(char(letter), 1, address, 2, operation);
                    host.setBitValue(1.0);
                    host.setWriteWords({1, 2});
                    const PlcRequest before = host.request();
                    host.build();
                    const bool untouched = std::memcmp(&before, &host.request(), sizeof before) == 0;
                    EXPECT_TRUE(untouched || host.frameCount() == 0) << what;
                }
            }
        }
    }
}

// The largest reads of each area that one Modbus frame carries (250 data bytes: 125 words,
// 62 of Tessmar's four-byte N registers, 2000 coils) are built; one unit more builds nothing,
// where the slave could only refuse it or answer a byte count its one byte cannot hold.
TEST(RequestBounds, ModbusReadsAreBuiltOnlyAsLargeAsOneFrameCarries)
{
    struct Case {
        const char *driver;
        char area;
        int32_t address;
        uint16_t count;
        uint8_t operation;
        bool built;
    };
    const Case cases[] = {
        {"Tessmar", 'D', 0, 125, REQ_READ, true},
        {"Tessmar", 'D', 0, 126, REQ_READ_WORDS, false},
        {"Tessmar", 'N', 200, 62, REQ_READ, true},
        {"Tessmar", 'N', 200, 63, REQ_READ, false},
        {"Tessmar", 'N', 200, 63, REQ_READ_TREND, false},
        {"Tessmar", 'N', 200, 62, REQ_READ_WORDS, true},
        {"Tessmar", 'N', 200, 63, REQ_READ_WORDS, false},
        {"Tessmar", 'N', 240, 63, REQ_READ, true},  // one register fewer above element 232
        {"Tessmar", 'N', 240, 64, REQ_READ, false},
        {"Tessmar", 'K', 0, 250, REQ_READ, true},   // 125 words of bits
        {"Tessmar", 'K', 0, 252, REQ_READ, false},
        {"Tessmar", 'M', 0, 250, REQ_READ, true},   // bytes of coils
        {"Tessmar", 'M', 0, 251, REQ_READ, false},
        {"Sorvik", 'D', 0, 125, REQ_READ, true},
        {"Sorvik", 'D', 0, 126, REQ_READ, false},
        {"Sorvik", 'M', 0, 125, REQ_READ, true},    // groups of 16 coils
        {"Sorvik", 'M', 0, 126, REQ_READ, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.driver) + " " + c.area + std::to_string(c.address) + " count "
                     + std::to_string(c.count) + " op " + std::to_string(c.operation));
        DriverHost host(driverPath(c.driver));
        ASSERT_TRUE(host.loaded()) << host.loadError();
        host.prepare(c.area, 1, c.address, c.count, c.operation);
        host.build();
        EXPECT_EQ(host.frameCount() == 1, c.built);
        if (c.built) {
            EXPECT_LE(host.request().replyDataCount[1], 250);
        }
    }
}

// The batch record names its first element as an unsigned 32-bit number: past the signed
// range it must not turn into a negative element either.
TEST(RequestBounds, BatchAddressesPastTheSignedRangeAreRefused)
{
    for (const char *name : kDrivers) {
        DriverHost host(driverPath(name));
        ASSERT_TRUE(host.loaded()) << host.loadError();
        for (uint32_t address : {0x80000000u, 0xFFFFFFFFu, 0xFFFFFFF0u, 0x7FFFFFFFu, 0x00010000u}) {
            DriverHost::prepareBatch('D', 1, address, std::vector<uint16_t>(40, 0x1111));
            host.prepare('D', 1, 0, 0, REQ_BATCH_WRITE);
            host.build();
            EXPECT_EQ(host.frameCount(), 0) << name << " " << address;
        }
    }
}

// Arbitrary records, built and checked: whatever a driver builds fits the send buffer and the
// reply it waits for fits what the host keeps; checks of any reply against any tables stay
// inside the buffers. Seeded, so a failure comes back the same way.
TEST(RequestBounds, ArbitraryRecordsBuildOnlySendableFrames)
{
    const char letters[] = "CDHKLMNORTXYciKnOtvx";
    const double bitValues[] = {0.0, 1.0, 0.5, -0.0, std::nan(""), HUGE_VAL};
    for (const char *name : kDrivers) {
        DriverHost host(driverPath(name));
        ASSERT_TRUE(host.loaded()) << host.loadError();
        std::mt19937 random(20240611u);
        for (int round = 0; round < 3000; ++round) {
            PlcRequest &r = host.request();
            // Garbage everywhere, then fields a host might plausibly fill.
            auto *raw = reinterpret_cast<uint8_t *>(&r);
            for (size_t i = 0; i < sizeof r; ++i)
                raw[i] = uint8_t(random());
            for (int i = 0; i < TVN_REPLY_BUFFER_SIZE; ++i)
                host.replyBuffer()[i] = uint8_t(random());
            BatchRequest &b = DriverHost::batch();
            for (size_t i = 0; i < 9 + 1024; ++i)
                reinterpret_cast<uint8_t *>(&b)[i] = uint8_t(random());
            r.area = uint8_t(letters[random() % (sizeof letters - 1)]);
            b.batchArea = random() % 2 ? r.area : uint8_t(letters[random() % (sizeof letters - 1)]);
            r.bitValue = bitValues[random() % 6];
            const int shape = int(random() % 4);
            if (shape == 0)
                r.address = int32_t(random() % 70000); // near real element numbers
            if (shape == 1)
                r.count = uint16_t(random() % 700);
            r.operation = kBuildOperations[random() % sizeof kBuildOperations];
            const std::string what = std::string(name) + " round " + std::to_string(round);
            const PlcRequest before = r;
            host.build();
            if (std::memcmp(&before, &r, sizeof before) != 0)
                expectSendable(host, what, speaksModbus(name));
            if (::testing::Test::HasFailure())
                return;

            // A check of reply k with whatever tables the record now holds, half the time
            // with a reply of the length the tables expect.
            r.frameIndex = uint8_t(random() % 101);
            if (random() % 2)
                r.unpackMode = 100;
            const size_t length = random() % 2 && r.frameIndex < 100
                                      ? r.replyLength[r.frameIndex] % (TVN_REPLY_KEEP + 1)
                                      : random() % (TVN_REPLY_KEEP + 1);
            if (random() % 4 == 0 && r.frameIndex >= 1 && r.frameIndex < 100)
                r.frameOffset[r.frameIndex - 1] = uint16_t(0xFFFF - random() % 8);
            host.check(Bytes(host.replyBuffer(), host.replyBuffer() + length));
            EXPECT_LE(r.replyOk, 1) << what;
        }
    }
}

// A reply checked against a frame whose recorded offset lies past the send buffer: the
// check compares the reply with that frame's station, so it must fail without reading there.
TEST(RequestBounds, ReplyToAFrameOutsideTheSendBufferFails)
{
    for (const char *name : kDrivers) {
        DriverHost host(driverPath(name));
        ASSERT_TRUE(host.loaded()) << host.loadError();
        host.prepare('D', 1, 100, 1, REQ_READ);
        host.build();
        ASSERT_EQ(host.frameCount(), 1) << name;
        PlcRequest &r = host.request();
        r.frameOffset[0] = 0xFFFE;
        r.frameIndex = 1;
        EXPECT_FALSE(host.check(Bytes(r.replyLength[1], '0'))) << name;
    }
}
