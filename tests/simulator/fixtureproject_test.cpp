// A small compiled project, written as the editor writes it, loaded through the start-up path;
// the frame buffer must show its background and texts in both panel fonts.
#include "compiledwriter.h"
#include "debugprintf.h"
#include "flashblock.h"
#include "hzfont.h"
#include "pictures.h"
#include "projectload.h"
#include "simtestgui.h"
#include "syspara.h"

#include <gtest/gtest.h>

#include <chrono>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr uint16_t SKY565 = 0x867F;   // light blue
constexpr uint16_t PANEL565 = 0xFFE0; // yellow
constexpr uint16_t GRASS565 = 0x07E0;

// Sheet 1's background: sky with a yellow panel at (40, 40)..(439, 139).
Bytes startBackground()
{
    Bytes b = solidPicture(480, 272, SKY565);
    for (int y = 40; y < 140; ++y)
        for (int x = 40; x < 440; ++x) {
            b[2 * (size_t(y) * 480 + x)] = uint8_t(PANEL565);
            b[2 * (size_t(y) * 480 + x) + 1] = uint8_t(PANEL565 >> 8);
        }
    return b;
}

class FixtureProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        startSimGui(480, 272, true);
        ProjectLoad_InstallStartupHooks();
        dir.linkFont();
    }
    void TearDown() override
    {
        Gui_SetTextDecoder(nullptr);
        g_startupHooks = StartupHooks{};
    }

    void writeProject(bool logo)
    {
        SysParaWriter sys;
        sys.screenCount(2).startScreen(1).logo(logo, 3).link(0, 1, 0, 32, 20);
        dir.write("compile/SysPara.dat", sys.image);
        Bytes table = sheetEntry(0, 0, 0, "Field", 480, 272);
        const Bytes start = sheetEntry(0, 0, 1, "Start", 480, 272);
        table.insert(table.end(), start.begin(), start.end());
        dir.write("compile/SheetPara.dat", table);
        PicLenWriter lengths(2);
        const Bytes p0 = lzoCompress(solidPicture(480, 272, GRASS565));
        const Bytes p1 = lzoCompress(startBackground());
        dir.write("compile/SheetPixel.dat", p0);
        dir.append("compile/SheetPixel.dat", p1);
        lengths.sheetLen[0] = uint32_t(p0.size());
        lengths.sheetLen[1] = uint32_t(p1.size());
        dir.write("compile/PicLenPara.dat", lengths.bytes());
        dir.write("compile/LogoPixel.dat", lzoCompress(solidPicture(480, 272, PANEL565)));
        dir.write("compile/Curve.dat", curveFile(0, 0));
        dir.markProject();
    }


    // The glyph at (x0, y0) in the text colour over the background colour.
    void expectGlyph(const char *name, int index, int x0, int y0, uint32_t ink, uint32_t paper)
    {
        const HzFontSection *s = HzFont_FindSection(name, nullptr);
        int inked = 0;
        for (int y = 0; y < s->height; ++y)
            for (int x = 0; x < s->width; ++x) {
                const bool on = fontGlyphBit(name, index, x, y);
                inked += on;
                ASSERT_EQ(framePixel(x0 + x, y0 + y), on ? ink : paper)
                    << name << " " << index << " at " << x << "," << y;
            }
        EXPECT_GT(inked, 0);
    }

    SimWorkDir dir;
};

TEST_F(FixtureProject, StartScreenShowsItsBackgroundAndTexts)
{
    writeProject(false);
    ASSERT_EQ(Sim_Init(), 1);
    EXPECT_EQ(Cur_Sheet, 1);
    EXPECT_EQ(Sheet_Count, 2);

    Sheet_DrawBackground(Cur_Sheet, 0);
    Gui_Lock();
    HzFont_InstallDecoder();
    Gui_SetColor(GUI_BLACK);
    Gui_SetTextMode(GUI_TM_TRANS);
    Font_SelectBySize(16);
    Gui_DispStringAt("\xce\xc2\xb6\xc8 Temp", 60, 60);   // 温度 Temp
    Font_SelectBySize(24);
    Gui_DispStringAt("\xb1\xa8\xbe\xaf ALARM", 60, 90);  // 报警 ALARM
    Gui_Unlock();

    const uint32_t sky = LCD_Expand565(SKY565);
    const uint32_t panel = LCD_Expand565(PANEL565);
    EXPECT_EQ(framePixel(5, 5), sky);
    EXPECT_EQ(framePixel(479, 271), sky);
    EXPECT_EQ(framePixel(40, 40), panel);
    EXPECT_EQ(framePixel(439, 139), panel);
    EXPECT_EQ(framePixel(440, 139), sky);
    // 温 is GB2312 0xCEC2, 报 0xB1A8.
    expectGlyph("HZ16x16.bin", (0xCE - 0xA1) * 94 + (0xC2 - 0xA1), 60, 60, 0, panel);
    expectGlyph("ASC8x16.bin", 'T' - 0x20, 60 + 32 + 8, 60, 0, panel);
    expectGlyph("HZ24x24.bin", (0xB1 - 0xB0) * 94 + (0xA8 - 0xA1), 60, 90, 0, panel);
    expectGlyph("ASC12x24.bin", 'A' - 0x20, 60 + 48 + 12, 90, 0, panel);

    if (const char *shot = std::getenv("TVN_SIM_SCREENSHOT"))
        saveFrame(shot, 480, 272);
}

