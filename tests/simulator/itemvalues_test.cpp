// What numeric and text items show, and the number ranges the keyboards take from items and data
// types.
#include "guifonts.h"
#include "itemrecord.h"
#include "itemvalues.h"
#include "kbdstate.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "touchactions.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

void startWrapFont()
{
    Gui_SetFont(&GuiFont_Prop16);
}

class ItemValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
        std::memset(&Item_Attr[0], 0, sizeof(ItemAttr));
        Item_Attr[0].u8(ITEM_KONGLX) = KIND_NUMERIC;
        Item_Attr[0].u8(ITEM_VISIBLE) = 1;
        Item_Count = 1;
        Com1_Settings = LinkSettings{};
        Kbd_Reset();
    }
    ItemAttr &item() { return Item_Attr[0]; }
    std::string shown(double raw)
    {
        item().setF64(272, raw);
        NumItem_Eval(0);
        return Num_Text;
    }
};

TEST_F(ItemValues, NumericTextsByTypeFillAndMask)
{
    struct Case {
        uint16_t type;
        int16_t digits, decimals;
        uint16_t fill;
        double raw;
        const char *text;
    } cases[] = {
        {2, 0, 0, 0, 1234, "1234"},            // a BCD word read as 1234
        {2, 0, 2, 0, 1234, "12.34"},
        {6, 0, 0, 0, -1, "4294967295"},        // 32-bit unsigned read as -1
        {4, 4, 0, 1, 255, "00ff"},
        {4, 4, 0, 2, 255, "  ff"},
        {4, 0, 0, 0, -3, "0"},                 // a negative hexadecimal value shows 0
        {3, 0, 0, 0, 8, "10"},
        {11, 0, 0, 0, 5, "101"},
        {11, 8, 0, 1, 5, "101"},               // binary texts are never padded
        {0, 3, 0, 2, 0, "   "},                // zero with space fill: a blank field
        {0, 1, 1, 2, 5, " .5"},
        {0, 3, 0, 1, -5, "-005"},
        {0, 3, 0, 2, -5, "  -5"},
        {0, 3, 0, 7, -5, "-5"},                // an unknown fill pads nothing
        {8, 0, 2, 0, 1.5, "1.50"},             // floats: decimals shown, no scaling
    };
    for (const Case &c : cases) {
        SetUp();
        item().setU16(188, c.type);
        item().setU16(184, uint16_t(c.digits));
        item().setU16(186, uint16_t(c.decimals));
        item().setU16(190, c.fill);
        EXPECT_EQ(shown(c.raw), c.text) << "type " << c.type << " raw " << c.raw;
    }
    item().u8(169) = 1;
    EXPECT_EQ(shown(77), "**********");
    EXPECT_EQ(shown(-123456), "**********");
}

TEST_F(ItemValues, ScalingComesBeforeTheDecimalsAndTheValueDrawnIsTheRaw)
{
    item().u8(166) = 1;
    item().setF64(212, 2.0);
    item().setF64(220, 1.0);
    item().setU16(186, 1);
    EXPECT_EQ(shown(10), "2.1");
    EXPECT_EQ(item().f64(288), 10.0);
    Com1_Settings.plcType = 16;
    item().setF64(220, 0.0);
    EXPECT_EQ(shown(0), "0");
}

TEST_F(ItemValues, TextItemSwapsCharactersOfEachWord)
{
    ItemAttr &a = item();
    a.u8(ITEM_KONGLX) = KIND_ASCII;
    a.setU16(184, 4);
    std::memcpy(a.data + ITEM_CHAR_READ_VALUE, "BADC", 4);
    char text[ITEM_TEXT_BYTES + 1];
    AsciiItem_Text(0, text);
    EXPECT_STREQ(text, "BADC");
    a.u8(167) = 1;
    AsciiItem_Text(0, text);
    EXPECT_STREQ(text, "ABCD");
    // An odd count: the last character stands behind the zero of its word and moves forward.
    a.setU16(184, 3);
    std::memset(a.data + ITEM_CHAR_READ_VALUE, 0, 8);
    std::memcpy(a.data + ITEM_CHAR_READ_VALUE, "BA\0C", 4);
    a.setU16(184, 4);
    AsciiItem_Text(0, text);
    EXPECT_STREQ(text, "ABC");
}

