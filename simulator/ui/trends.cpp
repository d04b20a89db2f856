#include "trends.h"

#include "gui.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tickperiod.h"
#include "wm.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int SAMPLES = 256;
constexpr int MAX_COUNT = 254;
constexpr int PENS = 8;

// The line being drawn: never more points than the panel is wide.
std::vector<GuiPoint> g_points;
// No X-Y curve has been drawn since start-up.
bool g_noXYCurveDrawn = true;
// Each curve's sample period on the tick clock.
TickPeriod g_samplePeriods[CURVE_TABLE_SIZE];

float sample(int curve, int pen, int k)
{
    float f;
    std::memcpy(&f, Curve_Samples[curve][pen] + 4 * k, sizeof f);
    return f;
}

void setSample(int curve, int pen, int k, float f)
{
    std::memcpy(Curve_Samples[curve][pen] + 4 * k, &f, sizeof f);
}

uint32_t entryU32(int c, int at)
{
    uint32_t v;
    std::memcpy(&v, Curve_Index[c] + at, sizeof v);
    return v;
}

void setEntryU32(int c, int at, uint32_t v)
{
    std::memcpy(Curve_Index[c] + at, &v, sizeof v);
}

// The pen's sample k held to its limits, as stored back.
double clampedSample(int curve, int pen, int k, double lower, double upper)
{
    double v = sample(curve, pen, k);
    if (v > upper)
        v = upper;
    if (v < lower)
        v = lower;
    setSample(curve, pen, k, float(v));
    return v;
}

// An X-Y point's value held to the pen's limits, as stored back.
double clampedPoint(float &stored, double lower, double upper)
{
    double v = stored;
    if (v > upper)
        v = upper;
    if (v < lower)
        v = lower;
    stored = float(v);
    return v;
}

int plotX(double value, double left, double right, int x0, int w)
{
    const int wp = w - 1;
    double x = x0 + wp * (value - left) / (right - left);
    if (x < x0)
        x = x0;
    if (x > x0 + wp)
        x = x0 + wp;
    return int(x);
}

// The pen's line, in its colour and its line style (the pen keeps the style plus one).
void polyline(const ItemAttr &a, int pen)
{
    Gui_SetColor(a.u32(pen));
    const int style = Gui_SetLineStyle(int(a.u8(pen + 4)) - 1);
    Gui_DrawPolyLine(g_points.data(), int(g_points.size()));
    Gui_SetLineStyle(style);
}

void addPoint(int x, int y)
{
    if (int(g_points.size()) < g_simConfig.width)
        g_points.push_back(GuiPoint{x, y});
}

}  // namespace

int Plot_Y(double value, double bottom, double top, int y0, int h)
{
    const int hp = h - 1;
    double y = y0 + hp - hp * (value - bottom) / (top - bottom);
    if (y < y0)
        y = y0;
    if (y > y0 + hp)
        y = y0 + hp;
    return int(y);
}

void Curve_SampleClock()
{
    const int curves = Curve_Count < CURVE_TABLE_SIZE ? Curve_Count : CURVE_TABLE_SIZE;
    for (int c = 0; c < curves; ++c) {
        uint8_t *e = Curve_Index[c];
        // The sample period is kept in seconds of the tick clock, whatever a round of the
        // system task lasts; the entry shows the time since the last sample.
        if (!TickPeriod_Due(g_samplePeriods[c], TickPeriod_TicksOfSeconds(entryU32(c, 8)))) {
            setEntryU32(c, 12, TickPeriod_ElapsedMs(g_samplePeriods[c]));
            continue;
        }
        if (e[6] == KIND_TREND) {
            for (int p = 0; p < PENS; ++p)
                std::memmove(Curve_Samples[c][p] + 4, Curve_Samples[c][p], 4 * (SAMPLES - 1));
            if (e[5] < MAX_COUNT)
                ++e[5];
        } else if (e[6] != KIND_XY_TREND) {
            continue;
        }
        setEntryU32(c, 12, 0);
        e[0] = 1;
    }
}

int Curve_FindIndex(int item)
{
    const int base = Screen_BaseCount();
    const bool inPopup = system_parameter.Window_Flag && item >= base;
    const int curves = Curve_Count < CURVE_TABLE_SIZE ? Curve_Count : CURVE_TABLE_SIZE;
    for (int c = 0; c < curves; ++c) {
        const uint8_t *e = Curve_Index[c];
        if (inPopup ? (e[3] == system_parameter.Window_Sheet && e[4] == item - base)
                    : (e[3] == Cur_Sheet && e[4] == item))
            return c;
    }
    return CURVE_NONE;
}

