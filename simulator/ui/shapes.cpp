/*
 * Draws meter needles, sliding pictures, flow animations, QR codes and scrolling messages into the
 * active window. MeterNeedle_Draw checks the end points and picks a shape; the filled shapes
 * become a four-cornered polygon that Polygon_Fill4 scans from the bottom line up. The item
 * functions read their settings from Item_Attr by byte offset, and the animated ones keep counters
 * and positions there too, so motion advances per call, not by elapsed time. MoveTrack_Draw,
 * FlowBlock_Animate and MessageDisplay_Draw bracket their drawing with Item_SelectWindow and
 * Item_ReselectWindow, while the needle and QR functions rely on the window that is already
 * active.
 */
#include "shapes.h"

#include "gui.h"
#include "hzfont.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "projectload.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "textwidget.h"
#include "wm.h"

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double RADIANS_PER_DEGREE = 0.017453292522222223;
// Upper limit on the height of a polygon, so that wild corner coordinates cannot turn the scan
// loop into a very long one.
constexpr int POLYGON_MAX_LINES = 4096;

int orgX()
{
    return Wm_GetOrgX();
}

int orgY()
{
    return Wm_GetOrgY();
}

// Takes window coordinates; adding the origin here lets the line and polygon code work without
// knowing where the window lies.
void pixel(int x, int y)
{
    Gui_DrawPixel(orgX() + x, orgY() + y);
}

// One polygon side during the scan. The scan runs towards smaller y, so lower is the line where
// the edge starts and upper the line where it ends; x is the crossing on the current line and step
// its change per line upwards.
struct Edge {
    int32_t upper;
    float x;
    float step;
    int lower;
};

// Two edges that leave the same corner have equal x, so the crossing one line further decides
// which is the left one.
bool edgeBefore(const Edge &a, const Edge &b)
{
    return a.x < b.x || (a.x == b.x && a.x + a.step < b.x + b.step);
}

}  // namespace

// Integer line stepping along the longer axis, with a five-pixel plus set at each point to make
// the line three pixels thick. Equal end points still give one plus.
void Line_DrawPlusBrush(int x0, int y0, int x1, int y1)
{
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    const bool alongX = dx >= dy;
    const int larger = alongX ? dx : dy, smaller = alongX ? dy : dx;
    // The error term says when to step the shorter axis. From (0,0) to (4,2) it starts at 2 - 4 /
    // 2 = 0 and the points are (0,0), (1,0), (2,1), (3,1), (4,2), ending exactly on the end point.
    int error = smaller - larger / 2;
    int x = x0, y = y0;
    for (int i = 0; i <= larger; ++i) {
        pixel(x, y);
        pixel(x - 1, y);
        pixel(x + 1, y);
        pixel(x, y - 1);
        pixel(x, y + 1);
        if (alongX)
            x += sx;
        else
            y += sy;
        if (error > 0) {
            if (alongX)
                y += sy;
            else
                x += sx;
            error -= larger;
        }
        error += smaller;
    }
}

namespace {

// The edges of a four-cornered polygon, kept sorted by x and, at equal x, by x + step.
struct EdgeList {
    Edge edges[4];
    int count = 0;
};

// Insertion sort from the back: larger edges shift up one place and equal ones keep their order of
// arrival. A full list ignores the new edge.
void Polygon_InsertEdge(EdgeList &list, const Edge &e)
{
    if (list.count >= 4)
        return;
    int at = list.count;
    while (at > 0 && edgeBefore(e, list.edges[at - 1])) {
        list.edges[at] = list.edges[at - 1];
        --at;
    }
    list.edges[at] = e;
    ++list.count;
}

// The edges P3-P0, P0-P1, P1-P2, P2-P3; horizontal ones are skipped. Each waits for the scan
// line of its lower end.
void Polygon_BuildEdges(const PolygonPoint p[4], EdgeList &pending)
{
    for (int i = 0; i < 4; ++i) {
        const PolygonPoint &a = p[(i + 3) % 4], &b = p[i];
        // A horizontal side has no height to divide by in the step; the sides next to it already
        // bound its span.
        if (a.y == b.y)
            continue;
        const PolygonPoint &low = a.y > b.y ? a : b;  // the larger y
        const PolygonPoint &high = a.y > b.y ? b : a;
        Edge e;
        e.upper = high.y;
        e.x = float(low.x);
        // The sign is turned because y falls during the scan. From low (10,20) to high (0,0) the
        // step is -10 / 20 = -0.5, which brings x from 10 to 0 over 20 lines.
        e.step = -float(low.x - high.x) / float(low.y - high.y);
        e.lower = low.y;
        Polygon_InsertEdge(pending, e);
    }
}

// The edges that start on scan line y join the active ones, all sorted again.
void Polygon_MergeActive(EdgeList &active, const EdgeList &pending, int y)
{
    for (int i = 0; i < pending.count; ++i)
        if (pending.edges[i].lower == y && active.count < 4)
            active.edges[active.count++] = pending.edges[i];
    std::stable_sort(active.edges, active.edges + active.count, edgeBefore);
}

// The active edges in pairs, each pair's span of line y set.
void Polygon_DrawSpans(const EdgeList &active, int y)
{
    for (int i = 0; i + 1 < active.count; i += 2) {
        const float a = std::min(active.edges[i].x, active.edges[i + 1].x);
        const float b = std::max(active.edges[i].x, active.edges[i + 1].x);
        // The span includes its rounded left end and excludes its right one, so neighbouring spans
        // do not overlap: 2.4 to 5.6 sets pixels 2 to 5, and ends that round alike set nothing.
        const int from = int(a + 0.5f), to = int(b + 0.5f);
        for (int x = from; x < to; ++x)
            pixel(x, y);
    }
}

}  // namespace

