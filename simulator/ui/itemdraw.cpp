/*
 * Draws the items of the current screen or of the open pop-up, one pass for each call of
 * Item_Draw. A pass first runs from the last item down, hiding items whose show condition fails
 * and flagging what they overlapped, then runs upward, where showItem brings back items that were
 * not shown and valueStep draws what has changed. The state lives in the byte records of
 * Item_Attr: flags for visible, shown and redraw, and for many kinds the current value next to the
 * one drawn last. Button kinds draw by setting a button's bitmap; the others draw into their
 * window between Item_SelectWindow and Item_ReselectWindow. Picture data is found from
 * g_itemPictureBase, which Item_Draw sets before anything is drawn.
 */
#include "itemdraw.h"

#include "alarmdisplay.h"
#include "datagroup.h"
#include "historydisplay.h"
#include "trends.h"
#include "dropdownitem.h"
#include "itemvalues.h"
#include "shapes.h"

#include "button.h"
#include "charts.h"
#include "debugprintf.h"
#include "memoryareas.h"
#include "pictures.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tickperiod.h"

#include <cstring>

namespace {

// The drawing passes on the tick clock.
TickPeriod g_drawPass = TICK_PERIOD_STOPPED;
// Time since the pass before, in tenths of a second; 1.0 stands in while the clock has not been
// started.
double g_drawPassTenths = 1.0;

// Per item of the table: the cycling picture's interval.
TickPeriod g_pictureCycles[ITEM_TABLE_MAX];

// A date and time display counts the passes since it was drawn in a byte of the text-drawn
// buffer, which the kind does not use otherwise.
constexpr int DATETIME_PASS_COUNTER = 1161;
// The counter goes up before it is compared, so with the time shown the display is drawn on the
// sixth pass after its last drawing.
constexpr uint8_t DATETIME_PASSES_WITH_TIME = 6;
constexpr uint8_t DATETIME_PASSES_DATE_ONLY = 10;

constexpr int HIDE_PER_PASS = 6;
// Record positions: the start of the item's pictures relative to g_itemPictureBase, and the bytes
// of all its sub-pictures together.
constexpr int ITEM_PICTURE_OFFSET = 12;
constexpr int ITEM_PICTURE_LENGTH = 16;

// The graphics context an item's drawing may change, kept around it.
struct SavedContext {
    GuiColor color, bkColor;
    const GuiFont *font;
    int textMode, drawMode;
    WmHWin window;
};
// A single slot: a second Item_SelectWindow before the matching Item_ReselectWindow would
// overwrite the window and drawing state to return to.
SavedContext g_saved{};

bool popupOpen()
{
    return system_parameter.Window_Flag != 0;
}

// Item numbers below this count belong to the base screen. While a pop-up is open, the numbers
// from here on are its own: with 40 base items, item 43 is entry 3 of the pop-up's tables.
int baseCount()
{
    return Screen_BaseCount();
}

// The item's entry in the window table of the screen or of the pop-up it belongs to.
ItemWindowEntry *windowEntry(int item)
{
    const int base = baseCount();
    if (popupOpen() && item >= base)
        return &g_popupWindows.windows[item - base];
    // An item beyond the table has no entry, so callers test the pointer before using it.
    return item < ITEM_TABLE_MAX ? &g_baseWindows.windows[item] : nullptr;
}

// Goes from the item to a button number and from there to the handle. A number not below
// buttonCount means the item has no button and gives 0.
WmHWin itemButton(int item)
{
    const int base = baseCount();
    const bool popup = popupOpen() && item >= base;
    const ItemWindowSet &set = popup ? g_popupWindows : g_baseWindows;
    const int index = popup ? item - base : item;
    const int b = set.itemButton[index];
    return b < set.buttonCount ? set.buttons[b] : 0;
}

// These types appear as the bitmap of a button widget and have to be shown, hidden and painted
// through it, not through a window entry.
bool isButtonType(int type)
{
    return type == 10 || type == 12 || type == 16 || type == 28 || type == 38;
}

uint32_t pictureLength(const ItemAttr &a)
{
    return a.u32(ITEM_PICTURE_LENGTH);
}

// The sub-pictures of an item are equal in size and lie back to back: 48000 bytes for 2 frames in
// 3 languages make 8000 each. No sub-pictures gives 0, which Item_PictureAddress turns into a null
// address.
uint32_t framedSize(const ItemAttr &a, uint32_t subPictures)
{
    return subPictures ? pictureLength(a) / subPictures : 0;
}

// A count of 0 in a record is taken as 1, which keeps divisions defined and makes count - 1 a
// valid last index.
uint32_t atLeastOne(uint32_t n)
{
    return n ? n : 1;
}

// Bytes of one sub-picture by the picture table of the item kinds.
uint32_t subPictureSize(const ItemAttr &a)
{
    const uint32_t languages = uint32_t(Item_LanguageCount());
    switch (a.konglx()) {
    // A switch holds its full set of frames once per language, the order ItemButton_ShowFrame
    // relies on when it picks one.
    case KIND_SWITCH: return framedSize(a, uint32_t(Switch_FrameCount(a)) * languages);
    case KIND_NUMERIC: return framedSize(a, uint32_t(g_simConfig.numericPictureFrames));
    case KIND_STATIC_TEXT:
    case KIND_MULTI_BUTTON:
    case KIND_ALARM:
    case KIND_HIS_ALARM:
    case KIND_HIS_DATA: return framedSize(a, languages);
    case KIND_CHART: return a.u32(160) == 0 ? framedSize(a, 2) : pictureLength(a);
    case KIND_FLOW_BLOCK: return framedSize(a, 3);
    case KIND_PICTURE: return framedSize(a, atLeastOne(a.u16(166)));
    case KIND_GIF: return framedSize(a, atLeastOne(a.u32(160)));
    case KIND_ROLLER: {
        if (a.u8(160) == 1)
            return pictureLength(a);
        const uint32_t pictures = atLeastOne(a.u16(166));
        // Shared pictures serve all languages, otherwise there is a set for each: 4 pictures in 2
        // languages divide the length by 8. Item_DrawPicture tests the same three bytes before
        // adding its language offset, so the two conditions must change together.
        const bool shared = a.u8(163) != 0 || a.u8(256) == 1;
        return framedSize(a, shared ? pictures : pictures * languages);
    }
    default: return pictureLength(a);
    }
}

void saveContext()
{
    g_saved = SavedContext{Gui_GetColor(), Gui_GetBkColor(), Gui_GetFont(), Gui_GetTextMode(),
                           Gui_GetDrawMode(), Wm_GetActiveWindow()};
}

// The saved window is not selected here; Item_ReselectWindow does that just before.
void restoreContext()
{
    Gui_SetColor(g_saved.color);
    Gui_SetBkColor(g_saved.bkColor);
    Gui_SetFont(g_saved.font);
    Gui_SetTextMode(g_saved.textMode);
    Gui_SetDrawMode(g_saved.drawMode);
}

void drawSwitchFrame(int item, int frame, int isWindow)
{
    ItemButton_ShowFrame(item, frame, isWindow);
}

// The refused-touch mark of the value steps; `allowedAgain` makes the item redraw its normal look.
template <typename F> void refusedMark(int item, F allowedAgain)
{
    // ITEM_USABLE_LOOK works as a latch: the mark is drawn once when the permission goes, and
    // allowedAgain runs once when it returns, however many passes lie between.
    ItemAttr &a = Item_Attr[item];
    if (a.u8(ITEM_TOUCH_PERMISSION) != 1 && a.u8(ITEM_USABLE_LOOK) == 1) {
        Item_DrawRefusedMark(item);
        a.u8(ITEM_USABLE_LOOK) = 0;
    } else if (a.u8(ITEM_TOUCH_PERMISSION) == 1 && a.u8(ITEM_USABLE_LOOK) == 0) {
        a.u8(ITEM_USABLE_LOOK) = 1;
        allowedAgain(a);
    }
}

// Makes the item's widget or window visible and draws its ground picture. The value itself follows
// from valueStep, which Item_Draw calls right after.
void showItem(int item, int isWindow)
{
    ItemAttr &a = Item_Attr[item];
    const int type = a.konglx();
    if (isButtonType(type)) {
        Wm_ShowWindow(itemButton(item));
        switch (type) {
        case KIND_SWITCH: Switch_Draw(item, isWindow); break;
        case KIND_MULTI_BUTTON:
            ItemButton_ShowFrame(item, 0, isWindow);
            if (a.u8(ITEM_TOUCH_PERMISSION) != 1)
                Item_DrawRefusedMark(item);
            break;
        case KIND_STATIC_TEXT: StaticText_Draw(item); break;
        default: break;  // numeric and text displays draw through their value routines
        }
    } else {
        Item_SelectWindow(item);
        if (type == KIND_DROPDOWN)
            Wm_ShowWindow(DropDown_Widget(item));
        else
            Item_DrawPicture(item, 0);
        Item_ReselectWindow();
    }
    // The redraw flag forces a first drawing even when the value has not changed while the item
    // was hidden, and the usable look of 1 lets refusedMark put its mark on again.
    a.u8(ITEM_REDRAW) = 1;
    a.u8(ITEM_SHOWN) = 1;
    a.u8(ITEM_USABLE_LOOK) = 1;
}

// "未绑定地址" in the panel's GB2312 text.
constexpr char UNBOUND_TEXT[] = "\xCE\xB4\xB0\xF3\xB6\xA8\xB5\xD8\xD6\xB7";

// The text comes from memory words when byte 164 is 0. If the read buffer is empty after that, the
// fixed text of the record is used, and if that is empty too, the notice for an unbound address.
void qrTextStep(int item)
{
    ItemAttr &a = Item_Attr[item];
    char *read = reinterpret_cast<char *>(a.data + ITEM_CHAR_READ_VALUE);
    char *drawn = reinterpret_cast<char *>(a.data + ITEM_TEXT_DRAWN);
    // The text's length comes from the record; reads, compares and copies stay inside the
    // 256-byte buffers, which keep a terminating zero.
    uint32_t length = a.u32(456);
    if (length > ITEM_TEXT_BYTES - 1)
        length = ITEM_TEXT_BYTES - 1;
    if (a.u8(164) == 0) {
        std::memset(read, 0, ITEM_TEXT_BYTES);
        // An area letter that Memory_WordArea does not accept is replaced by 'W'.
        const char area = Memory_WordArea(char(a.u8(165))) ? char(a.u8(165)) : 'W';
        // One word more than half the length, so an odd last character is covered: length 9 reads
        // 5 words. The cap of 127 words fills 254 bytes and leaves the terminating zero in place.
        const uint32_t words = a.u32(456) / 2 + 1 < (ITEM_TEXT_BYTES - 1) / 2
                                   ? a.u32(456) / 2 + 1
                                   : (ITEM_TEXT_BYTES - 1) / 2;
        for (uint32_t k = 0; k < words; ++k) {
            // A zero word ends the text early; the rest of the buffer is already cleared.
            const uint16_t w = Memory_ReadWord(area, a.u32(172) + k);
            if (w == 0)
                break;
            // The low byte comes first: the word 0x4241 gives "AB".
            read[2 * k] = char(w & 0xFF);
            read[2 * k + 1] = char(w >> 8);
        }
    }
    char *fixed = reinterpret_cast<char *>(a.data + 200);
    fixed[ITEM_TEXT_BYTES - 1] = 0;
    if (fixed[0] == 0)
        std::memcpy(fixed, UNBOUND_TEXT, sizeof UNBOUND_TEXT);
    if (read[0] == 0) {
        std::strncpy(read, fixed, ITEM_TEXT_BYTES - 1);
        read[ITEM_TEXT_BYTES - 1] = 0;
    }
    // Only the first length bytes count as a change. With length 0 the comparison always finds
    // them equal, and just the redraw flag leads to a drawing.
    if (std::memcmp(read, drawn, length) != 0 || a.u8(ITEM_REDRAW)) {
        Debug_Printf("Item_Attr[nID].CharReadValue = %s\r\n", read);
        Item_SelectWindow(item);
        QrItem_Draw(item);
        Item_ReselectWindow();
        a.u8(ITEM_REDRAW) = 0;
        std::memcpy(drawn, read, length);
    }
}

// Called in each pass for each visible item. Where the values are compared here, a drawing needs a
// difference from the value drawn last or a set redraw flag; the other kinds leave that decision
// to their own routine.
void valueStep(int item, int isWindow)
{
    ItemAttr &a = Item_Attr[item];
    switch (a.konglx()) {
    case KIND_SWITCH: {
        const uint16_t kind = a.u16(162);
        const bool lampFollowsBit = a.u32(288) == 1;
        if (kind <= 3 || (kind == 4 && lampFollowsBit)) {
            Switch_Draw(item, isWindow);
            refusedMark(item, [&](ItemAttr &r) {
                // Storing the opposite of the current value as the drawn one creates a mismatch,
                // so the next Switch_Draw of a switch that follows its bit paints the normal look.
                if (kind == 0)
                    r.setF64(336, r.f64(320) == 0.0 ? 1.0 : 0.0);
                else
                    Switch_Draw(item, isWindow);
            });
        } else if (kind == 4) {
            Lamp_DrawState(item);
        } else if (kind == 5) {
            MultiState_Draw(item);
        }
        // The blinking branches of Switch_Draw for a followed bit leave the flag set, so it is
        // cleared here for these kinds.
        if (kind >= 1 && kind <= 5)
            a.u8(ITEM_REDRAW) = 0;
        break;
    }
    case KIND_MULTI_BUTTON:
        ItemButton_ShowFrame(item, 0, isWindow);
        if (a.u8(ITEM_TOUCH_PERMISSION) != 1)
            Item_DrawRefusedMark(item);
        refusedMark(item, [&](ItemAttr &) { ItemButton_ShowFrame(item, 0, isWindow); });
        a.u8(ITEM_REDRAW) = 0;
        break;
    case KIND_STATIC_TEXT: StaticText_Draw(item); break;
    case KIND_PICTURE: PictureDisplay_Draw(item); break;
    case KIND_GIF: AnimatedPicture_Draw(item); break;
    case KIND_DATETIME: {
        // Drawn again after a count of passes, more often while the time is shown.
        uint8_t &passes = a.u8(DATETIME_PASS_COUNTER);
        ++passes;
        if (passes >= (a.u8(165) ? DATETIME_PASSES_WITH_TIME : DATETIME_PASSES_DATE_ONLY) ||
            a.u8(ITEM_REDRAW)) {
            DateTime_Draw(item);
            passes = 0;
            a.u8(ITEM_REDRAW) = 0;
        }
        break;
    }
    case KIND_QR_CODE: qrTextStep(item); break;
    case KIND_NUMERIC: {
        // Limits fed by addresses redraw the item when either of them changed.
        const bool limitsMoved = a.u8(167) && a.u16(192) == 1 &&
                                 (a.f64(308) != a.f64(324) || a.f64(344) != a.f64(360));
        if (a.f64(272) != a.f64(288) || limitsMoved || a.u8(ITEM_REDRAW)) {
            NumItem_Eval(item);
            a.u8(ITEM_REDRAW) = 0;
            // The new drawing has covered the mark. Setting the look back to usable makes the
            // refusedMark call below draw it again in this same step.
            if (a.u8(ITEM_TOUCH_PERMISSION) != 1)
                a.u8(ITEM_USABLE_LOOK) = 1;
        }
        // A drawn value that is off by one, 51 for a value of 50, makes the comparison above fail
        // in the next pass and so repaints the number without the mark.
        refusedMark(item, [](ItemAttr &r) { r.setF64(288, r.f64(272) + 1.0); });
        break;
    }
    case KIND_ASCII: {
        // The length is read as a signed number and held between 0 and the buffer size, since a
        // negative one would become a huge size_t in memcmp.
        int n = int16_t(a.u16(184));
        n = n < 0 ? 0 : (n > ITEM_TEXT_BYTES ? ITEM_TEXT_BYTES : n);
        if (std::memcmp(a.data + ITEM_CHAR_READ_VALUE, a.data + ITEM_TEXT_DRAWN, size_t(n)) != 0 ||
            a.u8(ITEM_REDRAW)) {
            AsciiItem_Draw(item);
            a.u8(ITEM_REDRAW) = 0;
            if (a.u8(ITEM_TOUCH_PERMISSION) != 1)
                a.u8(ITEM_USABLE_LOOK) = 1;
        }
        // Inverting the first drawn byte makes the texts differ, so the next pass draws the item
        // again if its length is at least 1.
        refusedMark(item, [](ItemAttr &r) { r.data[ITEM_TEXT_DRAWN] ^= 0xFF; });
        break;
    }
    case KIND_FLOW_BLOCK: FlowBlock_Animate(item); break;
    case KIND_MESSAGE:
        MessageDisplay_Draw(item);
        a.u8(ITEM_REDRAW) = 0;
        break;
    case KIND_DROPDOWN:
        if (a.f64(176) != a.f64(192) || a.u8(ITEM_REDRAW)) {
            DropDown_ShowValue(item);
            a.u8(ITEM_REDRAW) = 0;
            a.setF64(192, a.f64(176));
        }
        break;
    case KIND_MOVE_TRACK:
        MoveTrack_Draw(item);
        // Flags the items in the track's columns, from its top edge down by a full screen height.
        // Those with higher numbers draw later in this pass, those with lower ones in the next.
        Items_MarkOverlapping(a.u16(ITEM_X), a.u16(ITEM_Y), a.u16(ITEM_W), Sim_ScreenHeight(),
                              item);
        break;
    case KIND_ROLLER:
        if (a.f64(232) != a.f64(248) || a.u8(ITEM_REDRAW))
            Roller_Draw(item);
        break;
    case KIND_CHART: {
        // Value and value drawn last by chart kind.
        const uint32_t kind = a.u32(160);
        const int valueAt = kind == 0 ? 208 : (kind == 2 ? 244 : 252);
        const int drawnAt = kind == 0 ? 224 : (kind == 2 ? 260 : 268);
        // For other chart kinds the offsets chosen above mean nothing, so this test has to come
        // before the record is read with them.
        if (kind != 0 && kind != 2 && kind != 3)
            break;
        if (a.f64(valueAt) != a.f64(drawnAt) || a.u8(ITEM_REDRAW)) {
            if (kind == 0)
                Bar_Draw(item);
            else if (kind == 2)
                Meter_Draw(item);
            else
                Donut_Draw(item);
            a.u8(ITEM_REDRAW) = 0;
            a.setF64(drawnAt, a.f64(valueAt));
        }
        break;
    }
    case KIND_ALARM:
    case KIND_ALARM_BAR:
    case KIND_HIS_ALARM: AlarmItem_Step(item); break;
    case KIND_HIS_DATA: HistoryTable_Draw(item); break;
    case KIND_HIS_TREND: HistoryTrend_Draw(item); break;
    case KIND_TREND: Trend_Draw(item); break;
    case KIND_XY_TREND: XYCurve_Draw(item); break;
    case KIND_DATA_GROUP: DataGroupDisplay_Draw(item); break;
    default: break;  // drawn by the value, chart, curve and shape routines
    }
}

}  // namespace