void Trend_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    const int c = Curve_FindIndex(item);
    a.u8(ITEM_REDRAW) = 0;
    // An item without a curve has no samples to draw.
    if (c == CURVE_NONE)
        return;
    Item_SelectWindow(item);
    const GuiColor color = Gui_GetColor();
    uint8_t *entry = Curve_Index[c];
    ItemAddr *clear = a.addr(256), *trigger = a.addr(220);
    if (clear->value == 1.0 && clear->previous == 0.0) {
        std::memset(Curve_Samples[c], 0, sizeof Curve_Samples[c]);
        Item_DrawPicture(item, 0);
        entry[5] = 0;
    }
    if (entry[5] >= MAX_COUNT)
        entry[5] = MAX_COUNT;
    clear->previous = clear->value;

    if (trigger->value == 1.0) {
        g_points.clear();
        const double bottom = a.f64(196), top = a.f64(204);
        if (bottom < top) {
            Item_DrawPicture(item, 0);
            const int x0 = Wm_GetOrgX() + int32_t(a.u32(160)) - a.u16(ITEM_X);
            const int y0 = Wm_GetOrgY() + int32_t(a.u32(164)) - a.u16(ITEM_Y);
            const int w = int32_t(a.u32(168)), h = int32_t(a.u32(172));
            const int wp = w - 1;
            const int points = int32_t(a.u32(180));
            const double step = points <= 1 ? double(wp) : double(wp) / (points - 1);
            const bool fromLeft = int32_t(a.u32(188)) == 1;
            int pens = int32_t(a.u32(184));
            if (pens > PENS)
                pens = PENS;
            for (int p = 0; p < pens; ++p) {
                const int pen = 292 + 24 * p;
                const double upper = a.f64(pen + 8), lower = a.f64(pen + 16);
                if (lower >= upper)
                    break;
                g_points.clear();
                addPoint(fromLeft ? x0 : x0 + wp,
                         Plot_Y(clampedSample(c, p, 0, lower, upper), bottom, top, y0, h));
                // The newest value and one point for each sample taken: a place past the
                // samples taken holds no value yet, and drawing it would end a filling line
                // at 0.
                for (int k = 1; k <= entry[5] && k < points; ++k) {
                    const int x = fromLeft ? x0 + int(step * k) : x0 + wp - int(step * k);
                    if (x < x0 || x > x0 + wp)
                        break;
                    addPoint(x, Plot_Y(clampedSample(c, p, k, lower, upper), bottom, top, y0, h));
                }
                polyline(a, pen);
            }
        }
    }
    trigger->previous = trigger->value;
    Gui_SetColor(color);
    Item_ReselectWindow();
}

int Curve_PushPoint(int curve, int pen, int trigger)
{
    if (trigger == 0 || curve < 0 || curve >= CURVE_TABLE_SIZE || pen < 0 || pen >= PENS)
        return 0;
    const float x = std::trunc(Curve_XYCurrent[curve][pen][0]);
    const float y = std::trunc(Curve_XYCurrent[curve][pen][1]);
    float *ys = Curve_XYPoints[curve][pen][0];
    float *xs = Curve_XYPoints[curve][pen][1];
    if (xs[0] == x && ys[0] == y)
        return 0;
    // Every stored point moves one place toward the old end; one past the last is dropped.
    int moved = Curve_SampleState[curve][pen];
    if (moved > CURVE_XY_POINTS - 1)
        moved = CURVE_XY_POINTS - 1;
    std::memmove(ys + 1, ys, sizeof(float) * size_t(moved));
    std::memmove(xs + 1, xs, sizeof(float) * size_t(moved));
    xs[0] = x;
    ys[0] = y;
    return 1;
}

void XYCurve_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    const int c = Curve_FindIndex(item);
    const bool asked = a.u8(ITEM_REDRAW) != 0;
    a.u8(ITEM_REDRAW) = 0;
    // An item without a curve has no points to draw.
    if (c == CURVE_NONE)
        return;
    Item_SelectWindow(item);
    const GuiColor color = Gui_GetColor();
    ItemAddr *clear = a.addr(268), *trigger = a.addr(232);
    if (clear->value == 1.0 && clear->previous == 0.0) {
        std::memset(Curve_XYPoints[c], 0, sizeof Curve_XYPoints[c]);
        std::memset(Curve_SampleState[c], 0, sizeof Curve_SampleState[c]);
        Item_DrawPicture(item, 0);
    }
    clear->previous = clear->value;
    if (trigger->value == 1.0) {
        // The interval is seconds: the counter runs in tenths of a second of the tick clock.
        a.setF64(224, a.f64(224) + Item_DrawPassTenths());
        if (a.f64(224) >= 10.0 * int32_t(a.u32(176)) || asked) {
            a.setF64(224, 0.0);
            g_points.clear();
            Item_DrawPicture(item, 0);
            const double left = a.f64(192), right = a.f64(200);
            const double bottom = a.f64(208), top = a.f64(216);
            if (left < right && bottom < top) {
                int pens = int32_t(a.u32(184));
                if (pens > PENS)
                    pens = PENS;
                if (g_noXYCurveDrawn) {
                    g_noXYCurveDrawn = false;
                    for (int p = 0; p < pens; ++p)
                        Curve_XYPoints[c][p][1][0] = 3.14f;
                }
                const int x0 = Wm_GetOrgX() + int32_t(a.u32(160)) - a.u16(ITEM_X);
                const int y0 = Wm_GetOrgY() + int32_t(a.u32(164)) - a.u16(ITEM_Y);
                const int w = int32_t(a.u32(168)), h = int32_t(a.u32(172));
                int points = int32_t(a.u32(180));
                if (points > CURVE_XY_POINTS)
                    points = CURVE_XY_POINTS;
                for (int p = 0; p < pens; ++p) {
                    const int pen = 304 + 24 * p;
                    const double upper = a.f64(pen + 8), lower = a.f64(pen + 16);
                    if (lower >= upper)
                        break;
                    uint8_t &count = Curve_SampleState[c][p];
                    if (Curve_PushPoint(c, p, int(trigger->value)) && count < points)
                        ++count;
                    g_points.clear();
                    for (int i = 0; i < points && i < count; ++i) {
                        const double y = clampedPoint(Curve_XYPoints[c][p][0][i], lower, upper);
                        const double x = clampedPoint(Curve_XYPoints[c][p][1][i], lower, upper);
                        addPoint(plotX(x, left, right, x0, w), Plot_Y(y, bottom, top, y0, h));
                    }
                    polyline(a, pen);
                }
            }
        }
        trigger->previous = trigger->value;
    }
    Gui_SetColor(color);
    Item_ReselectWindow();
}

void Trends_Reset()
{
    g_noXYCurveDrawn = true;
    for (TickPeriod &p : g_samplePeriods)
        TickPeriod_Stop(p);
}
