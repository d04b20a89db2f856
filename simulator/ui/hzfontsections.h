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
extern const HzFontSection HzFont_SectionTable[HZ_SECTION_COUNT];
