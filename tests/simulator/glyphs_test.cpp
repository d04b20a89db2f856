// Every printable ASCII glyph of the panel's fonts against FreeType's rendering of the outline
// font it was made from: the panel glyph must be the whole reference glyph, not a cut of it. A
// glyph cut at its cell's edge reads as another letter ("O" as "C") or vanishes ("_"), and the
// panel then shows another text than the editor. The reference size is searched, not assumed:
// one pixel size per font must give every glyph exactly.
#include "guifonts.h"
#include "hzfont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A 1-bit picture cut to its ink; empty when it has none.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<bool> bits;

    bool operator==(const Ink &o) const
    {
        return width == o.width && height == o.height && bits == o.bits;
    }
};

template <typename Pixel>
Ink cropInk(int w, int h, Pixel pixel)
{
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixel(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    Ink ink;
    if (x1 < 0)
        return ink;
    ink.width = x1 - x0 + 1;
    ink.height = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            ink.bits.push_back(pixel(x, y));
    return ink;
}

Ink rowsInk(const uint8_t *rows, int w, int h, int bytesPerRow)
{
    return cropInk(w, h, [&](int x, int y) {
        return (rows[y * bytesPerRow + x / 8] >> (7 - x % 8)) & 1;
    });
}

class Reference {
public:
    explicit Reference(const char *path)
    {
        ok_ = FT_Init_FreeType(&lib_) == 0 && FT_New_Face(lib_, path, 0, &face_) == 0;
    }
    ~Reference()
    {
        if (face_)
            FT_Done_Face(face_);
        if (lib_)
            FT_Done_FreeType(lib_);
    }
    bool ok() const { return ok_; }

    // The glyph of code c at a pixel size, as FreeType draws it in one bit per pixel.
    Ink glyph(int size, unsigned c)
    {
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(size));
        if (FT_Load_Char(face_, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            return {};
        const FT_Bitmap &bm = face_->glyph->bitmap;
        return cropInk(int(bm.width), int(bm.rows), [&](int x, int y) {
            return (bm.buffer[y * bm.pitch + x / 8] >> (7 - x % 8)) & 1;
        });
    }

    // The advance of a text at a pixel size, in whole pixels per glyph as the kit adds them.
    int advance(int size, const char *text)
    {
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(size));
        int sum = 0;
        for (; *text; ++text)
            if (FT_Load_Char(face_, FT_ULong(*text), FT_LOAD_DEFAULT) == 0)
                sum += int((face_->glyph->advance.x + 32) >> 6);
        return sum;
    }

private:
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
    bool ok_ = false;
};

constexpr unsigned kFirst = 0x21;  // the blank has no ink to compare
constexpr unsigned kLast = 0x7E;

// The pixel size at which the reference draws every glyph exactly as the font holds it, or 0;
// `glyphOf` gives the font's glyph of a code. The glyphs that no size gives whole are reported.
template <typename GlyphOf>
int matchingSize(Reference &ref, int cellHeight, GlyphOf glyphOf, std::string &misses)
{
    std::string bestMisses;
    int bestCount = -1;
    for (int size = 4; size <= cellHeight * 2; ++size) {
        std::string missed;
        int count = 0;
        for (unsigned c = kFirst; c <= kLast; ++c) {
            const Ink panel = glyphOf(c);
            if (panel == ref.glyph(size, c))
                ++count;
            else
                missed += char(c);
        }
        if (missed.empty())
            return size;
        if (count > bestCount) {
            bestCount = count;
            bestMisses = missed;
        }
    }
    misses = bestMisses;
    return 0;
}

struct AsciiSection {
    const char *name;
    int width;
    int height;
};

TEST(PanelGlyphs, EveryAsciiGlyphOfThePanelFontFileIsWhole)
{
    std::ifstream f(TVN_HZ_FONT_FILE, std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(f),
                                    std::istreambuf_iterator<char>()};
    ASSERT_EQ(file.size(), HzFont_FileSize());
    Reference ref(TVN_FONT_MONO);
    ASSERT_TRUE(ref.ok());
    const AsciiSection sections[] = {
        {"ASC6x12.bin", 6, 12}, {"ASC8x16.bin", 8, 16}, {"ASC12x24.bin", 12, 24},
        {"ASC24x48.bin", 24, 48}};
    for (const AsciiSection &s : sections) {
        SCOPED_TRACE(s.name);
        uint32_t start = 0;
        const HzFontSection *section = HzFont_FindSection(s.name, &start);
        ASSERT_NE(section, nullptr);
        const int bytesPerRow = section->bytesPerRow;
        auto glyphOf = [&](unsigned c) {
            const size_t at = start + size_t(c - 0x20) * size_t(bytesPerRow * s.height);
            return rowsInk(file.data() + at, s.width, s.height, bytesPerRow);
        };
        std::string misses;
        const int size = matchingSize(ref, s.height, glyphOf, misses);
        EXPECT_GT(size, 0) << "cut or changed glyphs: " << misses;
        // The letters are drawn at a size that reads in the cell, not shrunk out of sight.
        EXPECT_GE(glyphOf('H').height * 2, s.height);
        for (unsigned c = kFirst; c <= kLast; ++c)
            EXPECT_GT(glyphOf(c).width, 0) << "no ink for '" << char(c) << "'";
    }
}

struct KitFont {
    const GuiFont *font;
    const char *name;
    const char *outline;
};

TEST(PanelGlyphs, EveryGlyphOfTheKitFontsIsWhole)
{
    const KitFont fonts[] = {
        {&GuiFont_Prop10, "Prop10", TVN_FONT_SANS}, {&GuiFont_Prop12, "Prop12", TVN_FONT_SANS},
        {&GuiFont_Prop13, "Prop13", TVN_FONT_SANS}, {&GuiFont_Prop15, "Prop15", TVN_FONT_SANS},
        {&GuiFont_Prop16, "Prop16", TVN_FONT_SANS}, {&GuiFont_Prop20, "Prop20", TVN_FONT_SANS},
        {&GuiFont_Prop24, "Prop24", TVN_FONT_SANS}, {&GuiFont_Prop32, "Prop32", TVN_FONT_SANS},
        {&GuiFont_Prop33, "Prop33", TVN_FONT_SANS}, {&GuiFont_Prop40, "Prop40", TVN_FONT_SANS},
        {&GuiFont_Prop48, "Prop48", TVN_FONT_SANS}, {&GuiFont_Prop64, "Prop64", TVN_FONT_SANS},
        {&GuiFont_Prop96, "Prop96", TVN_FONT_SANS},
        {&GuiFont_Bold16, "Bold16", TVN_FONT_SANS_BOLD},
        {&GuiFont_Bold24, "Bold24", TVN_FONT_SANS_BOLD},
        {&GuiFont_Bold32, "Bold32", TVN_FONT_SANS_BOLD},
        {&GuiFont_Bold40, "Bold40", TVN_FONT_SANS_BOLD},
        {&GuiFont_Bold48, "Bold48", TVN_FONT_SANS_BOLD},
        {&GuiFont_Bold64, "Bold64", TVN_FONT_SANS_BOLD},
        {&GuiFont_Bold95, "Bold95", TVN_FONT_SANS_BOLD},
    };
    for (const KitFont &k : fonts) {
        SCOPED_TRACE(k.name);
        Reference ref(k.outline);
        ASSERT_TRUE(ref.ok());
        const GuiFontProp *prop = k.font->prop;
        ASSERT_NE(prop, nullptr);
        ASSERT_LE(prop->first, kFirst);
        ASSERT_GE(prop->last, kLast);
        auto glyphOf = [&](unsigned c) {
            const GuiCharInfo &ci = prop->chars[c - prop->first];
            return rowsInk(ci.data, ci.xSize, k.font->ySize, ci.bytesPerLine);
        };
        std::string misses;
        EXPECT_GT(matchingSize(ref, k.font->ySize, glyphOf, misses), 0)
            << "cut or changed glyphs: " << misses;
    }
}

// The editor draws an item's text in the outline at a pixel size of the item's font size; the
// panel's kit font of that height must draw the same digits, which numeric displays show, as
// high to within a line (6 % for the large ones) and no narrower than 90 % of that: the cell
// also holds the descenders.
TEST(PanelGlyphs, KitFontsDrawDigitsAsLargeAsTheEditorAtTheirHeight)
{
    const KitFont fonts[] = {
        {&GuiFont_Prop16, "Prop16", TVN_FONT_SANS},     {&GuiFont_Prop24, "Prop24", TVN_FONT_SANS},
        {&GuiFont_Prop32, "Prop32", TVN_FONT_SANS},     {&GuiFont_Prop48, "Prop48", TVN_FONT_SANS},
        {&GuiFont_Bold16, "Bold16", TVN_FONT_SANS_BOLD}, {&GuiFont_Bold24, "Bold24", TVN_FONT_SANS_BOLD},
        {&GuiFont_Bold32, "Bold32", TVN_FONT_SANS_BOLD}, {&GuiFont_Bold48, "Bold48", TVN_FONT_SANS_BOLD},
    };
    for (const KitFont &k : fonts) {
        SCOPED_TRACE(k.name);
        Reference ref(k.outline);
        ASSERT_TRUE(ref.ok());
        const GuiFontProp *prop = k.font->prop;
        int panelHeight = 0, panelAdvance = 0, editorHeight = 0;
        for (unsigned c = '0'; c <= '9'; ++c) {
            const GuiCharInfo &ci = prop->chars[c - prop->first];
            panelHeight = std::max(panelHeight, rowsInk(ci.data, ci.xSize, k.font->ySize, ci.bytesPerLine).height);
            panelAdvance += ci.xDist;
            editorHeight = std::max(editorHeight, ref.glyph(k.font->ySize, c).height);
        }
        EXPECT_GE(panelHeight, editorHeight - std::max(1, editorHeight * 6 / 100))
            << panelHeight << " against " << editorHeight;
        EXPECT_GE(panelAdvance * 10, ref.advance(k.font->ySize, "0123456789") * 9);
    }
}

}  // namespace