// At least 1, because the picture sizes are divided by this number.
int Item_LanguageCount()
{
    const int n = SysPara_LanguageCount();
    return n > 0 ? n : 1;
}

// A language outside the range becomes 0, so an index built from it stays within the languages the
// pictures are divided by.
int Item_Language()
{
    const int l = SysPara_CurrentLanguage();
    return l >= 0 && l < Item_LanguageCount() ? l : 0;
}

// Types not listed here are exempt from show conditions in Item_Draw, which counts them as
// visible, and are never flagged by Items_MarkOverlapping.
bool Item_IsDrawable(int type)
{
    switch (type) {
    case 10: case 11: case 12: case 14: case 15: case 16: case 17: case 18: case 19: case 20:
    case 21: case 28: case 32: case 34: case 35: case 38: case 39: case 40: case 47: case 50:
    case 51: case 52: case 113: return true;
    default: return false;
    }
}

// Frames per language. A switch that follows a bit has one frame for each state plus a blink frame
// for each state that blinks, so 2 to 4. An unknown kind gives 0, and ItemButton_ShowFrame then
// draws nothing.
int Switch_FrameCount(const ItemAttr &a)
{
    const int blink = a.u8(165) == 1 ? 1 : 0;
    const int blinkOn = a.u8(166) == 1 ? 1 : 0;
    const bool bitLamp = a.u32(288) == 1;
    switch (a.u16(162)) {
    case 4: return bitLamp ? 2 + blink + blinkOn : int(atLeastOne(a.u32(300)));
    case 0:
    case 2: return bitLamp ? 2 + blink + blinkOn : 1 + blink;
    case 1:
    case 3: return 1 + blink;
    case 5: return int(atLeastOne(a.u32(172)));
    default: return 0;
    }
}

