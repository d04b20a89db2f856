/*
 * Draws the value-driven display items: bars, meters, rings, date and time texts, and rollers.
 * Each draw function takes its settings and current value from the item's attribute record by byte
 * offset, selects the item's window, paints the picture and lays the value over it. The window
 * must be selected first, because drawing positions are built on its origin, and reselected at the
 * end. All but the date and time item then store the value just drawn in a second field of the
 * record. Bar_Position and Roller_Rows do their arithmetic without drawing anything.
 */
#include "charts.h"

#include "shapes.h"

#include "guifonts.h"
#include "hzfont.h"
#include "itemdraw.h"
#include "itemvalues.h"
#include "pictures.h"
#include "screens.h"
#include "startup.h"
#include "syspara.h"
#include "wm.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The bars' shared drawing buffer for the filled part; it grows to the largest bar half.
std::vector<uint8_t> g_barBuffer;

constexpr double PI = 3.1415926;

// Alignment 0 is right, 1 centred and anything else left; vertically the text is always centred.
// In a box 100 wide, a text of 40 starts at 60, 30 or 0. The font must be set before the call,
// since the width and height are measured with it.
void drawText(const char *text, int x0, int y0, int w, int h, int align)
{
    const int tw = Gui_GetStringDistX(text);
    const int x = align == 0 ? x0 + w - tw : (align == 1 ? x0 + (w - tw) / 2 : x0);
    Gui_DispStringAt(text, x, y0 + (h - Gui_GetFontSizeY()) / 2);
}

// Copies rows [r0, r1) and columns [c0, c1) of the full bar into the buffer and draws them with
// their top-left at (x, y) of the item.
void drawBarPart(const uint8_t *full, int w, int r0, int r1, int c0, int c1, int x, int y)
{
    // A missing picture or an empty range draws nothing, so callers need not test for a bar of
    // length zero.
    if (!full || r1 <= r0 || c1 <= c0)
        return;
    const int cols = c1 - c0, rows = r1 - r0;
    // The part's rows are packed without the rest of the full bar's width, to match the stride of
    // cols * 2 passed to the drawing call.
    g_barBuffer.resize(size_t(cols) * size_t(rows) * 2);
    for (int r = 0; r < rows; ++r)
        std::memcpy(g_barBuffer.data() + size_t(r) * size_t(cols) * 2,
                    full + (size_t(r0 + r) * size_t(w) + size_t(c0)) * 2, size_t(cols) * 2);
    Gui_DrawBitmap(Wm_GetOrgX() + x, Wm_GetOrgY() + y, cols, rows, 16, cols * 2,
                   g_barBuffer.data(), nullptr);
}

}  // namespace

// Scales the value to pixels, rounding down: 25 in 0 to 100 over a length of 200 gives 50. The two
// end tests also catch equal limits, where the division would be by zero.
int Bar_Position(double value, double minimum, double maximum, int length)
{
    if (value <= minimum)
        return 0;
    if (value >= maximum)
        return length;
    return int((value - minimum) * length / (maximum - minimum));
}

void Bar_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    Item_SelectWindow(item);
    const int w = a.u16(ITEM_W), h = a.u16(ITEM_H);
    const int direction = a.u16(170);
    const int length = direction == 3 || direction == 4 ? w : h;
    const bool fromAddresses = a.u16(168) != 0;
    const double minimum = fromAddresses ? a.f64(280) : a.f64(180);
    const double maximum = fromAddresses ? a.f64(244) : a.f64(188);
    const double value = a.f64(208);
    const int f = Bar_Position(value, minimum, maximum, length);
    // The picture base is set before the two addresses are asked for, and follows the popup
    // window's sheet while one is flagged, else the current screen.
    g_itemPictureBase = ControlPixel_LoadScreen(system_parameter.Window_Flag
                                                    ? system_parameter.Window_Sheet : Cur_Sheet);
    // The item's picture data holds two images of equal size, the empty bar and then the full one.
    const uint32_t half = a.u32(16) / 2;
    const uint8_t *empty = Item_PictureAddress(item, 0, half);
    const uint8_t *full = Item_PictureAddress(item, 1, half);
    if (empty && half >= uint32_t(w) * uint32_t(h) * 2)
        Gui_DrawBitmap(Wm_GetOrgX(), Wm_GetOrgY(), w, h, 16, 2 * w, empty, nullptr);
    // An image smaller than w * h pixels of two bytes is not drawn, which keeps the copy from
    // reading past its half.
    if (half < uint32_t(w) * uint32_t(h) * 2)
        full = nullptr;
    int lo = 0, hi = f;
    // In this mode the bar runs between a reference value and the current one, and lo and hi are
    // put in order whichever is larger. Over 0 to 100 and 200 pixels, reference 50 and value 25
    // fill pixels 50 to 100.
    if (a.u8(164) == 1) {
        const int r = Bar_Position(a.f64(172), minimum, maximum, length);
        lo = value <= a.f64(172) ? f : r;
        hi = value <= a.f64(172) ? r : f;
    }
    switch (direction) {
    case 4: drawBarPart(full, w, 0, h, lo, hi, lo, 0); break;
    // Growing from the right, the columns are taken from where they will be drawn: with w 200, lo
    // 0 and hi 50, columns 150 to 199 go to x 150.
    case 3: drawBarPart(full, w, 0, h, w - hi, w - lo, w - hi, 0); break;
    case 5: drawBarPart(full, w, lo, hi, 0, w, 0, h - hi); break;
    case 6: drawBarPart(full, w, h - hi, h - lo, 0, w, 0, lo); break;
    default: break;
    }
    a.setF64(224, value);
    Item_ReselectWindow();
}

