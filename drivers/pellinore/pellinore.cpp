// Driver library Pellinore: the Mitsubishi FX computer link over a 485BD board, ASCII
// format 1 without CR/LF.
//
// Request: ENQ, station (2 hex), PC number "FF", command (2), wait "0", device (5 characters,
// 7 for "QR"), count (2 hex), data, sum (2 hex) over everything after ENQ.
// Replies: to a read STX, station, "FF", data characters, ETX, sum; to a write ACK, station,
// "FF"; a refusal is NAK, station, "FF", error code. The driver keeps its unpack mode in
// PlcRequest::linkUnpackMode.
//
// A request is refused (no frames) when its element lies outside what its device field can
// name, when its count does not fit the two-character count field or its reply the bytes the
// host keeps, and when a batch read needs more than the twenty frames the tables hold: a
// request is either sent whole or not at all.
#include "checksums.h"
#include "driverdispatch.h"

#include <string.h>

namespace {

enum : uint8_t { STX = 0x02, ETX = 0x03, ENQ = 0x05, ACK = 0x06 };

enum {
    HEADER_LENGTH = 8,      // ENQ, station, "FF", command, wait digit
    READ_FRAME_LENGTH = 17, // header, 5-character device, count, sum
    WRITE_REPLY_LENGTH = 5, // ACK, station, "FF"
    READ_REPLY_EXTRA = 8,   // STX, station, "FF", ETX, sum around the data
    READ_DATA_OFFSET = 5,
    BATCH_WORDS = 30,
    BATCH_READ_MAX_WORDS = BATCH_WORDS * TVN_MAX_ADDRESSED_FRAMES, // 600
    BATCH_WRITE_STRIDE = 4 * BATCH_WORDS + READ_FRAME_LENGTH, // 137
    // Whole batch write frames that fit the send buffer.
    BATCH_WRITE_MAX_FRAMES = TVN_SEND_BUFFER_SIZE / BATCH_WRITE_STRIDE, // 29
    WRITE_DATA_WORDS = TVN_WRITE_DATA_SIZE / 2,
    MAX_COUNT_FIELD = 0xFF, // two hexadecimal characters
    LONG_COUNTER_FIRST_ELEMENT = 1000,
    LONG_COUNTERS = 256     // 32-bit counters 0..255 of the device field "CN"
};

// The largest numbers that device fields of four, three and six digits name: the top digit
// may take the letters "A".."F" (10..15), the others are decimal.
constexpr uint32_t FOUR_DIGIT_LAST = 15999;
constexpr uint32_t THREE_DIGIT_LAST = 1599;
constexpr uint32_t SIX_DIGIT_LAST = 1599999;

enum LinkUnpackMode : uint16_t {
    UNPACK_NONE = 0,     // writes: an acknowledgement carries no data
    UNPACK_BIT_WORDS = 1,
    UNPACK_CONTACTS = 2,
    UNPACK_WORDS = 5,
    UNPACK_LONGS = 6
};

struct Device
{
    const char *name; // one or two letters
    uint32_t number;
};

// Decimal digits of value, most significant first. The top digit takes what is left above
// the others, so an element of 10000 or more puts a letter there ("A" for 10).
void putDigits(uint8_t *out, uint32_t value, int digits)
{
    for (int i = digits - 1; i > 0; --i) {
        out[i] = uint8_t(hexDigit(uint8_t(value % 10)));
        value /= 10;
    }
    out[0] = uint8_t(hexDigit(uint8_t(value)));
}

// The device field: a letter and four digits, or two letters and three.
void putDevice(uint8_t *out, const Device &d)
{
    const size_t letters = strlen(d.name);
    memcpy(out, d.name, letters);
    putDigits(out + letters, d.number, int(5 - letters));
}

uint16_t putHeader(uint8_t *frame, uint8_t station, const char *command)
{
    frame[0] = ENQ;
    putHexByte(frame + 1, station);
    frame[3] = 'F';
    frame[4] = 'F';
    frame[5] = uint8_t(command[0]);
    frame[6] = uint8_t(command[1]);
    frame[7] = '0';
    return HEADER_LENGTH;
}

// Appends the sum of everything after ENQ; returns the frame's length.
uint16_t finishFrame(uint8_t *frame, uint16_t length)
{
    putHexByte(frame + length, byteSum(frame + 1, uint16_t(length - 1)));
    return uint16_t(length + 2);
}

// A request that this driver must not send: no frames, so the host sends nothing.
void refuse(PlcRequest &req)
{
    clearRequestFrames(req);
}

uint32_t element(const PlcRequest &req)
{
    return uint32_t(req.address);
}

// The last element a request of the letter may start at: what its device field can name.
// Contacts take the element modulo 1000 but are held to the four-digit numbers too, so that
// no wrapped element reaches a device; the 32-bit counters end at counter 255.
uint32_t lastElement(uint8_t letter)
{
    switch (letter) {
    case 'R':
        return SIX_DIGIT_LAST;
    case 't':
        return THREE_DIGIT_LAST;
    case 'c':
        return LONG_COUNTER_FIRST_ELEMENT + 2 * (LONG_COUNTERS - 1) + 1;
    default:
        return FOUR_DIGIT_LAST;
    }
}

// Whether elements first .. first + units - 1 of the letter can all be named.
bool elementsNamed(uint8_t letter, int64_t first, int64_t units)
{
    return elementsWithin(first, units, 0, lastElement(letter));
}

// Counters from element 1000 on are the 32-bit counters, two elements each.
bool isLongCounter(const PlcRequest &req)
{
    return req.area == 'c' && element(req) > 1000;
}

uint32_t longCounterNumber(const PlcRequest &req)
{
    return (element(req) - 1000) / 2;
}

// One read frame at offset 0: "WR"/"BR" with a five-character device. A count that the
// field cannot carry, or a reply longer than the host keeps, builds nothing.
void buildSimpleRead(DriverCall &call, const char *command, const Device &device,
                     uint32_t countField, uint32_t dataChars, uint16_t mode)
{
    PlcRequest &req = *call.request;
    if (countField > MAX_COUNT_FIELD || !replyFits(dataChars + READ_REPLY_EXTRA)) {
        refuse(req);
        return;
    }
    uint8_t *f = call.sendBuffer;
    uint16_t n = putHeader(f, req.station, command);
    putDevice(f + n, device);
    n += 5;
    putHexByte(f + n, uint8_t(countField));
    n = finishFrame(f, uint16_t(n + 2));
    setFrame(req, 0, 0, n, uint16_t(dataChars + READ_REPLY_EXTRA), READ_DATA_OFFSET,
             uint16_t(dataChars));
    req.frameAddress[0] = req.address;
    req.linkUnpackMode = mode;
    finishBuild(req, 1);
}

void buildRead(DriverCall &call)
{
    PlcRequest &req = *call.request;
    switch (req.area) {
    case 'H': case 'M': case 'K': case 'X': case 'Y': case 'C': case 'T': case 'D': case 'N':
    case 't': case 'c': case 'R':
        if (!elementsNamed(req.area, req.address, 1)) {
            refuse(req);
            return;
        }
        break;
    default:
        return; // not a letter of this link: the tables stay as they are
    }
    const uint32_t e = element(req);
    switch (req.area) {
    case 'H':
    case 'M':
    case 'K':
    case 'X':
    case 'Y': {
        // Bit devices read in words of 16 points; count is in bytes.
        const char *name = req.area == 'K' ? "S" : req.area == 'H' ? "M" : req.area == 'X' ? "X"
                         : req.area == 'Y' ? "Y" : "M";
        const uint32_t words = (uint32_t(req.count) + 1) / 2;
        buildSimpleRead(call, "WR", {name, e}, words, 4 * words, UNPACK_BIT_WORDS);
        break;
    }
    case 'C':
    case 'T': {
        const uint32_t bits = 8 * uint32_t(req.count);
        buildSimpleRead(call, "BR", {req.area == 'C' ? "CS" : "TS", e % 1000}, bits, bits,
                        UNPACK_CONTACTS);
        break;
    }
    case 'D':
    case 'N':
        buildSimpleRead(call, "WR", {"D", e}, req.count, 4 * uint32_t(req.count), UNPACK_WORDS);
        break;
    case 't':
        buildSimpleRead(call, "WR", {"TN", e}, req.count, 4 * uint32_t(req.count), UNPACK_WORDS);
        break;
    case 'c':
        if (isLongCounter(req)) {
            // The 32-bit counters end at 255: a read that runs past is shortened.
            const uint32_t first = longCounterNumber(req);
            uint32_t n = req.count;
            if (first + n > LONG_COUNTERS)
                n = LONG_COUNTERS - first;
            buildSimpleRead(call, "WR", {"CN", first}, n, 8 * n, UNPACK_LONGS);
        } else {
            buildSimpleRead(call, "WR", {"CN", e}, req.count, 4 * uint32_t(req.count),
                            UNPACK_WORDS);
        }
        break;
    case 'R': {
        const uint32_t chars = 4 * uint32_t(req.count);
        if (req.count > MAX_COUNT_FIELD || !replyFits(chars + READ_REPLY_EXTRA)) {
            refuse(req);
            break;
        }
        uint8_t *f = call.sendBuffer;
        uint16_t n = putHeader(f, req.station, "QR");
        f[n] = 'R';
        putDigits(f + n + 1, e, 6);
        n += 7;
        putHexByte(f + n, uint8_t(req.count));
        n = finishFrame(f, uint16_t(n + 2));
        setFrame(req, 0, 0, n, uint16_t(chars + READ_REPLY_EXTRA), READ_DATA_OFFSET,
                 uint16_t(chars));
        req.frameAddress[0] = req.address;
        req.linkUnpackMode = UNPACK_WORDS;
        finishBuild(req, 1);
        break;
    }
    default:
        break;
    }
}

void buildBitWrite(DriverCall &call, const Device &device)
{
    PlcRequest &req = *call.request;
    // The data character is written afresh for every value: "1" sets, anything else "0".
    const bool on = req.bitValue == 1.0;
    uint8_t *f = call.sendBuffer;
    uint16_t n = putHeader(f, req.station, "BW");
    putDevice(f + n, device);
    n += 5;
    f[n++] = '0';
    f[n++] = '1';
    f[n++] = on ? '1' : '0';
    n = finishFrame(f, n);
    setFrame(req, 0, 0, n, WRITE_REPLY_LENGTH, 0, 0);
    req.linkUnpackMode = UNPACK_NONE;
    finishBuild(req, 1);
}

// "WW" of count words from writeData, each as four characters, high byte first.
void buildWordWrite(DriverCall &call, const Device &device)
{
    PlcRequest &req = *call.request;
    if (req.count > WRITE_DATA_WORDS) {
        refuse(req); // more words than the request carries
        return;
    }
    uint8_t *f = call.sendBuffer;
    uint16_t n = putHeader(f, req.station, "WW");
    putDevice(f + n, device);
    n += 5;
    putHexByte(f + n, uint8_t(req.count));
    n += 2;
    for (int i = 0; i < req.count; ++i) {
        putHexByte(f + n, req.writeData[2 * i + 1]);
        putHexByte(f + n + 2, req.writeData[2 * i]);
        n += 4;
    }
    n = finishFrame(f, n);
    setFrame(req, 0, 0, n, WRITE_REPLY_LENGTH, 0, 0);
    req.linkUnpackMode = UNPACK_NONE;
    finishBuild(req, 1);
}

// "WW" of 32-bit counters: every value from four bytes of writeData, most significant first.
void buildLongCounterWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    uint16_t values = uint16_t(req.count / 2);
    if (values == 0)
        values = 1;
    if (values > TVN_WRITE_DATA_SIZE / 4) {
        refuse(req);
        return;
    }
    uint8_t *f = call.sendBuffer;
    uint16_t n = putHeader(f, req.station, "WW");
    putDevice(f + n, {"CN", longCounterNumber(req)});
    n += 5;
    putHexByte(f + n, uint8_t(values));
    n += 2;
    for (int i = 0; i < values; ++i) {
        for (int b = 3; b >= 0; --b) {
            putHexByte(f + n, req.writeData[4 * i + b]);
            n += 2;
        }
    }
    n = finishFrame(f, n);
    setFrame(req, 0, 0, n, WRITE_REPLY_LENGTH, 0, 0);
    req.linkUnpackMode = UNPACK_NONE;
    finishBuild(req, 1);
}

void buildWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    switch (req.area) {
    case 'C': case 'T': case 'H': case 'M': case 'K': case 'Y': case 'D': case 'N': case 't':
    case 'c':
        if (!elementsNamed(req.area, req.address, 1)) {
            refuse(req);
            return;
        }
        break;
    default:
        break;
    }
    const uint32_t e = element(req);
    switch (req.area) {
    case 'C':
        buildBitWrite(call, {"CS", e % 1000});
        break;
    case 'T':
        buildBitWrite(call, {"TS", e % 1000});
        break;
    case 'H':
    case 'M':
        buildBitWrite(call, {"M", e});
        break;
    case 'K':
        buildBitWrite(call, {"S", e});
        break;
    case 'Y':
        buildBitWrite(call, {"Y", e});
        break;
    case 'D':
    case 'N':
        buildWordWrite(call, {"D", e});
        break;
    case 't':
        buildWordWrite(call, {"TN", e});
        break;
    case 'c':
        if (isLongCounter(req))
            buildLongCounterWrite(call);
        else
            buildWordWrite(call, {"CN", e});
        break;
    case 'R':
        // File registers are read with "QR"; this link has no write form for them, and a
        // five-character device field cannot name them.
        refuse(req);
        break;
    default:
        break;
    }
}

void buildWriteWords(DriverCall &call)
{
    if (call.request->area == 'D')
        buildWrite(call);
}