// Gives null instead of an address whenever the sub-picture does not lie fully inside both the
// item's own data and the loaded area. A size of 0 asks for the size by item kind.
const uint8_t *Item_PictureAddress(int item, int number, uint32_t size)
{
    const ItemAttr &a = Item_Attr[item];
    if (!g_itemPictureBase || number < 0)
        return nullptr;
    if (size == 0)
        size = subPictureSize(a);
    // Computed in 64 bits, so a large offset or size in the record cannot wrap round and pass the
    // tests. With 8000-byte pictures and a length of 48000, number 5 ends exactly at the limit and
    // is accepted, number 6 is not.
    const uint64_t end = uint64_t(a.u32(ITEM_PICTURE_OFFSET)) + uint64_t(number + 1) * size;
    if (size == 0 || uint64_t(number + 1) * size > pictureLength(a) ||
        end > ControlPixel_AreaUsed())
        return nullptr;
    return g_itemPictureBase + a.u32(ITEM_PICTURE_OFFSET) + uint64_t(number) * size;
}

// Must be followed by Item_ReselectWindow. If the item has no created window, the window that was
// active stays selected, so a drawing routine has to check where it would draw, as
// Item_DrawPicture does.
void Item_SelectWindow(int item)
{
    saveContext();
    ItemWindowEntry *e = windowEntry(item);
    const WmHWin h = e && e->created ? e->handle : 0;
    Wm_ShowWindow(h);
    Wm_SelectWindow(h ? h : g_saved.window);
}