void Meter_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    Item_SelectWindow(item);
    const double minimum = a.f64(192), maximum = a.f64(200);
    double v = a.f64(244);
    // Only the needle uses the clamped value; the field written at the end gets the value as it
    // was.
    v = v < minimum ? minimum : (v > maximum ? maximum : v);
    Item_DrawPicture(item, 0);
    // Equal limits leave the picture without a needle, since the angle divides by the range.
    if (minimum != maximum) {
        const double span = v - minimum, range = maximum - minimum, len = a.f64(208);
        // The centre is stored in screen coordinates, so the item's position is taken off to make
        // it relative to the window.
        const int cx = int(a.f64(216) - a.u16(ITEM_X)), cy = int(a.f64(224) - a.u16(ITEM_Y));
        const bool reversed = a.u32(168) == 7;
        double t = 0, tx = 0, ty = 0;
        bool drawn = true;
        switch (a.u32(188)) {
        case 0:
            // A half circle from the left over the top to the right: the middle of the range gives
            // PI / 2 and a needle pointing straight up. Reversed, it starts at the right.
            t = span * PI / range;
            if (reversed)
                t = PI - t;
            tx = cx - len * std::cos(t);
            ty = cy - len * std::sin(t);
            break;
        case 1:
        case 2:
            // A full turn clockwise, from the top in case 1 and from the bottom in case 2. A
            // quarter of the range points right in the first and left in the second.
            t = span * 2 * PI / range;
            if (reversed)
                t = 2 * PI - t;
            tx = a.u32(188) == 1 ? cx + len * std::sin(t) : cx - len * std::sin(t);
            ty = a.u32(188) == 1 ? cy - len * std::cos(t) : cy + len * std::cos(t);
            break;
        case 3:
            // Three quarters of a turn, from 45 degrees left of the bottom, clockwise over the top
            // to 45 degrees right of it. Reversing amounts to 2 * PI - t, which mirrors the needle
            // left to right.
            t = span * 4.7123889 / range + 0.78539815;
            if (reversed)
                t = 4.7123889 - t + 1.5707963;
            tx = cx - len * std::sin(t);
            ty = cy + len * std::cos(t);
            break;
        default: drawn = false; break;
        }
        if (drawn) {
            // The needle ends on a whole pixel: the styled needle starts from the same tip as
            // the plain line, and a tip within the centre's pixel has no length.
            const int tipX = int(tx), tipY = int(ty);
            Gui_SetColor(a.u32(172));
            Gui_DrawLine(Wm_GetOrgX() + cx, Wm_GetOrgY() + cy, Wm_GetOrgX() + tipX,
                         Wm_GetOrgY() + tipY);
            MeterNeedle_Draw(tipX, tipY, cx, cy, item, a.u32(184), a.u32(172));
        }
    }
    a.setF64(260, a.f64(244));
    Item_ReselectWindow();
}

