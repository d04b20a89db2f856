/*
 * Checks the decoding of PLC bytes into numbers, the parsing of typed numbers, and the limit,
 * scaling and formatting helpers against fixed expected values. The Com1 and Com2 decoders take
 * their byte order from the global link settings instead of an argument, so the tests fill those
 * settings through a helper before decoding. The settings outlive a test, so a new test must set
 * each link it reads. The remaining helpers get everything through their arguments.
 */
#include "syspara.h"
#include "valueconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

void setLink(LinkSettings &link, uint8_t type, uint8_t subtype)
{
    // Clears the whole struct so that no field set by an earlier test can affect the next decode.
    std::memset(&link, 0, sizeof link);
    link.plcType = type;
    link.plcSubtype = subtype;
}

struct DecodeCase {
    int type;
    int subtype;
    uint8_t bytes[4];
    uint16_t u16;
    uint32_t u32;
};

TEST(ValueDecoders, ByteOrderClassesByPlcType)
{
    // Three layouts occur. With 11 22 33 44, type 4 reads everything low byte first (0x44332211),
    // type 1 subtype 4 everything high byte first (0x11223344), and type 1 subtype 2 keeps each
    // word high byte first but takes the low word first (0x33441122).
    const DecodeCase cases[] = {
        {1, 0, {0x12, 0x34, 0, 0}, 0x1234, 0x00001234},
        {4, 0, {0x12, 0x34, 0, 0}, 0x3412, 0x00003412},
        {1, 2, {0x11, 0x22, 0x33, 0x44}, 0x1122, 0x33441122},
        {4, 0, {0x11, 0x22, 0x33, 0x44}, 0x2211, 0x44332211},
        {1, 4, {0x11, 0x22, 0x33, 0x44}, 0x1122, 0x11223344},
        {3, 0, {0x11, 0x22, 0x33, 0x44}, 0x2211, 0x44332211},
        {29, 0, {0x11, 0x22, 0x33, 0x44}, 0x2211, 0x44332211},
        {29, 2, {0x11, 0x22, 0x33, 0x44}, 0x1122, 0x33441122},
        {2, 0, {0x11, 0x22, 0x33, 0x44}, 0x1122, 0x33441122},
    };
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subtype));
        setLink(Com1_Settings, uint8_t(c.type), uint8_t(c.subtype));
        EXPECT_EQ(Com1_DecodeU16(c.bytes), c.u16);
        EXPECT_EQ(Com1_DecodeU32(c.bytes), c.u32);
    }
}

TEST(ValueDecoders, SignedBcdAndFloat)
{
    setLink(Com1_Settings, 1, 0);
    const uint8_t s1[] = {0x00, 0x80}, s2[] = {0xFF, 0x7F}, bcd[] = {0x85, 0x12};
    // The bytes form 0x0080 and 0xFF7F; in the opposite order they would give -32768 and 32767.
    EXPECT_EQ(Com1_DecodeS16(s1), 128);
    EXPECT_EQ(Com1_DecodeS16(s2), -129);
    EXPECT_EQ(Com1_DecodeBcd16(bcd), 8512u);
    const uint8_t bcd32[] = {0x56, 0x78, 0x12, 0x34};  // low word first
    EXPECT_EQ(Com1_DecodeBcd32(bcd32), 12345678u);
    // 1.5f is 0x3FC00000.
    const uint8_t f1[] = {0x00, 0x00, 0x3F, 0xC0};
    EXPECT_FLOAT_EQ(Com1_DecodeFloat(f1), 1.5f);
    setLink(Com1_Settings, 2, 3);
    const uint8_t f2[] = {0x3F, 0xC0, 0x00, 0x00};
    EXPECT_FLOAT_EQ(Com1_DecodeFloat(f2), 1.5f);
    // BCD of the big-endian Modbus variant keeps the common word order.
    setLink(Com1_Settings, 1, 4);
    EXPECT_EQ(Com1_DecodeBcd32(bcd32), 12345678u);
    // High word first this is 0xFFFFFFFE, or -2; low word first it would be -65537.
    const uint8_t neg[] = {0xFF, 0xFF, 0xFF, 0xFE};
    EXPECT_EQ(Com1_DecodeS32(neg), -2);
}

TEST(ValueDecoders, EachLinkUsesItsOwnSubtype)
{
    setLink(Com1_Settings, 29, 0);
    setLink(Com2_Settings, 29, 2);
    const uint8_t b[] = {0x12, 0x34};
    EXPECT_EQ(Com1_DecodeU16(b), 0x3412);
    EXPECT_EQ(Com2_DecodeU16(b), 0x1234);
    // The function receives only the type, yet for 29 its answer follows the subtype of Com1: the
    // links disagree here, and the result is Com1's.
    EXPECT_TRUE(Plc_IsLowByteFirst(29));
    setLink(Com1_Settings, 29, 2);
    EXPECT_FALSE(Plc_IsLowByteFirst(29));
    EXPECT_TRUE(Plc_IsLowByteFirst(4));
    EXPECT_FALSE(Plc_IsLowByteFirst(1));
}

