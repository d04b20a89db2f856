// A host for driver libraries in tests: it owns one link's buffers and request record laid out
// by the shared contract, loads a driver by absolute path with dlopen, calls DllFun through a
// per-link getter and runs the request cycle the way the panel simulator does — frame by
// frame, reply by reply, over any byte transport (a pseudo-terminal to a real peer, or a
// scripted peer for golden tables).
#ifndef TVN_DRIVERHOST_H
#define TVN_DRIVERHOST_H

#include "plccontract.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Where the built drivers are: PlcDll/<name>.so in the build's program folder.
std::string driverPath(const std::string &name);

// The bytes between host and PLC.
class DriverTransport
{
public:
    virtual ~DriverTransport() = default;
    virtual void send(const uint8_t *data, size_t length) = 0;
    // Waits up to timeoutMs for bytes; returns how many were read (0: none came).
    virtual size_t receive(uint8_t *data, size_t capacity, int timeoutMs) = 0;
};

// A transport over a file descriptor (one end of a pseudo-terminal pair).
class FdTransport : public DriverTransport
{
public:
    explicit FdTransport(int fd) : m_fd(fd) {}
    void send(const uint8_t *data, size_t length) override;
    size_t receive(uint8_t *data, size_t capacity, int timeoutMs) override;
    // Reads whatever arrives within timeoutMs (for asserting silence or flushing).
    Bytes drain(int timeoutMs);

private:
    int m_fd;
};

// A peer in the test itself: answers each frame with whatever the function returns (empty:
// silence) and records every frame.
class ScriptedTransport : public DriverTransport
{
public:
    using Peer = std::function<Bytes(const Bytes &frame)>;
    explicit ScriptedTransport(Peer peer) : m_peer(std::move(peer)) {}
    void send(const uint8_t *data, size_t length) override;
    size_t receive(uint8_t *data, size_t capacity, int timeoutMs) override;
    std::vector<Bytes> frames;

private:
    Peer m_peer;
    Bytes m_pending;
};

struct ReplyRecord
{
    int k = 0;     // reply number (frame k - 1)
    bool ok = false;
    Bytes data;    // the start of the reply buffer after the check, replyDataCount[k] bytes
};

struct CycleResult
{
    std::vector<Bytes> framesSent;
    std::vector<ReplyRecord> replies;
    bool timedOut = false; // a reply did not complete in time (the host would retry)
    bool refused = false;  // the host refused a frame (bad offset or length) and reset
    // Every awaited reply came and passed the check.
    bool ok() const;
    // The data of all good replies, in order.
    Bytes data() const;
};

// Sets the CRC of a Modbus frame built by hand (for reply tables).
Bytes withModbusCrc(Bytes frame);

// Bytes from hexadecimal pairs separated by blanks: "01 03 9c a4".
Bytes hexBytes(const char *text);

class DriverHost
{
public:
    // link 1 (COM1) or 2 (COM2): each has its own buffers and getter; the batch record is shared.
    explicit DriverHost(const std::string &libraryPath, int link = 1);
    ~DriverHost();
    DriverHost(const DriverHost &) = delete;
    DriverHost &operator=(const DriverHost &) = delete;

    bool loaded() const { return m_entry != nullptr; }
    const std::string &loadError() const { return m_error; }

    PlcRequest &request();
    uint8_t *sendBuffer();
    uint8_t *replyBuffer();
    static BatchRequest &batch();

    // Fills the request as the host does before a build.
    void prepare(char area, uint8_t station, int32_t address, uint16_t count, uint8_t operation);
    void setBitValue(double value) { request().bitValue = value; }
    void setWriteWords(const std::vector<uint16_t> &words); // little-endian into writeData
    static void prepareBatch(char area, uint8_t station, uint32_t address,
                             const std::vector<uint16_t> &words, uint8_t link = 1);
    static void prepareBatchCount(uint16_t count);

    // One call of DllFun as it stands.
    void call();
    // The build call for the prepared operation.
    void build() { call(); }
    // Frame i as the driver left it.
    Bytes frame(int i);
    int frameCount();
    // Puts the reply into the reply buffer as reply frameIndex and runs REQ_CHECK_REPLY with
    // the operation restored afterwards; returns replyOk.
    bool check(const Bytes &reply);

    // The whole request cycle: build, then send each frame, collect and check each reply.
    CycleResult runCycle(DriverTransport &transport, int replyTimeoutMs = 1000);

private:
    struct Buffers;
    static void getter1(uint8_t **, PlcRequest **, uint8_t **, BatchRequest **, void **, void **,
                        void **);
    static void getter2(uint8_t **, PlcRequest **, uint8_t **, BatchRequest **, void **, void **,
                        void **);

    void *m_library = nullptr;
    DriverEntry m_entry = nullptr;
    std::string m_error;
    int m_link;
    std::unique_ptr<Buffers> m_buffers;
};

#endif
