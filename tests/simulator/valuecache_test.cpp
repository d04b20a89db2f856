/*
 * Puts values into the items of a screen, saves them, loads a screen again and checks what a
 * restore brings back. The values live in Item_Attr, which Screen_Load fills anew, so a save has
 * to come before the next load and a restore after it. Base screens and popup windows are told
 * apart by the second argument of Screen_Load and by the VALUE_CACHE_ constant given to save and
 * restore.
 */
#include "itemrecord.h"
#include "screenproject.h"
#include "screens.h"
#include "simtestgui.h"
#include "startup.h"
#include "valuecache.h"

#include <gtest/gtest.h>

namespace {

class ValueCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startSimGui(480, 272, true);
        Screens_Reset();
        g_startupHooks = StartupHooks{};
        g_projectLoadHooks = ProjectLoadHooks{};
        ValueCache_Reset();
        system_parameter.Window_Sheet = 0;
    }

    void show(int sheet)
    {
        Cur_Sheet = sheet;
        Screen_Load(sheet, 0);
    }

    SimWorkDir dir;
};

Bytes switchRecord(uint16_t kind, uint32_t monitorMode = 0)
{
    Bytes r = controlRecord(KIND_SWITCH);
    putU16(r, 162, kind);
    putU32(r, 288, monitorMode);
    return r;
}

TEST_F(ValueCacheTest, ValuesComeBackWhenTheScreenIsShownAgain)
{
    // Item, the address whose value is kept (0: none).
    const std::vector<std::pair<Bytes, int>> items = {
        {controlRecord(KIND_NUMERIC), 260},  {switchRecord(0), 308},
        {switchRecord(4), 308},              {switchRecord(2, 1), 308},
        {switchRecord(5), 184},              {switchRecord(1), 0},
        {controlRecord(KIND_MESSAGE), 192},  {controlRecord(KIND_ASCII), 0},
    };
    std::vector<Bytes> screen3;
    for (const auto &item : items)
        screen3.push_back(item.first);
    // Sheets 1 and 2 are empty, so the tested screen has index 3.
    writeScreenProject(dir, {{0, {controlRecord(15)}},
                             {0, {}},
                             {0, {}},
                             {0, screen3},
                             {0, {controlRecord(KIND_NUMERIC), controlRecord(KIND_NUMERIC)}}});
    show(3);
    // The slots are filled whether their value is kept or not, so one restored to the wrong item
    // shows up: item 4 gets 16.5, item 5 gets 17.5.
    for (size_t i = 0; i < items.size(); ++i)
        for (int s = 0; s < Item_Attr[i].u8(ITEM_SLOT_COUNT); ++s)
            Item_Attr[i].slots[s]->value = 12.5 + double(i);
    // Two of the eight items, the switch of kind 1 and the ASCII item, keep nothing.
    EXPECT_EQ(ValueCache_Save(3, VALUE_CACHE_BASE), 6);
    show(4);
    Item_Attr[0].addr(260)->value = 99.0;
    ValueCache_Save(4, VALUE_CACHE_BASE);
    show(3);
    ValueCache_Restore(VALUE_CACHE_BASE, 3);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        ItemAttr &item = Item_Attr[i];
        if (items[i].second != 0) {
            EXPECT_EQ(double(item.addr(items[i].second)->value), 12.5 + double(i));
        } else {
            for (int s = 0; s < item.u8(ITEM_SLOT_COUNT); ++s)
                EXPECT_EQ(double(item.slots[s]->value), 0.0) << s;
        }
    }
    show(4);
    ValueCache_Restore(VALUE_CACHE_BASE, 4);
    EXPECT_EQ(double(Item_Attr[0].addr(260)->value), 99.0);
    EXPECT_EQ(double(Item_Attr[1].addr(260)->value), 0.0);
}

TEST_F(ValueCacheTest, PopupValuesAreKeptUnderTheWindowsIndexAndAsSinglePrecision)
{
    // The base screen's two items take Item_Attr[0] and [1], so the popup's begin at 2.
    writeScreenProject(dir, {{0, {controlRecord(15), controlRecord(15)}},
                             {1, {controlRecord(KIND_NUMERIC), controlRecord(KIND_NUMERIC)}}});
    show(0);
    system_parameter.Window_Sheet = 1;
    Screen_Load(1, 1);
    // 2^24 + 1 has no float of its own and comes back as 16777216.
    Item_Attr[2].addr(260)->value = 16777217.0;
    Item_Attr[3].addr(260)->value = 0.1;
    EXPECT_EQ(ValueCache_Save(1, VALUE_CACHE_POPUP), 2);
    // The entries hold indices into Item_Attr, the last item first.
    EXPECT_EQ(ScreenValueCache[1].items[0], 3);
    EXPECT_EQ(ScreenValueCache[1].items[1], 2);
    Screen_Load(1, 1);
    ValueCache_Restore(VALUE_CACHE_POPUP, 1);
    EXPECT_EQ(double(Item_Attr[2].addr(260)->value), 16777216.0);
    EXPECT_EQ(double(Item_Attr[3].addr(260)->value), double(0.1f));
}

}  // namespace
