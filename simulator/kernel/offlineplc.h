// The memory of the PLCs in the offline builds, where no PLC answers on COM1 and COM2: the
// simulator keeps it itself, so that a PLC address behaves as the panel's own memory does. It
// stands in for the driver and the PLC of a link: the link engine hands it every request it
// would have sent, the writes land in it, and the reads are answered from it with the reply a
// driver would have unpacked, so that every reader of the links (items, PLC-control records,
// data group displays, data transmissions, the clock read, recipe uploads, macro variables)
// takes its value through the link engine's own reply storing. The data-refresh task reads the
// values of the PLC addresses of the items, alarms, curves and data collection from it directly
// as well, as it reads the panel's own memory.
//
// The memory is kept per link, area letter and element number; the station is not told apart.
// A word element holds 16 bits as the panel wrote them, a bit element 0 or 1; an element never
// written reads 0. It holds OFFLINE_PLC_ELEMENTS elements in all: a write to a further element
// is not kept (and said once on the debug output).
#pragma once

#include <cstdint>

struct PlcRequest;
struct LinkChannel;
struct BatchRequest;

constexpr int OFFLINE_PLC_ELEMENTS = 12288;

// True in an offline build: the PLC addresses of links 1 and 2 are served from here.
bool OfflinePlc_InUse();
// True when the address lies in the memory kept here: link 1 or 2 of an offline build.
bool OfflinePlc_Holds(uint8_t link);
void OfflinePlc_Clear();

// A request the link engine built: a bit write or a word write is kept; other operations change
// nothing.
void OfflinePlc_TakeRequest(uint8_t link, const PlcRequest &request);
// A recipe download's batch of words (count, area and address from the batch header).
void OfflinePlc_TakeBatch(uint8_t link, const BatchRequest &batch);
// The driver's step of a request on a link of an offline build: writes are kept and make no
// frame; a read makes frames without bytes to send, each answered when it is sent; the reply
// check finds every such reply good.
void OfflinePlc_Answer(LinkChannel &link);
// A frame of the link's request has gone out: a read frame's reply is unpacked into the reply
// buffer and is complete at once.
void OfflinePlc_FrameSent(LinkChannel &link);

uint8_t OfflinePlc_ReadBit(uint8_t link, uint8_t area, uint32_t address);
uint16_t OfflinePlc_ReadWord(uint8_t link, uint8_t area, uint32_t address);
bool OfflinePlc_WriteBit(uint8_t link, uint8_t area, uint32_t address, uint8_t value);
bool OfflinePlc_WriteWord(uint8_t link, uint8_t area, uint32_t address, uint16_t value);
// The low and the high word of the 32-bit value at the address: the PLC types whose values the
// panel writes high word first (Value_SwapWordsForLink) keep the high word at the address.
void OfflinePlc_Read32Words(uint8_t link, uint8_t area, uint32_t address, uint16_t *low,
                            uint16_t *high);
// The word at the address as the link's PLC type sends it in a reply, so that the link's own
// decoders read the value back.
void OfflinePlc_ReplyWord(uint8_t link, uint8_t area, uint32_t address, uint8_t out[2]);
