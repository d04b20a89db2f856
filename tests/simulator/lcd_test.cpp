// The drawing core, checked by reading frame-buffer pixels.
#include "gui.h"
#include "guifonts.h"
#include "lcd.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

constexpr int N = 480;

class Drawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        LCD_SetSide(N);
        Gui_Init(LCD_Driver(), N, N);
        Gui_SetDrawMode(GUI_DM_NORMAL);
        Gui_SetBkColor(GUI_WHITE);
        Gui_Clear();
    }
    static uint32_t px(int x, int y) { return LCD_FrameBuffer()[x + y * N]; }
};

TEST_F(Drawing, Rgb565ExpandsWithoutRoundingAndReadsBackWhole)
{
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        LCD_SetPixelIndex(3, 4, uint16_t(c));
        const uint32_t p = px(3, 4);
        ASSERT_EQ(p & 0xFF070307u, 0u) << c;  // low 3, 2, 3 bits and the top byte stay 0
        ASSERT_EQ(LCD_GetPixelIndex(3, 4), c);
    }
    EXPECT_EQ(LCD_Expand565(0xF800), 0xF80000u);
    EXPECT_EQ(LCD_Expand565(0x07E0), 0x00FC00u);
    EXPECT_EQ(LCD_Expand565(0x001F), 0x0000F8u);
    // The kit's colours are blue-green-red; the frame buffer's red-green-blue.
    EXPECT_EQ(Gui_Color2Index(0xFF0000), 0x001F);
    EXPECT_EQ(Gui_Color2Index(0x0000FF), 0xF800);
    EXPECT_EQ(Gui_Index2Color(0x001F), 0xF80000u);
    EXPECT_EQ(Gui_Color2Index(Gui_Index2Color(0x1234)), 0x1234);
}

TEST_F(Drawing, XorModeInvertsEveryCoveredPixel)
{
    Gui_SetColor(GUI_BLACK);
    Gui_FillRect(10, 10, 11, 10);  // (10,10), (11,10) black; the rest white
    Gui_SetDrawMode(GUI_DM_XOR);
    Gui_FillRect(10, 10, 12, 10);
    EXPECT_EQ(px(10, 10), 0xF8FCF8u);  // black becomes white
    EXPECT_EQ(px(12, 10), 0u);         // white becomes black
    Gui_DrawHLine(10, 10, 12);
    EXPECT_EQ(px(10, 10), 0u);
    EXPECT_EQ(px(12, 10), 0xF8FCF8u);
    LCD_SetPixelIndex(5, 5, 0x1234);
    LCD_XorPixel(5, 5);
    EXPECT_EQ(LCD_GetPixelIndex(5, 5), 0xFFFF - 0x1234);
}

TEST_F(Drawing, OneBitBitmapStartsAtItsBitOffset)
{
    const uint16_t table[2] = {0x0000, 0xF800};  // clear black, set red
    // Bit offset 5: pixels from bits 2, 1, 0 of the first byte, then the second byte from bit 7.
    const uint8_t bits[2] = {0x05, 0x80};  // bits 2 and 0 set; then bit 7 set
    LCD_DrawBitmap(0, 0, 5, 1, 1, 2, bits, 5, table);
    EXPECT_EQ(LCD_GetPixelIndex(0, 0), 0xF800);
    EXPECT_EQ(LCD_GetPixelIndex(1, 0), 0x0000);
    EXPECT_EQ(LCD_GetPixelIndex(2, 0), 0xF800);
    EXPECT_EQ(LCD_GetPixelIndex(3, 0), 0xF800);
    EXPECT_EQ(LCD_GetPixelIndex(4, 0), 0x0000);
    EXPECT_EQ(LCD_GetPixelIndex(5, 0), 0xFFFF);  // beyond the bitmap: untouched white

    // The kit clips a bitmap that starts left of the display by moving the offset.
    Gui_Clear();
    const uint8_t row[1] = {0xA5};  // 1010 0101
    Gui_DrawBitmap(-3, 1, 8, 1, 1, 1, row, table);
    const uint16_t want[6] = {0x0000, 0x0000, 0xF800, 0x0000, 0xF800, 0xFFFF};  // bits 4..0
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(LCD_GetPixelIndex(x, 1), want[x]) << x;
}

