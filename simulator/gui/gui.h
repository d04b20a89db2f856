// The panel's graphics kit: the drawing core over a display driver table.
//
// Colours are taken as 0x00BBGGRR and turned into RGB565 colour indexes, which is what the
// display driver stores. Every thread has its own drawing context (colours, modes, font, text
// position, clip rectangle). All drawing from kernel tasks happens between Gui_Lock and
// Gui_Unlock, the kit's recursive lock, which a waiting task waits for without holding the
// kernel's baton.
#pragma once

#include <cstdint>

using GuiColor = uint32_t;  // 0x00BBGGRR

// Draw modes (bit 0 XOR, bit 1 transparent) and text modes (the same bits plus reverse).
constexpr int GUI_DM_NORMAL = 0;
constexpr int GUI_DM_XOR = 1;
constexpr int GUI_DM_TRANS = 2;
constexpr int GUI_TM_NORMAL = 0;
constexpr int GUI_TM_XOR = 1;
constexpr int GUI_TM_TRANS = 2;
constexpr int GUI_TM_REV = 4;

// Line styles of lines and polylines: the pen patterns the editor draws the pens of curves with.
constexpr int GUI_LS_SOLID = 0;
constexpr int GUI_LS_DASH = 1;
constexpr int GUI_LS_DOT = 2;
constexpr int GUI_LS_DASHDOT = 3;
constexpr int GUI_LS_DASHDOTDOT = 4;

constexpr GuiColor GUI_BLACK = 0x000000;
constexpr GuiColor GUI_WHITE = 0xFFFFFF;
constexpr GuiColor GUI_RED = 0x0000FF;
constexpr GuiColor GUI_GREEN = 0x00FF00;
constexpr GuiColor GUI_BLUE = 0xFF0000;

constexpr const char *GUI_LOCK_NAME = "GUI Simulation - Mutex";

struct GuiRect {
    int x0, y0, x1, y1;  // inclusive
};

struct GuiPoint {
    int x, y;
};

// The display driver: the entries that touch pixels. Lines, rectangles and XOR pixels use the
// calling thread's draw mode and foreground colour index; bitmaps map pixel values through the
// colour table (RGB565 indexes) when one is given.
struct GuiDisplayDriver {
    void (*drawBitmap)(int x0, int y0, int xSize, int ySize, int bitsPerPixel, int bytesPerLine,
                       const uint8_t *data, int bitOffset, const uint16_t *colorTable);
    void (*drawHLine)(int x0, int y, int x1);
    void (*drawVLine)(int x, int y0, int y1);
    void (*fillRect)(int x0, int y0, int x1, int y1);
    uint16_t (*getPixelIndex)(int x, int y);
    void (*setPixelIndex)(int x, int y, uint16_t index);
    void (*xorPixel)(int x, int y);
    int (*init)();
};

// Fonts. A proportional font holds a chain of code ranges with one character description per
// code; a font of another type (the panel's own fonts) brings its own display and width routines
// and may use the ranges as it likes.
struct GuiCharInfo {
    uint8_t xSize;         // pixels drawn
    uint8_t xDist;         // advance
    uint8_t bytesPerLine;
    const uint8_t *data;   // 1-bit rows, most significant bit leftmost
};

struct GuiFontProp {
    uint16_t first;
    uint16_t last;
    const GuiCharInfo *chars;
    const GuiFontProp *next;
};

struct GuiFont;

struct GuiFontInfo {
    int ySize;
    int yDist;
    int baseline;
};

struct GuiFont {
    void (*dispChar)(uint16_t code);
    int (*getCharDistX)(uint16_t code);
    void (*getFontInfo)(const GuiFont *font, GuiFontInfo *info);
    bool (*isInFont)(const GuiFont *font, uint16_t code);
    uint8_t ySize;
    uint8_t yDist;
    uint8_t xMag;
    uint8_t yMag;
    const GuiFontProp *prop;
    uint8_t baseline;
};

// How a text is cut into character codes; the panel installs its own two-byte decoding.
struct GuiTextDecoder {
    uint16_t (*getChar)(const char *s);  // code of the character at s
    int (*getCharSize)(const char *s);   // bytes it takes
};

struct GuiTouchState {
    int32_t x;
    int32_t y;
    uint8_t pressed;
};