void Polygon_Fill4(const PolygonPoint p[4])
{
    int ymin = std::min(p[0].y, 1000), ymax = std::max(p[0].y, 0);
    for (int i = 0; i < 4; ++i) {
        ymin = std::min(ymin, p[i].y);
        ymax = std::max(ymax, p[i].y);
    }
    if (ymax - ymin > POLYGON_MAX_LINES)
        return;
    EdgeList pending;
    Polygon_BuildEdges(p, pending);
    EdgeList active;
    // The order matters: edges starting on this line join first, then the spans are drawn, then
    // the edges move on to the next line.
    for (int y = ymax; y >= ymin; --y) {
        Polygon_MergeActive(active, pending, y);
        Polygon_DrawSpans(active, y);
        int kept = 0;
        for (int i = 0; i < active.count; ++i) {
            if (active.edges[i].upper < y - 1) {
                active.edges[i].x += active.edges[i].step;
                active.edges[kept++] = active.edges[i];
            }
        }
        active.count = kept;
    }
}

void Needle_DrawLine(double tx, double ty, double cx, double cy)
{
    Gui_DrawLine(orgX() + int(tx), orgY() + int(ty), orgX() + int(cx), orgY() + int(cy));
}

void Needle_DrawThick(double tx, double ty, double cx, double cy)
{
    Line_DrawPlusBrush(int(tx), int(ty), int(cx), int(cy));
}

// Finds the two side corners of the kite, 30% of the way from (cx, cy) to the tip and a fourteenth
// of the length to either side. For tip (100,0) and centre (0,0) they are (30,7) and (30,-7). The
// two ends must differ, since the length is a divisor; MeterNeedle_Draw turns equal ends away.
void Needle_KitePoints(double tx, double ty, double cx, double cy, int *ax, int *ay, int *bx,
                       int *by)
{
    const double dx = tx - cx, dy = ty - cy;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length, uy = dy / length;
    const double nx = -uy, ny = ux;
    const double mx = cx + 0.3 * length * ux, my = cy + 0.3 * length * uy;
    const double half = length / 14.0;
    *ax = int(std::lround(mx + half * nx));
    *ay = int(std::lround(my + half * ny));
    *bx = int(std::lround(mx - half * nx));
    *by = int(std::lround(my - half * ny));
}

void Needle_DrawKite(double tx, double ty, double cx, double cy)
{
    int ax, ay, bx, by;
    Needle_KitePoints(tx, ty, cx, cy, &ax, &ay, &bx, &by);
    // The corners go round the outline, centre, side, tip, side; another order would make the
    // sides cross.
    const PolygonPoint corners[4] = {
        {int(cx), int(cy)}, {ax, ay}, {int(tx), int(ty)}, {bx, by}};
    Polygon_Fill4(corners);
}

