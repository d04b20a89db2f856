/*
 * Turns the values held in item records into text and shows it in a text window that is a child of
 * the item's button. For numbers, NumItem_Eval picks the base, the evaluation leaves the scaled
 * value in Num_DisplayValue, and NumItem_Draw formats it into Num_Text and shows it; the two
 * globals are shared by all items, so evaluation and drawing of one item must not be interleaved
 * with another's. Text items go through AsciiItem_Draw, which unpacks, wraps and shows their
 * characters. The keyboard functions set the limits of an entry and request the keyboard that
 * suits the target.
 */
#include "itemvalues.h"

#include "guifonts.h"
#include "hzfont.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "textwidget.h"
#include "valueconv.h"
#include "workertasks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

double Num_DisplayValue = 0.0;
char Num_Text[NUM_TEXT_SIZE];

namespace {

// The mask has a fixed length, so it does not reveal how many digits the value has.
constexpr char PASSWORD_MASK[] = "**********";
constexpr int DECIMAL_TEXT_MAX = 11;

// The 16-pixel panel font magnified 2 x 2.
const GuiFont *panel32()
{
    // A magnified copy leaves HzFont_16 itself unchanged, and being static it keeps the returned
    // pointer valid.
    static const GuiFont font = [] {
        GuiFont f = HzFont_16;
        f.xMag = 2;
        f.yMag = 2;
        return f;
    }();
    return &font;
}

bool isItem(int item)
{
    return item >= 0 && item < ITEM_TABLE_MAX;
}

// Going through int64_t gives negative values their two's complement word, where a direct cast of
// a negative double to uint32_t is undefined: -1.0 becomes ffffffff. Infinities, NaN and values
// that could leave the 64-bit range give 0.
uint32_t truncated32(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 9e18)
        return 0;
    return uint32_t(int64_t(v));
}

int textAlignOf(uint16_t code)
{
    switch (code) {
    case 2: return TEXT_ALIGN_LEFT | TEXT_ALIGN_VCENTER;
    case 1: return TEXT_ALIGN_HCENTER | TEXT_ALIGN_VCENTER;
    default: return TEXT_ALIGN_RIGHT | TEXT_ALIGN_VCENTER;
    }
}

// Pop-up items lie behind the base screen's in Item_Attr, so the index alone tells them apart, but
// only while a pop-up is open.
bool inPopup(int item)
{
    return system_parameter.Window_Flag != 0 && item >= Screen_BaseCount();
}

// The text windows that numeric and text items show their text in: children of the item's
// button, made when first needed.
WmHWin g_textWindows[2][ITEM_TABLE_MAX];

// The window sets count their own items from 0: with 40 base items, pop-up item 42 is entry 2 of
// the pop-up's set. Returns 0 when the item has no button, which the callers must expect.
WmHWin itemButtonOf(int item)
{
    const bool popup = inPopup(item);
    const ItemWindowSet &set = Screen_WindowSet(popup);
    const int index = popup ? item - Screen_BaseCount() : item;
    if (index < 0 || index >= ITEM_TABLE_MAX)
        return 0;
    const int b = set.itemButton[index];
    return b < set.buttonCount ? set.buttons[b] : 0;
}

WmHWin textWindowOf(int item)
{
    const WmHWin button = itemButtonOf(item);
    if (!button)
        return 0;
    WmHWin &h = g_textWindows[inPopup(item) ? 1 : 0][item];
    // A kept handle may outlive its window or its button, so it is checked for existence, parent
    // and kind before it is used again. Existence comes first, as the other two questions make
    // sense only for a live window.
    if (!h || !Wm_IsWindow(h) || Wm_GetParent(h) != button || !Text_IsText(h)) {
        const GuiRect r = Wm_GetWindowRect(button);
        // The rectangle's corners are inclusive, hence the + 1: x from 10 to 109 is 100 pixels
        // wide.
        h = Text_Create(0, 0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1, button, 0, WM_CF_SHOW, "",
                        TEXT_ALIGN_RIGHT | TEXT_ALIGN_VCENTER);
    }
    return h;
}

// The item's text in the font its caller has set on the text window.
void showText(int item, const char *text, GuiColor colour, int align)
{
    const WmHWin h = textWindowOf(item);
    if (!h)
        return;
    Text_SetTextColor(h, colour);
    Text_SetTextAlign(h, align);
    Text_SetText(h, text);
}

}  // namespace

