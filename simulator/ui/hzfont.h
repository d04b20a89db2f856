// The panel's fonts: ASCII and GB2312 glyphs read on demand from "Firmware/HZ.bin", eight 1-bit
// glyph sections back to back, plugged into the graphics kit as a font type of its own. Texts are
// 8-bit strings: ASCII one byte, GB2312 two bytes.
#pragma once

#include "gui.h"
#include "hzfontsections.h"

#include <cstdint>

constexpr uint16_t HZ_FONT_BLOCK = 980;
constexpr uint32_t HZ_GLYPH_BUFFER_SIZE = 1024;

uint32_t HzFont_SectionLength(const HzFontSection &section);
uint32_t HzFont_FileSize();  // the sum of the section lengths
// The section whose name starts with the first four characters of name; nullptr when none.
const HzFontSection *HzFont_FindSection(const char *name, uint32_t *start);

// The seven fonts by nominal size.
extern const GuiFont HzFont_12;
extern const GuiFont HzFont_16;
extern const GuiFont HzFont_24;
extern const GuiFont HzFont_48;
extern const GuiFont HzFont_64;
extern const GuiFont HzFont_96;
extern const GuiFont HzFont_192;

// The decoding of 8-bit texts: a byte below 0x80 is one character; a byte of 0x80 or more starts
// a two-byte code (second byte x 256 + first byte), which takes two bytes when the first is above
// 0xA0. Installed in the kit by HzFont_InstallDecoder.
extern const GuiTextDecoder HzFont_TextDecoder;
void HzFont_InstallDecoder();

void Font_SelectBySize(int size);       // 12, 16, 24, 48, 64, 96, 192; any other: 16
void Font_SelectLabelBySize(int size);  // 12, 16, 24, 48; any other: the kit's 16-pixel font
const GuiFont *Font_BySize(int size);
// The font, or where the text (its widest line) is wider than width, the largest smaller font of
// the same kind that holds it: the panel's fonts step 24, 16, 12, the kit's through its heights.
// The smallest of the kind when none holds it; a font of no known kind stays as it is. Windows
// whose texts the small and turned panels cannot hold in the designed font take it.
const GuiFont *Font_FittingWidth(const GuiFont *font, const char *text, int width);
// The same, where the text's lines must also stand in height pixels one below the other.
const GuiFont *Font_FittingBox(const GuiFont *font, const char *text, int width, int height);

void HzFont_DispChar(uint16_t code);
int HzFont_GetCharWidth(uint16_t code);
// The glyph number of code in the section, -1 when it has none there.
int HzFont_GlyphIndex(const HzFontSection &section, uint16_t code);
// Loads the glyph of code from the range's section into the glyph buffer; false when the code has
// no glyph there (nothing is loaded).
bool HzFont_LoadChar(const GuiFontProp *range, uint16_t code);
// Copies length bytes at offset within the named section into the glyph buffer.
void HzFont_ReadGlyph(const char *section, uint32_t offset, uint32_t length);
extern uint8_t HzFont_GlyphBuffer[HZ_GLYPH_BUFFER_SIZE];
