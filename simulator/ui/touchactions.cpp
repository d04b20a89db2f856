/*
 * Turns touches on the screen's items into writes, screen changes, keyboard requests and macro
 * runs. Press and release arrive through separate entry points that branch on the item's kind and,
 * for most actions, pass a shared check of visibility and user level first. Item settings are read
 * by byte offset from the item's record, and new values go both into the record's address entry
 * and out through Write_Bits. Entries that need a keyboard fill the shared Kbd fields and limits
 * before asking for the window. Movable tracks and rollers take a separate path, a drag state
 * machine stepped with the current touch state, while held buttons are repeated from the
 * remembered pressed item.
 */
#include "touchactions.h"

#include "funcbuttons.h"
#include "itemrecord.h"
#include "itemvalues.h"
#include "kbdstate.h"
#include "memoryareas.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "wm.h"
#include "workertasks.h"
#include "writequeue.h"

#include <cmath>
#include <cstring>

// An item of -1 means that no button is held for repeating; Touch_RepeatPressed tests for it.
PressedItemState Touch_Pressed{-1, 0, 0};
uint8_t Touch_LastNotification = 0;
// The drag state runs 0 idle, 1 waiting for a touch, 2 just touched, 3 dragging. A first point of
// -1 means it has not been taken yet.
DragState Touch_Drag{0, 0, 0, -1, -1, 0, 0, 0};
TouchHooks g_touchHooks{};

namespace {

constexpr uint32_t LB_JOG_AT_CYCLE_END = 3979;

bool isItem(int item)
{
    return item >= 0 && item < ITEM_TABLE_MAX;
}

// Items that write through a table of the build's size (100 or 255 records).
bool inBuildTable(int item)
{
    // Both limits count: the build's table may be smaller than the record array, and an index past
    // either must not be used.
    return item >= 0 && item < g_simConfig.itemTableSize && item < ITEM_TABLE_MAX;
}

int itemsOnDisplay()
{
    return Item_Count < ITEM_TABLE_MAX ? Item_Count : ITEM_TABLE_MAX;
}

// The common guard of every touch action: visible, then allowed; a user level too low asks for
// the login instead.
bool guard(int item)
{
    // A hidden item is turned away before the level check, so touching it never brings up the
    // login.
    if (Item_Attr[item].u8(ITEM_VISIBLE) == 0)
        return false;
    switch (Item_TouchAllowed(item)) {
    case 1: return true;
    case 0: UserLevel_AskLogin(); return false;
    default: return false;
    }
}

void setState(ItemAddr *a, double value, double previous)
{
    a->value = value;
    a->previous = previous;
}

// Only the place is compared; the values held in the two entries play no part.
bool sameAddress(const ItemAddr *a, const ItemAddr *b)
{
    return a->link == b->link && a->area == b->area && a->station == b->station &&
           a->address == b->address;
}

// Callers set KbdTarget, KbdValue and the limits before this call. Kind 11 serves the login and
// item password entries, kind 2 the word and multi-state ones.
void openKeyboard(int kind)
{
    Keyboard_RequestForItem();
    system_parameter.openWindowKind = uint8_t(kind);
    SysWindow_Enter();
}

void repeatSetUp(int item)
{
    // Mode 1 marks a first press. Touch_RepeatPressed sets the mode to 0 and leaves the item in
    // place, so a repeated click that comes back here does not turn it into a first press again.
    if (Touch_Pressed.item < 0)
        Touch_Pressed.repeatMode = 1;
    Touch_Pressed.item = int16_t(item);
    Touch_Pressed.repeatCounter = 0;
}

// Item rectangles are relative to the window that shows them: the screen's, or the open pop-up's
// content below its title bar.
void itemOrigin(int *x, int *y)
{
    *x = *y = 0;
    if (system_parameter.Window_Flag != 0)
        Popup_ContentOrigin(x, y);
}

void panelSize(int *w, int *h)
{
    *w = Sim_Portrait() ? g_simConfig.height : g_simConfig.width;
    *h = Sim_Portrait() ? g_simConfig.width : g_simConfig.height;
}

struct TrackSpan {
    int lo, hi;  // the span along the direction
    int length;  // the length used, at least 1
};

// Gives the stretch of panel the knob moves over, with u16(164) as the direction. Example for
// direction 0: y = 300, h = 40 and travel = 200 give lo = 140, hi = 300 and length = 160.
TrackSpan trackSpan(const ItemAttr &a, int x, int y)
{
    const int travel = int(a.u32(160));
    const int w = a.u16(ITEM_W), h = a.u16(ITEM_H);
    int panelW, panelH;
    panelSize(&panelW, &panelH);
    TrackSpan s{0, 0, 1};
    switch (a.u16(164)) {
    case 0: s.lo = y + h - travel > 0 ? y + h - travel : 0; s.hi = y; s.length = y - s.lo; break;
    case 1: s.lo = y; s.hi = y + travel + h < panelH ? y + travel + h : panelH;
        s.length = s.hi - y; break;
    case 2: s.lo = x + w - travel; s.hi = x + w < panelW ? x + w : panelW;
        s.length = s.hi - s.lo; break;
    default: s.lo = x; s.hi = x + travel + w > 0 ? x + travel + w : 0; s.length = s.hi - x; break;
    }
    // Slider_SetFromTouch divides by the length, so a track without any travel must still give 1.
    if (s.length < 1)
        s.length = 1;
    return s;
}

}  // namespace

