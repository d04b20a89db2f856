#include "fxport.h"

#include "checksums.h"

namespace {

enum : uint8_t { STX = 0x02, ETX = 0x03, ACK = 0x06 };

enum {
    READ_FRAME_LENGTH = 13,
    FORCE_FRAME_LENGTH = 10,
    ACK_REPLY_LENGTH = 1,
    REPLY_EXTRA = 4, // STX, ETX, sum
    REPLY_DATA_OFFSET = 1,
    BATCH_WORDS = 32,
    BATCH_WRITE_STRIDE = 4 * BATCH_WORDS + READ_FRAME_LENGTH, // 141
    BATCH_MAX_FRAMES = TVN_MAX_ADDRESSED_FRAMES,              // 20
    WRITE_DATA_WORDS = TVN_WRITE_DATA_SIZE / 2,
    MAX_FRAME_BYTES = 0xFF, // the byte count is two characters
    // The read of a read-modify-write asks for one word: two bytes, four characters.
    RMW_READ_REPLY_LENGTH = 4 + REPLY_EXTRA,
    // The bit write inside a word: frame 1 (the write) and where its data and sum lie.
    RMW_WRITE_OFFSET = READ_FRAME_LENGTH,
    RMW_WRITE_LENGTH = READ_FRAME_LENGTH + 4,
    RMW_DATA = RMW_WRITE_OFFSET + 10,
    RMW_ETX = RMW_DATA + 4
};

enum : uint16_t {
    UNPACK_BITS = 0,
    UNPACK_WORDS = 1,
    UNPACK_LONGS = 2,
    UNPACK_WORD_BITS = 3,
    UNPACK_BIT_IN_WORD = 100 // convert, then patch the write frame of the read-modify-write
};

enum : uint16_t {
    DATA_REGISTER_BASE = 0x4000,
    SPECIAL_REGISTER_BASE = 0x0E00,
    COUNTER_VALUE_BASE = 0x0A00,
    LONG_COUNTER_BASE = 0x0C00,
    FILE_REGISTER_BASE = 0x0000
};

// The model of the library this call runs in; set at the start of every call (each library
// has its own copy of this file).
const FxPortModel *g_model = nullptr;

// Byte and bit addresses of the device memory are 16 bits wide.
constexpr uint32_t ADDRESS_SPACE = 0x10000;

uint32_t element(const PlcRequest &req)
{
    return uint32_t(req.address);
}

// Whether the element number can name anything at all: not negative, and no larger than
// the address space (for 'L', whose elements are bits of words, sixteen times that). Checked
// before any address is worked out, so that the sums below stay far from wrapping.
bool elementKnown(uint8_t letter, int32_t address)
{
    const int64_t last = letter == 'L' ? 16 * int64_t(ADDRESS_SPACE) - 1 : int64_t(ADDRESS_SPACE) - 1;
    return elementsWithin(address, 1, 0, last);
}

// Whether bytes from byte address `address` on all lie inside the device memory.
bool spanFits(uint32_t address, uint32_t bytes)
{
    return bytes <= MAX_FRAME_BYTES && address + bytes <= ADDRESS_SPACE;
}

void refuse(PlcRequest &req)
{
    clearRequestFrames(req);
}

const FxBitArea *bitArea(uint8_t letter)
{
    for (int i = 0; i < g_model->bitAreaCount; ++i)
        if (uint8_t(g_model->bitAreas[i].letter) == letter)
            return &g_model->bitAreas[i];
    return nullptr;
}

bool isWordArea(uint8_t letter)
{
    switch (letter) {
    case 'D':
    case 'N':
    case 'c':
    case 't':
    case 'x':
        return true;
    case 'R':
        return g_model->fileRegisters;
    default:
        return false;
    }
}

char memoryDigit(uint8_t letter)
{
    return letter == 'R' && g_model->fileRegisters ? '6' : '0';
}

// Byte address of word element e (at most ADDRESS_SPACE, so the sums cannot wrap); `batch`
// gives the 32-bit counters two bytes per element as batch transfers count them. The range of
// 'N' is chosen by `rangeElement`.
uint32_t wordAddress(uint8_t letter, uint32_t e, uint32_t rangeElement, bool batch)
{
    uint32_t a = 0;
    switch (letter) {
    case 'D':
        a = DATA_REGISTER_BASE + 2 * e;
        break;
    case 'L':
        a = DATA_REGISTER_BASE + 2 * (e / 16);
        break;
    case 'N':
        a = (g_model->highSpecialBase && rangeElement > 255 ? g_model->highSpecialBase
                                                            : uint16_t(SPECIAL_REGISTER_BASE))
            + 2 * e;
        break;
    case 'R':
        a = FILE_REGISTER_BASE + 2 * e;
        break;
    case 'c':
        a = COUNTER_VALUE_BASE + 2 * e;
        break;
    case 't':
        a = g_model->timerValueBase + 2 * e;
        break;
    case 'x':
        a = LONG_COUNTER_BASE + (batch ? 2 : 4) * e;
        break;
    default:
        break;
    }
    return a;
}

// The FX3U keeps special registers from element 256 on in another block: a transfer of 'N'
// must not run from one block into the other.
bool crossesSpecialSplit(uint8_t letter, uint32_t first, uint32_t words)
{
    return letter == 'N' && g_model->highSpecialBase && first <= 255 && first + words > 256;
}

// STX "E" command digits, address, byte count; returns the length so far.
uint16_t putHead(uint8_t *f, char command, char memory, uint16_t address, uint8_t bytes)
{
    f[0] = STX;
    f[1] = 'E';
    f[2] = uint8_t(command);
    f[3] = uint8_t(memory);
    putHexByte(f + 4, uint8_t(address >> 8));
    putHexByte(f + 6, uint8_t(address));
    putHexByte(f + 8, bytes);
    return 10;
}

// ETX and the sum of everything after STX; returns the frame's length.
uint16_t finishFrame(uint8_t *f, uint16_t length)
{
    f[length] = ETX;
    putHexByte(f + length + 1, byteSum(f + 1, length));
    return uint16_t(length + 3);
}

uint16_t putRead(uint8_t *f, char memory, uint16_t address, uint8_t bytes)
{
    return finishFrame(f, putHead(f, '0', memory, address, bytes));
}

uint16_t putWrite(uint8_t *f, char memory, uint16_t address, const uint8_t *data, uint8_t bytes)
{
    uint16_t n = putHead(f, '1', memory, address, bytes);
    for (int i = 0; i < bytes; ++i, n += 2)
        putHexByte(f + n, data[i]);
    return finishFrame(f, n);
}

void buildBitRead(DriverCall &call, const FxBitArea &area)
{
    PlcRequest &req = *call.request;
    if (!elementKnown(req.area, req.address)) {
        refuse(req);
        return;
    }
    const uint32_t e = element(req);
    uint32_t bytes = (g_model->fx2nRules && area.letter == 'H') ? 2u * req.count : req.count;
    if (e % 16)
        ++bytes; // the bits start inside a word: one more byte reaches the last of them
    if (bytes % 2)
        ++bytes; // whole words
    uint32_t first = e / 8;
    if (first % 2)
        --first;
    if (!spanFits(area.readBase + first, bytes)) {
        refuse(req);
        return;
    }
    const uint16_t n = putRead(call.sendBuffer, '0', uint16_t(area.readBase + first),
                               uint8_t(bytes));
    uint16_t dataChars = uint16_t(2 * bytes);
    if (g_model->fx2nRules && area.letter != 'M')
        dataChars = uint16_t(2 * req.count);
    setFrame(req, 0, 0, n, uint16_t(2 * bytes + REPLY_EXTRA), REPLY_DATA_OFFSET, dataChars);
    req.frameAddress[0] = req.address;
    req.unpackMode = UNPACK_BITS;
    finishBuild(req, 1);
}

void buildWordRead(DriverCall &call)
{
    PlcRequest &req = *call.request;
    const uint8_t letter = req.area;
    if (!elementKnown(letter, req.address)) {
        refuse(req);
        return;
    }
    const uint32_t e = element(req);
    // 'L' counts bytes, the others words.
    const uint32_t bytes = letter == 'L' ? req.count : 2u * req.count;
    const uint32_t address = wordAddress(letter, e, e, false);
    if (!spanFits(address, bytes) || crossesSpecialSplit(letter, e, bytes / 2)) {
        refuse(req);
        return;
    }
    const uint16_t n = putRead(call.sendBuffer, memoryDigit(letter), uint16_t(address),
                               uint8_t(bytes));
    setFrame(req, 0, 0, n, uint16_t(2 * bytes + REPLY_EXTRA), REPLY_DATA_OFFSET,
             uint16_t(2 * bytes));
    req.frameAddress[0] = req.address;
    req.unpackMode = letter == 'x' ? UNPACK_LONGS : letter == 'L' ? UNPACK_WORD_BITS : UNPACK_WORDS;
    finishBuild(req, 1);
}

void buildRead(DriverCall &call)
{
    const uint8_t letter = call.request->area;
    if (const FxBitArea *area = bitArea(letter))
        buildBitRead(call, *area);
    else if (letter == 'L' || isWordArea(letter))
        buildWordRead(call);
}

void buildReadWords(DriverCall &call)
{
    const uint8_t letter = call.request->area;
    // The FX3U link serves word reads of registers only; the FX2N link also of 'L'.
    if (isWordArea(letter) || (letter == 'L' && g_model->fx2nRules))
        buildWordRead(call);
}

void buildForce(DriverCall &call, const FxBitArea &area)
{
    PlcRequest &req = *call.request;
    bool on = false;
    // A value that is neither 1.0 nor 0.0 names no state: force nothing.
    if (!bitWriteState(req.bitValue, &on) || !elementKnown(req.area, req.address)
        || area.forceBase + element(req) >= ADDRESS_SPACE) {
        refuse(req);
        return;
    }
    const uint16_t bit = uint16_t(area.forceBase + element(req));
    uint8_t *f = call.sendBuffer;
    f[0] = STX;
    f[1] = 'E';
    f[2] = on ? '7' : '8';
    putHexByte(f + 3, uint8_t(bit));      // low byte first
    putHexByte(f + 5, uint8_t(bit >> 8));
    const uint16_t n = finishFrame(f, 7);
    setFrame(req, 0, 0, n, ACK_REPLY_LENGTH, 0, 0);
    req.unpackMode = UNPACK_BITS;
    finishBuild(req, 1);
}

void buildWordWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    if (req.count > WRITE_DATA_WORDS || !elementKnown(req.area, req.address)) {
        refuse(req); // more words than the request carries, or no such element
        return;
    }
    const uint32_t e = element(req);
    const uint32_t address = wordAddress(req.area, e, e, false);
    if (!spanFits(address, 2u * req.count) || crossesSpecialSplit(req.area, e, req.count)) {
        refuse(req);
        return;
    }
    // The words go out in the order the PLC keeps them: low byte first.
    const uint16_t n = putWrite(call.sendBuffer, memoryDigit(req.area), uint16_t(address),
                                req.writeData, uint8_t(2 * req.count));
    setFrame(req, 0, 0, n, ACK_REPLY_LENGTH, 0, 0);
    req.unpackMode = UNPACK_BITS;
    finishBuild(req, 1);
}

