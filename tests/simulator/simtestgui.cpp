/*
 * Writes the simulator's frame buffer out as a picture and reads glyph bits straight from the font
 * file's bytes. The font file is read on first use and kept for later lookups.
 */
#include "simtestgui.h"

#include "hzfont.h"

#include <cstdio>
#include <fstream>
#include <iterator>

void saveFrame(const std::string &path, int w, int h)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = framePixel(x, y);
            const unsigned char rgb[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
            std::fwrite(rgb, 1, 3, f);
        }
    std::fclose(f);
}

const std::vector<uint8_t> &fontFileBytes()
{
    static const std::vector<uint8_t> bytes = [] {
        std::ifstream f(TVN_HZ_FONT_FILE, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f),
                                    std::istreambuf_iterator<char>());
    }();
    return bytes;
}

bool fontGlyphBit(const char *section, int index, int x, int y)
{
    uint32_t start = 0;
    const HzFontSection *s = HzFont_FindSection(section, &start);
    // With 2 bytes per row and height 16, pixel (9, 3) of glyph 2 is in byte start + 64 + 6 + 1.
    // Its bit is 7 - 1 = 6, as the leftmost pixel is the top bit.
    const size_t at = start + size_t(index) * s->bytesPerRow * s->height +
                      size_t(y) * s->bytesPerRow + size_t(x / 8);
    return (fontFileBytes().at(at) >> (7 - x % 8)) & 1;
}
