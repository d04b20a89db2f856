/*
 * Works out where one element sits in a link's reply and decodes it, and plans bit reads so that
 * the same arithmetic finds the bits again. Link_AlignBitRead turns a wanted run of bits into a
 * start and count, and bitWindowOf later derives the reply's window from that request. Word
 * elements pass a span check, then Link_TakeElementBytes orders four bytes for the PLC type and
 * Link_ValueOfFormat decodes them. No state is kept here: the Take functions read the link's
 * settings, request and reply buffer, so the request must still be the one the buffered data
 * answers.
 */
#include "linkelements.h"

#include "linkrequests.h"
#include "valueconv.h"

#include <climits>
#include <cstring>

namespace {

bool inSet(uint8_t letter, const char *set)
{
    // strchr also finds the terminating zero of the set, so without the first test a letter of 0
    // would belong to every set.
    return letter != 0 && std::strchr(set, letter) != nullptr;
}

// The link's settings and request in one copy, with start and count widened to 64 bits so that
// differences, doublings and bit counts neither wrap nor lose their sign.
struct Request {
    int type;
    int subtype;
    uint8_t area;
    int64_t start;
    int64_t count;
};

Request requestOf(const LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    return {s.plcType, s.plcSubtype, link.request.area, link.request.address, link.request.count};
}

int64_t roundDown(int64_t v, int64_t unit)
{
    if (unit <= 0)
        return v;
    // Division truncates toward zero, so a negative v can come out too high: -3 with unit 8 gives
    // 0, which the next line moves down to -8.
    const int64_t q = v / unit * unit;
    return q > v ? q - unit : q;
}

bool bitInWindow(const LinkChannel &link, int64_t bit, int64_t first, int64_t end, double *value)
{
    if (bit < first || bit >= end)
        return false;
    // Bits lie lowest first within each byte: with first = 16, bit 27 has offset 11 and is bit 3
    // of reply byte 1.
    const int64_t offset = bit - first;
    if (offset / 8 >= int64_t(sizeof link.replyBuffer))
        return false;
    *value = (link.replyBuffer[offset / 8] >> (offset % 8)) & 1;
    return true;
}

// order[i] is the reply byte, counted from offset, that goes to b[i]; a negative entry gives a
// zero byte. All four bytes from offset must lie in the buffer, even those the order leaves out.
bool copy4(const LinkChannel &link, int64_t offset, const int order[4], uint8_t b[4])
{
    if (offset < 0 || offset + 4 > int64_t(sizeof link.replyBuffer))
        return false;
    for (int i = 0; i < 4; ++i)
        b[i] = order[i] < 0 ? 0 : link.replyBuffer[offset + order[i]];
    return true;
}

int64_t evenOf(int64_t a)
{
    return a & ~int64_t(1);
}

bool siemensBytes(const LinkChannel &link, const Request &r, int64_t a, int format, uint8_t b[4])
{
    static const int plain[4] = {0, 1, 2, 3};
    static const int swapped[4] = {2, 3, 0, 1};
    static const int vShort[4] = {0, 1, -1, -1};
    static const int dNone[4] = {-1, -1, -1, -1};
    static const int dShort[4] = {-1, 0, -1, -1};
    static const int dLong[4] = {-1, 0, -1, 1};
    const bool isFloat = format == 8;
    const bool isShort = format <= 4 || format == 11;
    const uint8_t area = r.area;
    // These areas are addressed by byte, and an odd address falls back to the even one below: with
    // start 100, address 103 takes reply bytes 2 to 5. Floats take the two byte pairs in the
    // opposite order to the other formats, and area R below reverses that choice.
    if (inSet(area, "AQxyNlm"))
        return copy4(link, evenOf(a) - r.start, isFloat ? swapped : plain, b);
    if (area == 'R')
        return copy4(link, evenOf(a) - r.start, isFloat ? plain : swapped, b);
    // Elements here are numbered one by one and take two reply bytes each, so the distance from
    // the start is doubled and not evened.
    if (area == 'c' || area == 't')
        return copy4(link, (a - r.start) * 2, isFloat ? swapped : plain, b);
    if (area == 'v')
        return copy4(link, evenOf(a) - r.start, isFloat ? swapped : isShort ? vShort : plain, b);
    // Here the address counts single reply bytes. A short value gets its byte in b[1], a 32-bit
    // one gets two bytes in b[1] and b[3], and a float gets four zero bytes.
    if (area == 'D')
        return copy4(link, a - r.start, isFloat ? dNone : isShort ? dShort : dLong, b);
    return false;
}

// The FX computer link's 32-bit counters: the elements of "c" above 1000 (1000 + 2 x counter),
// four reply bytes each. Below them "c" holds the 16-bit counter values, two bytes each.
bool fxLinkLongCounters(const Request &r)
{
    return Link_FxLinkLongCounters(r.type, r.subtype, r.area, r.start);
}

bool fourByteElements(const Request &r)
{
    return (r.type == 4 && r.area == 'x') || fxLinkLongCounters(r) ||
           (r.type == 9 && r.area == 'v') || (r.type == 7 && (r.area == 'x' || r.area == 'g')) ||
           Link_FourByteModbusArea(r.type, r.area);
}

}  // namespace

