#include "linkdriver.h"

#include "linkelements.h"
#include "linkrequests.h"
#include "memoryareas.h"
#include "simconfig.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace {

struct ProtocolRow {
    uint8_t type;
    uint8_t subtype;
    const char *name;
};

// The libraries the system delivers are Tessmar, Pellinore, Quillon, Rastrel and Sorvik; the
// other names are loaded when a library of that name stands in the driver folder. Names are
// file names and so case-sensitive.
constexpr ProtocolRow kProtocols[] = {
    {1, 0, "Modbus_ASCII"}, {1, 1, "Modbus_ASCII_Slaver"}, {1, 2, "Modbus_RTU"},
    {1, 3, "Modbus_RTU_Slaver"}, {1, 4, "Modbus_Eb"},
    {2, 0, "Siemens_S7_200"}, {2, 1, "Siemens_S7_300_MPI"},
    {3, 0, "PANASONIC_FP"}, {3, 1, "PANASONIC_NTL"},
    {4, 0, "Mitsubishi_Fx1n"}, {4, 1, "Mitsubishi_Fx1s"}, {4, 2, "Rastrel"}, {4, 3, "Quillon"},
    {4, 4, "Pellinore"}, {4, 5, "Mitsubishi_Q00J"}, {4, 6, "Mitsubishi_QC24N"},
    {4, 7, "Mitsubishi_Fx3G"}, {4, 8, "Mitsubishi_Fx5U"},
    {5, 0, "FATEK_FB"},
    {6, 0, "Hollysys"},
    {7, 0, "DELTA_DVP"}, {7, 1, "DELTA_ES"}, {7, 2, "DELTA_AS"},
    {8, 0, "OMRON_CP1H"}, {8, 1, "OMRON_CPM"},
    {9, 0, "Vigor"}, {9, 1, "Vigor"}, {9, 2, "Vigor_VH"}, {9, 3, "Vigor_VS"},
    {10, 0, "Sorvik"}, {10, 1, "Sorvik"}, {10, 2, "Sorvik_XD"}, {10, 3, "Sorvik_XL"},
    {11, 0, "Fuji_NB"},
    {12, 0, "Haiwell"}, {12, 1, "Haiwell"},
    {13, 0, "KV"}, {13, 1, "KV1000"}, {13, 2, "KV3000"},
    {14, 0, "LG"}, {14, 1, "LG_K10S1"}, {14, 2, "LG_K120S"}, {14, 3, "LG"}, {14, 4, "LG_K300S"},
    {14, 5, "LG"}, {14, 6, "LG"}, {14, 7, "LG"}, {14, 8, "LG_XGB_CNET"},
    {15, 0, "Emerson"}, {15, 1, "Emerson"},
    {16, 0, "Yuanda_X"},
    {17, 0, "Emerson"},
    {18, 0, "Rastrel"}, {18, 1, "Quillon"}, {18, 2, "Pellinore"},
    {19, 0, "Powtran_ASCII"},
    {20, 0, "Rastrel"},
    {21, 0, "QUANQIAO"},
    {22, 0, "HUIXIANG"},
    {23, 0, "XIKONG"},
    {24, 0, "Rastrel"}, {24, 1, "Quillon"}, {24, 2, "Quillon"},
    {25, 0, "Rastrel"}, {25, 1, "Rastrel"},
    {26, 0, "AIBUS"},
    {27, 0, "Tessmar"},
    {28, 0, "Tessmar"},
    {29, 0, "Rastrel"}, {29, 1, "Quillon"}, {29, 2, "Sorvik"},
};

// One loaded library per protocol name; its lock keeps calls from both links apart, because a
// driver keeps the pointers its getter gave it for the whole call.
struct LoadedDriver {
    const char *name;
    void *handle;
    DriverEntry entry;
    std::mutex *lock;
};

constexpr int kMaxLoaded = 64;
LoadedDriver g_loaded[kMaxLoaded];
int g_loadedCount = 0;
std::mutex g_loadLock;
std::mutex g_callLocks[kMaxLoaded];

