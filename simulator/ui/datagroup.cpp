/*
 * Shows a block of values as a line graph, started by a trigger value. A trigger reaches
 * DataGroupDisplay_TakeTrigger, which calls DataGroupDisplay_Start to clear the values and set the
 * collecting flag. A source in the panel's memory is then copied in one call of
 * DataGroupDisplay_CollectInternal, while for a source on link 1 or 2 DataGroup_PlanReads cuts the
 * range into frame-sized reads. Drawing waits for the item's redraw flag. All steps share
 * DataGroupDisplay, and those that look the item up themselves serve the screen's first data
 * group.
 */
#include "datagroup.h"

#include "debugprintf.h"
#include "gui.h"
#include "hzfont.h"
#include "internalvalues.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "linkelements.h"
#include "linkdriver.h"
#include "memoryareas.h"
#include "screens.h"
#include "syspara.h"
#include "simconfig.h"
#include "startup.h"
#include "trends.h"
#include "valueconv.h"
#include "wm.h"

#include <cmath>
#include <cstdio>
#include <cstring>

DataGroupDisplayState DataGroupDisplay{};
// Indexed by link number minus one.
DataGroupReadList DataGroup_ReadLists[2]{};

namespace {

// One converted value of the source, kept as a 16-bit number.
bool sourceValue(char area, uint32_t start, int i, uint8_t type, int16_t *out)
{
    // Types 1, 3, 5 and 6 take two elements per value, so value i starts at start + 2 * i. The
    // conversion at the end keeps the low 16 bits: 65535 is stored as -1, 70000 as 4464.
    double v;
    switch (type) {
    case 0: if (!InternalValue(area, start + uint32_t(i), 0, &v)) return false; break;
    case 1: if (!InternalValue(area, start + 2 * uint32_t(i), 3, &v)) return false; break;
    case 2: if (!InternalValue(area, start + uint32_t(i), 1, &v)) return false; break;
    case 3: if (!InternalValue(area, start + 2 * uint32_t(i), 4, &v)) return false; break;
    case 4: if (!InternalValue(area, start + uint32_t(i), 2, &v)) return false; break;
    case 5: if (!InternalValue(area, start + 2 * uint32_t(i), 5, &v)) return false; break;
    case 6:
        if (!InternalValue(area, start + 2 * uint32_t(i), 6, &v))
            return false;
        // The fraction is dropped, and a number beyond 32 bits becomes 0. The negated test also
        // catches NaN, which fails both comparisons, so the integer cast below stays defined.
        v = std::trunc(v);
        if (!(v > -2147483648.0 && v < 2147483648.0))
            v = 0.0;
        break;
    default: return false;
    }
    *out = int16_t(uint16_t(uint32_t(int64_t(v))));
    return true;
}

// The clamped value is written back, so drawing changes the stored group: under a top of 500 a 900
// becomes 500 and stays 500 under a higher top, until the slot is filled or cleared again.
double clampedValue(int k, double bottom, double top)
{
    double v = DataGroupDisplay.values[k];
    if (v < bottom)
        v = bottom;
    if (v > top)
        v = top;
    DataGroupDisplay.values[k] = int16_t(v);
    return v;
}


}  // namespace

// Callers must test for DATA_GROUP_NONE before they use the result as an index.
int DataGroup_FindItem()
{
    const int count = Screen_BaseCount() < ITEM_TABLE_MAX ? Screen_BaseCount() : ITEM_TABLE_MAX;
    for (int i = 0; i < count; ++i)
        if (Item_Attr[i].konglx() == KIND_DATA_GROUP)
            return i;
    return DATA_GROUP_NONE;
}

void DataGroupDisplay_Start(int item)
{
    DataGroupDisplay.collecting = 1;
    DataGroupDisplay.listPosition = 0;
    std::memset(DataGroupDisplay.values, 0, sizeof DataGroupDisplay.values);
    // With the count taken from a word, the start is held until DataGroupDisplay_AddressTaken
    // receives that word.
    if (Item_Attr[item].u32(196) == 1)
        DataGroupDisplay.hold = 1;
}

void DataGroupDisplay_CheckTrigger()
{
    const int item = DataGroup_FindItem();
    if (item == DATA_GROUP_NONE)
        return;
    ItemAddr *trigger = Item_Attr[item].addr(300);
    if (trigger->link != 0)
        return;
    DataGroupDisplay_TakeTrigger(item, Memory_ReadBit(trigger->address));
}

void DataGroupDisplay_TakeTrigger(int item, double value)
{
    ItemAddr *trigger = Item_Attr[item].addr(300);
    trigger->value = value;
    // The edge test stands before the first-value block, and evaluated is set after both, so one
    // value can't start twice. The values 1, 1, 0, 1 after a screen change start at the first 1
    // and at the last.
    if (DataGroupDisplay.evaluated == 1 && trigger->value == 1.0 && trigger->previous == 0.0) {
        DataGroupDisplay_Start(item);
        Debug_Printf("datagroup trig\r\n");
    }
    // The first value is judged without previous, which may still stem from before the screen
    // change.
    if (DataGroupDisplay.evaluated == 0) {
        if (trigger->value == 0.0)
            std::memset(DataGroupDisplay.values, 0, sizeof DataGroupDisplay.values);
        else
            DataGroupDisplay_Start(item);
    }
    DataGroupDisplay.evaluated = 1;
    trigger->previous = trigger->value;
}