// One bit of a data register: read the word, then write it back with the bit changed. The
// write frame is completed when the read's reply is unpacked.
void buildBitInWordWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    // An element outside the data registers has no word to read. A bit value other than
    // 1.0/0.0 changes no bit: the word goes back as it was read.
    if (!elementKnown('L', req.address)) {
        refuse(req);
        return;
    }
    const uint16_t a = uint16_t(wordAddress('L', element(req), 0, false));
    uint8_t *f = call.sendBuffer;
    const uint16_t readLength = putRead(f, '0', a, 2);
    // The read asks for one word whatever the count says, so its reply is that word.
    setFrame(req, 0, 0, readLength, RMW_READ_REPLY_LENGTH, REPLY_DATA_OFFSET,
             RMW_READ_REPLY_LENGTH - REPLY_EXTRA);
    static const uint8_t kZero[2] = {0, 0};
    const uint16_t writeLength = putWrite(f + RMW_WRITE_OFFSET, '0', a, kZero, 2);
    setFrame(req, 1, RMW_WRITE_OFFSET, writeLength, ACK_REPLY_LENGTH, 0, 0);
    req.frameAddress[0] = req.address;
    req.unpackMode = UNPACK_BIT_IN_WORD;
    finishBuild(req, 2);
}

void buildWrite(DriverCall &call)
{
    const uint8_t letter = call.request->area;
    if (const FxBitArea *area = bitArea(letter))
        buildForce(call, *area);
    else if (letter == 'L')
        buildBitInWordWrite(call);
    else if (isWordArea(letter))
        buildWordWrite(call);
}

