#include "valueconv.h"

#include "syspara.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

uint32_t u32From(uint8_t msb, uint8_t b2, uint8_t b1, uint8_t lsb)
{
    return uint32_t(msb) << 24 | uint32_t(b2) << 16 | uint32_t(b1) << 8 | lsb;
}

uint32_t bcdDigits(uint32_t v, int digits)
{
    uint32_t result = 0;
    for (int i = digits - 1; i >= 0; --i)
        result = result * 10 + ((v >> (4 * i)) & 0xF);
    return result;
}

float floatFrom(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

uint32_t u32ByOrder(PlcByteOrder order, const uint8_t *b)
{
    switch (order) {
    case PlcByteOrder::LowByteFirst: return u32From(b[3], b[2], b[1], b[0]);
    case PlcByteOrder::BigEndian32: return u32From(b[0], b[1], b[2], b[3]);
    case PlcByteOrder::HighByteLowWordFirst: break;
    }
    return u32From(b[2], b[3], b[0], b[1]);
}

}  // namespace

PlcByteOrder Plc_ByteOrder(int plcType, int subtype)
{
    switch (plcType) {
    case 3:
    case 4:
    case 14:
    case 18:
    case 20:
    case 24:
    case 25: return PlcByteOrder::LowByteFirst;
    case 29: return subtype == 2 ? PlcByteOrder::HighByteLowWordFirst : PlcByteOrder::LowByteFirst;
    case 1:
        if (subtype == 4)
            return PlcByteOrder::BigEndian32;
        break;
    default: break;
    }
    return PlcByteOrder::HighByteLowWordFirst;
}

uint16_t Value_DecodeU16(int plcType, int subtype, const uint8_t *b)
{
    if (Plc_ByteOrder(plcType, subtype) == PlcByteOrder::LowByteFirst)
        return uint16_t(b[1] << 8 | b[0]);
    return uint16_t(b[0] << 8 | b[1]);
}

uint32_t Value_DecodeU32(int plcType, int subtype, const uint8_t *b)
{
    return u32ByOrder(Plc_ByteOrder(plcType, subtype), b);
}

uint32_t Value_DecodeBcd32(int plcType, int subtype, const uint8_t *b)
{
    PlcByteOrder order = Plc_ByteOrder(plcType, subtype);
    // 32-bit BCD of the big-endian Modbus variant keeps the word order of the common class.
    if (order == PlcByteOrder::BigEndian32)
        order = PlcByteOrder::HighByteLowWordFirst;
    return bcdDigits(u32ByOrder(order, b), 8);
}

float Value_DecodeFloat(int plcType, int subtype, const uint8_t *b)
{
    if (plcType == 2)
        return floatFrom(u32From(b[0], b[1], b[2], b[3]));
    return floatFrom(Value_DecodeU32(plcType, subtype, b));
}

#define TVN_LINK_DECODERS(Prefix, settings)                                                      \
    uint16_t Prefix##_DecodeU16(const uint8_t *b)                                                \
    {                                                                                            \
        return Value_DecodeU16(settings.plcType, settings.plcSubtype, b);                        \
    }                                                                                            \
    int16_t Prefix##_DecodeS16(const uint8_t *b) { return int16_t(Prefix##_DecodeU16(b)); }      \
    uint32_t Prefix##_DecodeU32(const uint8_t *b)                                                \
    {                                                                                            \
        return Value_DecodeU32(settings.plcType, settings.plcSubtype, b);                        \
    }                                                                                            \
    int32_t Prefix##_DecodeS32(const uint8_t *b) { return int32_t(Prefix##_DecodeU32(b)); }      \
    uint32_t Prefix##_DecodeBcd16(const uint8_t *b) { return bcdDigits(Prefix##_DecodeU16(b), 4); } \
    uint32_t Prefix##_DecodeBcd32(const uint8_t *b)                                              \
    {                                                                                            \
        return Value_DecodeBcd32(settings.plcType, settings.plcSubtype, b);                      \
    }                                                                                            \
    float Prefix##_DecodeFloat(const uint8_t *b)                                                 \
    {                                                                                            \
        return Value_DecodeFloat(settings.plcType, settings.plcSubtype, b);                      \
    }

TVN_LINK_DECODERS(Com1, Com1_Settings)
TVN_LINK_DECODERS(Com2, Com2_Settings)
#undef TVN_LINK_DECODERS

uint32_t Bcd16_FromBytes(uint8_t high, uint8_t low)
{
    return bcdDigits(uint32_t(high) << 8 | low, 4);
}

uint32_t Bcd32_FromBytes(const uint8_t *b)
{
    return bcdDigits(u32From(b[0], b[1], b[2], b[3]), 8);
}

int16_t S16_FromBytes(uint8_t high, uint8_t low)
{
    return int16_t(uint16_t(high << 8 | low));
}

int32_t S32_FromBytes(const uint8_t *b)
{
    return int32_t(u32From(b[0], b[1], b[2], b[3]));
}

uint8_t Bcd8_ToNumber(uint8_t byte)
{
    const uint8_t tens = byte >> 4;
    const uint8_t units = byte & 0xF;
    return uint8_t((tens > 9 ? 0 : tens) * 10 + (units > 9 ? 0 : units));
}

uint32_t S7_DecodeBcd16(const uint8_t *b, bool swap)
{
    return swap ? Bcd16_FromBytes(b[1], b[0]) : Bcd16_FromBytes(b[0], b[1]);
}

