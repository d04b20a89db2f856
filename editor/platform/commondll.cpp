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
bool resolveCompilable(const CommonDllAddrArg &arg, const CommonDllAddrRec &rec, const PlcRegisterDef **def,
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

int64_t blockLimit(const PlcRegisterDef *reg, int maxRwLen)
{
    const int64_t bytes = std::max(maxRwLen, 1);
    if (!reg)
        return std::max<int64_t>(bytes / 2, 1);
    switch (reg->kind) {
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

} // namespace

int checkStrAddr(CommonDllAddrArg arg, int kindPlus1, CommonDllAddrRec *answer)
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

int checkAddrCorrect(CommonDllAddrArg arg, CommonDllAddrRec rec, int kindPlus1)
{
    ResolvedRegister reg;
    std::string name;
    const int found = resolveByName(arg, fieldText(rec.registerName), &reg, &name);
    if (found != kAddrValid)
        return found;
    return judge(reg, fieldText(rec.number), kindPlus1, nullptr);
}

bool getConVertNameFromReg(CommonDllAddrArg arg, CommonDllAddrRec rec, unsigned char *code)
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

bool addrStringToInt(CommonDllAddrArg arg, CommonDllAddrRec rec, UsedAddrRecord *result)
{
    const PlcRegisterDef *reg = nullptr;
    int64_t value = 0;
    if (!result || !resolveCompilable(arg, rec, &reg, &value))
        return false;
    result->offset = static_cast<uint32_t>(PlcRegisterTable::elementOf(*reg, value));
    return true;
}

bool addrsMutilCopy(CommonDllAddrArg arg, CommonDllAddrRec first, std::vector<CommonDllAddrRec> *out,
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
        CommonDllAddrRec rec = first;
        putField(rec.registerName, name);
        putField(rec.number, PlcRegisterTable::formatNumber(reg.def, next));
        rec.tail = 1;
        out->push_back(rec);
    }
    return true;
}

bool sortOutAddrList(const CommonDllAddrArg &arg, const std::vector<UsedAddrRecord> &in,
                     std::vector<UsedAddrRecord> &out, int maxRwLen, int /*flags*/)
{
    // The register index is the position in the device's register list, which the serial
    // driver catalogue writes in the order of the protocol's table.
    const PlcProtocolDef *protocol = PlcRegisterTable::findProtocol(arg.protocol);
    std::map<std::pair<uint16_t, uint32_t>, std::vector<UsedAddrRecord>> groups;
    for (const UsedAddrRecord &rec : in)
        groups[{rec.registerIndex, rec.station}].push_back(rec);

    for (auto &[key, recs] : groups) {
        const PlcRegisterDef *reg = protocol && key.first < protocol->registerCount
            ? &protocol->registers[key.first] : nullptr;
        const int64_t limit = blockLimit(reg, maxRwLen);
        const int64_t split = reg ? reg->blockSplit : 0;
        std::sort(recs.begin(), recs.end(),
                  [](const UsedAddrRecord &a, const UsedAddrRecord &b) { return a.offset < b.offset; });

        auto emit = [&](const UsedAddrRecord &head, int64_t start, int64_t end) {
            // A single address longer than a block is polled in several blocks.
            for (int64_t s = start; s < end; s += limit) {
                UsedAddrRecord block = head;
                block.offset = uint32_t(s);
                block.length = uint32_t(std::min(limit, end - s));
                out.push_back(block);
            }
        };
        const UsedAddrRecord *head = nullptr;
        int64_t start = 0, end = 0;
        for (const UsedAddrRecord &rec : recs) {
            const int64_t a = rec.offset;
            const int64_t b = a + std::max<int64_t>(rec.length, 1);
            const bool sameSide = split <= 0 || ((start < split) == (a < split));
            if (head && sameSide && b - start <= limit) {
                end = std::max(end, b);
                continue;
            }
            if (head)
                emit(*head, start, end);
            head = &rec;
            start = a;
            end = b;
        }
        if (head)
            emit(*head, start, end);
    }
    return !out.empty();
}