const LoadedDriver *loadDriver(const char *name, const char *path)
{
    std::lock_guard<std::mutex> lk(g_loadLock);
    for (int i = 0; i < g_loadedCount; ++i)
        if (std::strcmp(g_loaded[i].name, name) == 0)
            return &g_loaded[i];
    if (g_loadedCount >= kMaxLoaded)
        return nullptr;
    void *handle = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;  // tried again on the next request: the library may appear later
    auto entry = reinterpret_cast<DriverEntry>(::dlsym(handle, "DllFun"));
    if (!entry) {
        ::dlclose(handle);
        return nullptr;
    }
    LoadedDriver &d = g_loaded[g_loadedCount];
    d = LoadedDriver{name, handle, entry, &g_callLocks[g_loadedCount]};
    ++g_loadedCount;
    return &d;
}

void fill(LinkChannel &link, uint8_t **sendBuffer, PlcRequest **request, uint8_t **replyBuffer,
          BatchRequest **batch, void **areaB, void **areaW, void **areaZ)
{
    if (sendBuffer)
        *sendBuffer = link.sendBuffer;
    if (request)
        *request = &link.request;
    if (replyBuffer)
        *replyBuffer = link.replyBuffer;
    if (batch)
        *batch = &Link_Batch;
    if (areaB)
        *areaB = LocalBit;
    if (areaW)
        *areaW = LocalWord;
    if (areaZ)
        *areaZ = RWIWord;
}

bool stationSkipped(const LinkChannel &link)
{
    const uint16_t mask = Memory_ReadWord('W', Link_SkippedRegister(link));
    const StationBlock &stations = Link_Stations(link);
    const unsigned want = Link_StationBase(link) + link.request.station;
    for (int i = 0; i < LINK_STATIONS; ++i)
        if ((mask >> i & 1) && uint16_t(stations.stations[i]) == want)
            return true;
    return false;
}

// The Modbus driver of types 27 and 28 moves words in two orders. Of replies it turns the
// registers of some word reads (its screen and trend reads of D, its unpacking 99) into
// little-endian words and hands every other one on in the wire's order; of writes it sends the
// words of a multi-word write of D as they are given and every other write's words high byte
// first from little-endian words. The panel takes the words of these types in the wire's order,
// as their class says, and every writer gives its link little-endian words, so those two are
// turned here, on the way to and from the driver, and nowhere else. Bits in D words stay as the
// driver leaves them, read bit by bit from the low byte.
constexpr uint16_t kUnpackSwappedWords = 99;

bool wordsTurnedByDriver(const LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    return s.plcType == 27 || s.plcType == 28;
}

void swapBytePairs(uint8_t *b, int bytes)
{
    for (int i = 0; i + 1 < bytes; i += 2)
        std::swap(b[i], b[i + 1]);
}

void writeWordsInWireOrder(LinkChannel &link)
{
    PlcRequest &r = link.request;
    if (!wordsTurnedByDriver(link) || r.operation != REQ_WRITE || r.area != 'D' || r.count < 2)
        return;
    const int bytes = 2 * int(r.count);
    swapBytePairs(r.writeData, bytes < int(sizeof r.writeData) ? bytes : int(sizeof r.writeData));
}

void replyWordsInWireOrder(LinkChannel &link)
{
    const PlcRequest &r = link.request;
    if (!wordsTurnedByDriver(link) || !r.replyOk || r.unpackMode != kUnpackSwappedWords ||
        Link_AreaKind(r.area) != AREA_KIND_WORD || r.frameIndex < 1 || r.frameIndex >= 100)
        return;
    const int n = r.replyDataCount[r.frameIndex];
    swapBytePairs(link.replyBuffer, n < int(sizeof link.replyBuffer) ? n : int(sizeof link.replyBuffer));
}

}  // namespace

const char *PlcDriver_ProtocolName(int plcType, int subtype)
{
    for (const ProtocolRow &r : kProtocols)
        if (r.type == plcType && r.subtype == subtype)
            return r.name;
    return nullptr;
}

bool PlcDriver_SpeaksModbus(int plcType, int subtype)
{
    const char *name = PlcDriver_ProtocolName(plcType, subtype);
    return name && (std::strcmp(name, "Tessmar") == 0 || std::strncmp(name, "Sorvik", 6) == 0 ||
                    std::strncmp(name, "Modbus_", 7) == 0);
}