void Donut_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    Item_SelectWindow(item);
    const double minimum = a.f64(200), maximum = a.f64(208);
    // Equal limits count as an empty ring and avoid the division by zero.
    const double q = maximum != minimum ? (a.f64(252) - minimum) / (maximum - minimum) : 0.0;
    Item_DrawPicture(item, 0);
    const double s = double(a.u32(192));
    double a0, a1;
    // Mode 1 keeps the end fixed and moves the start back, so the ring fills clockwise: start
    // angle 90 and a quarter of the range cover 0 to 90 degrees. Otherwise it fills
    // counter-clockwise over its own sweep: start 90, sweep 180 and a quarter reach from 90 to
    // 135.
    if (a.u32(196) == 1) {
        a0 = s - q * 360.0;
        a1 = s;
    } else {
        a0 = s;
        a1 = s + (q < 1.0 ? q : 1.0) * double(a.u32(184));
    }
    const double r = a.f64(216);
    const int cx = Wm_GetOrgX() + int(a.f64(224) - a.u16(ITEM_X));
    const int cy = Wm_GetOrgY() + int(a.f64(232) - a.u16(ITEM_Y));
    const int pen = a.u8(180) ? a.u8(180) : 1;
    Gui_SetColor(a.u32(168));
    // The arc in steps of about one pixel along the ring, angles counter-clockwise from 3 o'clock.
    if (r > 0 && a1 > a0) {
        // One pixel of arc is 180 / (PI * r) degrees, about 0.95 for a radius of 60. The test
        // above keeps r from being zero here.
        const double step = 180.0 / (PI * r);
        for (double d = a0; d <= a1; d += step) {
            const int x = cx + int(std::lround(r * std::cos(d * PI / 180.0)));
            const int y = cy - int(std::lround(r * std::sin(d * PI / 180.0)));
            // A square of pen pixels around the point; for an even pen the extra pixel falls to
            // the left and above, so 4 covers x - 2 to x + 1.
            Gui_FillRect(x - pen / 2, y - pen / 2, x - pen / 2 + pen - 1, y - pen / 2 + pen - 1);
        }
    }
    a.setF64(268, a.f64(252));
    Item_ReselectWindow();
}

// Joins date, weekday and time in that order, each under its own switch. The size must be at least
// 1, because the terminator is written before anything else.
void DateTime_Text(int item, char *out, size_t size)
{
    const ItemAttr &a = Item_Attr[item];
    const PanelClockRecord &c = PanelClock;
    size_t n = 0;
    out[0] = 0;
    auto add = [&](const char *fmt, int x, int y, int z) {
        if (n < size)
            n += size_t(std::snprintf(out + n, size - n, fmt, x, y, z));
        // snprintf returns the length the text would have had, so after a cut n is set back to the
        // terminator's place and later parts add nothing.
        if (n >= size)
            n = size - 1;
    };
    if (a.u8(164)) {
        switch (a.u16(182)) {
        case 0: add("%d/%02d/%02d ", c.year, c.month, c.day); break;
        case 1: add("%d.%02d.%02d ", c.year, c.month, c.day); break;
        case 2: add("%d-%02d-%02d ", c.year, c.month, c.day); break;
        case 3: add("%02d/%02d/%d ", c.month, c.day, c.year); break;
        case 4: add("%02d.%02d.%d ", c.month, c.day, c.year); break;
        case 5: add("%02d-%02d-%d ", c.month, c.day, c.year); break;
        case 6: add("%02d/%02d/%d ", c.day, c.month, c.year); break;
        case 7: add("%02d.%02d.%d ", c.day, c.month, c.year); break;
        case 8: add("%02d-%02d-%d ", c.day, c.month, c.year); break;
        default: break;
        }
    }
    if (a.u8(166)) {
        // "星期日" to "星期六" in the panel's GB2312 text, which its fonts draw.
        static const char *const chinese[] = {
            "\xD0\xC7\xC6\xDA\xC8\xD5", "\xD0\xC7\xC6\xDA\xD2\xBB", "\xD0\xC7\xC6\xDA\xB6\xFE",
            "\xD0\xC7\xC6\xDA\xC8\xFD", "\xD0\xC7\xC6\xDA\xCB\xC4", "\xD0\xC7\xC6\xDA\xCE\xE5",
            "\xD0\xC7\xC6\xDA\xC1\xF9"};
        static const char *const english[] = {" Sunday ",   " Monday ", " Tuesday ",
                                               " Wednesday ", " Thursday ", " Friday ",
                                               " Saturday "};
        // A weekday outside 0 to 6 is shown as Sunday rather than reading past the name tables.
        const int day = c.weekday >= 0 && c.weekday < 7 ? c.weekday : 0;
        const char *name = SysPara_CurrentLanguage() == 0 ? chinese[day] : english[day];
        std::snprintf(out + n, size - n, "%s", name);
        n += std::strlen(out + n);
    }
    if (a.u8(165)) {
        switch (a.u16(184)) {
        case 0: add("%02d:%02d", c.hour, c.minute, 0); break;
        case 1: add("%02d:%02d:%02d", c.hour, c.minute, c.second); break;
        case 2: add("%02d-%02d", c.hour, c.minute, 0); break;
        case 3: add("%02d-%02d-%02d", c.hour, c.minute, c.second); break;
        default: break;
        }
    }
}

