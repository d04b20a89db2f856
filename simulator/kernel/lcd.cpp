#include "lcd.h"

#include "simconfig.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t g_frameBuffer[SIM_MAX_SIDE * SIM_MAX_SIDE];
int g_side = 480;
LcdBitmapHeader g_header;

const GuiDisplayDriver kDriver{LCD_DrawBitmap, LCD_DrawHLine,    LCD_DrawVLine, LCD_FillRect,
                               LCD_GetPixelIndex, LCD_SetPixelIndex, LCD_XorPixel, LCD_Init};

inline bool inside(int x, int y)
{
    return x >= 0 && y >= 0 && x < g_side && y < g_side;
}

inline uint32_t &pixelAt(int x, int y)
{
    return g_frameBuffer[x + y * g_side];
}

inline void setPixel(int x, int y, uint16_t c)
{
    if (inside(x, y))
        pixelAt(x, y) = LCD_Expand565(c);
}

inline void invertPixel(int x, int y)
{
    if (inside(x, y))
        pixelAt(x, y) = LCD_Expand565(uint16_t(0xFFFF - LCD_Reduce(pixelAt(x, y))));
}

// Pixel values of 2, 4 and 8 bits go through the colour table; without one the value is taken
// as an RGB565 colour.
inline uint16_t mapped(unsigned v, const uint16_t *table)
{
    return table ? table[v] : uint16_t(v);
}

void lineBits1(int x, int y, int n, const uint8_t *p, int bitOffset, const uint16_t *table)
{
    const int mode = Gui_GetDrawMode();
    unsigned bit = unsigned(bitOffset & 7);
    for (int i = 0; i < n; ++i, ++x) {
        const bool set = (*p & (0x80u >> bit)) != 0;
        if (mode & GUI_DM_XOR) {
            if (set)
                invertPixel(x, y);
        } else if (set) {
            setPixel(x, y, table ? table[1] : 0xFFFF);
        } else if (!(mode & GUI_DM_TRANS)) {
            setPixel(x, y, table ? table[0] : 0);
        }
        if (++bit == 8) {
            bit = 0;
            ++p;
        }
    }
}

void lineBitsN(int bpp, int x, int y, int n, const uint8_t *p, int pixelOffset,
               const uint16_t *table)
{
    const int mode = Gui_GetDrawMode();
    if (mode & GUI_DM_XOR)
        return;  // 2- and 4-bit lines draw nothing in XOR mode
    const unsigned mask = (1u << bpp) - 1;
    unsigned bit = unsigned(pixelOffset * bpp) & 7;
    for (int i = 0; i < n; ++i, ++x) {
        const unsigned v = (*p >> (8 - bpp - bit)) & mask;
        if (v != 0 || !(mode & GUI_DM_TRANS))
            setPixel(x, y, mapped(v, table));
        bit += unsigned(bpp);
        if (bit == 8) {
            bit = 0;
            ++p;
        }
    }
}

void lineBits8(int x, int y, int n, const uint8_t *p, const uint16_t *table)
{
    const bool trans = (Gui_GetDrawMode() & GUI_DM_TRANS) != 0;
    for (int i = 0; i < n; ++i, ++x)
        if (p[i] != 0 || !trans)
            setPixel(x, y, mapped(p[i], table));
}

void lineBits16(int x, int y, int n, const uint8_t *p)
{
    const bool trans = (Gui_GetDrawMode() & GUI_DM_TRANS) != 0;
    for (int i = 0; i < n; ++i, ++x) {
        const uint16_t v = uint16_t(p[2 * i] | (p[2 * i + 1] << 8));
        if (v != 0 || !trans)
            setPixel(x, y, v);
    }
}

}  // namespace

void LCD_SetSide(int side)
{
    g_side = std::clamp(side, 1, SIM_MAX_SIDE);
}

int LCD_GetSide()
{
    return g_side;
}

uint32_t *LCD_FrameBuffer()
{
    return g_frameBuffer;
}

const LcdBitmapHeader &LCD_GetBitmapHeader()
{
    return g_header;
}

const GuiDisplayDriver *LCD_Driver()
{
    return &kDriver;
}

uint32_t LCD_Expand565(uint16_t c)
{
    return (uint32_t(c & 0xF800) << 8) | ((((uint32_t(c) >> 5) & 0x3F) * 4) << 8) |
           ((uint32_t(c) & 0x1F) * 8);
}

uint16_t LCD_Reduce(uint32_t pixel)
{
    return uint16_t((((pixel >> 19) & 0x1F) << 11) | (((pixel >> 10) & 0x3F) << 5) |
                    ((pixel >> 3) & 0x1F));
}

int LCD_Init()
{
    std::memset(&g_header, 0, sizeof g_header);
    g_header.size = 40;
    g_header.width = g_side;
    g_header.height = -g_side;
    g_header.planes = 1;
    g_header.bitCount = 32;
    return 0;
}

void LCD_DrawBitmap(int x0, int y0, int xSize, int ySize, int bitsPerPixel, int bytesPerLine,
                    const uint8_t *data, int bitOffset, const uint16_t *colorTable)
{
    if (!data || xSize <= 0 || ySize <= 0)
        return;
    for (int line = 0; line < ySize; ++line, data += bytesPerLine) {
        const int y = y0 + line;
        switch (bitsPerPixel) {
        case 1:
            lineBits1(x0, y, xSize, data, bitOffset, colorTable);
            break;
        case 2:
        case 4:
            lineBitsN(bitsPerPixel, x0, y, xSize, data, bitOffset, colorTable);
            break;
        case 8:
            lineBits8(x0, y, xSize, data, colorTable);
            break;
        case 16:
            lineBits16(x0, y, xSize, data);
            break;
        default:
            return;
        }
    }
}

void LCD_DrawHLine(int x0, int y, int x1)
{
    LCD_FillRect(x0, y, x1, y);
}

void LCD_DrawVLine(int x, int y0, int y1)
{
    LCD_FillRect(x, y0, x, y1);
}

void LCD_FillRect(int x0, int y0, int x1, int y1)
{
    if (x1 < x0 || y1 < y0)
        return;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, g_side - 1);
    y1 = std::min(y1, g_side - 1);
    if (Gui_GetDrawMode() & GUI_DM_XOR) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                invertPixel(x, y);
        return;
    }
    const uint32_t pixel = LCD_Expand565(Gui_GetColorIndex());
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            pixelAt(x, y) = pixel;
}

uint16_t LCD_GetPixelIndex(int x, int y)
{
    return inside(x, y) ? LCD_Reduce(pixelAt(x, y)) : 0;
}

void LCD_SetPixelIndex(int x, int y, uint16_t index)
{
    setPixel(x, y, index);
}

void LCD_XorPixel(int x, int y)
{
    invertPixel(x, y);
}
