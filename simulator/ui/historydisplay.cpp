/*
 * Draws the collected history records as a table and as a trend chart. Both draw functions return
 * at once unless the item's redraw flag is set; otherwise they clear it, draw in the item's window
 * and put back the colour, font and text mode they found. A record in History_Buffer begins with
 * 10 characters of date and 8 of time, and a channel's value is found by a byte offset summed from
 * the sizes of the channels before it. Both displays take their values from History_ScaledValue,
 * so table and chart agree.
 */
#include "historydisplay.h"

#include "gui.h"
#include "history.h"
#include "hzfont.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "projectload.h"
#include "startup.h"
#include "valueconv.h"
#include "wm.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int CHANNEL_BASE = 140;
constexpr int CHANNEL_SIZE = 40;
constexpr int MAX_COLUMNS = 34;  // time, date and 32 channels

const uint8_t *channel(int i)
{
    return Collect_Settings + CHANNEL_BASE + CHANNEL_SIZE * i;
}

int channelBytes(int i)
{
    // Types 1, 3 and 4 take 4 bytes in a record, the others 2. Channels of types 0, 1 and 2
    // therefore start at offsets 0, 2 and 6. The table's running offset and History_ChannelOffset
    // both rely on this.
    const uint8_t type = channel(i)[0];
    return type == 1 || type == 3 || type == 4 ? 4 : 2;
}

void cell(const char *text, int x0, int x1, int y, int h)
{
    // Centres the text in the cell both ways, measured in the current font, so the font must be
    // selected first. Text wider than the cell sticks out equally on both sides.
    Gui_DispStringAt(text, x0 + (x1 - x0 - Gui_GetStringDistX(text)) / 2,
                     y + (h - Gui_GetFontSizeY()) / 2);
}

}  // namespace

double History_ScaledValue(int ch, unsigned index, int byteOffset)
{
    const uint8_t *c = channel(ch);
    double v = History_ChannelValue(ch, index, byteOffset);
    // Gain and offset apply to the raw value, before the decimal places: raw 200 with gain 0.5 and
    // offset 10 gives 110, shown as 11.0 with one decimal. The doubles are copied out because they
    // need not be aligned in the settings bytes.
    if (c[3] == 1) {
        double gain, offset;
        std::memcpy(&gain, c + 4, sizeof gain);
        std::memcpy(&offset, c + 12, sizeof offset);
        v = v * gain + offset;
    }
    // Decimal places are held at 10. A float channel, type 4, already carries its fraction and is
    // not divided.
    const int decimals = c[2] <= 10 ? c[2] : 10;
    return c[0] != 4 ? Value_ScaleDecimals(decimals, v) : v;
}

void HistoryTable_ChannelText(int ch, unsigned index, int byteOffset, char *out, int size)
{
    const int decimals = channel(ch)[2] <= 10 ? channel(ch)[2] : 10;
    Text_FormatDecimals(decimals, History_ScaledValue(ch, index, byteOffset), out, size);
}

int History_ChannelOffset(int ch)
{
    int offset = 0;
    for (int c = 0; c < ch && c < COLLECT_CHANNELS; ++c)
        offset += channelBytes(c);
    return offset;
}

