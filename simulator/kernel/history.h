// The data collection: time-stamped records of a set of consecutive words in a memory buffer,
// oldest first, the triggers that decide when a sample is taken, the save blocks that a panel
// keeps in flash, and the decoding of a record's channels.
#pragma once

#include <cstdint>

constexpr uint32_t HISTORY_BUFFER_SIZE = 1310720;
constexpr uint32_t HISTORY_GROW_LIMIT = 511900;  // the buffer stops growing past these bytes
constexpr uint32_t HISTORY_SAVE_HEAD = 100;
constexpr int HISTORY_SAVE_EVERY = 50;
constexpr uint16_t HISTORY_FULL_BLOCK = 908;
constexpr uint16_t HISTORY_TAIL_BLOCK = 964;

extern uint8_t History_Buffer[HISTORY_BUFFER_SIZE];
extern uint32_t History_DisplayLimit;  // the records the buffer can hold at all
extern uint16_t History_Dropped;       // records dropped since the last full save block
extern uint8_t History_Wrapped;

// Collection settings fields.
uint32_t History_Count();
uint32_t History_Maximum();
int History_Words();
int History_RecordSize();
bool History_InUse();  // the data log is in use: sampling runs and its save blocks are kept

void History_Load();
void History_AddSample();
// `perChannel`: the reply holds one element a channel (see History_ElementPerChannel), else one
// a word of the record.
void History_AddLinkSample(int link, const uint8_t *values, int elementBytes, bool perChannel = false);
// The channels the log keeps.
int History_Channels();
// Areas whose element holds a whole 32-bit value (the N registers of the Modbus driver of types
// 27 and 28, the FX programming port's 32-bit counters): the sample reads one element a channel.
bool History_ElementPerChannel(int plcType, int subtype, char area);
void History_BuildFullBlock();
void History_BuildSaveBlock();
void History_ClearSaveBlock();
void History_ClearRecords();  // the record count to 0
double History_ChannelValue(int channel, uint32_t record, int byteOffset);
uint32_t History_FindWindowStart(uint32_t seconds);
void History_AddSeconds(int second, uint32_t seconds, int hour, int minute, int result[3]);

// One turn of the sampling trigger (the system task), and the internal trigger bit taken by the
// data-refresh task.
void History_Trigger();
void History_TriggerFromInternal();
struct LinkChannel;
void History_TriggerFromReply(LinkChannel &link);
// The bytes between two elements of a link's sample reply: 4 where the protocol's area carries
// 32-bit elements of which the low half is taken, else 2.
int History_ElementBytes(int plcType, int subtype, char area);
// The trigger bit of a collection sampled on a PLC bit, as an entry of the screen's reads.
void History_AppendTriggerRead();
void History_Reset();
void History_Install();
