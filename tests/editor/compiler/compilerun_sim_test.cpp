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
void startGui(int width, int height, bool rawPictures)
{
    SimConfig_Set(*SimConfig_Find(false, width, height, rawPictures));
    LCD_SetSide(g_simConfig.side);
    Gui_Init(LCD_Driver(), g_simConfig.side, g_simConfig.side);
}

void startCompressedGui(int width, int height)
{
    startGui(width, height, false);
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

// The start logo as the editor compiles it for either kind of panel, drawn by the simulator
// build that reads that kind: packed by LZO for a panel of compressed pictures, the bare pixels
// for one of raw pictures. Each fills the screen with what the start screen shows.
TEST(CompiledProjectInTheSimulator, TheStartLogoOfEitherFormFillsTheScreen)
{
    for (const bool raw : {false, true}) {
        SCOPED_TRACE(raw ? "raw pictures" : "compressed pictures");
        SimWorkDir dir;
        CompileFixture f(raw ? 0 : 1, QString::fromStdString(dir.path()));
        TvnDrawScene *start =
            f.scene(0, QStringLiteral("Start"), CompileFixture::kWidth, CompileFixture::kHeight);
        start->m_backColor = CompileFixture::kWindowColour;
        auto *shape = new QRectItem(QRectF(0, 0, 40, 30), nullptr);
        shape->setBrush(CompileFixture::kShapeColour);
        shape->setPen(Qt::NoPen);
        shape->setPos(300, 200);
        start->addItemEx(shape, 1);
        f.window->startScene = start;
        ASSERT_TRUE(f.window->StartCompileThread());
        ASSERT_TRUE(f.waitForCompile());
        ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
            << f.outputLines().join(QLatin1Char('\n')).toStdString();
        f.window->startScene = nullptr;

        startGui(CompileFixture::kWidth, CompileFixture::kHeight, raw);
        Gui_SetBkColor(0);
        Gui_Clear();
        LogoPixel_Load();
        Logo_Draw();
        const quint16 back = rgb565(CompileFixture::kWindowColour);
        const quint16 box = rgb565(CompileFixture::kShapeColour);
        const struct {
            int x, y;
            quint16 colour;
        } points[] = {{5, 5, back},      {479, 271, back}, {299, 210, back},
                      {300, 200, box},   {339, 229, box},  {340, 230, back}};
        for (const auto &p : points)
            EXPECT_EQ(LCD_Reduce(framePixel(p.x, p.y)), p.colour) << p.x << ", " << p.y;
        delete start;
    }
}

} // namespace
