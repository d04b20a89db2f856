// Data transmissions from the compiled curve file: periodic and triggered runs, copies inside the
// panel's memory, block writes and reads of the links, and replies written to the destination.
#include "compiledwriter.h"
#include "datatrans.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "runtimepasses.h"
#include "syspara.h"
#include "valueconv.h"
#include "writequeue.h"
#include "linkrequests.h"
#include "linkstate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Transfer {
    uint8_t mode = 0;
    uint8_t dataType = 1;
    uint16_t period = 2;
    uint16_t count = 1;
    uint8_t triggerLink = 0;
    char triggerArea = 'B';
    int32_t triggerAddress = 0;
    uint8_t sourceLink = 0;
    char sourceArea = 'W';
    int32_t sourceAddress = 0;
    uint8_t destLink = 0;
    char destArea = 'W';
    int32_t destAddress = 100;
};

struct Queued {
    int link;
    char area;
    uint32_t address;
    int count;  // words, bytes of a read, 1 for a bit
    std::vector<uint16_t> words;
    int value;  // a bit's value, a read's entry
    bool operator==(const Queued &o) const
    {
        return link == o.link && area == o.area && address == o.address && count == o.count &&
               words == o.words && value == o.value;
    }
};

std::vector<Queued> g_writes, g_reads;
bool g_linkInError = false;

class DataTransTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Memory_ClearAreas();
        DataTrans_Reset();
        g_writes.clear();
        g_reads.clear();
        g_linkInError = false;
        g_dataTransHooks.queueBitWrite = [](int link, char area, uint8_t, uint32_t address,
                                            uint8_t value) {
            g_writes.push_back({link, area, address, 1, {}, value});
            return true;
        };
        g_dataTransHooks.queueWordWrite = [](int link, char area, uint8_t, uint32_t address,
                                             const uint16_t *words, int count) {
            g_writes.push_back({link, area, address, count, {words, words + count}, 0});
            return true;
        };
        g_dataTransHooks.queueRead = [](int link, char area, uint8_t, uint32_t address,
                                        int count, int entry) {
            g_reads.push_back({link, area, address, count, {}, entry});
            return true;
        };
        g_dataTransHooks.linkInError = [](int) { return g_linkInError; };
    }

    void TearDown() override { g_dataTransHooks = DataTransHooks{}; }

    void load(const std::vector<Transfer> &transfers, uint8_t plcType = 1, uint8_t block = 32,
              uint8_t subtype = 0)
    {
        Bytes b = curveFile(0, int(transfers.size()));
        for (size_t t = 0; t < transfers.size(); ++t) {
            const Transfer &x = transfers[t];
            const size_t e = 501 + 120 * t;
            b[e + 3] = x.mode;
            b[e + 4] = x.dataType;
            putU16(b, e + 6, x.period);
            putU16(b, e + 8, x.count);
            b[e + 12] = x.triggerLink;
            b[e + 13] = uint8_t(x.triggerArea);
            putU32(b, e + 20, uint32_t(x.triggerAddress));
            b[e + 48] = x.sourceLink;
            b[e + 49] = uint8_t(x.sourceArea);
            putU32(b, e + 56, uint32_t(x.sourceAddress));
            b[e + 84] = x.destLink;
            b[e + 85] = uint8_t(x.destArea);
            putU32(b, e + 92, uint32_t(x.destAddress));
        }
        dir.write("compile/Curve.dat", b);
        SysParaWriter sys;
        sys.link(0, plcType, subtype, block, 10);
        sys.link(1, plcType, subtype, block, 10);
        dir.write("compile/SysPara.dat", sys.image);
        SysPara_Load();
        Curve_Load();
    }

    // A transfer of `count` values of internal memory from W0 (each word 1000 + its number) to
    // `area` from `address` of link 1, run once.
    // A transfer of `count` 32-bit values from `area` from `address` of link 2 into internal
    // memory from W300, run once.
    void runFromLink(uint16_t count, uint8_t plcType, uint8_t block, char area, int32_t address,
                     uint8_t subtype = 0)
    {
        g_reads.clear();
        Transfer r;
        r.dataType = 2;
        r.count = count;
        r.sourceLink = 2;
        r.sourceArea = area;
        r.sourceAddress = address;
        r.destAddress = 300;
        load({r}, plcType, block, subtype);
        DataTrans_Run(0);
    }

    void runToLink(uint8_t dataType, uint16_t count, uint8_t plcType, uint8_t block, char area,
                   int32_t address, uint8_t subtype = 0)
    {
        g_writes.clear();
        Transfer t;
        t.dataType = dataType;
        t.count = count;
        t.destLink = 1;
        t.destArea = area;
        t.destAddress = address;
        load({t}, plcType, block, subtype);
        for (uint32_t i = 0; i < 80; ++i)
            Memory_WriteWord('W', i, uint16_t(1000 + i));
        DataTrans_Run(0);
    }

    SimWorkDir dir;
};

