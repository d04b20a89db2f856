/*
 * Maps a typed PLC address to a number and back, using constant register tables, one row per
 * register. A caller picks a protocol by name and then a register, by exact name or as the longest
 * name that begins a text. parseNumber turns the digits into a value, elementOf turns that value
 * into an element number, and formatNumber spells the value again. minOf and maxOf give limits on
 * the same scale as that value, so callers can step and clamp it directly. A protocol without a
 * table here can still have its registers read from the serial driver catalogue, with names,
 * kinds, radix and range but no area letter or element rule.
 */
#include "plcregistertable.h"

#include "serialdrivercatalog.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

using K = PlcRegKind;

// Modbus RTU with the Tessmar map: coils and holding registers are two spaces, so bit and word
// bases may overlap. 32-bit registers start at element 200.
const PlcRegisterDef kTessmar[] = {
    {"X", 'X', K::Bit, 10, 0, 9999, 0, 1, false, 0},
    {"Y", 'Y', K::Bit, 10, 0, 19999, 0, 1, false, 0},
    {"M", 'M', K::Bit, 10, 0, 19999, 0, 1, false, 0},
    {"H", 'H', K::Bit, 10, 0, 10511, 0, 1, false, 0},
    {"C", 'C', K::Bit, 10, 0, 255, 0, 1, false, 0},
    {"T", 'T', K::Bit, 10, 0, 255, 0, 1, false, 0},
    {"D", 'D', K::Word, 10, 0, 8191, 0, 1, false, 0},
    {"D_BIT", 'K', K::BitInWord, 10, 0, 8191, 0, 1, false, 0},
    {"IW", 'i', K::Word, 10, 0, 511, 0, 1, false, 0},
    {"QW", 'O', K::Word, 10, 0, 511, 0, 1, false, 0},
    {"SD", 'v', K::Word, 10, 0, 7, 0, 1, false, 0},
    {"SN", 'n', K::Word, 10, 0, 199, 0, 1, false, 0},
    {"CV", 'c', K::Word, 10, 0, 199, 0, 1, false, 0},
    {"TV", 't', K::Word, 10, 0, 255, 0, 1, false, 0},
    {"32CV", 'N', K::DWord, 10, 200, 255, 0, 1, false, 0},
};

// Modbus RTU with the Sorvik map: X and Y are numbered in octal; M, D and R change their base
// at element 8000, so a polled block stays on one side of it.
const PlcRegisterDef kSorvik[] = {
    {"X", 'X', K::Bit, 8, 0, 01777, 0, 1, false, 0},
    {"Y", 'Y', K::Bit, 8, 0, 01777, 0, 1, false, 0},
    {"M", 'M', K::Bit, 10, 0, 8511, 0, 1, false, 8000},
    {"S", 'H', K::Bit, 10, 0, 1023, 0, 1, false, 0},
    {"T", 'T', K::Bit, 10, 0, 639, 0, 1, false, 0},
    {"C", 'C', K::Bit, 10, 0, 639, 0, 1, false, 0},
    {"D", 'D', K::Word, 10, 0, 8511, 0, 1, false, 8000},
    {"R", 'R', K::Word, 10, 0, 8511, 0, 1, false, 8000},
    {"ED", 'N', K::Word, 10, 0, 1023, 0, 1, false, 0},
    {"CV", 'c', K::Word, 10, 0, 639, 0, 1, false, 0},
    {"TV", 't', K::Word, 10, 0, 639, 0, 1, false, 0},
};

// FX computer link: device names carry the typed digits, so X and Y (octal on the PLC) pass
// their digits unchanged; 32-bit counters are elements 1000 + 2 x counter.
const PlcRegisterDef kPellinore[] = {
    {"X", 'X', K::Bit, 8, 0, 0377, 0, 1, true, 0},
    {"Y", 'Y', K::Bit, 8, 0, 0377, 0, 1, true, 0},
    {"M", 'M', K::Bit, 10, 0, 7679, 0, 1, false, 0},
    {"SM", 'H', K::Bit, 10, 8000, 8511, 0, 1, false, 0},
    {"S", 'K', K::Bit, 10, 0, 999, 0, 1, false, 0},
    {"T", 'T', K::Bit, 10, 0, 255, 0, 1, false, 0},
    {"C", 'C', K::Bit, 10, 0, 255, 0, 1, false, 0},
    {"D", 'D', K::Word, 10, 0, 7999, 0, 1, false, 0},
    {"SD", 'N', K::Word, 10, 8000, 8511, 0, 1, false, 0},
    {"R", 'R', K::Word, 10, 0, 32767, 0, 1, false, 0},
    {"TV", 't', K::Word, 10, 0, 255, 0, 1, false, 0},
    {"CV", 'c', K::Word, 10, 0, 199, 0, 1, false, 0},
    {"32CV", 'c', K::DWord, 10, 200, 255, 1000, 2, false, 0},
};

