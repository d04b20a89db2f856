#include "charts.h"
#include "debugprintf.h"
#include "dropdownitem.h"
#include "funcbuttons.h"
#include "hzfont.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "messagewindow.h"
#include "os.h"
#include "pictures.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simtestgui.h"
#include "tasktable.h"
#include "touchactions.h"
#include "startup.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint16_t BG565 = 0x8410;     // base screen background
constexpr uint16_t POPUP565 = 0x07E0;  // pop-up background

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startScreenRuntime();
        Cur_Sheet = 0;
    }

    void TearDown() override { g_projectLoaded = 0; }

    void writeProject(const std::vector<SheetFixture> &sheets)
    {
        writePictureSheets(dir, sheets);
        SysParaWriter sys;
        sys.screenCount(uint8_t(sheets.size()));
        dir.write("compile/SysPara.dat", sys.image);
        SysPara_Load();
        Read_Message();
    }

    // The tasks' passes until the screen and its items are drawn: the kit's paint, the item
    // windows' creation and drawing, and the paint of the buttons.
public:
    void settleScreens() { settle(); }

protected:
    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            ScreenPasses_RunScreen();
            ScreenPasses_RunSysWindows();
        }
        ScreenPasses_RunScreen();
    }

    static uint16_t pixel(int x, int y) { return LCD_Reduce(framePixel(x, y)); }

    SimWorkDir dir;
};

Bytes lamp(uint16_t x, uint16_t y, bool blinkOff, bool blinkOn)
{
    Bytes r = controlRecord(KIND_SWITCH, x, y, 20, 10);
    putU16(r, 162, 0);
    putU32(r, 288, 1);
    r[165] = blinkOff ? 1 : 0;
    r[166] = blinkOn ? 1 : 0;
    return r;
}

constexpr uint16_t C0 = 0x001F, C1 = 0xF800, C2 = 0xFFE0, C3 = 0x07FF, TEXT565 = 0xF81F;

std::vector<SheetFixture> smallProject(uint16_t width = 480, uint16_t height = 272)
{
    Bytes text = controlRecord(KIND_STATIC_TEXT, 10, 10, 20, 10);
    Bytes picture = controlRecord(KIND_PICTURE, 70, 10, 20, 10);
    putU16(picture, 160, 1);
    putU16(picture, 162, 2);
    putU16(picture, 166, 3);
    Bytes gif = controlRecord(KIND_GIF, 100, 10, 20, 10);
    putU32(gif, 160, 2);
    Bytes popupText = controlRecord(KIND_STATIC_TEXT, 5, 5, 20, 10);
    return {
        {0, width, height, 0, BG565,
         {{text, {TEXT565}},
          {lamp(40, 10, true, true), {C0, C1, C2, C3}},
          {picture, {C0, C1, C2}},
          {gif, {C2, C3}}}},
        {1, 120, 80, 1, POPUP565, {{popupText, {TEXT565}}}},
    };
}

TEST_F(ScreensTest, StartScreenShowsItsBackgroundAndItems)
{
    writeProject(smallProject());
    Screen_Load(0, 0);
    Item_Attr[1].addr(308)->value = 1.0;  // lamp on
    Item_Attr[2].addr(172)->value = 7.0;  // past the last picture
    settle();
    EXPECT_EQ(pixel(300, 200), BG565);
    EXPECT_EQ(pixel(15, 15), TEXT565);
    EXPECT_EQ(pixel(29, 19), TEXT565);
    EXPECT_EQ(pixel(30, 20), BG565);
    EXPECT_EQ(pixel(75, 15), C2);  // clamped to the last picture
    EXPECT_EQ(g_screenRebuild, 0);
    EXPECT_EQ(UiRequestFlags[6], 0);
    Item_Attr[2].addr(172)->value = 1.0;
    settle();
    EXPECT_EQ(pixel(75, 15), C1);
}

struct BlinkCase {
    bool blinkOff, blinkOn;
    double monitor;
    uint16_t phase0, phase1;
};

TEST_F(ScreensTest, LampsBlinkBetweenTheirFrames)
{
    // Frames: ON, ON blink, OFF, OFF blink, as many as the blink flags ask for.
    const std::vector<BlinkCase> cases = {
        {true, true, 0.0, C3, C2},
        {true, true, 1.0, C1, C0},
        {true, false, 0.0, C2, C1},
        {false, true, 1.0, C1, C0},
    };
    for (const BlinkCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.blinkOff << c.blinkOn << " monitor " << c.monitor);
        Screens_Reset();
        std::vector<uint16_t> frames = {C0, C1, C2, C3};
        frames.resize(size_t(2 + c.blinkOff + c.blinkOn));
        writeProject({{0, 480, 272, 0, BG565, {{lamp(40, 10, c.blinkOff, c.blinkOn), frames}}}});
        Cur_Sheet = 0;
        Screen_Load(0, 0);
        Item_Attr[0].addr(308)->value = c.monitor;
        system_parameter.blinkPhase = 0;
        settle();
        EXPECT_EQ(pixel(45, 15), c.phase0);
        system_parameter.blinkPhase = 1;
        settle();
        EXPECT_EQ(pixel(45, 15), c.phase1);
    }
}

TEST_F(ScreensTest, BlinkPhaseTogglesEveryFlickerTimeOfTheTickClock)
{
    // A flicker time of 0.3 s with passes of 0.1 s: the phase changes every third pass from the
    // first.
    system_parameter.blinkPeriod = 3;
    system_parameter.blinkPhase = 0;
    Blink_Reset();
    std::vector<int> phases;
    for (int pass = 0; pass < 10; ++pass) {
        OSTimeSet(INT32U(50 * pass));
        Blink_Step();
        phases.push_back(system_parameter.blinkPhase);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 0, 0, 1, 1, 1, 0, 0, 0, 1}));

    // A flicker time of 1 s with passes of 0.2 s and 0.5 s in turn: ten changes in ten seconds.
    system_parameter.blinkPeriod = 10;
    Blink_Reset();
    int changes = 0;
    INT32U now = 0;
    OSTimeSet(now);
    Blink_Step();
    for (int pass = 0; now < 10 * OS_TICKS_PER_SEC; ++pass) {
        now += pass % 2 ? 250 : 100;
        OSTimeSet(now);
        const uint8_t before = system_parameter.blinkPhase;
        Blink_Step();
        changes += system_parameter.blinkPhase != before ? 1 : 0;
    }
    EXPECT_GE(changes, 9);
    EXPECT_LE(changes, 11);
}

