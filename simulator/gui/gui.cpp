/*
 * Holds the drawing layer that windows and widgets paint through: colours, modes, clipping, lines,
 * bitmaps and text, along with the GUI lock and the latest touch. Each thread has its own
 * GuiContext, reached through ctx(), while the display driver, its size and the lock are shared.
 * Shapes are clipped to the context's rectangle, the holes are cut out, and what is left goes to
 * the driver. The driver's fill and line calls carry only coordinates, so colour and mode are set
 * in the context beforehand. Without a driver from Gui_Init nothing is drawn.
 */
#include "gui.h"

#include "guifonts.h"
#include "os.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>

namespace {

// A colour and its display index are kept side by side: the index is what pixels are set to, the
// colour what the getters give back. The clip starts out empty, and initGen 0 differs from
// g_initGen, so ctx() fills in real values on first use.
struct GuiContext {
    unsigned initGen = 0;
    GuiColor color = GUI_BLACK;
    GuiColor bkColor = GUI_WHITE;
    uint16_t colorIndex = 0;
    uint16_t bkColorIndex = 0xFFFF;
    int drawMode = GUI_DM_NORMAL;
    int textMode = GUI_TM_NORMAL;
    int lineStyle = GUI_LS_SOLID;
    const GuiFont *font = nullptr;
    int dispX = 0;
    int dispY = 0;
    int lineStartX = 0;
    GuiRect clip{0, 0, -1, -1};
    GuiRect holes[GUI_MAX_CLIP_HOLES];
    int holeCount = 0;
};

const GuiDisplayDriver *g_driver = nullptr;
int g_xSize = 0;
int g_ySize = 0;
unsigned g_initGen = 1;
OsLock g_lock{GUI_LOCK_NAME, 0, false, 0};
const GuiTextDecoder *g_decoder = nullptr;

std::mutex g_touchMutex;
GuiTouchState g_touch{-1, -1, 0};
uint32_t g_touchStamp = 0;
// The last press the window manager has not polled yet: a click quicker than one poll still
// reaches it as a press, then as the release.
bool g_pressUnseen = false;
GuiTouchState g_unseenPress{-1, -1, 0};
std::chrono::steady_clock::time_point g_startTime = std::chrono::steady_clock::now();

thread_local GuiContext t_ctx;

GuiContext &ctx()
{
    // Contexts live in thread storage that Gui_Init cannot reach from another thread, so each is
    // rebuilt here on its first use after an init. That also drops its holes, modes and font.
    if (t_ctx.initGen != g_initGen) {
        t_ctx = GuiContext{};
        t_ctx.initGen = g_initGen;
        t_ctx.colorIndex = Gui_Color2Index(t_ctx.color);
        t_ctx.bkColorIndex = Gui_Color2Index(t_ctx.bkColor);
        t_ctx.font = &GuiFont_Prop16;
        t_ctx.clip = GuiRect{0, 0, g_xSize - 1, g_ySize - 1};
    }
    return t_ctx;
}

// Hooked in by Gui_Init, so that a task ending inside a Gui_Lock does not keep the lock from the
// others.
void releaseOnTaskEnd()
{
    OsLock_ReleaseMine(&g_lock);
}

// Clips an inclusive rectangle to the context's clip area; false when nothing is left.
bool clipRect(int &x0, int &y0, int &x1, int &y1)
{
    const GuiRect &c = ctx().clip;
    x0 = std::max(x0, c.x0);
    y0 = std::max(y0, c.y0);
    x1 = std::min(x1, c.x1);
    y1 = std::min(y1, c.y1);
    // Testing the driver here lets callers use g_driver without a check of their own once they got
    // true.
    return g_driver && x0 <= x1 && y0 <= y1;
}

bool inClip(int x, int y)
{
    const GuiContext &k = ctx();
    const GuiRect &c = k.clip;
    if (!g_driver || x < c.x0 || x > c.x1 || y < c.y0 || y > c.y1)
        return false;
    for (int i = 0; i < k.holeCount; ++i) {
        const GuiRect &h = k.holes[i];
        if (x >= h.x0 && x <= h.x1 && y >= h.y0 && y <= h.y1)
            return false;
    }
    return true;
}

// Calls draw (x0, y0, x1, y1) for each piece of a rectangle, already clipped, that the holes
// from `from` on leave: the parts above, below, left and right of the first hole it meets, each
// cut by the holes after that one.
template <typename Draw> void outsideHoles(int x0, int y0, int x1, int y1, int from, Draw &draw)
{
    const GuiContext &c = ctx();
    // For a hole from (3, 3) to (5, 5) in a rectangle from (0, 0) to (9, 9) the pieces are rows 0
    // to 2, rows 6 to 9, then x 0 to 2 and x 6 to 9 in rows 3 to 5: 30 + 40 + 9 + 12 = 91 pixels.
    // The pieces never overlap, which matters in XOR mode, where a pixel drawn twice would be back
    // at its old value.
    for (int i = from; i < c.holeCount; ++i) {
        const GuiRect &h = c.holes[i];
        if (h.x1 < x0 || h.x0 > x1 || h.y1 < y0 || h.y0 > y1)
            continue;
        // A piece goes on with i + 1 because the earlier holes missed the whole rectangle, and
        // this one is cut out already.
        if (h.y0 > y0)
            outsideHoles(x0, y0, x1, h.y0 - 1, i + 1, draw);
        if (h.y1 < y1)
            outsideHoles(x0, h.y1 + 1, x1, y1, i + 1, draw);
        const int my0 = std::max(y0, h.y0), my1 = std::min(y1, h.y1);
        if (h.x0 > x0)
            outsideHoles(x0, my0, h.x0 - 1, my1, i + 1, draw);
        if (h.x1 < x1)
            outsideHoles(h.x1 + 1, my0, x1, my1, i + 1, draw);
        return;
    }
    draw(x0, y0, x1, y1);
}

// Fills a rectangle in the current colour and mode, within the clip and outside its holes.
void fillClipped(int x0, int y0, int x1, int y1)
{
    if (!clipRect(x0, y0, x1, y1))
        return;
    auto fill = [](int a0, int b0, int a1, int b1) { g_driver->fillRect(a0, b0, a1, b1); };
    outsideHoles(x0, y0, x1, y1, 0, fill);
}

void plot(int x, int y)
{
    if (!inClip(x, y))
        return;
    if (ctx().drawMode & GUI_DM_XOR)
        g_driver->xorPixel(x, y);
    else
        g_driver->setPixelIndex(x, y, ctx().colorIndex);
}

unsigned pixelValue(const uint8_t *line, int pixel, int bpp)
{
    if (bpp == 16)
        return unsigned(line[pixel * 2]) | (unsigned(line[pixel * 2 + 1]) << 8);
    if (bpp == 8)
        return line[pixel];
    // Below 8 bits, the leftmost pixel sits in the highest bits. With 2 bits per pixel, pixel 5
    // starts at bit 10: byte 1, shift 8 - 2 - 2 = 4, so bits 5 and 4.
    const int bit = pixel * bpp;
    const unsigned byte = line[bit >> 3];
    const int shift = 8 - bpp - (bit & 7);
    return (byte >> shift) & ((1u << bpp) - 1);
}

// A magnified bitmap: every source pixel becomes an xMag x yMag block, with the same modes as
// the driver's bitmap lines.
void drawBitmapMagnified(int x0, int y0, int xSize, int ySize, int bpp, int bytesPerLine,
                         const uint8_t *data, const uint16_t *table, int xMag, int yMag)
{
    GuiContext &c = ctx();
    // Colour index and mode are borrowed for each block, since fillClipped takes them from the
    // context; both are put back at the end.
    const int mode = c.drawMode;
    const uint16_t savedIndex = c.colorIndex;
    for (int row = 0; row < ySize; ++row) {
        const uint8_t *line = data + row * bytesPerLine;
        for (int col = 0; col < xSize; ++col) {
            const unsigned v = pixelValue(line, col, bpp);
            bool invert = false;
            uint16_t index = 0;
            if (bpp == 1) {
                if (mode & GUI_DM_XOR) {
                    if (!v)
                        continue;
                    invert = true;
                } else {
                    if ((mode & GUI_DM_TRANS) && !v)
                        continue;
                    index = table ? table[v] : uint16_t(v ? 0xFFFF : 0);
                }
            } else {
                // Value 0 is the see-through one. In XOR mode, pixels of 2 and 4 bits are left
                // out, while those of 8 and 16 bits are drawn as usual.
                if ((mode & GUI_DM_TRANS) && v == 0)
                    continue;
                if ((mode & GUI_DM_XOR) && (bpp == 2 || bpp == 4))
                    continue;
                index = (table && bpp <= 8) ? table[v] : uint16_t(v);
            }
            // Source pixel (4, 1) of a bitmap at (10, 20) with xMag 2 and yMag 3 fills x 18 to 19
            // and y 23 to 25.
            const int bx0 = x0 + col * xMag, by0 = y0 + row * yMag;
            c.drawMode = invert ? GUI_DM_XOR : GUI_DM_NORMAL;
            c.colorIndex = index;
            fillClipped(bx0, by0, bx0 + xMag - 1, by0 + yMag - 1);
        }
    }
    c.drawMode = mode;
    c.colorIndex = savedIndex;
}

uint16_t decodeOneByte(const char *s)
{
    return uint8_t(*s);
}

int sizeOneByte(const char *)
{
    return 1;
}

const GuiTextDecoder g_oneByteDecoder{decodeOneByte, sizeOneByte};

const GuiTextDecoder &decoder()
{
    return g_decoder ? *g_decoder : g_oneByteDecoder;
}

const GuiCharInfo *findChar(const GuiFont *font, uint16_t code)
{
    if (!font)
        return nullptr;
    // The first range holding the code decides; a range without chars ends the search with null
    // rather than going on to the next.
    for (const GuiFontProp *r = font->prop; r; r = r->next)
        if (code >= r->first && code <= r->last)
            return r->chars ? &r->chars[code - r->first] : nullptr;
    return nullptr;
}

}  // namespace

