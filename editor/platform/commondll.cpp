#include "commondll.h"

#include "plcregistertable.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace {

// One register as the functions judge it: from a protocol table of ours (compilable) or from
// the serial driver catalogue (checked only).
struct ResolvedRegister
{
    PlcRegisterDef def{};
    bool allowBit = false;
    bool allowWord = false;
    bool compilable = false;
};

ResolvedRegister fromTable(const PlcRegisterDef &def)
{
    ResolvedRegister r;
    r.def = def;
    r.allowBit = def.kind == PlcRegKind::Bit || def.kind == PlcRegKind::BitInWord;
    r.allowWord = !r.allowBit;
    r.compilable = true;
    return r;
}

ResolvedRegister fromCatalog(const CatalogRegister &reg)
{
    ResolvedRegister r;
    r.def = PlcRegisterDef{nullptr, 0, PlcRegKind::Word, reg.radix, int32_t(reg.minValue),
                           int32_t(std::min<int64_t>(reg.maxValue, INT32_MAX)), 0, 1, false, 0};
    // A register in neither kind list is taken as fitting both.
    r.allowBit = reg.bit || !reg.word;
    r.allowWord = reg.word || !reg.bit;
    return r;
}

std::string fieldText(const char *field)
{
    return std::string(field, strnlen(field, 32));
}

bool putField(char *field, const std::string &text)
{
    std::memset(field, 0, 32);
    if (text.size() > 31)
        return false;
    std::memcpy(field, text.data(), text.size());
    return true;
}

// Finds the register named exactly (letter case ignored) in the device's protocol. Gives 1,
// or 9 for a protocol the library does not know, 3 for a name the protocol lacks.
int resolveByName(const CommonDllAddrArg &arg, const std::string &name, ResolvedRegister *out,
                  std::string *canonical)
{
    if (const PlcProtocolDef *protocol = PlcRegisterTable::findProtocol(arg.protocol)) {
        const PlcRegisterDef *def = PlcRegisterTable::findRegister(*protocol, name);
        if (!def)
            return kAddrFormatError;
        *out = fromTable(*def);
        *canonical = def->name;
        return kAddrValid;
    }
    std::vector<CatalogRegister> regs;
    if (!PlcRegisterTable::loadCatalogRegisters(arg.manufacturer, arg.protocol, &regs))
        return kAddrNoProtocol;
    for (const CatalogRegister &reg : regs) {
        std::vector<std::string> one{reg.name};
        if (reg.name.size() == name.size() && PlcRegisterTable::matchRegisterPrefix(one, name) == 0) {
            *out = fromCatalog(reg);
            *canonical = reg.name;
            return kAddrValid;
        }
    }
    return kAddrFormatError;
}

// Splits a register part ("D100") at the longest register name that begins it.
int resolveByText(const CommonDllAddrArg &arg, const std::string &text, ResolvedRegister *out,
                  std::string *canonical, std::string *number)
{
    std::vector<std::string> names;
    std::vector<ResolvedRegister> regs;
    if (const PlcProtocolDef *protocol = PlcRegisterTable::findProtocol(arg.protocol)) {
        for (int i = 0; i < protocol->registerCount; ++i) {
            names.emplace_back(protocol->registers[i].name);
            regs.push_back(fromTable(protocol->registers[i]));
        }
    } else {
        std::vector<CatalogRegister> catalog;
        if (!PlcRegisterTable::loadCatalogRegisters(arg.manufacturer, arg.protocol, &catalog))
            return kAddrNoProtocol;
        for (const CatalogRegister &reg : catalog) {
            names.push_back(reg.name);
            regs.push_back(fromCatalog(reg));
        }
    }
    const int index = PlcRegisterTable::matchRegisterPrefix(names, text);
    if (index < 0)
        return kAddrFormatError;
    *out = regs[size_t(index)];
    *canonical = names[size_t(index)];
    *number = text.substr(names[size_t(index)].size());
    return kAddrValid;
}

int judge(const ResolvedRegister &reg, const std::string &number, int kindPlus1, int64_t *value)
{
    if (kindPlus1 == 1 && !reg.allowBit)
        return kAddrKindMismatch;
    if (kindPlus1 == 2 && !reg.allowWord)
        return kAddrKindMismatch;
    if (kindPlus1 != 1 && kindPlus1 != 2)
        return kAddrFormatError;
    if (number.size() > 31)
        return kAddrFormatError;
    int64_t v = 0;
    const int code = PlcRegisterTable::parseNumber(reg.def, number, &v);
    if (code == kAddrValid && value)
        *value = v;
    return code;
}

