// The current values of the bit alarms and condition alarms, taken from the panel's own memory
// once per turn of the data-refresh task. Each routine works only for the area letters it
// serves and leaves the values alone for any other.
#pragma once

#include <cstdint>

// The bit alarm section's source modes.
constexpr uint8_t ALARM_SOURCE_BITS = 0;
constexpr uint8_t ALARM_SOURCE_WORD_BITS = 1;
constexpr uint8_t ALARM_SOURCE_WORD_VALUE = 2;

// Mode 0, area 'B': alarm r has the value of bit start + r.
void AlarmBits_FromBitArea();
// Mode 1, areas 'W' and 'Z': alarm r has bit r mod 16 of word start + r div 16.
void AlarmBits_FromWordBits();
// Mode 2, areas 'W' and 'Z': every alarm has the unsigned word at start.
void AlarmBits_FromWordValue();
// Condition alarms, areas 'W' and 'Z': each alarm's value decoded by its data type from the
// words where the alarm before it ended.
void AlarmWords_FromArea();
// The bit routine of the section's mode (when bit alarms are in use), then the word routine.
void AlarmSources_FromInternal();

// The value of condition alarm data type `type` from the words at `address` of a word area;
// `words` gets the words it takes (0 for a type that takes none).
bool AlarmWords_Decode(char area, uint32_t address, uint8_t type, double *value, int *words);
