#include "linkframes.h"

#include "linkports.h"
#include "linkrequests.h"

#include <cstring>

namespace {

// A chunk of exactly this length completes a PLC reply or a Modbus master's frame only when it
// brings it whole; a message through the transparent port is handed on with it like any other.
constexpr int kShortChunk = 14;

bool isType(const LinkSettings &s, int type, int subtype)
{
    return s.plcType == type && s.plcSubtype == subtype;
}

bool transparentPort(const LinkSettings &s)
{
    return isType(s, 0, 1);
}

uint16_t replyLengthAt(const PlcRequest &r, int index)
{
    return index >= 0 && index < 100 ? r.replyLength[index] : 0;
}

// Appends at the received count, which stays at `keep` at most: later bytes land from there on,
// over the chunk before them.
void appendHeld(LinkChannel &link, const uint8_t *bytes, int count, int keep)
{
    uint16_t &got = link.request.receivedLength;
    if (got > keep)
        got = uint16_t(keep);
    const int room = int(sizeof link.replyBuffer) - got;
    const int n = count < room ? count : room;
    std::memcpy(link.replyBuffer + got, bytes, size_t(n));
    got = uint16_t(got + n > keep ? keep : got + n);
}

bool inFlight(const PlcRequest &r)
{
    return r.writeReplyAwaited == 1 || r.readReplyAwaited == 1;
}

bool startsWithAck(const uint8_t *b, int got)
{
    static const uint8_t ack[6] = {0x10, 0x00, 0x02, 0x02, 0x04, 0x16};
    return got >= 6 && std::memcmp(b, ack, sizeof ack) == 0;
}

// The reply to the frame in flight is whole by the rules of the link's protocol.
bool replyWhole(const LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    const PlcRequest &r = link.request;
    const int expected = replyLengthAt(r, r.frameIndex);
    const int got = r.receivedLength;
    if (got == expected)
        return true;
    if (link.number == 1 && isType(s, 2, 0))
        return true;
    if (s.plcType == 9)
        return got >= expected - 1;
    return false;
}

// A chunk of a PLC reply: appended, and tested for completeness unless it is a chunk of exactly
// 14 bytes that leaves the reply short of its awaited length. A reply of 14 bytes (a Modbus read
// of 65 to 72 coils) comes in one such chunk: left untested it was never taken, and the station
// that answered every time went into the error state. Every protocol but PLC type 2 takes the
// bytes received as the reply's length.
void plcReply(LinkChannel &link, const uint8_t *bytes, int count)
{
    PlcRequest &r = link.request;
    if (r.restartReply) {
        r.receivedLength = 0;
        r.restartReply = 0;
    }
    appendHeld(link, bytes, count, LINK_REPLY_KEEP);
    if (!inFlight(r))
        return;
    if (count == kShortChunk && r.receivedLength != replyLengthAt(r, r.frameIndex))
        return;
    const LinkSettings &s = Link_Settings(link);
    if (replyWhole(link)) {
        if (s.plcType != 2 && r.frameIndex < 100)
            r.replyLength[r.frameIndex] = r.receivedLength;
        link.state.frameKind = 0;
        Link_MarkReplyComplete(link);
    } else if (link.number == 2 && isType(s, 2, 0) && startsWithAck(link.replyBuffer, r.receivedLength)) {
        Link_MarkReplyComplete(link);
    }
}

// The master's frame collected so far is whole: a Modbus RTU request is as long as its function
// names (a read or a single write 8 bytes, a multiple write 9 and its byte count), an ASCII one
// runs from ':' to CR LF.
bool masterFrameWhole(const LinkChannel &link)
{
    const uint8_t *b = link.replyBuffer;
    const int got = link.slaveCount;
    if (Link_Settings(link).plcSubtype == 1)
        return got >= 3 && b[0] == ':' && b[got - 2] == '\r' && b[got - 1] == '\n';
    if (got < 2)
        return false;
    const uint8_t function = b[1];
    if (function >= 1 && function <= 6)
        return got == 8;
    if ((function == 15 || function == 16) && got >= 7)
        return got == 9 + b[6];
    return false;
}

// A chunk of a Modbus master's frame: the frame is taken with it unless it is a chunk of
// exactly 14 bytes that leaves the frame short. A request of 14 bytes (a write of 33 to 40
// coils) comes in one such chunk: left untaken it was never answered. A frame that would reach
// 4096 bytes is dropped whole.
void slaveReceive(LinkChannel &link, const uint8_t *bytes, int count)
{
    PlcRequest &r = link.request;
    if (link.slaveCount + count >= LINK_SLAVE_KEEP) {
        const int room = LINK_SLAVE_KEEP - link.slaveCount;
        if (room > 0)
            std::memcpy(link.replyBuffer + link.slaveCount, bytes, size_t(room));
        r.frameIndex = 0;
        r.receivedLength = 0;
        r.replyLength[0] = 0;
        link.slaveCount = 0;
        return;
    }
    std::memcpy(link.replyBuffer + link.slaveCount, bytes, size_t(count));
    link.slaveCount = uint16_t(link.slaveCount + count);
    if (count == kShortChunk && !masterFrameWhole(link))
        return;
    r.receivedLength = link.slaveCount;
    link.slaveCount = 0;
    __atomic_store_n(&link.state.slaveFramePending, uint8_t(1), __ATOMIC_RELEASE);
}

// How the link takes what its line receives.
enum class Receive { Dropped, FromPc, PlcAnswer, Slave, Whole, Reply };

Receive receiveMode(const LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    if (isType(s, 0, 0))
        return Receive::Dropped;  // the panel's serial download receiver: the simulator has none
    if (transparentPort(s))
        return Receive::FromPc;
    if (transparentPort(Link_Settings(Link_Other(link))) && link.state.passState == 3)
        return Receive::PlcAnswer;
    if (link.state.slaveMode)
        return Receive::Slave;
    if (isType(s, 2, 1) || (s.plcType == 4 && (s.plcSubtype == 5 || s.plcSubtype == 6)))
        return Receive::Whole;
    return Receive::Reply;
}

// Frame n passes the checks of its kind.
bool frameFits(const PlcRequest &r, int n, int longest, bool emptyAllowed)
{
    if (n >= TVN_MAX_FRAMES)
        return false;
    const int offset = r.frameOffset[n];
    const int length = r.frameLength[n];
    return offset <= TVN_MAX_FRAME_OFFSET && length <= longest && (emptyAllowed || length > 0) &&
           offset + length <= TVN_SEND_BUFFER_SIZE;
}

void copyFrame(LinkChannel &link, int n)
{
    const PlcRequest &r = link.request;
    link.transmitLength = r.frameLength[n];
    std::memcpy(link.transmit, link.sendBuffer + r.frameOffset[n], link.transmitLength);
}

}  // namespace

