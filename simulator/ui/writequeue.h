// Every value the panel writes, to a PLC or to its own memory, goes through Plc_QueueWrite: a
// write to internal memory (link 0) happens at once, a write to a PLC becomes an entry of its
// link's write queue, which the link task empties in order ahead of the screen reads. Momentary
// bits are listed until their reset has been written. The writers here turn an entered number or
// text, a switch step or a list choice into the bytes of one write.
//
// Writers fill the one shared write value and call Plc_QueueWrite without a kernel call between
// the two, and the queues are appended to without a lock: both rest on the kernel running one
// task at a time, so every writer must be a kernel task (the window thread only stores touches).
#pragma once

#include "itemrecord.h"

#include <cstdint>

constexpr int WRITE_QUEUE_SIZE = 200;
constexpr int WRITE_DATA_BYTES = 64;
constexpr int JOG_RESET_SIZE = 200;
constexpr int PANEL_WRITE_ITEM = 300;  // the item number of the panel's own writes

struct WriteQueueEntry {
    uint8_t area;
    uint8_t station;
    uint32_t address;
    int16_t count;      // a bit or one word 1, a 32-bit value 2, else the words of a text
    double bitValue;    // the value's low byte as a signed number: 0.0 or 1.0 for a bit
    uint8_t data[WRITE_DATA_BYTES];
};

struct WriteQueue {
    WriteQueueEntry entries[WRITE_QUEUE_SIZE];
    int count;
};

// The queues of COM1 and COM2; the link task takes entry 0 and moves the others down.
extern WriteQueue Com1_WriteQueue;
extern WriteQueue Com2_WriteQueue;
WriteQueue *WriteQueue_ForLink(int link);  // nullptr for link 0 and unknown links
// Appends an entry; false (and nothing appended) when the queue is full.
bool WriteQueue_Append(WriteQueue &queue, const WriteQueueEntry &entry);

// The write value: b0 the least significant byte; a 16-bit value uses b0 b1, a float its IEEE
// single bits.
extern uint8_t Plc_WriteValue[4];
void WriteValue_SetU32(uint32_t v);
uint32_t WriteValue_U32();

// Momentary writes that wait for their reset.
struct JogResetEntry {
    uint8_t area;
    uint8_t station;
    uint32_t address;
    uint8_t item;
    uint8_t link;
};
extern JogResetEntry JogReset_List[JOG_RESET_SIZE];
extern uint8_t JogReset_Count;
extern uint8_t JogReset_Pending;
extern int32_t JogRewrite_Counter;

// Writes the write value to the address record's target; record 1 also lists the write for its
// reset (a momentary bit).
void Plc_QueueWrite(ItemAddr *a, int item, int record);
// The write into internal memory; areas other than B, W and Z take nothing.
void Memory_WriteInternal(uint8_t area, const uint8_t *value, int item, uint32_t address,
                          int count);
void ReWrite_diandong();
void Jog_RewriteFirst();
void Value_SwapWordsForLink(const ItemAddr *a, int item);

// The word switch operations: the constant, the keyboard's value, and the four steps.
void Word_WriteConstant(int item);
void Word_WriteInput(int item);
void Word_IncrementClamp(int item);
void Word_DecrementClamp(int item);
void Word_IncrementWrap(int item);
void Word_DecrementWrap(int item);
// The writes after a keyboard entry (KbdValue, or the item's entered text).
void NumEntry_Write(int item);
void AsciiEntry_Write(int item);
// Writes a 32-bit pattern of `words` words (1 or 2; a bit is one) to the address record: the
// write value, the element count and the value byte are set, then Plc_QueueWrite.
void Write_Bits(ItemAddr *a, int item, uint32_t bits, int words, int record = 0);
// A list value by its data type: the 32-bit pattern and the words it takes.
uint32_t DropDown_ValueBits(double v, int dataType, int *words);

// The BCD code of a number: its decimal digits read as hexadecimal ones.
double Value_ToBcd(double v);

// Macros: the simulator loads no macro entries, so a trigger finds none.
constexpr int MACRO_MAX = 100;
extern uint8_t Macro_States[MACRO_MAX];
extern int Macro_Count;
extern uint32_t MacrosEnabled;
extern uint8_t Macro_Pending;
void Item_TriggerMacro(int item);
void MacroTimer_Step(int item);

// The panel status outputs: kind 0 the screen number, 1 the recipe group register, 2 the user
// level.
void PanelStatus_Write(int kind);

// Forgets the queues, the reset list and the counters (start-up and tests).
void WriteQueue_Reset();
