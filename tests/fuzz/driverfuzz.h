// The layout of a driver fuzz input, shared by the target and the seed writer: which driver
// and link, the request as the host fills it (or, with the raw flag, the whole request record),
// the batch record's header and data, then one reply per frame, each a 16-bit length and its
// bytes.
#ifndef TVN_DRIVERFUZZ_H
#define TVN_DRIVERFUZZ_H

#include "fuzzinput.h"
#include "plccontract.h"

#include <cstring>

inline constexpr const char *kFuzzDrivers[] = {"Tessmar", "Sorvik", "Pellinore", "Quillon", "Rastrel"};
inline constexpr int kFuzzDriverCount = int(sizeof kFuzzDrivers / sizeof kFuzzDrivers[0]);

enum : uint8_t { kFuzzLink2 = 1, kFuzzRawRequest = 2 };

// The fields the host sets before a build.
struct FuzzRequestFields {
    uint8_t area = 0;
    uint8_t station = 0;
    int32_t address = 0;
    uint16_t count = 0;
    uint8_t operation = 0;
    double bitValue = 0;
    uint8_t writeData[TVN_WRITE_DATA_SIZE] = {};
    uint16_t linkUnpackMode = 0;
};

inline void readRequestFields(FuzzInput &in, FuzzRequestFields &f)
{
    f.area = in.u8();
    f.station = in.u8();
    f.address = int32_t(in.u32());
    f.count = in.u16();
    f.operation = in.u8();
    f.bitValue = in.f64();
    in.into(f.writeData, sizeof f.writeData);
    f.linkUnpackMode = in.u16();
}

inline void writeRequestFields(FuzzInputWriter &out, const FuzzRequestFields &f)
{
    out.u8(f.area);
    out.u8(f.station);
    out.u32(uint32_t(f.address));
    out.u16(f.count);
    out.u8(f.operation);
    out.f64(f.bitValue);
    out.bytes(f.writeData, sizeof f.writeData);
    out.u16(f.linkUnpackMode);
}

// The batch record's nine header bytes as they stand in the record, then a block of data.
inline void readBatch(FuzzInput &in, BatchRequest &b)
{
    std::memset(&b, 0, sizeof b);
    in.into(&b, offsetof(BatchRequest, batchData));
    const std::vector<uint8_t> data = in.bytes(in.u32());
    if (!data.empty())
        std::memcpy(b.batchData, data.data(), data.size() < sizeof b.batchData ? data.size() : sizeof b.batchData);
}

inline void writeBatch(FuzzInputWriter &out, const BatchRequest &b, size_t dataBytes)
{
    out.bytes(&b, offsetof(BatchRequest, batchData));
    out.u32(uint32_t(dataBytes));
    out.bytes(b.batchData, dataBytes);
}

#endif