TEST_F(DataTransTest, APeriodicEntryRunsEveryPeriodOfTheTickClock)
{
    // Period 2 beside two more periodic entries, turns of 200 ticks (0.4 s): a run every fifth
    // turn, counted from the first.
    Transfer copy;
    copy.count = 1;
    Transfer idle = copy;
    idle.count = 0;
    idle.period = 60;
    load({copy, idle, idle});
    std::vector<int> runs;
    for (int turn = 0; turn <= 20; ++turn) {
        OSTimeSet(INT32U(turn * 200));
        Memory_WriteWord('W', 0, uint16_t(turn + 1));
        IdleScreen_Pass();
        if (Memory_ReadWord('W', 100) == turn + 1)
            runs.push_back(turn);
    }
    EXPECT_EQ(runs, (std::vector<int>{5, 10, 15, 20}));

    // A period of 0, which the dialog does not offer, runs once a second.
    copy.period = 0;
    load({copy});
    runs.clear();
    for (int turn = 0; turn <= 5; ++turn) {
        OSTimeSet(INT32U(turn * 250));
        Memory_WriteWord('W', 0, uint16_t(turn + 1));
        IdleScreen_Pass();
        if (Memory_ReadWord('W', 100) == turn + 1)
            runs.push_back(turn);
    }
    EXPECT_EQ(runs, (std::vector<int>{2, 4}));
}

TEST_F(DataTransTest, LongPeriodsAreServedPastTheEntrysByteCounter)
{
    Transfer copy;
    copy.period = 100;  // 250 turns of 0.4 s, past the entry's byte
    load({copy});
    int runs = 0;
    for (int turn = 0; turn <= 1010; ++turn) {
        OSTimeSet(INT32U(turn * 200));
        Memory_WriteWord('W', 0, uint16_t(turn + 1));
        IdleScreen_Pass();
        runs += Memory_ReadWord('W', 100) == turn + 1 ? 1 : 0;
    }
    EXPECT_EQ(runs, 4);
}

TEST_F(DataTransTest, ATriggeredEntryRunsOnTheRisingEdgeOfItsBit)
{
    Transfer t;
    t.mode = 1;
    t.dataType = 0;
    t.count = 3;
    t.triggerAddress = 50;
    t.sourceAddress = 10;
    t.destAddress = 20;
    load({t});
    Memory_WriteBit(11, 1);
    IdleScreen_Pass();
    EXPECT_EQ(Memory_ReadBit(21), 0);
    Memory_WriteBit(50, 1);
    IdleScreen_Pass();
    EXPECT_EQ(Memory_ReadBit(21), 1);
    Memory_WriteBit(21, 0);
    IdleScreen_Pass();  // still 1: no edge
    EXPECT_EQ(Memory_ReadBit(21), 0);
    Memory_WriteBit(50, 0);
    IdleScreen_Pass();
    Memory_WriteBit(50, 1);
    IdleScreen_Pass();
    EXPECT_EQ(Memory_ReadBit(21), 1);
}