void Item_ReselectWindow()
{
    Wm_SelectWindow(g_saved.window);
    restoreContext();
}

// Expects Item_SelectWindow to have been called for the item; with another window active it
// returns without drawing.
void Item_DrawPicture(int item, int number)
{
    const ItemAttr &a = Item_Attr[item];
    const int type = a.konglx();
    if (isButtonType(type) || (type == KIND_CHART && a.u32(160) == 0))
        return;
    // An item whose window could not be made draws nothing.
    const ItemWindowEntry *e = windowEntry(item);
    if (!e || !e->created || Wm_GetActiveWindow() != e->handle)
        return;
    // Roller pictures that are not shared lie in one block per language: with 4 pictures, number 2
    // in language 1 is picture 6.
    if (type == KIND_ROLLER && a.u8(160) != 1 && a.u8(256) != 1 && a.u8(163) == 0)
        number += a.u16(166) * Item_Language();
    const uint8_t *p = Item_PictureAddress(item, type == KIND_ROLLER && a.u8(160) == 1 ? 0 : number,
                                           0);
    if (!p)
        return;
    const int w = a.u16(ITEM_W), h = a.u16(ITEM_H);
    // The pixels take 16 bits, hence rows of 2 * w bytes.
    Gui_DrawBitmap(Wm_GetOrgX(), Wm_GetOrgY(), w, h, 16, 2 * w, p, nullptr);
}