void UserLevel_AskLogin()
{
    KbdValue = 0.0;
    KbdTarget = KBD_TARGET_LEVEL_CHANGE;
    KbdMax = 999999999.0;  // every password the password window can store
    KbdMin = 0.0;
    openKeyboard(11);
}

// Needed after a screen change or a function button, because the remembered index could otherwise
// name a different item and be repeated.
void Touch_ClearItemPress()
{
    Touch_Pressed = PressedItemState{-1, 0, 0};
}

void Item_OnPress(int item)
{
    if (!isItem(item))
        return;
    // Switches go on without the guard here, since their own handlers apply it per switch kind.
    // Numeric and text entries are absent because they act on release.
    switch (Item_Attr[item].konglx()) {
    case KIND_SWITCH: Switch_OnPress(item); break;
    case KIND_MULTI_BUTTON:
        if (guard(item))
            MultiF_OnPress(item);
        break;
    case KIND_DROPDOWN:
        if (Touch_LastNotification == 1 && guard(item))
            DropDown_OnSelect(item);
        break;
    default: break;
    }
}

void Item_OnRelease(int item)
{
    // This comes before the index check, so it runs on any release while the bit is 0. With the
    // bit at 1, Switch_OnRelease marks the reset as pending instead.
    if (Memory_ReadBit(LB_JOG_AT_CYCLE_END) == 0)
        ReWrite_diandong();
    if (!isItem(item))
        return;
    switch (Item_Attr[item].konglx()) {
    case KIND_SWITCH: Switch_OnRelease(item); break;
    case KIND_NUMERIC:
        if (guard(item))
            NumEntry_OpenKeyboard(item);
        break;
    case KIND_ASCII:
        if (guard(item))
            AsciiEntry_OpenKeyboard(item);
        break;
    default: break;
    }
}

void Switch_OnPress(int item)
{
    switch (Item_Attr[item].u16(162)) {
    case 0:
        if (guard(item)) {
            BitSwitch_Execute(item);
            // Must follow the execute call, because it copies the value that call has just stored
            // in the switch's write address.
            Switch_SyncWatchers(item);
        }
        break;
    case 1:
        if (guard(item))
            WordSwitch_Execute(item);
        break;
    case 5:
        if (guard(item))
            MultiState_OnPress(item);
        break;
    default: break;
    }
}

