/*
 * Checks how item records of a project file become entries of Item_Attr, and how an entry's show
 * and touch conditions are judged. A test builds raw records, patches bytes at fixed offsets,
 * writes them as a project and calls Screen_Load, whose second argument is 1 for a popup laid over
 * the base screen. It then looks at the copied bytes, the address slots, the cleared values and
 * the request flags. The item table is global and keeps its bytes between loads, so several tests
 * fill it with known leftovers first.
 */
#include "screenproject.h"
#include "screens.h"
#include "simtestgui.h"
#include "flashblock.h"
#include "itemrecord.h"
#include "projectload.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class ItemRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startSimGui(480, 272, true);
        Screens_Reset();
        // The hooks are global; empty ones keep callbacks set elsewhere out of the loads tested
        // here.
        g_startupHooks = StartupHooks{};
        g_projectLoadHooks = ProjectLoadHooks{};
        Cur_Sheet = 0;
    }

    void writeProject(const SheetItems &sheets) { writeScreenProject(dir, sheets); }

    // Slots are pointers into the record's own bytes. Taking off the start of data turns them into
    // offsets that can be held against a fixed list, and a pointer into another record would give
    // a wrong number.
    static std::vector<int> slotOffsets(int index)
    {
        ItemAttr &item = Item_Attr[index];
        std::vector<int> out;
        for (int s = 0; s < item.u8(ITEM_SLOT_COUNT); ++s)
            out.push_back(int(reinterpret_cast<uint8_t *>(item.slots[s]) - item.data));
        return out;
    }

    SimWorkDir dir;
};

struct LoaderCase {
    const char *name;
    uint8_t type;
    std::function<void(Bytes &)> setup;
    // Length of the record's prefix that the loader copies for this type, 0 for a type it does not
    // know.
    int bytesCopied;
    std::vector<int> slots;
};

