/*
 * Plays the host's side of a driver's request cycle in a test process. A DriverHost loads a
 * library, registers itself under its link number and calls the driver's entry with a getter,
 * through which the driver fetches the buffers it works in. The caller first fills the request or
 * batch record, then builds, and the driver leaves frames and expected reply lengths in that same
 * request. runCycle carries those frames over a DriverTransport and calls the driver again to
 * check each completed reply. The batch record and internal areas are shared by both links, so
 * their contents outlive a single host.
 */
#include "driverhost.h"

#include "checksums.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#ifndef TVN_DRIVER_DIR
#error "TVN_DRIVER_DIR names the folder of the built drivers"
#endif

namespace {

// What the host hands out through the getter: one set per link, the batch record and the
// internal areas shared.
BatchRequest g_batch;
uint16_t g_areaB[4096];
uint16_t g_areaW[4096];
uint16_t g_areaZ[4096];
// Indexed by link number, so entry 0 stays null. The getters take no object argument and find
// their host here.
DriverHost *g_links[3] = {nullptr, nullptr, nullptr};

} // namespace

// One link's memory as the driver sees it. The constructor clears it with a single memset, so the
// members must stay plain data.
struct DriverHost::Buffers
{
    uint8_t send[TVN_SEND_BUFFER_SIZE];
    PlcRequest request;
    uint8_t reply[TVN_REPLY_BUFFER_SIZE];
};

std::string driverPath(const std::string &name)
{
    return std::string(TVN_DRIVER_DIR) + "/" + name + ".so";
}

// Loops because write may take just part of the frame. A signal restarts the call; another error
// or a zero result drops the rest without a report, and the cycle then notices it as a missing
// reply.
void FdTransport::send(const uint8_t *data, size_t length)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(m_fd, data + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

// Does one poll and one read, so it may return part of a reply and the caller must collect the
// pieces. A time-out, a failed poll and a failed read alike give 0.
size_t FdTransport::receive(uint8_t *data, size_t capacity, int timeoutMs)
{
    pollfd p = {m_fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0 || !(p.revents & POLLIN))
        return 0;
    const ssize_t n = ::read(m_fd, data, capacity);
    return n > 0 ? size_t(n) : 0;
}

// The time-out starts afresh after each chunk, so a peer that keeps talking holds this call longer
// than timeoutMs.
Bytes FdTransport::drain(int timeoutMs)
{
    Bytes all;
    uint8_t chunk[256];
    size_t n;
    while ((n = receive(chunk, sizeof chunk, timeoutMs)) > 0)
        all.insert(all.end(), chunk, chunk + n);
    return all;
}

// The peer function runs inside this call, and its answer queues behind bytes not yet read. The
// reply is therefore complete before receive is first called.
void ScriptedTransport::send(const uint8_t *data, size_t length)
{
    Bytes frame(data, data + length);
    frames.push_back(frame);
    const Bytes answer = m_peer(frame);
    m_pending.insert(m_pending.end(), answer.begin(), answer.end());
}

// Never waits: an empty queue gives 0 at once, which runCycle takes as a time-out. An answer of
// 300 bytes read with a capacity of 256 comes as 256 and then 44.
size_t ScriptedTransport::receive(uint8_t *data, size_t capacity, int)
{
    const size_t n = m_pending.size() < capacity ? m_pending.size() : capacity;
    if (n)
        std::memcpy(data, m_pending.data(), n);
    m_pending.erase(m_pending.begin(), m_pending.begin() + long(n));
    return n;
}

// A cycle that awaited no reply has an empty list and counts as good.
bool CycleResult::ok() const
{
    if (timedOut || refused)
        return false;
    for (const ReplyRecord &r : replies)
        if (!r.ok)
            return false;
    return true;
}

Bytes CycleResult::data() const
{
    Bytes all;
    for (const ReplyRecord &r : replies)
        if (r.ok)
            all.insert(all.end(), r.data.begin(), r.data.end());
    return all;
}

// The CRC goes low byte first, as Modbus RTU sends it: 0x1234 is appended as 34 12.
Bytes withModbusCrc(Bytes frame)
{
    const uint16_t crc = modbusCrc16(frame.data(), uint16_t(frame.size()));
    frame.push_back(uint8_t(crc & 0xFF));
    frame.push_back(uint8_t(crc >> 8));
    return frame;
}

Bytes hexBytes(const char *text)
{
    Bytes out;
    unsigned value;
    int used;
    // %n gives the characters consumed, blanks included, which moves text to the next pair.
    // Parsing ends quietly at the first thing that is not hexadecimal.
    while (std::sscanf(text, " %2x%n", &value, &used) == 1) {
        out.push_back(uint8_t(value));
        text += used;
    }
    return out;
}

DriverHost::DriverHost(const std::string &libraryPath, int link)
    : m_link(link == 2 ? 2 : 1), m_buffers(new Buffers())
{
    std::memset(m_buffers.get(), 0, sizeof(Buffers));
    // A second host on the same link takes over the slot, and the getter then hands out its
    // buffers to either host's driver.
    g_links[m_link] = this;
    // RTLD_NOW makes an unresolved function fail here rather than in the middle of a test.
    // RTLD_LOCAL keeps the symbols of several drivers apart, since each exports DllFun.
    m_library = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library) {
        const char *e = ::dlerror();
        m_error = e ? e : "dlopen failed";
        return;
    }
    m_entry = reinterpret_cast<DriverEntry>(::dlsym(m_library, "DllFun"));
    if (!m_entry)
        m_error = "no DllFun in " + libraryPath;
}