// FX3U programming port: byte addresses computed from bit and element numbers, X and Y read
// in octal; special relays and registers from 8000 and 32-bit counters from 200 are areas of
// their own that start at element 0.
const PlcRegisterDef kQuillon[] = {
    {"X", 'X', K::Bit, 8, 0, 0377, 0, 1, false, 0},
    {"Y", 'Y', K::Bit, 8, 0, 0377, 0, 1, false, 0},
    {"M", 'M', K::Bit, 10, 0, 7679, 0, 1, false, 0},
    {"SM", 'H', K::Bit, 10, 8000, 8511, -8000, 1, false, 0},
    {"S", 'K', K::Bit, 10, 0, 999, 0, 1, false, 0},
    {"T", 'T', K::Bit, 10, 0, 511, 0, 1, false, 0},
    {"C", 'C', K::Bit, 10, 0, 255, 0, 1, false, 0},
    {"D", 'D', K::Word, 10, 0, 7999, 0, 1, false, 0},
    {"D_BIT", 'L', K::BitInWord, 10, 0, 7999, 0, 1, false, 0},
    {"SD", 'N', K::Word, 10, 8000, 8511, -8000, 1, false, 256},
    {"R", 'R', K::Word, 10, 0, 32767, 0, 1, false, 0},
    {"CV", 'c', K::Word, 10, 0, 199, 0, 1, false, 0},
    {"TV", 't', K::Word, 10, 0, 511, 0, 1, false, 0},
    {"32CV", 'x', K::DWord, 10, 200, 255, -200, 1, false, 0},
};

// FX2N programming port: as FX3U without file registers and with the smaller areas.
const PlcRegisterDef kRastrel[] = {
    {"X", 'X', K::Bit, 8, 0, 0377, 0, 1, false, 0},
    {"Y", 'Y', K::Bit, 8, 0, 0377, 0, 1, false, 0},
    {"M", 'M', K::Bit, 10, 0, 3071, 0, 1, false, 0},
    {"SM", 'H', K::Bit, 10, 8000, 8255, -8000, 1, false, 0},
    {"S", 'K', K::Bit, 10, 0, 999, 0, 1, false, 0},
    {"T", 'T', K::Bit, 10, 0, 255, 0, 1, false, 0},
    {"C", 'C', K::Bit, 10, 0, 255, 0, 1, false, 0},
    {"D", 'D', K::Word, 10, 0, 7999, 0, 1, false, 0},
    {"D_BIT", 'L', K::BitInWord, 10, 0, 7999, 0, 1, false, 0},
    {"SD", 'N', K::Word, 10, 8000, 8255, -8000, 1, false, 0},
    {"CV", 'c', K::Word, 10, 0, 199, 0, 1, false, 0},
    {"TV", 't', K::Word, 10, 0, 255, 0, 1, false, 0},
    {"32CV", 'x', K::DWord, 10, 200, 255, -200, 1, false, 0},
};

// Takes the row count from the array type, so a row added to a register table is counted without
// another edit. A plain pointer does not compile here.
template <size_t N>
constexpr int countOf(const PlcRegisterDef (&)[N]) { return int(N); }

// The registers each driver reads but never writes, by driver and register name.
struct ReadOnlyRegister
{
    const char *driver;
    const char *name;
};
// Names are compared exactly, so an entry covers one register of the driver and not others that
// begin with the same letter. The key is the driver, not the protocol: the Sorvik X entry holds
// for both Sorvik_XC and Sorvik_XCM.
const ReadOnlyRegister kReadOnly[] = {
    {"Pellinore", "X"},
    {"Pellinore", "R"},
    {"Sorvik", "X"},
};

