/*
 * Builds Modbus RTU request frames in a caller's buffer and checks replies against them. The frame
 * builders fill the bytes from station onward and end in the CRC step, except the bare write
 * header, whose caller adds data and finishes the frame. Nothing here checks the room in the
 * buffer. The reply check reads the sent frame back from the send buffer, so that frame must still
 * be there.
 */
#include "modbusframe.h"

#include "checksums.h"

uint16_t putModbusRead(uint8_t *frame, uint8_t station, uint8_t function, uint16_t address,
                       uint16_t quantity)
{
    frame[0] = station;
    frame[1] = function;
    frame[2] = uint8_t(address >> 8);
    frame[3] = uint8_t(address);
    frame[4] = uint8_t(quantity >> 8);
    frame[5] = uint8_t(quantity);
    return finishModbusFrame(frame, 6);
}

uint16_t putModbusWriteSingle(uint8_t *frame, uint8_t station, uint8_t function,
                              uint16_t address, uint8_t high, uint8_t low)
{
    frame[0] = station;
    frame[1] = function;
    frame[2] = uint8_t(address >> 8);
    frame[3] = uint8_t(address);
    frame[4] = high;
    frame[5] = low;
    return finishModbusFrame(frame, 6);
}

void putModbusWriteHeader(uint8_t *frame, uint8_t station, uint16_t address, uint16_t quantity,
                          uint8_t byteCount)
{
    frame[0] = station;
    frame[1] = 16;
    frame[2] = uint8_t(address >> 8);
    frame[3] = uint8_t(address);
    frame[4] = uint8_t(quantity >> 8);
    frame[5] = uint8_t(quantity);
    frame[6] = byteCount;
}

uint16_t putModbusWriteWords(uint8_t *frame, uint8_t station, uint16_t address,
                             uint16_t quantity, const uint8_t *littleEndianWords, int words)
{
    // The byte count is a single byte, so words must not exceed 127.
    putModbusWriteHeader(frame, station, address, quantity, uint8_t(2 * words));
    putWordsHighFirst(frame + 7, littleEndianWords, words);
    return finishModbusFrame(frame, uint16_t(7 + 2 * words));
}

uint16_t finishModbusFrame(uint8_t *frame, uint16_t length)
{
    putModbusCrc(frame, length);
    return uint16_t(length + 2);
}

void putWordsHighFirst(uint8_t *out, const uint8_t *littleEndianWords, int words)
{
    for (int i = 0; i < words; ++i) {
        // The source must not overlap out: swapping in place would overwrite a byte before it is
        // read.
        out[2 * i] = littleEndianWords[2 * i + 1];
        out[2 * i + 1] = littleEndianWords[2 * i];
    }
}

bool checkModbusReply(const DriverCall &call, int k, uint16_t length)
{
    const PlcRequest &req = *call.request;
    const uint8_t *reply = call.replyBuffer;
    // This also keeps length - 2 from wrapping below zero.
    if (length < 5)
        return false;
    const uint16_t crc = modbusCrc16(reply, uint16_t(length - 2));
    if (reply[length - 2] != uint8_t(crc & 0xFF) || reply[length - 1] != uint8_t(crc >> 8))
        return false;
    // Replies count from 1 but frames from 0, so reply 1 answers frame 0.
    const uint16_t sentAt = req.frameOffset[k - 1];
    if (sentAt + 2u > TVN_SEND_BUFFER_SIZE)
        return false;
    const uint8_t *sent = call.sendBuffer + sentAt;
    if (reply[0] != sent[0] || reply[1] != sent[1])
        return false;
    // Five bytes surround the data: station, function, byte count and CRC. Two registers give 9
    // bytes and a count of 4.
    if ((sent[1] == 1 || sent[1] == 3) && reply[2] != length - 5)
        return false;
    return true;
}

int modbusBatchWriteMaxFrames()
{
    const int frameMax = 2 * MODBUS_BATCH_WORDS + 9;
    int frames = 0;
    while (frames < TVN_MAX_FRAMES) {
        const int offset = frames * MODBUS_BATCH_WRITE_STRIDE;
        if (offset > TVN_MAX_FRAME_OFFSET || offset + frameMax > TVN_SEND_BUFFER_SIZE)
            break;
        // Ends at 56: the last frame starts at 4015 and ends at 4088, leaving 8 bytes.
        ++frames;
    }
    return frames;
}
