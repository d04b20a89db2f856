/*
 * Keeps PLC elements in a fixed hash table and plays the driver's part for an offline link.
 * OfflinePlc_Answer takes writes straight into the table and turns reads into frames with no bytes
 * to send; OfflinePlc_FrameSent then fills the reply buffer for the frame just counted and marks
 * the reply complete, so the later reply check has only to report success. Reads and writes of
 * elements pass through the helpers read and write, which refuse links the table does not serve.
 * Replies are laid out in the byte order of the link's PLC type, while the table itself holds
 * plain 16-bit values.
 */
#include "offlineplc.h"

#include "debugprintf.h"
#include "linkelements.h"
#include "linkstate.h"
#include "linktask.h"
#include "simconfig.h"
#include "valueconv.h"

#include <cstring>

namespace {

// Open addressing over a table a third larger than the elements kept, so that a probe stays
// short when the memory is full.
constexpr uint32_t kCells = 16384;
// A power of two makes kCells - 1 a mask of ones: 16383 keeps the low 14 bits, and a probe at the
// last cell steps on to cell 0.
static_assert((kCells & (kCells - 1)) == 0, "the probe masks with the table size");
// With at most 12288 of 16384 cells used, at least 4096 stay free, so a search for an absent
// element ends at a free cell.
static_assert(uint32_t(OFFLINE_PLC_ELEMENTS) < kCells, "room for the probes");

// Link, area and address together form the key. The used mark is kept apart from the value because
// a stored 0 is a real element.
struct Cell {
    uint32_t address;
    uint8_t link;
    uint8_t area;
    uint8_t used;
    uint16_t value;
};

Cell g_cells[kCells];
int g_used = 0;
// Keeps the message about full memory to one until OfflinePlc_Clear.
bool g_fullSaid = false;

uint32_t slotOf(uint8_t link, uint8_t area, uint32_t address)
{
    uint32_t h = address * 2654435761u;
    h ^= uint32_t(area) * 40503u + uint32_t(link) * 977u;
    // The mask keeps only low bits, so the upper bits are folded down first to let them influence
    // the slot too.
    return (h ^ (h >> 15)) & (kCells - 1);
}

// The cell of the element, or the free cell where it would go; nullptr when neither is found.
Cell *find(uint8_t link, uint8_t area, uint32_t address)
{
    uint32_t i = slotOf(link, area, address);
    // Linear probing: on a collision the next cell is tried. Stopping at the first free cell is
    // right only because cells are never freed singly; removing one element would cut off those
    // stored beyond it.
    for (uint32_t probes = 0; probes < kCells; ++probes, i = (i + 1) & (kCells - 1)) {
        Cell &c = g_cells[i];
        if (!c.used || (c.link == link && c.area == area && c.address == address))
            return &c;
    }
    return nullptr;
}

uint16_t read(uint8_t link, uint8_t area, uint32_t address)
{
    if (!OfflinePlc_Holds(link))
        return 0;
    const Cell *c = find(link, area, address);
    // A free cell means the element was never written. Reading does not claim it, so polling
    // unknown addresses uses up no room.
    return c && c->used ? c->value : 0;
}

bool write(uint8_t link, uint8_t area, uint32_t address, uint16_t value)
{
    if (!OfflinePlc_Holds(link))
        return false;
    Cell *c = find(link, area, address);
    // Only a new element needs room. When the memory is full, elements already kept can still be
    // changed. Writing 0 to a new address claims a cell as well.
    if (c && !c->used) {
        if (g_used >= OFFLINE_PLC_ELEMENTS) {
            if (!g_fullSaid)
                Debug_Printf("offline PLC memory full: %c%u not kept\r\n", char(area), unsigned(address));
            g_fullSaid = true;
            return false;
        }
        *c = Cell{address, link, area, 1, 0};
        ++g_used;
    }
    if (!c)
        return false;
    c->value = value;
    return true;
}

const LinkSettings &settingsOf(uint8_t link)
{
    return link == 2 ? Com2_Settings : Com1_Settings;
}

bool highWordFirst(uint8_t link)
{
    const LinkSettings &s = settingsOf(link);
    return s.plcType == 2 || (s.plcType == 1 && s.plcSubtype == 4);
}

// The words a reply to one read frame carries, as a driver's frame of a batch read carries at
// most what its word count can name.
constexpr int kBatchFrameWords = 100;
constexpr int kReplyWords = 512;

void noFrames(PlcRequest &r)
{
    // replyLength[0] is the number of frames whose replies are due; the length of reply k sits at
    // k + 1. Zero here means a write leaves nothing to wait for.
    r.replyLength[0] = 0;
    r.frameLength[0] = 0;
    r.frameIndex = 0;
}

// Frame k of a read: nothing to send, a reply to wait for (its length is known once it is
// unpacked).
void readFrame(PlcRequest &r, int k)
{
    r.frameOffset[k] = 0;
    r.frameLength[k] = 0;
    // A placeholder that keeps the reply expected; OfflinePlc_FrameSent puts the real byte count
    // in its place.
    r.replyLength[k + 1] = 1;
    r.replyDataOffset[k + 1] = 0;
    r.replyDataCount[k + 1] = 0;
}

void buildRead(LinkChannel &link)
{
    PlcRequest &r = link.request;
    r.unpackMode = 0;
    r.frameIndex = 0;
    if (r.operation != REQ_BATCH_READ) {
        readFrame(r, 0);
        r.replyLength[0] = 1;
        return;
    }
    int frames = 0;
    // A batch read of 250 words from address 1000 makes three frames: 100 words at 1000, 100 at
    // 1100 and 50 at 1200. Each frame keeps its own address and count, from which its reply is
    // built later.
    for (int done = 0; done < r.count && frames < TVN_MAX_ADDRESSED_FRAMES; ++frames) {
        const int words = r.count - done < kBatchFrameWords ? r.count - done : kBatchFrameWords;
        readFrame(r, frames);
        r.frameAddress[frames] = int32_t(uint32_t(r.address) + uint32_t(done));
        r.frameWordCount[frames] = uint8_t(words);
        done += words;
    }
    r.replyLength[0] = uint16_t(frames);
}

int wordReply(uint8_t link, uint8_t area, uint32_t first, int words, uint8_t *out)
{
    if (words > kReplyWords)
        words = kReplyWords;
    for (int k = 0; k < words; ++k)
        OfflinePlc_ReplyWord(link, area, first + uint32_t(k), out + 2 * k);
    // The length is in bytes, two for each word, after the cut to kReplyWords.
    return 2 * words;
}

// The bits of a bit read, least significant first, from where the link's replies to such a read
// begin; a data transmission's read of bytes carries its bits from the source address on.
int bitReply(LinkChannel &link, uint8_t *out)
{
    const PlcRequest &r = link.request;
    constexpr int kBits = 8 * kReplyWords * 2;
    // Cleared first because the loops below only set bits; an old reply would otherwise show
    // through.
    std::memset(out, 0, kBits / 8);
    int bits = 0;
    if (link.state.itemRead) {
        // With address 10 and count 2, bits 10 to 25 are read; element 13 lands in bit 3 of the
        // first byte.
        bits = 8 * r.count < kBits ? 8 * r.count : kBits;
        for (int i = 0; i < bits; ++i)
            if (read(link.number, r.area, uint32_t(r.address) + uint32_t(i)))
                out[i / 8] = uint8_t(out[i / 8] | 1u << (i % 8));
    } else {
        uint32_t address;
        // The link engine maps each reply bit to its element, and the reply ends at the first
        // offset it gives no address for.
        for (; bits < kBits && Link_BitAtReplyOffset(link, bits, &address); ++bits)
            if (read(link.number, r.area, address))
                out[bits / 8] = uint8_t(out[bits / 8] | 1u << (bits % 8));
    }
    // Rounded up to whole bytes, 9 bits taking 2. With no bits the reply is still one zero byte.
    return bits > 0 ? (bits + 7) / 8 : 1;
}

}  // namespace