TEST_F(ScreensTest, AnimatedPictureAdvancesOneFramePerPass)
{
    writeProject(smallProject());
    Screen_Load(0, 0);
    settle();
    std::vector<uint16_t> seen;
    for (int pass = 0; pass < 4; ++pass) {
        ScreenPasses_RunSysWindows();
        seen.push_back(pixel(105, 15));
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_EQ(seen[1], seen[3]);
}

TEST_F(ScreensTest, PopupOpensCentredAndClosingRebuildsTheBaseScreen)
{
    writeProject(smallProject());
    Screen_Load(0, 0);
    settle();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Screen_ChangeMode = 2;
        Screen_ChangeTarget = 1;
        settle();
        ASSERT_EQ(system_parameter.Window_Flag, 1);
        EXPECT_EQ(system_parameter.Window_X, 180);
        EXPECT_EQ(system_parameter.Window_Y, 96);
        EXPECT_EQ(pixel(180 + 60, 96 + 60), POPUP565);
        EXPECT_EQ(pixel(180 + 10, 96 + 10), TEXT565);
        EXPECT_EQ(pixel(179, 95), BG565);
        EXPECT_EQ(Item_Count, 5);
        PopupWindow_Close();
        settle();
        EXPECT_EQ(system_parameter.Window_Flag, 0);
        EXPECT_EQ(Item_Count, 4);
        EXPECT_EQ(pixel(180 + 60, 96 + 60), BG565);
        EXPECT_EQ(pixel(15, 15), TEXT565);
        EXPECT_EQ(g_baseItemsCreated, 1u);
    }
}

// A touch that only closes the pop-up, on screen 2 that was reached from screen 0: `close`
// makes the closing item in the given table slot and runs its action.
void closeOnlyRun(ScreensTest &t, void (*close)(int item))
{
    const auto request = [&t](int target) {
        Screen_ChangeMode = 2;
        Screen_ChangeTarget = target;
        t.settleScreens();
    };
    request(2);
    ASSERT_EQ(Cur_Sheet, 2);
    ASSERT_EQ(Pre_Sheet, 0);
    // With no pop-up open.
    close(Item_Count);
    t.settleScreens();
    EXPECT_EQ(Pre_Sheet, 2);
    EXPECT_EQ(Cur_Sheet, 2);
    EXPECT_EQ(system_parameter.Window_Flag, 0);

    // With the window open it closes the window, stays on screen 2 and changes no screen (a
    // change names the previous screen in the debug output).
    request(1);
    ASSERT_EQ(system_parameter.Window_Flag, 1);
    Pre_Sheet = 0;
    static std::string debug;
    debug.clear();
    Debug_SetSink([](const char *text) { debug += text; });
    close(ITEM_TABLE_MAX - 1);
    // Closed by the touch itself, before the next pass of the screen task.
    EXPECT_EQ(system_parameter.Window_Flag, 0);
    t.settleScreens();
    Debug_SetSink(nullptr);
    EXPECT_EQ(system_parameter.Window_Flag, 0);
    EXPECT_EQ(Cur_Sheet, 2);
    EXPECT_EQ(Pre_Sheet, 2);
    EXPECT_EQ(debug.find("system_parameter.Pre_Sheet"), std::string::npos) << debug;
}

std::vector<SheetFixture> twoBaseScreensAndAWindow()
{
    // Screens 0 and 2 are base screens, 1 is a window.
    std::vector<SheetFixture> sheets = smallProject();
    sheets.push_back({0, 480, 272, 0, BG565, {}});
    return sheets;
}

// The screen switch of operation 3 and the multi-function button's screen action 3 both close
// the pop-up only.
TEST_F(ScreensTest, ATouchThatOnlyClosesAPopupRecordsThePreviousScreen)
{
    struct Closer {
        const char *name;
        void (*close)(int item);
    } closers[] = {
        {"screen switch",
         [](int item) {
             std::memset(&Item_Attr[item], 0, sizeof(ItemAttr));
             Item_Attr[item].u8(ITEM_KONGLX) = KIND_SWITCH;
             Item_Attr[item].setU32(180, 3);
             ScreenSwitch_Execute(item);
         }},
        {"multi-function button",
         [](int item) {
             std::memset(&Item_Attr[item], 0, sizeof(ItemAttr));
             Item_Attr[item].u8(ITEM_KONGLX) = KIND_MULTI_BUTTON;
             Item_Attr[item].u8(161) = 1;
             Item_Attr[item].u8(168) = 3;      // screen action
             Item_Attr[item].u8(168 + 4) = 3;  // close the pop-up
             MultiF_RunActions(item);
         }},
    };
    for (const Closer &c : closers) {
        SCOPED_TRACE(c.name);
        SetUp();
        Pre_Sheet = 0;
        writeProject(twoBaseScreensAndAWindow());
        Screen_Load(0, 0);
        settle();
        closeOnlyRun(*this, c.close);
    }
}