void DataGroupDisplay_CollectInternal()
{
    if (DataGroupDisplay.collecting != 1)
        return;
    const int item = DataGroup_FindItem();
    if (item == DATA_GROUP_NONE)
        return;
    ItemAttr &a = Item_Attr[item];
    // A linked source returns with collecting still set, since its values are not in yet.
    const ItemAddr *source = a.addr(264);
    if (source->link != 0)
        return;
    const char area = source->area == 'W' ? 'W' : 'Z';
    const int n = a.u16(228) < DATA_GROUP_VALUES ? a.u16(228) : DATA_GROUP_VALUES;
    for (int i = 0; i < n; ++i) {
        int16_t v;
        // A value that can't be read leaves its slot as it was, 0 after a start.
        if (sourceValue(area, source->address, i, a.u8(176), &v))
            DataGroupDisplay.values[i] = v;
    }
    a.u8(ITEM_REDRAW) = 1;
    DataGroupDisplay.collecting = 0;
}

void DataGroup_PlanReads(int limit)
{
    // Only the display's own link reads its group: a list that an earlier screen (or run) left
    // for the other link would be read there too and end the collection with its replies.
    for (DataGroupReadList &list : DataGroup_ReadLists)
        list.count = 0;
    // A new plan starts from its first entry; a caller with a read in flight has to put the
    // position back itself.
    DataGroupDisplay.listPosition = 0;
    const int item = DataGroup_FindItem();
    if (item == DATA_GROUP_NONE)
        return;
    const ItemAttr &a = Item_Attr[item];
    const int link = int8_t(a.u8(264));
    if (link != 1 && link != 2)
        return;
    DataGroupReadList &list = DataGroup_ReadLists[link - 1];
    // Reads of the link's block length, and no longer than one reply of its protocol carries
    // (62 of the Modbus driver's four-byte N registers).
    const int64_t frame = Link_ReadUnitsPerFrame(link, a.u8(265));
    if (frame <= 0)
        return;
    // The count is of values; a 32-bit value takes two elements of a word area, one of an area
    // whose elements are 32 bits wide.
    int64_t values = int32_t(a.u32(184));
    if (a.u32(196) == 1 && values > limit)
        values = limit;
    const uint8_t type = a.u8(176);
    const LinkSettings &settings = link == 1 ? Com1_Settings : Com2_Settings;
    const uint8_t area = a.u8(265);
    const bool wide = type == 1 || type == 3 || type == 5 || type == 6;
    int64_t elements = values * Link_ElementsPerValue(settings.plcType, settings.plcSubtype, area, wide);
    const int64_t first = a.u32(272);
    // Reads start on a multiple of the frame, but never before the first element the driver
    // serves of the area: it refuses a read from there.
    int64_t start = first - first % frame;
    const int64_t areaFirst = Link_AreaFirstElement(settings.plcType, area);
    if (start < areaFirst)
        start = first < areaFirst ? first : areaFirst;
    // The lead-in is added so that the end of the range stays put. With a frame of 62, an area
    // from 0 and 100 one-unit elements from 100, start is 62 and elements 138: reads of 62 at 62,
    // 62 at 124 and 14 at 186, ending at element 199.
    elements += first - start;
    // A read's length is in the driver's units, of which an element may take two: a read holds
    // whole elements, as many as a frame's units carry.
    const int unit = Link_CountPerElement(settings.plcType, settings.plcSubtype, area);
    const int64_t perRead = frame / unit;
    if (perRead <= 0)
        return;
    // The list holds what it can; a longer range is cut at its end.
    if (elements > perRead * DATA_GROUP_READS)
        elements = perRead * DATA_GROUP_READS;
    for (int64_t at = 0; at < elements; at += perRead) {
        const int64_t length = elements - at < perRead ? elements - at : perRead;
        list.reads[list.count++] = DataGroupRead{uint32_t(start + at), uint16_t(length * unit)};
    }
}

void DataGroupDisplay_AddressTaken(int item, uint32_t address, double value,
                                   bool listReadInFlight)
{
    ItemAttr &a = Item_Attr[item];
    if (a.u32(196) == 1 && address == a.u32(344)) {
        const double n = value < 0.0 ? 0.0 : (value > 65535.0 ? 65535.0 : value);
        // Saved first because DataGroup_PlanReads sets the position to 0.
        const uint16_t position = DataGroupDisplay.listPosition;
        DataGroup_PlanReads(int(n));
        if (listReadInFlight)
            DataGroupDisplay.listPosition = position;
        // The field has 16 bits, hence the limit of n to 0..65535. It bounds both the internal
        // collection and the number of points drawn.
        a.setU16(228, uint16_t(n));
        DataGroupDisplay.hold = 0;
    }
    // A later 0 does not take the flag back; only the two resets do.
    if (a.u16(408) == 1 && address == a.u32(380) && value != 0.0)
        DataGroupDisplay.maximumReady = 1;
}