// Sets one sub-picture as the bitmap of the item's button and paints it. Kinds without a case here
// and items without a button are left alone.
void ItemButton_ShowFrame(int item, int frame, int isWindow)
{
    ItemAttr &a = Item_Attr[item];
    const int languages = Item_LanguageCount();
    const int language = Item_Language();
    uint32_t size = 0;
    switch (a.konglx()) {
    case KIND_SWITCH: {
        const int frames = Switch_FrameCount(a);
        if (frames == 0)
            return;
        size = framedSize(a, uint32_t(frames * languages));
        // Frames are grouped by language: with 3 frames, frame 1 in language 2 is number 2 * 3 + 1
        // = 7.
        frame = language * frames + frame;
        break;
    }
    case KIND_NUMERIC: size = framedSize(a, uint32_t(g_simConfig.numericPictureFrames)); break;
    case KIND_ASCII: size = pictureLength(a); break;
    case KIND_MULTI_BUTTON:
        size = framedSize(a, uint32_t(languages));
        frame = frame + language;
        break;
    // The language is not added here, because StaticText_Draw already passes it as the frame.
    case KIND_STATIC_TEXT: size = framedSize(a, uint32_t(languages)); break;
    default: return;
    }
    const WmHWin h = itemButton(item);
    if (!h)
        return;
    // isWindow has to agree with the pop-up state that itemButton reads; otherwise the handle and
    // the bitmap slot would come from different window sets.
    const bool popup = isWindow && item >= baseCount();
    ItemWindowSet &set = Screen_WindowSet(popup);
    const int b = set.itemButton[popup ? item - baseCount() : item];
    // The descriptor sits in the window set, so the address handed to the button still points to
    // it after this call.
    GuiBitmap &bm = set.bitmaps[b];
    bm = GuiBitmap{a.u16(ITEM_W), a.u16(ITEM_H), 2 * a.u16(ITEM_W), 16,
                   Item_PictureAddress(item, frame, size), nullptr};
    // Both button states get the same picture. Without picture data the bitmap is taken away
    // instead of pointing at nothing.
    Button_SetBitmap(h, BUTTON_CI_UNPRESSED, bm.data ? &bm : nullptr);
    Button_SetBitmap(h, BUTTON_CI_PRESSED, bm.data ? &bm : nullptr);
    Button_SetText(h, "");
    Button_Paint(h);
}