TEST_F(DataTransTest, WordsGoToTheLinksInBlocksOfTheBlockLength)
{
    // Source type, count, block length, the writes expected: address, words.
    struct Case {
        uint8_t dataType;
        uint16_t count;
        uint8_t block;
        std::vector<std::pair<uint32_t, int>> writes;
    };
    const Case cases[] = {
        {1, 70, 32, {{500, 32}, {532, 32}, {564, 6}}},
        {1, 64, 32, {{500, 32}, {532, 32}}},
        {2, 4, 32, {{500, 8}}},        // double words move as twice the words
        {2, 4, 3, {{500, 3}, {503, 3}, {506, 2}}},  // in blocks of the words, an odd length too
        {2, 2, 1, {{500, 1}, {501, 1}, {502, 1}, {503, 1}}},
        {1, 10, 4, {{500, 4}, {504, 4}, {508, 2}}},
        {1, 10, 0, {}},                 // a link without a block length moves nothing
        {1, 40, 64, {{500, 32}, {532, 8}}},  // one write carries at most 32 words
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.dataType) << " " << c.count << " " << int(c.block));
        runToLink(c.dataType, c.count, 1, c.block, 'D', 500);
        ASSERT_EQ(g_writes.size(), c.writes.size());
        uint32_t next = 0;
        for (size_t w = 0; w < c.writes.size(); ++w) {
            EXPECT_EQ(g_writes[w].link, 1);
            EXPECT_EQ(g_writes[w].area, 'D');
            EXPECT_EQ(g_writes[w].address, c.writes[w].first);
            ASSERT_EQ(g_writes[w].count, c.writes[w].second);
            EXPECT_EQ(g_writes[w].words.front(), 1000 + next);
            next += uint32_t(c.writes[w].second);
        }
    }
}

// Double words read from a PLC's word area are read as twice the words, in reads of the block
// length, and each reply's words land at the destination after the words before them.
TEST_F(DataTransTest, DoubleWordsAreReadAsWordsInBlocksOfTheBlockLength)
{
    runFromLink(4, 1, 3, 'D', 30);
    const std::vector<Queued> reads = {
        {2, 'D', 30, 3, {}, 0}, {2, 'D', 33, 3, {}, 0}, {2, 'D', 36, 2, {}, 0}};
    EXPECT_EQ(g_reads, reads);
    const uint8_t reply[] = {0x11, 0x12, 0x21, 0x22, 0x31, 0x32};
    DataTrans_WordsFromReply(2, 0, 33, 3, reply);
    EXPECT_EQ(Memory_ReadWord('W', 302), 0);
    EXPECT_EQ(Memory_ReadWord('W', 303), Com2_DecodeU16(reply));
    EXPECT_EQ(Memory_ReadWord('W', 304), Com2_DecodeU16(reply + 2));
    EXPECT_EQ(Memory_ReadWord('W', 305), Com2_DecodeU16(reply + 4));
    EXPECT_EQ(Memory_ReadWord('W', 306), 0);
}

