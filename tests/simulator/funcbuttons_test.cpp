// Multi-state switches, function buttons, multi-function buttons, rollers and the panel status
// outputs, on internal memory and on the COM1 queue.
#include "alarms.h"
#include "funcbuttons.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "memoryareas.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "touchactions.h"
#include "workertasks.h"
#include "writequeue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t LB_JOG_AT_CYCLE_END = 3979;

void setAddr(uint8_t *at, uint8_t link, uint8_t area, uint32_t address)
{
    ItemAddr a{};
    a.link = link;
    a.area = area;
    a.address = address;
    std::memcpy(at, &a, sizeof a);
}

class Buttons : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
        std::memset(Item_Attr, 0, sizeof(ItemAttr) * 4);
        for (int i = 0; i < 4; ++i)
            Item_Attr[i].u8(ITEM_VISIBLE) = 1;
        Item_Count = 4;
        WriteQueue_Reset();
        Touch_Reset();
        Memory_ClearAreas();
        Kbd_Reset();
        Screen_ChangeMode = 0;
        Sheet_Count = 5;
        Cur_Sheet = Pre_Sheet = 0;
    }
    void TearDown() override { g_sysWindowOpen = 0; }

    ItemAttr &multiState(uint32_t states, uint32_t mode)
    {
        ItemAttr &a = Item_Attr[0];
        a.u8(ITEM_KONGLX) = KIND_SWITCH;
        a.setU16(162, 5);
        a.setU32(172, states);
        a.setU32(176, mode);
        setAddr(a.data + 220, 0, 'W', 10);
        return a;
    }
    // Action i of a multi-function button.
    static uint8_t *action(ItemAttr &a, int i) { return a.data + 168 + 52 * i; }
};

TEST_F(Buttons, MultiStateStepsByMode)
{
    struct Case {
        uint32_t mode;
        double from;
        int to;
        bool written;
    } cases[] = {{1, 2, 3, true}, {1, 3, 3, false}, {3, 3, 0, true}, {2, 0, 0, false},
                 {4, 0, 3, true}, {2, 2, 1, true}};
    for (const Case &c : cases) {
        SetUp();
        ItemAttr &a = multiState(4, c.mode);
        a.addr(220)->value = c.from;
        Memory_WriteWord('W', 10, 77);
        Item_OnPress(0);
        EXPECT_EQ(Memory_ReadWord('W', 10), c.written ? c.to : 77)
            << "mode " << c.mode << " from " << c.from;
    }
    // Without states the switch ignores the touch; mode 0 asks the keyboard for 0..N-1.
    SetUp();
    multiState(0, 1);
    Item_OnPress(0);
    EXPECT_EQ(Memory_ReadWord('W', 10), 0);
    multiState(4, 0);
    g_sysWindowOpen = 1;
    Item_OnPress(0);
    EXPECT_EQ(KbdMin, 0.0);
    EXPECT_EQ(KbdMax, 3.0);
    EXPECT_EQ(UiRequestFlags[14], 1);
}

TEST_F(Buttons, ItemsPastOneHundredWriteInBuildsOfTheirSize)
{
    ItemAttr &a = Item_Attr[150];
    std::memset(&a, 0, sizeof a);
    a.u8(ITEM_KONGLX) = KIND_SWITCH;
    a.setU16(162, 5);
    a.setU32(172, 4);
    a.setU32(176, 1);
    setAddr(a.data + 220, 0, 'W', 11);
    MultiState_Step(150);
    EXPECT_EQ(Memory_ReadWord('W', 11), 1);
    SimBuildConfig small = *SimConfig_Find(false, 320, 240, false);
    small.itemTableSize = 100;
    SimConfig_Set(small);
    MultiState_Step(150);
    EXPECT_EQ(Memory_ReadWord('W', 11), 1);  // no record 150 in a 100-item build
}