TEST_F(ScreensTest, PopupPlacement)
{
    writeProject(smallProject());
    int x, y;
    Popup_Place(1, &x, &y);
    EXPECT_EQ(x, 180);
    EXPECT_EQ(y, 96);
    sheet_s[1].centred = 0;
    sheet_s[1].x = 7;
    sheet_s[1].y = 9;
    Popup_Place(1, &x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
    sheet_s[1].centred = 1;
    Sim_SetPortrait(true);
    Popup_Place(1, &x, &y);
    EXPECT_EQ(x, (272 - 120) / 2);
    EXPECT_EQ(y, (480 - 80) / 2);
    Sim_SetPortrait(false);
}

TEST_F(ScreensTest, DamagedItemAreasReachDownToThePanelsBottom)
{
    // After a window was deleted, each item's area is taken from its top down by the panel's
    // height: an item near the bottom edge is redrawn, one beside it is not.
    for (int height : {240, 272, 480}) {
        SCOPED_TRACE(height);
        startSimGui(height == 272 ? 480 : (height == 240 ? 320 : 800), height, true);
        Screens_Reset();
        const uint16_t w = uint16_t(g_simConfig.width), h = uint16_t(height);
        writeProject({{0, w, h, 0, BG565,
                       {{controlRecord(KIND_ALARM, 10, 10, 20, 10), {}},
                        {controlRecord(KIND_ALARM, 10, uint16_t(h - 12), 20, 10), {}},
                        {controlRecord(KIND_ALARM, 200, 10, 20, 10), {}}}}});
        Cur_Sheet = 0;
        Screen_Load(0, 0);
        settle();
        for (int i = 0; i < 3; ++i) {
            Item_Attr[i].u8(ITEM_REDRAW) = 0;
            Item_Attr[i].u8(ITEM_SHOWN) = 1;
        }
        g_itemAreasDamaged = 1;
        Item_Draw(0, 3, 0);
        EXPECT_EQ(Item_Attr[0].u8(ITEM_REDRAW), 0);
        EXPECT_EQ(Item_Attr[1].u8(ITEM_REDRAW), 1);
        EXPECT_EQ(Item_Attr[2].u8(ITEM_REDRAW), 0);
        EXPECT_EQ(g_itemAreasDamaged, 0u);
    }
}

struct OverlapCase {
    int x, y, w, h;
    bool marked;
};

TEST_F(ScreensTest, ItemsTouchingTheAreaAreMarkedForRedraw)
{
    const std::vector<OverlapCase> cases = {
        {100, 100, 20, 20, true},  {120, 100, 20, 20, true},  {121, 100, 20, 20, false},
        {60, 100, 40, 20, true},   {59, 100, 40, 20, false},  {100, 120, 20, 20, true},
        {100, 121, 20, 20, false}, {100, 60, 20, 40, true},   {100, 59, 20, 40, false},
    };
    std::vector<std::pair<Bytes, std::vector<uint16_t>>> items = {
        {controlRecord(KIND_PICTURE, 100, 100, 20, 20), {}}};
    for (const OverlapCase &c : cases)
        items.push_back({controlRecord(KIND_ALARM, uint16_t(c.x), uint16_t(c.y), uint16_t(c.w),
                                       uint16_t(c.h)),
                         {}});
    Bytes hidden = controlRecord(KIND_ALARM, 100, 100, 20, 20);
    hidden[21] = 1;  // hidden while its bit is 1
    items.push_back({hidden, {}});
    items.push_back({controlRecord(KIND_MACRO_TIMER, 100, 100, 20, 20), {}});
    writeProject({{0, 480, 272, 0, BG565, items}});
    Screen_Load(0, 0);
    const int n = int(items.size());
    for (int i = 0; i < n; ++i)
        Item_Attr[i].u8(ITEM_REDRAW) = 0;
    Item_Attr[n - 2].setF64(136, 1.0);
    Items_MarkOverlapping(100, 100, 20, 20, 0);
    EXPECT_EQ(Item_Attr[0].u8(ITEM_REDRAW), 0);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Item_Attr[i + 1].u8(ITEM_REDRAW), cases[i].marked ? 1 : 0) << i;
    EXPECT_EQ(Item_Attr[n - 2].u8(ITEM_REDRAW), 0);
    EXPECT_EQ(Item_Attr[n - 1].u8(ITEM_REDRAW), 0);
}

TEST_F(ScreensTest, PlcScreenRegisterChangesTheScreenOnTheThirdRound)
{
    writeProject({{0, 480, 272, 0, BG565, {}}, {0, 480, 272, 0, BG565, {}},
                  {0, 480, 272, 0, BG565, {}}});
    PlcControl_Records[0].enabled = 1;
    ItemAddr *reg = reinterpret_cast<ItemAddr *>(PlcControl_Records[0].addr);
    g_screenChanged = 0;
    reg->value = 2.0;
    for (int round = 1; round <= 3; ++round) {
        PlcControl_Process();
        EXPECT_EQ(Screen_ChangeMode, round == 3 ? 1 : 0) << round;
    }
    EXPECT_EQ(Screen_ChangeTarget, 2);
    Screen_ChangeMode = 0;
    reg->value = 5.0;  // no such screen
    for (int round = 1; round <= 4; ++round)
        PlcControl_Process();
    EXPECT_EQ(Screen_ChangeMode, 0);
    PlcControl_Records[0].enabled = 0;
}

TEST_F(ScreensTest, PlcUserLevelRegisterSetsLevelsOneToEightOnly)
{
    writeProject({{0, 480, 272, 0, BG565, {}}});
    SysAddrRecord &record = PlcControl_Records[3];
    record.enabled = 1;
    ItemAddr *reg = reinterpret_cast<ItemAddr *>(record.addr);
    struct Case {
        double value;
        int level;
    };
    // From level 3: 9 and 0 leave it, 8 and 1 set it, 2.7 sets 2.
    for (const Case c : {Case{9.0, 3}, Case{0.0, 3}, Case{8.0, 8}, Case{1.0, 1}, Case{2.7, 2}}) {
        SCOPED_TRACE(c.value);
        system_parameter.userLevel = 3;
        reg->value = c.value;
        reg->previous = -1.0;
        PlcControl_Process();
        EXPECT_EQ(int(system_parameter.userLevel), c.level);
        EXPECT_EQ(reg->previous, c.value);
        // An unchanged register is not taken again.
        system_parameter.userLevel = 3;
        PlcControl_Process();
        EXPECT_EQ(int(system_parameter.userLevel), 3);
    }
    record = SysAddrRecord{};
}

// The open pop-up asked for once more, by a touch as by the PLC or a system window, stays as it
// is: no change is made (a change names the previous screen in the debug output).
TEST_F(ScreensTest, ARequestForTheOpenPopupIsDropped)
{
    writeProject(smallProject());
    Screen_Load(0, 0);
    settle();
    static std::string debug;
    for (const uint8_t mode : {uint8_t(2), uint8_t(3)}) {
        SCOPED_TRACE(int(mode));
        Screen_ChangeMode = 2;
        Screen_ChangeTarget = 1;
        settle();
        ASSERT_EQ(system_parameter.Window_Flag, 1);
        debug.clear();
        Debug_SetSink([](const char *text) { debug += text; });
        Screen_ChangeMode = mode;
        Screen_ChangeTarget = 1;
        settle();
        Debug_SetSink(nullptr);
        EXPECT_EQ(Screen_ChangeMode, 0);
        EXPECT_EQ(system_parameter.Window_Flag, 1);
        EXPECT_EQ(debug.find("system_parameter.Pre_Sheet"), std::string::npos) << debug;
        PopupWindow_Close();
        settle();
    }
}

