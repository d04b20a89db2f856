// Modbus RTU with the Tessmar address map: each area letter is a fixed base added to the
// element number; K addresses single bits inside D words (read, modify, write back); N holds
// 32-bit registers of four data bytes each, numbered from element 200.
#include "checksums.h"
#include "driverdispatch.h"
#include "modbusframe.h"

#include <string.h>

namespace {

enum {
    UNPACK_KEEP = 0,
    UNPACK_BYTES = 1,
    UNPACK_QUADS = 2,
    UNPACK_WORDS_88 = 88,
    UNPACK_WORDS_98 = 98,
    UNPACK_SWAP_WORDS = 99,
    UNPACK_BIT_IN_WORD = 100
};

const int N_FIRST_ELEMENT = 200;
const int N_WORD_REGISTER = 255; // the one 16-bit register of N

// Base of a bit letter, or -1.
int bitBase(uint8_t letter)
{
    switch (letter) {
    case 'X': return 0;
    case 'Y': return 10000;
    case 'M': return 30000;
    case 'H': return 50000;
    case 'C': return 60512;
    case 'T': return 60768;
    default: return -1;
    }
}

// Base of a word letter (K and N included), or -1.
int wordBase(uint8_t letter)
{
    switch (letter) {
    case 'D':
    case 'K': return 40000;
    case 'i': return 20000;
    case 'O': return 20512;
    case 'v': return 48192;
    case 'n': return 48200;
    case 'c': return 60000;
    case 't': return 60256;
    case 'N': return 60200;
    default: return -1;
    }
}

constexpr int64_t MODBUS_LAST_ADDRESS = 0xFFFF;

// Whether elements first .. first + units - 1 of a bit letter have coils: base + element must
// be a Modbus address. Checked before any sum is formed, so that element numbers from the
// request, whatever they are, never overflow one.
bool bitElementsServed(uint8_t letter, int64_t first, int64_t units)
{
    const int base = bitBase(letter);
    return base >= 0 && elementsWithin(first, units, 0, MODBUS_LAST_ADDRESS - base);
}

// The same for word letters: K elements are bits of D words, N elements count from 200.
bool wordElementsServed(uint8_t letter, int64_t first, int64_t units)
{
    const int base = wordBase(letter);
    if (base < 0)
        return false;
    switch (letter) {
    case 'K':
        return elementsWithin(first, units, 0, 16 * (MODBUS_LAST_ADDRESS - base) + 15);
    case 'N':
        return elementsWithin(first, units, N_FIRST_ELEMENT,
                              N_FIRST_ELEMENT + MODBUS_LAST_ADDRESS - base);
    default:
        return elementsWithin(first, units, 0, MODBUS_LAST_ADDRESS - base);
    }
}

uint16_t noReplyFor(const PlcRequest &req, int value)
{
    return req.station == 0 ? 0 : uint16_t(value);
}

void buildBitRead(DriverCall &call)
{
    PlcRequest &req = *call.request;
    if (!bitElementsServed(req.area, req.address, 1) || !modbusReadFits(req.count)) {
        clearRequestFrames(req);
        return;
    }
    const uint16_t address = uint16_t(bitBase(req.area) + req.address);
    const uint16_t length =
        putModbusRead(call.sendBuffer, req.station, 1, address, uint16_t(req.count * 8));
    setFrame(req, 0, 0, length, noReplyFor(req, req.count + 5), noReplyFor(req, 3),
             noReplyFor(req, req.count));
    req.frameAddress[0] = req.address;
    req.unpackMode = UNPACK_BYTES;
    finishBuild(req, 1);
}

void buildWordRead(DriverCall &call, bool readWordsOperation)
{
    PlcRequest &req = *call.request;
    const uint8_t letter = req.area;
    if (!wordElementsServed(letter, req.address, 1)) {
        clearRequestFrames(req);
        return;
    }
    int n = req.count;
    int e = req.address;
    if (letter == 'K') {
        e = req.address / 16;
        if (!readWordsOperation && n >= 2)
            n = n / 2;
    }
    if (letter == 'N') {
        e = req.address - N_FIRST_ELEMENT;
        if (!readWordsOperation && e > 32)
            n = n - 1; // the devices' own rule above element 232
    }
    const int bytesPerRegister = letter == 'N' ? 4 : 2;
    // A read whose reply could not carry its data builds nothing: the slave would refuse it or
    // answer a byte count that does not fit its one byte, and the link would only time out.
    if (n < 0 || !modbusReadFits(uint32_t(bytesPerRegister * n))) {
        clearRequestFrames(req);
        return;
    }
    const uint16_t length = putModbusRead(call.sendBuffer, req.station, 3,
                                          uint16_t(wordBase(letter) + e), uint16_t(n));
    setFrame(req, 0, 0, length, noReplyFor(req, bytesPerRegister * n + 5), 3,
             noReplyFor(req, bytesPerRegister * n));
    req.frameAddress[0] = req.address;

    switch (letter) {
    case 'K': req.unpackMode = UNPACK_SWAP_WORDS; break;
    case 'D':
        if (readWordsOperation)
            req.unpackMode = UNPACK_WORDS_98;
        else
            req.unpackMode = (req.operation == REQ_READ || req.operation == REQ_READ_TREND)
                                 ? UNPACK_SWAP_WORDS
                                 : UNPACK_WORDS_98;
        break;
    case 'v':
    case 'n':
    case 'i': req.unpackMode = UNPACK_WORDS_88; break;
    case 'N': req.unpackMode = UNPACK_QUADS; break;
    default: req.unpackMode = UNPACK_BYTES; break;
    }
    finishBuild(req, 1);
}

// The two coil bytes of a bit write; false for a value that is neither 1.0 nor 0.0, which
// must not send whatever an earlier request left in the frame.
bool coilBytes(double value, uint8_t &high)
{
    if (value == 1.0)
        high = 0xFF;
    else if (value == 0.0)
        high = 0x00;
    else
        return false;
    return true;
}

void buildBitWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    uint8_t high;
    if (!coilBytes(req.bitValue, high) || !bitElementsServed(req.area, req.address, 1)) {
        clearRequestFrames(req);
        return;
    }
    const uint16_t address = uint16_t(bitBase(req.area) + req.address);
    const uint16_t length = putModbusWriteSingle(call.sendBuffer, req.station, 5, address, high, 0);
    setFrame(req, 0, 0, length, noReplyFor(req, 8), 0, 0);
    req.unpackMode = UNPACK_KEEP;
    finishBuild(req, 1);
}