TEST_F(ItemValues, KeyboardRangesByType)
{
    struct Case {
        int type;
        double mn, mx;
    } numeric[] = {{0, -32767, 32767}, {2, -9999, 9999}, {5, -2147483647.0, 2147483647.0},
                   {6, 0, 4294967295.0}, {9, 0, 4294967295.0}, {10, 0, 4294967295.0},
                   {7, -99999999, 99999999}, {8, -99999999, 99999999}, {1, 0, 65535},
                   {11, 0, 65535}};
    for (const Case &c : numeric) {
        Keyboard_SetNumericLimits(0, 0, 0, 0, c.type, 0);
        EXPECT_EQ(KbdMin, c.mn) << "numeric type " << c.type;
        EXPECT_EQ(KbdMax, c.mx) << "numeric type " << c.type;
    }
    Case word[] = {{0, 0, 65535}, {1, 0, 4294967295.0}, {2, -32767, 32767},
                   {3, -2147483647.0, 2147483647.0}, {4, -9999, 9999}, {5, -99999999, 99999999}};
    for (const Case &c : word) {
        Keyboard_SetWordLimits(c.type, 0, 0, 0, 0);
        EXPECT_EQ(KbdMin, c.mn) << "word type " << c.type;
        EXPECT_EQ(KbdMax, c.mx) << "word type " << c.type;
    }
    // Limits an item gives keep inside what its word holds; a 16-bit signed range starts at -32767.
    struct Given {
        bool word;
        int type;
        double lower, upper, mn, mx;
    } given[] = {{false, 0, -32768, 32767, -32767, 32767}, {false, 0, -40000, 40000, -32767, 32767},
                 {false, 5, -3e9, 3e9, -2147483648.0, 2147483647.0},
                 {false, 6, -1, 5e9, 0, 4294967295.0}, {true, 2, -32768, 32767, -32767, 32767},
                 {true, 2, -32769, 32768, -32767, 32767},
                 {true, 3, -2147483649.0, 2147483648.0, -2147483648.0, 2147483647.0},
                 {true, 1, -1, 4294967296.0, 0, 4294967295.0}};
    for (const Given &g : given) {
        if (g.word)
            Keyboard_SetWordLimits(g.type, 0, 1, g.lower, g.upper);
        else
            Keyboard_SetNumericLimits(1, g.lower, g.upper, 0, g.type, 0);
        EXPECT_EQ(KbdMin, g.mn) << (g.word ? "word" : "numeric") << " type " << g.type;
        EXPECT_EQ(KbdMax, g.mx) << (g.word ? "word" : "numeric") << " type " << g.type;
    }
    // Two decimals divide the range; a float keeps it.
    Keyboard_SetNumericLimits(1, -500, 1000, 2, 0, 0);
    EXPECT_EQ(KbdMin, -5.0);
    EXPECT_EQ(KbdMax, 10.0);
    Keyboard_SetNumericLimits(1, -500, 1000, 2, 8, 0);
    EXPECT_EQ(KbdMax, 1000.0);
    // A 16-bit unsigned range is held to the type; limits the wrong way round are exchanged.
    Keyboard_SetNumericLimits(1, -4, 70000, 0, 1, 0);
    EXPECT_EQ(KbdMin, 0.0);
    EXPECT_EQ(KbdMax, 65535.0);
    Keyboard_SetNumericLimits(1, 10, 5, 0, 1, 0);
    EXPECT_EQ(KbdMin, 5.0);
    EXPECT_EQ(KbdMax, 10.0);
}

// Limits are cut to the item's decimals first (without decimals to their whole part); a limit
// that keeps a fraction after its scaling offers the next whole number above it.
TEST_F(ItemValues, NumericInputLimitsAreCutToTheDecimalsThenRoundedUp)
{
    struct Case {
        uint16_t decimals;
        double lower, upper, kmin, kmax;
    } cases[] = {{0, 0, 9.7, 0, 9}, {0, -0.5, 0.5, 0, 0}, {0, -2.5, 3, -2, 3}, {0, 0.5, 10.5, 0, 10},
                 {1, 0.55, 10.57, 0.1, 1.1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.lower) + ".." + std::to_string(c.upper));
        item().u8(165) = 1;
        item().setU16(186, c.decimals);
        item().setF64(244, c.upper);
        item().setF64(252, c.lower);
        g_sysWindowOpen = 1;  // the bracket is entered already: only the request is made
        NumEntry_OpenKeyboard(0);
        g_sysWindowOpen = 0;
        EXPECT_DOUBLE_EQ(KbdMin, c.kmin);
        EXPECT_DOUBLE_EQ(KbdMax, c.kmax);
        EXPECT_EQ(KbdTarget, 0);
        EXPECT_EQ(UiRequestFlags[14], 1);
    }
}