void HistoryTable_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    if (!a.u8(ITEM_REDRAW))
        return;
    a.u8(ITEM_REDRAW) = 0;
    // A record count beyond what the buffer holds is lowered before anything is drawn.
    if (History_Count() > History_DisplayLimit) {
        // The limit is written into the settings themselves, so the lowered count outlasts this
        // draw; the count is read again afterwards.
        const uint32_t limit = History_DisplayLimit;
        std::memcpy(Collect_Settings + 24, &limit, sizeof limit);
    }
    const int count = int(History_Count());

    Item_SelectWindow(item);
    const GuiColor color = Gui_GetColor();
    const GuiFont *font = Gui_GetFont();
    const int mode = Gui_GetTextMode();
    Item_DrawPicture(item, Item_Language());
    // The table's position in the record is on the same scale as the item's own, so the difference
    // is its place inside the item's window.
    const int x = Wm_GetOrgX() + int32_t(a.u32(160)) - a.u16(ITEM_X);
    const int y = Wm_GetOrgY() + int32_t(a.u32(164)) - a.u16(ITEM_Y);
    const int w = int32_t(a.u32(168)), h = int32_t(a.u32(172));
    const int rows = int16_t(a.u16(180));
    int columns = int16_t(a.u16(182));
    if (columns > MAX_COLUMNS)
        columns = MAX_COLUMNS;
    if (rows > 0 && columns > 0) {
        Font_SelectBySize(int16_t(a.u16(178)));
        Gui_SetTextMode(GUI_TM_TRANS);
        Gui_SetColor(a.u32(184));
        const double rowHeight = double(h) / rows;
        auto columnX = [&](int k) {
            // Column k begins at a stored fraction of the width: 0.25 of 400 pixels is 100. The
            // first column is pinned to the left edge, and the index past the last gives the right
            // edge, so columnX(k + 1) is valid for the last column too.
            return k >= columns ? x + w : x + int((k == 0 ? 0.0 : a.f64(216 + 8 * k)) * w);
        };
        // The field at 188 scrolls the table from its newest page: 100 records, 10 rows and -5
        // give records 85 to 94. Near the oldest records first is held at 0; beyond the newest,
        // the loop's bound leaves the remaining rows empty.
        int first = count - rows + int32_t(a.u32(188));
        if (first < 0)
            first = 0;
        const int channels = Collect_Settings[2] < COLLECT_CHANNELS ? Collect_Settings[2]
                                                                    : COLLECT_CHANNELS;
        for (int r = 0; r < rows && first + r < count; ++r) {
            const uint8_t *rec = History_Buffer + size_t(first + r) * size_t(History_RecordSize());
            // Taken from the fractional row height, so rounding does not add up: 100 pixels over 7
            // rows puts row 6 at 85, where steps of 14 would give 84.
            const int cy = y + int(r * rowHeight), ch = int(rowHeight);
            int k = 0;
            char text[64];
            if (a.u8(176) == 1 && k < columns) {
                std::memcpy(text, rec + 10, 8);
                text[8] = 0;
                cell(text, columnX(k), columnX(k + 1), cy, ch);
                ++k;
            }
            if (a.u8(177) == 1 && k < columns) {
                std::memcpy(text, rec, 10);
                text[10] = 0;
                cell(text, columnX(k), columnX(k + 1), cy, ch);
                ++k;
            }
            int byteOffset = 0;
            for (int c = 0; c < channels && k < columns; ++c) {
                if (a.u8(192 + c) == 1) {
                    HistoryTable_ChannelText(c, unsigned(first + r), byteOffset, text, sizeof text);
                    cell(text, columnX(k), columnX(k + 1), cy, ch);
                    ++k;
                }
                // Advanced for hidden channels too, since their bytes are still in the record;
                // skipping them would shift the values of the channels after them.
                byteOffset += channelBytes(c);
            }
        }
    }
    Gui_SetColor(color);
    Gui_SetFont(font);
    Gui_SetTextMode(mode);
    Item_ReselectWindow();
}

namespace {

constexpr int TREND_POINTS_MAX = 480;
constexpr double TREND_FAR_RIGHT = 1 << 20;

uint32_t recordSeconds(uint32_t index)
{
    const uint8_t *t = History_Buffer + size_t(index) * size_t(History_RecordSize()) + 10;
    // Reads two digits of the time at byte 10 of the record: "01:30:05" gives 3600 + 1800 + 5 =
    // 5405 seconds of the day.
    auto two = [t](int at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); };
    return uint32_t(two(0) * 3600 + two(3) * 60 + two(6));
}

}  // namespace

