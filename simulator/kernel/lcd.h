// The display driver under the graphics kit: a square frame buffer of N x N pixels, 0x00RRGGBB
// each, always an RGB565 colour expanded without rounding, so that the colour reads back whole.
// The window copies its top-left corner to the screen.
#pragma once

#include "gui.h"

#include <cstdint>

struct LcdBitmapHeader {
    uint32_t size;
    int32_t width;
    int32_t height;  // negative: top row first
    uint16_t planes;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t sizeImage;
    int32_t xPelsPerMeter;
    int32_t yPelsPerMeter;
    uint32_t clrUsed;
    uint32_t clrImportant;
};

void LCD_SetSide(int side);  // N, at most SIM_MAX_SIDE; before the kit starts
int LCD_GetSide();
uint32_t *LCD_FrameBuffer();
const LcdBitmapHeader &LCD_GetBitmapHeader();
const GuiDisplayDriver *LCD_Driver();

uint32_t LCD_Expand565(uint16_t c);
uint16_t LCD_Reduce(uint32_t pixel);

int LCD_Init();
void LCD_DrawBitmap(int x0, int y0, int xSize, int ySize, int bitsPerPixel, int bytesPerLine,
                    const uint8_t *data, int bitOffset, const uint16_t *colorTable);
void LCD_DrawHLine(int x0, int y, int x1);
void LCD_DrawVLine(int x, int y0, int y1);
void LCD_FillRect(int x0, int y0, int x1, int y1);
uint16_t LCD_GetPixelIndex(int x, int y);
void LCD_SetPixelIndex(int x, int y, uint16_t index);
void LCD_XorPixel(int x, int y);