TEST_F(ItemValues, KeyboardByDataTypeAndTarget)
{
    struct Case {
        int build;  // item table size
        uint16_t target, type;
        int request, kind;
    } cases[] = {{255, 0, 10, 11, 4}, {255, 0, 4, 11, 4},   {255, 0, 3, 12, 3},
                 {255, 0, 9, 12, 3},  {255, 0, 11, 13, 30}, {255, 0, 2, 14, 2},
                 {255, 99, 10, 11, 4},  {100, 99, 3, 12, 3},
                 // From 100 up the decimal keyboard, for an item of a 255-item build too.
                 {255, 100, 4, 14, 2},  {255, 150, 10, 14, 2}, {255, 254, 11, 14, 2},
                 {100, 150, 10, 14, 2}, {255, 315, 10, 14, 2}};
    for (const Case &c : cases) {
        SimBuildConfig config = *SimConfig_Find(false, c.build == 255 ? 480 : 320,
                                                c.build == 255 ? 272 : 240, false);
        config.itemTableSize = c.build;
        SimConfig_Set(config);
        if (c.target < ITEM_TABLE_MAX) {
            std::memset(&Item_Attr[c.target], 0, sizeof(ItemAttr));
            Item_Attr[c.target].u8(ITEM_KONGLX) = KIND_NUMERIC;
            Item_Attr[c.target].setU16(188, c.type);
        }
        KbdTarget = c.target;
        UiRequestFlags[3] = 1;
        Keyboard_RequestForItem();
        for (int r = 0; r < UI_REQUEST_COUNT; ++r)
            EXPECT_EQ(UiRequestFlags[r], r == c.request ? 1 : 0)
                << "target " << c.target << " type " << c.type << " byte " << r;
        EXPECT_EQ(system_parameter.openWindowKind, c.kind);
    }
}

TEST_F(ItemValues, LimitZoneComparesTheRawValue)
{
    item().u8(167) = 1;
    item().setF64(228, 100);  // maximum
    item().setF64(236, 10);   // minimum
    item().u8(166) = 1;
    item().setF64(212, 3.0);  // scaled, 100 would show as 300
    struct Case {
        double raw;
        int zone;
    } cases[] = {{5, 0}, {10, 1}, {50, 2}, {100, 3}, {150, 4}};
    for (const Case &c : cases) {
        item().setF64(272, c.raw);
        EXPECT_EQ(NumItem_LimitZone(0), c.zone) << c.raw;
    }
    // Limits from addresses are taken from their values and remembered as seen.
    item().setU16(192, 1);
    item().addr(296)->value = 60;
    item().addr(332)->value = 20;
    item().setF64(272, 60);
    EXPECT_EQ(NumItem_LimitZone(0), 3);
    EXPECT_EQ(double(item().addr(296)->previous), 60.0);
    item().u8(167) = 0;
    EXPECT_EQ(NumItem_LimitZone(0), 2);
}

TEST_F(ItemValues, WrappingBreaksBeforeTheCharacterThatReachesTheWidth)
{
    startWrapFont();
    char text[ITEM_TEXT_BYTES + 1];
    std::strcpy(text, "aaaa\naaaa");
    const int w = Gui_GetCharDistX('a');
    Text_WrapToWidth(text, 8 + 3 * w);  // three characters reach width - 8
    EXPECT_STREQ(text, "aa\naa\naa\naa");
    std::strcpy(text, "ab");
    Text_WrapToWidth(text, 8 + 10 * w);
    EXPECT_STREQ(text, "ab");
    // The character moved to a new line is not counted there, so continued lines hold three.
    std::strcpy(text, "aaaaaaaaa");
    Text_WrapToWidth(text, 8 + 3 * w);
    EXPECT_STREQ(text, "aa\naaa\naaa\na");
    // Narrower than one character: every character breaks, the first one too.
    std::strcpy(text, "aaa");
    Text_WrapToWidth(text, 8);
    EXPECT_STREQ(text, "\na\na\na");
    std::strcpy(text, "aaa");
    Text_WrapToWidth(text, 8 + w);
    EXPECT_STREQ(text, "\na\na\na");
}

}  // namespace