void HistoryTrend_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    if (!a.u8(ITEM_REDRAW))
        return;
    a.u8(ITEM_REDRAW) = 0;
    // The window's length is stored as hours, minutes and seconds: 1, 30 and 0 give 5400 seconds.
    const uint32_t span = uint32_t(int16_t(a.u16(162))) * 3600 + uint32_t(int16_t(a.u16(164))) * 60 +
                          uint32_t(int16_t(a.u16(166)));
    const uint32_t count = History_Count() < History_DisplayLimit ? History_Count()
                                                                  : History_DisplayLimit;
    const uint32_t start = History_FindWindowStart(span);
    const uint32_t n = start == 0 ? (count > 0 ? count - 1 : 0) : count - start;

    Item_SelectWindow(item);
    const GuiColor color = Gui_GetColor();
    const GuiFont *font = Gui_GetFont();
    const int mode = Gui_GetTextMode();
    Item_DrawPicture(item, Item_Language());
    const int x0 = Wm_GetOrgX() + int32_t(a.u32(180)) - a.u16(ITEM_X);
    const int y0 = Wm_GetOrgY() + int32_t(a.u32(184)) - a.u16(ITEM_Y);
    const int w = int32_t(a.u32(188)), h = int32_t(a.u32(192));
    const int divisions = int16_t(a.u16(172));
    if (a.u8(160) == 1 && divisions > 0) {
        const int size = int16_t(a.u16(168));
        Font_SelectLabelBySize(size);
        Gui_SetTextMode(GUI_TM_TRANS);
        Gui_SetColor(a.u32(176));
        // The labels start at the time of the window's first record, or at the panel clock when
        // there are no records.
        uint32_t t0;
        if (count > 0)
            t0 = recordSeconds(start);
        else
            t0 = uint32_t(PanelClock.hour * 3600 + PanelClock.minute * 60 + PanelClock.second);
        for (int k = 0; k <= divisions; ++k) {
            int t[3];
            // Labels are a whole number of seconds apart: a span of 3600 over 4 divisions steps by
            // 900. Both ends are labelled, which makes divisions + 1 labels.
            History_AddSeconds(int(t0 % 60), uint32_t(k) * (span / uint32_t(divisions)),
                               int(t0 / 3600), int(t0 % 3600 / 60), t);
            char text[16];
            if (int16_t(a.u16(170)) == 0)
                std::snprintf(text, sizeof text, "%02d:%02d", t[0], t[1]);
            else
                std::snprintf(text, sizeof text, "%02d:%02d:%02d", t[0], t[1], t[2]);
            // Half the text's width, with a character taken as half the font size wide: "12:30" at
            // size 16 is 40 pixels wide and moves left by 20.
            const int half = int(std::strlen(text)) * size / 4;
            Gui_DispStringAt(text, x0 + k * w / divisions - half, y0 + h + 15);
        }
    }
    const int d = int16_t(a.u16(200));
    const double ymin = Value_ScaleDecimals(d, a.f64(204)), ymax = Value_ScaleDecimals(d, a.f64(212));
    // Guards the divisions below by ymax - ymin and by span.
    if (ymin < ymax && span > 0) {
        int pens = int32_t(a.u32(196));
        if (pens > 8)
            pens = 8;
        static GuiPoint line[TREND_POINTS_MAX];
        const int channels = Collect_Settings[2] < COLLECT_CHANNELS ? Collect_Settings[2] : COLLECT_CHANNELS;
        const uint32_t startTime = count > 0 ? recordSeconds(start) : 0;
        for (int p = 0; p < pens; ++p) {
            const int pen = 220 + 28 * p;
            const double upper = a.f64(pen + 12), lower = a.f64(pen + 20);
            // A pen whose limits are not in order ends the list: the pens after it are not drawn
            // either.
            if (upper <= lower)
                break;
            // A pen names a channel of the collection's record; any other has nothing to draw.
            const int ch = int(a.u32(pen + 8));
            if (ch < 0 || ch >= channels)
                continue;
            const int offset = History_ChannelOffset(ch);
            int points = 0;
            for (uint32_t r = start; r < start + n && r < count && points < TREND_POINTS_MAX; ++r) {
                const uint32_t dt = recordSeconds(r) - startTime;
                // A record timed before the window's first (the clock was set back) lies almost
                // a whole unsigned range on: it is held far enough beyond the right edge that
                // its lines leave the chart as they would toward it, within what a coordinate
                // holds and what a line is walked over.
                const double along = double(dt) / span * w;
                // 900 seconds into a span of 3600, on a chart 400 pixels wide, is 100 pixels from
                // the left.
                const int x = x0 + int(along < TREND_FAR_RIGHT ? along : TREND_FAR_RIGHT);
                // One point per pixel column is enough: of successive records on the same x the
                // first is kept, which also saves room in line.
                if (points > 0 && x == line[points - 1].x)
                    continue;
                double v = History_ScaledValue(ch, r, offset);
                v = v < lower ? lower : (v > upper ? upper : v);
                // Screen y grows downward, so the value is subtracted from the bottom edge: 25 on
                // a scale of 0 to 100 and a height of 200 lies 150 below y0. The pen's limits may
                // reach beyond the scale, so y is held inside the chart as well.
                int y = int((y0 + h) - h * (v - ymin) / (ymax - ymin));
                y = y < y0 ? y0 : (y > y0 + h ? y0 + h : y);
                line[points++] = GuiPoint{x, y};
            }
            // The pen keeps its line style plus one.
            Gui_SetColor(a.u32(pen));
            const int style = Gui_SetLineStyle(int(a.u8(pen + 4)) - 1);
            if (points > 1)
                Gui_DrawPolyLine(line, points);
            Gui_SetLineStyle(style);
        }
    }
    Gui_SetColor(color);
    Gui_SetFont(font);
    Gui_SetTextMode(mode);
    Item_ReselectWindow();
}