void buildReadWords(DriverCall &call)
{
    if (call.request->area == 'D')
        buildRead(call);
}

void buildBatchRead(DriverCall &call)
{
    if (call.batch->batchArea != 'D')
        return;
    PlcRequest &req = *call.request;
    const uint32_t words = req.count;
    // Twenty frames of 30 words are all the tables hold: a larger batch is refused whole,
    // since reading part of it would pass for the complete transfer.
    if (words == 0 || words > BATCH_READ_MAX_WORDS || !elementsNamed('D', req.address, words)) {
        refuse(req);
        return;
    }
    const int SendTimes = int((words + BATCH_WORDS - 1) / BATCH_WORDS);
    const uint32_t LastTimeWord = words - uint32_t(BATCH_WORDS * (SendTimes - 1));
    for (int i = 0; i < SendTimes; ++i) {
        const uint32_t first = element(req) + uint32_t(BATCH_WORDS * i);
        const uint32_t currentlength = i + 1 < SendTimes ? uint32_t(BATCH_WORDS) : LastTimeWord;
        const uint16_t offset = uint16_t(READ_FRAME_LENGTH * i);
        uint8_t *f = call.sendBuffer + offset;
        uint16_t n = putHeader(f, req.station, "WR");
        putDevice(f + n, {"D", first});
        n += 5;
        putHexByte(f + n, uint8_t(currentlength));
        n = finishFrame(f, uint16_t(n + 2));
        setFrame(req, i, offset, n, uint16_t(4 * currentlength + READ_REPLY_EXTRA),
                 READ_DATA_OFFSET, uint16_t(4 * currentlength));
        req.frameAddress[i] = int32_t(first);
        req.frameWordCount[i] = uint8_t(currentlength);
    }
    req.linkUnpackMode = UNPACK_WORDS;
    finishBuild(req, SendTimes);
}