bool OfflinePlc_InUse()
{
    return !g_simConfig.online;
}

bool OfflinePlc_Holds(uint8_t link)
{
    return (link == 1 || link == 2) && OfflinePlc_InUse();
}

void OfflinePlc_Clear()
{
    std::memset(g_cells, 0, sizeof g_cells);
    g_used = 0;
    // Lets the message about full memory appear again for the new contents.
    g_fullSaid = false;
}

void OfflinePlc_TakeRequest(uint8_t link, const PlcRequest &request)
{
    if (request.operation != REQ_WRITE && request.operation != REQ_WRITE_WORDS)
        return;
    const uint32_t first = uint32_t(request.address);
    // The area's kind, not the operation, decides how the value is taken: a bit area uses bitValue
    // even for a word write. Areas of neither kind are ignored.
    if (Link_AreaKind(request.area) == AREA_KIND_BIT) {
        OfflinePlc_WriteBit(link, request.area, first, request.bitValue != 0.0 ? 1 : 0);
        return;
    }
    if (Link_AreaKind(request.area) != AREA_KIND_WORD)
        return;
    const int words = request.count < TVN_WRITE_DATA_SIZE / 2 ? request.count : TVN_WRITE_DATA_SIZE / 2;
    // Write data arrives low byte first: 0x34, 0x12 is stored as 0x1234.
    for (int k = 0; k < words; ++k)
        OfflinePlc_WriteWord(link, request.area, first + uint32_t(k),
                             uint16_t(request.writeData[2 * k] | request.writeData[2 * k + 1] << 8));
}

