/*
 * Draws the active alarms and the alarm history as tables, and the active alarm texts as one
 * moving line. AlarmItem_Step picks the drawing routine by the item's kind; both tables go through
 * drawTable, which reads its rows through a TableSource, while the bar rebuilds its line with
 * AlarmBar_Text at each step. Table positions and refresh counters live in the item's attribute
 * record; the bars' scroll state is kept here until AlarmDisplay_Reset clears it. Each drawing
 * routine puts back the colour, font and text mode it found.
 */
#include "alarmdisplay.h"

#include "alarms.h"
#include "gui.h"
#include "hzfont.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "projectload.h"
#include "tickperiod.h"
#include "wm.h"

#include <cstring>

namespace {

constexpr int BAR_TEXT_MAX = 2000;
constexpr int BAR_SLIDE_STEP = 10;

// All alarm bars share one horizontal offset; each keeps its own scroll positions, wider than
// the record's bytes so that long bar texts scroll through.
int g_barOffset = 0;
// Mode 1: pixels the text has moved in from the right edge.
int g_barChars[ITEM_TABLE_MAX];
// Mode 1: bytes of the text already counted into g_barChars. Mode 2: length in bytes of the tail
// being shown.
int g_barBytes[ITEM_TABLE_MAX];
// Each bar's scroll speed on the tick clock.
TickPeriod g_barSteps[ITEM_TABLE_MAX];

// Lets drawTable read either list by index. The pointers lead to fixed-size fields that are not
// taken to end in a zero, hence the copy through field.
struct TableSource {
    int count;
    const char *(*date)(int i);
    const char *(*time)(int i);
    const char *(*text)(int i);
};

// Copies a fixed field into a terminated text.
void field(char *to, const char *from, int size)
{
    std::memcpy(to, from, size_t(size));
    to[size] = 0;
}

const char *activeDate(int i) { return Alarm_Active().dates[i]; }
const char *activeTime(int i) { return Alarm_Active().times[i]; }
const char *activeText(int i) { return Alarm_Active().texts[i]; }
const char *historyDate(int i) { return AlarmHistory.dates[i]; }
const char *historyTime(int i) { return AlarmHistory.times[i]; }
const char *historyText(int i) { return AlarmHistory.texts[i]; }

// Centres the text by the font selected at the time, so the font must be set first. A text wider
// than the cell overhangs on both sides.
void cell(const char *text, int x, int y, int w, int h)
{
    Gui_DispStringAt(text, x + (w - Gui_GetStringDistX(text)) / 2,
                     y + (h - Gui_GetFontSizeY()) / 2);
}

// Counts the call as well as testing it, so it may run only once per drawing pass. A period byte
// of 3 makes the 30th call due; the redraw mark makes any call due.
bool refreshDue(ItemAttr &a)
{
    // The refresh periods count tens of draw calls.
    const double counter = a.f64(208) + 1.0;
    a.setF64(208, counter);
    const bool bitDue = AlarmPara_BitSectionInUse() && counter >= 10.0 * Alarm_Digital[1];
    const bool conditionDue = AlarmPara_WordSectionInUse() && counter >= 10.0 * Alarm_Condition[2];
    return bitDue || conditionDue || a.u8(ITEM_REDRAW);
}

void drawTable(int item, const TableSource &source, int p1At, int p2At, bool wholeRows)
{
    ItemAttr &a = Item_Attr[item];
    if (!refreshDue(a))
        return;
    a.setF64(208, 0.0);
    a.u8(ITEM_REDRAW) = 0;

    Item_SelectWindow(item);
    const GuiColor color = Gui_GetColor();
    const GuiFont *font = Gui_GetFont();
    const int mode = Gui_GetTextMode();
    Item_DrawPicture(item, Item_Language());

    const int x = Wm_GetOrgX() + int32_t(a.u32(160)) - a.u16(ITEM_X);
    const int y = Wm_GetOrgY() + int32_t(a.u32(164)) - a.u16(ITEM_Y);
    const int w = int32_t(a.u32(168)), h = int32_t(a.u32(172));
    const int rows = int32_t(a.u32(192));
    // Without rows only the picture is drawn, which also keeps the divisions below from dividing
    // by zero.
    if (rows > 0) {
        // For 100 pixels and 6 rows, whole rows are 16 high and start at 0, 16, 32, 48; otherwise
        // 16.67 is kept and they start at 0, 16, 33, 50.
        const double rowHeight = wholeRows ? double(h / rows) : double(h) / rows;
        const bool showTime = a.u8(176) == 1, showDate = a.u8(177) == 1;
        const double p1 = a.f64(p1At), p2 = a.f64(p2At);
        // Column boxes: x offsets and widths of time, date and text (width 0: not shown).
        int tx = 0, tw = 0, dx = 0, dw = 0, xx = 0, xw = w;
        // p1 and p2 are the column borders as fractions of the width: with w 200, p1 0.25 and p2
        // 0.5, time takes 50 pixels from 0, date 50 from 51 and text 100 from 101. With one stamp
        // column only p1 counts.
        if (showTime && showDate) {
            tw = int(p1 * w);
            dx = int(p1 * w + 1);
            dw = int((p2 - p1) * w);
            xx = int(p2 * w + 1);
            xw = int((1 - p2) * w);
        } else if (showTime || showDate) {
            (showTime ? tw : dw) = int(p1 * w);
            xx = int(p1 * w + 1);
            xw = int((1 - p1) * w);
        }
        Font_SelectBySize(int32_t(a.u32(184)));
        Gui_SetTextMode(GUI_TM_TRANS);
        Gui_SetColor(a.u32(188));

        int first = int32_t(a.u32(204));
        // The list may have shrunk since the position was stored: position 7 of 3 entries becomes
        // 2. An empty list gives -1 here, which the next test raises to 0.
        if (first >= source.count && first != 0)
            first = source.count - 1;
        if (first < 0)
            first = 0;
        const bool newestFirst = Memory_ReadWord('W', LW_ALARM_NEWEST_FIRST) == 1;
        for (int row = 0; row < rows && first + row < source.count; ++row) {
            const int pos = first + row;
            const int entry = newestFirst ? source.count - 1 - pos : pos;
            const int cy = y + int(row * rowHeight), ch = int(rowHeight);
            // Serves the stamps too, so ALARM_STAMP_BYTES must not exceed ALARM_TEXT_BYTES.
            char text[ALARM_TEXT_BYTES + 1];
            if (tw > 0) {
                field(text, source.time(entry), ALARM_STAMP_BYTES);
                cell(text, x + tx, cy, tw, ch);
            }
            if (dw > 0) {
                field(text, source.date(entry), ALARM_STAMP_BYTES);
                cell(text, x + dx, cy, dw, ch);
            }
            field(text, source.text(entry), ALARM_TEXT_BYTES);
            cell(text, x + xx, cy, xw, ch);
        }
    }
    Gui_SetColor(color);
    Gui_SetFont(font);
    Gui_SetTextMode(mode);
    Item_ReselectWindow();
}

// Tests the bytes at - 1 and at as one two-byte GBK code; at must be at least 1.
bool gbkPair(const char *text, int at)
{
    const uint8_t lead = uint8_t(text[at - 1]), trail = uint8_t(text[at]);
    return lead >= 0x81 && lead <= 0xFE &&
           ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFE));
}

}  // namespace