// An unknown size code gives the 32-pixel font in families 0 and 1; any other family takes the
// item fonts for non-Chinese text.
const GuiFont *Font_NumericFont(int sizeCode, int family)
{
    if (family == 0) {
        switch (sizeCode) {
        case 0: return &GuiFont_Bold16;
        case 1: return &GuiFont_Bold24;
        case 2: return &GuiFont_Bold32;
        case 3: return &GuiFont_Bold40;
        case 4: return &GuiFont_Bold48;
        case 5: return &GuiFont_Bold64;
        case 6: return &GuiFont_Bold95;
        case 7: return &HzFont_192;
        default: return &GuiFont_Bold32;
        }
    }
    if (family == 1) {
        switch (sizeCode) {
        case 0: return &GuiFont_Prop16;
        case 1: return &GuiFont_Prop24;
        case 2: return &GuiFont_Prop32;
        case 3: return &GuiFont_Prop40;
        case 4: return &GuiFont_Prop48;
        case 5: return &GuiFont_Prop64;
        case 6: return &GuiFont_Prop96;
        case 7: return &HzFont_192;
        default: return &GuiFont_Prop32;
        }
    }
    return Font_ItemFont(sizeCode, 0);
}

// The same size code means different sizes in the two tables: code 2 is HzFont_24 for Chinese and
// the magnified 32-pixel font otherwise. A code must therefore be kept together with its flag.
const GuiFont *Font_ItemFont(int sizeCode, int chinese)
{
    if (chinese) {
        switch (sizeCode) {
        case 0: return &HzFont_12;
        case 1: return &HzFont_16;
        case 2: return &HzFont_24;
        case 3: return &HzFont_48;
        case 4: return &HzFont_64;
        case 5: return &HzFont_96;
        case 6: return &HzFont_192;
        default: return &HzFont_16;
        }
    }
    switch (sizeCode) {
    case 0: return &GuiFont_Prop16;
    case 1: return &GuiFont_Prop24;
    case 2: return panel32();
    case 3: return &GuiFont_Prop40;
    case 4: return &HzFont_48;
    case 5: return &HzFont_64;
    case 6: return &HzFont_96;
    case 7: return &HzFont_192;
    default: return panel32();
    }
}

void Font_SetNumericFont(int sizeCode, WmHWin widget, int family)
{
    // An item without a button has no text window, so a zero handle is skipped here.
    if (widget)
        Text_SetFont(widget, Font_NumericFont(sizeCode, family));
}

void Font_SetItemFont(int sizeCode, WmHWin widget, int chinese)
{
    if (widget)
        Text_SetFont(widget, Font_ItemFont(sizeCode, chinese));
}

// Unlike in Font_ItemFont, code 3 is already HzFont_48 here, and from that code up the flag makes
// no difference.
const GuiFont *Font_TextFont(int sizeCode, int flag)
{
    switch (sizeCode) {
    case 0: return flag ? &GuiFont_Prop12 : &HzFont_12;
    case 1: return flag ? &GuiFont_Prop16 : &HzFont_16;
    case 2: return flag ? &GuiFont_Prop24 : &HzFont_24;
    case 3: return &HzFont_48;
    case 4: return &HzFont_64;
    case 5: return &HzFont_96;
    case 6: return &HzFont_192;
    default: return flag ? &GuiFont_Prop16 : &HzFont_16;
    }
}

void Font_SetDrawFont(int sizeCode, int chinese)
{
    Gui_SetFont(Font_ItemFont(sizeCode, chinese));
}

void Font_SetTextFont(int sizeCode, int flag)
{
    Gui_SetFont(Font_TextFont(sizeCode, flag));
}

// Fills on the left up to the digit count at 184, with zeros for fill 1 and spaces for fill 2:
// "1f" with 4 digits becomes "001f". Longer text is not cut. Returns the new length.
int Text_PadDigits(int item, int length, char *text)
{
    const ItemAttr &a = Item_Attr[item];
    const int digits = int16_t(a.u16(184));
    const uint16_t fill = a.u16(190);
    if ((fill != 1 && fill != 2) || length >= digits || digits >= NUM_TEXT_SIZE)
        return length;
    const int pad = digits - length;
    // The + 1 moves the terminating zero along with the text.
    std::memmove(text + pad, text, size_t(length) + 1);
    std::memset(text, fill == 1 ? '0' : ' ', size_t(pad));
    return digits;
}