TEST_F(ScreensTest, APopupOpenedOverAnotherReplacesIt)
{
    std::vector<SheetFixture> sheets = smallProject();
    sheets.push_back({1, 60, 40, 0, POPUP565, {}});  // at its stored place (0, 0)
    writeProject(sheets);
    Screen_Load(0, 0);
    settle();
    Screen_ChangeMode = 2;
    Screen_ChangeTarget = 1;
    settle();
    ASSERT_EQ(system_parameter.Window_Flag, 1);
    ASSERT_EQ(Item_Count, 5);
    Screen_ChangeMode = 2;  // a switch of the first pop-up asks for the second
    Screen_ChangeTarget = 2;
    settle();
    EXPECT_EQ(system_parameter.Window_Flag, 1);
    EXPECT_EQ(system_parameter.Window_Sheet, 2);
    EXPECT_EQ(Item_Count, 4);
    EXPECT_EQ(system_parameter.Window_X, 0);
    EXPECT_EQ(system_parameter.Window_W, 60);
    EXPECT_EQ(Cur_Sheet, 0);
    // The first pop-up's place shows the base screen again, with its items made and drawn; the
    // second pop-up shows its own background.
    EXPECT_EQ(pixel(180 + 60, 96 + 60), BG565);
    EXPECT_EQ(g_baseItemsCreated, 1u);
    EXPECT_EQ(pixel(75, 15), C0);  // the picture display beside the second pop-up
    EXPECT_EQ(pixel(30, 20), POPUP565);
    // Closed, it leaves the base screen whole.
    PopupWindow_Close();
    settle();
    EXPECT_EQ(pixel(30, 20), BG565);
    EXPECT_EQ(pixel(15, 15), TEXT565);
}

struct MessageCase {
    int width, height;
    bool portrait;
    int x, y, w, h;
};

TEST_F(ScreensTest, MessageWindowShowsRepaintsAndClosesWithTheItemsRebuilt)
{
    dir.linkFont();
    const std::vector<MessageCase> cases = {
        {480, 272, false, 60, 34, 360, 204},  {480, 272, true, 34, 60, 204, 240},
        {320, 240, false, 40, 30, 240, 180},  {800, 480, false, 100, 60, 600, 360},
    };
    for (const MessageCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.portrait ? " portrait" : ""));
        startSimGui(c.width, c.height, true, c.portrait);
        Screens_Reset();
        writeProject(c.portrait ? smallProject(uint16_t(c.height), uint16_t(c.width))
                                : smallProject(uint16_t(c.width), uint16_t(c.height)));
        Cur_Sheet = 0;
        Screen_Load(0, 0);
        settle();
        int x, y, w, h;
        MessageWindow_Geometry(&x, &y, &w, &h);
        EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{c.x, c.y, c.w, c.h}));

        MessageTitle = "Usb DownLoad";
        MessageText = "DownLoading.......\nPlease Wait......";
        SysMessage_Show();
        ScreenPasses_RunScreen();
        EXPECT_EQ(MessageWindow_Flag, 1u);
        // White below the title bar, and red text on it.
        EXPECT_EQ(framePixel(c.x + 2, c.y + c.h - 3), LCD_Expand565(0xFFFF));
        bool red = false;
        for (int py = c.y + 34; py < c.y + c.h && !red; ++py)
            for (int px = c.x; px < c.x + c.w && !red; ++px)
                red = pixel(px, py) == 0xF800;
        EXPECT_TRUE(red);
        // While it is shown the items are not drawn, and a second message only repaints.
        const int created = g_baseItemsCreated;
        MessageTitle = "Upload Data";
        SysMessage_Show();
        ScreenPasses_RunScreen();
        EXPECT_EQ(MessageWindow_Flag, 1u);
        EXPECT_EQ(int(g_baseItemsCreated), created);

        MessageWindow_Close();
        EXPECT_EQ(MessageWindow_Flag, 0u);
        EXPECT_EQ(UiRequestFlags[6], 1);
        EXPECT_EQ(g_baseItemsCreated, 0u);
        settle();
        EXPECT_EQ(g_baseItemsCreated, 1u);
        EXPECT_EQ(pixel(c.x + 2, c.y + c.h - 3), BG565);
        EXPECT_EQ(pixel(15, 15), TEXT565);
    }
    Sim_SetPortrait(false);
}

// The content window is as large as the frame, and the window's own deletion is left to the
// kit: it asks nobody to close the message window again.
TEST_F(ScreensTest, MessageWindowContentIsFrameSizedAndItsDeletionIsTheKits)
{
    dir.linkFont();
    startSimGui(800, 480, true, false);
    Screens_Reset();
    writeProject(smallProject(800, 480));
    Cur_Sheet = 0;
    Screen_Load(0, 0);
    settle();
    MessageWindow_Reset();
    MessageTitle = "Usb DownLoad";
    MessageText = "DownLoading.......\nPlease Wait......";
    SysMessage_Show();
    const WmHWin content = Wm_GetActiveWindow();
    const GuiRect r = Wm_GetWindowRect(content);
    EXPECT_EQ(r.x1 - r.x0 + 1, 600);
    EXPECT_EQ(r.y1 - r.y0 + 1, 360);
    const WmHWin frame = Wm_GetParent(Wm_GetParent(content));
    ASSERT_TRUE(Wm_IsWindow(frame));
    UiRequestFlags[UI_REQ_CLOSE_MESSAGE] = 0;
    Wm_DeleteWindow(frame);
    EXPECT_FALSE(Wm_IsWindow(content));
    EXPECT_EQ(UiRequestFlags[UI_REQ_CLOSE_MESSAGE], 0);
    MessageWindow_Reset();
}

