// The alarm items on a screen: the alarm display and the history alarm display draw their rows
// when alarms change, newest first when LW3915 asks for it, and the alarm bar's text and scroll.
#include "alarmdisplay.h"
#include "alarmrecipeops.h"
#include "alarms.h"
#include "lcd.h"
#include "memoryareas.h"
#include "os.h"
#include "runtimepasses.h"
#include "screenpasses.h"
#include "screenproject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr uint16_t RED565 = 0xF800;

Bytes alarmTable(uint8_t kind, uint16_t y, uint32_t rows)
{
    Bytes r = controlRecord(kind, 100, y, 300, 100);
    putU32(r, 160, 100);
    putU32(r, 164, y);
    putU32(r, 168, 300);
    putU32(r, 172, 100);
    putU32(r, 184, 16);        // font size
    putU32(r, 188, 0x0000FF);  // red
    putU32(r, 192, rows);
    return r;
}

// An alarm bar across the screen at y 200, red 16-pixel text moving left, a step every
// `tenths` tenths of a second.
Bytes movingBar(uint32_t tenths)
{
    Bytes bar = controlRecord(KIND_ALARM_BAR, 0, 200, 480, 30);
    putU32(bar, 160, 0);
    putU32(bar, 164, 200);
    putU32(bar, 168, 480);
    putU32(bar, 172, 30);
    putU32(bar, 192, 0x0000FF);
    putU32(bar, 196, 16);
    putU32(bar, 200, tenths);
    putU32(bar, 204, 1);  // moving left
    return bar;
}

class AlarmDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startScreenRuntime();
        dir.linkFont();
        Memory_ClearAreas();
        Alarms_Reset();
        AlarmDisplay_Reset();
        Bytes alarms = alarmFile(2, 0);
        alarms[9] = 'B';
        putText(alarms, 44 + 24, "WWWWWWWWWW", 50);  // a wide text
        putText(alarms, 44 + 76 + 24, "i", 50);      // a narrow one
        dir.write("compile/AlarmPara.dat", alarms);
    }

    void TearDown() override { g_projectLoaded = 0; }

    void show(const std::vector<Bytes> &items)
    {
        writeScreenProject(dir, {{0, items}});
        AlarmHistory_Clear();
        Screen_Change(0);
        settle();
    }

    // Rounds 100 ticks of the tick clock apart, the system-windows task's own rest.
    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            OSTimeSet(OSTimeGet() + 100);
            ScreenPasses_RunScreen();
            ScreenPasses_RunSysWindows();
        }
    }

    void raise(uint32_t bit)
    {
        Memory_WriteBit(bit, 1);
        DataRefresh_Pass();
        Alarm_Scan();
        settle();
    }

    // Red pixels in the rows y0..y1 of the x range.
    static int red(int x0, int x1, int y0, int y1)
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += LCD_Reduce(framePixel(x, y)) == RED565 ? 1 : 0;
        return n;
    }

    SimWorkDir dir;
};

TEST_F(AlarmDisplayTest, TheActiveTableShowsItsRowsInOrderOrNewestFirst)
{
    show({alarmTable(KIND_ALARM, 20, 4)});
    EXPECT_EQ(red(100, 399, 20, 119), 0);
    raise(0);
    const int wide = red(100, 399, 20, 44);
    EXPECT_GT(wide, 0);
    EXPECT_EQ(red(100, 399, 45, 119), 0);
    // The text is centred in its row.
    EXPECT_EQ(red(100, 179, 20, 44), 0);
    EXPECT_EQ(red(320, 399, 20, 44), 0);

    raise(1);
    const int narrow = red(100, 399, 45, 69);
    EXPECT_GT(narrow, 0);
    EXPECT_LT(narrow, wide);
    EXPECT_EQ(red(100, 399, 20, 44), wide);

    // The item has no background picture here: clear what it drew, as its picture would.
    Gui_SetBkColor(GUI_BLACK);
    Gui_ClearRect(100, 20, 399, 119);
    Memory_WriteWord('W', LW_ALARM_NEWEST_FIRST, 1);
    Item_Attr[0].u8(ITEM_REDRAW) = 1;
    settle();
    EXPECT_EQ(red(100, 399, 20, 44), narrow);
    EXPECT_EQ(red(100, 399, 45, 69), wide);
}

TEST_F(AlarmDisplayTest, TheTablesRefreshEveryTenTimesTheirPeriodInDrawCalls)
{
    // A refresh period of 2: a refresh at every 20th draw call, however long the calls are apart.
    Bytes alarms = alarmFile(2, 0);
    alarms[9] = 'B';
    alarms[1] = 2;
    dir.write("compile/AlarmPara.dat", alarms);
    for (const uint8_t kind : {KIND_ALARM, KIND_HIS_ALARM}) {
        for (const INT32U pass : {INT32U(100), INT32U(250)}) {
            SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(pass));
            show({alarmTable(kind, 20, 4)});
            Item_Attr[0].setF64(208, 0.0);
            int refreshes = 0;
            for (int call = 1; call <= 100; ++call) {
                OSTimeSet(OSTimeGet() + pass);
                ScreenPasses_RunSysWindows();
                const double counter = Item_Attr[0].f64(208);
                if (counter == 0.0)
                    ++refreshes;
                else
                    EXPECT_EQ(counter, double(call % 20));
            }
            EXPECT_EQ(refreshes, 5);
        }
    }
}