// Sign and decimal point are counted on top of the digits, so they take no digit's place: "-12.5"
// with 5 digits and one decimal has width 7.
int Text_PadDecimal(int item, int length, char *text)
{
    const ItemAttr &a = Item_Attr[item];
    if (length > DECIMAL_TEXT_MAX) {
        length = DECIMAL_TEXT_MAX;
        text[length] = 0;
    }
    const int sign = text[0] == '-' ? 1 : 0;
    const int point = int16_t(a.u16(186)) != 0 ? 1 : 0;
    int width = sign + point + int16_t(a.u16(184));
    if (width >= NUM_TEXT_SIZE)
        width = NUM_TEXT_SIZE - 1;
    switch (a.u16(190)) {
    case 1:
        if (width > length) {
            const int pad = width - length;
            // The zeros go in behind the sign: "-12.5" padded to width 7 becomes "-0012.5", not
            // "00-12.5".
            std::memmove(text + sign + pad, text + sign, size_t(length - sign) + 1);
            std::memset(text + sign, '0', size_t(pad));
            length = width;
        }
        break;
    case 2:
        // Zeros already at the front are blanked too, so with space fill "0.5" starts with a space
        // before the point.
        for (int i = 0; i < length && text[i] == '0'; ++i)
            text[i] = ' ';
        if (width > length) {
            const int pad = width - length;
            std::memmove(text + pad, text, size_t(length) + 1);
            std::memset(text, ' ', size_t(pad));
            length = width;
        }
        break;
    default: break;
    }
    return length;
}

// The digits come out lowest first and are turned round afterwards: 6 gives 0, 1, 1 and then
// "110". The do loop yields "0" for zero. The buffer must hold 33 characters, 32 digits and the
// end.
void Text_ToBinary(char *buffer, uint32_t value)
{
    char digits[33];
    int n = 0;
    do {
        digits[n++] = char('0' + (value & 1));
        value >>= 1;
    } while (value);
    for (int i = 0; i < n; ++i)
        buffer[i] = digits[n - 1 - i];
    buffer[n] = 0;
}

int NumItem_FormatText(int item, int base)
{
    const ItemAttr &a = Item_Attr[item];
    const double v = Num_DisplayValue;
    int length = 0;
    switch (base) {
    case NUM_BASE_HEX:
        length = std::snprintf(Num_Text, sizeof Num_Text, "%x", truncated32(v));
        length = Text_PadDigits(item, length, Num_Text);
        break;
    case NUM_BASE_OCT:
        length = std::snprintf(Num_Text, sizeof Num_Text, "%o", truncated32(v));
        length = Text_PadDigits(item, length, Num_Text);
        break;
    case NUM_BASE_BIN:
        Text_ToBinary(Num_Text, truncated32(v));
        length = int(std::strlen(Num_Text));
        break;
    default: {
        double shown = v;
        // A negative number in the unsigned 32-bit type is moved up by 2^32, so -1 becomes
        // 4294967295.
        if (a.u16(188) == NUM_U32 && shown < 0.0)
            shown += 4294967296.0;
        length = Text_FormatDecimals(int16_t(a.u16(186)), shown, Num_Text, DECIMAL_TEXT_MAX + 1);
        length = Text_PadDecimal(item, length, Num_Text);
        // This replaces the padded text, so for this PLC type a zero shows neither decimals nor
        // fill characters.
        if (v == 0.0 && Com1_Settings.plcType == 16)
            length = std::snprintf(Num_Text, sizeof Num_Text, "0");
        break;
    }
    }
    // The mask comes last, so that it covers the text of every base.
    if (a.u8(169))
        length = std::snprintf(Num_Text, sizeof Num_Text, "%s", PASSWORD_MASK);
    return length;
}

void NumItem_Draw(int item, int zone, int base)
{
    const ItemAttr &a = Item_Attr[item];
    int set = 0;
    // Zones 0 and 1 take frame set 2, zones 3 and 4 set 1, and zone 2 keeps set 0. With a single
    // set configured the zone has no effect on the picture.
    if (g_simConfig.numericPictureFrames > 1) {
        if (zone == 0 || zone == 1)
            set = 2;
        else if (zone == 3 || zone == 4)
            set = 1;
    }
    ItemButton_ShowFrame(item, set, inPopup(item) ? 1 : 0);
    NumItem_FormatText(item, base);
    // Hex text and the mask take the item fonts, where the same size code may name another font:
    // code 4 is HzFont_48 there but GuiFont_Bold48 in numeric family 0.
    if (base == NUM_BASE_HEX || a.u8(169))
        Font_SetItemFont(a.u16(182), textWindowOf(item), 0);
    else
        Font_SetNumericFont(a.u16(182), textWindowOf(item), a.u16(180));
    showText(item, Num_Text, a.u32(196), textAlignOf(a.u16(170)));
}

