/*
 * Checks the pixel fonts first as arithmetic and then as pixels. The layout tests hold the section
 * table against the size of the font file and turn character codes into glyph indexes. The drawing
 * tests link that file into a working directory, print text through the installed decoder and
 * compare the frame with bits taken from the font, so a wrong offset, width or magnification shows
 * up as a differing pixel. Font, colours, text mode and decoder are shared state, so the fixture
 * sets them before a drawing test runs.
 */
#include "compiledwriter.h"
#include "flashblock.h"
#include "guifonts.h"
#include "hzfont.h"
#include "simtestgui.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

const uint32_t kWhite = LCD_Expand565(0xFFFF);
const uint32_t kBlack = 0;

const HzFontSection &section(const char *name)
{
    const HzFontSection *s = HzFont_FindSection(name, nullptr);
    EXPECT_NE(s, nullptr) << name;
    return *s;
}

// The first text byte goes into the low half, as a little-endian read of two text bytes gives it:
// gb(0xB0, 0xA1) is 0xA1B0.
uint16_t gb(uint8_t first, uint8_t second)
{
    return uint16_t(second << 8 | first);
}

TEST(HzFontLayout, SectionsAndTheGeneratedFile)
{
    // A length is glyphs times bytes per glyph, with rows padded to whole bytes. The first section
    // has 95 glyphs of 12 one-byte rows, 1140; the seventh has 72 * 94 = 6768 glyphs of 24
    // three-byte rows, 487296.
    const uint32_t lengths[8] = {1140, 1520, 4560, 13680, 196272, 267616, 487296, 1949184};
    uint32_t start = 0;
    for (int i = 0; i < HZ_SECTION_COUNT; ++i) {
        SCOPED_TRACE(HzFont_SectionTable[i].name);
        EXPECT_EQ(HzFont_SectionLength(HzFont_SectionTable[i]), lengths[i]);
        uint32_t found = 0;
        EXPECT_EQ(HzFont_FindSection(HzFont_SectionTable[i].name, &found), &HzFont_SectionTable[i]);
        EXPECT_EQ(found, start);
        // Sections lie back to back, so the running sum is the start offset of the next one.
        start += lengths[i];
    }
    EXPECT_EQ(HzFont_FileSize(), 2921268u);
    // Opened at its end, the stream reports the file size as its position.
    std::ifstream f(TVN_HZ_FONT_FILE, std::ios::binary | std::ios::ate);
    ASSERT_TRUE(f.good());
    EXPECT_EQ(uint32_t(f.tellg()), HzFont_FileSize());
    // Found by the first four characters of the name.
    EXPECT_EQ(HzFont_FindSection("HZ24", nullptr), &HzFont_SectionTable[6]);
    EXPECT_EQ(HzFont_FindSection("XX", nullptr), nullptr);
}

struct IndexCase {
    const char *section;
    uint16_t code;
    int index;
};

TEST(HzFontLayout, GlyphIndexAndItsBounds)
{
    // A two-byte code maps to (first - start row) * 94 + (second - 0xA1). The 12 and 16 pixel
    // sections start at row 0xA1, so B0 A1 is 15 * 94 = 1410; the larger ones start at row 0xB0,
    // where the same character is 0. The last 12 pixel glyph is 86 * 94 + 93 = 8177.
    const IndexCase cases[] = {
        {"ASC8x16.bin", ' ', 0},
        {"ASC8x16.bin", '~', 94},
        {"ASC8x16.bin", 0x7F, -1},
        {"ASC8x16.bin", 0x1F, -1},
        {"HZ12x12.bin", gb(0xB0, 0xA1), 1410},
        {"HZ24x24.bin", gb(0xB0, 0xA1), 0},
        {"HZ48x48.bin", gb(0xB0, 0xA1), 0},
        {"HZ16x16.bin", gb(0xA1, 0xA1), 0},
        {"HZ24x24.bin", gb(0xA1, 0xA1), -1},  // symbol rows lie below the 24-pixel section
        {"HZ12x12.bin", gb(0xF7, 0xFE), 8177},
        {"HZ12x12.bin", gb(0xF8, 0xA1), -1},
        {"HZ12x12.bin", gb(0xFE, 0xFE), -1},
        {"HZ16x16.bin", gb(0xF9, 0xA1 + 90), 8362},
        {"HZ16x16.bin", gb(0xF9, 0xA1 + 91), -1},
        {"HZ16x16.bin", gb(0xFE, 0xFE), -1},
        {"HZ24x24.bin", gb(0xF8, 0xA1), -1},
        {"HZ48x48.bin", gb(0xFE, 0xFE), -1},
        {"HZ16x16.bin", gb(0xB0, 0xFF), -1},
        {"HZ16x16.bin", gb(0xB0, 0xA0), -1},
        {"HZ16x16.bin", gb(0x90, 0xB0), -1},
    };
    for (const IndexCase &c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + std::to_string(c.code));
        EXPECT_EQ(HzFont_GlyphIndex(section(c.section), c.code), c.index);
    }
}