// Lookups go by the second column. Protocols may share a register table and a driver, as Tessmar
// and Modbus_RTU do. The order of rows inside a register table matters as well, because
// sortOutAddrList takes a stored register index as a position in it.
const PlcProtocolDef kProtocols[] = {
    {"Tessmar", "Tessmar", "Tessmar", 27, 0, kTessmar, countOf(kTessmar)},
    // The generic Modbus RTU entry that new projects start with is served by the Tessmar driver.
    {"MODBUS", "Modbus_RTU", "Tessmar", 27, 0, kTessmar, countOf(kTessmar)},
    {"SORVIK", "Sorvik_XC", "Sorvik", 10, 0, kSorvik, countOf(kSorvik)},
    {"SORVIK", "Sorvik_XCM", "Sorvik", 10, 1, kSorvik, countOf(kSorvik)},
    {"MITSUBISHI", "Rastrel", "Rastrel", 4, 2, kRastrel, countOf(kRastrel)},
    {"MITSUBISHI", "Quillon", "Quillon", 4, 3, kQuillon, countOf(kQuillon)},
    {"MITSUBISHI", "Pellinore", "Pellinore", 4, 4, kPellinore, countOf(kPellinore)},
};

// Compares whole strings: "D" does not equal "D_BIT", nor the other way round.
bool equalsNoCase(const std::string &a, const char *b)
{
    const size_t n = a.size();
    for (size_t i = 0; i < n; ++i) {
        // The check for the terminator comes first, so a longer a never reads past the end of b.
        // The casts are needed because std::tolower is undefined for negative char values.
        if (b[i] == '\0' || std::tolower(static_cast<unsigned char>(a[i])) !=
                                std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    // All of a has matched; b must end here too, or a is only its beginning.
    return b[n] == '\0';
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Larger than any radix in use, so callers reject a non-digit with the same d >= radix test
    // that rejects an 8 in an octal number.
    return 99;
}

// Writes the value without prefix or leading zeros, in upper-case digits; the digit string limits
// the radix to 16. Example: 15 in radix 8 gives "17".
std::string toRadix(int64_t value, int radix)
{
    // The loop below yields no digits for zero, which would leave an empty number.
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    uint64_t v = negative ? uint64_t(-value) : uint64_t(value);
    std::string digits;
    while (v > 0) {
        // Remainders come lowest digit first, so each one goes in front of those already found.
        digits.insert(digits.begin(), "0123456789ABCDEF"[v % uint64_t(radix)]);
        v /= uint64_t(radix);
    }
    return negative ? "-" + digits : digits;
}

} // namespace

// Ignores letter case. The result points into the constant table, so it stays valid for the whole
// run and must not be freed; null means that no table describes the protocol.
const PlcProtocolDef *PlcRegisterTable::findProtocol(const std::string &protocol)
{
    for (const PlcProtocolDef &p : kProtocols) {
        if (equalsNoCase(protocol, p.protocol))
            return &p;
    }
    return nullptr;
}

std::vector<const PlcProtocolDef *> PlcRegisterTable::protocols()
{
    std::vector<const PlcProtocolDef *> all;
    for (const PlcProtocolDef &p : kProtocols)
        all.push_back(&p);
    return all;
}

const PlcRegisterDef *PlcRegisterTable::findRegister(const PlcProtocolDef &protocol, const std::string &name)
{
    for (int i = 0; i < protocol.registerCount; ++i) {
        if (equalsNoCase(name, protocol.registers[i].name))
            return &protocol.registers[i];
    }
    return nullptr;
}

// A register counts as writable unless it is listed in kReadOnly, so a new read-only register
// needs an entry there.
bool PlcRegisterTable::writesRegister(const PlcProtocolDef &protocol, const PlcRegisterDef &reg)
{
    for (const ReadOnlyRegister &r : kReadOnly) {
        if (std::string(protocol.driver) == r.driver && std::string(reg.name) == r.name)
            return false;
    }
    return true;
}

// Returns the index of the longest name that begins the text, or -1. With both "D" and "D_BIT" in
// the list, "D_BIT100.5" must match the second, or "_BIT100.5" would be left as the number.
int PlcRegisterTable::matchRegisterPrefix(const std::vector<std::string> &names, const std::string &text)
{
    int best = -1;
    size_t bestLength = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string &name = names[i];
        // Skipping names no longer than the best so far makes the result independent of list
        // order, except that the first of two equal names wins.
        if (name.empty() || name.size() <= bestLength || name.size() > text.size())
            continue;
        if (equalsNoCase(text.substr(0, name.size()), name.c_str())) {
            best = int(i);
            bestLength = name.size();
        }
    }
    return best;
}