// Button kinds are only repainted; for the others character 0x40 is printed at the item's top left
// corner, in the pop-up's window if one is open, and the former window is selected again.
void Item_DrawRefusedMark(int item)
{
    const int type = Item_Attr[item].konglx();
    if (type == KIND_SWITCH || type == KIND_NUMERIC || type == KIND_MULTI_BUTTON) {
        Button_Paint(itemButton(item));
        return;
    }
    const ItemAttr &a = Item_Attr[item];
    const WmHWin previous = Wm_SelectWindow(popupOpen() ? g_popupWindow : g_screenWindow);
    Gui_GotoXY(Wm_GetOrgX() + a.u16(ITEM_X), Wm_GetOrgY() + a.u16(ITEM_Y));
    Gui_DispChar(0x40);
    Wm_SelectWindow(previous);
}

// Leaves ITEM_SHOWN to the caller. The neighbours are flagged because hiding uncovers what lay
// beneath the item.
void Item_Hide(int item)
{
    const ItemAttr &a = Item_Attr[item];
    if (isButtonType(a.konglx())) {
        Wm_HideWindow(itemButton(item));
    } else if (a.konglx() == KIND_DROPDOWN) {
        Wm_HideWindow(DropDown_Widget(item));
    } else if (ItemWindowEntry *e = windowEntry(item); e && e->created) {
        Wm_HideWindow(e->handle);
    }
    Items_MarkOverlapping(a.u16(ITEM_X), a.u16(ITEM_Y), a.u16(ITEM_W), a.u16(ITEM_H), item);
}

void Items_MarkOverlapping(int x, int y, int width, int height, int item)
{
    const int base = baseCount();
    // Only the layer in front is searched: the pop-up's items while one is open, otherwise those
    // of the base screen.
    const int first = popupOpen() ? base : 0;
    int end = popupOpen() ? Item_Count : base;
    if (end > ITEM_TABLE_MAX)
        end = ITEM_TABLE_MAX;
    for (int i = first; i < end; ++i) {
        if (i == item)
            continue;
        ItemAttr &a = Item_Attr[i];
        if (!Item_IsDrawable(a.konglx()))
            continue;
        if (a.u8(ITEM_SHOW_CONDITION_ON) == 1 && !Item_ShowCondition(i))
            continue;
        const int ix = a.u16(ITEM_X), iy = a.u16(ITEM_Y);
        const int iw = a.u16(ITEM_W), ih = a.u16(ITEM_H);
        // Edges that merely touch count as overlapping: an item at x 100 with width 50 is flagged
        // for an area that starts at x 150.
        if (ix + iw < x || ix > x + width || iy + ih < y || iy > y + height)
            continue;
        a.u8(ITEM_REDRAW) = 1;
    }
}

double Item_DrawPassTenths()
{
    return g_drawPassTenths;
}