TEST_F(ScreensTest, NoMessageWindowWhileASystemWindowIsOpen)
{
    writeProject(smallProject());
    Screen_Load(0, 0);
    settle();
    g_sysWindowOpen = 1;
    SysMessage_Show();
    g_sysWindowOpen = 0;
    EXPECT_EQ(MessageWindow_Flag, 0u);
}

struct BarCase {
    const char *name;
    uint16_t w, h;
    uint16_t direction;
    bool reference;
    // Full-bar pixels along the bar: [from, to) of the bar's columns or rows from its top-left.
    int from, to;
};

TEST_F(ScreensTest, BarsFillTheirPartOfTheFullBar)
{
    constexpr uint16_t EMPTY = 0x001F, FULL = 0xF800;
    const std::vector<BarCase> cases = {
        {"rightwards", 200, 10, 4, false, 0, 50},   {"leftwards", 200, 10, 3, false, 150, 200},
        {"upwards", 10, 200, 5, false, 150, 200},   {"downwards", 10, 200, 6, false, 0, 50},
        {"reference", 200, 10, 4, true, 50, 100},   {"reference leftwards", 200, 10, 3, true, 100, 150},
        {"reference upwards", 10, 200, 5, true, 100, 150},
        {"no direction", 200, 10, 9, false, 0, 0},
    };
    for (const BarCase &c : cases) {
        SCOPED_TRACE(c.name);
        Screens_Reset();
        Bytes bar = controlRecord(KIND_CHART, 20, 30, c.w, c.h);
        putU32(bar, 160, 0);
        putU16(bar, 170, c.direction);
        putF64(bar, 180, 0.0);
        putF64(bar, 188, 100.0);
        bar[164] = c.reference ? 1 : 0;
        putF64(bar, 172, 50.0);
        writeProject({{0, 480, 272, 0, BG565, {{bar, {EMPTY, FULL}}}}});
        Cur_Sheet = 0;
        Screen_Load(0, 0);
        Item_Attr[0].addr(196)->value = 25.0;
        settle();
        const bool horizontal = c.w > c.h;
        const int length = horizontal ? c.w : c.h;
        for (int p = 0; p < length; ++p) {
            const int x = 20 + (horizontal ? p : c.w / 2), y = 30 + (horizontal ? c.h / 2 : p);
            ASSERT_EQ(pixel(x, y), p >= c.from && p < c.to ? FULL : EMPTY) << p;
        }
        EXPECT_EQ(Item_Attr[0].f64(224), 25.0);
    }
}

TEST_F(ScreensTest, BarPositionsAreHeldToTheRange)
{
    EXPECT_EQ(Bar_Position(-5.0, 0.0, 100.0, 200), 0);
    EXPECT_EQ(Bar_Position(25.0, 0.0, 100.0, 200), 50);
    EXPECT_EQ(Bar_Position(33.3, 0.0, 100.0, 200), 66);
    EXPECT_EQ(Bar_Position(150.0, 0.0, 100.0, 200), 200);
    EXPECT_EQ(Bar_Position(5.0, 5.0, 5.0, 200), 0);  // an empty range draws the bar empty
}

TEST_F(ScreensTest, HalfDialMeterAtMidRangePointsStraightUp)
{
    constexpr uint16_t DIAL = 0x001F;
    Bytes meter = controlRecord(KIND_CHART, 100, 100, 100, 60);
    putU32(meter, 160, 2);
    putU32(meter, 172, 0x0000FF);  // red needle
    putU32(meter, 188, 0);
    putF64(meter, 192, 0.0);
    putF64(meter, 200, 100.0);
    putF64(meter, 208, 40.0);
    putF64(meter, 216, 150.0);
    putF64(meter, 224, 150.0);
    writeProject({{0, 480, 272, 0, BG565, {{meter, {DIAL}}}}});
    Screen_Load(0, 0);
    Item_Attr[0].addr(232)->value = 50.0;
    settle();
    EXPECT_EQ(pixel(150, 145), 0xF800);
    EXPECT_TRUE(pixel(149, 120) == 0xF800 || pixel(150, 120) == 0xF800);
    EXPECT_TRUE(pixel(149, 111) == 0xF800 || pixel(150, 111) == 0xF800);
    EXPECT_EQ(pixel(149, 108), DIAL);  // the needle's length
    EXPECT_EQ(pixel(160, 145), DIAL);
    EXPECT_EQ(pixel(140, 145), DIAL);
    EXPECT_EQ(Item_Attr[0].f64(260), 50.0);
}

struct DateTimeCase {
    uint8_t date, time, weekday;
    uint16_t dateFormat, timeFormat;
    int language;
    const char *text;
};