// A triangle with its tip at (tx, ty) and the middle of its base at (px, py). The base reaches
// tan(angle) times half the length to each side: a length of 100 at 8 degrees gives about 7
// pixels. The base's middle serves as the fourth corner that Polygon_Fill4 needs.
void Needle_DrawTriangle(double tx, double ty, double px, double py, uint32_t style)
{
    const double angle = (style == 4 ? 30.0 : 8.0) * RADIANS_PER_DEGREE;
    const double h = std::sqrt((tx - px) * (tx - px) + (ty - py) * (ty - py)) / 2.0;
    const double w = std::tan(angle) * h;
    const double theta = std::atan2(ty - py, tx - px);
    const PolygonPoint corners[4] = {
        {int(tx), int(ty)},
        {int(px - w * std::sin(theta)), int(py + w * std::cos(theta))},
        {int(px), int(py)},
        {int(px + w * std::sin(theta)), int(py - w * std::cos(theta))}};
    Polygon_Fill4(corners);
}

void Needle_DrawArrow(double tx, double ty, double cx, double cy)
{
    // The head takes the first 1/4.5 of the way from the tip, and the shaft runs from the head's
    // base to the centre. With a length of 90 the head is 20 long.
    const double hx = tx + (cx - tx) / 4.5, hy = ty + (cy - ty) / 4.5;
    Needle_DrawTriangle(tx, ty, hx, hy, 4);
    Gui_DrawLine(orgX() + int(hx), orgY() + int(hy), orgX() + int(cx), orgY() + int(cy));
}

// Returns 0 when the needle is accepted, -1 for an end outside the configured screen, -2 for a
// style above 5 and -3 for equal ends, tested in that order. Style 5 is accepted and sets the
// colour but draws no shape.
int MeterNeedle_Draw(double x1, double y1, double x2, double y2, int item, uint32_t style,
                     uint32_t colour)
{
    (void)item;
    const double w = g_simConfig.width, h = g_simConfig.height;
    // A NaN coordinate fails these comparisons, so it is refused as well.
    auto inside = [&](double x, double y) { return x >= 0 && x <= w && y >= 0 && y <= h; };
    if (!inside(x1, y1) || !inside(x2, y2))
        return -1;
    if (style > 5)
        return -2;
    if (x1 == x2 && y1 == y2)
        return -3;
    Gui_SetColor(colour & 0xFFFFFF);
    switch (style) {
    case 0: Needle_DrawLine(x1, y1, x2, y2); break;
    case 1: Needle_DrawThick(x1, y1, x2, y2); break;
    case 2: Needle_DrawKite(x1, y1, x2, y2); break;
    case 3: Needle_DrawTriangle(x1, y1, x2, y2, 3); break;
    case 4: Needle_DrawArrow(x1, y1, x2, y2); break;
    default: break;
    }
    return 0;
}

// Scales the item's value to a distance in pixels along its track. The bounds come from the
// doubles at 264 and 228 when the field at 166 is set, otherwise from the integers at 172 and 176.
int MoveTrack_Offset(int item)
{
    const ItemAttr &a = Item_Attr[item];
    const bool fromAddresses = a.u16(166) != 0;
    const int64_t lower = fromAddresses ? int64_t(a.f64(264)) : int32_t(a.u32(172));
    int64_t range = fromAddresses ? int64_t(a.f64(228) - a.f64(264))
                                  : int64_t(int32_t(a.u32(176))) - int32_t(a.u32(172));
    // Keeps the division below valid when the bounds are equal or reversed.
    if (range < 1)
        range = 1;
    const int x = a.u16(ITEM_X), y = a.u16(ITEM_Y), w = a.u16(ITEM_W), h = a.u16(ITEM_H);
    const int travel = int(a.u32(160));
    const int panelW = Sim_ScreenWidth(), panelH = Sim_ScreenHeight();
    int64_t used;
    switch (a.u16(164)) {
    // The track ends at the panel's top. With y 100 and h 20, a travel of 80 gives 100 - 40 = 60,
    // while a travel of 200 is cut to 100, which puts the item at y 0 at full scale.
    case 0: used = y - std::max(y + h - travel, 0); break;
    case 1: used = std::min(y + travel + h, panelH) - y; break;
    case 2: used = std::min(x + w, panelW) - (x + w - travel); break;
    default: used = std::max(x + travel + w, 0) - x; break;
    }
    const double v = a.f64(192);
    // Converting NaN or an out-of-range double to an integer is undefined, so such values count as
    // 0.
    const int64_t value = std::isfinite(v) && std::fabs(v) < 1e15 ? int64_t(v) : 0;
    // Multiplying first keeps the fraction: value 50 of 0 to 100 over 60 pixels gives 30. The
    // value is not clamped, so one below the lower bound gives a negative offset.
    return int((value - lower) * used / range);
}

