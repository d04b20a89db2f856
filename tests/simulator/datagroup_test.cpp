// The data group display: its trigger bit, the values read from the panel's own memory, the
// count and maximum addresses, the reset at a screen change, and the line it draws.
#include "compiledwriter.h"
#include "datagroup.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "runtimepasses.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "projectload.h"
#include "screens.h"
#include "syspara.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr uint16_t RED565 = 0xF800;

// A display at (100, 50), 201 x 101, values 0..100 of W100.. by data type, triggered by LB5.
Bytes dataGroup(uint8_t dataType, uint16_t count)
{
    Bytes r = controlRecord(KIND_DATA_GROUP, 100, 50, 201, 101);
    putU32(r, 160, 100);
    putU32(r, 164, 50);
    putU32(r, 168, 201);
    putU32(r, 172, 101);
    r[176] = dataType;
    putU32(r, 184, 11);  // points across the plot
    putU32(r, 192, 1);
    putF64(r, 204, 0.0);
    putF64(r, 212, 100.0);
    putU16(r, 228, count);
    r[264] = 0;
    r[265] = 'W';
    putU32(r, 272, 100);
    r[300] = 0;
    r[301] = 'B';
    putU32(r, 308, 5);
    r[336] = 0;
    r[337] = 'W';
    putU32(r, 344, 90);
    r[372] = 0;
    r[373] = 'W';
    putU32(r, 380, 91);
    putU32(r, 412, 0x0000FF);
    return r;
}

class DataGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startScreenRuntime();
        Memory_ClearAreas();
        DataGroupDisplay = DataGroupDisplayState{};
    }

    void TearDown() override { g_projectLoaded = 0; }

    // Loading the project clears the panel's memory: the caller fills it afterwards, in `fill`.
    void show(const Bytes &item, void (*fill)() = nullptr)
    {
        writeScreenProject(dir, {{0, {item}}, {0, {}}});
        if (fill)
            fill();
        Gui_SetBkColor(GUI_BLACK);
        Gui_ClearRect(0, 0, 479, 271);
        Screen_Change(0);
    }

    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            DataRefresh_Pass();
            ScreenPasses_RunScreen();
            ScreenPasses_RunSysWindows();
        }
    }

    SimWorkDir dir;
};

TEST_F(DataGroupTest, ATriggerAlreadySetReadsAtOnceAndARisingOneLater)
{
    show(dataGroup(0, 10), [] {
        for (uint16_t i = 0; i < 10; ++i)
            Memory_WriteWord('W', 100 + i, uint16_t(10 * i));
        Memory_WriteBit(5, 1);
    });
    DataRefresh_Pass();
    EXPECT_EQ(DataGroupDisplay.values[3], 30);
    EXPECT_EQ(DataGroupDisplay.collecting, 0);

    // After a screen change the values stay and the trigger is evaluated anew: a bit at 0 clears.
    Memory_WriteBit(5, 0);
    Screen_Change(1);
    EXPECT_EQ(DataGroupDisplay.values[3], 30);
    EXPECT_EQ(DataGroupDisplay.evaluated, 0);
    Screen_Change(0);
    DataRefresh_Pass();
    EXPECT_EQ(DataGroupDisplay.values[3], 0);
    Memory_WriteWord('W', 103, 77);
    DataRefresh_Pass();
    EXPECT_EQ(DataGroupDisplay.values[3], 0);
    Memory_WriteBit(5, 1);
    DataRefresh_Pass();
    EXPECT_EQ(DataGroupDisplay.values[3], 77);
}

TEST_F(DataGroupTest, ValuesByDataType)
{
    show(dataGroup(6, 1), [] {
        Memory_WriteFloat('W', 100, 12.9f);
        Memory_WriteBit(5, 1);
    });
    DataRefresh_Pass();
    EXPECT_EQ(DataGroupDisplay.values[0], 12);

    show(dataGroup(1, 1), [] {
        Memory_Write32('W', 100, 0x00012345);
        Memory_WriteBit(5, 1);
    });
    DataRefresh_Pass();
    EXPECT_EQ(DataGroupDisplay.values[0], 0x2345);
}

TEST_F(DataGroupTest, TheLineIsDrawnAcrossThePlot)
{
    // 11 points over 201 pixels: 20 apart, the 11th value at the right edge.
    show(dataGroup(0, 11), [] {
        for (uint16_t i = 0; i < 11; ++i)
            Memory_WriteWord('W', 100 + i, 50);
        Memory_WriteBit(5, 1);
    });
    settle();
    int n = 0;
    for (int x = 100; x <= 300; ++x)
        n += LCD_Reduce(framePixel(x, 100)) == RED565 ? 1 : 0;
    EXPECT_EQ(n, 201);
}