// One bit of a D word: frame 0 reads the word, frame 1 writes it back once the reply to
// frame 0 has passed its check and the bit has been patched in (see unpackReply).
void buildBitInWordWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    // A broadcast cannot be read first. A bit value other than 1.0/0.0 still reads the word
    // and writes it back as it was (see unpackReply).
    if (req.station == 0 || !wordElementsServed('K', req.address, 1)
        || !modbusReadFits(2u * req.count)) {
        clearRequestFrames(req);
        return;
    }
    const uint16_t word = uint16_t(40000 + req.address / 16);
    const uint16_t readLength = putModbusRead(call.sendBuffer, req.station, 3, word, req.count);
    const uint16_t writeLength =
        putModbusWriteSingle(call.sendBuffer + 8, req.station, 6, word, 0, 0);
    setFrame(req, 0, 0, readLength, uint16_t(2 * req.count + 5), 3, uint16_t(2 * req.count));
    setFrame(req, 1, 8, writeLength, 8, 0, 0);
    req.frameAddress[0] = req.address;
    req.frameAddress[1] = 0;
    req.unpackMode = UNPACK_BIT_IN_WORD;
    finishBuild(req, 2);
}

void buildWordWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    const uint8_t letter = req.area;
    if (!wordElementsServed(letter, req.address, 1)) {
        clearRequestFrames(req);
        return;
    }
    int len = req.count;
    int e = req.address;
    if (letter == 'K')
        e = req.address / 16; // K elements are bits; their word is element / 16
    if (letter == 'N') {
        e = req.address - N_FIRST_ELEMENT;
        if (req.address != N_WORD_REGISTER)
            len = 2 * req.count;
    }
    // writeData holds 32 words; nothing is written that the host did not give.
    if (len < 1 || 2 * len > TVN_WRITE_DATA_SIZE) {
        clearRequestFrames(req);
        return;
    }
    uint8_t *frame = call.sendBuffer;
    const uint16_t address = uint16_t(wordBase(letter) + e);
    uint16_t length;
    if (len == 1) {
        length = putModbusWriteSingle(frame, req.station, 6, address, req.writeData[1],
                                      req.writeData[0]);
    } else {
        // N registers carry two words each: an odd number of words from element 255 on takes
        // the next word of writeData for its last register's high half.
        const int dataWords = letter == 'N' ? len + len % 2 : len;
        const uint16_t quantity = uint16_t(letter == 'N' ? dataWords / 2 : len);
        if (letter == 'D' && req.operation == REQ_WRITE) {
            // The host's byte order as it stands.
            putModbusWriteHeader(frame, req.station, address, quantity, uint8_t(2 * len));
            memcpy(frame + 7, req.writeData, size_t(2 * len));
            length = finishModbusFrame(frame, uint16_t(7 + 2 * len));
        } else {
            length = putModbusWriteWords(frame, req.station, address, quantity, req.writeData,
                                         dataWords);
        }
    }
    setFrame(req, 0, 0, length, noReplyFor(req, 8), 0, 0);
    req.unpackMode = UNPACK_KEEP;
    finishBuild(req, 1);
}

