// The compile folder that the real main window and compile thread write, read by the panel
// simulator's own loaders: the screen table, the system parameters, the picture lengths and the
// backgrounds, drawn into the simulator's frame buffer.

#include <gtest/gtest.h>

#include "compiledwriter.h"
#include "compilefixture.h"
#include "pictures.h"
#include "projectload.h"
#include "gui.h"
#include "lcd.h"
#include "simconfig.h"
#include "syspara.h"

namespace {

// The simulator's graphics kit on its frame buffer, compressed pictures, landscape. (The
// editor has a header of the same name as the kit's start-up one, so the kit's test helper
// cannot be included here.)
void startCompressedGui(int width, int height)
{
    SimConfig_Set(*SimConfig_Find(false, width, height, false));
    LCD_SetSide(g_simConfig.side);
    Gui_Init(LCD_Driver(), g_simConfig.side, g_simConfig.side);
}

uint32_t framePixel(int x, int y)
{
    return LCD_FrameBuffer()[x + y * LCD_GetSide()];
}

TEST(CompiledProjectInTheSimulator, TheFirstScreensBackgroundIsDrawnFromTheCompiledFiles)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    ASSERT_TRUE(f.window->StartCompileThread());
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    startCompressedGui(CompileFixture::kWidth, CompileFixture::kHeight);
    SysPara_Load();
    Read_Message();
    ASSERT_EQ(Sheet_Count, 3);
    EXPECT_EQ(sheet_s[0].width, CompileFixture::kWidth);
    EXPECT_EQ(sheet_s[2].width, CompileFixture::kWindowWidth);
    // The screen records carry the items and picture bytes the picture pass counted.
    EXPECT_EQ(Sheet_ItemCount[0], 1);
    EXPECT_EQ(Sheet_ItemCount[1], 2);
    EXPECT_EQ(sheet_s[0].pictureLength, 40u * 30 * 2);
    EXPECT_EQ(sheet_s[1].pictureLength, 50u * 21 * 2 + 64 * 24 * 2);

    ASSERT_TRUE(SheetPixel_Read(0));
    Sheet_DrawBackground(0, 0);
    const quint16 screen = rgb565(CompileFixture::kScreenColour);
    const quint16 shape = rgb565(CompileFixture::kShapeColour);
    EXPECT_EQ(LCD_Reduce(framePixel(5, 5)), screen);
    EXPECT_EQ(LCD_Reduce(framePixel(20, 20)), shape);
    EXPECT_EQ(LCD_Reduce(framePixel(109, 59)), shape);
    EXPECT_EQ(LCD_Reduce(framePixel(111, 61)), screen);
    // The numeric display is drawn by the panel itself: its place shows the screen colour.
    EXPECT_EQ(LCD_Reduce(framePixel(220, 115)), screen);
    EXPECT_EQ(LCD_Reduce(framePixel(470, 260)), screen);

    // The pop-up's background is found behind the two screens' blocks.
    ASSERT_TRUE(SheetPixel_Read(2));
    Sheet_DrawBackground(2, 0);
    EXPECT_EQ(LCD_Reduce(framePixel(100, 50)), rgb565(CompileFixture::kWindowColour));
}

} // namespace
