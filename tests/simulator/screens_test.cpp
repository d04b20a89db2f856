#include "itemdraw.h"
#include "itemrecord.h"
#include "lcd.h"
#include "messagewindow.h"
#include "pictures.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simtestgui.h"
#include "tasktable.h"
#include "startup.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr uint16_t BG565 = 0x8410;     // base screen background
constexpr uint16_t POPUP565 = 0x07E0;  // pop-up background

// A sheet with a background of one colour and items whose pictures are given frame by frame.
struct SheetSpec {
    uint8_t kind;
    uint16_t w, h;
    uint8_t centred;
    uint16_t background;
    std::vector<std::pair<Bytes, std::vector<uint16_t>>> items;  // record, frame colours
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startSimGui(480, 272, true);
        g_startupHooks = StartupHooks{};
        g_projectLoadHooks = ProjectLoadHooks{};
        g_pictureHooks = PictureHooks{};
        g_screenHooks = ScreenHooks{};
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
        Screens_Reset();
        Screens_InstallHooks();
        g_projectLoaded = 1;
        Cur_Sheet = 0;
    }

    void TearDown() override { g_projectLoaded = 0; }

    void writeProject(const std::vector<SheetSpec> &sheets)
    {
        dir.write("compile/SheetPixel.dat", {});
        dir.write("compile/ControlPixel.dat", {});
        Bytes table, records;
        PicLenWriter lengths(int(sheets.size()));
        for (size_t s = 0; s < sheets.size(); ++s) {
            const SheetSpec &spec = sheets[s];
            Bytes e = sheetEntry(spec.kind, uint8_t(spec.items.size()), uint8_t(s), "Pop",
                                 spec.w, spec.h);
            e[2] = spec.centred;
            table.insert(table.end(), e.begin(), e.end());
            const Bytes bg = lzoCompress(solidPicture(spec.w, spec.h, spec.background));
            dir.append("compile/SheetPixel.dat", bg);
            lengths.sheetLen[s] = uint32_t(bg.size());
            uint32_t offset = 0;
            for (const auto &[record, frames] : spec.items) {
                Bytes r = record;
                const int w = r[8] | r[9] << 8, h = r[10] | r[11] << 8;
                Bytes pixels;
                for (uint16_t c : frames) {
                    const Bytes f = solidPicture(w, h, c);
                    pixels.insert(pixels.end(), f.begin(), f.end());
                }
                putU32(r, 12, offset);
                putU32(r, 16, uint32_t(pixels.size()));
                offset += uint32_t(pixels.size());
                records.insert(records.end(), r.begin(), r.end());
                if (pixels.empty())
                    continue;
                const Bytes packed = lzoCompress(pixels);
                dir.append("compile/ControlPixel.dat", packed);
                lengths.single[s][lengths.widgetCount[s]++] = uint32_t(packed.size());
                lengths.widgetTotal[s] += uint32_t(packed.size());
            }
        }
        dir.write("compile/SheetPara.dat", table);
        dir.write("compile/ControlPara.dat", records);
        dir.write("compile/PicLenPara.dat", lengths.bytes());
        SysParaWriter sys;
        sys.screenCount(uint8_t(sheets.size()));
        dir.write("compile/SysPara.dat", sys.image);
        SysPara_Load();
        Read_Message();
    }

    // The tasks' passes until the screen and its items are drawn: the kit's paint, the item
    // windows' creation and drawing, and the paint of the buttons.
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

std::vector<SheetSpec> smallProject(uint16_t width = 480, uint16_t height = 272)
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

TEST_F(ScreensTest, BlinkPhaseTogglesEveryPeriodPlusOnePasses)
{
    system_parameter.blinkPeriod = 3;
    system_parameter.blinkPhase = 0;
    Blink_Reset();
    std::vector<int> phases;
    for (int pass = 0; pass < 9; ++pass) {
        Blink_Step();
        phases.push_back(system_parameter.blinkPhase);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 0, 0}));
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

}  // namespace