TEST(ValueDecoders, GenericAndSiemensHelpers)
{
    // The low digit A is not decimal and adds nothing, so the result is 30, not 40.
    EXPECT_EQ(Bcd8_ToNumber(0x3A), 30);
    EXPECT_EQ(Bcd8_ToNumber(0x99), 99);
    EXPECT_EQ(Bcd16_FromBytes(0x12, 0x34), 1234u);
    const uint8_t b4[] = {0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(Bcd32_FromBytes(b4), 12345678u);
    EXPECT_EQ(S16_FromBytes(0xFF, 0x80), -128);
    EXPECT_EQ(S7_DecodeU32(b4, false), 0x12345678u);
    // The flag swaps the two words of a 32-bit value but the two bytes of a 16-bit one, hence 3412
    // below.
    EXPECT_EQ(S7_DecodeU32(b4, true), 0x56781234u);
    EXPECT_EQ(S7_DecodeBcd16(b4, true), 3412u);
    EXPECT_EQ(S7_DecodeS16(b4, false), 0x1234);
    EXPECT_EQ(S7_DecodeBcd32(b4, true), 56781234u);
}

TEST(ValueDecoders, FamilyTestsAndWordsPerValue)
{
    setLink(Com1_Settings, 25, 1);
    setLink(Com2_Settings, 24, 2);
    EXPECT_TRUE(Com1_IsFx2nPort());
    EXPECT_FALSE(Com1_IsFx3uPort());
    EXPECT_TRUE(Com2_IsFx3uPort());
    EXPECT_EQ(Com1_WordsPerValue('x'), 2);
    EXPECT_EQ(Com2_WordsPerValue('x'), 1);
    setLink(Com1_Settings, 9, 0);
    EXPECT_EQ(Com1_WordsPerValue('D'), 2);
    setLink(Com1_Settings, 27, 0);
    EXPECT_EQ(Com1_WordsPerValue('N'), 2);
    EXPECT_EQ(Com1_WordsPerValue('D'), 1);
}

// Formats 0 to 3 are decimal, hexadecimal, octal and binary; the unknown format 7 is read as
// decimal. On an error the expected value equals the negative status.
struct ParseCase {
    const char *text;
    int format;
    int status;
    double value;
};

TEST(NumberParsing, EnteredTexts)
{
    // A bad first character gives -2, a second point -3, a bad later character -4. Hexadecimal
    // takes capitals only, and "9:" passes because ':' follows '9' in ASCII and counts as 10: 9 *
    // 16 + 10 = 154.
    const ParseCase cases[] = {
        {"12.5", 0, 0, 12.5},   {"-0.25", 0, 0, -0.25}, {"1.2.3", 0, -3, -3},
        {"1a", 0, -4, -4},      {"a1", 0, -2, -2},      {"1F", 1, 0, 31},
        {"1f", 1, -4, -4},      {"17", 2, 0, 15},       {"18", 2, -4, -4},
        {"101", 3, 0, 5},       {"-", 0, 0, 0},         {"9:", 1, 0, 154},
        {"42", 7, 0, 42},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.text);
        // Start values that no case expects, so a missing write shows up.
        int status = 99;
        double cell = 1234.0;
        const double v =
            Text_ParseNumber(c.text, int(std::strlen(c.text)), c.format, &status, &cell);
        EXPECT_EQ(status, c.status);
        EXPECT_DOUBLE_EQ(v, c.value);
        // Status -4 leaves the cell untouched, while -2 and -3 are stored in it.
        EXPECT_DOUBLE_EQ(cell, c.status == -4 ? 1234.0 : c.value);
    }
    int status = 0;
    // A lone minus yields negative zero, which compares equal to 0, so only the sign bit shows it.
    // The cell pointer may be null.
    const double minusOnly = Text_ParseNumber("-", 1, 0, &status, nullptr);
    EXPECT_TRUE(std::signbit(minusOnly));
}

TEST(NumberHelpers, HexLimitsScalingAndFormatting)
{
    EXPECT_EQ(Text_ParseHex("ff"), 255);
    // One bad digit makes the whole result 0; the valid prefix is not kept.
    EXPECT_EQ(Text_ParseHex("1G"), 0);
    EXPECT_EQ(Text_ParseHex(""), 0);
    EXPECT_EQ(Text_ParseHex("FFFFFFFF"), 0xFFFFFFFFll);

    // The arguments are value, high limit, low limit.
    EXPECT_EQ(Value_CompareLimits(5, 10, 0), 2);
    EXPECT_EQ(Value_CompareLimits(0, 10, 0), 1);
    EXPECT_EQ(Value_CompareLimits(10, 10, 0), 3);
    EXPECT_EQ(Value_CompareLimits(11, 10, 0), 4);
    EXPECT_EQ(Value_CompareLimits(-1, 10, 0), 0);
    // With the limits reversed, 5 is both below the low and above the high one; the low result
    // wins.
    EXPECT_EQ(Value_CompareLimits(5, 0, 10), 0);
    EXPECT_EQ(Value_CompareLimits(std::nan(""), 10, 0), 1);

    EXPECT_DOUBLE_EQ(Value_ScaleDecimals(2, 1234), 12.34);
    EXPECT_DOUBLE_EQ(Value_ScaleDecimals(0, 1234), 1234);
    // An unsupported count of decimals returns the value unscaled.
    EXPECT_DOUBLE_EQ(Value_ScaleDecimals(11, 1234), 1234);

    char text[64];
    // Decimals are capped at 10, and a negative count acts as 0.
    Text_FormatDecimals(12, 1.5, text, sizeof text);
    EXPECT_STREQ(text, "1.5000000000");
    Text_FormatDecimals(-1, 2.4, text, sizeof text);
    EXPECT_STREQ(text, "2");
    // Room for three characters and the terminator, so "12.500" is cut to "12.".
    char tiny[4];
    Text_FormatDecimals(3, 12.5, tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "12.");
}

}  // namespace