uint32_t S7_DecodeBcd32(const uint8_t *b, bool swap)
{
    return bcdDigits(S7_DecodeU32(b, swap), 8);
}

int16_t S7_DecodeS16(const uint8_t *b, bool swap)
{
    return swap ? S16_FromBytes(b[1], b[0]) : S16_FromBytes(b[0], b[1]);
}

uint32_t S7_DecodeU32(const uint8_t *b, bool swap)
{
    return swap ? u32From(b[2], b[3], b[0], b[1]) : u32From(b[0], b[1], b[2], b[3]);
}

int32_t S7_DecodeS32(const uint8_t *b, bool swap)
{
    return int32_t(S7_DecodeU32(b, swap));
}

bool Plc_IsLowByteFirst(int plcType)
{
    return Plc_ByteOrder(plcType, Com1_Settings.plcSubtype) == PlcByteOrder::LowByteFirst;
}

bool Plc_IsFx2nPort(int t, int s)
{
    return (t == 4 && s == 2) || (t == 18 && s == 0) || (t == 20 && s == 0) ||
           (t == 24 && s == 0) || (t == 25 && (s == 0 || s == 1)) || (t == 29 && s == 0);
}

bool Plc_IsFx3uPort(int t, int s)
{
    return (t == 4 && s == 3) || (t == 18 && s == 1) || (t == 29 && s == 1) ||
           (t == 24 && (s == 1 || s == 2));
}

namespace {

int wordsPerValue(const LinkSettings &link, char area)
{
    if (link.plcType == 9)
        return 2;
    if (link.plcType == 27 && area == 'N')
        return 2;
    if (area == 'x' && Plc_IsFx2nPort(link.plcType, link.plcSubtype))
        return 2;
    return 1;
}

}  // namespace

bool Com1_IsFx2nPort() { return Plc_IsFx2nPort(Com1_Settings.plcType, Com1_Settings.plcSubtype); }
bool Com2_IsFx2nPort() { return Plc_IsFx2nPort(Com2_Settings.plcType, Com2_Settings.plcSubtype); }
bool Com1_IsFx3uPort() { return Plc_IsFx3uPort(Com1_Settings.plcType, Com1_Settings.plcSubtype); }
bool Com2_IsFx3uPort() { return Plc_IsFx3uPort(Com2_Settings.plcType, Com2_Settings.plcSubtype); }
int Com1_WordsPerValue(char area) { return wordsPerValue(Com1_Settings, area); }
int Com2_WordsPerValue(char area) { return wordsPerValue(Com2_Settings, area); }

double Text_ParseNumber(const char *text, int length, int format, int *status,
                        double *enteredValue)
{
    int dummy = 0;
    int &st = status ? *status : dummy;
    auto result = [&](int code, double value, bool store) {
        st = code;
        if (store && enteredValue)
            *enteredValue = value;
        return value;
    };
    int base = 10;
    signed char largest = '9';
    switch (format) {
    case 1: base = 16; largest = 'F'; break;
    case 2: base = 8; largest = '7'; break;
    case 3: base = 2; largest = '1'; break;
    default: break;
    }
    if (!text || length <= 0)
        return result(-2, -2.0, true);
    double sign = 1.0;
    int i = 0;
    if (text[0] == '-') {
        sign = -1.0;
        i = 1;
    } else {
        const signed char c = static_cast<signed char>(text[0]);
        if (c < '0' || c > largest)
            return result(-2, -2.0, true);
    }
    double accumulated = 0.0;
    int points = 0;
    int afterPoint = 0;
    for (; i < length; ++i) {
        const signed char c = static_cast<signed char>(text[i]);
        if (c == '.') {
            ++points;
            continue;
        }
        if (c < '0' || c > largest)
            return result(-4, -4.0, false);
        if (points)
            ++afterPoint;
        accumulated = accumulated * base + (c >= 'A' && c <= 'F' ? c - 55 : c - 48);
    }
    if (points > 1)
        return result(-3, -3.0, true);
    return result(0, sign * accumulated / std::pow(double(base), afterPoint), true);
}

int64_t Text_ParseHex(const char *text)
{
    if (!text)
        return 0;
    int64_t value = 0;
    for (const char *p = text; *p; ++p) {
        int digit;
        if (*p >= '0' && *p <= '9')
            digit = *p - '0';
        else if (*p >= 'A' && *p <= 'F')
            digit = *p - 'A' + 10;
        else if (*p >= 'a' && *p <= 'f')
            digit = *p - 'a' + 10;
        else
            return 0;
        value = int64_t(uint64_t(value) << 4) + digit;
    }
    return value;
}

int Value_CompareLimits(double value, double maximum, double minimum)
{
    if (value < minimum)
        return 0;
    if (value == minimum)
        return 1;
    if (value > minimum && value < maximum)
        return 2;
    if (value == maximum)
        return 3;
    if (value > maximum)
        return 4;
    // Between a minimum above the maximum, or not a number.
    return std::isnan(value) ? 1 : 0;
}

double Value_ScaleDecimals(int n, double value)
{
    if (n < 1 || n > 10)
        return value;
    return value / std::pow(10.0, n);
}

int Text_FormatDecimals(int n, double value, char *text, int size)
{
    if (!text || size <= 0)
        return 0;
    if (n < 0)
        n = 0;
    if (n > 10)
        n = 10;
    const int written = std::snprintf(text, size_t(size), "%.*f", n, value);
    return written < size ? written : size - 1;
}
