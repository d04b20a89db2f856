/*
 * Exercises the word, bit and retentive memory areas through their access functions, then checks
 * the raw arrays behind them, so both the returned values and the storage layout are pinned down.
 * The areas are globals shared by the tests, which is why the fixture resets them before each one.
 * Tests that use the station table, alarm state or flash scratch buffer set those up themselves.
 */
#include "compiledwriter.h"
#include "flashblock.h"
#include "memoryareas.h"
#include "projectload.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class MemoryAreasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Memory_ClearAreas();
        Memory_FillAreaCells();
    }
};

TEST_F(MemoryAreasTest, ThirtyTwoBitValuesLowWordFirst)
{
    EXPECT_TRUE(Memory_Write32('W', 10, 0x12345678));
    EXPECT_EQ(LocalWord[10], 0x5678);
    EXPECT_EQ(LocalWord[11], 0x1234);
    EXPECT_EQ(Memory_Read32('W', 10), 0x12345678u);
    EXPECT_TRUE(Memory_WriteFloat('Z', 20, 1.5f));
    EXPECT_EQ(RWIWord[20], 0x0000);
    EXPECT_EQ(RWIWord[21], 0x3FC0);
    EXPECT_FLOAT_EQ(Memory_ReadFloat('Z', 20), 1.5f);
    EXPECT_EQ(Memory_WordArea('W'), Memory_WordAreaCell);
    EXPECT_EQ(Memory_WordArea('Z'), Memory_RetentiveAreaCell);
    EXPECT_EQ(Memory_WordArea('D'), nullptr);
}

TEST_F(MemoryAreasTest, AddressesBeyondTheAreasAreRefused)
{
    EXPECT_TRUE(Memory_WriteBit(4095, 7));
    EXPECT_EQ(LocalBit[4095], 1);
    EXPECT_FALSE(Memory_WriteBit(4096, 1));
    EXPECT_FALSE(Memory_WriteWord('W', 4096, 1));
    EXPECT_FALSE(Memory_WriteWord('W', 0xFFFFFFFFu, 1));
    EXPECT_TRUE(Memory_WriteWord('W', 4095, 9));
    // A 32-bit value at 4095 would need word 4096 too, so the write is refused whole and the 9
    // stored above survives.
    EXPECT_FALSE(Memory_Write32('W', 4095, 1));
    EXPECT_EQ(LocalWord[4095], 9);
    EXPECT_EQ(Memory_Read32('W', 4095), 0u);
    EXPECT_EQ(Memory_ReadWord('Z', 5000), 0);
    EXPECT_EQ(Memory_ReadBit(100000), 0);

    for (int i = 0; i < 10; ++i)
        LocalWord[4090 + i % 6] = uint16_t(i);
    // The count is cut to whichever side runs out first: the destination has 4096 - 4094 = 2 words
    // left here, the source 4096 - 4090 = 6 in the next call.
    EXPECT_EQ(Memory_CopyWords('Z', 4094, 'W', 4090, 64), 2u);
    EXPECT_EQ(Memory_CopyWords('Z', 0, 'W', 4090, 64), 6u);
    EXPECT_EQ(Memory_CopyWords('Z', 4096, 'W', 0, 1), 0u);
    const uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The result counts bytes, not words: two words remain, so 4 of the 8 bytes fit.
    EXPECT_EQ(Memory_StoreBytes('W', 4094, bytes, 8), 4u);
}

TEST_F(MemoryAreasTest, StationLookup)
{
    std::memset(Station_Table, 0, sizeof Station_Table);
    Station_Table[0] = 0x0005;
    Station_Table[3] = 0x0105;
    Station_Table[4] = 0x0105;
    // Entry 0 has the same low byte but a zero high byte, so it does not match; of the duplicates
    // at 3 and 4, the lower index wins.
    EXPECT_EQ(Station_Find(5), 3);
    EXPECT_EQ(Station_Find(0), -1);
}

TEST_F(MemoryAreasTest, AlarmHistoryCountNormalisation)
{
    // 0xFFFF becomes 0 rather than being capped at 1023 like other large counts.
    EXPECT_EQ(AlarmHistory_NormaliseCount(0xFFFF), 0);
    EXPECT_EQ(AlarmHistory_NormaliseCount(2000), 1023);
    EXPECT_EQ(AlarmHistory_NormaliseCount(1024), 1023);
    EXPECT_EQ(AlarmHistory_NormaliseCount(1023), 1023);
    EXPECT_EQ(AlarmHistory_NormaliseCount(12), 12);

    SimWorkDir dir;
    std::memset(Alarm_Digital, 0, sizeof Alarm_Digital);
    std::memset(Alarm_Condition, 0, sizeof Alarm_Condition);
    AlarmHistory.count = 0;
    AlarmHistory_Load();  // neither section in use: nothing is read
    EXPECT_EQ(AlarmHistory.count, 0);
    Alarm_Condition[0] = 1;
    // A nonzero start value shows that the load really replaces the count.
    AlarmHistory.count = 5;
    AlarmHistory_Load();  // in use: the panel's stored history is empty here
    EXPECT_EQ(AlarmHistory.count, 0);
}

TEST_F(MemoryAreasTest, RetentiveImageSwapsWordBytes)
{
    LocalWord[3000] = 0x1234;
    LocalWord[3899] = 0xABCD;
    LocalWord[3900] = 0x5555;
    LocalBit[3001] = 1;
    std::memset(g_flashScratch, 0, 8000);
    // The last word is inclusive: 3899 lands at byte 2 * 899, high byte first, while 3900 stays
    // out and its bytes keep the cleared 0. Bit 3001 takes a whole byte, at 2001.
    Retentive_BuildImage(3899, nullptr);
    EXPECT_EQ(g_flashScratch[0], 0x12);
    EXPECT_EQ(g_flashScratch[1], 0x34);
    EXPECT_EQ(g_flashScratch[2 * 899], 0xAB);
    EXPECT_EQ(g_flashScratch[2 * 900], 0);
    EXPECT_EQ(g_flashScratch[2001], 1);
    const Bytes recent(RECENT_ALARM_LIST_SIZE, 0x42);
    Retentive_BuildImage(3999, recent.data());
    EXPECT_EQ(g_flashScratch[2 * 900], 0x55);
    EXPECT_EQ(g_flashScratch[3000], 0x42);
}

}  // namespace
