// A driver library for the link engine's tests: it builds one small frame per request, checks a
// reply by its first byte ('K' good, anything else bad), and records every call, so a test sees
// which requests the engine built, in which order, and on which link.
#include "fakedriver.h"
#include "plccontract.h"

#include <cstring>

extern "C" {

namespace {

constexpr int kMaxCalls = 8192;
FakeDriverCall g_calls[kMaxCalls];
int g_callCount = 0;
uint16_t g_frameOffset = 0;
uint16_t g_frameLength = 8;
uint16_t g_replyLength = 6;
uint16_t g_frames = 1;

}  // namespace

__attribute__((visibility("default"))) int FakeDriver_CallCount()
{
    return g_callCount;
}

__attribute__((visibility("default"))) const FakeDriverCall *FakeDriver_Calls()
{
    return g_calls;
}

__attribute__((visibility("default"))) void FakeDriver_Reset()
{
    g_callCount = 0;
    g_frameOffset = 0;
    g_frameLength = 8;
    g_replyLength = 6;
    g_frames = 1;
}

// Frames of the next builds: `frames` frames of `length` bytes from `offset` on, each awaiting a
// reply of `replyLength` bytes (0: none).
__attribute__((visibility("default"))) void FakeDriver_SetFrames(uint16_t offset, uint16_t length,
                                                                 uint16_t replyLength, uint16_t frames)
{
    g_frameOffset = offset;
    g_frameLength = length;
    g_replyLength = replyLength;
    g_frames = frames;
}

__attribute__((visibility("default"))) int DllFun(DriverBufferGetter getter)
{
    uint8_t *send = nullptr, *reply = nullptr;
    PlcRequest *req = nullptr;
    BatchRequest *batch = nullptr;
    void *b = nullptr, *w = nullptr, *z = nullptr;
    getter(&send, &req, &reply, &batch, &b, &w, &z);
    if (g_callCount < kMaxCalls)
        g_calls[g_callCount++] = FakeDriverCall{req->operation, req->area, req->station,
                                                req->frameIndex, req->address, req->count,
                                                req->writeData[0], req->bitValue, req};
    switch (req->operation) {
    case REQ_CHECK_REPLY: {
        const int k = req->frameIndex;
        const int length = k < 100 ? req->replyLength[k] : 0;
        req->replyOk = length > 0 && reply[0] == 'K' ? 1 : 0;
        if (req->replyOk)
            std::memmove(reply, reply + 1, size_t(length - 1));
        return 0;
    }
    case REQ_READ:
        if (req->receivedLength > 0) {
            // A master's frame in the reply buffer: answer it as a slave, 'A' and its first bytes.
            send[0] = 'A';
            std::memcpy(send + 1, reply, 7);
            req->frameOffset[0] = 0;
            req->frameLength[0] = 8;
            req->replyOk = 1;
            return 0;
        }
        [[fallthrough]];
    case REQ_WRITE:
    case REQ_WRITE_WORDS:
    case REQ_READ_WORDS:
    case REQ_READ_ALARM_BITS:
    case REQ_READ_TREND:
    case REQ_READ_ALARM_WORDS:
    case REQ_READ_PLC_CONTROL:
    case REQ_BATCH_WRITE:
    case REQ_BATCH_READ:
    case 7:
        for (int i = 0; i < g_frames && i < 99; ++i) {
            const int offset = g_frameOffset + i * g_frameLength;
            req->frameOffset[i] = uint16_t(offset);
            req->frameLength[i] = g_frameLength;
            if (offset + 8 <= TVN_SEND_BUFFER_SIZE) {
                uint8_t *f = send + offset;
                f[0] = 'F';
                f[1] = req->operation;
                f[2] = req->area;
                f[3] = req->station;
                std::memcpy(f + 4, &req->address, 4);
            }
            req->replyLength[i + 1] = g_replyLength;
            if (i < TVN_MAX_ADDRESSED_FRAMES) {
                req->frameAddress[i] = req->address;
                req->frameWordCount[i] = uint8_t(req->count);
            }
        }
        req->replyLength[0] = g_frames;
        req->frameIndex = 0;
        return 0;
    default: return 0;
    }
}

}  // extern "C"