TEST_F(ScreensTest, DateAndTimeTexts)
{
    const std::vector<DateTimeCase> cases = {
        {1, 0, 0, 6, 0, 1, "02/01/2024 "},
        {1, 0, 0, 0, 0, 1, "2024/01/02 "},
        {1, 0, 0, 4, 0, 1, "01.02.2024 "},
        {1, 0, 0, 8, 0, 1, "02-01-2024 "},
        {1, 0, 0, 9, 0, 1, ""},
        {0, 1, 0, 0, 1, 1, "09:05:03"},
        {0, 1, 0, 0, 0, 1, "09:05"},
        {0, 1, 0, 0, 3, 1, "09-05-03"},
        {0, 0, 1, 0, 0, 1, " Wednesday "},
        {0, 0, 1, 0, 0, 0, "\xD0\xC7\xC6\xDA\xC8\xFD"},  // "星期三" in GB2312
        {1, 1, 1, 2, 2, 1, "2024-01-02  Wednesday 09-05"},
    };
    writeProject({{0, 480, 272, 0, BG565, {{controlRecord(KIND_DATETIME), {}}}}});
    Screen_Load(0, 0);
    PanelClock = PanelClockRecord{3, 5, 9, 3, 2, 1, 2024};
    for (const DateTimeCase &c : cases) {
        SCOPED_TRACE(c.text);
        ItemAttr &item = Item_Attr[0];
        item.u8(164) = c.date;
        item.u8(165) = c.time;
        item.u8(166) = c.weekday;
        item.setU16(182, c.dateFormat);
        item.setU16(184, c.timeFormat);
        SysPara_Language = (2u << 16) | uint32_t(c.language);
        char text[128];
        DateTime_Text(0, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
    SysPara_Language = 1u << 16;
}

TEST_F(ScreensTest, TheChineseWeekdayIsDrawnInThePanelsFont)
{
    constexpr uint16_t PAPER = 0xFFFF;
    Bytes r = controlRecord(KIND_DATETIME, 100, 100, 200, 40);
    r[166] = 1;           // the day of the week alone
    putU16(r, 168, 1);    // centred
    putU16(r, 170, 100);  // the text rectangle is the item's
    putU16(r, 172, 100);
    putU16(r, 174, 200);
    putU16(r, 176, 40);
    putU16(r, 180, 1);    // the 16-pixel font
    putU32(r, 188, 0x000000);
    writeProject({{0, 480, 272, 0, BG565, {{r, {PAPER}}}}});
    dir.linkFont();
    Gui_Lock();
    HzFont_InstallDecoder();  // the panel's text decoding, as start-up installs it
    Gui_Unlock();
    SysPara_Language = 2u << 16;  // the first language
    PanelClock = PanelClockRecord{3, 5, 9, 3, 2, 1, 2024};
    Screen_Load(0, 0);
    settle();
    // "星期三" (GB2312 D0C7 C6DA C8FD), three 16-pixel glyphs centred in the rectangle.
    const uint8_t name[3][2] = {{0xD0, 0xC7}, {0xC6, 0xDA}, {0xC8, 0xFD}};
    const int x0 = 100 + (200 - 3 * 16) / 2, y0 = 100 + (40 - 16) / 2;
    for (int k = 0; k < 3; ++k) {
        const int index = (name[k][0] - 0xA1) * 94 + (name[k][1] - 0xA1);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(pixel(x0 + 16 * k + x, y0 + y),
                          fontGlyphBit("HZ16x16.bin", index, x, y) ? 0x0000 : PAPER)
                    << "character " << k << " at " << x << "," << y;
    }
    SysPara_Language = 1u << 16;
}

struct RollerCase {
    double value;
    bool wrap;
    std::vector<int> rows;
};

struct DateTimeRefreshCase {
    const char *what;
    bool date, time;
    int passes;  // between two drawings
};

// A date and time display is drawn again once a count of drawing passes has gone by: every
// sixth pass while it shows the time, every tenth while it shows the date alone, however often
// the clock changed in between; a redraw request draws it at the next pass and starts the count
// again.
TEST_F(ScreensTest, DateAndTimeDisplaysAreDrawnAgainByTheirCountOfPasses)
{
    const DateTimeRefreshCase cases[] = {{"time", false, true, 6},
                                         {"date and time", true, true, 6},
                                         {"date alone", true, false, 10}};
    constexpr int X = 100, Y = 100, W = 200, H = 30;
    for (const DateTimeRefreshCase &c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes clock = clockRecord(X, Y, W, H, c.date, c.time);
        writeProject({{0, 480, 272, 0, BG565, {{clock, {0x0000}}}}});
        PanelClock = PanelClockRecord{0, 5, 9, 3, 1, 1, 2024};
        Screen_Load(0, 0);
        settle();
        auto shown = [&] {
            std::vector<uint16_t> p;
            for (int y = Y; y < Y + H; ++y)
                for (int x = X; x < X + W; ++x)
                    p.push_back(pixel(x, y));
            return p;
        };
        // The clock moves on at every pass: the second, and the day.
        std::vector<uint16_t> last = shown();
        std::vector<int> drawnAt;
        auto run = [&](int pass) {
            PanelClock.second = (pass + 1) % 60;
            PanelClock.day = pass % 28 + 1;
            ScreenPasses_RunSysWindows();
            const std::vector<uint16_t> now = shown();
            if (now != last)
                drawnAt.push_back(pass);
            last = now;
        };
        int pass = 0;
        for (; pass < 4 * c.passes; ++pass)
            run(pass);
        ASSERT_GE(drawnAt.size(), 3u);
        for (size_t i = 1; i < drawnAt.size(); ++i)
            EXPECT_EQ(drawnAt[i] - drawnAt[i - 1], c.passes) << "drawn at pass " << drawnAt[i];
        // A redraw request two passes after a drawing.
        for (const int two = drawnAt.back() + 2; pass < two; ++pass)
            run(pass);
        Item_Attr[0].u8(ITEM_REDRAW) = 1;
        const int requestedAt = pass;
        const size_t before = drawnAt.size();
        for (; pass < requestedAt + 2 * c.passes; ++pass)
            run(pass);
        ASSERT_EQ(drawnAt.size(), before + 2);
        EXPECT_EQ(drawnAt[before], requestedAt);
        EXPECT_EQ(drawnAt[before + 1], requestedAt + c.passes);
    }
}

TEST_F(ScreensTest, RollerRowsAroundTheCurrentValue)
{
    const std::vector<RollerCase> cases = {
        {7, false, {5, 6, 7, 8, 9}},
        {9, false, {7, 8, 9}},
        {9, true, {7, 8, 9, 0, 1}},
        {0, false, {ROLLER_ROW_EMPTY, ROLLER_ROW_EMPTY, 0, 1, 2}},
        {0, true, {8, 9, 0, 1, 2}},
    };
    Bytes roller = controlRecord(KIND_ROLLER, 300, 20, 40, 100);
    roller[160] = 1;
    putU16(roller, 164, 5);
    putF64(roller, 188, 9.0);
    putF64(roller, 196, 0.0);
    putF64(roller, 212, 1.0);
    writeProject({{0, 480, 272, 0, BG565, {{roller, {0x001F}}}}});
    Screen_Load(0, 0);
    for (const RollerCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.wrap ? " wrapping" : ""));
        Item_Attr[0].u8(161) = c.wrap ? 1 : 0;
        Item_Attr[0].addr(220)->value = c.value;
        int rows[8];
        const int n = Roller_Rows(0, rows, 8);
        EXPECT_EQ(std::vector<int>(rows, rows + n), c.rows);
    }
    // Drawn: the current row in its own colour over the background.
    putU32(roller, 184, 0x0000FF);
    Item_Attr[0].setU32(184, 0x0000FF);
    Item_Attr[0].setU16(258, 24);
    Item_Attr[0].u8(161) = 0;
    Item_Attr[0].addr(220)->value = 7.0;
    settle();
    bool red = false;
    for (int y = 60; y < 80 && !red; ++y)
        for (int x = 300; x < 340 && !red; ++x)
            red = pixel(x, y) == 0xF800;
    EXPECT_TRUE(red);
    EXPECT_EQ(Item_Attr[0].f64(248), 7.0);
}