void Item_Draw(int first, int end, int isWindow)
{
    // Measured before TickPeriod_Due below works on the same clock; 250 ms since the last pass
    // give 2.5.
    g_drawPassTenths =
        g_drawPass.started ? double(TickPeriod_ElapsedMs(g_drawPass)) / 100.0 : 1.0;
    TickPeriod_Due(g_drawPass, 0);
    g_itemPictureBase =
        ControlPixel_LoadScreen(popupOpen() ? system_parameter.Window_Sheet : Cur_Sheet);
    if (end > ITEM_TABLE_MAX)
        end = ITEM_TABLE_MAX;
    auto visibility = [](int i) {
        const ItemAttr &a = Item_Attr[i];
        return Item_IsDrawable(a.konglx()) && a.u8(ITEM_SHOW_CONDITION_ON) == 1
                   ? Item_ShowCondition(i)
                   : 1;
    };
    int hidden = 0;
    for (int i = end - 1; i >= first; --i) {
        ItemAttr &a = Item_Attr[i];
        a.u8(ITEM_VISIBLE) = uint8_t(visibility(i));
        if (!a.u8(ITEM_VISIBLE) && a.u8(ITEM_SHOWN) == 1) {
            Item_Hide(i);
            // The sixth hide ends this loop before the item's shown flag is cleared, which limits
            // the hiding work done here in one pass.
            if (++hidden == HIDE_PER_PASS)
                break;
            a.u8(ITEM_SHOWN) = 0;
        }
        // The damaged areas reach down to the screen's bottom edge below each item.
        if (g_itemAreasDamaged && Item_IsDrawable(a.konglx()))
            Items_MarkOverlapping(a.u16(ITEM_X), a.u16(ITEM_Y), a.u16(ITEM_W), Sim_ScreenHeight(),
                                  i);
    }
    g_itemAreasDamaged = 0;

    for (int i = first; i < end; ++i) {
        ItemAttr &a = Item_Attr[i];
        const int type = a.konglx();
        a.u8(ITEM_VISIBLE) = uint8_t(visibility(i));
        // Set before showItem and valueStep, which read it to decide on the refused mark.
        a.u8(ITEM_TOUCH_PERMISSION) = uint8_t(Item_TouchAllowed(i));
        if (a.u8(ITEM_VISIBLE)) {
            Debug_Printf(" Draw ID=%d,ifWindows %d, Item_Attr[nID].konglx %d\r\n", i, isWindow,
                         type);
            // showItem leaves the redraw flag set, so the valueStep below paints the value in the
            // same pass.
            if (a.u8(ITEM_SHOWN) == 0)
                showItem(i, isWindow);
            valueStep(i, isWindow);
        } else if (a.u8(ITEM_REDRAW)) {
            Item_Hide(i);
            a.u8(ITEM_SHOWN) = 0;
        }
    }
}

// Has two parts: switches without a followed bit show frame 0, or alternate with frame 1 when they
// blink, while those that follow a bit choose the frame from the value at 320 and record it at
// 336.
void Switch_Draw(int item, int isWindow)
{
    ItemAttr &a = Item_Attr[item];
    const uint16_t kind = a.u16(162);
    const bool monitor = a.u32(288) == 1;
    // Cut to a whole number, so 0.7 counts as 0 and 1.9 as 1.
    const double v = double(int64_t(a.f64(320)));
    const double d = a.f64(336);
    const int phase = system_parameter.blinkPhase;
    auto refused = [&] {
        if (a.u8(ITEM_TOUCH_PERMISSION) != 1) {
            Item_DrawRefusedMark(item);
            a.u8(ITEM_USABLE_LOOK) = 0;
        }
    };
    if (((kind == 0 || kind == 2) && !monitor) || kind == 1 || kind == 3) {
        // A blinking switch is drawn in each pass, so its frame keeps up with the shared blink
        // phase without a stored state.
        if (a.u8(165) == 1)
            drawSwitchFrame(item, phase ? 1 : 0, isWindow);
        if (a.u8(ITEM_REDRAW)) {
            drawSwitchFrame(item, a.u8(165) == 1 && phase ? 1 : 0, isWindow);
            refused();
        }
        a.u8(ITEM_REDRAW) = 0;
        return;
    }
    if (!((kind == 4 || kind == 0 || kind == 2) && monitor))
        return;
    const bool b1 = a.u8(165) == 1, b2 = a.u8(166) == 1;
    int frame = -1;
    if (v == 0.0 && b1) {
        // The frames are ordered as state 1, its blink frame if it has one, state 0, its blink
        // frame. When both blink, state 0 alternates between 2 and 3; when just state 0 does,
        // between 1 and 2.
        frame = phase == 0 ? (b2 ? 3 : 2) : (b2 ? 2 : 1);
        a.setF64(336, v);
    } else if (v == 1.0 && b2) {
        frame = phase == 0 ? 1 : 0;
        a.setF64(336, v);
    } else if (a.u8(ITEM_REDRAW)) {
        frame = v == 0.0 ? (b2 ? 2 : 1) : 0;
        a.setF64(336, v == 0.0 ? 0.0 : 1.0);
        a.u8(ITEM_REDRAW) = 0;
    } else if (v == 0.0 && d == 1.0) {
        frame = b2 ? 2 : 1;
        a.setF64(336, 0.0);
    } else if (v == 1.0 && d == 0.0) {
        frame = 0;
        a.setF64(336, 1.0);
    }
    // Neither blinking, flagged nor changed: the picture on the button stays as it is.
    if (frame < 0)
        return;
    drawSwitchFrame(item, frame, isWindow);
    if (kind == 0 || kind == 2)
        refused();
}