bool Link_FourByteModbusArea(int plcType, uint8_t area)
{
    return (plcType == 27 || plcType == 28) && area == 'N';
}

int Link_ElementWords(int plcType, uint8_t area)
{
    return Link_FourByteModbusArea(plcType, area) ? 2 : 1;
}

int64_t Link_AreaFirstElement(int plcType, uint8_t area)
{
    return Link_FourByteModbusArea(plcType, area) ? 200 : 0;
}

int Link_ElementsPerValue(int plcType, int subtype, uint8_t area, bool wideValue)
{
    // The areas whose single element already holds 32 bits must be tested first; otherwise a wide
    // value there would claim two elements.
    if (Link_FourByteModbusArea(plcType, area) || Link_CountPerElement(plcType, subtype, area) == 2)
        return 1;
    return wideValue ? 2 : 1;
}

int Link_CountPerElement(int plcType, int subtype, uint8_t area)
{
    return Link_IsFxGroup(plcType, subtype) && area == 'x' ? 2 : 1;
}

bool Link_FxLinkLongCounters(int plcType, int subtype, uint8_t area, int64_t address)
{
    // For a whole request the callers pass its start, so the first element alone decides how the
    // reply is laid out.
    return ((plcType == 4 && subtype == 4) || (plcType == 18 && subtype == 2)) && area == 'c' &&
           address > 1000;
}

uint16_t Link_DriverReadCount(int plcType, int subtype, uint8_t area, int operation,
                              int64_t address, uint16_t count)
{
    // Other operations keep their count as it is. Counters round up, so 5 elements become 3
    // counters; the sum is formed as an int, so a count of 65535 does not wrap.
    const bool plainRead = operation == 0 || (operation >= 10 && operation <= 13);
    // The computer link reads its 32-bit counters by the counter, two elements each.
    if (plainRead && Link_FxLinkLongCounters(plcType, subtype, area, address))
        return uint16_t((count + 1) / 2);
    // The first address past the limit is 233, as 233 - 200 = 33. A count of 0 stays 0, and 65535
    // is left alone because one more would wrap to 0.
    if (plainRead && Link_FourByteModbusArea(plcType, area) && address - 200 > 32 && count > 0 &&
        count < 0xFFFF)
        return uint16_t(count + 1);
    return count;
}

uint8_t Link_AreaKind(uint8_t letter)
{
    // Case matters: 'X' is a bit area and 'x' a word area. Letters in neither set, and 0, end as
    // AREA_KIND_NONE, which Link_AlignBitRead refuses.
    if (inSet(letter, "012CEFHIJKLMSTUVXYopqr"))
        return AREA_KIND_BIT;
    if (inSet(letter, "ADGNOPQRabcdefghijklmnstvxyz"))
        return AREA_KIND_WORD;
    return AREA_KIND_NONE;
}

int Link_BitGroupWidth(int plcType, uint8_t area, int subtype)
{
    // The width serves both as the boundary a window is rounded down to and, for most protocols,
    // as the bits per unit of the count. A wrong width therefore moves the window's start as well
    // as its end.
    switch (plcType) {
    case 1: return inSet(area, "DHKRct") ? 16 : 8;
    case 2: return inSet(area, "HKLMXY") ? 16 : 8;
    case 4:
    case 18:
    case 20:
    case 24:
    case 25: return subtype == 8 || area == 'L' ? 16 : 8;
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 16;
    case 27:
    case 28: return area == 'K' ? 16 : 8;
    case 29: return subtype == 2 || area == 'L' ? 16 : 8;
    default: return 8;
    }
}