// Compares the raw value at 272, not the scaled one on display, so the limits are in the PLC's
// units. Zone 2, the normal frame, is returned when the limit check is off.
int NumItem_LimitZone(int item)
{
    ItemAttr &a = Item_Attr[item];
    if (!a.u8(167))
        return 2;
    const double raw = a.f64(272);
    if (a.u16(192) == 0)
        return Value_CompareLimits(raw, a.f64(228), a.f64(236));
    ItemAddr *maxAddr = a.addr(296), *minAddr = a.addr(332);
    // Keeps the limit values this zone was worked out from, as the raw value is kept after
    // drawing.
    maxAddr->previous = maxAddr->value;
    minAddr->previous = minAddr->value;
    return Value_CompareLimits(raw, maxAddr->value, minAddr->value);
}

namespace {

// Serves the bases that show whole words, so no decimals are applied and a negative result is held
// at 0. Raw 10 with gain 2 and offset 5 gives 25, shown in hex as "19".
void evalWhole(int item, int base)
{
    ItemAttr &a = Item_Attr[item];
    double v = a.f64(272);
    if (a.u8(166))
        v = v * a.f64(212) + a.f64(220);
    if (v < 0.0)
        v = 0.0;
    Num_DisplayValue = v;
    NumItem_Draw(item, NumItem_LimitZone(item), base);
    // Offset 288 is the `previous` field of the address at 260 (260 + 28) and 272 its `value`. The
    // raw number is stored, so it can be compared directly with the next one read.
    a.setF64(288, a.f64(272));
}

}  // namespace

void NumItem_EvalValue(int item)
{
    ItemAttr &a = Item_Attr[item];
    double v = a.f64(272);
    if (a.u8(166))
        v = v * a.f64(212) + a.f64(220);
    // Gain and offset come first and the decimal shift after them; a float already carries its
    // decimals and is not shifted.
    if (a.u16(188) != NUM_FLOAT)
        v = Value_ScaleDecimals(int16_t(a.u16(186)), v);
    Num_DisplayValue = v;
    NumItem_Draw(item, NumItem_LimitZone(item), NUM_BASE_DEC);
    a.setF64(288, a.f64(272));
}

void NumItem_EvalHex(int item)
{
    evalWhole(item, NUM_BASE_HEX);
}

void NumItem_EvalOctal(int item)
{
    evalWhole(item, NUM_BASE_OCT);
}

void NumItem_EvalBinary(int item)
{
    evalWhole(item, NUM_BASE_BIN);
}

// The BCD types have no case of their own and are shown as decimal numbers.
void NumItem_Eval(int item)
{
    switch (Item_Attr[item].u16(188)) {
    case NUM_HEX16:
    case NUM_HEX32: NumItem_EvalHex(item); break;
    case NUM_OCT16:
    case NUM_OCT32: NumItem_EvalOctal(item); break;
    case NUM_BIN16: NumItem_EvalBinary(item); break;
    default: NumItem_EvalValue(item); break;
    }
}

// `text` must hold ITEM_TEXT_BYTES + 1 bytes: it is cleared completely first, so even a full 256
// characters end in zero. A count of 255 or more takes the whole block, a negative one nothing.
int AsciiItem_Text(int item, char *text)
{
    const ItemAttr &a = Item_Attr[item];
    int n = int16_t(a.u16(184));
    if (n >= 255)
        n = ITEM_TEXT_BYTES;
    if (n < 0)
        n = 0;
    std::memset(text, 0, ITEM_TEXT_BYTES + 1);
    std::memcpy(text, a.data + ITEM_CHAR_READ_VALUE, size_t(n));
    // Swaps the two characters of each word for devices that store them the other way round:
    // "BADC" becomes "ABCD".
    if (a.u8(167) == 1) {
        for (int i = 0; i + 1 < n; i += 2) {
            const char t = text[i];
            text[i] = text[i + 1];
            text[i + 1] = t;
        }
        // An odd count leaves the last character behind the zero of its word.
        const int end = int(std::strlen(text));
        if (end + 1 < n && text[end + 1] != 0) {
            text[end] = text[end + 1];
            text[end + 1] = 0;
        }
    }
    return int(std::strlen(text));
}

