// Modbus RTU with the Sorvik address map. M, D and R switch to another register block from
// element 8000 on; bit reads take whole 16-coil groups. Reply data is left in wire order.
#include "driverdispatch.h"
#include "modbusframe.h"

namespace {

const int HIGH_BLOCK = 8000; // first element of the upper block of M, D and R

// Coil of a bit element, or -1 for a letter outside the map.
int bitAddress(uint8_t letter, int element)
{
    switch (letter) {
    case 'X': return 0x4000 + element;
    case 'Y': return 0x4800 + element;
    case 'M': return element < HIGH_BLOCK ? element : 0x6000 + (element - HIGH_BLOCK);
    case 'H': return 0x5000 + element;
    case 'T': return 0x6400 + element;
    case 'C': return 0x6C00 + element;
    default: return -1;
    }
}

bool isWordLetter(uint8_t letter)
{
    return letter == 'D' || letter == 'N' || letter == 'R' || letter == 'c' || letter == 't';
}

// Register of a word element; D elements from 8000 on sit at 16384 on for reads and writes.
uint16_t wordAddress(uint8_t letter, int element)
{
    int address = element;
    switch (letter) {
    case 'D': address = element < HIGH_BLOCK ? element : element + 8384; break;
    case 'R': address = (element < HIGH_BLOCK ? 0x4800 : 0x6800) + element; break;
    case 'N': address = 0x7000 + element; break;
    case 'c': address = 0x3800 + element; break;
    case 't': address = 0x3000 + element; break;
    default: break;
    }
    return uint16_t(address);
}

// The last element of a letter: the one whose Modbus address (in the upper block for M, D and
// R) is 65535; -1 for a letter outside the map.
int64_t lastElement(uint8_t letter)
{
    const int64_t top = 0xFFFF;
    switch (letter) {
    case 'X': return top - 0x4000;
    case 'Y': return top - 0x4800;
    case 'M': return HIGH_BLOCK + top - 0x6000;
    case 'H': return top - 0x5000;
    case 'T': return top - 0x6400;
    case 'C': return top - 0x6C00;
    case 'D': return top - 8384;
    case 'R': return top - 0x6800;
    case 'N': return top - 0x7000;
    case 'c': return top - 0x3800;
    case 't': return top - 0x3000;
    default: return -1;
    }
}

// Whether elements first .. first + units - 1 of the letter exist. They are checked as
// numbers before any address is formed, so no request field can overflow the sums. A single
// frame (`oneBlock`) must also stay on one side of element 8000 of M, D and R: the upper
// block does not follow on from the lower one.
bool elementsServed(uint8_t letter, int64_t first, int64_t units, bool oneBlock)
{
    const int64_t last = lastElement(letter);
    if (last < 0 || !elementsWithin(first, units, 0, last))
        return false;
    const bool split = letter == 'M' || letter == 'D' || letter == 'R';
    return !oneBlock || !split || units <= 1 || (first < HIGH_BLOCK) == (first + units - 1 < HIGH_BLOCK);
}

// Words from element `first` that one frame may carry: at most 32, and never across the
// start of the upper block of D and R, whose registers do not follow on.
int frameWords(uint8_t letter, int first, int remaining)
{
    int m = remaining < MODBUS_BATCH_WORDS ? remaining : MODBUS_BATCH_WORDS;
    if ((letter == 'D' || letter == 'R') && first < HIGH_BLOCK && first + m > HIGH_BLOCK)
        m = HIGH_BLOCK - first;
    return m;
}

void buildBitRead(DriverCall &call)
{
    PlcRequest &req = *call.request;
    // The frame reads whole groups of 16 coils from the group of the element.
    if (!elementsServed(req.area, req.address < 0 ? -1 : req.address / 16 * 16, 16 * int64_t(req.count), true)
        || !modbusReadFits(2u * req.count)) {
        clearRequestFrames(req);
        return;
    }
    const int group = req.address / 16 * 16;
    const uint16_t length = putModbusRead(call.sendBuffer, req.station, 1,
                                          uint16_t(bitAddress(req.area, group)),
                                          uint16_t(16 * req.count));
    setFrame(req, 0, 0, length, uint16_t(2 * req.count + 5), 3, uint16_t(2 * req.count));
    req.frameAddress[0] = req.address;
    finishBuild(req, 1);
}

void buildWordRead(DriverCall &call)
{
    PlcRequest &req = *call.request;
    if (!elementsServed(req.area, req.address, req.count, true) || !modbusReadFits(2u * req.count)) {
        clearRequestFrames(req);
        return;
    }
    const uint16_t length = putModbusRead(call.sendBuffer, req.station, 3,
                                          wordAddress(req.area, req.address), req.count);
    setFrame(req, 0, 0, length, uint16_t(2 * req.count + 5), 3, uint16_t(2 * req.count));
    req.frameAddress[0] = req.address;
    finishBuild(req, 1);
}

void buildBitWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    uint8_t high;
    if (req.bitValue == 1.0) {
        high = 0xFF;
    } else if (req.bitValue == 0.0) {
        high = 0x00;
    } else { // no defined coil state: send nothing rather than stale bytes
        clearRequestFrames(req);
        return;
    }
    if (!elementsServed(req.area, req.address, 1, true)) {
        clearRequestFrames(req);
        return;
    }
    const uint16_t length = putModbusWriteSingle(
        call.sendBuffer, req.station, 5, uint16_t(bitAddress(req.area, req.address)), high, 0);
    setFrame(req, 0, 0, length, 8, 0, 0);
    finishBuild(req, 1);
}

