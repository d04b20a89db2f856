/*
 * Draws and measures text in fonts whose bitmaps are read from a flash block one character at a
 * time, and picks fonts by size or by the box a text must fit. HzFont_DispChar finds the range of
 * a code in the current font, HzFont_LoadChar turns the code into a glyph index and a byte offset,
 * and HzFont_ReadGlyph fills the glyph buffer that is then drawn. The names in the ranges,
 * HzFont_SectionTable and the layout of the flash block must agree, since a section's place is the
 * sum of the lengths before it.
 */
#include "hzfont.h"

#include "flashblock.h"
#include "guifonts.h"

#include <algorithm>
#include <cstring>

// Holds one glyph at a time: the next load overwrites it, so a glyph has to be drawn before
// another is read.
uint8_t HzFont_GlyphBuffer[HZ_GLYPH_BUFFER_SIZE];

namespace {

// A character description carries its section's name where a kit font has its bitmap.
const uint8_t *sectionName(const char *name)
{
    return reinterpret_cast<const uint8_t *>(name);
}

// Chains two ranges, ASCII first and two-byte codes next, which is the order findRange walks.
// Width and advance are the same number, so HzFont_GetCharWidth, which uses xSize, agrees with the
// cursor step in HzFont_DispChar, which uses xDist.
#define TVN_HZ_RANGES(id, ascName, ascW, ascBpr, hzName, hzW, hzBpr)                            \
    const GuiCharInfo id##Asc{ascW, ascW, ascBpr, sectionName(ascName)};                         \
    const GuiCharInfo id##Hz{hzW, hzW, hzBpr, sectionName(hzName)};                              \
    const GuiFontProp id##HzRange{0xA1A1, 0xFEFE, &id##Hz, nullptr};                             \
    const GuiFontProp id##Ranges{0x0000, 0x007F, &id##Asc, &id##HzRange};

TVN_HZ_RANGES(k12, "ASC6x12.bin", 6, 1, "HZ12x12.bin", 12, 2)
TVN_HZ_RANGES(k16, "ASC8x16.bin", 8, 1, "HZ16x16.bin", 16, 2)
TVN_HZ_RANGES(k24, "ASC12x24.bin", 12, 2, "HZ24x24.bin", 24, 3)
TVN_HZ_RANGES(k48, "ASC24x48.bin", 24, 3, "HZ48x48.bin", 48, 6)
#undef TVN_HZ_RANGES

const GuiFontProp *findRange(const GuiFont *font, uint16_t code)
{
    if (!font)
        return nullptr;
    for (const GuiFontProp *r = font->prop; r; r = r->next)
        if (code >= r->first && code <= r->last)
            return r;
    return nullptr;
}

uint16_t decodeChar(const char *s)
{
    const uint8_t first = uint8_t(s[0]);
    if (first < 0x80)
        return first;
    // The first byte goes into the low half: the bytes B0 A1 become code 0xA1B0. HzFont_GlyphIndex
    // takes the code apart in the same order, so the two must change together.
    return uint16_t(uint8_t(s[1]) << 8 | first);
}

int decodeSize(const char *s)
{
    return uint8_t(s[0]) > 0xA0 ? 2 : 1;
}

}  // namespace

// The magnification makes large sizes from small bitmaps: HzFont_64 is the 16-dot font times 4,
// HzFont_96 and HzFont_192 the 48-dot font times 2 and 4.
#define TVN_HZ_FONT(name, height, mag, ranges)                                                   \
    const GuiFont name{HzFont_DispChar, HzFont_GetCharWidth, Gui_PropGetFontInfo,                \
                       Gui_PropIsInFont, height, height, mag, mag, &ranges, height};

TVN_HZ_FONT(HzFont_12, 12, 1, k12Ranges)
TVN_HZ_FONT(HzFont_16, 16, 1, k16Ranges)
TVN_HZ_FONT(HzFont_24, 24, 1, k24Ranges)
TVN_HZ_FONT(HzFont_48, 48, 1, k48Ranges)
TVN_HZ_FONT(HzFont_64, 16, 4, k16Ranges)
TVN_HZ_FONT(HzFont_96, 48, 2, k48Ranges)
TVN_HZ_FONT(HzFont_192, 48, 4, k48Ranges)
#undef TVN_HZ_FONT

const GuiTextDecoder HzFont_TextDecoder{decodeChar, decodeSize};

void HzFont_InstallDecoder()
{
    Gui_SetTextDecoder(&HzFont_TextDecoder);
}

uint32_t HzFont_SectionLength(const HzFontSection &section)
{
    return uint32_t(section.bytesPerRow) * section.height * section.glyphs;
}

uint32_t HzFont_FileSize()
{
    uint32_t total = 0;
    for (const HzFontSection &s : HzFont_SectionTable)
        total += HzFont_SectionLength(s);
    return total;
}