void Switch_OnRelease(int item)
{
    ItemAttr &a = Item_Attr[item];
    switch (a.u16(162)) {
    case 0:
        // Operation 2 wrote a 1 on press and needs a reset on release. The guard is left out here,
        // so a switch that was hidden or locked while held still gets its reset.
        if (a.u32(176) == 2 && Memory_ReadBit(LB_JOG_AT_CYCLE_END) == 1) {
            // The reset waits in the list until the COM1 link ends its read cycle.
            JogReset_Pending = 1;
            if (g_touchHooks.restartCom1ReadCycle)
                g_touchHooks.restartCom1ReadCycle();
        }
        break;
    case 2:
        // A screen switch hidden in this pass ignores the touch, its level password too.
        if (a.u8(ITEM_VISIBLE) == 0)
            break;
        // The stored level counts from zero: a stored 2 needs user level 3, so a user at level 2
        // gets the password window. The sum is done in 64 bits so that the largest stored value
        // cannot wrap to 0.
        if (a.u8(168) == 1 && a.u32(24) == 1 &&
            int64_t(a.u32(32)) + 1 > int64_t(system_parameter.userLevel)) {
            KbdValue = 0.0;
            KbdTarget = KBD_TARGET_ITEM_PASSWORD;
            KbdMax = 999999999.0;  // every password the password window can store
            KbdMin = 0.0;
            // Remembers which switch asked for the password, since KbdTarget only says that it is
            // an item password.
            KbdPendingItem = uint8_t(item);
            openKeyboard(11);
            break;
        }
        if (guard(item)) {
            ScreenSwitch_Execute(item);
            Touch_ClearItemPress();
        }
        break;
    case 3:
        if (guard(item)) {
            FuncButton_Execute(item);
            Touch_ClearItemPress();
        }
        break;
    default: break;
    }
}

// A second write beside the switch's own: byte 22 turns it on, byte 36 holds the bit and the
// address sits at offset 88.
void Switch_WriteNotify(int item)
{
    if (!isItem(item))
        return;
    ItemAttr &a = Item_Attr[item];
    if (a.u8(22))
        Write_Bits(a.addr(88), item, a.u8(36), 1);
}

void BitSwitch_Execute(int item)
{
    ItemAttr &a = Item_Attr[item];
    ItemAddr *w = a.addr(180);
    const uint32_t op = a.u32(176);
    uint32_t bit;
    double value, previous;
    // Operations 0 and 2 write 1, operation 1 writes 0 and operation 3 inverts the shown value.
    // The previous value is set to the opposite, so the entry records a change even when the bit
    // was already there.
    switch (op) {
    case 0: bit = 1; value = 1.0; previous = 0.0; break;
    case 1: bit = 0; value = 0.0; previous = 1.0; break;
    case 2: bit = 1; value = 1.0; previous = 0.0; break;
    case 3: {
        // The shown value: the lamp's when the switch shows its own bit, else the last write.
        const bool lamp = a.u8(285) == 1 && a.u32(288) != 0;
        const bool on = (lamp ? a.addr(308)->value : w->value) == 1.0;
        bit = on ? 0 : 1;
        value = double(bit);
        previous = on ? 1.0 : 0.0;
        break;
    }
    default: return;
    }
    // The last argument is 1 only for operation 2, the one that is reset on release.
    Write_Bits(w, item, bit, 1, op == 2 ? 1 : 0);
    Switch_WriteNotify(item);
    setState(w, value, previous);
    // The lamp's entry is updated at once. Operation 3 reads it to decide the next bit, so a
    // second quick press would otherwise write the same bit again.
    if (a.u8(285) == 1 && a.u32(288) != 0)
        setState(a.addr(308), value, previous);
}

void Switch_SyncWatchers(int item)
{
    const ItemAddr *w = Item_Attr[item].addr(180);
    for (int i = 0; i < itemsOnDisplay(); ++i) {
        // The switch's own entries were already set by BitSwitch_Execute.
        if (i == item)
            continue;
        ItemAttr &b = Item_Attr[i];
        if (b.konglx() != KIND_SWITCH)
            continue;
        const uint16_t kind = b.u16(162);
        const uint32_t mode = b.u32(288);
        if (!((kind == 0 && mode != 0) || (kind == 4 && mode == 1)))
            continue;
        ItemAddr *m = b.addr(308);
        if (sameAddress(m, w))
            m->value = w->value;
    }
}

// Operations 3 to 6 change the value by steps and arm the repeat for a held button; the constant
// write and the keyboard entries return before that.
void WordSwitch_Execute(int item)
{
    const uint32_t op = Item_Attr[item].u32(180);
    switch (op) {
    case 0: Word_WriteConstant(item); return;
    case 1:
    case 2: Word_OpenInput(item); return;
    case 3: Word_IncrementClamp(item); break;
    case 4: Word_DecrementClamp(item); break;
    case 5: Word_IncrementWrap(item); break;
    case 6: Word_DecrementWrap(item); break;
    default: return;
    }
    repeatSetUp(item);
}

