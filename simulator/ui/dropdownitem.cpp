/*
 * Creates a drop-down widget for an item from its Item_Attr record and lists it in the table of
 * the base screen or of the pop-up. Two parts of a table must agree: handles, in order of
 * creation, and itemEntry, which leads from an item to its position there. DropDown_ShowValue and
 * DropDown_Selection reach the widget through DropDown_Widget. DropDown_DeleteAll empties a table
 * so that creation can start over.
 */
#include "dropdownitem.h"

#include "dropdown.h"
#include "hzfont.h"
#include "itemrecord.h"
#include "screens.h"
#include "simconfig.h"
#include "syspara.h"

#include <cstring>

DropDownTable g_baseDropDowns{{}, 0, {}};
DropDownTable g_popupDropDowns{{}, 0, {}};

namespace {

const GuiFont *fontFor(uint32_t height)
{
    // Static, so the returned pointer stays valid; heights 25 to 32 use the 16-dot font doubled
    // both ways.
    static const GuiFont doubled = [] {
        GuiFont f = HzFont_16;
        f.xMag = 2;
        f.yMag = 2;
        return f;
    }();
    if (height <= 12)
        return &HzFont_12;
    if (height <= 16)
        return &HzFont_16;
    if (height <= 24)
        return &HzFont_24;
    if (height <= 32)
        return &doubled;
    return &HzFont_48;
}

DropDownTable &table(bool popup)
{
    return popup ? g_popupDropDowns : g_baseDropDowns;
}

int entryIndex(int item, bool popup)
{
    // Pop-up items are numbered after those of the base screen: with 20 base items, item 25 is
    // entry 5 of the pop-up's table.
    const int index = popup ? item - Screen_BaseCount() : item;
    return index >= 0 && index < ITEM_TABLE_MAX ? index : -1;
}

}  // namespace

void DropDown_Create(int item, int inPopup)
{
    const bool popup = inPopup != 0;
    DropDownTable &t = table(popup);
    const int index = entryIndex(item, popup);
    if (index < 0)
        return;
    // The tables start out zeroed, and 0 is a valid position, so itemEntry is filled with 0xFF
    // before the first widget is listed.
    if (t.count == 0)
        std::memset(t.itemEntry, 0xFF, sizeof t.itemEntry);
    if (t.count >= ITEM_TABLE_MAX)
        return;
    ItemAttr &a = Item_Attr[item];
    const int w = a.u16(ITEM_W), h = a.u16(ITEM_H);
    const int id = (popup ? g_simConfig.popupItemIdBase : ITEM_WINDOW_BASE_ID) + item;
    const WmHWin parent = popup ? g_popupWindow : g_screenWindow;
    const WmHWin widget = Dropdown_Create(a.u16(ITEM_X), a.u16(ITEM_Y), w, h, w, parent, id,
                                          WM_CF_SHOW, a.u16(540) != 0 ? DROPDOWN_OPEN_UP : 0);
    if (!widget)
        return;
    t.handles[t.count] = uint16_t(widget);
    t.itemEntry[index] = uint8_t(t.count);
    ++t.count;
    Dropdown_SetTextHeight(widget, h);
    Dropdown_SetFont(widget, fontFor(a.u32(212)));
    Dropdown_SetTextAlign(widget, int(int16_t(a.u16(216))) | 0x0C);
    for (int s = DROPDOWN_CI_UNSEL; s <= DROPDOWN_CI_SELFOCUS; ++s) {
        Dropdown_SetBkColor(widget, s, a.u32(208));
        Dropdown_SetTextColor(widget, s, a.u32(204));
    }
    Dropdown_SetArrowColor(widget, a.u32(208));
    Dropdown_SetScrollbar(widget, 10, 0xFFAA55, 0x808080);
    const uint32_t rows = a.u32(200) < DROPDOWN_MAX_ROWS ? a.u32(200) : DROPDOWN_MAX_ROWS;
    for (uint32_t r = 0; r < rows; ++r) {
        char *text = reinterpret_cast<char *>(a.data + 284 + 16 * r);
        // A row's text has 16 bytes in the record; the last is forced to 0, so at most 15
        // characters are read.
        text[15] = 0;
        Dropdown_AddString(widget, text);
    }
}

WmHWin DropDown_Widget(int item)
{
    const bool popup = system_parameter.Window_Flag != 0 && item >= Screen_BaseCount();
    const DropDownTable &t = table(popup);
    const int index = entryIndex(item, popup);
    if (index < 0 || t.count == 0)
        return 0;
    const int e = t.itemEntry[index];
    // The 0xFF of an unlisted item fails e < t.count; the handle is tested too, in case its widget
    // is gone.
    return e < t.count && Dropdown_IsDropdown(t.handles[e]) ? t.handles[e] : 0;
}

void DropDown_ShowValue(int item)
{
    const ItemAttr &a = Item_Attr[item];
    // Narrowed to float to match the rows' stored floats: 0.1 held as a double would not equal a
    // row's 0.1f. Without a match row 0 is selected.
    const float v = float(a.f64(176));
    const uint32_t rows = a.u32(200) < DROPDOWN_MAX_ROWS ? a.u32(200) : DROPDOWN_MAX_ROWS;
    int row = 0;
    for (uint32_t r = 0; r < rows; ++r) {
        float value;
        std::memcpy(&value, a.data + 220 + 4 * r, sizeof value);
        if (value == v) {
            row = int(r);
            break;
        }
    }
    Dropdown_SetSel(DropDown_Widget(item), row);
}

int DropDown_Selection(int item)
{
    return Dropdown_GetSel(DropDown_Widget(item));
}

void DropDown_DeleteAll(int inPopup)
{
    DropDownTable &t = table(inPopup != 0);
    for (int i = 0; i < t.count; ++i)
        if (Dropdown_IsDropdown(t.handles[i]))
            Wm_DeleteWindow(t.handles[i]);
    t.count = 0;
    std::memset(t.itemEntry, 0xFF, sizeof t.itemEntry);
}