const HzFontSection *HzFont_FindSection(const char *name, uint32_t *start)
{
    if (!name)
        return nullptr;
    uint32_t position = 0;
    for (const HzFontSection &s : HzFont_SectionTable) {
        // Four characters tell the sections used here apart, such as "ASC1" for ASC12x24 and
        // "ASC2" for ASC24x48. A new section needs a name that differs within them.
        if (std::strncmp(s.name, name, 4) == 0) {
            if (start)
                *start = position;
            return &s;
        }
        position += HzFont_SectionLength(s);
    }
    return nullptr;
}

const GuiFont *Font_BySize(int size)
{
    switch (size) {
    case 12: return &HzFont_12;
    case 24: return &HzFont_24;
    case 48: return &HzFont_48;
    case 64: return &HzFont_64;
    case 96: return &HzFont_96;
    case 192: return &HzFont_192;
    default: return &HzFont_16;
    }
}

namespace {

// Each kind of font from the largest down.
const GuiFont *const kPanelFonts[] = {&HzFont_48, &HzFont_24, &HzFont_16, &HzFont_12};
const GuiFont *const kKitFonts[] = {&GuiFont_Prop96, &GuiFont_Prop64, &GuiFont_Prop48,
                                    &GuiFont_Prop40, &GuiFont_Prop33, &GuiFont_Prop32,
                                    &GuiFont_Prop24, &GuiFont_Prop20, &GuiFont_Prop16,
                                    &GuiFont_Prop15, &GuiFont_Prop13, &GuiFont_Prop12};
const GuiFont *const kBoldFonts[] = {&GuiFont_Bold95, &GuiFont_Bold64, &GuiFont_Bold48,
                                     &GuiFont_Bold40, &GuiFont_Bold32, &GuiFont_Bold24,
                                     &GuiFont_Bold16};

int widestLine(const char *text)
{
    int widest = 0;
    char line[256];
    while (text && *text) {
        const char *end = std::strchr(text, '\n');
        // Lines are measured one by one in a local copy, cut at 255 bytes to leave room for the
        // closing 0.
        const size_t n = std::min(end ? size_t(end - text) : std::strlen(text), sizeof line - 1);
        std::memcpy(line, text, n);
        line[n] = 0;
        widest = std::max(widest, Gui_GetStringDistX(line));
        text = end ? end + 1 : nullptr;
    }
    return widest;
}

int lineCount(const char *text)
{
    int lines = 1;
    for (const char *c = text; c && *c; ++c)
        if (*c == '\n' && c[1] != 0)
            ++lines;
    return lines;
}

// A height of 0 sets no bound.
template <size_t N>
const GuiFont *fitIn(const GuiFont *const (&kind)[N], const GuiFont *font, const char *text,
                     int width, int height)
{
    size_t from = N;
    for (size_t i = 0; i < N; ++i)
        if (kind[i] == font)
            from = i;
    // The font is not of this kind; nullptr tells the caller to try the next list.
    if (from == N)
        return nullptr;
    for (size_t i = from; i < N; ++i) {
        // Measuring works on the current font, so each candidate has to be selected; the caller
        // puts the previous font back.
        Gui_SetFont(kind[i]);
        if (widestLine(text) <= width &&
            (height <= 0 || lineCount(text) * Gui_GetFontSizeY() <= height))
            return kind[i];
    }
    // Nothing fits, so the smallest font of the kind is returned and the text may still overflow
    // its box.
    return kind[N - 1];
}

}  // namespace

const GuiFont *Font_FittingBox(const GuiFont *font, const char *text, int width, int height)
{
    // The lock is held while the current font is changed for measuring, until the previous one is
    // back.
    Gui_Lock();
    const GuiFont *previous = Gui_GetFont();
    const GuiFont *fit = fitIn(kPanelFonts, font, text, width, height);
    if (!fit)
        fit = fitIn(kKitFonts, font, text, width, height);
    if (!fit)
        fit = fitIn(kBoldFonts, font, text, width, height);
    Gui_SetFont(previous);
    Gui_Unlock();
    // A font found in no list, such as HzFont_64, is returned unchanged without any fitting.
    return fit ? fit : font;
}

const GuiFont *Font_FittingWidth(const GuiFont *font, const char *text, int width)
{
    return Font_FittingBox(font, text, width, 0);
}

void Font_SelectBySize(int size)
{
    Gui_SetFont(Font_BySize(size));
}

void Font_SelectLabelBySize(int size)
{
    switch (size) {
    case 12:
    case 16:
    case 24:
    case 48: Gui_SetFont(Font_BySize(size)); break;
    // Any other size gets the kit's proportional 16 font, where Font_BySize would fall back to
    // HzFont_16.
    default: Gui_SetFont(&GuiFont_Prop16); break;
    }
}