// A number column below zero shows its negative numbers like any other: every row of a
// range from -9 to -1 carries its number.
TEST_F(ScreensTest, RollerDrawsNegativeNumbers)
{
    Bytes roller = controlRecord(KIND_ROLLER, 300, 20, 40, 100);
    roller[160] = 1;
    putU16(roller, 164, 5);
    putF64(roller, 188, -1.0);
    putF64(roller, 196, -9.0);
    putF64(roller, 212, 1.0);
    putU32(roller, 180, 0x0000FF);  // other rows
    putU32(roller, 184, 0x00FF00);  // the current row
    writeProject({{0, 480, 272, 0, BG565, {{roller, {0x001F}}}}});
    Screen_Load(0, 0);
    Item_Attr[0].addr(220)->value = -5.0;
    int rows[8];
    const int n = Roller_Rows(0, rows, 8);
    EXPECT_EQ(std::vector<int>(rows, rows + n), (std::vector<int>{-7, -6, -5, -4, -3}));
    settle();
    ASSERT_EQ(Item_Attr[0].f64(248), -5.0);
    // Each 20-pixel row holds text in its colour.
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        const uint16_t ink = r == 2 ? 0x07E0 : 0xF800;
        bool inked = false;
        for (int y = 20 + 20 * r; y < 40 + 20 * r && !inked; ++y)
            for (int x = 300; x < 340 && !inked; ++x)
                inked = pixel(x, y) == ink;
        EXPECT_TRUE(inked);
    }
}

TEST_F(ScreensTest, QrTextsAreReadFromInternalWordsWithinTheTextBuffer)
{
    Bytes qr = controlRecord(KIND_QR_CODE, 10, 10, 40, 40);
    qr[164] = 0;  // internal
    qr[165] = 'W';
    putU32(qr, 172, 100);
    Bytes unbound = controlRecord(KIND_QR_CODE, 100, 10, 40, 40);
    unbound[164] = 1;  // a PLC address that has delivered nothing
    putU32(unbound, 456, 16);
    writeProject({{0, 480, 272, 0, BG565, {{qr, {0x001F}}, {unbound, {0x001F}}}}});
    Screen_Load(0, 0);
    ItemAttr &item = Item_Attr[0];
    const char *read = reinterpret_cast<const char *>(item.data + ITEM_CHAR_READ_VALUE);

    // A length from the record far past the buffer: the text stops at the buffer's end.
    for (uint32_t k = 0; k < 400; ++k)
        Memory_WriteWord('W', 100 + k, 0x6261);
    item.setU32(456, 1000);
    item.data[ITEM_KBD_TEXT] = 0x5A;
    settle();
    EXPECT_EQ(std::strlen(read), size_t(ITEM_TEXT_BYTES - 2));
    EXPECT_EQ(item.data[ITEM_KBD_TEXT], 0x5A);
    EXPECT_EQ(std::memcmp(item.data + ITEM_TEXT_DRAWN, read, ITEM_TEXT_BYTES - 1), 0);

    // A short text ends at its first zero word.
    item.setU32(456, 8);
    Memory_WriteWord('W', 102, 0);
    item.u8(ITEM_REDRAW) = 1;
    ScreenPasses_RunSysWindows();
    EXPECT_STREQ(read, "abab");

    EXPECT_STREQ(reinterpret_cast<const char *>(Item_Attr[1].data + ITEM_CHAR_READ_VALUE),
                 "\xCE\xB4\xB0\xF3\xB6\xA8\xB5\xD8\xD6\xB7");
}

TEST_F(ScreensTest, AtMostSixItemsAreHiddenInOnePass)
{
    std::vector<std::pair<Bytes, std::vector<uint16_t>>> items;
    for (int i = 0; i < 10; ++i) {
        Bytes r = controlRecord(KIND_PICTURE, uint16_t(10 + 30 * i), 10, 20, 10);
        r[21] = 1;  // hidden while the show bit is 1
        items.push_back({r, {uint16_t(0x001F)}});
    }
    writeProject({{0, 480, 272, 0, BG565, items}});
    Screen_Load(0, 0);
    settle();
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(Item_Attr[i].u8(ITEM_SHOWN), 1) << i;
    for (int i = 0; i < 10; ++i)
        Item_Attr[i].setF64(136, 1.0);
    auto shown = [] {
        int n = 0;
        for (int i = 0; i < 10; ++i)
            n += Item_Attr[i].u8(ITEM_SHOWN);
        return n;
    };
    Item_Draw(0, 10, 0);
    // Six hidden, the sixth still marked shown until the next pass takes it again.
    EXPECT_EQ(shown(), 5);
    EXPECT_EQ(Item_Attr[4].u8(ITEM_SHOWN), 1);
    Item_Draw(0, 10, 0);
    EXPECT_EQ(shown(), 0);
    ScreenPasses_RunScreen();
    EXPECT_EQ(pixel(15, 15), BG565);
    EXPECT_EQ(pixel(10 + 30 * 9 + 5, 15), BG565);
}

TEST_F(ScreensTest, ADropDownListHiddenByItsShowConditionLeavesTheScreenAndComesBack)
{
    Bytes list = controlRecord(KIND_DROPDOWN, 50, 50, 80, 20);
    list[21] = 1;  // hidden while the show bit is 1
    writeProject({{0, 480, 272, 0, BG565, {{list, {}}}}});
    Screen_Load(0, 0);
    settle();
    const WmHWin widget = DropDown_Widget(0);
    ASSERT_NE(widget, 0);
    ASSERT_TRUE(Wm_IsVisible(widget));
    ASSERT_NE(pixel(60, 60), BG565);

    // Hidden by its show bit, and shown again when the bit goes back.
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown again");
        Item_Attr[0].setF64(136, hidden ? 1.0 : 0.0);
        Item_Draw(0, 1, 0);
        EXPECT_EQ(Item_Attr[0].u8(ITEM_SHOWN), hidden ? 0 : 1);
        EXPECT_EQ(Wm_IsVisible(widget), !hidden);
        ScreenPasses_RunScreen();
        EXPECT_EQ(pixel(60, 60) == BG565, hidden);
    }
}

