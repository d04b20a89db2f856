// Values between PLC reply bytes, the words of the internal areas and the doubles that items,
// alarms and macro variables keep: the byte-order classes of the PLC types, the per-link decoders,
// the PLC family tests, and the number helpers of keyboards and numeric items.
#pragma once

#include <cstdint>

// Data type codes of word values.
enum ValueDataType : uint8_t {
    VALUE_U16 = 0,
    VALUE_U32 = 1,
    VALUE_S16 = 2,
    VALUE_S32 = 3,
    VALUE_BCD16 = 4,
    VALUE_BCD32 = 5,
    VALUE_FLOAT = 6,
};

// The byte-order class of a PLC type and subtype.
enum class PlcByteOrder : uint8_t {
    LowByteFirst,          // 16 bit b1 b0, 32 bit b3 b2 b1 b0
    HighByteLowWordFirst,  // 16 bit b0 b1, 32 bit b2 b3 b0 b1
    BigEndian32,           // 16 bit b0 b1, 32 bit b0 b1 b2 b3
};
PlcByteOrder Plc_ByteOrder(int plcType, int subtype);

// The decoders of one PLC type and subtype; the per-link ones below use the link's settings.
uint16_t Value_DecodeU16(int plcType, int subtype, const uint8_t *b);
uint32_t Value_DecodeU32(int plcType, int subtype, const uint8_t *b);
uint32_t Value_DecodeBcd32(int plcType, int subtype, const uint8_t *b);
float Value_DecodeFloat(int plcType, int subtype, const uint8_t *b);

uint16_t Com1_DecodeU16(const uint8_t *b);
int16_t Com1_DecodeS16(const uint8_t *b);
uint32_t Com1_DecodeU32(const uint8_t *b);
int32_t Com1_DecodeS32(const uint8_t *b);
uint32_t Com1_DecodeBcd16(const uint8_t *b);
uint32_t Com1_DecodeBcd32(const uint8_t *b);
float Com1_DecodeFloat(const uint8_t *b);
uint16_t Com2_DecodeU16(const uint8_t *b);
int16_t Com2_DecodeS16(const uint8_t *b);
uint32_t Com2_DecodeU32(const uint8_t *b);
int32_t Com2_DecodeS32(const uint8_t *b);
uint32_t Com2_DecodeBcd16(const uint8_t *b);
uint32_t Com2_DecodeBcd32(const uint8_t *b);
float Com2_DecodeFloat(const uint8_t *b);

// Generic helpers: bytes most significant first.
uint32_t Bcd16_FromBytes(uint8_t high, uint8_t low);
uint32_t Bcd32_FromBytes(const uint8_t *b);
int16_t S16_FromBytes(uint8_t high, uint8_t low);
int32_t S32_FromBytes(const uint8_t *b);
uint8_t Bcd8_ToNumber(uint8_t byte);  // a nibble above 9 counts as 0

// Siemens S7-200: most significant first, or with the byte pairs swapped (16 bit b1 b0,
// 32 bit b2 b3 b0 b1) when the caller's area asks for it.
uint32_t S7_DecodeBcd16(const uint8_t *b, bool swap);
uint32_t S7_DecodeBcd32(const uint8_t *b, bool swap);
int16_t S7_DecodeS16(const uint8_t *b, bool swap);
uint32_t S7_DecodeU32(const uint8_t *b, bool swap);
int32_t S7_DecodeS32(const uint8_t *b, bool swap);

// PLC family tests on the link's own type and subtype (Plc_IsLowByteFirst takes COM1's subtype
// for type 29).
bool Plc_IsLowByteFirst(int plcType);
bool Com1_IsFx2nPort();
bool Com2_IsFx2nPort();
bool Com1_IsFx3uPort();
bool Com2_IsFx3uPort();
bool Plc_IsFx2nPort(int plcType, int subtype);
bool Plc_IsFx3uPort(int plcType, int subtype);
// Words that one sampled value takes in a read of the area letter on the link.
int Com1_WordsPerValue(char area);
int Com2_WordsPerValue(char area);

// Number parsing of an entered text: format 0 decimal, 1 hexadecimal, 2 octal, 3 binary (any
// other decimal). Status 0 good, -2 bad first character, -3 more than one point, -4 bad later
// character. The result is stored in *enteredValue (when given) except on status -4.
double Text_ParseNumber(const char *text, int length, int format, int *status,
                        double *enteredValue);
int64_t Text_ParseHex(const char *text);
int Value_CompareLimits(double value, double maximum, double minimum);
double Value_ScaleDecimals(int n, double value);
// Fixed-point text with n decimals, n held to 0..10; returns the characters written.
int Text_FormatDecimals(int n, double value, char *text, int size);