namespace {

// The state pictures of lamps and multi-state switches: value at `valueAt`, drawn last at
// `drawnAt`, state count at `countAt`.
bool drawState(int item, int valueAt, int drawnAt, int countAt)
{
    ItemAttr &a = Item_Attr[item];
    const double v = a.f64(valueAt);
    if (v == a.f64(drawnAt) && !a.u8(ITEM_REDRAW))
        return false;
    const int64_t count = atLeastOne(a.u32(countAt));
    // The value is cut to a whole number and held within the states: with 5 states, -2 shows frame
    // 0, 2.9 frame 2 and 9 frame 4.
    int64_t frame = v < 0.0 ? 0 : (v >= double(count) ? count - 1 : int64_t(v));
    // The value is stored as read, not as limited, so the comparison above holds equal for a
    // steady value outside the range as well.
    a.setF64(drawnAt, v);
    ItemButton_ShowFrame(item, int(frame), system_parameter.Window_Flag);
    a.u8(ITEM_REDRAW) = 0;
    return true;
}

}  // namespace

void Lamp_DrawState(int item)
{
    drawState(item, 320, 336, 300);
}

void MultiState_Draw(int item)
{
    drawState(item, 196, 212, 172);
    // Drawn value 4 for a value of 3 is a mismatch that makes drawState paint the normal look in
    // the next pass.
    refusedMark(item, [](ItemAttr &a) { a.setF64(212, a.f64(196) + 1.0); });
}

void StaticText_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    if (!a.u8(ITEM_REDRAW))
        return;
    a.u8(ITEM_REDRAW) = 0;
    ItemButton_ShowFrame(item, Item_Language(), system_parameter.Window_Flag);
}

// Field 160 of 0 means one fixed picture, drawn on a redraw only. Otherwise field 162 chooses how
// the picture is picked: 0 cycles by time, 1 shows picture 0 or 1 for a zero or nonzero value, 2
// takes the value as the number.
void PictureDisplay_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    Item_SelectWindow(item);
    const int count = int(atLeastOne(a.u16(166)));
    const bool redraw = a.u8(ITEM_REDRAW) != 0;
    if (a.u16(160) == 0) {
        if (redraw) {
            Item_DrawPicture(item, 0);
            a.u8(ITEM_REDRAW) = 0;
        }
    } else {
        const double v = a.f64(184);
        switch (a.u16(162)) {
        case 0: {
            // The interval is in tenths of a second, as the editor stores it, kept on the tick
            // clock: counted in passes of the system-windows task (200 ms and more each) it had
            // stretched to twice its length and more. A redraw shows the next picture at once
            // and starts the interval again.
            TickPeriod &cycle = g_pictureCycles[item];
            bool due = redraw;
            if (redraw)
                TickPeriod_Stop(cycle);
            // A stored interval of 15 gives 1500 ms.
            if (TickPeriod_Due(cycle, TickPeriod_TicksOfMs(100u * a.u16(170))))
                due = true;
            if (due) {
                // Moves on and wraps: 3 pictures run 0, 1, 2, 0, while a single one stays at 0.
                int picture = a.u16(164) + 1;
                if (picture > count - 1)
                    picture = 0;
                a.setU16(164, uint16_t(picture));
                Item_DrawPicture(item, picture);
                a.u8(ITEM_REDRAW) = 0;
            }
            break;
        }
        case 2:
            if (v != a.f64(200) || redraw) {
                // Held within the pictures: with 4 of them, 3.7 and 9 both show number 3.
                const int picture = v < 0.0 ? 0 : (v < double(count) ? int(v) : count - 1);
                a.setF64(200, v);
                Item_DrawPicture(item, picture);
                a.u8(ITEM_REDRAW) = 0;
            }
            break;
        case 1:
            if (v != a.f64(200) || redraw) {
                Item_DrawPicture(item, v == 0.0 ? 0 : 1);
                a.u8(ITEM_REDRAW) = 0;
            }
            a.setF64(200, v);
            break;
        default: break;
        }
    }
    Item_ReselectWindow();
}

// Shows one frame per call, so the speed follows the drawing passes.
void AnimatedPicture_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    Item_SelectWindow(item);
    const uint32_t n = atLeastOne(a.u32(160));
    if (a.u32(164) >= n)
        a.setU32(164, 0);
    uint32_t frame = a.u32(164);
    // With this option a bit value can hold the animation at frame 0: field 170 of 0 stops it
    // while the value is 1, any other setting while it is 0.
    if (a.u16(168) == 1) {
        const double bit = a.f64(184);
        const bool stopped = a.u16(170) == 0 ? bit == 1.0 : bit == 0.0;
        if (stopped)
            frame = 0;
    }
    if (frame >= n)
        frame = 0;
    Item_DrawPicture(item, int(frame));
    // The counter runs on while the animation is held, so it resumes at the frame the counter has
    // reached, not necessarily at the first.
    a.setU32(164, a.u32(164) + 1);
    Item_ReselectWindow();
}