// The panel restarts the line's sum at the break without counting the character it moved, so a
// continued line holds one character more than the first. The test is the same for the first
// character of a line: on an item narrower than one character plus 8 every character, the first
// included, starts a line of its own.
void Text_WrapToWidth(char *text, int width)
{
    char out[ITEM_TEXT_BYTES + 1];
    int o = 0, sum = 0;
    const char *p = text;
    while (*p && o < ITEM_TEXT_BYTES) {
        if (*p == '\n') {
            out[o++] = *p++;
            sum = 0;
            continue;
        }
        const int size = HzFont_TextDecoder.getCharSize(p);
        const uint16_t code = HzFont_TextDecoder.getChar(p);
        sum += Gui_GetCharDistX(code);
        // With width 100 and characters 16 wide, the sixth reaches 96, past the limit of 92, and
        // moves down. The first line holds five characters and the next one six, as the moved one
        // is not counted.
        if (sum >= width - 8) {
            if (o >= ITEM_TEXT_BYTES)
                break;
            out[o++] = '\n';
            sum = 0;
        }
        // The bytes of one character are copied together, so a break never falls inside a two-byte
        // character.
        for (int k = 0; k < size && p[k] && o < ITEM_TEXT_BYTES; ++k)
            out[o++] = p[k];
        p += size;
    }
    out[o] = 0;
    std::memcpy(text, out, size_t(o) + 1);
}

void AsciiItem_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    // Leaves before anything is touched: the frame, the text on display and ITEM_TEXT_DRAWN stay
    // as they were.
    if (a.u8(165) && a.u8(166) == 0)
        return;
    char text[ITEM_TEXT_BYTES + 1];
    AsciiItem_Text(item, text);
    ItemButton_ShowFrame(item, 0, inPopup(item) ? 1 : 0);
    const int chinese = a.u8(186);
    const GuiFont *font = Font_ItemFont(a.u16(182), chinese);
    // Text_WrapToWidth measures with the current drawing font, so the item's font is set for that
    // time and the caller's put back afterwards. The text window gets its font separately.
    const GuiFont *previous = Gui_SetFont(font);
    if (a.u16(160))
        Text_WrapToWidth(text, a.u16(ITEM_W));
    Gui_SetFont(previous);
    Font_SetItemFont(a.u16(182), textWindowOf(item), chinese);
    showText(item, text, a.u32(188), textAlignOf(a.u16(168)));
    // Keeps the characters as read, not the swapped and wrapped text, so the two blocks can be
    // compared byte by byte.
    std::memcpy(a.data + ITEM_TEXT_DRAWN, a.data + ITEM_CHAR_READ_VALUE, ITEM_TEXT_BYTES);
}

namespace {

// What the integer words hold: an entry above them cannot be written (a word switch would wrap
// it). The signed ranges start one above the word's lowest value, so a full range is symmetric.
constexpr double kS16Min = -32767.0, kS16Max = 32767.0, kU16Max = 65535.0;
constexpr double kS32Min = -2147483647.0, kS32Max = 2147483647.0, kU32Max = 4294967295.0;
// The lowest 32-bit word: a limit an item gives below it would wrap.
constexpr double kS32Lowest = -2147483648.0;

void holdToRange(double &mn, double &mx, double lowest, double highest)
{
    mn = std::clamp(mn, lowest, highest);
    mx = std::clamp(mx, lowest, highest);
}

// Both limit functions end alike: the limits in the entry's decimal units, the smaller one first.
void setKeyboardLimits(double minimum, double maximum, double f)
{
    KbdMax = maximum / f;
    KbdMin = minimum / f;
    if (KbdMax < KbdMin) {
        const double t = KbdMax;
        KbdMax = KbdMin;
        KbdMin = t;
    }
}

}  // namespace