// The N area of the Modbus map of type 27 holds 32-bit registers: a transfer counts them as its
// driver does, one register a value whatever its width, two words of data each (a 16-bit value
// with a high word of 0), and no write carries more than one frame's 16 registers.
TEST_F(DataTransTest, TransfersCountThirtyTwoBitRegistersAsTheDriverDoes)
{
    struct Case {
        uint8_t dataType;
        uint16_t count;
        uint8_t block;
        std::vector<std::pair<uint32_t, int>> writes;  // register, registers
    };
    const Case cases[] = {
        {2, 20, 32, {{240, 16}, {256, 4}}},
        {1, 20, 32, {{240, 16}, {256, 4}}},
        {2, 17, 200, {{240, 16}, {256, 1}}},
        {2, 5, 2, {{240, 2}, {242, 2}, {244, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.dataType) << " " << c.count << " " << int(c.block));
        runToLink(c.dataType, c.count, 27, c.block, 'N', 240);
        ASSERT_EQ(g_writes.size(), c.writes.size());
        uint32_t value = 0;
        for (size_t w = 0; w < c.writes.size(); ++w) {
            EXPECT_EQ(g_writes[w].address, c.writes[w].first);
            const int registers = c.writes[w].second;
            ASSERT_EQ(g_writes[w].count, 2 * registers) << "two words a register";
            for (int k = 0; k < registers; ++k, ++value) {
                const uint16_t low = g_writes[w].words[size_t(2 * k)];
                const uint16_t high = g_writes[w].words[size_t(2 * k + 1)];
                if (c.dataType == 2) {
                    EXPECT_EQ(low, 1000 + 2 * value) << "register " << k;
                    EXPECT_EQ(high, 1000 + 2 * value + 1) << "register " << k;
                } else {
                    EXPECT_EQ(low, 1000 + value) << "register " << k;
                    EXPECT_EQ(high, 0) << "register " << k;
                }
            }
        }
        EXPECT_EQ(value, c.count);
    }

    // Read from N: one register a value, four reply bytes each; the words of the values land
    // in internal memory one after the other.
    runFromLink(20, 27, 32, 'N', 240);
    const std::vector<Queued> reads = {{2, 'N', 240, 16, {}, 0}, {2, 'N', 256, 4, {}, 0}};
    EXPECT_EQ(g_reads, reads);
    const uint8_t reply[] = {0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0x24};
    DataTrans_WordsFromReply(2, 0, 256, 2, reply);
    EXPECT_EQ(Memory_ReadWord('W', 332), Com2_DecodeU16(reply));
    EXPECT_EQ(Memory_ReadWord('W', 333), Com2_DecodeU16(reply + 2));
    EXPECT_EQ(Memory_ReadWord('W', 334), Com2_DecodeU16(reply + 4));
    EXPECT_EQ(Memory_ReadWord('W', 335), Com2_DecodeU16(reply + 6));
    EXPECT_EQ(Memory_ReadWord('W', 336), 0);
}

// The 32-bit counters of the FX programming port: one counter a value, two count units (words)
// each, so that a transfer wider than a block goes on at the next counter, not two on.
TEST_F(DataTransTest, TransfersOnTheProgrammingPortsCountersTakeOneCounterAValue)
{
    for (const uint8_t subtype : {uint8_t(2), uint8_t(3)}) {
        SCOPED_TRACE(int(subtype));
        runToLink(2, 6, 4, 8, 'x', 200, subtype);
        ASSERT_EQ(g_writes.size(), 2u);
        EXPECT_EQ(g_writes[0].address, 200u);
        EXPECT_EQ(g_writes[0].count, 8);
        EXPECT_EQ(g_writes[1].address, 204u);
        EXPECT_EQ(g_writes[1].count, 4);
        EXPECT_EQ(g_writes[1].words, (std::vector<uint16_t>{1008, 1009, 1010, 1011}));

        runFromLink(6, 4, 8, 'x', 200, subtype);
        const std::vector<Queued> reads = {{2, 'x', 200, 8, {}, 0}, {2, 'x', 204, 4, {}, 0}};
        EXPECT_EQ(g_reads, reads);
        const uint8_t reply[] = {0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0x24};
        DataTrans_WordsFromReply(2, 0, 204, 4, reply);
        EXPECT_EQ(Memory_ReadWord('W', 308), Com2_DecodeU16(reply));
        EXPECT_EQ(Memory_ReadWord('W', 311), Com2_DecodeU16(reply + 6));
    }
}

TEST_F(DataTransTest, BitsToAChannelBitPlcStepIntoTheNextChannel)
{
    EXPECT_EQ(DataTrans_ChannelBitAddress(1015, 0), 1015u);
    EXPECT_EQ(DataTrans_ChannelBitAddress(1015, 1), 1100u);
    EXPECT_EQ(DataTrans_ChannelBitAddress(1015, 2), 1101u);
    EXPECT_EQ(DataTrans_ChannelBitAddress(1000, 33), 1201u);

    Transfer t;
    t.dataType = 0;
    t.count = 3;
    t.sourceAddress = 7;
    t.destLink = 2;
    t.destArea = 'R';
    t.destAddress = 1015;
    load({t}, 8);
    Memory_WriteBit(8, 1);
    DataTrans_Run(0);
    const std::vector<Queued> expected = {
        {2, 'R', 1015, 1, {}, 0}, {2, 'R', 1100, 1, {}, 1}, {2, 'R', 1101, 1, {}, 0}};
    EXPECT_EQ(g_writes, expected);
}

TEST_F(DataTransTest, PlcSourcesAreReadAndTheirRepliesWrittenToTheDestination)
{
    Transfer bits;
    bits.dataType = 0;
    bits.count = 12;
    bits.sourceLink = 1;
    bits.sourceArea = 'M';
    bits.sourceAddress = 0;
    bits.destArea = 'B';
    bits.destAddress = 200;
    Transfer words;
    words.count = 40;
    words.sourceLink = 2;
    words.sourceArea = 'D';
    words.sourceAddress = 1000;
    words.destAddress = 300;
    load({bits, words}, 1, 32);

    DataTrans_Run(0);
    DataTrans_Run(1);
    const std::vector<Queued> reads = {{1, 'M', 0, 2, {}, 0},
                                       {2, 'D', 1000, 32, {}, 1},
                                       {2, 'D', 1032, 8, {}, 1}};
    EXPECT_EQ(g_reads, reads);

    const uint8_t bitReply[] = {0xA5, 0xFF};
    DataTrans_BitsFromReply(1, 0, 12, bitReply);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Memory_ReadBit(200 + uint32_t(i)), (0xA5 >> i) & 1) << i;
    for (int i = 8; i < 12; ++i)
        EXPECT_EQ(Memory_ReadBit(200 + uint32_t(i)), 1) << i;
    EXPECT_EQ(Memory_ReadBit(212), 0);

    // The second block's reply, low byte first for this PLC type.
    const uint8_t wordReply[] = {0x34, 0x12, 0x78, 0x56};
    DataTrans_WordsFromReply(2, 1, 1032, 2, wordReply);
    EXPECT_EQ(Memory_ReadWord('W', 332), Com2_DecodeU16(wordReply));
    EXPECT_EQ(Memory_ReadWord('W', 333), Com2_DecodeU16(wordReply + 2));
    EXPECT_EQ(Memory_ReadWord('W', 300), 0);

    // A link in its error state is not read.
    g_reads.clear();
    g_linkInError = true;
    DataTrans_Run(1);
    EXPECT_TRUE(g_reads.empty());
}

}  // namespace