void Word_OpenInput(int item)
{
    const ItemAttr &a = Item_Attr[item];
    KbdValue = 0.0;
    KbdTarget = uint16_t(item);
    Kbd_WordSwitchDecimals = uint8_t(a.u32(176));
    Keyboard_SetWordLimits(int(a.u32(184)), int(a.u32(176)), 1, a.f64(204), a.f64(196));
    openKeyboard(2);
}

void ScreenSwitch_Execute(int item)
{
    ItemAttr &a = Item_Attr[item];
    const uint32_t op = a.u32(180);
    // The head goes aside first: the screen change reloads the item records.
    uint8_t head[160];
    std::memcpy(head, a.data, sizeof head);
    int target = -1;
    switch (op) {
    case 0:
    case 2: target = int(a.u32(188)); break;
    // Read before Pre_Sheet is overwritten below. From screen 5 with previous screen 2, the target
    // is 2 and the previous screen becomes 5, so touching such a switch again leads back.
    case 1: target = Pre_Sheet; break;
    case 3: Item_TriggerMacro(item); break;
    default: return;
    }
    if (a.u8(169) == 1)
        system_parameter.userLevel = a.u8(192);
    // Every operation records the screen it was touched on as the previous screen, the one that
    // only closes a pop-up too.
    Pre_Sheet = Cur_Sheet;
    if (op <= 2) {
        // The upper bound is applied first and the lower one last, so with no screens the target
        // goes to -1 and then ends at 0.
        if (target > Sheet_Count - 1)
            target = Sheet_Count - 1;
        if (target < 0)
            target = 0;
        Item_TriggerMacro(item);
        Touch_RequestScreen(target);
    } else if (system_parameter.Window_Flag) {
        PopupWindow_Close();
    }
    // Works from the saved head, because the item's record may already belong to another screen.
    // For the same reason the write names PANEL_WRITE_ITEM and not the item.
    if (head[22]) {
        ItemAddr notify;
        std::memcpy(&notify, head + 88, sizeof notify);
        Write_Bits(&notify, PANEL_WRITE_ITEM, head[36], 1);
    }
}

void MultiState_OnPress(int item)
{
    const ItemAttr &a = Item_Attr[item];
    const uint32_t n = a.u32(172);
    // Without states there is no valid value, and the upper limit n - 1 below would be negative.
    if (n == 0)
        return;
    // Mode 0 lets the user type the state; four states give the limits 0 to 3. The other modes
    // step at once.
    if (a.u32(176) == 0) {
        KbdValue = 0.0;
        KbdTarget = uint16_t(item);
        // The state count of a multi-state switch is a word value of its own type.
        Keyboard_SetWordLimits(int(a.u32(180)), 0, 1, 0.0, double(n) - 1.0);
        openKeyboard(2);
        return;
    }
    MultiState_Step(item);
}

void MultiState_Step(int item)
{
    if (!inBuildTable(item))
        return;
    ItemAttr &a = Item_Attr[item];
    ItemAddr *w = a.addr(220);
    ItemAddr *m = a.addr(184);
    const int64_t n = a.u32(172);
    // With byte 168 at 1 the step starts from the monitored value and not from the last write, and
    // the result is copied back to the monitor at the end.
    if (a.u8(168) == 1)
        w->value = m->value;
    const double current = w->value;
    // Converting a non-finite or too large double to an integer is undefined, so such a value
    // counts as state 0.
    int64_t v = std::isfinite(current) && std::fabs(current) < 9e18 ? int64_t(current) : 0;
    const uint32_t mode = a.u32(176);
    bool write = true;
    // With four states, mode 1 holds at 3 where mode 3 goes on to 0, and mode 2 holds at 0 where
    // mode 4 goes on to 3. Mode 0 takes KbdValue, which must be filled in by then.
    switch (mode) {
    case 0: w->value = KbdValue; break;
    case 1: v = v < n - 1 ? v + 1 : v; break;
    case 2: v = v > 0 ? v - 1 : v; break;
    case 3: v = v < n - 1 ? v + 1 : 0; break;
    case 4: v = v > 0 ? v - 1 : n - 1; break;
    default: return;
    }
    if (mode >= 1) {
        if (n == 1)
            v = 0;
        // A step held at an end changes nothing and sends no write, but the macro below still
        // runs.
        if (double(v) == current)
            write = false;
        else
            w->value = double(v);
    }
    if (write) {
        const double value = w->value;
        // Type 0 goes out as one word held to 0..65535. Other types take two words, and a value
        // outside their range is sent as 0.
        if (a.u32(180) == 0) {
            const double held = value > 65535.0 ? 65535.0 : (value < 0.0 ? 0.0 : value);
            Write_Bits(w, item, uint32_t(held), 1);
        } else {
            const double held = (value < 0.0 || value > 4294967296.0) ? 0.0 : value;
            Write_Bits(w, item, uint32_t(uint64_t(held)), 2);
        }
        Switch_WriteNotify(item);
    }
    Item_TriggerMacro(item);
    if (a.u8(168) == 1)
        m->value = w->value;
    a.u8(ITEM_REDRAW) = 1;
}