DriverHost::~DriverHost()
{
    // A later host may have taken the slot; clearing it then would leave that host's driver with
    // null pointers.
    if (g_links[m_link] == this)
        g_links[m_link] = nullptr;
    // Like the panel, never unload a driver: other hosts in the process may still use it.
}

PlcRequest &DriverHost::request()
{
    return m_buffers->request;
}

uint8_t *DriverHost::sendBuffer()
{
    return m_buffers->send;
}

uint8_t *DriverHost::replyBuffer()
{
    return m_buffers->reply;
}

BatchRequest &DriverHost::batch()
{
    return g_batch;
}

void DriverHost::prepare(char area, uint8_t station, int32_t address, uint16_t count,
                         uint8_t operation)
{
    PlcRequest &r = request();
    r.area = uint8_t(area);
    r.station = station;
    r.address = address;
    r.count = count;
    r.operation = operation;
}

// Each word goes low byte first: 0x1234 as word 0 becomes 34 12. Words beyond writeData are
// dropped, and the request's count is left to prepare.
void DriverHost::setWriteWords(const std::vector<uint16_t> &words)
{
    PlcRequest &r = request();
    for (size_t i = 0; i < words.size() && 2 * i + 1 < sizeof r.writeData; ++i) {
        r.writeData[2 * i] = uint8_t(words[i] & 0xFF);
        r.writeData[2 * i + 1] = uint8_t(words[i] >> 8);
    }
}

// Byte orders differ within the record: address and count go high byte first, data words low byte
// first. Address 0x00012345 is stored as 00 01 23 45, the word 0x1234 as 34 12.
void DriverHost::prepareBatch(char area, uint8_t station, uint32_t address,
                              const std::vector<uint16_t> &words, uint8_t link)
{
    BatchRequest &b = g_batch;
    prepareBatchCount(uint16_t(words.size()));
    b.batchLink = link;
    b.batchArea = uint8_t(area);
    b.batchStation = station;
    b.batchAddress[0] = uint8_t(address >> 24);
    b.batchAddress[1] = uint8_t(address >> 16);
    b.batchAddress[2] = uint8_t(address >> 8);
    b.batchAddress[3] = uint8_t(address);
    for (size_t i = 0; i < words.size() && 2 * i + 1 < sizeof b.batchData; ++i) {
        b.batchData[2 * i] = uint8_t(words[i] & 0xFF);
        b.batchData[2 * i + 1] = uint8_t(words[i] >> 8);
    }
}

void DriverHost::prepareBatchCount(uint16_t count)
{
    g_batch.batchCount[0] = uint8_t(count >> 8);
    g_batch.batchCount[1] = uint8_t(count);
}

namespace {

// Without a host on the link the three per-link pointers are null, while the shared ones are still
// valid.
void fillPointers(int link, uint8_t **send, PlcRequest **req, uint8_t **reply,
                  BatchRequest **batch, void **b, void **w, void **z)
{
    *batch = &g_batch;
    *b = g_areaB;
    *w = g_areaW;
    *z = g_areaZ;
    DriverHost *h = g_links[link];
    *send = h ? h->sendBuffer() : nullptr;
    *req = h ? &h->request() : nullptr;
    *reply = h ? h->replyBuffer() : nullptr;
}

} // namespace

// Each link needs a getter of its own, because the plain function pointer given to the driver
// cannot carry a link number.
void DriverHost::getter1(uint8_t **send, PlcRequest **req, uint8_t **reply, BatchRequest **batch,
                         void **b, void **w, void **z)
{
    fillPointers(1, send, req, reply, batch, b, w, z);
}