// Only whole texts are taken, so no two-byte code is cut; the first one that does not fit ends the
// line. size must be at least 1, as the closing zero is written even for an empty list.
int AlarmBar_Text(bool newestFirst, char *out, int size)
{
    const AlarmActiveList &list = Alarm_Active();
    const int count = list.count < ALARM_ACTIVE_MAX ? list.count : ALARM_ACTIVE_MAX;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const char *text = list.texts[newestFirst ? count - 1 - i : i];
        const size_t len = strnlen(text, ALARM_TEXT_BYTES);
        if (n + int(len) + 2 > size - 1)
            break;
        std::memcpy(out + n, text, len);
        n += int(len);
        out[n++] = ' ';
        out[n++] = ' ';
    }
    out[n] = 0;
    return n;
}

void AlarmDisplay_Draw(int item)
{
    // The last numbers are the record offsets of the column borders, which differ between the two
    // table kinds.
    drawTable(item, {Alarm_Active().count, activeDate, activeTime, activeText}, 252, 260, true);
}

void AlarmHistoryDisplay_Draw(int item)
{
    drawTable(item, {AlarmHistory.count, historyDate, historyTime, historyText}, 248, 256, false);
}

void AlarmBar_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    // The speed is the time between two steps in tenths of a second, as the editor offers it
    // (0 stands for 3 and keeps the text still), kept on the tick clock: counted in passes of
    // the system-windows task it had been twice as slow and slower on a loaded panel.
    const int32_t speed = int32_t(a.u32(200));
    const uint32_t tenths = speed <= 0 ? 3u : uint32_t(speed);
    if (!TickPeriod_Due(g_barSteps[item], TickPeriod_TicksOfMs(100u * tenths)))
        return;
    a.u8(ITEM_REDRAW) = 0;

    char text[BAR_TEXT_MAX + 1];
    // For a bar, offset 208 holds the order of the texts; the tables keep their refresh counter
    // there.
    const int length = AlarmBar_Text(int32_t(a.u32(208)) == 1, text, sizeof text);
    // The fallback also protects the division by fontSize below.
    const int fontSize = int32_t(a.u32(196)) > 0 ? int32_t(a.u32(196)) : 16;
    const int mode = speed == 0 ? 0 : int32_t(a.u32(204));

    Item_SelectWindow(item);
    const GuiColor color = Gui_GetColor();
    const GuiFont *font = Gui_GetFont();
    const int textMode = Gui_GetTextMode();
    Item_DrawPicture(item, 0);
    const int x = Wm_GetOrgX() + int32_t(a.u32(160)) - a.u16(ITEM_X);
    const int y = Wm_GetOrgY() + int32_t(a.u32(164)) - a.u16(ITEM_Y);
    const int w = int32_t(a.u32(168)), h = int32_t(a.u32(172));
    Font_SelectBySize(fontSize);
    Gui_SetTextMode(GUI_TM_TRANS);
    Gui_SetColor(a.u32(192));
    const int ty = y + (h - Gui_GetFontSizeY()) / 2;
    int &chars = g_barChars[item];
    int &bytes = g_barBytes[item];
    const GuiRect clip = Gui_GetClipRect();
    // The text box inside what the window lets draw.
    GuiRect box{x > clip.x0 ? x : clip.x0, y > clip.y0 ? y : clip.y0,
                x + w - 1 < clip.x1 ? x + w - 1 : clip.x1, y + h - 1 < clip.y1 ? y + h - 1 : clip.y1};
    Gui_SetClipRect(&box);
    if (mode == 2) {
        // Counts half-width characters: a box of 160 pixels at size 16 holds 20, so texts over 21
        // bytes scroll by their tail and shorter ones slide as a whole.
        if (length > 2 * w / fontSize + 1) {
            // The start moves back one character: two bytes across a two-byte code.
            int next = bytes + 1;
            if (length - next > 0 && gbkPair(text, length - next))
                ++next;
            // Also starts over when the text has become shorter than the stored tail.
            bytes = next > length ? 0 : next;
            Gui_DispStringAt(text + (length - bytes), x, ty);
        } else {
            g_barOffset += BAR_SLIDE_STEP;
            if (g_barOffset > w)
                g_barOffset = 0;
            Gui_DispStringAt(text, x + g_barOffset, ty);
        }
    } else if (mode == 1) {
        // One character further each redraw: half the font size for a single byte, the full
        // size for a two-byte one; the text enters at the right edge.
        if (bytes < length) {
            const bool pair = bytes + 1 < length && uint8_t(text[bytes]) >= 0x81 &&
                              gbkPair(text, bytes + 1);
            chars += pair ? fontSize : fontSize / 2;
            bytes += pair ? 2 : 1;
        } else {
            chars += fontSize / 2;
        }
        // Restarts once the text has left at the left edge: a 40 pixel text in a 160 pixel box
        // runs until 200.
        if (chars >= w + Gui_GetStringDistX(text))
            chars = bytes = 0;
        Gui_DispStringAt(text, x + w - chars, ty);
    } else {
        Gui_DispStringAt(text, x, ty);
    }
    Gui_SetClipRect(&clip);
    Gui_SetColor(color);
    Gui_SetFont(font);
    Gui_SetTextMode(textMode);
    Item_ReselectWindow();
}

void AlarmItem_Step(int item)
{
    if (!AlarmPara_BitSectionInUse() && !AlarmPara_WordSectionInUse())
        return;
    switch (Item_Attr[item].konglx()) {
    case KIND_ALARM: AlarmDisplay_Draw(item); break;
    case KIND_ALARM_BAR: AlarmBar_Draw(item); break;
    case KIND_HIS_ALARM: AlarmHistoryDisplay_Draw(item); break;
    default: break;
    }
}

// Clears the bars' state only; the tables' positions in the item records stay.
void AlarmDisplay_Reset()
{
    g_barOffset = 0;
    std::memset(g_barChars, 0, sizeof g_barChars);
    std::memset(g_barBytes, 0, sizeof g_barBytes);
    for (TickPeriod &p : g_barSteps)
        TickPeriod_Stop(p);
}
