/*
 * Computes the check values and hexadecimal text that protocol frames carry; the frame writer
 * builds on the CRC, the two-digit helpers on the single-digit ones, and no state is kept between
 * calls.
 */
#include "checksums.h"

uint16_t modbusCrc16(const uint8_t *data, uint16_t length)
{
    uint16_t crc = 0xFFFF;
    for (uint16_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

void putModbusCrc(uint8_t *frame, uint16_t length)
{
    const uint16_t crc = modbusCrc16(frame, length);
    // The buffer needs two bytes of room past length: a CRC of 0x1234 is stored as 0x34, then
    // 0x12.
    frame[length] = uint8_t(crc & 0xFF);
    frame[length + 1] = uint8_t(crc >> 8);
}

char hexDigit(uint8_t value)
{
    return "0123456789ABCDEF"[value & 0x0F];
}

int hexValue(uint8_t character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    return -1;
}

void putHexByte(uint8_t *out, uint8_t value)
{
    out[0] = uint8_t(hexDigit(value >> 4));
    out[1] = uint8_t(hexDigit(value));
}

int parseHexByte(const uint8_t *in)
{
    const int high = hexValue(in[0]);
    const int low = hexValue(in[1]);
    // Both digits are tested before the shift, so a -1 never mixes into the value; "4F" gives 64 +
    // 15 = 79.
    return (high < 0 || low < 0) ? -1 : (high << 4) | low;
}

uint8_t byteSum(const uint8_t *data, uint16_t length)
{
    unsigned sum = 0;
    for (uint16_t i = 0; i < length; ++i)
        sum += data[i];
    return uint8_t(sum);
}