TEST_F(Buttons, FunctionButtonWritesItsNotifyBitBeforeTheFunction)
{
    for (uint32_t code : {8u, 6u, 99u}) {
        SetUp();
        ItemAttr &a = Item_Attr[0];
        a.u8(ITEM_KONGLX) = KIND_SWITCH;
        a.setU16(162, 3);
        a.setU32(180, code);
        a.u8(22) = 1;
        a.u8(36) = 1;
        setAddr(a.data + 88, 0, 'B', 7);
        system_parameter.userLevel = 5;
        Item_OnRelease(0);
        EXPECT_EQ(Memory_ReadBit(7), 1) << "code " << code;
        EXPECT_EQ(system_parameter.userLevel, code == 8 ? 1 : 5);
    }
}

TEST_F(Buttons, LanguageChangeMarksTheScreenAndKeepsTheChoice)
{
    SysPara_Language = 0x00020000u;  // two languages, the first shown
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_SWITCH;
    a.setU16(162, 3);
    a.setU32(180, 13);
    a.setU32(184, 1);
    Item_OnRelease(0);
    EXPECT_EQ(SysPara_CurrentLanguage(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Item_Attr[i].u8(ITEM_REDRAW), 1);
    SysPara_Language = 0x00010000u;
}

TEST_F(Buttons, MultiFunctionPulsesItsMomentaryBitBeforeTheScreenChange)
{
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_MULTI_BUTTON;
    a.u8(161) = 2;
    action(a, 0)[0] = 1;
    action(a, 0)[4] = 3;  // momentary
    setAddr(action(a, 0) + 8, 1, 'M', 5);
    action(a, 1)[0] = 3;
    action(a, 1)[4] = 0;
    const uint32_t screen = 3;
    std::memcpy(action(a, 1) + 8, &screen, 4);
    Item_OnPress(0);
    ASSERT_EQ(Com1_WriteQueue.count, 2);
    EXPECT_EQ(Com1_WriteQueue.entries[0].bitValue, 1.0);
    EXPECT_EQ(Com1_WriteQueue.entries[1].bitValue, 0.0);
    EXPECT_EQ(Com1_WriteQueue.entries[1].address, 5u);
    EXPECT_EQ(Screen_ChangeMode, 2);
    EXPECT_EQ(Screen_ChangeTarget, 3);
}

TEST_F(Buttons, MomentaryResetLeavesAMultiFunctionButtonsActionsAsTheyWere)
{
    // Three bit actions; the third's address record lies where a bit switch keeps its lamp
    // fields (bytes 285 and 288), with both set. The reset of the first action's momentary bit
    // must not take them for a lamp and write over the actions.
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_MULTI_BUTTON;
    a.u8(161) = 3;
    for (int i = 0; i < 3; ++i) {
        action(a, i)[0] = 1;
        action(a, i)[4] = i == 0 ? 3 : 0;  // momentary, then set on twice
        setAddr(action(a, i) + 8, 0, 'B', 5 + uint32_t(i));
    }
    a.u8(285) = 1;  // the third action's address record, byte 5
    ASSERT_NE(a.u32(288), 0u);
    uint8_t before[ITEM_KONGLX];
    std::memcpy(before, a.data, sizeof before);
    Item_OnPress(0);
    ASSERT_EQ(Memory_ReadBit(5), 1);
    Memory_WriteBit(LB_JOG_AT_CYCLE_END, 0);
    Item_OnRelease(0);
    EXPECT_EQ(Memory_ReadBit(5), 0);
    EXPECT_EQ(Memory_ReadBit(7), 1);
    // The action index is the button's runtime state; a write sets its address record's
    // element count and value byte.
    before[162] = a.u8(162);
    for (int i = 0; i < 3; ++i)
        for (int b = 3; b <= 4; ++b)
            before[168 + 52 * i + 8 + b] = action(a, i)[8 + b];
    EXPECT_EQ(std::memcmp(before, a.data, sizeof before), 0);
}

TEST_F(Buttons, MultiFunctionAsksFirstAndWritesTheSigned32Entry)
{
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_MULTI_BUTTON;
    a.u8(161) = 2;
    action(a, 0)[0] = 2;
    action(a, 0)[4] = 0;  // ask
    action(a, 0)[5] = 1;  // 32-bit signed
    setAddr(action(a, 0) + 16, 0, 'W', 60);
    action(a, 1)[0] = 1;
    action(a, 1)[4] = 0;  // set on
    setAddr(action(a, 1) + 8, 0, 'B', 9);
    g_sysWindowOpen = 1;
    Item_OnPress(0);
    EXPECT_EQ(Memory_ReadBit(9), 0);  // nothing runs before the value is confirmed
    EXPECT_EQ(KbdMin, -2147483647.0);
    EXPECT_EQ(KbdMax, 2147483647.0);
    KbdValue = -5;
    MultiF_WriteInput(0);
    EXPECT_EQ(Memory_Read32('W', 60), 0xFFFFFFFBu);
    EXPECT_EQ(Memory_ReadBit(9), 1);
}

TEST_F(Buttons, IncrementButtonZeroIsHeldForRepeatLikeAnyOther)
{
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_SWITCH;
    a.setU16(162, 1);
    a.setU32(180, 5);  // step up, wrapping to the lower limit
    a.setF64(188, 2);
    a.setF64(196, 5);
    a.setF64(204, 1);
    setAddr(a.data + 212, 0, 'W', 80);
    Item_OnPress(0);
    EXPECT_EQ(Touch_Pressed.item, 0);
    EXPECT_EQ(Touch_Pressed.repeatMode, 1);
    EXPECT_EQ(Memory_ReadWord('W', 80), 2);
    Item_OnPress(0);
    Item_OnPress(0);
    EXPECT_EQ(Memory_ReadWord('W', 80), 1);  // 6 lies above 5: back to the lower limit
    Touch_ClearItemPress();
    EXPECT_EQ(Touch_Pressed.item, -1);
}

TEST_F(Buttons, RollerStepsByTheVerticalDrag)
{
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_ROLLER;
    a.u8(160) = 1;  // a number column
    a.setF64(188, 5);
    a.setF64(196, 1);
    setAddr(a.data + 220, 0, 'W', 70);
    a.setF64(232, 5);  // the value of the address record at 220
    Touch_Drag.sumY = -31;  // up by more than 30: the next value, not past the top
    Roller_Step(0);
    EXPECT_EQ(a.f64(232), 5.0);
    a.u8(161) = 1;  // wrapping
    Touch_Drag.sumY = -31;
    Roller_Step(0);
    EXPECT_EQ(a.f64(232), 1.0);
    EXPECT_EQ(Memory_ReadWord('W', 70), 1);
    EXPECT_EQ(Touch_Drag.sumY, 0);
    Touch_Drag.sumY = 21;  // down by more than 20: back round to the top
    Roller_Step(0);
    EXPECT_EQ(a.f64(232), 5.0);
    Touch_Drag.sumY = 15;
    Roller_Step(0);
    EXPECT_EQ(a.f64(232), 5.0);
}

TEST_F(Buttons, PanelStatusOutputsQueueScreenRecipeGroupAndLevel)
{
    std::memset(PanelStatus_Records, 0, sizeof PanelStatus_Records);
    for (int k = 0; k < 3; ++k) {
        PanelStatus_Records[k].enabled = 1;
        setAddr(PanelStatus_Records[k].addr, 1, 'D', uint32_t(100 + k));
    }
    sheet_s[2].number = 17;
    Cur_Sheet = 2;
    system_parameter.Window_Flag = 0;
    RWIWord[0] = 4;
    system_parameter.userLevel = 6;
    for (int k = 0; k < 3; ++k)
        PanelStatus_Write(k);
    ASSERT_EQ(Com1_WriteQueue.count, 3);
    const uint16_t want[3] = {17, 4, 6};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Com1_WriteQueue.entries[k].address, uint32_t(100 + k));
        EXPECT_EQ(Com1_WriteQueue.entries[k].count, 1);
        EXPECT_EQ(Com1_WriteQueue.entries[k].data[0], want[k]);
    }
    std::memset(PanelStatus_Records, 0, sizeof PanelStatus_Records);
    Cur_Sheet = 0;
}

