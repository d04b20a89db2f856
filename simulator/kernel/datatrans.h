// Data transmissions: blocks of bits or words copied from a source address to a destination
// address, periodically or on a rising trigger bit. Internal memory (link 0) is copied at once;
// writes to a PLC go to its link's write queue and reads from a PLC to its data-transmission read
// queue, and the replies come back here to be written to the destination.
#pragma once

#include <cstdint>

constexpr int DATA_TRANS_BLOCK_WRITE_MAX = 32;  // words one write-queue entry carries

// What a transmission asks of the links (nullptr: no link serves it, nothing is queued). The
// queue calls return false when the queue is full.
struct DataTransHooks {
    bool (*queueBitWrite)(int link, char area, uint8_t station, uint32_t address, uint8_t value);
    bool (*queueWordWrite)(int link, char area, uint8_t station, uint32_t address,
                           const uint16_t *words, int count);
    bool (*queueRead)(int link, char area, uint8_t station, uint32_t address, int count,
                      int entry);
    bool (*linkInError)(int link);
    // Whether link 1 or 2 takes requests yet (its task has made its start wait).
    bool (*linkStarted)(int link);
};
extern DataTransHooks g_dataTransHooks;

// The writes on the links' own write queues (entries of one bit, or of up to 32 words low byte
// first); false when the queue is full. A word write carries two words for each element of an
// area whose elements are 32-bit registers: the link hands its driver the count in elements.
bool DataTrans_QueueBitWrite(int link, char area, uint8_t station, uint32_t address,
                             uint8_t value);
bool DataTrans_QueueWordWrite(int link, char area, uint8_t station, uint32_t address,
                              const uint16_t *words, int count);

// A 120-byte entry's fields.
struct DataTransEntry {
    uint8_t mode;        // 0 periodic, 1 on a rising trigger bit
    uint8_t dataType;    // 0 bits, 1 words, 2 double words
    uint16_t period;
    int32_t count;
    uint8_t triggerLink;
    char triggerArea;
    int32_t triggerAddress;
    uint8_t sourceLink;
    char sourceArea;
    uint8_t sourceStation;
    int32_t sourceAddress;
    uint8_t destLink;
    char destArea;
    uint8_t destStation;
    int32_t destAddress;
};
DataTransEntry DataTrans_Entry(int index);

void DataTrans_Schedule();
void DataTrans_Run(int index);
// The reply of a data-transmission read on link 1 or 2, for the entry it was made for: `count`
// elements of the area (a double word two elements of a word area, one of an area of 32-bit
// registers) decoded by the replying link's byte order, or bits least significant first.
void DataTrans_WordsFromReply(int link, int entry, uint32_t requestAddress, int count,
                              const uint8_t *reply);
void DataTrans_BitsFromReply(int link, int entry, int bits, const uint8_t *reply);
struct LinkChannel;
// The trigger bits of triggered entries that a reply of COM1 (COM2) carries: entries whose
// trigger is on that link and in the reply's bit area take the bit.
void Com1_DataTrans_TriggerFromReply();
void Com2_DataTrans_TriggerFromReply();
// The address of bit i after a bit address of a type-8 PLC, in channel.bit form (100 c + b).
uint32_t DataTrans_ChannelBitAddress(uint32_t first, uint32_t i);
// Words of block length B for a link, 0 when the link has none.
int DataTrans_BlockLength(int link);
// Ticks until the next periodic entry falls due (0: due now), or DATA_TRANS_NO_RUN when no
// entry is periodic or none can start yet: the idle-screen task wakes for it.
constexpr uint32_t DATA_TRANS_NO_RUN = 0xFFFFFFFFu;
uint32_t DataTrans_TicksToNextRun();
void DataTrans_Reset();