void buildBatchWrite(DriverCall &call)
{
    const BatchRequest &b = *call.batch;
    if (b.batchArea != 'D')
        return;
    PlcRequest &req = *call.request;
    const uint32_t words = tvnBatchCount(&b);
    const int SendTimes = int((words + BATCH_WORDS - 1) / BATCH_WORDS);
    if (SendTimes == 0 || SendTimes > BATCH_WRITE_MAX_FRAMES
        || !elementsNamed('D', int64_t(tvnBatchAddress(&b)), words)) {
        // Past the send buffer's end there is no room for another frame: refuse the whole
        // transfer rather than write part of it.
        refuse(req);
        return;
    }
    const uint32_t start = tvnBatchAddress(&b);
    const uint32_t LastTimeWord = words - uint32_t(BATCH_WORDS * (SendTimes - 1));
    for (int i = 0; i < SendTimes; ++i) {
        const uint32_t currentlength = i + 1 < SendTimes ? uint32_t(BATCH_WORDS) : LastTimeWord;
        const uint16_t offset = uint16_t(BATCH_WRITE_STRIDE * i);
        uint8_t *f = call.sendBuffer + offset;
        uint16_t n = putHeader(f, b.batchStation, "WW");
        putDevice(f + n, {"D", start + uint32_t(BATCH_WORDS * i)});
        n += 5;
        putHexByte(f + n, uint8_t(currentlength));
        n += 2;
        const uint8_t *data = b.batchData + 2 * BATCH_WORDS * i;
        for (uint32_t w = 0; w < currentlength; ++w) {
            putHexByte(f + n, data[2 * w + 1]);
            putHexByte(f + n + 2, data[2 * w]);
            n += 4;
        }
        n = finishFrame(f, n);
        setFrame(req, i, offset, n, WRITE_REPLY_LENGTH, 0, 0);
    }
    req.linkUnpackMode = UNPACK_NONE;
    finishBuild(req, SendTimes);
}