void MoveTrack_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    a.u8(ITEM_REDRAW) = 0;
    Item_SelectWindow(item);
    const WmHWin window = Wm_GetActiveWindow();
    Gui_Clear();
    const int offset = MoveTrack_Offset(item);
    // The offset is applied to the item's configured position, not to where the window is now, so
    // repeated draws do not add up.
    int x = a.u16(ITEM_X), y = a.u16(ITEM_Y);
    switch (a.u16(164)) {
    case 0: y -= offset; break;
    case 1: y += offset; break;
    case 2: x -= offset; break;
    case 3: x += offset; break;
    default: break;
    }
    Item_DrawPicture(item, 0);
    Wm_MoveTo(window, x, y);
    Item_ReselectWindow();
    // Records the value just drawn, next to the live one at 192.
    a.setF64(208, a.f64(192));
}

// Shows the next of three pictures each time the counter reaches 8. A value of 0 at 184 freezes
// the animation and leaves a pending redraw flag set until it runs again.
void FlowBlock_Animate(int item)
{
    ItemAttr &a = Item_Attr[item];
    if (a.f64(184) == 0.0)
        return;
    int16_t counter = int16_t(a.u16(166));
    const uint16_t speed = a.u16(164);
    // Speed 3 adds 1, speed 5 adds 4 and other speeds add 2, so the picture changes every 8, 2 or
    // 4 calls.
    counter = int16_t(counter + (speed == 3 ? 1 : (speed == 5 ? 4 : 2)));
    if (a.u8(ITEM_REDRAW)) {
        // A requested redraw skips the waiting and draws in this call.
        counter = 8;
        a.u8(ITEM_REDRAW) = 0;
    }
    if (counter < 8) {
        a.setU16(166, uint16_t(counter));
        return;
    }
    a.setU16(166, 0);
    int16_t phase = int16_t(a.u16(168));
    if (phase < 0 || phase > 2)
        phase = 0;
    Item_SelectWindow(item);
    const uint16_t style = a.u16(160);
    if (style == 1 || style == 2) {
        // The stored phase is the picture for the next step. Direction 0 runs 0, 1, 2 and
        // direction 1 runs 0, 2, 1; other values draw nothing.
        if (a.u16(162) == 0) {
            Item_DrawPicture(item, phase);
            phase = int16_t((phase + 1) % 3);
        } else if (a.u16(162) == 1) {
            Item_DrawPicture(item, phase);
            phase = int16_t(phase - 1 < 0 ? 2 : phase - 1);
        }
    }
    Item_ReselectWindow();
    a.setU16(168, uint16_t(phase));
}

// Fits n modules plus the quiet zone into the shorter side with whole pixels per module, then
// centres the symbol. With n 25 and, say, 4 quiet modules a side, 100 by 120 gives 100 / 33 = 3
// pixels per module, side 75, x0 12 and y0 22. In an item that is too small a module stays at 1
// pixel and the origin can become negative.
QrGeometry Qr_Geometry(int n, int width, int height)
{
    QrGeometry g{0, 0, 0, 0};
    if (n <= 0)
        return g;
    const int c = std::min(width, height);
    g.module = std::max(1, c / (n + 2 * QR_QUIET_MODULES));
    g.side = g.module * n;
    g.x0 = (width - g.side) / 2;
    g.y0 = (height - g.side) / 2;
    return g;
}

bool Qr_EncodedText(const char *text, char *out, int size)
{
    const size_t length = strnlen(text, ITEM_TEXT_BYTES);
    if (std::strncmp(text, "www.", 4) == 0 || std::strncmp(text, "WWW.", 4) == 0) {
        // An address that does not fit the buffer with its scheme is not drawn rather than cut.
        if (length + 7 >= size_t(size))
            return false;
        std::memcpy(out, "http://", 7);
        std::memcpy(out + 7, text, length);
        out[7 + length] = 0;
        return true;
    }
    std::memcpy(out, text, length);
    out[length] = 0;
    return true;
}