bool Link_IsFxGroup(int plcType, int subtype)
{
    return Plc_IsFx2nPort(plcType, subtype) || Plc_IsFx3uPort(plcType, subtype);
}

int Link_FormatOfDataType(int dataType)
{
    // Indexed by data type, with the codes Link_ValueOfFormat switches on: type 0 becomes format 1
    // (unsigned 16-bit) and type 6 becomes format 8 (float).
    static const int kFormats[7] = {1, 6, 0, 5, 2, 7, 8};
    return dataType >= 0 && dataType <= 6 ? kFormats[dataType] : -1;
}

// The FX computer link names X and Y points by their octal digits, and the panel hands those
// digits on as the element number: X17 is element 17 and point 15.
bool Link_OctalDigits(int plcType, int subtype, uint8_t area)
{
    return plcType == 4 && subtype == 4 && (area == 'X' || area == 'Y');
}

int64_t Link_PointOfDigits(int64_t digits)
{
    if (digits < 0)
        return -1;
    int64_t point = 0;
    int64_t weight = 1;
    // Reads decimal digits with octal weights: 17 gives 7 + 1 x 8 = 15, while 18 is refused for
    // its 8.
    for (int64_t d = digits; d > 0; d /= 10, weight *= 8) {
        if (d % 10 > 7)
            return -1;
        point += d % 10 * weight;
    }
    return point;
}

int64_t Link_DigitsOfPoint(int64_t point)
{
    int64_t digits = 0;
    int64_t weight = 1;
    // The inverse of Link_PointOfDigits: point 15 gives 7 + 1 x 10 = 17. Zero and negative points
    // give 0.
    for (int64_t p = point; p > 0; p /= 8, weight *= 10)
        digits += p % 8 * weight;
    return digits;
}

int64_t Link_PointOf(int plcType, int subtype, uint8_t area, int64_t element)
{
    // A result of -1 for digits that name no point is passed on, so callers have to test for a
    // negative point before using it.
    return Link_OctalDigits(plcType, subtype, area) ? Link_PointOfDigits(element) : element;
}

int64_t Link_WordBitsRead(int plcType, uint8_t area, int64_t count)
{
    // The Modbus driver of these types reads bits inside D words a word for a count of 1 and
    // half the count in words for more.
    if ((plcType == 27 || plcType == 28) && area == 'K')
        return 16 * (count >= 2 ? count / 2 : 1);
    return -1;
}

bool Link_AlignBitRead(int plcType, int subtype, uint8_t area, uint32_t first, uint32_t bits,
                       uint32_t *start, uint16_t *count)
{
    if (Link_AreaKind(area) != AREA_KIND_BIT || bits == 0)
        return false;
    const int w = Link_BitGroupWidth(plcType, area, subtype);
    // The first bit a reply can start at, and the bits one unit of the count carries.
    int64_t align = w;
    int64_t unit = w;
    if (Link_IsFxGroup(plcType, subtype)) {
        align = 16;  // the programming port reads whole words
        unit = 8;
    } else if ((plcType == 2 && subtype == 0 && (area == 'H' || area == 'K')) ||
               ((plcType == 27 || plcType == 28) && area == 'K')) {
        unit = 8;
    }
    const bool octal = Link_OctalDigits(plcType, subtype, area);
    const int64_t point = octal ? Link_PointOfDigits(first) : int64_t(first);
    if (point < 0)
        return false;
    // The count must also cover the bits skipped by rounding down. On the FX programming port, 10
    // bits from 20 start at 16 and need (4 + 10 + 7) / 8 = 2 bytes, which reach bit 31.
    const int64_t from = roundDown(point, align);
    int64_t units = (point - from + int64_t(bits) + unit - 1) / unit;
    // The Modbus driver reads bits inside D words a word for a count of 1 and half the count in
    // words for more.
    if ((plcType == 27 || plcType == 28) && area == 'K' && units > 1)
        units += units % 2;
    // Tested after the rounding to an even count, which can itself push 65535 over the limit. The
    // outputs are written only once every check has passed.
    if (units > 0xFFFF)
        return false;
    // The driver expects digits again: X17 is point 15, rounded down to point 8, and is requested
    // as 10.
    const int64_t at = octal ? Link_DigitsOfPoint(from) : from;
    if (at > INT32_MAX)
        return false;
    *start = uint32_t(at);
    *count = uint16_t(units);
    return true;
}