// The logo time is reported and nothing more: start-up draws the logo and goes straight on to
// load the project and its start screen, whatever the time byte holds (here one over the
// editor's range, as a damaged file may).
TEST_F(FixtureProject, LogoIsDrawnAtStartAndItsTimeOnlyReported)
{
    writeProject(true);
    SysParaWriter sys;
    sys.screenCount(2).startScreen(1).logo(true, 120).link(0, 1, 0, 32, 20);
    dir.write("compile/SysPara.dat", sys.image);
    static std::string debugText;
    debugText.clear();
    Debug_SetSink([](const char *text) { debugText += text; });
    const auto before = std::chrono::steady_clock::now();
    const int project = Sim_Init();
    const auto took = std::chrono::steady_clock::now() - before;
    Debug_SetSink(nullptr);
    ASSERT_EQ(project, 1);
    EXPECT_NE(debugText.find("system_parameter.loadtime 120\n"), std::string::npos) << debugText;
    EXPECT_LT(took, std::chrono::seconds(60));  // two minutes when the time was waited for
    EXPECT_EQ(Cur_Sheet, 1);
    // Nothing has drawn over the logo yet: the start screen is drawn by the tasks.
    EXPECT_EQ(framePixel(0, 0), LCD_Expand565(PANEL565));
    EXPECT_EQ(framePixel(240, 136), LCD_Expand565(PANEL565));
    EXPECT_EQ(framePixel(479, 271), LCD_Expand565(PANEL565));
}

TEST_F(FixtureProject, WithoutAProjectTheTwoLinesAppear)
{
    writeProject(false);
    dir.remove("compile/upLoad.tvr");
    ASSERT_EQ(Sim_Init(), 0);
    const uint32_t blue = LCD_Expand565(0x001F);
    const uint32_t white = LCD_Expand565(0xFFFF);
    EXPECT_EQ(framePixel(5, 5), white);
    expectGlyph("HZ16x16.bin", (0xC3 - 0xA1) * 94 + (0xBB - 0xA1), 140, 146, blue, white);  // 没
    expectGlyph("HZ16x16.bin", (0xC7 - 0xA1) * 94 + (0xEB - 0xA1), 140, 166, blue, white);  // 请
    if (const char *shot = std::getenv("TVN_SIM_SCREENSHOT_NOPROJECT"))
        saveFrame(shot, 480, 272);
}

TEST_F(FixtureProject, DamagedStartScreenEntriesGiveAnEmptyScreen)
{
    writeProject(false);
    SysParaWriter sys;
    sys.screenCount(SHEET_TABLE_SIZE).startScreen(250);
    dir.write("compile/SysPara.dat", sys.image);
    PicLenWriter lengths(1);
    lengths.sheetLen[0] = 0xFFFFFFFFu;
    dir.write("compile/PicLenPara.dat", lengths.bytes());
    ASSERT_EQ(Sim_Init(), 1);
    EXPECT_EQ(Sheet_Count, SHEET_TABLE_SIZE);
    EXPECT_EQ(Cur_Sheet, 0);
    for (int s = 0; s < SHEET_TABLE_SIZE; ++s)
        Sheet_DrawBackground(s, 0);
}

// The panel holds 200 screens: a project of more is refused whole and the display says it
// cannot run, where cutting it to its first 200 screens would run a project that is not the
// one compiled.
TEST_F(FixtureProject, AProjectOfOverTwoHundredScreensLoadsNoneAndSaysSo)
{
    struct Case {
        int screens;
        bool refused;
    };
    const Case cases[] = {{SHEET_TABLE_SIZE, false}, {SHEET_TABLE_SIZE + 1, true}, {255, true}};
    static int loaded;
    static std::string debugText;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screens);
        writeProject(false);
        SysParaWriter sys;
        sys.screenCount(c.screens).startScreen(1);
        dir.write("compile/SysPara.dat", sys.image);
        loaded = -1;
        debugText.clear();
        g_startupHooks.loadScreen = [](int screen, int) { loaded = screen; };
        Debug_SetSink([](const char *text) { debugText += text; });
        ASSERT_EQ(Sim_Init(), 1);
        Debug_SetSink(nullptr);
        EXPECT_EQ(Cur_Sheet, 1);
        EXPECT_EQ(loaded, c.refused ? -1 : 1);
        EXPECT_EQ(Sheet_Count, c.refused ? 0 : c.screens);
        const bool told = debugText.find("no screen loaded") != std::string::npos;
        EXPECT_EQ(told, c.refused);
        if (c.refused) {
            const uint32_t blue = LCD_Expand565(0x001F);
            const uint32_t white = LCD_Expand565(0xFFFF);
            expectGlyph("HZ16x16.bin", (0xC3 - 0xA1) * 94 + (0xBB - 0xA1), 140, 146, blue, white);
            expectGlyph("HZ16x16.bin", (0xC7 - 0xA1) * 94 + (0xEB - 0xA1), 140, 166, blue, white);
        }
    }
}

}  // namespace
