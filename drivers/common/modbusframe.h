// Modbus RTU frames and the reply check shared by the Modbus driver libraries.
#ifndef TVN_MODBUSFRAME_H
#define TVN_MODBUSFRAME_H

#include "driverdispatch.h"

constexpr int MODBUS_BATCH_WORDS = 32;        // words per frame of a batch transfer
constexpr int MODBUS_BATCH_READ_STRIDE = 8;   // send-buffer bytes between batch read frames
constexpr int MODBUS_BATCH_WRITE_STRIDE = 73; // send-buffer bytes between batch write frames
constexpr int MODBUS_BATCH_READ_MAX_WORDS = 640;
// Data bytes one read reply (function 1 or 3) carries: its byte count is one byte and the
// protocol's frame holds 250 data bytes at most (125 registers, 2000 coils). A device whose
// registers are four bytes wide answers 62 of them at most.
constexpr uint32_t MODBUS_MAX_READ_DATA = 250;

// Whether a read whose reply carries `dataBytes` data bytes fits one Modbus frame.
inline bool modbusReadFits(uint32_t dataBytes)
{
    return dataBytes <= MODBUS_MAX_READ_DATA;
}

// Read frame (function 1 or 3); returns its length, 8.
uint16_t putModbusRead(uint8_t *frame, uint8_t station, uint8_t function, uint16_t address,
                       uint16_t quantity);

// Single write (function 5 or 6) with the two data bytes; returns its length, 8.
uint16_t putModbusWriteSingle(uint8_t *frame, uint8_t station, uint8_t function,
                              uint16_t address, uint8_t high, uint8_t low);

// Function 16 header (7 bytes); the caller puts the data from frame + 7 and then
// finishModbusFrame(frame, 7 + data bytes).
void putModbusWriteHeader(uint8_t *frame, uint8_t station, uint16_t address, uint16_t quantity,
                          uint8_t byteCount);

// A whole function-16 frame: quantity registers carrying `words` words of little-endian
// source data, each sent high byte first; returns its length.
uint16_t putModbusWriteWords(uint8_t *frame, uint8_t station, uint16_t address,
                             uint16_t quantity, const uint8_t *littleEndianWords, int words);

// Appends the CRC to the first length bytes; returns the frame's length with it.
uint16_t finishModbusFrame(uint8_t *frame, uint16_t length);

// Puts words of little-endian source data on the wire high byte first.
void putWordsHighFirst(uint8_t *out, const uint8_t *littleEndianWords, int words);

// Reply check of reply k, length bytes at the start of the reply buffer: a good CRC, and the
// station and function code of the frame it answers (so another station's reply on a shared
// line, or an exception reply, fails); a read reply must also carry the byte count that its
// length implies.
bool checkModbusReply(const DriverCall &call, int k, uint16_t length);

// Frames of a batch transfer of n words, 32 words each, the last one with the remainder.
inline int modbusBatchFrames(int n)
{
    return n % MODBUS_BATCH_WORDS == 0 ? n / MODBUS_BATCH_WORDS : n / MODBUS_BATCH_WORDS + 1;
}

// Words of frame i of a batch transfer of n words.
inline int modbusBatchFrameWords(int n, int i)
{
    const int rest = n - i * MODBUS_BATCH_WORDS;
    return rest < MODBUS_BATCH_WORDS ? rest : MODBUS_BATCH_WORDS;
}

// Batch writes of 32-word frames 73 bytes apart: the most frames that fit the send buffer
// (and the host's frame-offset limit) and the frame tables.
int modbusBatchWriteMaxFrames();

#endif