namespace {

// The bits a reply to the link's current bit read carries, counted in points: from `first`
// (the reply's bit 0) up to `end`; an element's bit is its point less `shift`.
struct BitWindow {
    int64_t first;
    int64_t end;
    // 1 for type 1 with subtype 4, where element 1 is therefore point 0; 0 for all others.
    int64_t shift;
    bool octal;
};

bool bitWindowOf(const LinkChannel &link, BitWindow *out)
{
    Request r = requestOf(link);
    const bool octal = Link_OctalDigits(r.type, r.subtype, r.area);
    if (octal) {
        // Windows are counted in points.
        r.start = Link_PointOfDigits(r.start);
        if (r.start < 0)
            return false;
    }
    const int w = Link_BitGroupWidth(r.type, r.area, r.subtype);
    const bool fx = Link_IsFxGroup(r.type, r.subtype);
    // The request's count is first brought to the units used for the window's end below; type 9
    // with subtype 3 halves it, rounding up for M and down for H, J and q.
    int64_t n = r.count;
    if (fx)
        n = Link_FxWidenCount(uint32_t(r.start), uint32_t(n));
    else if (r.type == 9 && r.subtype == 3) {
        if (r.area == 'M')
            n = (n + 1) / 2;
        else if (inSet(r.area, "HJq"))
            n = n / 2;
    }
    int64_t b;
    if (fx)
        b = r.area == 'L' ? r.start : roundDown(r.start, 16);
    else
        b = roundDown(r.start, w);
    // After Link_AlignBitRead the request's start equals the window's start. For a start that was
    // not aligned, the last two branches count the end from the start as requested, the others
    // from the rounded one.
    int64_t e;
    if (Link_WordBitsRead(r.type, r.area, n) >= 0)
        e = b + Link_WordBitsRead(r.type, r.area, n);
    else if (fx)
        e = r.area == 'L' ? b + n * 8 : b + n * w;
    else if (r.type == 9 && r.subtype == 3 && r.area == 'L')
        e = b + n * 8;
    else if (r.type == 2 && r.subtype == 0 && (r.area == 'H' || r.area == 'K'))
        e = r.start + n * 8;
    else
        e = r.start + n * w;
    *out = BitWindow{b, e, (r.type == 1 && r.subtype == 4) ? 1 : 0, octal};
    return true;
}

}  // namespace

bool Link_TakeBit(const LinkChannel &link, uint32_t address, double *value)
{
    BitWindow w;
    if (!bitWindowOf(link, &w))
        return false;
    // The address must be converted the same way as the window, since digits and points drift
    // apart from 8 on.
    const int64_t item = w.octal ? Link_PointOfDigits(address) : int64_t(address);
    if (item < 0)
        return false;
    return bitInWindow(link, item - w.shift, w.first, w.end, value);
}

bool Link_TakeTriggerBit(const LinkChannel &link, uint32_t address, double *value)
{
    Request r = requestOf(link);
    const int w = Link_BitGroupWidth(r.type, r.area, r.subtype);
    int64_t a = Link_PointOf(r.type, r.subtype, r.area, address);
    // Both the address and the start become points before any rounding. Unlike bitWindowOf, this
    // window applies neither the FX widening nor the halving of type 9.
    r.start = Link_PointOf(r.type, r.subtype, r.area, r.start);
    if (a < 0 || r.start < 0)
        return false;
    const int64_t bit = (r.type == 1 && r.subtype == 4) ? a - 1 : a;
    const int64_t b = roundDown(r.start, w);
    const int64_t wordBits = Link_WordBitsRead(r.type, r.area, r.count);
    return bitInWindow(link, bit, b, wordBits >= 0 ? b + wordBits : r.start + r.count * w, value);
}

bool Link_TakeElementBytes(const LinkChannel &link, uint32_t address, int format, uint8_t b[4])
{
    const Request r = requestOf(link);
    if (r.type == 2)
        return siemensBytes(link, r, address, format, b);
    static const int plain[4] = {0, 1, 2, 3};
    static const int swapped[4] = {2, 3, 0, 1};
    // The computer link's 32-bit counters take two elements and four reply bytes each.
    const int64_t offset =
        (int64_t(address) - r.start) * (fxLinkLongCounters(r) ? 2 : fourByteElements(r) ? 4 : 2);
    // The offset grows by two or four bytes per element: in area N of type 27, element 203 of a
    // read from 200 lies at byte 12. Area a with subtype 8 has its two byte pairs exchanged.
    return copy4(link, offset, r.area == 'a' && r.subtype == 8 ? swapped : plain, b);
}

