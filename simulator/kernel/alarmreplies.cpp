/*
 * Turns the raw bytes of a controller's reply into the numbers held in the alarm records.
 * AlarmReplies_Install puts two entry points into the link store's hooks; each takes settings,
 * request and reply buffer from its channel, limits the length to what the buffer holds and passes
 * plain arguments to a decoder. The bit decoders pick bytes by alarm index or address, while the
 * word decoder walks the reply record by record. Results go straight into the shared sections
 * Alarm_Digital and Alarm_Condition, whose headers supply counts, start address and source kind.
 * An alarm the reply does not reach keeps its previous value.
 */
#include "alarmreplies.h"

#include "alarmsources.h"
#include "linkelements.h"
#include "linkrequests.h"
#include "linkstate.h"
#include "linkstore.h"
#include "projectload.h"
#include "simconfig.h"
#include "valueconv.h"

#include <cstring>

namespace {

constexpr int SECTION_HEAD = 44;
constexpr int BIT_RECORD_SIZE = 76;
constexpr int CONDITION_RECORD_SIZE = 276;

// The count is stored low byte first, so bytes 2C 01 give 300. The cap at ALARM_BIT_MAX bounds the
// loops over bit records, and setBitValue relies on it because it does not check its index.
int bitAlarmCount()
{
    const int n = Alarm_Digital[4] | Alarm_Digital[5] << 8;
    return n < ALARM_BIT_MAX ? n : ALARM_BIT_MAX;
}

uint32_t bitStart()
{
    uint32_t v;
    std::memcpy(&v, Alarm_Digital + 16, sizeof v);
    return v;
}

// The value is a double at offset 8 of its record: r = 2 writes at 44 + 2 * 76 + 8 = 204. That is
// not a multiple of 8 for every r, hence memcpy instead of a double pointer.
void setBitValue(int r, double v)
{
    std::memcpy(Alarm_Digital + SECTION_HEAD + BIT_RECORD_SIZE * r + 8, &v, sizeof v);
}

uint16_t be16(const uint8_t *b)
{
    return uint16_t(b[0] << 8 | b[1]);
}

uint32_t be32(const uint8_t *b)
{
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// Bytes b2 b3 b0 b1, most significant first.
uint32_t swapped32(const uint8_t *b)
{
    // The low word comes first, each word high byte first: 11 22 33 44 gives 0x33441122.
    return uint32_t(b[2]) << 24 | uint32_t(b[3]) << 16 | uint32_t(b[0]) << 8 | b[1];
}

float floatOf(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Area R holds 32-bit values in plain big-endian order, other areas with their two words swapped.
// Area D differs again: 16-bit types use one byte and 32-bit integer and BCD types two bytes, low
// byte first, but a float still takes four.
double s7Value(char area, uint8_t type, const uint8_t *b)
{
    const bool d = area == 'D', r = area == 'R';
    switch (type) {
    case VALUE_U16: return d ? b[0] : be16(b);
    case VALUE_U32: return d ? double(b[1] << 8 | b[0]) : double(r ? be32(b) : swapped32(b));
    case VALUE_S16: return d ? double(b[0]) : double(int16_t(be16(b)));
    case VALUE_S32:
        return d ? double(b[1] << 8 | b[0]) : double(int32_t(r ? be32(b) : swapped32(b)));
    case VALUE_BCD16: return d ? Bcd8_ToNumber(b[0]) : Bcd16_FromBytes(b[0], b[1]);
    case VALUE_BCD32: {
        if (d)
            return Bcd16_FromBytes(b[1], b[0]);
        const uint32_t v = r ? be32(b) : swapped32(b);
        const uint8_t bytes[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        return Bcd32_FromBytes(bytes);
    }
    case VALUE_FLOAT: return floatOf(d || !r ? swapped32(b) : be32(b));
    default: return 0.0;
    }
}

// Gives the space a value occupies in the reply, even where s7Value uses fewer of those bytes.
// Zero marks an unknown type, which AlarmWords_FromReply skips.
int bytesOf(uint8_t type)
{
    switch (type) {
    case VALUE_U16:
    case VALUE_S16:
    case VALUE_BCD16: return 2;
    case VALUE_U32:
    case VALUE_S32:
    case VALUE_BCD32:
    case VALUE_FLOAT: return 4;
    default: return 0;
    }
}

// The bytes the reply holds, within the reply buffer.
int replyBytes(const PlcRequest &r)
{
    const int kept = int(TVN_REPLY_BUFFER_SIZE);
    return int(r.receivedLength) < kept ? int(r.receivedLength) : kept;
}

}  // namespace

// The caller must provide as many bytes as bytesOf gives for the type; no length is checked here.
double AlarmWords_DecodeReply(int plcType, int subtype, char area, uint8_t type, const uint8_t *b)
{
    if (plcType == 2 && subtype == 0)
        return s7Value(area, type, b);
    const uint16_t w = Value_DecodeU16(plcType, subtype, b);
    switch (type) {
    case VALUE_U16: return w;
    case VALUE_S16: return int16_t(w);
    case VALUE_U32: return Value_DecodeU32(plcType, subtype, b);
    case VALUE_S32: return int32_t(Value_DecodeU32(plcType, subtype, b));
    case VALUE_BCD16: return Bcd16_FromBytes(uint8_t(w >> 8), uint8_t(w));
    case VALUE_BCD32: return Value_DecodeBcd32(plcType, subtype, b);
    case VALUE_FLOAT: return Value_DecodeFloat(plcType, subtype, b);
    default: return 0.0;
    }
}

// Works in absolute bit addresses, then converts to an offset from the rounded start of the reply.
// With unit 8, a request from 13 and alarms starting at 13, the reply begins at bit 8: alarm 0 is
// byte 0 bit 5, and alarm 3, at address 16, is byte 1 bit 0.
void AlarmBits_FromReplyBits(int plcType, int subtype, char area, uint32_t first, uint32_t count,
                             const uint8_t *reply, int bytes)
{
    int unit = Link_BitGroupWidth(plcType, uint8_t(area), subtype);
    const bool sixteen = plcType == 10 || (plcType == 29 && subtype == 2);
    if (sixteen)
        unit = 16;
    // Windows of an area numbered by octal digits are counted in points: the request's start
    // and the alarms' addresses are taken as the points they name.
    const int64_t firstPoint = Link_PointOf(plcType, subtype, uint8_t(area), first);
    const int64_t startPoint = Link_PointOf(plcType, subtype, uint8_t(area), bitStart());
    if (firstPoint < 0 || startPoint < 0)
        return;
    first = uint32_t(firstPoint);
    uint64_t n = count;
    uint64_t s;
    if (area == 'L') {
        s = first / uint32_t(unit) * uint32_t(unit);
    } else if (Link_IsFxGroup(plcType, subtype)) {
        n = Link_FxWidenCount(first, count);
        s = Link_FxFirstBit(first, 8);
    } else {
        s = first / uint32_t(unit) * uint32_t(unit);
    }
    // Bits inside words come in the words the driver reads, never beyond them.
    const int64_t wordBits = Link_WordBitsRead(plcType, uint8_t(area), int64_t(count));
    const uint64_t window = wordBits >= 0 ? uint64_t(wordBits) : n * (sixteen || plcType == 7 ? 16 : 8);
    const uint64_t end = wordBits >= 0 ? s + uint64_t(wordBits) : s + uint64_t(unit) * n;
    // The branches that round by the unit already give a multiple of it, so this can change only
    // the start from Link_FxFirstBit.
    const uint64_t sRounded = s / uint64_t(unit) * uint64_t(unit);
    for (int r = 0; r < bitAlarmCount(); ++r) {
        int64_t a = startPoint + r;
        // Addresses rise with r, so no later alarm can fall inside the window either.
        if (uint64_t(a) >= s + window)
            break;
        // On this link address 1 reads bit 0. Address 0 becomes -1, which the signed comparison
        // below rejects before the unsigned cast could make it huge.
        if (plcType == 1 && subtype == 4)
            --a;
        if (a < int64_t(sRounded) || uint64_t(a) >= end)
            continue;
        const uint64_t offset = uint64_t(a) - sRounded;
        // A reply may be shorter than the range worked out from the request.
        if (offset / 8 >= uint64_t(bytes))
            continue;
        setBitValue(r, double((reply[offset / 8] >> (offset % 8)) & 1));
    }
}

void AlarmBits_FromReplyWords(int plcType, int subtype, char area, uint32_t words,
                              const uint8_t *reply, int bytes)
{
    // The oldest online 800x480 build takes every word by the link's byte-order class, except
    // type 29, whose words it always takes low byte first; the Siemens areas get no path of
    // their own there.
    const bool simple = SimConfig_IsOldestOnline800(g_simConfig);
    for (int r = 0; r < bitAlarmCount(); ++r) {
        // Here 32 alarms share one big-endian double word, so alarm 0 is bit 0 of the fourth byte.
        // Alarm 37 has k = 1 and reads bit 5 of byte 7; both 16-bit halves must lie within the
        // requested words.
        if (!simple && plcType == 2 && area == 'R') {
            const int k = r / 32;
            if (4 * k + 3 >= bytes || uint32_t(2 * k + 1) >= words)
                break;
            setBitValue(r, double((be32(reply + 4 * k) >> (r % 32)) & 1));
            continue;
        }
        // Sixteen alarms share a word: alarm 37 reads bit 5 of the word at bytes 4 and 5.
        const int k = r / 16;
        if (2 * k + 1 >= bytes || uint32_t(k) >= words)
            break;
        const uint8_t *b = reply + 2 * k;
        // The Modbus driver of types 27 and 28 hands these words on in the wire's order, so
        // they read by the link's class like any other word; only the Siemens D bytes differ.
        const bool lowFirst = simple ? plcType == 29 : plcType == 2 && area == 'D';
        const uint16_t w = lowFirst ? uint16_t(b[1] << 8 | b[0]) : Value_DecodeU16(plcType, subtype, b);
        setBitValue(r, double((w >> (r % 16)) & 1));
    }
}

// Every bit alarm receives the same whole number, not a single bit. Area R uses the low half of a
// big-endian double word, so 00 00 01 02 gives 258 and the caller must have checked for four
// bytes.
void AlarmBits_FromReplyValue(int plcType, int subtype, char area, const uint8_t *reply)
{
    double v;
    if (plcType == 2 && subtype == 0)
        v = area == 'R' ? be16(reply + 2) : (area == 'D' ? reply[0] : be16(reply));
    else
        v = Value_DecodeU16(plcType, subtype, reply);
    for (int r = 0; r < bitAlarmCount(); ++r)
        setBitValue(r, v);
}

// Values lie packed in record order: types U16, U32 and S16 start at bytes 0, 2 and 6. A record of
// unknown type takes no space, and the first value that does not fit ends the walk.
void AlarmWords_FromReply(int plcType, int subtype, char area, const uint8_t *reply, int bytes)
{
    const int count = Alarm_Condition[1] < ALARM_WORD_MAX ? Alarm_Condition[1] : ALARM_WORD_MAX;
    int at = 0;
    for (int w = 0; w < count; ++w) {
        uint8_t *record = Alarm_Condition + SECTION_HEAD + CONDITION_RECORD_SIZE * w;
        const int n = bytesOf(record[21]);
        if (n == 0)
            continue;
        if (at + n > bytes)
            break;
        const double v = AlarmWords_DecodeReply(plcType, subtype, area, record[21], reply + at);
        std::memcpy(record + 4, &v, sizeof v);
        at += n;
    }
}

void Link_AlarmBitsFromReply(LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    const PlcRequest &r = link.request;
    const char area = char(r.area);
    const int bytes = replyBytes(r);
    switch (Alarm_Digital[3]) {
    case ALARM_SOURCE_BITS:
        AlarmBits_FromReplyBits(s.plcType, s.plcSubtype, area, r.address, r.count,
                                link.replyBuffer, bytes);
        break;
    case ALARM_SOURCE_WORD_BITS:
        AlarmBits_FromReplyWords(s.plcType, s.plcSubtype, area, r.count, link.replyBuffer, bytes);
        break;
    case ALARM_SOURCE_WORD_VALUE: {
        // Four bytes are needed here because AlarmBits_FromReplyValue reads the third and fourth.
        const bool s7Long = s.plcType == 2 && s.plcSubtype == 0 && area == 'R';
        if (bytes >= (s7Long ? 4 : 2))
            AlarmBits_FromReplyValue(s.plcType, s.plcSubtype, area, link.replyBuffer);
        break;
    }
    default: break;
    }
}

void Link_AlarmWordsFromReply(LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    const PlcRequest &r = link.request;
    const int bytes = replyBytes(r);
    AlarmWords_FromReply(s.plcType, s.plcSubtype, char(r.area), link.replyBuffer, bytes);
}

void AlarmReplies_Install()
{
    g_linkStoreHooks.alarmBits = Link_AlarmBitsFromReply;
    g_linkStoreHooks.alarmWords = Link_AlarmWordsFromReply;
}