void NumEntry_OpenKeyboard(int item)
{
    ItemAttr &a = Item_Attr[item];
    // With byte 165 at 0 the item takes no input; a touch then only runs its macro.
    if (a.u8(165) == 0) {
        Item_TriggerMacro(item);
        return;
    }
    double upper, lower;
    // The limits are either constants in the record or the current values of two addresses.
    if (a.u16(194) == 0) {
        upper = a.f64(244);
        lower = a.f64(252);
    } else {
        upper = a.addr(368)->value;
        lower = a.addr(404)->value;
    }
    const int d = int16_t(a.u16(186));
    const int type = a.u16(188);
    const double f = d >= 1 && d <= 10 ? std::pow(10.0, d) : 1.0;
    // Shapes one limit in three steps: cut, scale, round. With 2 decimals 12.345 becomes 12.34.
    auto shape = [&](double limit) {
        // Cut to the item's decimals: without decimals a limit is its whole part.
        if (d >= 0 && d <= 10)
            limit = std::trunc(limit * f) / f;
        if (a.u8(166))
            limit = limit * a.f64(212) + a.f64(220);
        const double whole = std::trunc(limit);
        const bool fraction = limit != whole;
        // Scaling can bring a fraction back. For the types listed a positive fractional limit
        // moves up to the next whole number, so 10 scaled by 0.25 gives 2.5 and then 3.
        switch (type) {
        case 0: case 5: return fraction ? whole + 1.0 : limit;
        case 1: case 2: case 3: case 4: case 6: case 7: case 9: case 10:
            return fraction ? double(uint32_t(int64_t(whole))) + 1.0 : limit;
        default: return limit;
        }
    };
    upper = shape(upper);
    lower = shape(lower);
    KbdTarget = uint16_t(item);
    Keyboard_SetNumericLimits(1, lower, upper, d, type, item);
    Keyboard_RequestForItem();
    SysWindow_Enter();
    KbdValue = 0.0;
}

void AsciiEntry_OpenKeyboard(int item)
{
    const ItemAttr &a = Item_Attr[item];
    if (a.u8(165) == 0) {
        Item_TriggerMacro(item);
        return;
    }
    KbdTarget = uint16_t(item);
    KbdMax = double(int16_t(a.u16(184)));
    KbdMin = 0.0;
    KbdValue = 0.0;
    // Drops any request still waiting, so flag 15 is the only one set when the window task is
    // entered.
    std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
    UiRequestFlags[15] = 1;
    system_parameter.openWindowKind = 5;
    SysWindow_Enter();
}

void DropDown_OnSelect(int item)
{
    ItemAttr &a = Item_Attr[item];
    // Without an installed hook the row is -1 and the touch has no effect.
    int row = g_touchHooks.dropDownSelection ? g_touchHooks.dropDownSelection(item) : -1;
    // The record is read for at most 16 rows of 4-byte floats from offset 220; row 3, for example,
    // lies at 232.
    const uint32_t rows = a.u32(200) < 16 ? a.u32(200) : 16;
    if (row < 0 || uint32_t(row) >= rows)
        return;
    float value;
    std::memcpy(&value, a.data + 220 + 4 * row, sizeof value);
    ItemAddr *w = a.addr(164);
    w->value = double(value);
    if (!inBuildTable(item))
        return;
    int words = 1;
    const uint32_t bits = DropDown_ValueBits(w->value, a.u8(160), &words);
    Write_Bits(w, item, bits, words);
    Item_TriggerMacro(item);
    a.u8(ITEM_REDRAW) = 1;
}