// Accepts plain digits only: a sign, a blank or an empty text fails. *value is written only on
// success.
bool PlcRegisterTable::parseDigits(const std::string &text, int radix, int64_t *value)
{
    if (text.empty())
        return false;
    int64_t v = 0;
    for (char c : text) {
        const int d = digitValue(c);
        if (d >= radix)
            return false;
        v = v * radix + d;
        // Checked after each digit, so v is at most INT32_MAX before the next multiplication and
        // the 64-bit sum cannot overflow, however long the text is.
        if (v > INT32_MAX)
            return false;
    }
    *value = v;
    return true;
}

// Returns the numbers of CommonDllCheckCode: 1 valid, 3 malformed, 5 out of range, 8 empty.
// Callers compare them with those constants, so both must stay in step. *value is set only with 1.
// For a bit in a word the value is word x 16 + bit: "100.5" gives 1605.
int PlcRegisterTable::parseNumber(const PlcRegisterDef &reg, const std::string &text, int64_t *value)
{
    if (text.empty())
        return 8;
    std::string wordPart = text;
    int64_t bit = 0;
    if (reg.kind == PlcRegKind::BitInWord) {
        // The dot is required: a word number alone does not name a bit.
        const size_t dot = text.find('.');
        if (dot == std::string::npos)
            return 3;
        wordPart = text.substr(0, dot);
        const std::string bitPart = text.substr(dot + 1);
        // The bit is decimal whatever the register's radix, with one or two digits, so "5" and
        // "05" mean the same bit.
        if (bitPart.empty() || bitPart.size() > 2 || !parseDigits(bitPart, 10, &bit))
            return 3;
        if (bit > 15)
            return 5;
    }
    int64_t v = 0;
    if (!parseDigits(wordPart, reg.radix, &v)) {
        // Digits of the radix that only overflow are out of range, anything else is malformed.
        const bool allDigits = !wordPart.empty() &&
            std::all_of(wordPart.begin(), wordPart.end(), [&](char c) { return digitValue(c) < reg.radix; });
        // In an octal register "99" is malformed (3), while a string of sevens too long for 32
        // bits is out of range (5). An empty word part, as in ".5", is malformed.
        return allDigits ? 5 : 3;
    }
    // For a bit in a word the limits count words, so they are compared before the bit is added in.
    if (v < reg.minValue || v > reg.maxValue)
        return 5;
    *value = reg.kind == PlcRegKind::BitInWord ? v * 16 + bit : v;
    return 1;
}

// Expects a value from parseNumber, already within range. The scale applies before the addition:
// Pellinore 32CV 205 becomes 1000 + 2 x 205 = 1410, and Quillon SM 8010 becomes 8010 - 8000 = 10.
int32_t PlcRegisterTable::elementOf(const PlcRegisterDef &reg, int64_t value)
{
    int64_t n = value;
    if (reg.decimalDigits) {
        // The digits as typed (in the register's radix) are the element number, read as decimal.
        int64_t decimal = 0;
        // Octal X17 was parsed to 15; writing it in radix 8 gives "17" again, which read as
        // decimal is element 17.
        parseDigits(toRadix(value, reg.radix), 10, &decimal);
        n = decimal;
    }
    return int32_t(reg.elementAdd + reg.elementScale * n);
}