TEST_F(Buttons, ScreenSwitchSetsTheLevelFirstAndAsksForAProtectedScreensPassword)
{
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_SWITCH;
    a.setU16(162, 2);
    a.setU32(180, 0);
    a.setU32(188, 9);  // beyond the last screen: clamped
    a.u8(169) = 1;
    a.u8(192) = 4;
    system_parameter.userLevel = 1;
    Item_OnRelease(0);
    EXPECT_EQ(system_parameter.userLevel, 4);
    EXPECT_EQ(Screen_ChangeMode, 2);
    EXPECT_EQ(Screen_ChangeTarget, 4);

    // A screen that asks for the password of a level above the current one.
    SetUp();
    ItemAttr &b = Item_Attr[1];
    b.u8(ITEM_KONGLX) = KIND_SWITCH;
    b.setU16(162, 2);
    b.setU32(188, 2);
    b.u8(168) = 1;
    b.u8(20) = 1;       // touch condition on
    b.setU32(24, 1);    // by user level
    b.setU32(32, 3);
    system_parameter.userLevel = 2;
    g_sysWindowOpen = 1;
    Item_OnRelease(1);
    EXPECT_EQ(Screen_ChangeMode, 0);
    EXPECT_EQ(KbdTarget, KBD_TARGET_ITEM_PASSWORD);
    EXPECT_EQ(KbdPendingItem, 1);
    EXPECT_EQ(KbdMax, 999999999.0);  // as many digits as a stored password has
    EXPECT_EQ(system_parameter.openWindowKind, 11);
    EXPECT_EQ(UiRequestFlags[14], 1);
}