void OfflinePlc_TakeBatch(uint8_t link, const BatchRequest &batch)
{
    // The batch header is high byte first, so 0x01, 0x2C means 300 words, whereas the data below
    // is low byte first.
    const int words = batch.batchCount[0] << 8 | batch.batchCount[1];
    const uint32_t first = uint32_t(batch.batchAddress[0]) << 24 | uint32_t(batch.batchAddress[1]) << 16 |
                           uint32_t(batch.batchAddress[2]) << 8 | batch.batchAddress[3];
    if (Link_AreaKind(batch.batchArea) != AREA_KIND_WORD)
        return;
    for (int k = 0; k < words; ++k)
        OfflinePlc_WriteWord(link, batch.batchArea, first + uint32_t(k),
                             uint16_t(batch.batchData[2 * k] | batch.batchData[2 * k + 1] << 8));
}

void OfflinePlc_Answer(LinkChannel &link)
{
    PlcRequest &r = link.request;
    if (r.operation == REQ_CHECK_REPLY) {
        r.replyOk = 1;  // the reply was unpacked when its frame went out
        return;
    }
    if (Link_IsReadOperation(r.operation)) {
        buildRead(link);
        return;
    }
    // A batch write's words lie in the shared Link_Batch, not in the request, and are taken from
    // there at this call.
    if (r.operation == REQ_BATCH_WRITE)
        OfflinePlc_TakeBatch(link.number, Link_Batch);
    else
        OfflinePlc_TakeRequest(link.number, r);
    noFrames(r);
}

void OfflinePlc_FrameSent(LinkChannel &link)
{
    PlcRequest &r = link.request;
    // frameIndex has already moved past the sent frame, so 1 means frame 0. The tests below leave
    // the link untouched when no read reply is awaited or the frame is not one of those built.
    const int k = r.frameIndex - 1;  // the frame just sent
    if (!OfflinePlc_Holds(link.number) || r.readReplyAwaited != 1 || k < 0 || k >= r.replyLength[0])
        return;
    int bytes;
    // A batch frame answers with its own part of the range; the other reads have a single frame
    // and answer from the request's address and count.
    if (r.operation == REQ_BATCH_READ && k < TVN_MAX_ADDRESSED_FRAMES)
        bytes = wordReply(link.number, r.area, uint32_t(r.frameAddress[k]), r.frameWordCount[k],
                          link.replyBuffer);
    else if (Link_AreaKind(r.area) == AREA_KIND_BIT)
        bytes = bitReply(link, link.replyBuffer);
    else
        bytes = wordReply(link.number, r.area, uint32_t(r.address), r.count, link.replyBuffer);
    r.replyLength[k + 1] = uint16_t(bytes);
    r.replyDataCount[k + 1] = uint16_t(bytes);
    r.receivedLength = uint16_t(bytes);
    r.restartReply = 0;
    // Comes last, once the buffer and its lengths describe the whole reply.
    Link_MarkReplyComplete(link);
}

uint8_t OfflinePlc_ReadBit(uint8_t link, uint8_t area, uint32_t address)
{
    return read(link, area, address) != 0 ? 1 : 0;
}

uint16_t OfflinePlc_ReadWord(uint8_t link, uint8_t area, uint32_t address)
{
    return read(link, area, address);
}

bool OfflinePlc_WriteBit(uint8_t link, uint8_t area, uint32_t address, uint8_t value)
{
    return write(link, area, address, value != 0 ? 1 : 0);
}

bool OfflinePlc_WriteWord(uint8_t link, uint8_t area, uint32_t address, uint16_t value)
{
    return write(link, area, address, value);
}

void OfflinePlc_Read32Words(uint8_t link, uint8_t area, uint32_t address, uint16_t *low,
                            uint16_t *high)
{
    const uint16_t first = read(link, area, address), second = read(link, area, address + 1);
    // With 0x0001 at the address and 0x0002 after it, the value is 0x00020001 normally and
    // 0x00010002 for a type that puts the high word first.
    const bool swapped = highWordFirst(link);
    *low = swapped ? second : first;
    *high = swapped ? first : second;
}

void OfflinePlc_ReplyWord(uint8_t link, uint8_t area, uint32_t address, uint8_t out[2])
{
    const uint16_t w = read(link, area, address);
    const LinkSettings &s = settingsOf(link);
    const bool lowFirst = Plc_ByteOrder(s.plcType, s.plcSubtype) == PlcByteOrder::LowByteFirst;
    // 0x1234 goes out as 34 12 for a low-byte-first PLC and as 12 34 otherwise.
    out[0] = uint8_t(lowFirst ? w : w >> 8);
    out[1] = uint8_t(lowFirst ? w >> 8 : w);
}