void QrItem_Draw(int item)
{
    const ItemAttr &a = Item_Attr[item];
    char read[ITEM_TEXT_BYTES + 1];
    // The field may be filled to its last byte, so it is copied and terminated before string
    // functions read it.
    std::memcpy(read, a.data + ITEM_CHAR_READ_VALUE, ITEM_TEXT_BYTES);
    read[ITEM_TEXT_BYTES] = 0;
    char text[ITEM_TEXT_BYTES + 8];
    const bool withScheme = std::strncmp(read, "www.", 4) == 0 || std::strncmp(read, "WWW.", 4) == 0;
    if (!Qr_EncodedText(read, text, withScheme ? QR_TEXT_BUFFER : int(sizeof text)))
        return;
    const int length = int(std::strlen(text));
    if (length == 0)
        return;
    // Version 2, 25 modules a side, is the minimum; the library goes to a larger symbol when the
    // text needs it. The real side is therefore read from code->width.
    QRcode *code = QRcode_encodeData(length, reinterpret_cast<const unsigned char *>(text), 2,
                                     QR_ECLEVEL_M);
    if (!code)
        return;
    const int n = code->width;
    const int w = a.u16(ITEM_W), h = a.u16(ITEM_H);
    const QrGeometry g = Qr_Geometry(n, w, h);
    const int ox = Wm_GetOrgX(), oy = Wm_GetOrgY();
    Gui_SetColor(0xFFFFFF);
    Gui_FillRect(ox, oy, ox + w, oy + h);
    Gui_SetColor(0x000000);
    const int m = g.module;
    for (int r = 0; r < n; ++r)
        for (int k = 0; k < n; ++k)
            if (code->data[r * n + k] & 1)
                // The kit fills both corners: a module ends one pixel before its neighbour,
                // whose light modules would otherwise lose a pixel to every dark one.
                Gui_FillRect(ox + g.x0 + k * m, oy + g.y0 + r * m, ox + g.x0 + k * m + m - 1,
                             oy + g.y0 + r * m + m - 1);
    QRcode_free(code);
}

namespace {

// A record is 4 bytes of colour followed by 100 bytes of text.
constexpr int MESSAGE_RECORD_SIZE = 104;
constexpr int MESSAGE_TEXT_SIZE = 100;
constexpr int MESSAGE_GROUPS = 200;

// Tells whether a double-byte character in the GBK ranges starts at this position, so that
// scrolling does not split it. A lead byte at the very end has no partner and counts as single.
bool isDouble(const char *t, int at, int len)
{
    if (at + 1 >= len)
        return false;
    const uint8_t a = uint8_t(t[at]), b = uint8_t(t[at + 1]);
    return a >= 0x81 && a <= 0xFE && ((b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE));
}

uint16_t areaU16(uint32_t at)
{
    return uint16_t(SimMessage_Area[at] | SimMessage_Area[at + 1] << 8);
}

}  // namespace

// Finds a message record in the area, or returns -1 if it would run past the end. The records of a
// group lie language by language: group 0 with 10 messages, language 1 and index 3 gives 512 + 104
// * 13 = 1864.
int64_t MessageDisplay_RecordOffset(int item, int index)
{
    const ItemAttr &a = Item_Attr[item];
    int group = int8_t(a.u8(161));
    if (group < 0)
        group = 0;
    if (group >= MESSAGE_GROUPS)
        group = MESSAGE_GROUPS - 1;
    uint64_t start = 512;
    // Entry g of the table at the area's start is the distance from group g - 1 to group g, so the
    // group's start is their sum.
    for (int g = 1; g <= group; ++g)
        start += areaU16(uint32_t(2 * g));
    const uint64_t record = start + uint64_t(MESSAGE_RECORD_SIZE) *
                                        (uint64_t(a.u16(162)) * uint64_t(Item_Language()) +
                                         uint64_t(index));
    if (record + MESSAGE_RECORD_SIZE > SIM_MESSAGE_AREA_SIZE)
        return -1;
    return int64_t(record);
}