// The register of a compilable address, with its value; false for anything else.
bool resolveCompilable(const CommonDllAddrArg &arg, const CommonDllAddrRecord &rec, const PlcRegisterDef **def,
                       int64_t *value)
{
    const PlcProtocolDef *protocol = PlcRegisterTable::findProtocol(arg.protocol);
    if (!protocol)
        return false;
    const PlcRegisterDef *reg = PlcRegisterTable::findRegister(*protocol, fieldText(rec.registerName));
    if (!reg)
        return false;
    int64_t v = 0;
    if (PlcRegisterTable::parseNumber(*reg, fieldText(rec.number), &v) != kAddrValid)
        return false;
    *def = reg;
    *value = v;
    return true;
}

// Units of the register (bits, words or 32-bit registers) that a block of maxRwLen bytes
// holds.
int64_t blockLimit(const PlcRegisterDef &reg, int maxRwLen)
{
    const int64_t bytes = std::max(maxRwLen, 1);
    switch (reg.kind) {
    case PlcRegKind::Bit:
    case PlcRegKind::BitInWord:
        return bytes * 8;
    case PlcRegKind::Word:
        return std::max<int64_t>(bytes / 2, 1);
    case PlcRegKind::DWord:
        return std::max<int64_t>(bytes / 4, 1);
    }
    return 1;
}

// The most units of the register that one read request of the protocol's driver carries, so
// that no polled block is one the driver refuses (it builds no frame for a count its frame
// cannot hold, and the panel then reads nothing and reports nothing):
// - Modbus RTU (Tessmar, Sorvik): function 3 reads at most 125 registers, 250 data bytes
//   (62 of the four-byte registers); function 1 at most 2000 coils,
//   read from the start of the byte or 16-coil group of the first bit.
// - FX computer link (Pellinore): a two-character count and a reply of at most 1024 bytes
//   at four characters a word (eight a 32-bit counter); contacts are read eight a byte of
//   the count.
// - FX programming port (Quillon, Rastrel): a two-character byte count, 255 bytes; bit reads
//   widen to whole words.
int64_t driverReadLimit(const PlcProtocolDef &protocol, const PlcRegisterDef &reg)
{
    const std::string driver = protocol.driver;
    const bool bits = reg.kind == PlcRegKind::Bit || reg.kind == PlcRegKind::BitInWord;
    const int64_t bitLimit = 1984; // whole groups of 16 below 2000 coils and 255 bytes
    if (driver == "Tessmar" || driver == "Sorvik")
        return bits ? bitLimit : reg.kind == PlcRegKind::DWord ? 62 : 125;
    if (driver == "Pellinore") {
        if (reg.area == 'C' || reg.area == 'T')
            return 248;
        return bits ? bitLimit : reg.kind == PlcRegKind::DWord ? 127 : 254;
    }
    return bits ? bitLimit : reg.kind == PlcRegKind::DWord ? 63 : 127;
}

// One run of consecutive elements [first, end) of one register and station.
struct ElementRun
{
    const UsedAddrEntry *record;
    int64_t first;
    int64_t end;
};

} // namespace

int checkStrAddr(CommonDllAddrArg arg, int kindPlus1, CommonDllAddrRecord *answer)
{
    ResolvedRegister reg;
    std::string name, number;
    const int found = resolveByText(arg, arg.registerText, &reg, &name, &number);
    if (found != kAddrValid)
        return found;
    const int code = judge(reg, number, kindPlus1, nullptr);
    if (code != kAddrValid || !answer)
        return code;
    if (!putField(answer->registerName, name) || !putField(answer->number, number))
        return kAddrFormatError;
    answer->length = 1;
    answer->tail = 1;
    return kAddrValid;
}

int checkAddrCorrect(CommonDllAddrArg arg, CommonDllAddrRecord rec, int kindPlus1)
{
    ResolvedRegister reg;
    std::string name;
    const int found = resolveByName(arg, fieldText(rec.registerName), &reg, &name);
    if (found != kAddrValid)
        return found;
    return judge(reg, fieldText(rec.number), kindPlus1, nullptr);
}

bool getConVertNameFromReg(CommonDllAddrArg arg, CommonDllAddrRecord rec, unsigned char *code)
{
    const PlcProtocolDef *protocol = PlcRegisterTable::findProtocol(arg.protocol);
    if (!protocol || !code)
        return false;
    const PlcRegisterDef *reg = PlcRegisterTable::findRegister(*protocol, fieldText(rec.registerName));
    if (!reg)
        return false;
    *code = static_cast<unsigned char>(reg->area);
    return true;
}

bool addrStringToInt(CommonDllAddrArg arg, CommonDllAddrRecord rec, UsedAddrEntry *result)
{
    const PlcRegisterDef *reg = nullptr;
    int64_t value = 0;
    if (!result || !resolveCompilable(arg, rec, &reg, &value))
        return false;
    result->offset = static_cast<uint32_t>(PlcRegisterTable::elementOf(*reg, value));
    return true;
}