TEST_F(Drawing, BitmapModesByDepth)
{
    const uint16_t table[2] = {0x0000, 0xF800};
    const uint8_t bits[1] = {0x80};
    Gui_SetDrawMode(GUI_DM_TRANS);
    LCD_DrawBitmap(0, 0, 2, 1, 1, 1, bits, 0, table);
    EXPECT_EQ(LCD_GetPixelIndex(0, 0), 0xF800);
    EXPECT_EQ(LCD_GetPixelIndex(1, 0), 0xFFFF);  // clear bit leaves the pixel

    Gui_SetDrawMode(GUI_DM_XOR | GUI_DM_TRANS);  // modes 1 and 3 invert set bits
    LCD_DrawBitmap(0, 1, 2, 1, 1, 1, bits, 0, table);
    EXPECT_EQ(LCD_GetPixelIndex(0, 1), 0x0000);
    EXPECT_EQ(LCD_GetPixelIndex(1, 1), 0xFFFF);

    // 16 bits, transparent: value 0 leaves the pixel; XOR is ignored.
    const uint8_t words[4] = {0x00, 0x00, 0x1F, 0x00};
    LCD_DrawBitmap(0, 2, 2, 1, 16, 4, words, 0, nullptr);
    EXPECT_EQ(LCD_GetPixelIndex(0, 2), 0xFFFF);
    EXPECT_EQ(LCD_GetPixelIndex(1, 2), 0x001F);

    // 4 bits through the colour table; without one the value itself is the colour.
    Gui_SetDrawMode(GUI_DM_NORMAL);
    const uint8_t nibbles[1] = {0x10};
    LCD_DrawBitmap(0, 3, 2, 1, 4, 1, nibbles, 0, table);
    EXPECT_EQ(LCD_GetPixelIndex(0, 3), 0xF800);
    EXPECT_EQ(LCD_GetPixelIndex(1, 3), 0x0000);
    LCD_DrawBitmap(0, 4, 2, 1, 4, 1, nibbles, 0, nullptr);
    EXPECT_EQ(LCD_GetPixelIndex(0, 4), 0x0001);

    // Other depths draw nothing.
    LCD_DrawBitmap(0, 5, 1, 1, 24, 3, words, 0, nullptr);
    EXPECT_EQ(LCD_GetPixelIndex(0, 5), 0xFFFF);
}

TEST_F(Drawing, FillsAreClippedToTheBuffer)
{
    Gui_SetColor(GUI_RED);
    Gui_FillRect(-10, -10, 10000, 5);
    EXPECT_EQ(LCD_GetPixelIndex(0, 0), 0xF800);
    EXPECT_EQ(LCD_GetPixelIndex(N - 1, 5), 0xF800);
    EXPECT_EQ(LCD_GetPixelIndex(0, 6), 0xFFFF);
    // The driver clips on its own, too, and ignores reversed rectangles.
    Gui_SetColor(GUI_GREEN);
    LCD_FillRect(N - 2, N - 2, N + 50, N + 50);
    LCD_FillRect(20, 20, 10, 30);
    LCD_DrawHLine(-5, N + 3, N + 9);
    EXPECT_EQ(LCD_GetPixelIndex(N - 1, N - 1), 0x07E0);
    EXPECT_EQ(LCD_GetPixelIndex(15, 25), 0xFFFF);
    EXPECT_EQ(LCD_GetPixelIndex(N, 0), 0);  // outside reads 0
    // A clip rectangle narrows drawing further.
    const GuiRect clip{100, 100, 109, 109};
    Gui_SetClipRect(&clip);
    Gui_FillRect(0, 0, 200, 200);
    Gui_SetClipRect(nullptr);
    EXPECT_EQ(LCD_GetPixelIndex(100, 100), 0x07E0);
    EXPECT_EQ(LCD_GetPixelIndex(110, 110), 0xFFFF);
    EXPECT_EQ(LCD_GetPixelIndex(99, 105), 0xFFFF);
}

TEST_F(Drawing, TextDrawsInTheForegroundAndAdvances)
{
    Gui_SetFont(&GuiFont_Prop24);
    Gui_SetColor(GUI_BLUE);
    Gui_SetTextMode(GUI_TM_NORMAL);
    const int width = Gui_GetStringDistX("Booting...");
    EXPECT_GT(width, 60);
    EXPECT_LT(width, 200);
    Gui_DispStringAt("Booting...", 220, 126);
    EXPECT_EQ(Gui_GetDispPosX(), 220 + width);
    int blue = 0, other = 0;
    for (int y = 120; y < 160; ++y)
        for (int x = 210; x < 220 + width + 10; ++x) {
            const uint16_t c = LCD_GetPixelIndex(x, y);
            if (c == 0x001F)
                ++blue;
            else if (c != 0xFFFF)
                ++other;
            if (y < 126 || y >= 150 || x < 220 || x >= 220 + width) {
                ASSERT_EQ(c, 0xFFFF) << x << "," << y;  // nothing outside the text's cells
            }
        }
    EXPECT_GT(blue, 100);
    EXPECT_EQ(other, 0);
    // Magnified glyphs cover twice the width; codes outside the font draw nothing.
    GuiFont big = GuiFont_Prop16;
    big.xMag = big.yMag = 2;
    Gui_SetFont(&big);
    EXPECT_EQ(Gui_GetCharDistX('W'), 2 * GuiFont_Prop16.prop->chars['W' - 0x20].xDist);
    EXPECT_EQ(Gui_GetCharDistX(0x7F), 0);
    EXPECT_EQ(Gui_GetFontSizeY(), 32);
}

