// The glyph sections of the panel font file "Firmware/HZ.bin", in file order: each a dense array
// of 1-bit glyphs of one size (rows of whole bytes, most significant bit leftmost). Shared by the
// runtime's fonts and the build tool that writes the file.
#pragma once

#include <cstdint>

struct HzFontSection {
    const char *name;
    uint8_t width;
    uint8_t height;
    uint8_t bytesPerRow;
    uint16_t glyphs;
    uint8_t firstRow;  // two-byte sections: the GB2312 row of glyph 0 (0xA1 or 0xB0); ASCII: 0
};

constexpr int HZ_SECTION_COUNT = 8;
inline constexpr HzFontSection HzFont_SectionTable[HZ_SECTION_COUNT] = {
    {"ASC6x12.bin", 6, 12, 1, 95, 0},
    {"ASC8x16.bin", 8, 16, 1, 95, 0},
    {"ASC12x24.bin", 12, 24, 2, 95, 0},
    {"ASC24x48.bin", 24, 48, 3, 95, 0},
    {"HZ12x12.bin", 12, 12, 2, 8178, 0xA1},  // GB2312 rows 0xA1..0xF7
    {"HZ16x16.bin", 16, 16, 2, 8363, 0xA1},
    {"HZ24x24.bin", 24, 24, 3, 6768, 0xB0},  // the Chinese rows 0xB0..0xF7 only
    {"HZ48x48.bin", 48, 48, 6, 6768, 0xB0},
};
