// Alarm values from a link's reply to a read of the bit-alarm or condition-alarm section, by the
// section's source mode and the replying PLC's type, subtype and area letter.
#pragma once

#include <cstdint>

struct LinkChannel;

// The link store's entries for the replies of operations 10 (bit section) and 12 (word section).
void Link_AlarmBitsFromReply(LinkChannel &link);
void Link_AlarmWordsFromReply(LinkChannel &link);

// The routines behind them, on the reply's bytes. Mode 0: bits of a read of `count` elements
// from `first`; mode 1: bits of consecutive words; mode 2: one word for every alarm.
void AlarmBits_FromReplyBits(int plcType, int subtype, char area, uint32_t first, uint32_t count,
                             const uint8_t *reply, int bytes);
void AlarmBits_FromReplyWords(int plcType, int subtype, char area, uint32_t words,
                              const uint8_t *reply, int bytes);
void AlarmBits_FromReplyValue(int plcType, int subtype, char area, const uint8_t *reply);
void AlarmWords_FromReply(int plcType, int subtype, char area, const uint8_t *reply, int bytes);
// One condition alarm value of data type `type` from its reply bytes.
double AlarmWords_DecodeReply(int plcType, int subtype, char area, uint8_t type, const uint8_t *b);
void AlarmReplies_Install();