void DriverHost::getter2(uint8_t **send, PlcRequest **req, uint8_t **reply, BatchRequest **batch,
                         void **b, void **w, void **z)
{
    fillPointers(2, send, req, reply, batch, b, w, z);
}

// Does nothing when the library did not load. What the driver does depends on the operation in the
// request, so set that first.
void DriverHost::call()
{
    if (m_entry)
        m_entry(m_link == 2 ? &DriverHost::getter2 : &DriverHost::getter1);
}

// A length running past the send buffer is cut at its end, and an offset outside it gives an empty
// frame.
Bytes DriverHost::frame(int i)
{
    const PlcRequest &r = request();
    const size_t offset = r.frameOffset[i];
    size_t length = r.frameLength[i];
    if (offset >= TVN_SEND_BUFFER_SIZE)
        return {};
    if (offset + length > TVN_SEND_BUFFER_SIZE)
        length = TVN_SEND_BUFFER_SIZE - offset;
    return Bytes(sendBuffer() + offset, sendBuffer() + offset + length);
}

// Slot 0 of replyLength holds the number of frames; the expected reply lengths start at slot 1.
int DriverHost::frameCount()
{
    return request().replyLength[0];
}

// The driver judges the reply against the current frameIndex, which the caller must have set.
// Bytes beyond TVN_REPLY_KEEP are cut off.
bool DriverHost::check(const Bytes &reply)
{
    PlcRequest &r = request();
    const size_t n = reply.size() < size_t(TVN_REPLY_KEEP) ? reply.size() : size_t(TVN_REPLY_KEEP);
    if (n)
        std::memcpy(replyBuffer(), reply.data(), n);
    r.receivedLength = uint16_t(n);
    const uint8_t saved = r.operation;
    r.operation = REQ_CHECK_REPLY;
    call();
    r.operation = saved;
    return r.replyOk == 1;
}

CycleResult DriverHost::runCycle(DriverTransport &transport, int replyTimeoutMs)
{
    CycleResult result;
    PlcRequest &r = request();
    build();
    for (int guard = 0; guard < TVN_FRAME_INDEX_DONE; ++guard) {
        const int n = r.frameIndex;
        // With two frames, indexes 0 and 1 are sent and the loop ends when frameIndex reaches 2.
        if (n >= TVN_FRAME_INDEX_DONE || n >= TVN_MAX_FRAMES || r.replyLength[0] == n)
            break;
        const uint16_t offset = r.frameOffset[n];
        const uint16_t length = r.frameLength[n];
        if (offset > TVN_MAX_FRAME_OFFSET || length == 0 || length > 2048
            || offset + length > TVN_SEND_BUFFER_SIZE) {
            // The host resets such a request instead of sending it.
            result.refused = true;
            r.replyLength[0] = 0;
            r.frameIndex = 0;
            break;
        }
        result.framesSent.emplace_back(sendBuffer() + offset, sendBuffer() + offset + length);
        transport.send(sendBuffer() + offset, length);
        // Raised before the reply is read, since replies are numbered from 1: frame 0 is answered
        // by reply 1, whose length is in replyLength[1].
        r.frameIndex = uint8_t(n + 1);
        r.receivedLength = 0;
        const int k = r.frameIndex;
        const uint16_t expected = r.replyLength[k];
        if (expected == 0)
            continue; // no reply awaited
        bool complete = false;
        uint8_t chunk[256];
        size_t got;
        // Completion needs the exact length, and the time-out applies to each chunk. With 9 bytes
        // expected, chunks of 5 and 4 complete the reply; 8 and then 3 make 11, so reading goes on
        // until silence and the cycle ends as timed out.
        while (!complete && (got = transport.receive(chunk, sizeof chunk, replyTimeoutMs)) > 0) {
            for (size_t i = 0; i < got && r.receivedLength < TVN_REPLY_KEEP; ++i)
                replyBuffer()[r.receivedLength++] = chunk[i];
            complete = r.receivedLength == expected;
        }
        if (!complete) {
            result.timedOut = true;
            break;
        }
        r.replyLength[k] = r.receivedLength;
        const uint8_t saved = r.operation;
        r.operation = REQ_CHECK_REPLY;
        call();
        r.operation = saved;
        ReplyRecord rec;
        rec.k = k;
        rec.ok = r.replyOk == 1;
        // Copied now, because the next reply is written over the same buffer.
        if (rec.ok)
            rec.data.assign(replyBuffer(), replyBuffer() + r.replyDataCount[k]);
        result.replies.push_back(rec);
        // As on the panel, a reply that fails its check is dropped and the request goes on
        // with its next frame, if any.
    }
    return result;
}