bool Link_ValueOfFormat(const LinkChannel &link, const uint8_t b[4], int format, double *value)
{
    // Each port has its own decoders, and any number other than 1 uses those of Com2. An unknown
    // format leaves the value untouched.
    const bool com1 = link.number == 1;
    switch (format) {
    case 0: *value = com1 ? Com1_DecodeS16(b) : Com2_DecodeS16(b); return true;
    case 1:
    case 3:
    case 4:
    case 11: *value = com1 ? Com1_DecodeU16(b) : Com2_DecodeU16(b); return true;
    case 2: *value = com1 ? Com1_DecodeBcd16(b) : Com2_DecodeBcd16(b); return true;
    case 5: *value = com1 ? Com1_DecodeS32(b) : Com2_DecodeS32(b); return true;
    case 6:
    case 9:
    case 10: *value = com1 ? Com1_DecodeU32(b) : Com2_DecodeU32(b); return true;
    case 7: *value = com1 ? Com1_DecodeBcd32(b) : Com2_DecodeBcd32(b); return true;
    case 8: *value = com1 ? Com1_DecodeFloat(b) : Com2_DecodeFloat(b); return true;
    default: return false;
    }
}

bool Link_TakeWordValue(const LinkChannel &link, uint32_t address, int format, double *value)
{
    const Request r = requestOf(link);
    // Type 2 with subtype 0 counts words but addresses most areas by byte, so a count of 10 from
    // 100 covers addresses 100 to 119.
    int64_t span = r.count;
    if (r.type == 2 && r.subtype == 0 && !inSet(r.area, "tcD"))
        span *= 2;
    const int64_t a = address;
    uint8_t b[4];
    return a >= r.start && a < r.start + span && format >= 0 && format < 12 &&
           Link_TakeElementBytes(link, address, format, b) && Link_ValueOfFormat(link, b, format, value);
}

bool Link_TakeNumericValue(const LinkChannel &link, uint32_t address, int format, double *value)
{
    const Request r = requestOf(link);
    // Where the count is in words but an element takes two of them, the span is half the count:
    // type 7, area x, count 6 gives 3 elements of four bytes.
    int64_t span = r.count;
    if ((r.type == 4 && r.area == 'x') || (r.subtype == 8 && r.area == 'a') ||
        (r.subtype == 4 && r.area == 'c' && (r.type != 4 || fxLinkLongCounters(r))) ||
        (r.type == 7 && (r.area == 'x' || r.area == 'g')) ||
        (r.type == 9 && r.area == 'v'))
        span /= 2;
    else if (r.type == 2 && r.subtype == 0 && !inSet(r.area, "tcD"))
        span *= 2;
    const int64_t a = address;
    uint8_t b[4];
    return a >= r.start && a < r.start + span && format >= 0 && format < 12 &&
           Link_TakeElementBytes(link, address, format, b) && Link_ValueOfFormat(link, b, format, value);
}

bool Link_TakeText(const LinkChannel &link, uint32_t address, uint8_t *text, int length)
{
    const Request r = requestOf(link);
    if (length <= 0)
        return false;
    const int64_t a = address;
    // An odd length still occupies its last word, so it is rounded up.
    const int64_t words = (length + 1) / 2;
    const int64_t replyBytes = r.count * 2;
    int64_t from;  // reply byte
    int64_t to;    // text byte
    // The text starts before the reply, so only its later part is filled: with text at 98, reply
    // from 100 and length 10, copying begins at text byte 4. The bytes before it keep what the
    // caller had there.
    if (a < r.start && r.start <= a + words) {
        from = 0;
        to = (r.start - a) * 2;
    } else if (r.start <= a && a < r.start + r.count) {
        from = (a - r.start) * 2;
        to = 0;
    } else {
        return false;
    }
    // Stops at whichever ends first: the text, the data the request asked for, or the buffer. A
    // text longer than the reply is thus filled in part and still reported as true.
    for (; to < length && from < replyBytes && from < int64_t(sizeof link.replyBuffer); ++to, ++from)
        text[to] = link.replyBuffer[from];
    return true;
}