int HzFont_GlyphIndex(const HzFontSection &section, uint16_t code)
{
    int index;
    if (section.firstRow == 0) {
        if (code < 0x20 || code > 0x7F)
            return -1;
        index = code - 0x20;
    } else {
        const int first = code & 0xFF;
        const int second = code >> 8;
        // The range test in findRange compares the code as one number, so 0xA2A0 passes it
        // although its first byte is below 0xA1; each byte is therefore checked here.
        if (first < section.firstRow || first > 0xFE || second < 0xA1 || second > 0xFE)
            return -1;
        // Rows hold 94 glyphs, for second bytes 0xA1 to 0xFE. With firstRow 0xA1, the bytes B0 A1
        // give 15 * 94 + 0 = 1410.
        index = (first - section.firstRow) * 94 + (second - 0xA1);
    }
    // The first bytes 0xF8..0xFE and the last ASCII code lie beyond some sections.
    return index < section.glyphs ? index : -1;
}

void HzFont_ReadGlyph(const char *name, uint32_t offset, uint32_t length)
{
    uint32_t start = 0;
    const HzFontSection *section = HzFont_FindSection(name, &start);
    if (!section)
        return;
    if (length > HZ_GLYPH_BUFFER_SIZE)
        length = HZ_GLYPH_BUFFER_SIZE;
    const uint32_t sectionLength = HzFont_SectionLength(*section);
    // Checked before the subtraction below, which would wrap around for an offset beyond the
    // section.
    if (offset >= sectionLength)
        return;
    if (length > sectionLength - offset)
        length = sectionLength - offset;
    // A missing or short font file leaves the glyph buffer as it was.
    Flash_ReadBlockAt(HZ_FONT_BLOCK, start + offset, HzFont_GlyphBuffer, length);
}

bool HzFont_LoadChar(const GuiFontProp *range, uint16_t code)
{
    if (!range || !range->chars)
        return false;
    const GuiCharInfo &ci = *range->chars;
    const char *name = reinterpret_cast<const char *>(ci.data);
    const HzFontSection *section = HzFont_FindSection(name, nullptr);
    if (!section)
        return false;
    uint32_t size = uint32_t(ci.bytesPerLine) * section->height;
    if (size > HZ_GLYPH_BUFFER_SIZE)
        size = HZ_GLYPH_BUFFER_SIZE;
    const int index = HzFont_GlyphIndex(*section, code);
    if (index < 0)
        return false;
    // Glyphs lie back to back: 'A' (0x41) has index 33, and at 1 byte by 16 rows it starts 528
    // bytes into its section. The result true means that the code has a glyph.
    HzFont_ReadGlyph(name, uint32_t(index) * size, size);
    return true;
}

void HzFont_DispChar(uint16_t code)
{
    const GuiFont *font = Gui_GetFont();
    const GuiFontProp *range = findRange(font, code);
    if (!range || !range->chars)
        return;
    const GuiCharInfo &ci = *range->chars;
    const int x = Gui_GetDispPosX();
    const int y = Gui_GetDispPosY();
    if (HzFont_LoadChar(range, code)) {
        const int textMode = Gui_GetTextMode();
        const bool reverse = (textMode & GUI_TM_REV) != 0;
        const uint16_t fg = Gui_GetColorIndex();
        const uint16_t bk = Gui_GetBkColorIndex();
        // Entry 0 colours the clear bits and entry 1 the set bits; reverse mode swaps the two.
        const uint16_t palette[2] = {reverse ? fg : bk, reverse ? bk : fg};
        const int savedMode = Gui_SetDrawMode(textMode & (GUI_TM_XOR | GUI_TM_TRANS));
        Gui_DrawBitmap(x, y, ci.xSize, font->ySize, 1, ci.bytesPerLine, HzFont_GlyphBuffer,
                       palette, font->xMag, font->yMag);
        // A line spacing larger than the glyph leaves a strip below it, filled in the background
        // colour so that no old pixels remain. Transparent text leaves the strip alone.
        if (font->yDist > font->ySize && !(textMode & GUI_TM_TRANS)) {
            Gui_SetDrawMode(GUI_DM_NORMAL);
            Gui_SetColorIndex(palette[0]);
            Gui_FillRect(x, y + font->ySize * font->yMag, x + ci.xSize * font->xMag - 1,
                         y + font->yDist * font->yMag - 1);
            Gui_SetColorIndex(fg);
        }
        Gui_SetDrawMode(savedMode);
    }
    // The cursor moves on even when no glyph was loaded, so a missing character leaves a gap and
    // the following ones keep their places.
    Gui_SetDispPosX(x + ci.xDist * font->xMag);
}

int HzFont_GetCharWidth(uint16_t code)
{
    const GuiFont *font = Gui_GetFont();
    const GuiFontProp *range = findRange(font, code);
    if (!range || !range->chars)
        return 0;
    return range->chars->xSize * font->xMag;
}