TEST_F(ItemRecordTest, LoaderTableCopiesThePrefixAndSetsTheSlotsInOrder)
{
    // The returned lambdas run after these helpers have ended, so they hold their argument by
    // copy; a reference would dangle.
    auto switchKind = [](uint16_t kind) {
        return [kind](Bytes &r) { putU16(r, 162, kind); };
    };
    auto chartKind = [](uint32_t kind) {
        return [kind](Bytes &r) { putU32(r, 160, kind); };
    };
    auto actions = [](std::vector<uint8_t> kinds) {
        return [kinds](Bytes &r) {
            // The action count is at 161. The actions start at 168, 52 bytes apart, each with its
            // kind in the first byte.
            r[161] = uint8_t(kinds.size());
            for (size_t i = 0; i < kinds.size(); ++i)
                r[168 + 52 * i] = kinds[i];
        };
    };
    auto none = [](Bytes &) {};
    // In the multi-button with kinds 1, 0 and 2 the actions lie at 168, 220 and 272. Kind 1 adds a
    // slot 8 bytes in, 176; kind 0 adds none; kind 2 adds one 16 bytes in, 288. Slot order counts
    // too: the drop-down sets 164 before the common three.
    const std::vector<LoaderCase> cases = {
        {"bit switch", 10, switchKind(0), 348, {52, 88, 124, 308, 180}},
        {"word switch", 10, switchKind(1), 348, {52, 88, 124, 308, 212}},
        {"screen switch", 10, switchKind(2), 348, {52, 88, 124, 308}},
        {"multi-state switch", 10, switchKind(5), 348, {52, 88, 124, 308, 184, 220}},
        {"bar chart", 11, chartKind(0), 304, {52, 88, 124, 196, 232, 268}},
        {"chart kind 1", 11, chartKind(1), 304, {52, 88, 124}},
        {"meter", 11, chartKind(2), 304, {52, 88, 124, 232}},
        {"donut", 11, chartKind(3), 304, {52, 88, 124, 240}},
        {"numeric", 12, none, 480, {52, 88, 124, 260, 296, 332, 368, 404, 440}},
        {"ascii", 16, none, 480, {52, 88, 124, 196, 232, 268}},
        {"date and time", 17, none, 480, {52, 88, 124}},
        {"data group", 14, none, 604, {52, 88, 124, 264, 336, 372, 300}},
        {"picture", 15, none, 208, {52, 88, 124, 172}},
        {"flow block", 21, none, 208, {52, 88, 124, 172}},
        {"animated picture", 34, none, 208, {52, 88, 124, 172}},
        {"alarm", 18, none, 428, {52, 88, 124}},
        {"alarm bar", 19, none, 212, {52, 88, 124}},
        {"history alarm", 20, none, 424, {52, 88, 124}},
        {"static text", 28, none, 164, {52, 88, 124}},
        {"history data", 32, none, 640, {52, 88, 124}},
        {"message", 35, none, 252, {52, 88, 124, 192}},
        {"multi-button 1 0 2", 38, actions({1, 0, 2}), 632, {52, 124, 176, 288}},
        {"multi-button without actions", 38, actions({}), 632, {52, 124}},
        {"drop-down", 39, none, 552, {164, 52, 88, 124}},
        {"xy curve", 40, none, 496, {52, 88, 124, 232, 268}},
        {"history trend", 47, none, 444, {52, 88, 124}},
        {"movement track", 50, none, 288, {52, 88, 124, 180, 216, 252}},
        {"roller", 51, none, 264, {52, 88, 124, 220}},
        {"qr code", 52, none, 460, {52, 88, 124, 164}},
        {"trend", 113, none, 540, {52, 88, 124, 220, 256}},
        {"macro timer", 127, none, 68, {32}},
        {"unknown type", 99, none, 0, {}},
    };
    for (const LoaderCase &c : cases) {
        SCOPED_TRACE(c.name);
        Bytes r = controlRecord(c.type);
        c.setup(r);
        // The last byte copied, unless loading clears it as part of a slot's values.
        bool lastIsValue = c.bytesCopied == 0;
        // The three doubles of a slot fill its bytes 12 to 35, which loading zeroes. For the macro
        // timer slot 32 covers 44 to 67, and 67 is the last of its 68 bytes, so no marker can
        // survive there. For the numeric item slot 440 ends at 475, so byte 479 can carry one.
        for (int slot : c.slots)
            lastIsValue |= c.bytesCopied - 1 >= slot + 12 && c.bytesCopied - 1 < slot + 36;
        // This marker has to arrive in the table, which shows that the copy is long enough.
        if (!lastIsValue)
            r[size_t(c.bytesCopied - 1)] = 0x5A;
        // This one, just past the prefix, must not arrive. A record copied whole has no such byte.
        if (c.bytesCopied > 0 && c.bytesCopied < int(ITEM_RECORD_SIZE))
            r[size_t(c.bytesCopied)] = 0xA5;
        // Leftovers of an earlier load, which a shorter copy leaves in place.
        std::memset(Item_Attr[0].data, 0x11, ITEM_RECORD_SIZE);
        // The fill has also set the slot count to 0x11, which is 17 slots, so it goes back to none
        // before the load.
        Item_Attr[0].u8(ITEM_SLOT_COUNT) = 0;
        writeProject({{0, {r}}});
        Screen_Load(0, 0);
        ItemAttr &item = Item_Attr[0];
        // The unknown type is stored as well, although none of its record counts as copied.
        EXPECT_EQ(item.konglx(), c.type);
        EXPECT_EQ(slotOffsets(0), c.slots);
        if (!lastIsValue) {
            EXPECT_EQ(item.u8(c.bytesCopied - 1), 0x5A);
        }
        if (c.bytesCopied > 0 && c.bytesCopied < int(ITEM_RECORD_SIZE)) {
            EXPECT_EQ(item.u8(c.bytesCopied), 0x11);
        }
        // Both bytes held 0x11 before the load, so a zero here is the loader's doing.
        EXPECT_EQ(item.u8(ITEM_TOUCH_PERMISSION), 0);
        EXPECT_EQ(item.u8(ITEM_VISIBLE), 0);
    }
}

TEST_F(ItemRecordTest, FixUpsAfterTheCopy)
{
    Bytes bitSwitch = controlRecord(10);
    putU16(bitSwitch, 162, 0);
    bitSwitch[185] = 3;
    // With byte 160 set, loading writes byte 161 by switch kind: 4 for kind 0 and 3 for the screen
    // switch, kind 2.
    bitSwitch[160] = 1;
    Bytes screenSwitch = controlRecord(10);
    putU16(screenSwitch, 162, 2);
    screenSwitch[160] = 1;
    Bytes numeric = controlRecord(12);
    // With this field at 1 the 7 at 162 becomes 3. The plain numeric item leaves it at 0 and keeps
    // its 7.
    putU16(numeric, 160, 1);
    putU16(numeric, 162, 7);
    Bytes plainNumeric = controlRecord(12);
    putU16(plainNumeric, 162, 7);
    Bytes message = controlRecord(35);
    putU16(message, 168, 9);
    putU16(message, 172, 9);
    Bytes multi = controlRecord(38);
    multi[161] = 2;
    // Two actions, at 168 and 220, get the same 7 in their byte 13. Loading zeroes it for kind 1
    // and leaves it for kind 2.
    multi[168] = 1;
    multi[168 + 13] = 7;
    multi[220] = 2;
    multi[220 + 13] = 7;
    writeProject({{0, {bitSwitch, screenSwitch, numeric, plainNumeric, message, multi}}});
    Screen_Load(0, 0);
    EXPECT_EQ(Item_Attr[0].u8(185), 0);
    EXPECT_EQ(Item_Attr[0].u8(161), 4);
    EXPECT_EQ(Item_Attr[1].u8(161), 3);
    EXPECT_EQ(Item_Attr[2].u16(162), 3);
    EXPECT_EQ(Item_Attr[3].u16(162), 7);
    EXPECT_EQ(Item_Attr[4].u16(168), 0);
    EXPECT_EQ(Item_Attr[4].u16(172), 0);
    EXPECT_EQ(Item_Attr[5].u8(168 + 13), 0);
    EXPECT_EQ(Item_Attr[5].u8(220 + 13), 7);
}