void MessageDisplay_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    const uint16_t movement = a.u16(164), speed = a.u16(166);
    uint16_t counter = uint16_t(a.u16(168) + 1);
    const double number = a.f64(204);
    // A message at rest is drawn again only for a new number or a redraw request; a moving one is
    // drawn whenever its counter reaches the speed.
    if (movement == 0) {
        counter = speed;
        if (number == a.f64(220) && !a.u8(ITEM_REDRAW)) {
            a.setU16(168, counter);
            return;
        }
    } else if (counter < speed) {
        a.setU16(168, counter);
        return;
    }
    a.setU16(168, 0);
    a.setF64(220, number);
    a.u8(ITEM_REDRAW) = 0;

    const int count = a.u16(162);
    int64_t index = std::isfinite(number) && std::fabs(number) < 1e9 ? int64_t(number) : 0;
    // The upper clamp comes first, so a count of 0 gives -1, which the next test lifts to 0.
    if (index >= count)
        index = count - 1;
    if (index < 1)
        index = 0;
    a.setU16(170, uint16_t(index));
    const int64_t record = MessageDisplay_RecordOffset(item, int(index));
    if (record < 0)
        return;
    char text[MESSAGE_TEXT_SIZE + 1];
    std::memset(text, 0, sizeof text);
    // At most 99 bytes of text: a record without its terminator is cut there.
    std::memcpy(text, SimMessage_Area + record + 4, MESSAGE_TEXT_SIZE - 1);
    const int len = int(std::strlen(text));
    uint32_t colour;
    std::memcpy(&colour, SimMessage_Area + record, sizeof colour);

    Item_SelectWindow(item);
    // The text box is stored in panel coordinates and becomes relative to the item here.
    const int left0 = int32_t(a.u32(176)) - a.u16(ITEM_X);
    const int top0 = int32_t(a.u32(180)) - a.u16(ITEM_Y);
    const int wd = int32_t(a.u32(184)), ht = int32_t(a.u32(188));
    const int language = Item_Language() < 6 ? Item_Language() : 0;
    int f = int32_t(a.u32(228 + 4 * language));
    // A font height of 0 is read as the panel's 16-pixel font.
    if (f <= 0)
        f = 16;
    // Single-byte characters are taken as half the font height wide, so this is the number that
    // fits plus one: a 160-pixel box at 16 pixels gives 21.
    const int fit = 2 * wd / f + 1;
    // The scroll state between calls: s is a shift in pixels, p a count of text bytes passed, and
    // first the byte at which the visible text begins.
    int s = int16_t(a.u16(172));
    int p = a.u8(648), first = a.u8(649);
    int from = 0;
    int left = left0, align = TEXT_ALIGN_HCENTER | TEXT_ALIGN_VCENTER;
    if (movement == 2 && len > fit) {
        if (p > len)
            p = 0;
        // Long text moving right uncovers itself from its end: ABCDE shows nothing, then E, then
        // DE, up to the whole text. When k - 1 starts a double-byte character, both of its bytes
        // appear together.
        const int k = len - p;
        if (k >= 1 && isDouble(text, k - 1, len)) {
            from = k - 1;
            p += 2;
        } else {
            from = k;
            if (len != 0)
                p += 1;
        }
        align = TEXT_ALIGN_LEFT | TEXT_ALIGN_VCENTER;
    } else if (movement == 2) {
        if (s > wd)
            s = 0;
        // Short text moves as a whole by the width of its first character and starts again at the
        // left once past the box.
        s += isDouble(text, 0, len) ? f : f / 2;
        left = s > wd ? 0 : s;
        align = TEXT_ALIGN_LEFT | TEXT_ALIGN_VCENTER;
    } else if (movement == 1) {
        if (p > len) {
            p = 0;
            first = 0;
        }
        if (s < 0) {
            s = 0;
            p = 0;
            first = 0;
        }
        if (s >= wd) {
            if (p >= len) {
                s = p = first = 0;
                from = 0;
            } else {
                // The text has reached the left edge, so s is held at the box width and the start
                // moves on by one character per step instead.
                s = wd;
                first += isDouble(text, first, len) ? 2 : 1;
                if (first > len)
                    first = len;
                from = first;
            }
        }
        if (isDouble(text, from, len)) {
            s += f;
            p += 2;
        } else {
            s += f / 2;
            p += 1;
        }
        // Text moving left enters from the right edge: with a width of 32 and 16-pixel single-byte
        // text it is drawn at 24, 16, 8 and 0.
        left = wd - s;
        align = TEXT_ALIGN_LEFT | TEXT_ALIGN_VCENTER;
    }
    a.setU16(172, uint16_t(int16_t(s)));
    a.u8(648) = uint8_t(p);
    a.u8(649) = uint8_t(first);

    Font_SelectBySize(f);
    Gui_SetTextMode(GUI_TM_TRANS);
    // The picture goes first: it covers the previous step's text, and the new text is drawn over
    // it in transparent mode.
    Item_DrawPicture(item, 0);
    Gui_SetColor(colour);
    const int ox = Wm_GetOrgX(), oy = Wm_GetOrgY();
    Gui_DispStringInRect(text + from, GuiRect{ox + left, oy + top0, ox + left0 + wd, oy + top0 + ht},
                         align, 32767);
    Item_ReselectWindow();
}