void buildWriteWords(DriverCall &call)
{
    const uint8_t letter = call.request->area;
    if (isWordArea(letter))
        buildWordWrite(call);
    else if (letter == 'L')
        refuse(*call.request); // no word form of bits inside a word
}

// Words of the batch frame that starts at element `first` with `remaining` words to go: 32 at
// most, and never across the start of the FX3U's upper block of special registers.
uint32_t batchFrameWords(uint8_t letter, uint32_t first, uint32_t remaining)
{
    uint32_t m = remaining < uint32_t(BATCH_WORDS) ? remaining : uint32_t(BATCH_WORDS);
    if (crossesSpecialSplit(letter, first, m))
        m = 256 - first;
    return m;
}

// Plans a batch of `words` words from element `start`: the frames it takes (0 when it cannot
// be carried whole: empty, beyond the area or the address space, or more than twenty frames),
// with each frame's first element and words.
int planBatch(uint8_t letter, int64_t start, uint32_t words, uint32_t *firsts, uint32_t *counts)
{
    if (words == 0 || !elementsWithin(start, words, 0, int64_t(ADDRESS_SPACE) - 1))
        return 0;
    int frames = 0;
    for (uint32_t done = 0; done < words; ++frames) {
        if (frames == BATCH_MAX_FRAMES)
            return 0; // never part of a transfer
        const uint32_t first = uint32_t(start) + done;
        const uint32_t m = batchFrameWords(letter, first, words - done);
        const uint32_t rangeElement = letter == 'N' ? first : uint32_t(start);
        if (!spanFits(wordAddress(letter, first, rangeElement, true), 2 * m))
            return 0;
        firsts[frames] = first;
        counts[frames] = m;
        done += m;
    }
    return frames;
}