// A line style's pattern along a line, '1' for a drawn pixel; and its run across the corner of
// a polyline.
TEST_F(Drawing, LineStylesDrawTheirPatternsAndAPolylineRunsItOnAcrossItsCorners)
{
    struct Case {
        int style;
        const char *pixels;  // 14 pixels from the start of the line
    };
    const Case cases[] = {
        {GUI_LS_SOLID, "11111111111111"},      {GUI_LS_DASH, "11110011110011"},
        {GUI_LS_DOT, "10010010010010"},        {GUI_LS_DASHDOT, "11110010011110"},
        {GUI_LS_DASHDOTDOT, "11110010010011"}, {9, "11111111111111"},  // unknown: solid
    };
    Gui_SetColor(GUI_BLACK);
    auto row = [](int x, int y, int dx, int dy) {
        std::string out;
        for (int i = 0; i < 14; ++i)
            out += px(x + i * dx, y + i * dy) == 0 ? '1' : '0';
        return out;
    };
    int y = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(Gui_SetLineStyle(c.style), GUI_LS_SOLID);
        Gui_DrawLine(20, y, 33, y);             // left to right
        Gui_DrawLine(100, y + 13, 100, y);      // up: the pattern starts at the line's start
        Gui_DrawLine(200, y, 213, y + 13);      // diagonal
        EXPECT_EQ(Gui_SetLineStyle(GUI_LS_SOLID), c.style);
        EXPECT_EQ(row(20, y, 1, 0), c.pixels);
        EXPECT_EQ(row(100, y + 13, 0, -1), c.pixels);
        EXPECT_EQ(row(200, y, 1, 1), c.pixels);
        y += 20;
    }

    // Dashes along (300, 10) - (305, 10) - (305, 18): the corner pixel is drawn once and the
    // pattern goes on down the second line.
    const GuiPoint corner[] = {{0, 0}, {5, 0}, {5, 8}};
    Gui_SetLineStyle(GUI_LS_DASH);
    Gui_DrawPolyLine(corner, 3, 300, 10);
    Gui_SetLineStyle(GUI_LS_SOLID);
    std::string along;
    for (int x = 300; x <= 305; ++x)
        along += px(x, 10) == 0 ? '1' : '0';
    for (int y2 = 11; y2 <= 18; ++y2)
        along += px(305, y2) == 0 ? '1' : '0';
    EXPECT_EQ(along, "11110011110011");
    // A single point is a pixel; no point draws nothing.
    const GuiPoint one[] = {{7, 7}};
    Gui_DrawPolyLine(one, 1, 400, 400);
    EXPECT_EQ(px(407, 407), 0u);
    Gui_DrawPolyLine(nullptr, 3);
}

TEST_F(Drawing, TheLineStyleBelongsToTheDrawingThread)
{
    Gui_SetColor(GUI_BLACK);
    Gui_SetLineStyle(GUI_LS_DOT);
    std::thread other([] {
        Gui_SetColor(GUI_BLACK);
        EXPECT_EQ(Gui_GetLineStyle(), GUI_LS_SOLID);
        Gui_DrawLine(10, 300, 20, 300);
    });
    other.join();
    for (int x = 10; x <= 20; ++x)
        EXPECT_EQ(px(x, 300), 0u) << x;
    EXPECT_EQ(Gui_GetLineStyle(), GUI_LS_DOT);
    Gui_SetLineStyle(GUI_LS_SOLID);
}

TEST_F(Drawing, GuiLockIsRecursivePerThread)
{
    EXPECT_EQ(Gui_LockCount(), 0);
    Gui_Lock();
    Gui_Lock();
    EXPECT_EQ(Gui_LockCount(), 2);
    Gui_Unlock();
    EXPECT_EQ(Gui_LockCount(), 1);
    Gui_Unlock();
    EXPECT_EQ(Gui_LockCount(), 0);
    Gui_Unlock();  // one leave too many changes nothing
    EXPECT_EQ(Gui_LockCount(), 0);
}

}  // namespace