void DateTime_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    Item_SelectWindow(item);
    char text[128];
    DateTime_Text(item, text, sizeof text);
    Item_DrawPicture(item, 0);
    // The font comes before drawText, which measures with it.
    Font_SetTextFont(a.u16(180), a.u8(166) ? 0 : 1);
    Gui_SetTextMode(GUI_TM_TRANS);
    Gui_SetColor(a.u32(188));
    drawText(text, Wm_GetOrgX() + a.u16(170) - a.u16(ITEM_X),
             Wm_GetOrgY() + a.u16(172) - a.u16(ITEM_Y), a.u16(174), a.u16(176), a.u16(168));
    Item_ReselectWindow();
}

// Sizes not listed fall back to the 16-pixel font.
void ItemFont_SelectBySize(int size)
{
    switch (size) {
    case 8: Gui_SetFont(&GuiFont_Prop10); break;
    case 12: Gui_SetFont(Font_BySize(12)); break;
    case 24: Gui_SetFont(&GuiFont_Prop24); break;
    case 32: Gui_SetFont(&GuiFont_Prop32); break;
    case 40: Gui_SetFont(&GuiFont_Prop40); break;
    case 48: Gui_SetFont(&GuiFont_Prop48); break;
    default: Gui_SetFont(&GuiFont_Prop16); break;
    }
}

// Lists the numbers to show from top to bottom, starting half the rows above the current value,
// and returns how many were written. With limits 0 to 23, step 1, five rows and current value 23,
// wrapping gives 21, 22, 23, 0, 1.
int Roller_Rows(int item, int *rows, int capacity)
{
    const ItemAttr &a = Item_Attr[item];
    const int n = a.u16(164);
    const int hi = int16_t(int(a.f64(188))), lo = int16_t(int(a.f64(196)));
    const int step = int16_t(int(a.f64(212))), c = int16_t(int(a.f64(232)));
    int half = (n - 1) / 2;
    if (half < 1)
        half = 1;
    int t = c - half * step;
    int drawn = 0;
    for (int r = 0; r < n && r < capacity; ++r, t += step) {
        if (t < lo) {
            // Without wrapping, a row before the lower limit is kept as an empty place so that the
            // current value stays in its row: at 0 the five rows are empty, empty, 0, 1, 2. Past
            // the upper limit the list simply ends.
            rows[drawn++] = a.u8(161) == 1 ? t + (hi - lo + 1) : ROLLER_ROW_EMPTY;
        } else if (t > hi) {
            if (a.u8(161) != 1)
                break;
            rows[drawn++] = t - (hi - lo + 1);
        } else {
            rows[drawn++] = t;
        }
    }
    return drawn;
}

void Roller_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    // Cleared before drawing, so a redraw requested meanwhile stays set.
    a.u8(ITEM_REDRAW) = 0;
    Item_SelectWindow(item);
    // In this mode the value itself picks the picture and no numbers are written.
    if (a.u8(160) == 0) {
        Item_DrawPicture(item, int(a.f64(232)));
    } else {
        Item_DrawPicture(item, 0);
        const int n = a.u16(164);
        // Zero rows would divide by zero; the height is then 0 and Roller_Rows returns nothing to
        // draw.
        const int rowHeight = n ? a.u16(ITEM_H) / n : 0;
        const int c = int16_t(int(a.f64(232)));
        int rows[256];
        const int drawn = Roller_Rows(item, rows, 256);
        Gui_SetTextMode(GUI_TM_TRANS);
        for (int r = 0; r < drawn; ++r) {
            if (rows[r] == ROLLER_ROW_EMPTY)
                continue;
            // The current value has its own colour and font size, chosen by number and not by
            // position.
            const bool current = rows[r] == c;
            Gui_SetColor(a.u32(current ? 184 : 180));
            ItemFont_SelectBySize(a.u16(current ? 258 : 260));
            char text[16];
            std::snprintf(text, sizeof text, "%02d", rows[r]);
            drawText(text, Wm_GetOrgX(), Wm_GetOrgY() + r * rowHeight, a.u16(ITEM_W), rowHeight,
                     1);
        }
    }
    Item_ReselectWindow();
    a.setF64(248, a.f64(232));
}