// Inverse of parseNumber, so stepping the value carries correctly: octal X17 is 15, and 16 is
// spelled "20"; bit address 100.15 is 1615, and 1616 is spelled "101.00".
std::string PlcRegisterTable::formatNumber(const PlcRegisterDef &reg, int64_t value)
{
    if (reg.kind == PlcRegKind::BitInWord) {
        char bits[8];
        // The bit always gets two digits, a spelling parseNumber accepts.
        std::snprintf(bits, sizeof bits, ".%02d", int(value % 16));
        return toRadix(value / 16, reg.radix) + bits;
    }
    return toRadix(value, reg.radix);
}

int64_t PlcRegisterTable::minOf(const PlcRegisterDef &reg)
{
    return reg.kind == PlcRegKind::BitInWord ? int64_t(reg.minValue) * 16 : reg.minValue;
}

// The last bit of the last word: D_BIT with maximum 8191 gives 8191 x 16 + 15 = 131071.
int64_t PlcRegisterTable::maxOf(const PlcRegisterDef &reg)
{
    return reg.kind == PlcRegKind::BitInWord ? int64_t(reg.maxValue) * 16 + 15 : reg.maxValue;
}

// Gives false, with *out untouched, when a name is unusable, the driver is not found or it lists
// no registers. On success the old content of *out is replaced.
bool PlcRegisterTable::loadCatalogRegisters(const std::string &manufacturer, const std::string &protocol,
                                            std::vector<CatalogRegister> *out)
{
    const QString maker = QString::fromStdString(manufacturer);
    const QString name = QString::fromStdString(protocol);
    // Both names come from the project file: they must stay single path components.
    for (const QString &part : {maker, name}) {
        if (part.isEmpty() || part.contains(QLatin1Char('/')) || part.contains(QLatin1Char('\\')) ||
            part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    // The same reader as the editor's driver lists, so both see one catalogue.
    const SerialDriverInfo *driver = nullptr;
    // Looked up under the current directory, so the result depends on where the process runs. This
    // list must outlive driver, which points into it.
    const QVector<SerialDriverInfo> drivers = scanSerialMakerDir(
        QDir::currentPath() + QLatin1Char('/') + QLatin1String(kSerialCatalogDir) + QLatin1Char('/') + maker);
    for (const SerialDriverInfo &candidate : drivers) {
        // This comparison respects letter case, unlike findProtocol.
        if (candidate.DriverFile == name) {
            driver = &candidate;
            break;
        }
    }
    if (!driver || driver->ALL_ADDR_REG.isEmpty())
        return false;
    const QStringList &all = driver->ALL_ADDR_REG;
    const QStringList &bits = driver->BIT_ADDR_REG;
    const QStringList &words = driver->WORT_ADDR_REG;
    const QStringList &radixes = driver->ALL_ADDR_RADIX;
    const QStringList &ranges = driver->ADDR_RANGE;

    out->clear();
    // The name, radix and range lists run in parallel, so i keeps counting over a blank name even
    // though that entry is not added.
    for (int i = 0; i < all.size(); ++i) {
        CatalogRegister reg;
        reg.name = all[i].trimmed().toStdString();
        if (reg.name.empty())
            continue;
        // The kind lists are searched by name, not by position. A register may be in both or in
        // neither.
        reg.bit = bits.contains(all[i].trimmed());
        reg.word = words.contains(all[i].trimmed());
        if (i < radixes.size()) {
            bool ok = false;
            const int radix = radixes[i].trimmed().toInt(&ok);
            // Any other radix, or text that is no number, leaves the default of CatalogRegister.
            // The radix must be settled before the range, which is read with it.
            if (ok && (radix == 2 || radix == 8 || radix == 10 || radix == 16))
                reg.radix = radix;
        }
        // A range text is "min-max" written in the register's radix.
        if (i < ranges.size()) {
            const QStringList bounds = ranges[i].trimmed().split(QLatin1Char('-'));
            int64_t lo = 0, hi = 0;
            // In radix 8 "0-377" gives 0 to 255. Both bounds are stored together or not at all, so
            // a bad text or a reversed range keeps the default limits.
            if (bounds.size() == 2 && parseDigits(bounds[0].trimmed().toStdString(), reg.radix, &lo) &&
                parseDigits(bounds[1].trimmed().toStdString(), reg.radix, &hi) && lo <= hi) {
                reg.minValue = lo;
                reg.maxValue = hi;
            }
        }
        out->push_back(reg);
    }
    return true;
}