bool isWordLetter(uint8_t letter)
{
    return wordBase(letter) >= 0;
}

void buildRead(DriverCall &call)
{
    const uint8_t letter = call.request->area;
    if (bitBase(letter) >= 0)
        buildBitRead(call);
    else if (isWordLetter(letter))
        buildWordRead(call, false);
}

void buildWrite(DriverCall &call)
{
    const uint8_t letter = call.request->area;
    if (bitBase(letter) >= 0)
        buildBitWrite(call);
    else if (letter == 'K')
        buildBitInWordWrite(call);
    else if (isWordLetter(letter))
        buildWordWrite(call);
    else
        clearRequestFrames(*call.request);
}

void buildWriteWords(DriverCall &call)
{
    if (isWordLetter(call.request->area))
        buildWordWrite(call);
}

void buildReadWords(DriverCall &call)
{
    if (isWordLetter(call.request->area))
        buildWordRead(call, true);
}

void buildBatchRead(DriverCall &call)
{
    PlcRequest &req = *call.request;
    const uint8_t letter = req.area;
    if (!isWordLetter(call.batch->batchArea) || !isWordLetter(letter))
        return;
    // Twenty frames carry 640 words: a larger batch is refused whole rather than read in part
    // and passed on as complete.
    const int n = req.count;
    if (n > MODBUS_BATCH_READ_MAX_WORDS) {
        clearRequestFrames(req);
        return;
    }
    const bool wide = letter == 'N';
    // Every register the frames read must exist: N registers hold two words each.
    if (!wordElementsServed(letter, req.address, wide ? (n + 1) / 2 : n)) {
        clearRequestFrames(req);
        return;
    }
    const int e = wide ? req.address - N_FIRST_ELEMENT : req.address;
    const int SendTimes = modbusBatchFrames(n);
    const int LastTimeWord = modbusBatchFrameWords(n, SendTimes - 1);
    for (int i = 0; i < SendTimes; ++i) {
        const int currentlength = i + 1 < SendTimes ? MODBUS_BATCH_WORDS : LastTimeWord;
        // N registers carry two words each: a frame of currentlength words reads half as many
        // registers (one more for an odd count), and the next frame starts 16 registers on.
        const int quantity = wide ? (currentlength + 1) / 2 : currentlength;
        const int register0 = wordBase(letter) + e + (wide ? 16 : 32) * i;
        const int dataBytes = wide ? 4 * quantity : 2 * currentlength;
        const uint16_t offset = uint16_t(MODBUS_BATCH_READ_STRIDE * i);
        const uint16_t length = putModbusRead(call.sendBuffer + offset, req.station, 3,
                                              uint16_t(register0), uint16_t(quantity));
        setFrame(req, i, offset, length, uint16_t(dataBytes + 5), 3, uint16_t(dataBytes));
        req.frameAddress[i] = req.address + MODBUS_BATCH_WORDS * i;
        req.frameWordCount[i] = uint8_t(currentlength);
    }
    switch (letter) {
    case 'v':
    case 'n':
    case 'i': req.unpackMode = UNPACK_WORDS_88; break;
    case 'N': req.unpackMode = UNPACK_QUADS; break;
    default: req.unpackMode = UNPACK_BYTES; break;
    }
    finishBuild(req, SendTimes);
}

void buildBatchWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    const BatchRequest &batch = *call.batch;
    const uint8_t letter = batch.batchArea;
    if (!isWordLetter(letter))
        return;
    const int n = tvnBatchCount(&batch);
    const int SendTimes = modbusBatchFrames(n);
    const int LastTimeWord = modbusBatchFrameWords(n, SendTimes - 1);
    // K carries no words of its own in a batch; an empty or oversized batch has no frames
    // that fit the send buffer and the frame tables.
    if (letter == 'K' || n == 0 || SendTimes > modbusBatchWriteMaxFrames()) {
        clearRequestFrames(req);
        return;
    }
    const bool wide = letter == 'N';
    if (!wordElementsServed(letter, int64_t(tvnBatchAddress(&batch)), wide ? (n + 1) / 2 : n)) {
        clearRequestFrames(req);
        return;
    }
    const int start =
        wordBase(letter) + int(tvnBatchAddress(&batch)) - (wide ? N_FIRST_ELEMENT : 0);
    for (int i = 0; i < SendTimes; ++i) {
        const int currentlength = i + 1 < SendTimes ? MODBUS_BATCH_WORDS : LastTimeWord;
        const int quantity = wide ? (currentlength + 1) / 2 : currentlength;
        const int words = wide ? 2 * quantity : currentlength;
        const int register0 = start + (wide ? 16 : 32) * i;
        const uint16_t offset = uint16_t(MODBUS_BATCH_WRITE_STRIDE * i);
        // A last 32-bit register that the batch fills only half takes its high half from the
        // word of batchData that follows.
        const uint16_t length =
            putModbusWriteWords(call.sendBuffer + offset, batch.batchStation, uint16_t(register0),
                                uint16_t(quantity), batch.batchData + 64 * i, words);
        setFrame(req, i, offset, length, batch.batchStation == 0 ? 0 : 8, 0, 0);
    }
    req.unpackMode = UNPACK_KEEP;
    finishBuild(req, SendTimes);
}

void unpackReply(DriverCall &call, int k)
{
    PlcRequest &req = *call.request;
    uint8_t *reply = call.replyBuffer;
    const uint16_t offset = req.replyDataOffset[k];
    const uint16_t count = req.replyDataCount[k];
    switch (req.unpackMode) {
    case UNPACK_SWAP_WORDS:
        moveWordsSwappedToStart(reply, offset, count);
        break;
    case UNPACK_KEEP:
    case UNPACK_WORDS_88:
    case UNPACK_WORDS_98:
        moveToStart(reply, offset, uint16_t(count & ~1u));
        break;
    case UNPACK_QUADS:
        moveToStart(reply, offset, uint16_t(count & ~3u));
        break;
    case UNPACK_BIT_IN_WORD: {
        moveToStart(reply, offset, uint16_t(count & ~1u));
        if (k != 1 || count < 2)
            break; // only the read reply patches the write frame
        uint16_t word = uint16_t((reply[0] << 8) | reply[1]);
        const uint16_t mask = uint16_t(1u << (uint32_t(req.address) % 16));
        if (req.bitValue == 1.0)
            word = uint16_t(word | mask);
        else if (req.bitValue == 0.0)
            word = uint16_t(word & ~mask);
        uint8_t *send = call.sendBuffer;
        send[12] = uint8_t(word >> 8);
        send[13] = uint8_t(word);
        putModbusCrc(send + 8, 6);
        break;
    }
    default:
        moveToStart(reply, offset, count);
        break;
    }
}

// A failed read of a read-modify-write ends the request: the prepared write frame still
// holds a zero word and must never go out.
void afterBadReply(DriverCall &call, int k)
{
    if (call.request->unpackMode == UNPACK_BIT_IN_WORD && k == 1)
        endRequestAfterReply(*call.request);
}

const DriverOps kTessmarOps = {
    buildRead,      buildWrite,      buildWriteWords, buildReadWords, buildBatchWrite,
    buildBatchRead, checkModbusReply, unpackReply,    afterBadReply,
};

} // namespace

TVN_DRIVER_ENTRY(kTessmarOps)