TEST_F(ScreensTest, ATouchGoesToTheFirstSwitchOrNumericLyingInsideTheTouchedItem)
{
    Bytes outer = controlRecord(KIND_STATIC_TEXT, 100, 100, 80, 40);
    Bytes inner = controlRecord(KIND_SWITCH, 110, 110, 20, 10);
    Bytes sticking = controlRecord(KIND_SWITCH, 170, 110, 20, 10);  // reaches past the right edge
    Bytes numeric = controlRecord(KIND_NUMERIC, 140, 120, 40, 20);  // touches the bottom right
    Bytes lone = controlRecord(KIND_SWITCH, 300, 100, 20, 20);
    writeProject({{0, 480, 272, 0, BG565,
                   {{sticking, {}}, {outer, {}}, {numeric, {}}, {inner, {}}, {lone, {}}}}});
    Screen_Load(0, 0);
    EXPECT_EQ(Touch_ResolveOverlap(2048 + 1), 2048 + 2);  // the first one inside, by index
    EXPECT_EQ(Touch_ResolveOverlap(2048 + 3), 2048 + 3);  // itself
    EXPECT_EQ(Touch_ResolveOverlap(2048 + 4), 2048 + 4);
    EXPECT_EQ(Touch_ResolveOverlap(2048 + 0), 2048 + 0);
}

TEST_F(ScreensTest, CyclingPicturesStoppedAnimationsAndLampsWithoutBlink)
{
    Bytes cycling = controlRecord(KIND_PICTURE, 10, 50, 20, 10);
    putU16(cycling, 160, 1);
    putU16(cycling, 162, 0);
    putU16(cycling, 166, 4);
    putU16(cycling, 170, 10);
    Bytes stopped = controlRecord(KIND_GIF, 40, 50, 20, 10);
    putU32(stopped, 160, 2);
    putU16(stopped, 168, 1);
    putU16(stopped, 170, 0);  // runs while the bit is 0
    writeProject({{0, 480, 272, 0, BG565,
                   {{cycling, {C0, C1, C2, C3}},
                    {stopped, {C2, C3}},
                    {lamp(70, 50, false, false), {C0, C1}}}}});
    Screen_Load(0, 0);
    Item_Attr[1].addr(172)->value = 1.0;  // stopped
    settle();
    // The cycling picture (10 tenths) advances once a second of the tick clock, every fifth
    // pass 100 ticks apart, and wraps after the fourth.
    std::vector<uint16_t> seen;
    std::vector<int> changedAt;
    const INT32U t0 = OSTimeGet();
    for (int pass = 0; pass < 50; ++pass) {
        OSTimeSet(t0 + INT32U(100 * pass));
        ScreenPasses_RunSysWindows();
        if (seen.empty() || seen.back() != pixel(15, 55)) {
            seen.push_back(pixel(15, 55));
            changedAt.push_back(pass);
        }
        ASSERT_EQ(pixel(45, 55), C2) << pass;  // the stopped animation stays at frame 0
    }
    ASSERT_GE(seen.size(), 5u);
    for (size_t i = 2; i < changedAt.size(); ++i)
        EXPECT_EQ(changedAt[i] - changedAt[i - 1], 5) << i;
    const std::vector<uint16_t> order = {C0, C1, C2, C3};
    const auto start = std::find(order.begin(), order.end(), seen[0]) - order.begin();
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], order[(size_t(start) + i) % 4]) << i;

    // A lamp without blink: ON is frame 0, OFF frame 1; a monitor value of 2 draws nothing new.
    ItemAddr *monitor = Item_Attr[2].addr(308);
    EXPECT_EQ(pixel(75, 55), C1);
    monitor->value = 1.0;
    ScreenPasses_RunSysWindows();
    EXPECT_EQ(pixel(75, 55), C0);
    monitor->value = 2.0;
    ScreenPasses_RunSysWindows();
    EXPECT_EQ(pixel(75, 55), C0);
    monitor->value = 0.0;
    ScreenPasses_RunSysWindows();
    EXPECT_EQ(pixel(75, 55), C1);
}

struct DonutCase {
    uint32_t backwards;
    double value;
    // Ring points at 0, 90, 180 and 270 degrees (counter-clockwise from 3 o'clock) drawn.
    std::vector<bool> drawn;
};

TEST_F(ScreensTest, DonutRingsGrowFromTheirStartAngle)
{
    constexpr uint16_t RING = 0x001F;
    const std::vector<DonutCase> cases = {
        {0, 25.0, {true, true, false, false}},
        {0, 60.0, {true, true, true, false}},
        {0, 150.0, {true, true, true, true}},
        {1, 25.0, {true, false, false, true}},
    };
    for (const DonutCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.backwards ? " backwards" : ""));
        Screens_Reset();
        Bytes donut = controlRecord(KIND_CHART, 100, 50, 100, 100);
        putU32(donut, 160, 3);
        putU32(donut, 168, 0x0000FF);
        donut[180] = 3;
        putU32(donut, 184, 360);
        putU32(donut, 192, 0);
        putU32(donut, 196, c.backwards);
        putF64(donut, 200, 0.0);
        putF64(donut, 208, 100.0);
        putF64(donut, 216, 40.0);
        putF64(donut, 224, 150.0);
        putF64(donut, 232, 100.0);
        writeProject({{0, 480, 272, 0, BG565, {{donut, {RING}}}}});
        Cur_Sheet = 0;
        Screen_Load(0, 0);
        Item_Attr[0].addr(240)->value = c.value;
        settle();
        const int points[4][2] = {{190, 100}, {150, 60}, {110, 100}, {150, 140}};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(pixel(points[k][0], points[k][1]) == 0xF800, c.drawn[size_t(k)]) << k;
        EXPECT_EQ(pixel(150, 100), RING);
    }
}

}  // namespace
