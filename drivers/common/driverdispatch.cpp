/*
 * Runs one driver call: tvnRunDriver has the getter fill in the buffer pointers, then picks a
 * builder by operation or passes a reply to checkReplyAndUnpack. The request's tables link the two
 * steps, as setFrame and finishBuild fill what the check later looks up by frameIndex. Frames
 * count from 0 but their replies from 1, because replyLength[0] holds the frame count.
 */
#include "driverdispatch.h"

#include <string.h>

int tvnRunDriver(DriverBufferGetter getter, const DriverOps &ops)
{
    if (!getter)
        return 0;
    DriverCall call = {nullptr, nullptr, nullptr, nullptr};
    void *areaB = nullptr;
    void *areaW = nullptr;
    void *areaZ = nullptr;
    getter(&call.sendBuffer, &call.request, &call.replyBuffer, &call.batch, &areaB, &areaW,
           &areaZ);
    // A null batch pointer passes here; the two batch cases test it themselves and build nothing
    // without it.
    if (!call.sendBuffer || !call.request || !call.replyBuffer)
        return 0;

    void (*builder)(DriverCall &) = nullptr;
    switch (call.request->operation) {
    case REQ_READ:
    case REQ_READ_ALARM_BITS:
    case REQ_READ_TREND:
    case REQ_READ_ALARM_WORDS:
    case REQ_READ_PLC_CONTROL:
        builder = ops.buildRead;
        break;
    case REQ_WRITE:
        builder = ops.buildWrite;
        break;
    case REQ_CHECK_REPLY:
        checkReplyAndUnpack(call, ops);
        return 0;
    case REQ_WRITE_WORDS:
        builder = ops.buildWriteWords;
        break;
    case REQ_READ_WORDS:
        builder = ops.buildReadWords;
        break;
    case REQ_BATCH_WRITE:
        if (call.batch)
            builder = ops.buildBatchWrite;
        break;
    case REQ_BATCH_READ:
        if (call.batch)
            builder = ops.buildBatchRead;
        break;
    default:
        break;
    }
    if (builder)
        builder(call);
    return 0;
}

void checkReplyAndUnpack(DriverCall &call, const DriverOps &ops)
{
    PlcRequest &req = *call.request;
    const int k = req.frameIndex;
    bool good = false;
    if (k >= 1 && k <= TVN_MAX_FRAMES && ops.checkReply) {
        const uint16_t length = req.replyLength[k];
        // Kept in 32 bits so the sum cannot wrap: offset 65535 plus count 2 gives 65537 and fails,
        // where 16 bits would give 1.
        const uint32_t dataEnd = uint32_t(req.replyDataOffset[k]) + req.replyDataCount[k];
        if (length > 0 && length <= TVN_REPLY_KEEP && dataEnd <= length)
            good = ops.checkReply(call, k, length);
    }
    if (good) {
        req.replyOk = 1;
        if (ops.unpackReply)
            ops.unpackReply(call, k);
    } else {
        req.replyOk = 0;
        if (ops.afterBadReply && k >= 1 && k <= TVN_MAX_FRAMES)
            ops.afterBadReply(call, k);
    }
}

void clearRequestFrames(PlcRequest &req)
{
    req.frameLength[0] = 0;
    req.frameOffset[0] = 0;
    req.replyLength[0] = 0;
    req.replyLength[1] = 0;
    req.replyDataOffset[1] = 0;
    req.replyDataCount[1] = 0;
    req.frameIndex = 0;
}

void endRequestAfterReply(PlcRequest &req)
{
    const int k = req.frameIndex;
    // Cuts the frame count to the replies checked so far: with two frames built and reply 1 just
    // checked, the count drops to 1 and frame 1, the second, is emptied.
    req.replyLength[0] = uint16_t(k);
    if (k < TVN_MAX_FRAMES)
        req.frameLength[k] = 0; // a host that sends on regardless finds an empty frame
}

void setFrame(PlcRequest &req, int i, uint16_t offset, uint16_t length, uint16_t replyLength,
              uint16_t replyDataOffset, uint16_t replyDataCount)
{
    req.frameOffset[i] = offset;
    req.frameLength[i] = length;
    req.replyLength[i + 1] = replyLength;
    req.replyDataOffset[i + 1] = replyDataOffset;
    req.replyDataCount[i + 1] = replyDataCount;
}

void finishBuild(PlcRequest &req, int frameCount)
{
    req.replyLength[0] = uint16_t(frameCount);
    req.frameIndex = 0;
}

void moveToStart(uint8_t *buffer, uint16_t offset, uint16_t count)
{
    if (count)
        memmove(buffer, buffer + offset, count);
}

void moveWordsSwappedToStart(uint8_t *buffer, uint16_t offset, uint16_t count)
{
    // Both bytes are read before either is stored, so the ranges may overlap. With offset 3 and
    // count 5, bytes 3 to 6 land in 0 to 3 as swapped pairs.
    for (uint16_t i = 0; i + 1 < count; i += 2) {
        const uint8_t high = buffer[offset + i];
        const uint8_t low = buffer[offset + i + 1];
        buffer[i] = low;
        buffer[i + 1] = high;
    }
}