// Start and lock.
int Gui_Init(const GuiDisplayDriver *driver, int xSize, int ySize);
void Gui_Lock();
void Gui_Unlock();
int Gui_LockCount();  // entries of the calling thread, 0 when it does not hold the lock
int Gui_GetXSize();
int Gui_GetYSize();
const GuiDisplayDriver *Gui_GetDriver();

// Colours.
uint16_t Gui_Color2Index(GuiColor color);
GuiColor Gui_Index2Color(uint16_t index);
void Gui_SetColor(GuiColor color);
void Gui_SetBkColor(GuiColor color);
GuiColor Gui_GetColor();
GuiColor Gui_GetBkColor();
void Gui_SetColorIndex(uint16_t index);
void Gui_SetBkColorIndex(uint16_t index);
uint16_t Gui_GetColorIndex();
uint16_t Gui_GetBkColorIndex();
int Gui_SetDrawMode(int mode);  // returns the previous mode
int Gui_GetDrawMode();
int Gui_SetTextMode(int mode);
int Gui_GetTextMode();
// The calling thread's line style for Gui_DrawLine and Gui_DrawPolyLine; a style the kit does not
// know draws solid. Returns the previous style.
int Gui_SetLineStyle(int style);
int Gui_GetLineStyle();

// Clipping: the calling thread's clip rectangle, always inside the display.
void Gui_SetClipRect(const GuiRect *rect);  // nullptr: the whole display
GuiRect Gui_GetClipRect();
// Holes in the clip: rectangles that drawing leaves as they are, the windows lying on top of the
// one selected for drawing (the window manager sets them with the selection; setting the clip
// rectangle keeps them). At most GUI_MAX_CLIP_HOLES; count 0 drops them.
constexpr int GUI_MAX_CLIP_HOLES = 16;
void Gui_SetClipHoles(const GuiRect *holes, int count);

// Drawing.
void Gui_Clear();  // the whole clip area in the background colour; text position to (0, 0)
void Gui_ClearRect(int x0, int y0, int x1, int y1);
void Gui_DrawPixel(int x, int y);
uint16_t Gui_GetPixelIndex(int x, int y);
void Gui_DrawHLine(int y, int x0, int x1);
void Gui_DrawVLine(int x, int y0, int y1);
void Gui_DrawLine(int x0, int y0, int x1, int y1);  // a styled line starts its pattern at (x0, y0)
// The lines joining count points, each moved by (dx, dy); the line style's pattern runs on from
// one line into the next. A single point is drawn as a pixel.
void Gui_DrawPolyLine(const GuiPoint *points, int count, int dx = 0, int dy = 0);
void Gui_DrawRect(int x0, int y0, int x1, int y1);
void Gui_FillRect(int x0, int y0, int x1, int y1);
void Gui_DrawBitmap(int x0, int y0, int xSize, int ySize, int bitsPerPixel, int bytesPerLine,
                    const uint8_t *data, const uint16_t *colorTable, int xMag = 1, int yMag = 1);

// Text.
const GuiFont *Gui_SetFont(const GuiFont *font);  // returns the previous font
const GuiFont *Gui_GetFont();
int Gui_GetFontSizeY();
void Gui_SetTextDecoder(const GuiTextDecoder *decoder);  // nullptr: one byte per character
void Gui_GotoXY(int x, int y);
int Gui_GetDispPosX();
int Gui_GetDispPosY();
void Gui_SetDispPosX(int x);  // moves along the line; a new line still starts where GotoXY put it
void Gui_DispChar(uint16_t code);
void Gui_DispString(const char *s);
void Gui_DispStringAt(const char *s, int x, int y);
int Gui_GetCharDistX(uint16_t code);
int Gui_GetStringDistX(const char *s);

// The proportional font type's routines, for font records.
void Gui_PropDispChar(uint16_t code);
int Gui_PropGetCharDistX(uint16_t code);
void Gui_PropGetFontInfo(const GuiFont *font, GuiFontInfo *info);
bool Gui_PropIsInFont(const GuiFont *font, uint16_t code);

// Touch store: the window thread stores, the screen task reads.
void Gui_TouchStoreState(const GuiTouchState *state);
void Gui_TouchGetState(GuiTouchState *state);
// The window manager's poll: the last press not polled yet, else the stored state, so that a
// press released before the poll is still seen once.
void Gui_TouchTakeState(GuiTouchState *state);
uint32_t Gui_TouchTimeStamp();  // milliseconds of the last stored state since Gui_Init
