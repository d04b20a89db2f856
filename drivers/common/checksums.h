// Checksums and character helpers shared by the driver families: the Modbus RTU CRC-16 and the
// hexadecimal characters and byte sums of the ASCII protocols.
#ifndef TVN_CHECKSUMS_H
#define TVN_CHECKSUMS_H

#include <stdint.h>

// CRC-16 of Modbus RTU: start 0xFFFF, reflected polynomial 0xA001, no final XOR.
uint16_t modbusCrc16(const uint8_t *data, uint16_t length);

// Writes the CRC of the first length bytes behind them, low byte first.
void putModbusCrc(uint8_t *frame, uint16_t length);

// Upper-case hexadecimal character of the low four bits of value.
char hexDigit(uint8_t value);

// Value of a hexadecimal character (either case), or -1 when it is none.
int hexValue(uint8_t character);

// Two upper-case hexadecimal characters of value, high digit first.
void putHexByte(uint8_t *out, uint8_t value);

// Value of two hexadecimal characters, high digit first, or -1 when either is none.
int parseHexByte(const uint8_t *in);

// Sum of the bytes modulo 256.
uint8_t byteSum(const uint8_t *data, uint16_t length);

#endif
