// Build-time tool: writes the panel's font file "HZ.bin", eight 1-bit glyph sections back to
// back (ASCII 6x12, 8x16, 12x24, 24x48, then GB2312 12x12, 16x16, 24x24, 48x48), rows of whole
// bytes with the most significant bit leftmost.
//
//   hzgen OUT.bin BITMAP12 BITMAP16 CJK_OUTLINE LATIN_MONO
//
// BITMAP12 and BITMAP16 are bitmap fonts with 12- and 16-pixel strikes for the Chinese glyphs of
// those sizes; the 24- and 48-pixel Chinese sections are rendered with FreeType from the CJK
// outline. Every ASCII section comes from the monospaced Latin outline, at the largest size at
// which each of its glyphs lies whole inside the half-width cell: the bitmap fonts' Latin glyphs
// are proportional and wider than the cell, and a cut glyph reads as another letter ("O" as
// "C") or vanishes ("_"). A code without a glyph stays blank.
#include <ft2build.h>
#include FT_FREETYPE_H

#include "hzfontsections.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The face that draws each section: 0 the 12-pixel bitmap font, 1 the 16-pixel one, 2 the CJK
// outline, 3 the Latin outline.
const int kSectionFace[HZ_SECTION_COUNT] = {3, 3, 3, 3, 0, 1, 2, 2};

constexpr uint32_t kFirstAscii = 0x20;
constexpr uint32_t kLastAscii = 0x7E;

struct Face {
    FT_Face face = nullptr;
    bool bitmap = false;
};

// Sets the face up for a cell; returns the baseline row.
int prepare(const Face &f, int cellW, int cellH, bool wide)
{
    if (f.bitmap) {
        int best = 0;
        for (int i = 0; i < f.face->num_fixed_sizes; ++i)
            if (std::abs(f.face->available_sizes[i].height - cellH) <
                std::abs(f.face->available_sizes[best].height - cellH))
                best = i;
        FT_Select_Size(f.face, best);
        const int asc = int(f.face->size->metrics.ascender >> 6);
        const int desc = int(-(f.face->size->metrics.descender >> 6));
        return asc + (cellH - asc - desc) / 2;
    }
    if (wide) {
        // Chinese glyphs fill their em square: one em per cell, the baseline where the face's
        // ascender would put it in a line of ascender plus descender.
        FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(cellH));
        const double asc = f.face->ascender;
        const double total = f.face->ascender - f.face->descender;
        return total > 0 ? int(cellH * asc / total + 0.5) : cellH * 7 / 8;
    }
    // The largest pixel size at which every printable glyph, drawn on one baseline, lies whole
    // inside the cell: its ink (not only the face's nominal ascender and descender) and its
    // advance.
    for (int size = cellH; size > 4; --size) {
        FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(size));
        int above = 0, below = 0;
        bool fits = true;
        for (uint32_t c = kFirstAscii; fits && c <= kLastAscii; ++c) {
            if (FT_Load_Char(f.face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
                continue;
            const FT_GlyphSlot g = f.face->glyph;
            const int advance = int((g->advance.x + 32) >> 6);
            fits = advance <= cellW && int(g->bitmap.width) <= cellW;
            if (g->bitmap.rows > 0) {
                above = std::max(above, g->bitmap_top);
                below = std::max(below, int(g->bitmap.rows) - g->bitmap_top);
            }
        }
        if (fits && above + below <= cellH)
            return above + (cellH - above - below) / 2;
    }
    return cellH * 3 / 4;
}

void renderGlyph(const Face &f, uint32_t codepoint, const HzFontSection &s, int baseline,
                 std::vector<uint8_t> &out)
{
    const int bytesPerRow = (s.width + 7) / 8;
    std::vector<uint8_t> cell(size_t(bytesPerRow) * s.height, 0);
    if (codepoint && FT_Get_Char_Index(f.face, codepoint) != 0 &&
        FT_Load_Char(f.face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        const FT_GlyphSlot g = f.face->glyph;
        const FT_Bitmap &bm = g->bitmap;
        // Centre the glyph in its cell horizontally when it is narrower than the cell; a glyph
        // that reaches past either side of its advance is moved in rather than cut.
        const int advance = int((g->advance.x + 32) >> 6);
        const int shift = advance < s.width ? (s.width - advance) / 2 : 0;
        int left = shift + (g->bitmap_left > 0 ? g->bitmap_left : 0);
        if (left + int(bm.width) > s.width)
            left = std::max(0, s.width - int(bm.width));
        for (unsigned r = 0; r < bm.rows; ++r) {
            const int y = baseline - g->bitmap_top + int(r);
            if (y < 0 || y >= s.height)
                continue;
            for (unsigned c = 0; c < bm.width; ++c) {
                const int x = left + int(c);
                if (x < 0 || x >= s.width)
                    continue;
                const uint8_t *row = bm.buffer + long(r) * bm.pitch;
                const bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[c / 8] >> (7 - c % 8)) & 1
                                                                    : row[c] > 127;
                if (on)
                    cell[size_t(y) * bytesPerRow + size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
            }
        }
    }
    out.insert(out.end(), cell.begin(), cell.end());
}

uint32_t gbToUnicode(iconv_t cd, int first, int second)
{
    char in[2] = {char(first), char(second)};
    uint32_t u = 0;
    char *ip = in;
    char *op = reinterpret_cast<char *>(&u);
    size_t il = 2, ol = 4;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || ol != 0)
        return 0;
    return u;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: hzgen OUT.bin BITMAP12 BITMAP16 CJK_OUTLINE LATIN_MONO\n");
        return 2;
    }
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) {
        std::fprintf(stderr, "hzgen: FreeType does not start\n");
        return 1;
    }
    Face faces[4];
    for (int i = 0; i < 4; ++i) {
        if (FT_New_Face(lib, argv[2 + i], 0, &faces[i].face)) {
            std::fprintf(stderr, "hzgen: cannot open %s\n", argv[2 + i]);
            return 1;
        }
        faces[i].bitmap = !FT_IS_SCALABLE(faces[i].face) && FT_HAS_FIXED_SIZES(faces[i].face);
        FT_Select_Charmap(faces[i].face, FT_ENCODING_UNICODE);
    }
    iconv_t cd = iconv_open("UTF-32LE", "GB2312");
    if (cd == iconv_t(-1)) {
        std::fprintf(stderr, "hzgen: no GB2312 conversion\n");
        return 1;
    }
    std::vector<uint8_t> out;
    for (int k = 0; k < HZ_SECTION_COUNT; ++k) {
        const HzFontSection &s = HzFont_SectionTable[k];
        const Face &f = faces[kSectionFace[k]];
        const int baseline = prepare(f, s.width, s.height, s.firstRow != 0);
        for (int i = 0; i < s.glyphs; ++i) {
            uint32_t cp;
            if (s.firstRow == 0)
                cp = kFirstAscii + uint32_t(i);
            else
                cp = gbToUnicode(cd, s.firstRow + i / 94, 0xA1 + i % 94);
            renderGlyph(f, cp, s, baseline, out);
        }
    }
    iconv_close(cd);
    FILE *file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size()) {
        std::fprintf(stderr, "hzgen: cannot write %s\n", argv[1]);
        if (file)
            std::fclose(file);
        return 1;
    }
    std::fclose(file);
    return 0;
}
