// The simulator's graphics kit on its frame buffer, for the tests that draw.
#pragma once

#include "gui.h"
#include "lcd.h"
#include "simconfig.h"
#include "startup.h"

#include <cstdint>
#include <string>
#include <vector>

inline void startSimGui(int width, int height, bool compressed, bool portrait = false)
{
    SimConfig_Set(*SimConfig_Find(false, width, height, !compressed));
    Sim_SetPortrait(portrait);
    LCD_SetSide(g_simConfig.side);
    Gui_Init(LCD_Driver(), g_simConfig.side, g_simConfig.side);
}

inline uint32_t framePixel(int x, int y)
{
    return LCD_FrameBuffer()[x + y * LCD_GetSide()];
}

// The frame buffer's top-left w x h as a binary PPM, to look at.
void saveFrame(const std::string &path, int w, int h);

// The generated font file, and bit (x, y) of glyph index of a section as the file holds it.
const std::vector<uint8_t> &fontFileBytes();
bool fontGlyphBit(const char *section, int index, int x, int y);