TEST_F(ItemRecordTest, SheetRecordsFollowThoseOfEarlierSheetsWindowsIncluded)
{
    SheetItems sheets;
    uint16_t x = 0;
    // x runs on across the sheets, so the x of a loaded item tells its place in the file. The
    // window sheet, kind 1, has one item more than the others.
    for (uint8_t kind : {0, 1, 0, 0}) {
        std::vector<Bytes> items;
        for (int i = 0; i < 3 + kind; ++i)
            items.push_back(controlRecord(15, x++));
        sheets.push_back({kind, items});
    }
    writeProject(sheets);
    Screen_Load(0, 0);
    EXPECT_EQ(Item_Attr[0].u16(ITEM_X), 0);
    Screen_Load(3, 0);
    // Sheets 0 to 2 hold 3, 4 and 3 items, so sheet 3 starts at record 10. Skipping the window
    // would give 6.
    EXPECT_EQ(Item_Attr[0].u16(ITEM_X), 3 + 4 + 3);
    EXPECT_EQ(Item_Attr[2].u16(ITEM_X), 3 + 4 + 3 + 2);
}

struct BoundCase {
    bool largeTable;
    int baseItems;
    int popupItems;
    int loadedPopupItems;
};

TEST_F(ItemRecordTest, PopupItemsFollowTheBaseScreenUpToTheItemBound)
{
    // The large setting holds 255 items and the small one 99: 250 + 5 = 255 and 95 + 4 = 99. A
    // base screen of 99 leaves a popup no room, and the items that do not fit are dropped.
    const std::vector<BoundCase> cases = {
        {true, 250, 10, 5},
        {true, 200, 10, 10},
        {false, 95, 10, 4},
        {false, 99, 3, 0},
    };
    for (const BoundCase &c : cases) {
        SCOPED_TRACE(c.baseItems);
        startSimGui(480, 272, c.largeTable);
        Screens_Reset();
        // Base items are of type 28 and popup items of type 15, so the two can be told apart in
        // the table.
        std::vector<Bytes> base(size_t(c.baseItems), controlRecord(28));
        std::vector<Bytes> popup;
        for (int i = 0; i < c.popupItems; ++i)
            popup.push_back(controlRecord(15, uint16_t(100 + i)));
        // Without this, popup items left by an earlier case would be counted too.
        std::memset(Item_Attr, 0, sizeof Item_Attr);
        writeProject({{0, base}, {1, popup}});
        Cur_Sheet = 0;
        Screen_Load(0, 0);
        // The base screen raises flags 6 and 7; loading the popup drops 7 and raises 8 and 9.
        EXPECT_EQ(UiRequestFlags[6], 1);
        EXPECT_EQ(UiRequestFlags[7], 1);
        Screen_Load(1, 1);
        EXPECT_EQ(UiRequestFlags[7], 0);
        EXPECT_EQ(UiRequestFlags[8], 1);
        EXPECT_EQ(UiRequestFlags[9], 1);
        int loaded = 0;
        // Runs to the end of the table and not just to the bound, so a popup item stored too far
        // along is counted as well.
        for (int i = c.baseItems; i < ITEM_TABLE_MAX; ++i)
            if (Item_Attr[i].konglx() == 15) {
                EXPECT_EQ(Item_Attr[i].u16(ITEM_X), 100 + i - c.baseItems);
                ++loaded;
            }
        EXPECT_EQ(loaded, c.loadedPopupItems);
        // The last base item must still be there, which shows that the popup did not overwrite it.
        EXPECT_EQ(Item_Attr[c.baseItems - 1].konglx(), 28);
    }
}