void buildWordWrite(DriverCall &call)
{
    PlcRequest &req = *call.request;
    const int count = req.count;
    if (count < 1 || 2 * count > TVN_WRITE_DATA_SIZE // writeData holds 32 words
        || !elementsServed(req.area, req.address, count, true)) {
        clearRequestFrames(req);
        return;
    }
    uint8_t *frame = call.sendBuffer;
    const uint16_t address = wordAddress(req.area, req.address);
    uint16_t length;
    if (count == 1) {
        length = putModbusWriteSingle(frame, req.station, 6, address, req.writeData[1],
                                      req.writeData[0]);
    } else {
        length = putModbusWriteWords(frame, req.station, address, uint16_t(count), req.writeData,
                                     count);
    }
    setFrame(req, 0, 0, length, 8, 0, 0);
    finishBuild(req, 1);
}

void buildRead(DriverCall &call)
{
    const uint8_t letter = call.request->area;
    if (bitAddress(letter, 0) >= 0)
        buildBitRead(call);
    else if (isWordLetter(letter))
        buildWordRead(call);
}

void buildWrite(DriverCall &call)
{
    const uint8_t letter = call.request->area;
    if (letter != 'X' && bitAddress(letter, 0) >= 0)
        buildBitWrite(call);
    else if (isWordLetter(letter))
        buildWordWrite(call);
}

void buildWriteWords(DriverCall &call)
{
    if (isWordLetter(call.request->area))
        buildWordWrite(call);
}

void buildReadWords(DriverCall &call)
{
    if (isWordLetter(call.request->area))
        buildWordRead(call);
}

void buildBatchRead(DriverCall &call)
{
    PlcRequest &req = *call.request;
    const uint8_t letter = call.batch->batchArea;
    if (!isWordLetter(letter))
        return;
    // A batch is read whole or refused: one beyond what the frames carry (640 words, fewer
    // when a frame ends at the upper block) must not pass for complete with part of its words.
    int remaining = req.count;
    if (remaining > MODBUS_BATCH_READ_MAX_WORDS || !elementsServed(letter, req.address, remaining, false)) {
        clearRequestFrames(req);
        return;
    }
    int element = req.address;
    int SendTimes = 0;
    while (remaining > 0 && SendTimes < TVN_MAX_ADDRESSED_FRAMES) {
        const int currentlength = frameWords(letter, element, remaining);
        const uint16_t offset = uint16_t(MODBUS_BATCH_READ_STRIDE * SendTimes);
        const uint16_t length = putModbusRead(call.sendBuffer + offset, req.station, 3,
                                              wordAddress(letter, element), uint16_t(currentlength));
        setFrame(req, SendTimes, offset, length, uint16_t(2 * currentlength + 5), 3,
                 uint16_t(2 * currentlength));
        req.frameAddress[SendTimes] = element;
        req.frameWordCount[SendTimes] = uint8_t(currentlength);
        element += currentlength;
        remaining -= currentlength;
        ++SendTimes;
    }
    if (remaining > 0) {
        clearRequestFrames(req);
        return;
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
    if (!elementsServed(letter, int64_t(tvnBatchAddress(&batch)), n, false)) {
        clearRequestFrames(req);
        return;
    }
    const int first = int(tvnBatchAddress(&batch));
    const int maxFrames = modbusBatchWriteMaxFrames();
    // Plan first: a batch that does not fit the send buffer is refused whole, never cut.
    int SendTimes = 0;
    for (int done = 0; done < n; ++SendTimes)
        done += frameWords(letter, first + done, n - done);
    if (n == 0 || SendTimes > maxFrames) {
        clearRequestFrames(req);
        return;
    }
    int done = 0;
    for (int i = 0; i < SendTimes; ++i) {
        const int element = first + done;
        const int currentlength = frameWords(letter, element, n - done);
        const uint16_t offset = uint16_t(MODBUS_BATCH_WRITE_STRIDE * i);
        const uint16_t length =
            putModbusWriteWords(call.sendBuffer + offset, batch.batchStation,
                                wordAddress(letter, element), uint16_t(currentlength),
                                batch.batchData + 2 * done, currentlength);
        setFrame(req, i, offset, length, 8, 0, 0);
        done += currentlength;
    }
    finishBuild(req, SendTimes);
}

void unpackReply(DriverCall &call, int k)
{
    moveToStart(call.replyBuffer, call.request->replyDataOffset[k],
                call.request->replyDataCount[k]);
}

const DriverOps kSorvikOps = {
    buildRead,      buildWrite,      buildWriteWords, buildReadWords, buildBatchWrite,
    buildBatchRead, checkModbusReply, unpackReply,    nullptr,
};

} // namespace

TVN_DRIVER_ENTRY(kSorvikOps)