void buildBatchRead(DriverCall &call)
{
    const uint8_t letter = call.batch->batchArea;
    if (!isWordArea(letter))
        return;
    PlcRequest &req = *call.request;
    uint32_t firsts[BATCH_MAX_FRAMES];
    uint32_t counts[BATCH_MAX_FRAMES];
    // More words than twenty frames hold are refused: reading part of them would pass for
    // the whole transfer.
    const int SendTimes = planBatch(letter, req.address, req.count, firsts, counts);
    if (SendTimes == 0) {
        refuse(req);
        return;
    }
    for (int i = 0; i < SendTimes; ++i) {
        const uint32_t currentlength = counts[i];
        const uint32_t first = firsts[i];
        const uint16_t offset = uint16_t(READ_FRAME_LENGTH * i);
        const uint32_t rangeElement = letter == 'N' ? first : element(req);
        const uint16_t n = putRead(call.sendBuffer + offset, memoryDigit(letter),
                                   uint16_t(wordAddress(letter, first, rangeElement, true)),
                                   uint8_t(2 * currentlength));
        setFrame(req, i, offset, n, uint16_t(4 * currentlength + REPLY_EXTRA), REPLY_DATA_OFFSET,
                 uint16_t(4 * currentlength));
        req.frameAddress[i] = int32_t(first);
        req.frameWordCount[i] = uint8_t(currentlength);
    }
    req.unpackMode = UNPACK_WORDS;
    finishBuild(req, SendTimes);
}

void buildBatchWrite(DriverCall &call)
{
    const BatchRequest &b = *call.batch;
    const uint8_t letter = b.batchArea;
    if (!isWordArea(letter))
        return;
    PlcRequest &req = *call.request;
    uint32_t firsts[BATCH_MAX_FRAMES];
    uint32_t counts[BATCH_MAX_FRAMES];
    // Twenty frames are all a transfer may have; never write part of a larger one.
    const int SendTimes = planBatch(letter, int64_t(tvnBatchAddress(&b)), tvnBatchCount(&b), firsts,
                                 counts);
    if (SendTimes == 0) {
        refuse(req);
        return;
    }
    const uint32_t start = firsts[0];
    for (int i = 0; i < SendTimes; ++i) {
        const uint32_t currentlength = counts[i];
        const uint32_t first = firsts[i];
        const uint16_t offset = uint16_t(BATCH_WRITE_STRIDE * i);
        const uint32_t rangeElement = letter == 'N' ? first : start;
        const uint16_t n = putWrite(call.sendBuffer + offset, memoryDigit(letter),
                                    uint16_t(wordAddress(letter, first, rangeElement, true)),
                                    b.batchData + 2 * (first - start), uint8_t(2 * currentlength));
        setFrame(req, i, offset, n, ACK_REPLY_LENGTH, 0, 0);
    }
    req.unpackMode = UNPACK_BITS; // acknowledgements carry no data
    finishBuild(req, SendTimes);
}

