#ifndef PLCREGISTERTABLE_H
#define PLCREGISTERTABLE_H

#include <cstdint>
#include <string>
#include <vector>

// The registers of each PLC protocol that a driver of ours speaks, written from the drivers'
// address maps: what the user types ("D", "D_BIT", "32CV"), the area letter that the panel hands
// to the driver, the radix and range of the typed number, and how the number becomes the
// element number that the driver receives.
enum class PlcRegKind {
    Bit,       // one bit per element
    Word,      // one 16-bit word per element
    BitInWord, // number "w.bb": bit bb (0..15) of word w; element w x 16 + bb
    DWord      // one 32-bit register per element (a word address)
};

struct PlcRegisterDef
{
    const char *name;
    char area;
    PlcRegKind kind;
    int radix;            // 8, 10 or 16; for BitInWord the radix of the word part
    int32_t minValue;     // range of the typed number (for BitInWord: of the word part)
    int32_t maxValue;
    int32_t elementAdd;   // element = elementAdd + elementScale x value
    int32_t elementScale;
    bool decimalDigits;   // the driver writes the typed digits unchanged: the element is the
                          // digits read as decimal, although they are checked in their radix
    int32_t blockSplit;   // first element of a second range that the driver addresses apart;
                          // a polled block never spans it (0: none)
};

struct PlcProtocolDef
{
    const char *manufacturer;
    const char *protocol;
    const char *driver;   // the driver library the panel loads for it
    int plcType;          // brand and protocol index of the compiled link block
    int plcSubtype;
    const PlcRegisterDef *registers;
    int registerCount;
};

// A register of a protocol that only the serial driver catalogue describes: it can be
// checked, never compiled.
struct CatalogRegister
{
    std::string name;
    bool bit = false;
    bool word = false;
    int radix = 10;
    int64_t minValue = 0;
    int64_t maxValue = INT32_MAX;
};

class PlcRegisterTable
{
public:
    // By protocol name, ignoring letter case; null for a protocol without a driver of ours.
    static const PlcProtocolDef *findProtocol(const std::string &protocol);
    static std::vector<const PlcProtocolDef *> protocols();

    // By register name, ignoring letter case; null when the protocol has no such register.
    static const PlcRegisterDef *findRegister(const PlcProtocolDef &protocol, const std::string &name);
    // Whether the protocol's driver writes the register. Some areas are read only over a link
    // (the inputs of the FX computer link and the Sorvik map, the FX file registers): the
    // driver builds no frame for a write there, so a writer on them would write nothing.
    static bool writesRegister(const PlcProtocolDef &protocol, const PlcRegisterDef &reg);

    // The longest register name that begins the text, ignoring letter case; -1 when none.
    static int matchRegisterPrefix(const std::vector<std::string> &names, const std::string &text);

    // Reads a typed number of the register. Gives 1 and the value (BitInWord: w x 16 + bb),
    // or the check code that refuses it (3 bad character, 5 out of range, 8 empty).
    static int parseNumber(const PlcRegisterDef &reg, const std::string &text, int64_t *value);
    // The element number the driver receives for a value that parseNumber accepted.
    static int32_t elementOf(const PlcRegisterDef &reg, int64_t value);
    // The typed form of a value ("17" octal, "10.05").
    static std::string formatNumber(const PlcRegisterDef &reg, int64_t value);
    // Bounds of the value that parseNumber gives.
    static int64_t minOf(const PlcRegisterDef &reg);
    static int64_t maxOf(const PlcRegisterDef &reg);

    // Reads the register lists of the protocol's driver in the manufacturer's folder of the
    // serial driver catalogue ("Link/serial" of the current folder); false when there is no
    // such driver.
    static bool loadCatalogRegisters(const std::string &manufacturer, const std::string &protocol,
                                     std::vector<CatalogRegister> *out);
    // Reads a number in a radix, digits only; false on any other character or an overflow.
    static bool parseDigits(const std::string &text, int radix, int64_t *value);
};

#endif