TEST(HzFontLayout, SelectBySize)
{
    startSimGui(480, 272, true);
    const int sizes[] = {12, 16, 24, 48, 64, 96, 192};
    const GuiFont *fonts[] = {&HzFont_12, &HzFont_16, &HzFont_24, &HzFont_48,
                              &HzFont_64, &HzFont_96, &HzFont_192};
    for (int i = 0; i < 7; ++i) {
        Font_SelectBySize(sizes[i]);
        EXPECT_EQ(Gui_GetFont(), fonts[i]);
    }
    // No font is 20 pixels high, so the choice falls back to the 16 pixel one.
    Font_SelectBySize(20);
    EXPECT_EQ(Gui_GetFont(), &HzFont_16);
    // Labels get the proportional font at 20 and also at 64, although a 64 pixel font exists.
    Font_SelectLabelBySize(20);
    EXPECT_EQ(Gui_GetFont(), &GuiFont_Prop16);
    Font_SelectLabelBySize(64);
    EXPECT_EQ(Gui_GetFont(), &GuiFont_Prop16);
    Font_SelectLabelBySize(24);
    EXPECT_EQ(Gui_GetFont(), &HzFont_24);
    EXPECT_EQ(Gui_GetFontSizeY(), 24);
    Font_SelectBySize(64);
    EXPECT_EQ(Gui_GetFontSizeY(), 64);
    // The 64 pixel font is the 16 pixel one times 4, so an ASCII cell is 8 * 4 wide and a Chinese
    // one 16 * 4.
    EXPECT_EQ(HzFont_GetCharWidth('A'), 32);
    EXPECT_EQ(HzFont_GetCharWidth(gb(0xB0, 0xA1)), 64);
    EXPECT_EQ(HzFont_GetCharWidth(0x0100), 0);
}

class HzFontDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startSimGui(480, 272, true);
        dir.linkFont();
        Gui_SetColor(GUI_BLACK);
        // Must come before Gui_Clear, which paints with the background colour; the tests take
        // untouched pixels to be white.
        Gui_SetBkColor(GUI_WHITE);
        Gui_SetTextMode(GUI_TM_NORMAL);
        Gui_Clear();
        HzFont_InstallDecoder();
    }

    // The decoder is global and would otherwise stay installed for later tests.
    void TearDown() override { Gui_SetTextDecoder(nullptr); }

    // The glyph's bit (x, y) as the file holds it.

    // Every pixel of the cell at (x0, y0) matches the glyph, magnified.
    void expectGlyphAt(const char *name, int index, int x0, int y0, int mag = 1)
    {
        const HzFontSection &s = section(name);
        int black = 0;
        for (int y = 0; y < s.height * mag; ++y)
            for (int x = 0; x < s.width * mag; ++x) {
                // Integer division lets mag by mag pixels share one glyph bit: with mag 4, x from
                // 4 to 7 reads bit 1.
                const bool on = fontGlyphBit(name, index, x / mag, y / mag);
                black += on;
                ASSERT_EQ(framePixel(x0 + x, y0 + y), on ? kBlack : kWhite)
                    << name << " " << index << " at " << x << "," << y;
            }
        // A blank glyph would match an empty screen, so at least one black pixel is required.
        EXPECT_GT(black, 0) << "the glyph is blank";
    }

    SimWorkDir dir;
};

TEST_F(HzFontDrawTest, ChineseAndAsciiInBothFonts)
{
    Font_SelectBySize(16);
    // The literal is split because a hex escape takes in every hex digit after it, and 'b' is one.
    // The cells are 8, 16 and 8 wide, so x goes from 10 to 18, 34 and 42.
    Gui_DispStringAt("A\xb0\xa1" "b", 10, 20);
    expectGlyphAt("ASC8x16.bin", 'A' - 0x20, 10, 20);
    expectGlyphAt("HZ16x16.bin", 15 * 94, 18, 20);
    expectGlyphAt("ASC8x16.bin", 'b' - 0x20, 34, 20);
    EXPECT_EQ(Gui_GetDispPosX(), 42);

    Font_SelectBySize(24);
    Gui_DispStringAt("\xb0\xa1" "Z", 100, 100);
    expectGlyphAt("HZ24x24.bin", 0, 100, 100);
    expectGlyphAt("ASC12x24.bin", 'Z' - 0x20, 124, 100);
    EXPECT_EQ(Gui_GetStringDistX("\xb0\xa1" "Z"), 36);
}

TEST_F(HzFontDrawTest, MagnifiedAndReversedText)
{
    Font_SelectBySize(64);
    Gui_DispStringAt("\xb0\xa1", 0, 0);
    expectGlyphAt("HZ16x16.bin", 15 * 94, 0, 0, 4);

    Gui_Clear();
    Font_SelectBySize(12);
    // Reverse mode swaps the colours: set bits turn white and the rest of the cell black.
    Gui_SetTextMode(GUI_TM_REV);
    Gui_DispStringAt("H", 200, 200);
    const HzFontSection &s = section("ASC6x12.bin");
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            ASSERT_EQ(framePixel(200 + x, 200 + y),
                      fontGlyphBit("ASC6x12.bin", 'H' - 0x20, x, y) ? kWhite : kBlack);
}

TEST_F(HzFontDrawTest, CodesWithoutGlyphDrawNothing)
{
    Font_SelectBySize(24);
    // A symbol-row character (below the 24-pixel section), first bytes past the section, and a
    // lead byte whose second byte is the end of the text.
    Gui_DispStringAt("\xa1\xa1\xf8\xa1\xfe\xfe\xb0", 0, 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(framePixel(x, y), kWhite) << x << "," << y;
}

TEST_F(HzFontDrawTest, MissingFontFileDrawsWithoutReadingAnything)
{
    dir.remove("Firmware/HZ.bin");
    // The buffer outlives a test, so bits of a glyph read earlier could be drawn from it if it
    // were not cleared.
    std::memset(HzFont_GlyphBuffer, 0, sizeof HzFont_GlyphBuffer);
    Font_SelectBySize(16);
    Gui_DispStringAt("\xb0\xa1", 0, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(framePixel(x, y), kWhite);
}

}  // namespace