bool isHexCharacter(uint8_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// An acknowledgement (ACK, station, "FF") or a data reply (STX, station, "FF", data, ETX,
// sum) from the station that the frame went to. A NAK is a refusal.
bool checkFxLinkReply(const DriverCall &call, int k, uint16_t length)
{
    const PlcRequest &req = *call.request;
    const uint8_t *r = call.replyBuffer;
    // The station as the frame that this reply answers named it.
    if (req.frameOffset[k - 1] + 3u > TVN_SEND_BUFFER_SIZE)
        return false;
    const uint8_t *frame = call.sendBuffer + req.frameOffset[k - 1];
    if (length >= 5 && (r[1] != frame[1] || r[2] != frame[2] || r[3] != 'F' || r[4] != 'F'))
        return false;
    if (length == WRITE_REPLY_LENGTH)
        return r[0] == ACK;
    if (length < READ_REPLY_EXTRA || r[0] != STX || r[length - 3] != ETX)
        return false;
    for (uint16_t i = READ_DATA_OFFSET; i < length - 3; ++i)
        if (!isHexCharacter(r[i]))
            return false;
    const int sum = parseHexByte(r + length - 2);
    return sum >= 0 && uint8_t(sum) == byteSum(r + 1, uint16_t(length - 3));
}

void unpackFxLinkReply(DriverCall &call, int k)
{
    PlcRequest &req = *call.request;
    if (req.replyLength[k] == WRITE_REPLY_LENGTH)
        return; // an acknowledged write: nothing to move
    uint8_t *buf = call.replyBuffer;
    const uint8_t *src = buf + req.replyDataOffset[k];
    const uint16_t chars = req.replyDataCount[k];
    switch (req.linkUnpackMode) {
    case UNPACK_BIT_WORDS:
    case UNPACK_WORDS:
        for (uint16_t i = 0; i + 4 <= chars; i += 4) {
            const uint8_t high = uint8_t(parseHexByte(src + i));
            const uint8_t low = uint8_t(parseHexByte(src + i + 2));
            buf[i / 2] = low;
            buf[i / 2 + 1] = high;
        }
        break;
    case UNPACK_CONTACTS:
        for (uint16_t i = 0; i + 8 <= chars; i += 8) {
            uint8_t value = 0;
            for (int j = 0; j < 8; ++j)
                if (src[i + j] == '1')
                    value = uint8_t(value | (1 << j));
            buf[i / 8] = value;
        }
        break;
    case UNPACK_LONGS:
        for (uint16_t i = 0; i + 8 <= chars; i += 8) {
            uint8_t bytes[4];
            for (int j = 0; j < 4; ++j)
                bytes[j] = uint8_t(parseHexByte(src + i + 2 * j));
            for (int j = 0; j < 4; ++j)
                buf[i / 2 + j] = bytes[3 - j];
        }
        break;
    default:
        req.replyOk = 0; // a data reply to a request that expected none
        break;
    }
}

const DriverOps kOps = {buildRead,      buildWrite,      buildWriteWords, buildReadWords,
                        buildBatchWrite, buildBatchRead, checkFxLinkReply, unpackFxLinkReply,
                        nullptr};

} // namespace

TVN_DRIVER_ENTRY(kOps)