TEST_F(Buttons, AnItemHiddenInThisPassIgnoresItsTouch)
{
    // Each item would write, step, change the screen or open a keyboard when shown; hidden, the
    // press and the release do nothing, the level password of a protected screen included.
    struct Case {
        const char *name;
        uint8_t type;
        uint16_t switchKind;
        void (*fill)(ItemAttr &a);
    } cases[] = {
        {"bit switch", KIND_SWITCH, 0, [](ItemAttr &a) { setAddr(a.data + 180, 0, 'B', 5); }},
        {"word switch", KIND_SWITCH, 1,
         [](ItemAttr &a) {
             a.setU32(180, 3);  // increment
             a.setF64(188, 1.0);
             a.setF64(196, 10.0);
             setAddr(a.data + 212, 0, 'W', 5);
         }},
        {"screen switch", KIND_SWITCH, 2, [](ItemAttr &a) { a.setU32(188, 2); }},
        {"protected screen switch", KIND_SWITCH, 2,
         [](ItemAttr &a) {
             a.setU32(188, 2);
             a.u8(168) = 1;   // asks for the level password
             a.u8(20) = 1;    // touch condition on, by user level 3
             a.setU32(24, 1);
             a.setU32(32, 3);
         }},
        {"function button", KIND_SWITCH, 3, [](ItemAttr &a) { a.setU32(180, 1); }},
        {"multi-state switch", KIND_SWITCH, 5,
         [](ItemAttr &a) {
             a.setU32(172, 4);
             a.setU32(176, 1);
             setAddr(a.data + 220, 0, 'W', 5);
         }},
        {"numeric input", KIND_NUMERIC, 0, [](ItemAttr &a) { a.u8(165) = 1; }},
        {"text input", KIND_ASCII, 0, [](ItemAttr &a) { a.u8(165) = 1; }},
        {"multi-function button", KIND_MULTI_BUTTON, 0,
         [](ItemAttr &a) {
             a.u8(161) = 1;
             a.u8(168) = 1;  // bit action, set on
             setAddr(a.data + 168 + 8, 0, 'B', 5);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ItemAttr &a = Item_Attr[1];
        a.u8(ITEM_KONGLX) = c.type;
        a.setU16(162, c.switchKind);
        c.fill(a);
        a.u8(ITEM_VISIBLE) = 0;
        system_parameter.userLevel = 1;
        g_sysWindowOpen = 1;  // a keyboard asked for would not wait for the windows' pass
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
        Touch_LastNotification = 2;
        Item_OnPress(1);
        Item_OnRelease(1);
        EXPECT_EQ(Memory_ReadBit(5), 0);
        EXPECT_EQ(Memory_ReadWord('W', 5), 0);
        EXPECT_EQ(Screen_ChangeMode, 0);
        EXPECT_EQ(KbdTarget, 0);
        for (int f = 0; f < UI_REQUEST_COUNT; ++f)
            EXPECT_EQ(UiRequestFlags[f], 0) << "request " << f;
    }
}

TEST_F(Buttons, MovementTrackTakesTheValueFromTheTouchPoint)
{
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_MOVE_TRACK;
    a.setU16(ITEM_X, 50);
    a.setU16(ITEM_Y, 100);
    a.setU16(ITEM_W, 20);
    a.setU16(ITEM_H, 20);
    a.setU32(160, 80);
    a.setU16(164, 3);  // to the right: the span is 50..150
    a.setU32(172, 100);
    a.setU32(176, 200);
    setAddr(a.data + 180, 0, 'W', 90);
    system_parameter.Window_Flag = 0;
    EXPECT_TRUE(Slider_HitTest(0, 140, 110));
    EXPECT_FALSE(Slider_HitTest(0, 155, 110));
    EXPECT_FALSE(Slider_HitTest(0, 140, 125));
    Slider_SetFromTouch(0, 100, 110);
    EXPECT_EQ(Memory_ReadWord('W', 90), 150);
    Slider_SetFromTouch(0, 149, 110);
    EXPECT_EQ(Memory_ReadWord('W', 90), 199);
    Slider_SetFromTouch(0, 300, 110);  // not above the upper limit
    EXPECT_EQ(Memory_ReadWord('W', 90), 200);
}

}  // namespace

// A held increment key repeats 9 alarm-scan cycles after its press and then every cycle, since
// every repeated press starts the repeat counter again.
std::vector<int> g_repeatsAt;
int g_scanCycle = 0;

TEST_F(Buttons, HeldKeyRepeatsAfterNineCyclesThenEveryCycle)
{
    ItemAttr &a = Item_Attr[0];
    a.u8(ITEM_KONGLX) = KIND_SWITCH;
    a.setU16(162, 1);
    a.setU32(180, 3);  // step up
    a.setF64(188, 1);
    a.setF64(196, 100);
    setAddr(a.data + 212, 0, 'W', 80);
    const AlarmScanHooks saved = g_alarmScanHooks;
    g_alarmScanHooks.repeatMode = [] { return int(Touch_Pressed.repeatMode); };
    g_alarmScanHooks.repeatCounter = [] { return &Touch_Pressed.repeatCounter; };
    // The repeated click as the held button sends it: the press runs the word operation again.
    g_alarmScanHooks.repeatPressed = [] {
        if (Touch_Pressed.item < 0)
            return;
        g_repeatsAt.push_back(g_scanCycle);
        Touch_Pressed.repeatMode = 0;
        Item_OnPress(0);
    };
    g_repeatsAt.clear();
    Item_OnPress(0);
    for (g_scanCycle = 1; g_scanCycle <= 12; ++g_scanCycle)
        AlarmScan_Pass();
    EXPECT_EQ(g_repeatsAt, (std::vector<int>{9, 10, 11, 12}));
    EXPECT_EQ(Memory_ReadWord('W', 80), 5);
    g_alarmScanHooks = saved;
}