int Gui_Init(const GuiDisplayDriver *driver, int xSize, int ySize)
{
    g_driver = driver;
    g_xSize = std::max(0, xSize);
    g_ySize = std::max(0, ySize);
    // Raised before the first drawing below, so that Gui_Clear works in a fresh context whose clip
    // is the new display size.
    ++g_initGen;
    OsLock_Init(&g_lock, GUI_LOCK_NAME);
    OS_SetTaskExitHook(releaseOnTaskEnd);
    g_decoder = nullptr;
    {
        std::lock_guard<std::mutex> lk(g_touchMutex);
        g_touch = GuiTouchState{-1, -1, 0};
        g_startTime = std::chrono::steady_clock::now();
        g_touchStamp = 0;
        g_pressUnseen = false;
    }
    int result = 0;
    if (g_driver && g_driver->init)
        result = g_driver->init();
    Gui_Lock();
    Gui_Clear();
    Gui_Unlock();
    return result;
}

void Gui_Lock()
{
    // Calls nest: Dialog_CreateIndirect, for one, holds the lock while Framewin_Create takes it
    // again. Each Gui_Lock needs its own Gui_Unlock.
    OsLock_Enter(&g_lock);
}

void Gui_Unlock()
{
    OsLock_Leave(&g_lock);
}

