#include "offlineplc.h"

#include "debugprintf.h"
#include "linkelements.h"
#include "linkstate.h"
#include "simconfig.h"
#include "valueconv.h"

#include <cstring>

namespace {

// Open addressing over a table a third larger than the elements kept, so that a probe stays
// short when the memory is full.
constexpr uint32_t kCells = 16384;
static_assert((kCells & (kCells - 1)) == 0, "the probe masks with the table size");
static_assert(uint32_t(OFFLINE_PLC_ELEMENTS) < kCells, "room for the probes");

struct Cell {
    uint32_t address;
    uint8_t link;
    uint8_t area;
    uint8_t used;
    uint16_t value;
};

Cell g_cells[kCells];
int g_used = 0;
bool g_fullSaid = false;

uint32_t slotOf(uint8_t link, uint8_t area, uint32_t address)
{
    uint32_t h = address * 2654435761u;
    h ^= uint32_t(area) * 40503u + uint32_t(link) * 977u;
    return (h ^ (h >> 15)) & (kCells - 1);
}

// The cell of the element, or the free cell where it would go; nullptr when neither is found.
Cell *find(uint8_t link, uint8_t area, uint32_t address)
{
    uint32_t i = slotOf(link, area, address);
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
    return c && c->used ? c->value : 0;
}

bool write(uint8_t link, uint8_t area, uint32_t address, uint16_t value)
{
    if (!OfflinePlc_Holds(link))
        return false;
    Cell *c = find(link, area, address);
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
    g_fullSaid = false;
}

void OfflinePlc_TakeRequest(uint8_t link, const PlcRequest &request)
{
    if (request.operation != REQ_WRITE && request.operation != REQ_WRITE_WORDS)
        return;
    const uint32_t first = uint32_t(request.address);
    if (Link_AreaKind(request.area) == AREA_KIND_BIT) {
        OfflinePlc_WriteBit(link, request.area, first, request.bitValue != 0.0 ? 1 : 0);
        return;
    }
    if (Link_AreaKind(request.area) != AREA_KIND_WORD)
        return;
    const int words = request.count < TVN_WRITE_DATA_SIZE / 2 ? request.count : TVN_WRITE_DATA_SIZE / 2;
    for (int k = 0; k < words; ++k)
        OfflinePlc_WriteWord(link, request.area, first + uint32_t(k),
                             uint16_t(request.writeData[2 * k] | request.writeData[2 * k + 1] << 8));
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
    const bool swapped = highWordFirst(link);
    *low = swapped ? second : first;
    *high = swapped ? first : second;
}

void OfflinePlc_ReplyWord(uint8_t link, uint8_t area, uint32_t address, uint8_t out[2])
{
    const uint16_t w = read(link, area, address);
    const LinkSettings &s = settingsOf(link);
    const bool lowFirst = Plc_ByteOrder(s.plcType, s.plcSubtype) == PlcByteOrder::LowByteFirst;
    out[0] = uint8_t(lowFirst ? w : w >> 8);
    out[1] = uint8_t(lowFirst ? w >> 8 : w);
}