int Link_ReadUnitsPerFrame(int linkNumber, uint8_t area)
{
    if (linkNumber != 1 && linkNumber != 2)
        return 0;
    const LinkSettings &s = linkNumber == 1 ? Com1_Settings : Com2_Settings;
    int units = s.blockLength;
    if (PlcDriver_SpeaksModbus(s.plcType, s.plcSubtype)) {
        const int unitBytes = Link_FourByteModbusArea(s.plcType, area) ? 4 : 2;
        if (units > MODBUS_MAX_READ_BYTES / unitBytes)
            units = MODBUS_MAX_READ_BYTES / unitBytes;
    }
    return units;
}

void PlcDriver_GetDllPath(int link, char *path, size_t size)
{
    if (!path || size == 0)
        return;
    path[0] = '\0';
    // The older online builds take COM1's PLC type and subtype for every path.
    const bool com2 = link != 0 && !SimConfig_IsOlderOnline(g_simConfig);
    const LinkSettings &s = com2 ? Com2_Settings : Com1_Settings;
    const char *name = PlcDriver_ProtocolName(s.plcType, s.plcSubtype);
    if (!name)
        return;
    char folder[4096];
    if (!::getcwd(folder, sizeof folder))
        return;
    const int n = std::snprintf(path, size, "%s/PlcDll/%s.so", folder, name);
    if (n < 0 || size_t(n) >= size)
        path[0] = '\0';
}

void Link_CallDriver(LinkChannel &link)
{
    if (link.request.operation != REQ_CHECK_REPLY)
        link.state.namedAddress = link.request.address;
    if (stationSkipped(link)) {
        link.request.replyLength[0] = 0;
        link.request.frameIndex = TVN_FRAME_INDEX_DONE;
        return;
    }
    // An offline build loads no driver: its requests keep 0 frames and nothing is sent. The
    // older online builds speak a protocol on COM1 only: their COM2 sends nothing either.
    if (!g_simConfig.online || Link_Settings(link).plcType == 0)
        return;
    if (link.number == 2 && SimConfig_IsOlderOnline(g_simConfig))
        return;
    Link_SplitAtUpperBlock(link);
    char path[4200];
    PlcDriver_GetDllPath(link.number == 1 ? 0 : 1, path, sizeof path);
    if (!path[0])
        return;
    const LinkSettings &s = Link_Settings(link);
    const LoadedDriver *d = loadDriver(PlcDriver_ProtocolName(s.plcType, s.plcSubtype), path);
    if (!d)
        return;
    const bool check = link.request.operation == REQ_CHECK_REPLY;
    if (!check)
        writeWordsInWireOrder(link);
    // The driver reads every element the request names, whatever rule of its device it keeps;
    // the request keeps its own count for the values taken from the reply.
    const uint16_t count = link.request.count;
    if (!check)
        link.request.count = Link_DriverReadCount(s.plcType, s.plcSubtype, link.request.area,
                                                  link.request.operation, link.request.address,
                                                  count);
    {
        std::lock_guard<std::mutex> lk(*d->lock);
        d->entry(link.number == 1 ? Com1_GetDriverBuffers : Com2_GetDriverBuffers);
    }
    link.request.count = count;
    if (check)
        replyWordsInWireOrder(link);
}

void Com1_CallDriver()
{
    Link_CallDriver(Com1_Link);
}

void Com2_CallDriver()
{
    Link_CallDriver(Com2_Link);
}

void Com1_GetDriverBuffers(uint8_t **sendBuffer, PlcRequest **request, uint8_t **replyBuffer,
                           BatchRequest **batch, void **areaB, void **areaW, void **areaZ)
{
    fill(Com1_Link, sendBuffer, request, replyBuffer, batch, areaB, areaW, areaZ);
}

void Com2_GetDriverBuffers(uint8_t **sendBuffer, PlcRequest **request, uint8_t **replyBuffer,
                           BatchRequest **batch, void **areaB, void **areaW, void **areaZ)
{
    fill(Com2_Link, sendBuffer, request, replyBuffer, batch, areaB, areaW, areaZ);
}