bool addrsMutilCopy(CommonDllAddrArg arg, CommonDllAddrRecord first, std::vector<CommonDllAddrRecord> *out,
                    int step, int count)
{
    if (!out)
        return false;
    ResolvedRegister reg;
    std::string name;
    if (resolveByName(arg, fieldText(first.registerName), &reg, &name) != kAddrValid)
        return false;
    int64_t value = 0;
    if (PlcRegisterTable::parseNumber(reg.def, fieldText(first.number), &value) != kAddrValid)
        return false;
    const int64_t lo = PlcRegisterTable::minOf(reg.def);
    const int64_t hi = PlcRegisterTable::maxOf(reg.def);
    for (int i = 1; i <= count; ++i) {
        const int64_t next = std::clamp(value + int64_t(i) * step, lo, hi);
        CommonDllAddrRecord rec = first;
        putField(rec.registerName, name);
        putField(rec.number, PlcRegisterTable::formatNumber(reg.def, next));
        rec.tail = 1;
        out->push_back(rec);
    }
    return true;
}

bool sortOutAddrList(const CommonDllAddrArg &arg, const std::vector<UsedAddrEntry> &in,
                     std::vector<UsedAddrEntry> &out, int maxRwLen, int /*flags*/,
                     std::vector<UsedAddrEntry> *refused)
{
    // The register index is the position in the device's register list, which the serial
    // driver catalogue writes in the order of the protocol's table.
    const PlcProtocolDef *protocol = PlcRegisterTable::findProtocol(arg.protocol);
    std::map<std::pair<uint16_t, uint32_t>, std::vector<const UsedAddrEntry *>> groups;
    for (const UsedAddrEntry &rec : in)
        groups[{rec.registerIndex, rec.station}].push_back(&rec);

    bool allPlaced = !in.empty();
    auto refuse = [&](const UsedAddrEntry &rec) {
        allPlaced = false;
        if (refused)
            refused->push_back(rec);
    };

    for (auto &[key, recs] : groups) {
        const PlcRegisterDef *reg = protocol && key.first < protocol->registerCount
            ? &protocol->registers[key.first] : nullptr;
        if (!reg) {
            // A register the library cannot judge: no driver rule tells how to poll it.
            for (const UsedAddrEntry *rec : recs)
                refuse(*rec);
            continue;
        }
        // Elements of one unit: two for the counters that the computer link numbers
        // 1000 + 2 x counter.
        const int64_t scale = std::max<int32_t>(reg->elementScale, 1);
        const int64_t limit = std::min(blockLimit(*reg, maxRwLen), driverReadLimit(*protocol, *reg));
        const int64_t low = PlcRegisterTable::elementOf(*reg, PlcRegisterTable::minOf(*reg));
        const int64_t high = PlcRegisterTable::elementOf(*reg, PlcRegisterTable::maxOf(*reg)) + scale - 1;
        const int64_t split = reg->blockSplit;

        // Every address by the elements it covers, cut where the driver changes its base: a
        // block on both sides would be read from one base, partly from the wrong registers.
        // An address that runs past the register's range names registers that do not exist.
        std::vector<ElementRun> runs;
        for (const UsedAddrEntry *rec : recs) {
            const int64_t first = rec->offset;
            const int64_t end = first + std::max<int64_t>(rec->length, 1) * scale;
            if (first < low || end - 1 > high) {
                refuse(*rec);
                continue;
            }
            if (split > first && split < end) {
                runs.push_back({rec, first, split});
                runs.push_back({rec, split, end});
            } else {
                runs.push_back({rec, first, end});
            }
        }
        std::stable_sort(runs.begin(), runs.end(),
                         [](const ElementRun &a, const ElementRun &b) { return a.first < b.first; });

        auto emit = [&](const ElementRun &block) {
            // A run longer than a block is polled in several blocks.
            for (int64_t s = block.first; s < block.end; s += limit * scale) {
                UsedAddrEntry polled = *block.record;
                polled.offset = uint32_t(s);
                const int64_t elements = std::min(limit * scale, block.end - s);
                polled.length = uint32_t((elements + scale - 1) / scale);
                out.push_back(polled);
            }
        };
        auto upper = [&](int64_t element) { return split > 0 && element >= split; };
        bool open = false;
        ElementRun block{};
        for (const ElementRun &run : runs) {
            if (open && upper(run.first) == upper(block.first)
                && std::max(block.end, run.end) - block.first <= limit * scale) {
                block.end = std::max(block.end, run.end);
                continue;
            }
            if (open)
                emit(block);
            block = run;
            open = true;
        }
        if (open)
            emit(block);
    }
    return allPlaced && !out.empty();
}
