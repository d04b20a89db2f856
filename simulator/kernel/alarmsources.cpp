#include "alarmsources.h"

#include "linkelements.h"
#include "memoryareas.h"
#include "offlineplc.h"
#include "projectload.h"
#include "valueconv.h"

#include <cstring>

namespace {

constexpr int SECTION_HEAD = 44;
constexpr int BIT_RECORD_SIZE = 76;
constexpr int CONDITION_RECORD_SIZE = 276;

uint16_t u16At(const uint8_t *p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t u32At(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int bitAlarmCount()
{
    const int n = u16At(Alarm_Digital + 4);
    return n < ALARM_BIT_MAX ? n : ALARM_BIT_MAX;
}

char bitArea()
{
    return char(Alarm_Digital[9]);
}

uint32_t bitStart()
{
    return u32At(Alarm_Digital + 16);
}

void setBitValue(int r, double v)
{
    std::memcpy(Alarm_Digital + SECTION_HEAD + BIT_RECORD_SIZE * r + 8, &v, sizeof v);
}

uint8_t *conditionRecord(int w)
{
    return Alarm_Condition + SECTION_HEAD + CONDITION_RECORD_SIZE * w;
}

// The memory a section watches: the panel's own areas, or in an offline build the PLC memory the
// simulator keeps for the section's link.
struct Watched {
    uint8_t link;
    char area;

    bool plc() const { return OfflinePlc_Holds(link); }
    bool bits() const
    {
        return plc() ? Link_AreaKind(uint8_t(area)) == AREA_KIND_BIT : area == 'B';
    }
    bool words() const
    {
        return plc() ? Link_AreaKind(uint8_t(area)) == AREA_KIND_WORD : Memory_WordArea(area) != nullptr;
    }
    uint8_t bit(uint32_t n) const
    {
        return plc() ? OfflinePlc_ReadBit(link, uint8_t(area), n) : Memory_ReadBit(n);
    }
    uint16_t word(uint32_t n) const
    {
        return plc() ? OfflinePlc_ReadWord(link, uint8_t(area), n) : Memory_ReadWord(area, n);
    }
};

Watched bitSection()
{
    return Watched{Alarm_Digital[8], bitArea()};
}

bool decodeWords(const Watched &from, uint32_t address, uint8_t type, double *value, int *words)
{
    uint16_t w0 = from.word(address), w1 = from.word(address + 1);
    if (from.plc() && (type == VALUE_U32 || type == VALUE_S32 || type == VALUE_BCD32 || type == VALUE_FLOAT))
        OfflinePlc_Read32Words(from.link, uint8_t(from.area), address, &w0, &w1);
    const uint32_t both = uint32_t(w1) << 16 | w0;
    switch (type) {
    case VALUE_U16: *value = w0; *words = 1; return true;
    case VALUE_S16: *value = int16_t(w0); *words = 1; return true;
    case VALUE_U32: *value = both; *words = 2; return true;
    case VALUE_S32: *value = int32_t(both); *words = 2; return true;
    case VALUE_BCD16: *value = Bcd16_FromBytes(uint8_t(w0 >> 8), uint8_t(w0)); *words = 1; return true;
    case VALUE_BCD32:
        *value = double(Bcd16_FromBytes(uint8_t(w1 >> 8), uint8_t(w1))) * 10000.0 +
                 Bcd16_FromBytes(uint8_t(w0 >> 8), uint8_t(w0));
        *words = 2;
        return true;
    case VALUE_FLOAT: {
        float f;
        std::memcpy(&f, &both, sizeof f);
        *value = f;
        *words = 2;
        return true;
    }
    default: *words = 0; return false;
    }
}

}  // namespace

void AlarmBits_FromBitArea()
{
    const Watched from = bitSection();
    if (!from.bits())
        return;
    for (int r = 0; r < bitAlarmCount(); ++r)
        setBitValue(r, double(from.bit(bitStart() + uint32_t(r))));
}

void AlarmBits_FromWordBits()
{
    const Watched from = bitSection();
    if (!from.words())
        return;
    for (int r = 0; r < bitAlarmCount(); ++r) {
        const uint16_t word = from.word(bitStart() + uint32_t(r / 16));
        setBitValue(r, double((word >> (r % 16)) & 1));
    }
}

void AlarmBits_FromWordValue()
{
    const Watched from = bitSection();
    if (!from.words())
        return;
    const double v = double(from.word(bitStart()));
    for (int r = 0; r < bitAlarmCount(); ++r)
        setBitValue(r, v);
}

bool AlarmWords_Decode(char area, uint32_t address, uint8_t type, double *value, int *words)
{
    return decodeWords(Watched{0, area}, address, type, value, words);
}

void AlarmWords_FromArea()
{
    if (!AlarmPara_WordSectionInUse())
        return;
    const Watched from{Alarm_Condition[8], char(Alarm_Condition[9])};
    if (!from.words())
        return;
    const int count = Alarm_Condition[1] < ALARM_WORD_MAX ? Alarm_Condition[1] : ALARM_WORD_MAX;
    uint32_t address = u32At(Alarm_Condition + 16);
    for (int w = 0; w < count; ++w) {
        uint8_t *record = conditionRecord(w);
        double v = 0.0;
        int words = 0;
        if (decodeWords(from, address, record[21], &v, &words))
            std::memcpy(record + 4, &v, sizeof v);
        address += uint32_t(words);
    }
}

void AlarmSources_FromInternal()
{
    if (AlarmPara_BitSectionInUse()) {
        switch (Alarm_Digital[3]) {
        case ALARM_SOURCE_BITS: AlarmBits_FromBitArea(); break;
        case ALARM_SOURCE_WORD_BITS: AlarmBits_FromWordBits(); break;
        case ALARM_SOURCE_WORD_VALUE: AlarmBits_FromWordValue(); break;
        default: break;
        }
    }
    AlarmWords_FromArea();
}