int Gui_LockCount()
{
    return OsLock_HeldByMe(&g_lock) ? OsLock_Count(&g_lock) : 0;
}

int Gui_GetXSize()
{
    return g_xSize;
}

int Gui_GetYSize()
{
    return g_ySize;
}

const GuiDisplayDriver *Gui_GetDriver()
{
    return g_driver;
}

uint16_t Gui_Color2Index(GuiColor color)
{
    // Red is in the low byte of a colour but in the top 5 bits of an index. 0xC0C0C0 gives 24, 48
    // and 24, which packs to 0xC618.
    const unsigned r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    return uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

GuiColor Gui_Index2Color(uint16_t index)
{
    // The bits dropped by Gui_Color2Index come back as 0, so white, 0xFFFFFF, returns as 0xF8FCF8.
    const unsigned r = ((index >> 11) & 0x1F) << 3;
    const unsigned g = ((index >> 5) & 0x3F) << 2;
    const unsigned b = (index & 0x1F) << 3;
    return r | (g << 8) | (b << 16);
}

void Gui_SetColor(GuiColor color)
{
    ctx().color = color;
    ctx().colorIndex = Gui_Color2Index(color);
}

void Gui_SetBkColor(GuiColor color)
{
    ctx().bkColor = color;
    ctx().bkColorIndex = Gui_Color2Index(color);
}

GuiColor Gui_GetColor()
{
    return ctx().color;
}

GuiColor Gui_GetBkColor()
{
    return ctx().bkColor;
}

void Gui_SetColorIndex(uint16_t index)
{
    ctx().colorIndex = index;
    ctx().color = Gui_Index2Color(index);
}

void Gui_SetBkColorIndex(uint16_t index)
{
    ctx().bkColorIndex = index;
    ctx().bkColor = Gui_Index2Color(index);
}

uint16_t Gui_GetColorIndex()
{
    return ctx().colorIndex;
}

uint16_t Gui_GetBkColorIndex()
{
    return ctx().bkColorIndex;
}

int Gui_SetDrawMode(int mode)
{
    const int old = ctx().drawMode;
    ctx().drawMode = mode & (GUI_DM_XOR | GUI_DM_TRANS);
    return old;
}

int Gui_GetDrawMode()
{
    return ctx().drawMode;
}

int Gui_SetTextMode(int mode)
{
    const int old = ctx().textMode;
    ctx().textMode = mode & (GUI_TM_XOR | GUI_TM_TRANS | GUI_TM_REV);
    return old;
}

int Gui_GetTextMode()
{
    return ctx().textMode;
}

void Gui_SetClipRect(const GuiRect *rect)
{
    GuiRect full{0, 0, g_xSize - 1, g_ySize - 1};
    if (!rect) {
        ctx().clip = full;
        return;
    }
    // Cut to the display, so drawing stays within its edges. A rectangle wholly outside ends up
    // with its corners crossed, and then nothing is drawn. The holes stay as they were.
    ctx().clip = GuiRect{std::max(rect->x0, 0), std::max(rect->y0, 0),
                         std::min(rect->x1, full.x1), std::min(rect->y1, full.y1)};
}

void Gui_SetClipHoles(const GuiRect *holes, int count)
{
    GuiContext &c = ctx();
    c.holeCount = 0;
    for (int i = 0; holes && i < count && c.holeCount < GUI_MAX_CLIP_HOLES; ++i)
        if (holes[i].x0 <= holes[i].x1 && holes[i].y0 <= holes[i].y1)
            c.holes[c.holeCount++] = holes[i];
}

GuiRect Gui_GetClipRect()
{
    return ctx().clip;
}

void Gui_Clear()
{
    const GuiRect c = ctx().clip;
    Gui_ClearRect(c.x0, c.y0, c.x1, c.y1);
    Gui_GotoXY(0, 0);
}

void Gui_ClearRect(int x0, int y0, int x1, int y1)
{
    GuiContext &c = ctx();
    const int mode = c.drawMode;
    const uint16_t index = c.colorIndex;
    // Clearing is a plain fill with the background index, whatever the drawing mode; just the
    // index is swapped, so the colour itself needs no restoring.
    c.drawMode = GUI_DM_NORMAL;
    c.colorIndex = c.bkColorIndex;
    fillClipped(x0, y0, x1, y1);
    c.drawMode = mode;
    c.colorIndex = index;
}

void Gui_DrawPixel(int x, int y)
{
    plot(x, y);
}

uint16_t Gui_GetPixelIndex(int x, int y)
{
    // Reads are checked against the display, not against the clip or its holes, so the drop-down
    // can save pixels anywhere on the screen.
    if (!g_driver || x < 0 || y < 0 || x >= g_xSize || y >= g_ySize)
        return 0;
    return g_driver->getPixelIndex(x, y);
}

void Gui_DrawHLine(int y, int x0, int x1)
{
    int y1 = y;
    if (!clipRect(x0, y, x1, y1))
        return;
    auto line = [](int a0, int b0, int a1, int) { g_driver->drawHLine(a0, b0, a1); };
    outsideHoles(x0, y, x1, y1, 0, line);
}

void Gui_DrawVLine(int x, int y0, int y1)
{
    int x1 = x;
    if (!clipRect(x, y0, x1, y1))
        return;
    auto line = [](int a0, int b0, int, int b1) { g_driver->drawVLine(a0, b0, b1); };
    outsideHoles(x, y0, x1, y1, 0, line);
}

namespace {

// The pattern of a line style: pixels on, off, on, off, ... repeating; empty for solid.
struct LinePattern {
    int runs[6];
    int count;
};

const LinePattern *patternOf(int style)
{
    static const LinePattern dash{{4, 2}, 2};
    static const LinePattern dot{{1, 2}, 2};
    static const LinePattern dashDot{{4, 2, 1, 2}, 4};
    static const LinePattern dashDotDot{{4, 2, 1, 2, 1, 2}, 6};
    switch (style) {
    case GUI_LS_DASH: return &dash;
    case GUI_LS_DOT: return &dot;
    case GUI_LS_DASHDOT: return &dashDot;
    case GUI_LS_DASHDOTDOT: return &dashDotDot;
    default: return nullptr;
    }
}

bool patternOn(const LinePattern &p, int phase)
{
    int period = 0;
    for (int i = 0; i < p.count; ++i)
        period += p.runs[i];
    // With the dash pattern, 4 on and 2 off, phase 10 falls at 10 % 6 = 4, past the first run and
    // so in the gap.
    int at = phase % period;
    for (int i = 0; i < p.count; ++i) {
        if (at < p.runs[i])
            return i % 2 == 0;
        at -= p.runs[i];
    }
    return false;
}

// The pixels of a line from (x0, y0) to (x1, y1), the first one left out when `skipFirst` (it
// ends the line before), through the pattern (none: solid) from `phase` on; returns the phase
// after the last.
int patternLine(const LinePattern *p, int x0, int y0, int x1, int y1, int phase, bool skipFirst)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    bool first = true;
    for (;;) {
        if (!(first && skipFirst)) {
            if (!p || patternOn(*p, phase))
                plot(x0, y0);
            // Counted even where the pattern is off or the pixel is clipped, so a part repainted
            // through a smaller clip keeps the same dashes.
            ++phase;
        }
        first = false;
        if (x0 == x1 && y0 == y1)
            return phase;
        // Bresenham's method: err tracks how far the pixel is off the true line, and both tests
        // use the e2 taken before either step, so one round can move in x and in y.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

}  // namespace

int Gui_SetLineStyle(int style)
{
    const int old = ctx().lineStyle;
    ctx().lineStyle = style;
    return old;
}

int Gui_GetLineStyle()
{
    return ctx().lineStyle;
}

void Gui_DrawPolyLine(const GuiPoint *points, int count, int dx, int dy)
{
    if (!points || count <= 0)
        return;
    if (count == 1) {
        plot(points[0].x + dx, points[0].y + dy);
        return;
    }
    const LinePattern *p = patternOf(ctx().lineStyle);
    // The phase runs on through the corners, so dashes do not start afresh at each point. Leaving
    // out the shared point draws it once, which keeps it visible in XOR mode.
    int phase = 0;
    for (int i = 1; i < count; ++i)
        phase = patternLine(p, points[i - 1].x + dx, points[i - 1].y + dy, points[i].x + dx,
                            points[i].y + dy, phase, i > 1);
}

void Gui_DrawLine(int x0, int y0, int x1, int y1)
{
    const LinePattern *p = patternOf(ctx().lineStyle);
    // Solid level and upright lines go to the driver as whole runs; the ends are sorted first
    // because clipRect takes x0 > x1 for empty.
    if (!p && y0 == y1) {
        Gui_DrawHLine(y0, std::min(x0, x1), std::max(x0, x1));
        return;
    }
    if (!p && x0 == x1) {
        Gui_DrawVLine(x0, std::min(y0, y1), std::max(y0, y1));
        return;
    }
    patternLine(p, x0, y0, x1, y1, 0, false);
}

void Gui_DrawRect(int x0, int y0, int x1, int y1)
{
    if (x1 < x0 || y1 < y0)
        return;
    // The sides leave out the corner rows, and a rectangle one pixel high or wide has its line
    // drawn once, so no pixel is hit twice in XOR mode.
    Gui_DrawHLine(y0, x0, x1);
    if (y1 > y0)
        Gui_DrawHLine(y1, x0, x1);
    if (y1 - y0 > 1) {
        Gui_DrawVLine(x0, y0 + 1, y1 - 1);
        if (x1 > x0)
            Gui_DrawVLine(x1, y0 + 1, y1 - 1);
    }
}

void Gui_FillRect(int x0, int y0, int x1, int y1)
{
    fillClipped(x0, y0, x1, y1);
}

void Gui_DrawBitmap(int x0, int y0, int xSize, int ySize, int bitsPerPixel, int bytesPerLine,
                    const uint8_t *data, const uint16_t *colorTable, int xMag, int yMag)
{
    if (!g_driver || !data || xSize <= 0 || ySize <= 0 || bytesPerLine <= 0)
        return;
    const int bpp = bitsPerPixel;
    if (bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8 && bpp != 16)
        return;
    if (xMag < 1 || yMag < 1)
        return;
    if (xMag != 1 || yMag != 1) {
        drawBitmapMagnified(x0, y0, xSize, ySize, bpp, bytesPerLine, data, colorTable, xMag, yMag);
        return;
    }
    int cx0 = x0, cy0 = y0, cx1 = x0 + xSize - 1, cy1 = y0 + ySize - 1;
    if (!clipRect(cx0, cy0, cx1, cy1))
        return;
    // Each piece starts as many pixels into the bitmap as it lies from its corner.
    auto piece = [&](int px0, int py0, int px1, int py1) {
        // With 1 bit per pixel, a piece 11 pixels in skips 11 bits: one whole byte, and
        // pixelOffset 3 tells the driver where to begin within the next.
        const long skipBits = long(px0 - x0) * bpp;
        const uint8_t *first = data + long(py0 - y0) * bytesPerLine + skipBits / 8;
        const int pixelOffset = bpp < 8 ? int(skipBits % 8) / bpp : 0;
        g_driver->drawBitmap(px0, py0, px1 - px0 + 1, py1 - py0 + 1, bpp, bytesPerLine, first,
                             pixelOffset, colorTable);
    };
    outsideHoles(cx0, cy0, cx1, cy1, 0, piece);
}

const GuiFont *Gui_SetFont(const GuiFont *font)
{
    const GuiFont *old = ctx().font;
    // Null leaves the font as it is, so such a call just returns the current one.
    if (font)
        ctx().font = font;
    return old;
}

const GuiFont *Gui_GetFont()
{
    return ctx().font;
}

int Gui_GetFontSizeY()
{
    const GuiFont *f = ctx().font;
    return f ? f->ySize * f->yMag : 0;
}

void Gui_SetTextDecoder(const GuiTextDecoder *d)
{
    g_decoder = d;
}

void Gui_GotoXY(int x, int y)
{
    ctx().dispX = x;
    ctx().dispY = y;
    ctx().lineStartX = x;
}

int Gui_GetDispPosX()
{
    return ctx().dispX;
}

int Gui_GetDispPosY()
{
    return ctx().dispY;
}

void Gui_SetDispPosX(int x)
{
    ctx().dispX = x;
}

void Gui_DispChar(uint16_t code)
{
    GuiContext &c = ctx();
    if (code == '\n') {
        c.dispX = c.lineStartX;
        if (c.font)
            c.dispY += c.font->yDist * c.font->yMag;
        return;
    }
    if (c.font && c.font->dispChar)
        c.font->dispChar(code);
}

void Gui_DispString(const char *s)
{
    if (!s)
        return;
    const GuiTextDecoder &d = decoder();
    while (*s) {
        const uint16_t code = d.getChar(s);
        // At least 1, so a decoder that reports 0 cannot stall the loop; the step below also stops
        // at the terminator when a character's bytes are cut short.
        const int n = std::max(1, d.getCharSize(s));
        Gui_DispChar(code);
        for (int i = 0; i < n && *s; ++i)
            ++s;
    }
}

void Gui_DispStringAt(const char *s, int x, int y)
{
    Gui_GotoXY(x, y);
    Gui_DispString(s);
}

int Gui_GetCharDistX(uint16_t code)
{
    const GuiFont *f = ctx().font;
    return (f && f->getCharDistX) ? f->getCharDistX(code) : 0;
}

int Gui_GetStringDistX(const char *s)
{
    if (!s)
        return 0;
    const GuiTextDecoder &d = decoder();
    int width = 0;
    // Just the first line is measured, stepping through the text the same way as Gui_DispString.
    while (*s && *s != '\n') {
        width += Gui_GetCharDistX(d.getChar(s));
        const int n = std::max(1, d.getCharSize(s));
        for (int i = 0; i < n && *s; ++i)
            ++s;
    }
    return width;
}

void Gui_PropDispChar(uint16_t code)
{
    GuiContext &c = ctx();
    const GuiFont *f = c.font;
    const GuiCharInfo *ci = findChar(f, code);
    if (!ci)
        return;
    const bool reverse = (c.textMode & GUI_TM_REV) != 0;
    const uint16_t table[2] = {reverse ? c.colorIndex : c.bkColorIndex,
                               reverse ? c.bkColorIndex : c.colorIndex};
    const int savedMode = c.drawMode;
    // The text mode's bits are used as drawing mode bits, so the GUI_TM and GUI_DM values for XOR
    // and TRANS have to match.
    c.drawMode = c.textMode & (GUI_TM_XOR | GUI_TM_TRANS);
    if (ci->data)
        Gui_DrawBitmap(c.dispX, c.dispY, ci->xSize, f->ySize, 1, ci->bytesPerLine, ci->data, table,
                       f->xMag, f->yMag);
    // Covers the gap between the glyph and the next line with its background: ySize 13 and yDist
    // 16 at yMag 1 leave rows 13 to 15. Transparent text leaves the gap alone.
    if (f->yDist > f->ySize && !(c.textMode & GUI_TM_TRANS)) {
        const uint16_t saved = c.colorIndex;
        c.drawMode = GUI_DM_NORMAL;
        c.colorIndex = table[0];
        Gui_FillRect(c.dispX, c.dispY + f->ySize * f->yMag, c.dispX + ci->xSize * f->xMag - 1,
                     c.dispY + f->yDist * f->yMag - 1);
        c.colorIndex = saved;
    }
    c.drawMode = savedMode;
    c.dispX += ci->xDist * f->xMag;
}

int Gui_PropGetCharDistX(uint16_t code)
{
    const GuiFont *f = ctx().font;
    const GuiCharInfo *ci = findChar(f, code);
    return ci ? ci->xDist * f->xMag : 0;
}

void Gui_PropGetFontInfo(const GuiFont *font, GuiFontInfo *info)
{
    if (!font || !info)
        return;
    info->ySize = font->ySize * font->yMag;
    info->yDist = font->yDist * font->yMag;
    info->baseline = font->baseline * font->yMag;
}

bool Gui_PropIsInFont(const GuiFont *font, uint16_t code)
{
    if (!font)
        return false;
    // Looks at the ranges alone, so a code can be in the font although its range has no chars and
    // Gui_PropDispChar draws nothing for it.
    for (const GuiFontProp *r = font->prop; r; r = r->next)
        if (code >= r->first && code <= r->last)
            return true;
    return false;
}

void Gui_TouchStoreState(const GuiTouchState *state)
{
    if (!state)
        return;
    std::lock_guard<std::mutex> lk(g_touchMutex);
    g_touch = *state;
    // A press is also kept aside. If press and release both arrive between two polls,
    // Gui_TouchTakeState returns the press first and g_touch, the release, the next time.
    if (state->pressed) {
        g_unseenPress = *state;
        g_pressUnseen = true;
    }
    // Counted in milliseconds from g_startTime, which Gui_Init resets, and cut to 32 bits, so it
    // wraps after about 49 days.
    g_touchStamp = uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - g_startTime)
                                .count());
}

void Gui_TouchGetState(GuiTouchState *state)
{
    if (!state)
        return;
    // This read leaves g_pressUnseen as it is, so a waiting press still reaches
    // Gui_TouchTakeState.
    std::lock_guard<std::mutex> lk(g_touchMutex);
    *state = g_touch;
}

void Gui_TouchTakeState(GuiTouchState *state)
{
    if (!state)
        return;
    std::lock_guard<std::mutex> lk(g_touchMutex);
    *state = g_pressUnseen ? g_unseenPress : g_touch;
    g_pressUnseen = false;
}

uint32_t Gui_TouchTimeStamp()
{
    std::lock_guard<std::mutex> lk(g_touchMutex);
    return g_touchStamp;
}