// The hit area is the knob's rectangle stretched by the travel in its direction, edges included.
// With y = 300, h = 40, travel = 200 and direction 0 it covers y from 100 to 340.
bool Slider_HitTest(int item, int x, int y)
{
    const ItemAttr &a = Item_Attr[item];
    int ox, oy;
    itemOrigin(&ox, &oy);
    int x0 = ox + a.u16(ITEM_X), y0 = oy + a.u16(ITEM_Y);
    int x1 = x0 + a.u16(ITEM_W), y1 = y0 + a.u16(ITEM_H);
    const int travel = int(a.u32(160));
    switch (a.u16(164)) {
    case 0: y0 -= travel; break;
    case 1: y1 += travel; break;
    case 2: x0 -= travel; break;
    default: x1 += travel; break;
    }
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

void Slider_SetFromTouch(int item, int tx, int ty)
{
    ItemAttr &a = Item_Attr[item];
    int ox, oy;
    itemOrigin(&ox, &oy);
    const int x = ox + a.u16(ITEM_X), y = oy + a.u16(ITEM_Y);
    const bool fromAddresses = a.u16(166) != 0;
    const double lower = fromAddresses ? a.addr(252)->value : double(int32_t(a.u32(172)));
    const double upper = fromAddresses ? a.addr(216)->value : double(int32_t(a.u32(176)));
    const int64_t range = int64_t(upper - lower);
    const TrackSpan s = trackSpan(a, x, y);
    int64_t offset;
    // The distance is multiplied by the range before the division by the length, in 64 bits, so
    // that whole-number division does not lose small movements. With length 160 and range 100, a
    // touch 80 pixels along gives 8000 / 160 = 50.
    switch (a.u16(164)) {
    case 0: offset = int64_t(y - ty) * range; break;
    case 1: offset = int64_t(ty - y) * range; break;
    case 2: offset = int64_t(s.hi - tx) * range; break;
    default: offset = int64_t(tx - x) * range; break;
    }
    double value;
    if (fromAddresses) {
        int64_t v = int64_t(lower) + offset / s.length;
        if (v > int64_t(upper))
            v = int64_t(upper);
        value = double(v);
    } else {
        value = lower + double(offset / s.length);
        if (value > upper)
            value = upper;
    }
    ItemAddr *w = a.addr(180);
    w->value = value;
    // Going through a signed 64-bit value keeps negative values defined: -5 becomes 0xFFFFFFFB.
    Write_Bits(w, item, uint32_t(int64_t(value)), 1);
    a.u8(ITEM_REDRAW) = 1;
}

bool Item_ContainsTouch(int item, int x, int y)
{
    const ItemAttr &a = Item_Attr[item];
    int ox, oy;
    itemOrigin(&ox, &oy);
    const int x0 = ox + a.u16(ITEM_X), y0 = oy + a.u16(ITEM_Y);
    return x >= x0 && x <= x0 + a.u16(ITEM_W) && y >= y0 && y <= y0 + a.u16(ITEM_H);
}

void Touch_TrackDrag()
{
    GuiTouchState t{};
    Gui_TouchGetState(&t);
    DragState &d = Touch_Drag;
    // The first round of a touch clears the sums and takes the current point as the last one, so
    // the first movement added is 0 and no jump from an earlier touch is counted.
    if (d.state == 2) {
        d.state = 3;
        d.sumX = d.sumY = 0;
        if (d.firstX < 0) {
            d.firstX = t.x;
            d.firstY = t.y;
        }
        d.lastX = t.x;
        d.lastY = t.y;
    }
    d.pressed = t.pressed;
    if (d.state == 3 && t.pressed) {
        d.sumX = int16_t(d.sumX + (t.x - d.lastX));
        d.sumY = int16_t(d.sumY + (t.y - d.lastY));
        // The last point moves along each time, so the sums grow by the new movement only.
        d.lastX = t.x;
        d.lastY = t.y;
    }
}

int Touch_DragItems()
{
    GuiTouchState t{};
    Gui_TouchGetState(&t);
    int handled = 0;
    for (int i = 0; i < itemsOnDisplay(); ++i) {
        const int type = Item_Attr[i].konglx();
        if (type == KIND_MOVE_TRACK && t.pressed && Slider_HitTest(i, t.x, t.y)) {
            Slider_SetFromTouch(i, t.x, t.y);
            handled = 1;
        } else if (type == KIND_ROLLER && Item_ContainsTouch(i, t.x, t.y)) {
            // Tracking comes first, because Roller_Step decides from the sums it updates.
            Touch_TrackDrag();
            Roller_Step(i);
            // State 0 here means the finger has just been lifted; the drag is cleared and waits
            // for the next touch.
            if (Touch_Drag.state == 0) {
                Touch_Drag = DragState{1, 0, 0, -1, -1, 0, 0, 0};
            }
            handled = 1;
        }
    }
    return handled;
}

// Moves the state on before the items see it. A touch takes 1 to 2, which becomes 3 within the
// same step; lifting takes 3 to 0, which returns to 1 in the same step. While waiting with no
// touch there is nothing to do.
void Touch_DragStep()
{
    GuiTouchState t{};
    Gui_TouchGetState(&t);
    DragState &d = Touch_Drag;
    if (t.pressed && d.state == 1)
        d.state = 2;
    if (!t.pressed && d.state == 3)
        d.state = 0;
    if (!t.pressed && d.state == 1)
        return;
    if (Touch_DragItems()) {
        if (d.state == 2)
            d.state = 3;
        else if (d.state == 0)
            d.state = 1;
    } else {
        // A touch on no draggable item is still followed, so the state keeps moving and the sums
        // stay current.
        Touch_TrackDrag();
        if (d.state == 0)
            d = DragState{1, 0, 0, -1, -1, 0, 0, 0};
    }
}

void Roller_Step(int item)
{
    ItemAttr &a = Item_Attr[item];
    const bool column = a.u8(160) == 1;
    const bool wrap = a.u8(161) == 1;
    int lo, hi;
    // With byte 160 at 1 the bounds are values from the record; otherwise the roller runs over the
    // indexes 0 to count - 1.
    if (column) {
        lo = int16_t(int64_t(a.f64(196)));
        hi = int16_t(int64_t(a.f64(188)));
    } else {
        lo = 0;
        hi = int(a.u16(166)) - 1;
    }
    const double value = a.f64(232);
    const int c = std::isfinite(value) && std::fabs(value) < 2e9 ? int(value) : 0;
    int next = c;
    // More than 30 pixels up goes one forward, more than 20 down goes one back. The sums are
    // cleared each time, so one call moves by at most one and the next move needs fresh movement.
    if (Touch_Drag.sumY < -30) {
        Touch_Drag.sumX = Touch_Drag.sumY = 0;
        next = c < hi ? c + 1 : (wrap ? lo : c);
    } else if (Touch_Drag.sumY > 20) {
        Touch_Drag.sumX = Touch_Drag.sumY = 0;
        next = c > lo ? c - 1 : (wrap ? hi : c);
    }
    // At an end without wrapping the value stays as it is, and neither a write nor a redraw
    // follows.
    if (next == c)
        return;
    a.setF64(232, double(next));
    a.u8(ITEM_REDRAW) = 1;
    Write_Bits(a.addr(220), item, uint32_t(next), 1);
}

void Touch_RepeatPressed()
{
    if (Touch_Pressed.item < 0)
        return;
    Gui_Lock();
    // Only the base screen's buttons repeat: a pop-up item's button has another identifier.
    const int wanted = ITEM_WINDOW_BASE_ID + Touch_Pressed.item;
    WmHWin button = 0;
    const ItemWindowSet &set = g_baseWindows;
    // The handle is checked to be a window before its identifier and parent are asked for, and the
    // parent must be the current screen window.
    for (int b = 0; b < set.buttonCount && !button; ++b)
        if (Wm_IsWindow(set.buttons[b]) && Wm_GetId(set.buttons[b]) == wanted &&
            Wm_GetParent(set.buttons[b]) == g_screenWindow)
            button = set.buttons[b];
    // A button that is no longer held gets no further click, even if the item is still remembered.
    if (button && Button_IsPressed(button)) {
        Touch_Pressed.repeatMode = 0;
        Wm_NotifyParent(button, WM_NOTIFICATION_CLICKED);
    }
    Gui_Unlock();
}

// Puts press, notification and drag back to their starting values and leaves the installed hooks
// alone. The input reset in syswindows.cpp calls it so that nothing held carries over.
void Touch_Reset()
{
    Touch_ClearItemPress();
    Touch_LastNotification = 0;
    Touch_Drag = DragState{0, 0, 0, -1, -1, 0, 0, 0};
}