// Mode 1 takes the given limits, held to what the word can carry: -40000 .. 40000 on a signed
// 16-bit item becomes -32767 .. 32767. Mode 0 takes the full range of the type.
void Keyboard_SetNumericLimits(int mode, double minimum, double maximum, int decimals, int type,
                               int item)
{
    double f = decimals >= 1 && decimals <= 9 ? std::pow(10.0, decimals) : 1.0;
    // A float is entered with its own decimal point, so its limits are not divided.
    if (type == NUM_FLOAT)
        f = 1.0;
    double mx = KbdMax, mn = KbdMin;
    if (mode == 1 && type <= 11) {
        mx = maximum;
        mn = minimum;
        switch (type) {
        case NUM_U16: holdToRange(mn, mx, 0.0, kU16Max); break;
        case NUM_S16: holdToRange(mn, mx, kS16Min, kS16Max); break;
        case NUM_S32: holdToRange(mn, mx, kS32Lowest, kS32Max); break;
        case NUM_U32: holdToRange(mn, mx, 0.0, kU32Max); break;
        default: break;
        }
    } else if (mode == 0 && type <= 11) {
        switch (type) {
        case NUM_S16: mn = kS16Min; mx = kS16Max; break;
        case NUM_BCD16: mn = -9999.0; mx = 9999.0; break;
        case NUM_S32: mn = kS32Min; mx = kS32Max; break;
        case NUM_U32: case NUM_OCT32: case NUM_HEX32: mn = 0.0; mx = kU32Max; break;
        case NUM_BCD32: case NUM_FLOAT: mn = -99999999.0; mx = 99999999.0; break;
        default: mn = 0.0; mx = kU16Max; break;
        }
        // On a scaled unsigned item, raw 0 is shown as the offset at 220, so that is the lowest
        // entry: offset 50 gives a minimum of 50. The index is checked first because the target
        // need not be an item.
        if ((type == NUM_U16 || type == NUM_U32) && isItem(item) && Item_Attr[item].u8(166) &&
            Item_Attr[item].u8(165))
            mn = Item_Attr[item].f64(220);
    }
    setKeyboardLimits(mn, mx, f);
}

// The same rules for the VALUE_ types and without an item, so no scaling offset enters the
// minimum.
void Keyboard_SetWordLimits(int type, int decimals, int mode, double minimum, double maximum)
{
    double f = decimals >= 1 && decimals <= 9 ? std::pow(10.0, decimals) : 1.0;
    if (type == VALUE_FLOAT)
        f = 1.0;
    double mx = KbdMax, mn = KbdMin;
    if (mode == 1) {
        mx = maximum;
        mn = minimum;
        switch (type) {
        case VALUE_U16: holdToRange(mn, mx, 0.0, kU16Max); break;
        case VALUE_S16: holdToRange(mn, mx, kS16Min, kS16Max); break;
        case VALUE_S32: holdToRange(mn, mx, kS32Lowest, kS32Max); break;
        case VALUE_U32: holdToRange(mn, mx, 0.0, kU32Max); break;
        default: break;
        }
    } else if (mode == 0) {
        switch (type) {
        case VALUE_U16: mn = 0.0; mx = kU16Max; break;
        case VALUE_U32: mn = 0.0; mx = kU32Max; break;
        case VALUE_S16: mn = kS16Min; mx = kS16Max; break;
        case VALUE_S32: mn = kS32Min; mx = kS32Max; break;
        case VALUE_BCD16: mn = -9999.0; mx = 9999.0; break;
        case VALUE_BCD32: case VALUE_FLOAT: mn = -99999999.0; mx = 99999999.0; break;
        default: break;
        }
    }
    setKeyboardLimits(mn, mx, f);
}

namespace {
constexpr int KBD_ITEM_KEYBOARD_TARGETS = 100;
}

// KbdTarget must be set before the call. All pending requests are dropped, so that exactly one
// keyboard request remains; without a special case it is the decimal one, flag 14 with kind 2.
void Keyboard_RequestForItem()
{
    std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
    int request = 14, kind = 2;
    const int target = KbdTarget;
    // Only targets below 100 choose by their item: every target from 100 up, an item of a
    // 255-item screen as much as a system target, gets the decimal keyboard.
    if (target < KBD_ITEM_KEYBOARD_TARGETS && Item_Attr[target].konglx() == KIND_NUMERIC) {
        // The base of the item's type picks flag and kind together; they must stay a pair, for
        // example 11 and 4 for hex.
        switch (Item_Attr[target].u16(188)) {
        case NUM_HEX16: case NUM_HEX32: request = 11; kind = 4; break;
        case NUM_OCT16: case NUM_OCT32: request = 12; kind = 3; break;
        case NUM_BIN16: request = 13; kind = 30; break;
        default: break;
        }
    }
    UiRequestFlags[request] = 1;
    system_parameter.openWindowKind = uint8_t(kind);
}
