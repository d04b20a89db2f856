/*
 * Gives the geometry of each glyph section; a glyph takes height x bytesPerRow bytes, so the first
 * section is 12 x 1 x 95 = 1140 bytes.
 */
#include "hzfontsections.h"

const HzFontSection HzFont_SectionTable[HZ_SECTION_COUNT] = {
    {"ASC6x12.bin", 6, 12, 1, 95, 0},
    {"ASC8x16.bin", 8, 16, 1, 95, 0},
    {"ASC12x24.bin", 12, 24, 2, 95, 0},
    {"ASC24x48.bin", 24, 48, 3, 95, 0},
    {"HZ12x12.bin", 12, 12, 2, 8178, 0xA1},  // GB2312 rows 0xA1..0xF7
    {"HZ16x16.bin", 16, 16, 2, 8363, 0xA1},
    {"HZ24x24.bin", 24, 24, 3, 6768, 0xB0},  // the Chinese rows 0xB0..0xF7 only
    {"HZ48x48.bin", 48, 48, 6, 6768, 0xB0},
};