// Frame n of a write-type (kind 2) or read (kind 1) request, after the checks of its kind.
static void sendFrame(LinkChannel &link, uint8_t kind)
{
    PlcRequest &r = link.request;
    const int n = r.frameIndex;
    const bool read = kind == 1;
    if (n >= TVN_FRAME_INDEX_DONE ||
        !frameFits(r, n, read ? LINK_READ_FRAME_MAX : LINK_TRANSMIT_SIZE, read)) {
        Link_ResetRequest(link);
        return;
    }
    r.writeReplyAwaited = read ? 0 : 1;
    r.readReplyAwaited = read ? 1 : 0;
    copyFrame(link, n);
    link.state.frameKind = kind;
    Link_WriteFrame(link);
}

void Link_ResetRequest(LinkChannel &link)
{
    PlcRequest &r = link.request;
    r.writeReplyAwaited = 0;
    r.readReplyAwaited = 0;
    r.busy = 0;
    r.waitTimer = 0;
    r.timeouts = 0;
    r.replyLength[0] = 0;
    r.receivedLength = 0;
    r.restartReply = 0;
    r.frameIndex = 0;
    r.replyComplete = 0;
    r.handshakeNeeded = 0;
    link.state.frameKind = 0;
    link.state.splitPending = 0;
    link.state.groupRead = 0;
    Link_HistoryReadEnded(link);
    Link_DataTransQueue(link).count = 0;
}

void Link_SendCurrentFrame(LinkChannel &link)
{
    sendFrame(link, 2);
}

void Link_SendReadFrame(LinkChannel &link)
{
    if (link.request.replyLength[0] == 0)
        return;
    sendFrame(link, 1);
}

void Link_SendSlaveReply(LinkChannel &link)
{
    PlcRequest &r = link.request;
    if (r.frameLength[0] > LINK_SLAVE_REPLY_MAX)
        r.frameLength[0] = LINK_SLAVE_REPLY_MAX;
    link.transmitLength = r.frameLength[0];
    std::memcpy(link.transmit, link.sendBuffer, link.transmitLength);
    link.state.frameKind = 2;
    Link_WriteFrame(link);
}