TEST_F(AlarmDisplayTest, TheHistoryTableKeepsAClearedAlarm)
{
    show({alarmTable(KIND_HIS_ALARM, 20, 4)});
    raise(0);
    Memory_WriteBit(0, 0);
    DataRefresh_Pass();
    Alarm_Scan();
    EXPECT_EQ(Alarm_Active().count, 0);
    Item_Attr[0].u8(ITEM_REDRAW) = 1;
    settle();
    EXPECT_GT(red(100, 399, 20, 44), 0);
}

TEST_F(AlarmDisplayTest, TheBarTextJoinsTheActiveTextsAndScrollsInFromTheRight)
{
    const Bytes bar = movingBar(1);  // a step every tenth of a second
    show({bar});
    raise(0);
    raise(1);
    char text[2001];
    EXPECT_EQ(AlarmBar_Text(false, text, sizeof text), 15);
    EXPECT_STREQ(text, "WWWWWWWWWW  i  ");
    AlarmBar_Text(true, text, sizeof text);
    EXPECT_STREQ(text, "i  WWWWWWWWWW  ");

    // The text enters at the right edge and moves left pass after pass.
    auto leftmost = [] {
        for (int x = 0; x < 480; ++x)
            if (red(x, x, 200, 229))
                return x;
        return 480;
    };
    int last = leftmost();
    EXPECT_LT(last, 480);
    for (int step = 0; step < 3; ++step) {
        settle();
        const int now = leftmost();
        EXPECT_LT(now, last);
        last = now;
    }
}

TEST_F(AlarmDisplayTest, TheBarStepsAtItsSpeedOnTheTickClock)
{
    // Speed 5 (half a second): twenty steps in ten seconds of the tick clock, whether the
    // drawing passes take 0.2 s or 0.5 s.
    const Bytes bar = movingBar(5);
    show({bar});
    raise(0);
    auto leftmost = [] {
        for (int x = 0; x < 480; ++x)
            if (red(x, x, 200, 229))
                return x;
        return 480;
    };
    int last = leftmost();
    for (const INT32U pass : {INT32U(100), INT32U(250)}) {
        SCOPED_TRACE(pass);
        int steps = 0;
        for (INT32U t = pass; t <= 10 * OS_TICKS_PER_SEC; t += pass) {
            OSTimeSet(OSTimeGet() + pass);
            ScreenPasses_RunScreen();
            ScreenPasses_RunSysWindows();
            ScreenPasses_RunScreen();
            const int now = leftmost();
            if (now != last)
                ++steps;
            last = now;
        }
        EXPECT_GE(steps, 18);
        EXPECT_LE(steps, 22);
    }
}

TEST_F(AlarmDisplayTest, AlarmItemsAreNotDrawnWithoutAlarms)
{
    dir.write("compile/AlarmPara.dat", alarmFile(0, 0));
    show({alarmTable(KIND_ALARM, 20, 4)});
    const double before = Item_Attr[0].f64(208);
    settle();
    EXPECT_EQ(Item_Attr[0].f64(208), before);  // its refresh counter does not even run
}

}  // namespace

namespace {

TEST_F(AlarmDisplayTest, FunctionButtonsScrollTheDisplaysAndClearTheHistory)
{
    show({alarmTable(KIND_ALARM, 20, 4), alarmTable(KIND_HIS_ALARM, 130, 4)});
    for (int i = 0; i < 10; ++i)
        AlarmHistory_Add(i % 2, false, 0);
    ItemAttr &history = Item_Attr[1];
    auto first = [&history] { return int32_t(history.u32(204)); };
    // Operation, the history display's first row after it (10 records, 4 rows).
    const std::pair<int, int> steps[] = {{8, 0}, {9, 1}, {9, 2}, {11, 6}, {9, 6}, {11, 6},
                                         {10, 2}, {10, 0}, {11, 4}, {8, 3}};
    for (const auto &[operand, expected] : steps) {
        SCOPED_TRACE(operand);
        history.u8(ITEM_REDRAW) = 0;
        Alarm_OperateByCode(operand);
        EXPECT_EQ(first(), expected);
        EXPECT_EQ(history.u8(ITEM_REDRAW), 1);
    }
    // Down on the alarm display never goes below its first row.
    Alarm_OperateByCode(5);
    EXPECT_EQ(int32_t(Item_Attr[0].u32(204)), 0);

    Alarm_OperateByCode(3);
    EXPECT_EQ(AlarmHistory.count, 0);

    UiRequestFlags[7] = 1;
    Alarm_OperateByCode(12);
    EXPECT_EQ(UiRequestFlags[7], 0);
    EXPECT_EQ(UiRequestFlags[43], 1);
}

}  // namespace