TEST_F(ItemRecordTest, LoadingClearsValuesAndTextsAndRequestsRedraw)
{
    Bytes numeric = controlRecord(12);
    Bytes qr = controlRecord(52);
    writeProject({{0, {numeric, qr}}});
    Screen_Load(0, 0);
    // Dirties what loading is expected to reset, so that the second load of the same sheet has
    // something to clear.
    for (int i = 0; i < 2; ++i) {
        ItemAttr &item = Item_Attr[i];
        for (int s = 0; s < item.u8(ITEM_SLOT_COUNT); ++s) {
            item.slots[s]->value = 5.0;
            item.slots[s]->further = 6.0;
            item.slots[s]->previous = 7.0;
        }
        item.u8(ITEM_REDRAW) = 0;
        std::memset(item.data + ITEM_CHAR_READ_VALUE, 'x', 3 * ITEM_TEXT_BYTES);
    }
    Screen_Load(0, 0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ItemAttr &item = Item_Attr[i];
        // With no slots the loop below would pass without checking a thing.
        ASSERT_GT(item.u8(ITEM_SLOT_COUNT), 0);
        for (int s = 0; s < item.u8(ITEM_SLOT_COUNT); ++s) {
            EXPECT_EQ(double(item.slots[s]->value), 0.0);
            EXPECT_EQ(double(item.slots[s]->further), 0.0);
            EXPECT_EQ(double(item.slots[s]->previous), 0.0);
        }
        EXPECT_EQ(item.u8(ITEM_REDRAW), 1);
        // Three text buffers lie one after another from this offset, and one pass covers them all.
        for (int b = 0; b < 3 * ITEM_TEXT_BYTES; ++b)
            ASSERT_EQ(item.u8(ITEM_CHAR_READ_VALUE + b), 0) << b;
    }
}

TEST_F(ItemRecordTest, ADamagedItemFileLoadsWithoutReadingPastItsBuffer)
{
    // Sheet item counts that point past the end of the item file's buffer.
    SheetItems sheets;
    // Sheet 24 would start after 24 * 255 = 6120 records.
    for (int s = 0; s < 25; ++s)
        sheets.push_back({0, std::vector<Bytes>(255, controlRecord(28))});
    writeProject(sheets);
    Screen_Load(24, 0);
    // No result is compared: the test passes when the load returns without a crash.
    SUCCEED();
}

struct ConditionCase {
    // 0 tests the bit, 1 the user level and 3 both; with 2 the item is shown whatever the rest
    // says.
    uint32_t mode;
    // 0 passes on a clear bit; other values, 7 as well as 1, pass on a set one.
    uint32_t sense;
    // The user's level must be above this one: level 2 admits user level 3, level 3 does not.
    uint32_t level;
    double bit;
    int userLevel;
    int shown;
    // 1 means allowed. A refusal gives its cause: 0 for the level, 2 for the bit, and 3 in mode 3,
    // whichever part failed.
    int touch;
};

TEST_F(ItemRecordTest, ShowAndTouchConditions)
{
    const std::vector<ConditionCase> cases = {
        {0, 0, 0, 1.0, 1, 0, 2},  {0, 0, 0, 0.0, 1, 1, 1}, {0, 1, 0, 0.0, 1, 0, 2},
        {0, 1, 0, 1.0, 1, 1, 1},  {0, 7, 0, 1.0, 1, 1, 1}, {1, 0, 2, 1.0, 3, 1, 1},
        {1, 0, 3, 1.0, 3, 0, 0},  {3, 0, 0, 0.0, 1, 1, 1}, {3, 0, 0, 1.0, 1, 0, 3},
        {3, 1, 0, 0.0, 1, 0, 3},  {3, 0, 1, 0.0, 1, 0, 3}, {2, 0, 9, 1.0, 0, 1, 1},
    };
    Bytes r = controlRecord(10);
    writeProject({{0, {r}}});
    Screen_Load(0, 0);
    ItemAttr &item = Item_Attr[0];
    for (const ConditionCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " sense " << c.sense
                                        << " level " << c.level << " bit " << c.bit);
        system_parameter.userLevel = uint8_t(c.userLevel);
        // The show condition lies at 40, 44 and 48 with its bit value at 136, the touch condition
        // at 24, 28 and 32 with its value at 64. Those values sit 12 bytes into slots 124 and 52.
        item.setU32(40, c.mode);
        item.setU32(44, c.sense);
        item.setU32(48, c.level);
        item.setF64(136, c.bit);
        item.setU32(24, c.mode);
        item.setU32(28, c.sense);
        item.setU32(32, c.level);
        item.setF64(64, c.bit);
        EXPECT_EQ(Item_ShowCondition(0), c.shown);
        EXPECT_EQ(Item_TouchCondition(0), c.touch);
        // With this byte at 0 the touch condition is not consulted, so touch is allowed even where
        // the condition would refuse it.
        item.u8(ITEM_TOUCH_CONDITION_ON) = 0;
        EXPECT_EQ(Item_TouchAllowed(0), 1);
        item.u8(ITEM_TOUCH_CONDITION_ON) = 1;
        EXPECT_EQ(Item_TouchAllowed(0), c.touch);
    }
    item.u8(ITEM_KONGLX) = 15;  // a picture is never refused
    EXPECT_EQ(Item_TouchAllowed(0), 1);
}

}  // namespace
