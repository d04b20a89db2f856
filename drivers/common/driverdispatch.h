// The frame every driver library shares: the entry that fetches the link's buffers, the
// operation switch and the reply-check wrapper. A driver supplies only its builders and its
// reply check and unpacking (DriverOps); see plccontract.h for how a new driver plugs in.
#ifndef TVN_DRIVERDISPATCH_H
#define TVN_DRIVERDISPATCH_H

#include "plccontract.h"

// The pointers of one call. They live on the stack of DllFun: the library keeps nothing
// between calls, so the two links may share one loaded copy.
struct DriverCall
{
    uint8_t *sendBuffer;
    PlcRequest *request;
    uint8_t *replyBuffer;
    BatchRequest *batch;
};

// A driver's operations. A null builder means the driver serves no such operation: nothing is
// built and the tables stay as they were. Builders switch on the area letter themselves
// (PlcRequest::area, or BatchRequest::batchArea for the batch operations).
struct DriverOps
{
    void (*buildRead)(DriverCall &call);       // REQ_READ and 10..13
    void (*buildWrite)(DriverCall &call);      // REQ_WRITE
    void (*buildWriteWords)(DriverCall &call); // REQ_WRITE_WORDS
    void (*buildReadWords)(DriverCall &call);  // REQ_READ_WORDS
    void (*buildBatchWrite)(DriverCall &call); // REQ_BATCH_WRITE
    void (*buildBatchRead)(DriverCall &call);  // REQ_BATCH_READ
    // The reply check: true when reply k (length bytes from the start of the reply buffer)
    // is good. The wrapper has already bounded k and length.
    bool (*checkReply)(const DriverCall &call, int k, uint16_t length);
    // Moves the data of good reply k to the start of the reply buffer.
    void (*unpackReply)(DriverCall &call, int k);
    // Optional: runs after reply k failed its check (for example to end a read-modify-write
    // so that its write frame is never sent).
    void (*afterBadReply)(DriverCall &call, int k);
};

// Fetches the pointers through the getter and runs the operation of the request.
int tvnRunDriver(DriverBufferGetter getter, const DriverOps &ops);

// REQ_CHECK_REPLY: checks reply frameIndex, sets replyOk and unpacks a good reply. Replies
// whose tables point outside the kept bytes fail without touching the buffer.
void checkReplyAndUnpack(DriverCall &call, const DriverOps &ops);

// A request without frames: the host sends nothing and sees the request as finished.
void clearRequestFrames(PlcRequest &req);

// Ends the current request after the reply just checked: no further frame goes out.
void endRequestAfterReply(PlcRequest &req);

// Records frame i (0-based) and what its reply k = i + 1 looks like.
void setFrame(PlcRequest &req, int i, uint16_t offset, uint16_t length, uint16_t replyLength,
              uint16_t replyDataOffset, uint16_t replyDataCount);

// Finishes a build of frameCount frames: replyLength[0] and frameIndex.
void finishBuild(PlcRequest &req, int frameCount);

// Moves count bytes from offset to the start of the buffer (destination before source).
void moveToStart(uint8_t *buffer, uint16_t offset, uint16_t count);

// As moveToStart, swapping the two bytes of every whole word (big-endian wire words become
// little-endian); an odd last byte is not moved.
void moveWordsSwappedToStart(uint8_t *buffer, uint16_t offset, uint16_t count);

// The state a bit write names: 1.0 sets, 0.0 clears. Any other value (NaN included) names
// none, and a driver then sends nothing rather than guess.
inline bool bitWriteState(double value, bool *on)
{
    if (value == 1.0 || value == 0.0) {
        *on = value == 1.0;
        return true;
    }
    return false;
}

// Whether the elements first .. first + units - 1 all lie within low .. high. The sum is taken
// in 64 bits, so element numbers and counts straight from the request cannot overflow it.
inline bool elementsWithin(int64_t first, int64_t units, int64_t low, int64_t high)
{
    return units >= 0 && first >= low && first + (units > 0 ? units - 1 : 0) <= high;
}

// A reply longer than the bytes the host keeps can never pass its check: such a read is
// refused instead of built.
inline bool replyFits(uint32_t length)
{
    return length <= TVN_REPLY_KEEP;
}

// Defines the library's only export. Put it once in the driver's source, at namespace scope.
#define TVN_DRIVER_ENTRY(ops)                                                                  \
    extern "C" __attribute__((visibility("default"))) int DllFun(DriverBufferGetter getter)    \
    {                                                                                          \
        return tvnRunDriver(getter, ops);                                                      \
    }

#endif