namespace {

TEST_F(DataTransTest, WritesLandOnTheLinksWriteQueuesAndAFullQueueDropsThem)
{
    WriteQueue_Reset();
    Transfer words;
    words.count = 40;
    words.destLink = 1;
    words.destArea = 'D';
    words.destAddress = 500;
    Transfer bits;
    bits.dataType = 0;
    bits.count = 2;
    bits.destLink = 2;
    bits.destArea = 'M';
    bits.destAddress = 8;
    load({words, bits}, 3, 32);
    g_dataTransHooks.queueBitWrite = DataTrans_QueueBitWrite;
    g_dataTransHooks.queueWordWrite = DataTrans_QueueWordWrite;
    for (uint32_t i = 0; i < 40; ++i)
        Memory_WriteWord('W', i, uint16_t(0x0100 + i));
    Memory_WriteBit(1, 1);
    DataTrans_Run(0);
    DataTrans_Run(1);
    ASSERT_EQ(Com1_WriteQueue.count, 2);
    const WriteQueueEntry &first = Com1_WriteQueue.entries[0];
    EXPECT_EQ(first.area, 'D');
    EXPECT_EQ(first.address, 500u);
    EXPECT_EQ(first.count, 32);
    EXPECT_EQ(first.data[0], 0x00);
    EXPECT_EQ(first.data[1], 0x01);
    EXPECT_EQ(first.data[63], 0x01);
    EXPECT_EQ(first.data[62], 0x1F);
    EXPECT_EQ(Com1_WriteQueue.entries[1].address, 532u);
    EXPECT_EQ(Com1_WriteQueue.entries[1].count, 8);
    ASSERT_EQ(Com2_WriteQueue.count, 2);
    EXPECT_EQ(Com2_WriteQueue.entries[0].bitValue, 0.0);
    EXPECT_EQ(Com2_WriteQueue.entries[1].bitValue, 1.0);
    EXPECT_EQ(Com2_WriteQueue.entries[1].address, 9u);

    // A full queue takes no more blocks.
    Com1_WriteQueue.count = WRITE_QUEUE_SIZE - 1;
    DataTrans_Run(0);
    EXPECT_EQ(Com1_WriteQueue.count, WRITE_QUEUE_SIZE);
    EXPECT_EQ(Com1_WriteQueue.entries[WRITE_QUEUE_SIZE - 1].address, 500u);
    WriteQueue_Reset();
}

}  // namespace