void DataGroupDisplay_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    if (!a.u8(ITEM_REDRAW))
        return;
    a.u8(ITEM_REDRAW) = 0;
    const int d = a.u16(200) <= 10 ? a.u16(200) : 10;
    double top = a.f64(212);
    if (a.u16(408) == 1) {
        if (!DataGroupDisplay.maximumReady) {
            a.u8(ITEM_REDRAW) = 1;  // asked again until the maximum is there
            return;
        }
        top = Value_ScaleDecimals(d, a.addr(372)->value);
    }
    // From here on the window, colour, font and text mode are changed, so every path must run to
    // the restoring calls at the end.
    Item_SelectWindow(item);
    const GuiColor color = Gui_GetColor();
    const GuiFont *font = Gui_GetFont();
    const int mode = Gui_GetTextMode();
    Item_DrawPicture(item, 0);
    const int x0 = Wm_GetOrgX() + int32_t(a.u32(160)) - a.u16(ITEM_X);
    const int y0 = Wm_GetOrgY() + int32_t(a.u32(164)) - a.u16(ITEM_Y);
    const int w = int32_t(a.u32(168)), h = int32_t(a.u32(172));
    const int wp = w - 1, hp = h - 1;
    const double bottom = a.f64(204);
    const int steps = int16_t(a.u16(234));
    if (a.u16(408) == 1 && a.u16(232) == 1 && steps > 0) {
        Font_SelectLabelBySize(int16_t(a.u16(230)));
        Gui_SetTextMode(GUI_TM_TRANS);
        Gui_SetColor(GuiColor(a.u16(236)));
        // Labels end 10 pixels left of the plot, centred on their height. With top 100, 4 steps
        // and hp 200, label 1 stands for 25 at y0 + 150.
        for (int k = 0; k <= steps; ++k) {
            char text[64];
            Text_FormatDecimals(d, k * top / steps, text, sizeof text);
            const int tw = Gui_GetStringDistX(text);
            const int cy = y0 + hp - k * hp / steps;
            Gui_DispStringAt(text, x0 - tw - 10, cy - Gui_GetFontSizeY() / 2);
        }
    }
    if (bottom < top) {
        const int points = int32_t(a.u32(184));
        const int drawn = a.u16(228) < DATA_GROUP_VALUES ? a.u16(228) : DATA_GROUP_VALUES - 1;
        // The points span points - 1 gaps: 5 points over a wp of 200 are 50 apart. A single point
        // takes the whole width, which avoids a division by zero.
        const double step = points <= 1 || a.u16(228) == 1 ? double(wp) : double(wp) / (points - 1);
        const bool fromLeft = int32_t(a.u32(192)) == 1;
        // Static, so all calls share one buffer and two draws must not overlap; room keeps n
        // within it.
        static GuiPoint line[800];
        const int room = g_simConfig.width < 800 ? g_simConfig.width : 800;
        int n = 0;
        line[n++] = GuiPoint{fromLeft ? x0 : x0 + wp, Plot_Y(clampedValue(0, bottom, top), bottom, top, y0, h)};
        for (int k = 1; k <= drawn && k < DATA_GROUP_VALUES && n < room; ++k) {
            const int x = fromLeft ? x0 + int(step * k) : x0 + wp - int(step * k);
            // Ends the line at the plot's edge: with a step of 50 and a wp of 200, k = 4 is the
            // last point inside.
            if (x < x0 || x > x0 + wp)
                break;
            line[n++] = GuiPoint{x, Plot_Y(clampedValue(k, bottom, top), bottom, top, y0, h)};
        }
        // The line keeps its style plus one.
        Gui_SetColor(a.u32(412));
        const int style = Gui_SetLineStyle(int(a.u8(416)) - 1);
        Gui_DrawPolyLine(line, n);
        Gui_SetLineStyle(style);
    }
    Gui_SetColor(color);
    Gui_SetFont(font);
    Gui_SetTextMode(mode);
    Item_ReselectWindow();
}

void DataGroupDisplay_Reset()
{
    DataGroupDisplay = DataGroupDisplayState{};
    for (DataGroupReadList &list : DataGroup_ReadLists)
        list.count = 0;
}

// Clearing evaluated makes the next trigger value count as a first one, and either outcome of that
// clears the values kept here.
void DataGroupDisplay_ResetState()
{
    DataGroupDisplay.collecting = 0;
    DataGroupDisplay.listPosition = 0;
    DataGroupDisplay.hold = 0;
    DataGroupDisplay.maximumReady = 0;
    DataGroupDisplay.evaluated = 0;
}
