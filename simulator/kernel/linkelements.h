// Finding one element in a link's reply: the kind of an area letter, the bit group width of a
// protocol's bit areas, the bit window of a bit read, the bytes of a word element and their
// value by format code. Everything acts on the link's current request and the data its driver
// unpacked to the start of the reply buffer.
#pragma once

#include "linkstate.h"

#include <cstdint>

constexpr uint8_t AREA_KIND_WORD = 0;
constexpr uint8_t AREA_KIND_BIT = 1;
constexpr uint8_t AREA_KIND_NONE = 255;

uint8_t Link_AreaKind(uint8_t letter);
// The Modbus driver of types 27 and 28 counts each register of its N area as four data bytes
// and unpacks it so.
bool Link_FourByteModbusArea(int plcType, uint8_t area);
// Words of panel data that one element of the area carries (two for those four-byte registers,
// one elsewhere), and the first element the driver serves of it (N counts from 200).
int Link_ElementWords(int plcType, uint8_t area);
int64_t Link_AreaFirstElement(int plcType, uint8_t area);
// The elements one value of a reader takes on the area: one where an element holds 32 bits (the
// N registers above, the FX programming port's 32-bit counters x), else two for a 32-bit value
// and one for a 16-bit one; and the units of a request's count one element takes (two words a
// counter on the programming port, one elsewhere).
int Link_ElementsPerValue(int plcType, int subtype, uint8_t area, bool wideValue);
int Link_CountPerElement(int plcType, int subtype, uint8_t area);
// The count to hand the driver for a plain read of `count` elements from `address` so that its
// reply carries all of them: the Modbus driver of types 27 and 28 asks the device for one N
// register fewer than its count from element 233 on; the FX computer link counts its 32-bit
// counters (the elements of c above 1000, two a counter) by the counter.
uint16_t Link_DriverReadCount(int plcType, int subtype, uint8_t area, int operation,
                              int64_t address, uint16_t count);
bool Link_FxLinkLongCounters(int plcType, int subtype, uint8_t area, int64_t address);
int Link_BitGroupWidth(int plcType, uint8_t area, int subtype);
// The FX2N and FX3U programming-port groups of a PLC type and subtype.
bool Link_IsFxGroup(int plcType, int subtype);
// The format code of an item's data type (0..6); -1 for others.
int Link_FormatOfDataType(int dataType);

// Areas whose element numbers are the octal digits of their points (X and Y of the FX computer
// link): every window of such an area is counted in points, never in the digits.
bool Link_OctalDigits(int plcType, int subtype, uint8_t area);
// The point that octal digits name (-1 for a digit of 8 or 9), and the digits of a point.
int64_t Link_PointOfDigits(int64_t digits);
int64_t Link_DigitsOfPoint(int64_t point);
// The point of an element of the area: its octal digits read, or the element itself.
int64_t Link_PointOf(int plcType, int subtype, uint8_t area, int64_t element);
// The bits a read of `count` units brings where the protocol reads them in words of its own
// (bits inside D words on the Modbus driver of types 27 and 28); -1 where the count in the
// area's group width gives them.
int64_t Link_WordBitsRead(int plcType, uint8_t area, int64_t count);

// The read that brings bits first .. first + bits - 1 of a bit area, as the link's driver counts
// it: the start rounded down to where the protocol's bit replies begin (the group width; whole
// words on the FX programming port) and the count in the driver's units from there (the group
// width's bits; bytes on the FX programming port), so that every bit lies at its offset from the
// start of the reply's window. False for an area that is not a bit area or an element the link
// cannot name.
bool Link_AlignBitRead(int plcType, int subtype, uint8_t area, uint32_t first, uint32_t bits,
                       uint32_t *start, uint16_t *count);
// The bit at `address` when it lies in the reply's bit window.
bool Link_TakeBit(const LinkChannel &link, uint32_t address, double *value);
// A trigger bit (history, clock, data group display) in the simpler window of trigger reads.
bool Link_TakeTriggerBit(const LinkChannel &link, uint32_t address, double *value);
// The four element bytes of a word element; false where the protocol's area has no bytes.
bool Link_TakeElementBytes(const LinkChannel &link, uint32_t address, int format, uint8_t b[4]);
// The value of format `format` from element bytes; false for formats of 12 and above.
bool Link_ValueOfFormat(const LinkChannel &link, const uint8_t b[4], int format, double *value);
// The word value at `address`, when it lies within the request's span.
bool Link_TakeWordValue(const LinkChannel &link, uint32_t address, int format, double *value);
// The numeric display store: the span as the display's protocol counts it.
bool Link_TakeNumericValue(const LinkChannel &link, uint32_t address, int format, double *value);
// The text of L bytes at `address` copied from the reply into `text` where the two overlap;
// false when they do not.
bool Link_TakeText(const LinkChannel &link, uint32_t address, uint8_t *text, int length);