bool isHexCharacter(uint8_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// ACK for a write or force; STX, data characters, ETX and a matching sum for a read.
bool checkReply(const DriverCall &call, int, uint16_t length)
{
    const uint8_t *r = call.replyBuffer;
    if (call.request->receivedLength != length)
        return false;
    if (length == ACK_REPLY_LENGTH)
        return r[0] == ACK;
    if (length < REPLY_EXTRA || r[0] != STX || r[length - 3] != ETX)
        return false;
    for (uint16_t i = 1; i < length - 3; ++i)
        if (!isHexCharacter(r[i]))
            return false;
    const int sum = parseHexByte(r + length - 2);
    return sum >= 0 && uint8_t(sum) == byteSum(r + 1, uint16_t(length - 3));
}

// Puts the read word back into the waiting write frame with the one bit changed.
void patchBitInWordWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    uint16_t word = uint16_t(call.replyBuffer[0] | (call.replyBuffer[1] << 8));
    const uint16_t mask = uint16_t(1u << (element(req) % 16));
    if (req.bitValue == 1.0)
        word = uint16_t(word | mask);
    else if (req.bitValue == 0.0)
        word = uint16_t(word & ~mask);
    uint8_t *f = call.sendBuffer;
    putHexByte(f + RMW_DATA, uint8_t(word));
    putHexByte(f + RMW_DATA + 2, uint8_t(word >> 8));
    putHexByte(f + RMW_ETX + 1, byteSum(f + RMW_WRITE_OFFSET + 1, RMW_WRITE_LENGTH - 3));
}

void unpackReply(DriverCall &call, int k)
{
    PlcRequest &req = *call.request;
    if (req.replyLength[k] == ACK_REPLY_LENGTH)
        return; // an acknowledged write or force carries no data
    uint8_t *buf = call.replyBuffer;
    const uint16_t offset = req.replyDataOffset[k];
    const uint16_t chars = req.replyDataCount[k];
    for (uint16_t i = 0; i + 2 <= chars; i += 2)
        buf[i / 2] = uint8_t(parseHexByte(buf + offset + i));
    if (req.unpackMode == UNPACK_BIT_IN_WORD && k == 1) {
        req.unpackMode = UNPACK_BITS;
        patchBitInWordWrite(call);
    }
}

// The read of a read-modify-write failed: end the request so that its write frame, which
// still holds no word, is never sent.
void afterBadReply(DriverCall &call, int k)
{
    PlcRequest &req = *call.request;
    if (req.unpackMode == UNPACK_BIT_IN_WORD && k == 1) {
        req.unpackMode = UNPACK_BITS;
        endRequestAfterReply(req);
    }
}

const DriverOps kOps = {buildRead,      buildWrite,      buildWriteWords, buildReadWords,
                        buildBatchWrite, buildBatchRead, checkReply,      unpackReply,
                        afterBadReply};

bool isKnownOperation(uint8_t operation)
{
    return operation <= REQ_BATCH_READ
           || (operation >= REQ_READ_ALARM_BITS && operation <= REQ_READ_PLC_CONTROL);
}

} // namespace

int fxPortRunDriver(DriverBufferGetter getter, const FxPortModel &model)
{
    if (!getter)
        return 0;
    g_model = &model;
    uint8_t *send = nullptr;
    PlcRequest *req = nullptr;
    uint8_t *reply = nullptr;
    BatchRequest *batch = nullptr;
    void *areaB = nullptr;
    void *areaW = nullptr;
    void *areaZ = nullptr;
    getter(&send, &req, &reply, &batch, &areaB, &areaW, &areaZ);
    if (req && !isKnownOperation(req->operation)) {
        // Keep the link alive with a poll of M0 and start the polling table over.
        req->operation = REQ_READ;
        req->area = 'M';
        req->address = 0;
        req->count = 1;
        req->pollingPosition = 0;
    }
    return tvnRunDriver(getter, kOps);
}