void Link_ForwardFromOther(LinkChannel &link)
{
    const LinkChannel &other = Link_Other(link);
    int n = other.request.receivedLength;
    if (n > LINK_PASS_KEEP)
        n = LINK_PASS_KEEP;
    std::memcpy(link.transmit, other.replyBuffer, size_t(n));
    link.transmitLength = uint16_t(n);
    link.state.frameKind = 1;
    Link_WriteFrame(link);
}

void Link_WriteFrame(LinkChannel &link)
{
    PlcRequest &r = link.request;
    LinkChannel &other = Link_Other(link);
    ++link.state.framesSent;
    // The bookkeeping comes before the bytes go out, so that a reply that arrives at once finds
    // the frame counted and the new-reply flag set.
    if (link.state.passState == 2) {
        link.state.passState = 3;
        r.receivedLength = 0;
        r.writeReplyAwaited = 1;
        r.readReplyAwaited = 0;
        r.waitTimer = 0;
        r.replyComplete = 0;
    } else if (other.state.passState == 6) {
        r.receivedLength = 0;
        other.state.passState = 0;
        PlcRequest &o = other.request;
        o.receivedLength = 0;
        other.state.frameKind = 0;
        o.waitTimer = 0;
        o.restartReply = 0;
        o.frameIndex = 0;
        o.replyLength[0] = 0;
        o.timeouts = 0;
        o.writeReplyAwaited = 0;
        o.readReplyAwaited = 0;
        o.replyComplete = 0;
    } else {
        ++r.frameIndex;
        r.receivedLength = 0;
        r.replyComplete = 0;
        r.restartReply = 1;
        r.waitTimer = 0;
        if (link.state.frameKind == 1)
            r.readReplyAwaited = 1;
        else
            r.writeReplyAwaited = 1;
        if (replyLengthAt(r, r.frameIndex) == 0) {
            r.restartReply = 0;
            r.waitTimer = 0;
            r.receivedLength = 0;
            link.state.frameKind = 0;
            r.timeouts = 0;
            r.writeReplyAwaited = 0;
            r.readReplyAwaited = 0;
            r.replyComplete = 0;
        }
    }
    Link_PortWrite(link, link.transmit, link.transmitLength);
}

void Link_OnReceive(LinkChannel &link, const uint8_t *bytes, int count)
{
    if (!bytes || count <= 0)
        return;
    if (count > SERIAL_CHUNK_BYTES)
        count = SERIAL_CHUNK_BYTES;
    LinkChannel &other = Link_Other(link);
    PlcRequest &r = link.request;
    switch (receiveMode(link)) {
    case Receive::Dropped: return;
    case Receive::FromPc:
        // The panel knows no protocol passing through it, so it cannot tell whether a chunk of
        // 14 bytes ends a message: each chunk (a read ends after a pause on the line) is handed
        // on, or a message or answer of exactly 14 bytes would never reach the other side.
        if (link.number == 1) {
            appendHeld(link, bytes, count, LINK_PASS_KEEP);
            if (r.receivedLength < LINK_PASS_KEEP)
                other.state.passState = 1;
        } else if (other.state.passState == 0) {
            if (r.receivedLength >= LINK_PASS_KEEP)
                r.receivedLength = 0;
            appendHeld(link, bytes, count, LINK_PASS_KEEP);
            other.state.passState = 1;
        }
        return;
    case Receive::PlcAnswer:
        appendHeld(link, bytes, count, LINK_PASS_KEEP);
        link.state.passState = 5;
        return;
    case Receive::Slave: slaveReceive(link, bytes, count); return;
    case Receive::Whole:
        // The link task decides when such a reply is over.
        if (r.restartReply) {
            r.receivedLength = 0;
            r.restartReply = 0;
        }
        appendHeld(link, bytes, count, LINK_REPLY_KEEP);
        return;
    case Receive::Reply: plcReply(link, bytes, count); return;
    }
}

void Com1_OnReceive(const uint8_t *bytes, int count)
{
    Link_OnReceive(Com1_Link, bytes, count);
}

void Com2_OnReceive(const uint8_t *bytes, int count)
{
    Link_OnReceive(Com2_Link, bytes, count);
}