namespace {

TEST_F(DataTransTest, TriggerBitsOfAPlcComeFromTheLinksReplies)
{
    Transfer t;
    t.mode = 1;
    t.triggerLink = 1;
    t.triggerArea = 'M';
    t.triggerAddress = 5;
    t.count = 1;
    Transfer other = t;
    other.triggerArea = 'X';  // another area: not in this reply
    load({t, other}, 6);
    LinkChannel &link = Link_Channel(1);
    link.request.area = 'M';
    link.request.address = 0;
    link.request.count = 2;
    link.replyBuffer[0] = 0x20;  // bit 5
    link.replyBuffer[1] = 0x00;
    Com1_DataTrans_TriggerFromReply();
    EXPECT_EQ(DataTrans_Records[0][0], 1);
    EXPECT_EQ(DataTrans_Records[1][0], 0);
    // The reply of another link leaves the entries alone.
    link.replyBuffer[0] = 0;
    Com2_DataTrans_TriggerFromReply();
    EXPECT_EQ(DataTrans_Records[0][0], 1);
    Com1_DataTrans_TriggerFromReply();
    EXPECT_EQ(DataTrans_Records[0][0], 0);
}

}  // namespace

namespace {

// A line that does not serve yet (its start, a slow line): every run of a transmission from a
// PLC queues its reads again, behind those still waiting, until the link's queue holds its 44
// entries; the reads of later runs are dropped, and a served queue takes them again.
TEST_F(DataTransTest, EveryRunQueuesItsReadsUntilTheQueueHoldsFortyFour)
{
    Transfer words;
    words.period = 1;
    words.count = 40;  // blocks of 32 and 8 words
    words.sourceLink = 1;
    words.sourceArea = 'D';
    words.sourceAddress = 30;
    words.destLink = 1;
    words.destArea = 'D';
    words.destAddress = 40;
    Transfer other = words;
    other.count = 1;
    load({words, other}, 1, 32);
    std::memset(DataTrans_ReadQueue, 0, sizeof DataTrans_ReadQueue);
    g_dataTransHooks.queueRead = [](int link, char area, uint8_t station, uint32_t address,
                                    int count, int entry) {
        return DataTrans_QueueRead(link, DataTransRead{uint8_t(area), station, int32_t(address),
                                                       uint16_t(count), uint8_t(entry)});
    };
    const DataTransReadQueue &q = DataTrans_ReadQueue[0];
    int second = 0;
    for (; second <= 4; ++second) {  // runs at seconds 1 to 4
        OSTimeSet(INT32U(second * 500));
        IdleScreen_Pass();
    }
    ASSERT_EQ(q.count, 12);
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(q.entries[3 * run].address, 30);
        EXPECT_EQ(q.entries[3 * run].count, 32);
        EXPECT_EQ(q.entries[3 * run].entry, 0);
        EXPECT_EQ(q.entries[3 * run + 1].address, 62);
        EXPECT_EQ(q.entries[3 * run + 1].count, 8);
        EXPECT_EQ(q.entries[3 * run + 2].entry, 1);
    }

    // Fifteen runs ask 45 reads: the queue keeps the first 44 and drops the last.
    for (; second <= 15; ++second) {
        OSTimeSet(INT32U(second * 500));
        IdleScreen_Pass();
    }
    ASSERT_EQ(q.count, DATA_TRANS_QUEUE_SIZE);
    EXPECT_EQ(q.entries[42].address, 30);
    EXPECT_EQ(q.entries[43].address, 62);
    EXPECT_FALSE(DataTrans_QueueRead(1, DataTransRead{'D', 1, 30, 32, 0}));
    EXPECT_EQ(q.count, DATA_TRANS_QUEUE_SIZE);

    // Served, the next run reads again.
    DataTrans_ReadQueue[0].count = 0;
    OSTimeSet(INT32U(second * 500));
    IdleScreen_Pass();
    EXPECT_EQ(q.count, 3);
    std::memset(DataTrans_ReadQueue, 0, sizeof DataTrans_ReadQueue);
}

}  // namespace