TEST_F(DataGroupTest, TheMaximumAndCountAddresses)
{
    Bytes item = dataGroup(0, 3);
    putU32(item, 196, 1);      // the count comes from W90
    putU16(item, 408, 1);      // the top from W91
    putU16(item, 200, 1);      // divided by 10
    show(item, [] { Memory_WriteBit(5, 1); });
    settle();
    EXPECT_EQ(Item_Attr[0].u8(ITEM_REDRAW), 1);  // asked again: no maximum yet
    int n = 0;
    for (int x = 100; x <= 300; ++x)
        n += LCD_Reduce(framePixel(x, 150)) == RED565 ? 1 : 0;
    EXPECT_EQ(n, 0);
    Memory_WriteWord('W', 90, 7);
    Memory_WriteWord('W', 91, 1000);
    settle();
    EXPECT_EQ(Item_Attr[0].u16(228), 7);
    EXPECT_EQ(DataGroupDisplay.maximumReady, 1);
    EXPECT_EQ(Item_Attr[0].u8(ITEM_REDRAW), 0);
}

}  // namespace

// The list of a PLC source: the start rounded down to the link's frame, frame-sized reads, and
// with the count taken from a word, at most that many values; a value of a 32-bit type takes two
// words. The other link has no list.
TEST(DataGroupReads, PlannedByFrameAndLimit)
{
    const LinkSettings saved[2] = {Com1_Settings, Com2_Settings};
    struct Case {
        uint8_t link, frame;
        uint32_t start, count, byWord;
        int limit;
        std::vector<std::pair<uint32_t, uint16_t>> reads;
        uint8_t type = 2;  // 16-bit unsigned
    } cases[] = {
        {1, 8, 13, 20, 0, 0, {{8, 8}, {16, 8}, {24, 8}, {32, 1}}},
        {2, 32, 64, 32, 0, 0, {{64, 32}}},
        {1, 10, 5, 100, 1, 12, {{0, 10}, {10, 7}}},
        {1, 10, 5, 100, 1, 0, {{0, 5}}},  // before the count word: the remainder only
        {1, 0, 5, 100, 0, 0, {}},
        {1, 1, 0, 500, 0, 0, {}},  // beyond the list's room: cut at its hundred reads
        {1, 8, 13, 10, 0, 0, {{8, 8}, {16, 8}, {24, 8}, {32, 1}}, 3},  // ten 32-bit values
        {2, 10, 5, 100, 1, 6, {{0, 10}, {10, 7}}, 6},                  // six floats from the count word
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "link " << int(c.link) << " start " << c.start);
        std::memset(&Item_Attr[0], 0, sizeof(ItemAttr));
        ItemAttr &a = Item_Attr[0];
        a.u8(ITEM_KONGLX) = KIND_DATA_GROUP;
        a.u8(264) = c.link;
        a.u8(265) = 'D';
        a.u8(176) = c.type;
        a.setU32(272, c.start);
        a.setU32(184, c.count);
        a.setU32(196, c.byWord);
        Cur_Sheet = 0;
        Sheet_ItemCount[0] = 1;
        (c.link == 1 ? Com1_Settings : Com2_Settings).blockLength = c.frame;
        // Lists an earlier screen's display left, on either link.
        DataGroup_ReadLists[0].count = DataGroup_ReadLists[1].count = 2;
        DataGroupDisplay.listPosition = 3;
        DataGroup_PlanReads(c.limit);
        const DataGroupReadList &list = DataGroup_ReadLists[c.link - 1];
        EXPECT_EQ(DataGroupDisplay.listPosition, 0);
        EXPECT_EQ(DataGroup_ReadLists[2 - c.link].count, 0) << "the other link reads nothing";
        if (c.frame == 1 && c.count == 500) {
            EXPECT_EQ(list.count, DATA_GROUP_READS);
            continue;
        }
        ASSERT_EQ(list.count, int(c.reads.size()));
        for (size_t i = 0; i < c.reads.size(); ++i) {
            EXPECT_EQ(list.reads[i].start, c.reads[i].first) << i;
            EXPECT_EQ(list.reads[i].length, c.reads[i].second) << i;
        }
    }
    Sheet_ItemCount[0] = 0;
    Com1_Settings = saved[0];
    Com2_Settings = saved[1];
}
