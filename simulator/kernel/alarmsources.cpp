#include "alarmsources.h"

#include "memoryareas.h"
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

}  // namespace

void AlarmBits_FromBitArea()
{
    if (bitArea() != 'B')
        return;
    for (int r = 0; r < bitAlarmCount(); ++r)
        setBitValue(r, double(Memory_ReadBit(bitStart() + uint32_t(r))));
}

void AlarmBits_FromWordBits()
{
    if (!Memory_WordArea(bitArea()))
        return;
    for (int r = 0; r < bitAlarmCount(); ++r) {
        const uint16_t word = Memory_ReadWord(bitArea(), bitStart() + uint32_t(r / 16));
        setBitValue(r, double((word >> (r % 16)) & 1));
    }
}

void AlarmBits_FromWordValue()
{
    if (!Memory_WordArea(bitArea()))
        return;
    const double v = double(Memory_ReadWord(bitArea(), bitStart()));
    for (int r = 0; r < bitAlarmCount(); ++r)
        setBitValue(r, v);
}

bool AlarmWords_Decode(char area, uint32_t address, uint8_t type, double *value, int *words)
{
    const uint16_t w0 = Memory_ReadWord(area, address);
    const uint16_t w1 = Memory_ReadWord(area, address + 1);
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
    case VALUE_FLOAT: *value = Memory_ReadFloat(area, address); *words = 2; return true;
    default: *words = 0; return false;
    }
}

void AlarmWords_FromArea()
{
    if (!AlarmPara_WordSectionInUse())
        return;
    const char area = char(Alarm_Condition[9]);
    if (!Memory_WordArea(area))
        return;
    const int count = Alarm_Condition[1] < ALARM_WORD_MAX ? Alarm_Condition[1] : ALARM_WORD_MAX;
    uint32_t address = u32At(Alarm_Condition + 16);
    for (int w = 0; w < count; ++w) {
        uint8_t *record = conditionRecord(w);
        double v = 0.0;
        int words = 0;
        if (AlarmWords_Decode(area, address, record[21], &v, &words))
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
