/*
 * Exercises the address library from typed text to polled blocks. Small helpers build the inputs:
 * an argument naming maker and protocol, a record of register and number, and a used-address entry
 * holding an element offset. Typed text is split into a record, a record is turned into an area
 * letter and element, and lists of used entries are sorted into the blocks a driver reads.
 * Expected values come from the shared address map, from the register table, or from case lists
 * written beside the loops. One test writes a catalogue file of its own and moves the process's
 * current folder to it, so the order of its steps matters.
 */
#include "addressmap_table.h"
#include "commondll.h"
#include "plcregistertable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// The third argument is the typed address, such as "D100", and is filled only for checkStrAddr.
// The other calls take the address split up in a CommonDllAddrRecord and leave it empty.
CommonDllAddrArg argOf(const char *manufacturer, const char *protocol, const std::string &reg = std::string())
{
    return CommonDllAddrArg{manufacturer, protocol, reg};
}

CommonDllAddrRecord recOf(const std::string &reg, const std::string &number, int length = 1)
{
    // The zero fill also ends the strings: strncpy below copies at most 31 characters and adds no
    // terminator to a text that long.
    CommonDllAddrRecord rec{};
    rec.length = length;
    rec.station = 1;
    std::strncpy(rec.registerName, reg.c_str(), 31);
    std::strncpy(rec.number, number.c_str(), 31);
    // A value other than zero, so that the copy test can see the field carried over into each
    // copy.
    rec.tail = 1;
    return rec;
}

// Reads at most 32 characters, so a number field left without a terminator does not run on into
// the fields behind it.
std::string numberOf(const CommonDllAddrRecord &rec)
{
    return std::string(rec.number, strnlen(rec.number, 32));
}

// Position of a register in its protocol's list: the register index of a used address.
uint16_t registerIndex(const char *protocol, const char *reg)
{
    const PlcProtocolDef *p = PlcRegisterTable::findProtocol(protocol);
    const PlcRegisterDef *r = p ? PlcRegisterTable::findRegister(*p, reg) : nullptr;
    // The subtraction gives a position because findRegister returns a pointer into the protocol's
    // own registers array. An unknown protocol or register gives 0xFFFF, which the block tests use
    // on purpose for a register the protocol lacks.
    return r ? uint16_t(r - p->registers) : uint16_t(0xFFFF);
}

// Ordinal and station are the same for each entry, so entries of one case differ only in register,
// offset and length, and nothing else can keep two neighbours apart.
UsedAddrEntry usedAt(const char *protocol, const char *reg, uint32_t offset, uint32_t length)
{
    UsedAddrEntry r{};
    r.protocolOrdinal = 1;
    r.registerIndex = registerIndex(protocol, reg);
    r.station = 1;
    r.offset = offset;
    r.length = length;
    r.useCode = 8;
    return r;
}

} // namespace

// Every row of the agreement with the drivers: the area letter and element number that the
// compiled address carries, and that both checks accept the address for its kind.
TEST(CommonDll, AgreementTableWithTheDrivers)
{
    for (const AddressMapRow &row : kAddressMapRows) {
        SCOPED_TRACE(std::string(row.protocol) + " " + row.reg + row.number);
        const CommonDllAddrArg arg = argOf(row.manufacturer, row.protocol);
        const CommonDllAddrRecord rec = recOf(row.reg, row.number);

        unsigned char code = 0;
        ASSERT_TRUE(getConVertNameFromReg(arg, rec, &code));
        EXPECT_EQ(char(code), row.area);
        UsedAddrEntry result{};
        ASSERT_TRUE(addrStringToInt(arg, rec, &result));
        EXPECT_EQ(int32_t(result.offset), row.element);

        // The map counts kinds from 0 and the checks count them from 1: 1 asks for a bit address,
        // 2 for a word address.
        EXPECT_EQ(checkAddrCorrect(arg, rec, row.kind + 1), 1);
        CommonDllAddrRecord answer{};
        // Register and number are joined here and must come back split at the same place, which
        // tests the parser on each register name in the map.
        const CommonDllAddrArg typed = argOf(row.manufacturer, row.protocol, std::string(row.reg) + row.number);
        ASSERT_EQ(checkStrAddr(typed, row.kind + 1, &answer), 1);
        EXPECT_STREQ(answer.registerName, row.reg);
        EXPECT_EQ(numberOf(answer), row.number);
        // Turns the kind round: a row of kind 0 is asked for as 2, a row of kind 1 as 1. Code 6 is
        // the answer for a valid address of the wrong kind.
        EXPECT_EQ(checkStrAddr(typed, (1 - row.kind) + 1, &answer), 6) << "the other kind is refused";

        const PlcProtocolDef *protocol = PlcRegisterTable::findProtocol(row.protocol);
        ASSERT_NE(protocol, nullptr);
        EXPECT_STREQ(protocol->driver, row.driver);
        EXPECT_EQ(protocol->plcType, row.plcType);
        EXPECT_EQ(protocol->plcSubtype, row.plcSubtype);
    }
}

// The table covers every register of every protocol the library compiles, so the drivers'
// tests see each area letter that an address can carry.
TEST(CommonDll, AgreementTableCoversEveryRegister)
{
    const std::vector<const PlcProtocolDef *> protocols = PlcRegisterTable::protocols();
    for (size_t p = 0; p < protocols.size(); ++p) {
        const PlcProtocolDef *protocol = protocols[p];
        // A protocol served by the table of one listed before it (Sorvik_XCM, Modbus_RTU) is
        // covered by that one's rows.
        bool sharedTable = false;
        // Sharing is told by the array's address, not by its contents. Only protocols listed
        // earlier are compared, so the first user of a table is the one that needs rows; two equal
        // but separate arrays would both need them.
        for (size_t q = 0; q < p; ++q)
            sharedTable = sharedTable || protocols[q]->registers == protocol->registers;
        if (sharedTable)
            continue;
        for (int i = 0; i < protocol->registerCount; ++i) {
            bool found = false;
            for (const AddressMapRow &row : kAddressMapRows)
                found = found || (std::string(row.protocol) == protocol->protocol &&
                                  std::string(row.reg) == protocol->registers[i].name);
            // EXPECT rather than ASSERT, so one run lists all the registers that lack a row.
            EXPECT_TRUE(found) << protocol->protocol << " " << protocol->registers[i].name;
        }
    }
}

TEST(CommonDll, CheckCodesOfTypedRegisters)
{
    // The codes used below: 1 accepted, 3 unknown register or malformed number, 5 number out of
    // range, 6 wrong kind, 8 no number after the name, 9 unknown protocol. The last two members
    // are null for a refused text and are read only when the code is 1.
    struct Case { const char *protocol; const char *text; int kindPlus1; int code; const char *reg; const char *number; };
    // Form is judged apart from range. X8 has a digit that octal lacks and gives 3, while X400 is
    // proper octal but too high and gives 5. Likewise D_BIT10.16 names a bit above 15 and gives 5,
    // while D_BIT10.123 has too many bit digits and gives 3. The eleven-digit D number does not
    // fit 32 bits and must still give 5 rather than wrap round to a valid one.
    const Case cases[] = {
        {"Quillon", "D100", 2, 1, "D", "100"},
        {"quillon", "d0100", 2, 1, "D", "0100"},        // names ignore case, digits stay as typed
        {"Tessmar", "CV5", 2, 1, "CV", "5"},            // the longest name wins over "C"
        {"Tessmar", "C5", 1, 1, "C", "5"},
        {"Modbus_RTU", "CV5", 2, 1, "CV", "5"},          // the generic entry uses the Tessmar map
        {"Tessmar", "32CV200", 2, 1, "32CV", "200"},
        {"Tessmar", "32CV199", 2, 5, nullptr, nullptr},
        {"Quillon", "D8000", 2, 5, nullptr, nullptr},
        {"Quillon", "D99999999999", 2, 5, nullptr, nullptr},
        {"Quillon", "D", 2, 8, nullptr, nullptr},
        {"Quillon", "D1A", 2, 3, nullptr, nullptr},
        {"Quillon", "D-1", 2, 3, nullptr, nullptr},
        {"Quillon", "Q5", 2, 3, nullptr, nullptr},       // no such register
        {"Quillon", "X8", 1, 3, nullptr, nullptr},       // octal
        {"Quillon", "X400", 1, 5, nullptr, nullptr},
        {"Quillon", "D100", 1, 6, nullptr, nullptr},
        {"Quillon", "M100", 2, 6, nullptr, nullptr},
        {"Quillon", "D_BIT10.5", 1, 1, "D_BIT", "10.5"},
        {"Quillon", "D_BIT10.16", 1, 5, nullptr, nullptr},
        {"Quillon", "D_BIT10", 1, 3, nullptr, nullptr},
        {"Quillon", "D_BIT10.123", 1, 3, nullptr, nullptr},
        {"Quillon", "D_BIT10.", 1, 3, nullptr, nullptr},
        {"NoSuchProtocol", "D100", 2, 9, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.protocol) + " " + c.text);
        CommonDllAddrRecord answer{};
        // Filled with nonzero bytes so that the check must end its strings itself; on a zeroed
        // record a forgotten terminator would go unnoticed.
        std::memset(&answer, 0x5A, sizeof answer);
        // The maker stays the same for the Tessmar and Modbus_RTU rows too, so for these protocols
        // the result rests on the protocol name.
        ASSERT_EQ(checkStrAddr(argOf("MITSUBISHI", c.protocol, c.text), c.kindPlus1, &answer), c.code);
        if (c.code == 1) {
            EXPECT_STREQ(answer.registerName, c.reg);
            EXPECT_EQ(numberOf(answer), c.number);
        }
    }
}

// The catalogue is looked up below the current folder as Link/serial, then maker, then protocol
// with ".ini". That is why the test builds this tree in a temporary folder and moves there before
// the first check.
TEST(CommonDll, ProtocolsWithoutADriverAreCheckedFromTheCatalogueButNeverCompiled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Link/serial/SIEMENS")));
    QFile ini(dir.path() + QStringLiteral("/Link/serial/SIEMENS/Siemens_S7_200.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The register, radix and range lists run in parallel: the first entry of each belongs to I,
    // which is therefore octal from 0 to 177. The checks below follow from it: I17 passes, I18 has
    // a bad digit, I200 is out of range.
    ini.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CFG><PLC name=\"s7\">"
              "<DriverName>Siemens_S7_200</DriverName>"
              "<BIT_ADDR_REG>I,Q,M</BIT_ADDR_REG><WORT_ADDR_REG>VW,VD</WORT_ADDR_REG>"
              "<ALL_ADDR_REG>I,Q,M,VW,VD</ALL_ADDR_REG><ALL_ADDR_RADIX>8,8,10,10,10</ALL_ADDR_RADIX>"
              "<ADDR_RANGE>0-177,0-177,0-255,0-10238,0-10236</ADDR_RANGE></PLC></CFG>\n");
    // Closing flushes the buffered text, so the library finds the whole file when it opens it by
    // name.
    ini.close();
    // The current folder belongs to the whole process, so the old one is kept to be put back at
    // the end.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    CommonDllAddrRecord answer{};
    EXPECT_EQ(checkStrAddr(argOf("SIEMENS", "Siemens_S7_200", "VW100"), 2, &answer), 1);
    EXPECT_STREQ(answer.registerName, "VW");
    EXPECT_EQ(checkStrAddr(argOf("SIEMENS", "Siemens_S7_200", "VD100"), 2, &answer), 1); // longest match
    EXPECT_STREQ(answer.registerName, "VD");
    EXPECT_EQ(checkStrAddr(argOf("SIEMENS", "Siemens_S7_200", "I17"), 1, &answer), 1);
    EXPECT_EQ(checkStrAddr(argOf("SIEMENS", "Siemens_S7_200", "I18"), 1, &answer), 3);
    EXPECT_EQ(checkStrAddr(argOf("SIEMENS", "Siemens_S7_200", "I200"), 1, &answer), 5);
    EXPECT_EQ(checkStrAddr(argOf("SIEMENS", "Siemens_S7_200", "VW5"), 1, &answer), 6);
    EXPECT_EQ(checkAddrCorrect(argOf("SIEMENS", "Siemens_S7_200"), recOf("M", "3"), 1), 1);
    EXPECT_EQ(checkStrAddr(argOf("SIEMENS", "Siemens_S7_300_MPI", "VW5"), 2, &answer), 9);
    // Names from a project file never leave the catalogue folder.
    EXPECT_EQ(checkStrAddr(argOf("SIEMENS/../SIEMENS", "Siemens_S7_200", "VW5"), 2, &answer), 9);
    // Here the step upwards is in the maker and the slash in the protocol, so both names are
    // tried. The path in the call before would resolve to the file just written, so its 9 means
    // that the name is refused, not that a file is missing.
    EXPECT_EQ(checkStrAddr(argOf("..", "SIEMENS/Siemens_S7_200", "VW5"), 2, &answer), 9);

    unsigned char code = 0;
    UsedAddrEntry result{};
    // The catalogue tells how an address is written, but only a protocol in the register table has
    // an area letter and element to compile to.
    EXPECT_FALSE(getConVertNameFromReg(argOf("SIEMENS", "Siemens_S7_200"), recOf("VW", "100"), &code));
    EXPECT_FALSE(addrStringToInt(argOf("SIEMENS", "Siemens_S7_200"), recOf("VW", "100"), &result));

    std::vector<CommonDllAddrRecord> copies;
    // Copying needs only the radix and range, so it works from the catalogue as well. The copies
    // start one step after the source: octal 6 is followed by 7 and 10.
    ASSERT_TRUE(addrsMutilCopy(argOf("SIEMENS", "Siemens_S7_200"), recOf("I", "6"), &copies, 1, 2));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(numberOf(copies[0]), "7");
    EXPECT_EQ(numberOf(copies[1]), "10");

    QDir::setCurrent(previous);
}

TEST(CommonDll, ConsecutiveAddressesStepInTheRegistersNumbering)
{
    struct Case { const char *protocol; const char *reg; const char *number; int step; std::vector<std::string> expected; };
    // The step is added to the address's value, and the result is written back in the register's
    // own form. D_BIT 2.14 is bit 2 x 16 + 14 = 46; 47 gives 2.15 and 48 gives 3.00, with the bit
    // in two digits. Each source has length 2, yet D100 with step 2 goes to 102 and not 104, so
    // the length does not scale the step.
    const Case cases[] = {
        {"Quillon", "D", "100", 2, {"102", "104", "106"}},
        {"Quillon", "D", "7998", 1, {"7999", "7999", "7999"}},  // held at the end of the range
        {"Quillon", "D", "2", -1, {"1", "0", "0"}},
        {"Quillon", "X", "6", 1, {"7", "10", "11"}},             // octal
        {"Pellinore", "Y", "376", 1, {"377", "377", "377"}},
        {"Quillon", "D_BIT", "2.14", 1, {"2.15", "3.00", "3.01"}},
        {"Quillon", "SD", "8001", 0, {"8001", "8001", "8001"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.protocol) + " " + c.reg + c.number);
        std::vector<CommonDllAddrRecord> out;
        ASSERT_TRUE(addrsMutilCopy(argOf("MITSUBISHI", c.protocol), recOf(c.reg, c.number, 2), &out, c.step, 3));
        ASSERT_EQ(out.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(numberOf(out[i]), c.expected[i]);
            EXPECT_STREQ(out[i].registerName, c.reg);
            EXPECT_EQ(out[i].length, 2);
            EXPECT_EQ(out[i].tail, 1);
        }
    }
    std::vector<CommonDllAddrRecord> out;
    // Only the copies are held at the end of the range; a source that is itself out of range, or
    // names no register, fails and leaves the list empty.
    EXPECT_FALSE(addrsMutilCopy(argOf("MITSUBISHI", "Quillon"), recOf("D", "9000"), &out, 1, 3));
    EXPECT_FALSE(addrsMutilCopy(argOf("MITSUBISHI", "Quillon"), recOf("Q", "1"), &out, 1, 3));
    EXPECT_TRUE(out.empty());
}

TEST(CommonDll, SortedBlocksMergeNeighboursWithinTheReadLength)
{
    // Takes the register index and station directly, unlike usedAt, because these cases also need
    // entries of a second station.
    auto used = [](uint16_t reg, uint32_t station, uint32_t offset, uint32_t length) {
        UsedAddrEntry r{};
        r.protocolOrdinal = 1;
        r.registerIndex = reg;
        r.station = station;
        r.offset = offset;
        r.length = length;
        r.useCode = 8;
        return r;
    };
    const CommonDllAddrArg tessmar = argOf("Tessmar", "Tessmar");
    // Written by hand, so a register inserted ahead of them in the table would shift both and make
    // the cases test something else.
    const uint16_t d = 6, m = 2; // positions of "D" and "M" in the protocol's register list
    std::vector<UsedAddrEntry> out;
    // 64 bytes: blocks of 32 words. D150 does not fit the block from D100.
    ASSERT_TRUE(sortOutAddrList(tessmar, {used(d, 1, 150, 1), used(d, 1, 101, 2), used(d, 1, 100, 1),
                                          used(d, 2, 100, 1)}, out, 64, 0));
    // The input is out of order on purpose. D100 and D101 to D102 join into three words; reaching
    // D150 would take 51, more than 32. The entry of station 2 has the offset of the first block
    // but stays apart.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].offset, 100u);
    EXPECT_EQ(out[0].length, 3u);
    EXPECT_EQ(out[0].station, 1u);
    EXPECT_EQ(out[1].offset, 150u);
    EXPECT_EQ(out[1].length, 1u);
    EXPECT_EQ(out[2].station, 2u);

    // Bits: 32 bytes hold 256 bits.
    out.clear();
    sortOutAddrList(tessmar, {used(m, 1, 0, 1), used(m, 1, 200, 1)}, out, 32, 0);
    ASSERT_EQ(out.size(), 1u);
    // The gap is read along: bits 0 to 200 make 201, which fits in 256, so one read replaces two.
    EXPECT_EQ(out[0].length, 201u);

    // A text of 70 words is polled in blocks of at most 32.
    out.clear();
    sortOutAddrList(tessmar, {used(d, 1, 0, 70)}, out, 64, 0);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2].offset, 64u);
    EXPECT_EQ(out[2].length, 6u);

    // Sorvik addresses its D registers from 8000 on apart: no block spans 7999 and 8000.
    out.clear();
    // Two words would easily fit one read, so only the change of base can part them.
    sortOutAddrList(argOf("SORVIK", "Sorvik_XC"), {used(d, 1, 7999, 1), used(d, 1, 8000, 1)}, out, 64, 0);
    EXPECT_EQ(out.size(), 2u);

    out.clear();
    EXPECT_FALSE(sortOutAddrList(tessmar, {}, out, 64, 0));
}

// Blocks are made from the elements an address covers, not from where it starts: no block
// crosses a place where the driver changes its base, none is longer than one read of the
// driver carries, and an address the driver cannot read is refused, not polled.
TEST(CommonDll, SortedBlocksFollowTheDriversBasesAndLimits)
{
    // The offset is the element, not the number typed: SD8250 of the FX3U appears below as 250.
    // The length counts values of the register, which for a 32-bit counter are two elements each.
    struct Address { const char *reg; uint32_t offset; uint32_t length; };
    struct Block { uint32_t offset; uint32_t length; };
    struct Case
    {
        const char *what;
        const char *maker;
        const char *protocol;
        int maxRwLen;
        std::vector<Address> addresses;
        std::vector<Block> blocks;
        // Counts whole addresses: one that runs past the register's end is refused entirely, not
        // cut down to the part that exists.
        size_t refused;
    };
    // A block ends at the smallest of three limits: the read length asked for, the driver's own
    // maximum, and a change of base. For Modbus, 256 bytes would be 128 words, but 125 is the
    // maximum, so 200 words become 125 and 75. On the programming port two hex characters count up
    // to 255 bytes, hence 127 words. Three 32-bit counters from 1400 cover 1400 to 1405, so 1406
    // follows directly and the block holds four. SM 250 of seven bits ends at 256, one past the
    // last relay, and is refused.
    const Case cases[] = {
        {"Sorvik D7995 of ten words", "SORVIK", "Sorvik_XC", 64, {{"D", 7995, 10}},
         {{7995, 5}, {8000, 5}}, 0},
        {"Sorvik M7990 of twenty bits", "SORVIK", "Sorvik_XC", 24, {{"M", 7990, 20}},
         {{7990, 10}, {8000, 10}}, 0},
        {"Sorvik R7999 of two words", "SORVIK", "Sorvik_XCM", 64, {{"R", 7999, 2}},
         {{7999, 1}, {8000, 1}}, 0},
        {"Sorvik neighbours on both sides stay apart", "SORVIK", "Sorvik_XC", 64,
         {{"D", 7990, 5}, {"D", 8003, 2}, {"D", 7996, 4}}, {{7990, 10}, {8003, 2}}, 0},
        {"Sorvik neighbours above 8000 merge", "SORVIK", "Sorvik_XC", 64,
         {{"D", 8005, 1}, {"D", 8000, 3}}, {{8000, 6}}, 0},
        {"FX3U SD8250 of ten words", "MITSUBISHI", "Quillon", 64, {{"SD", 250, 10}},
         {{250, 6}, {256, 4}}, 0},
        {"FX3U SD8255 and SD8256", "MITSUBISHI", "Quillon", 64, {{"SD", 255, 1}, {"SD", 256, 1}},
         {{255, 1}, {256, 1}}, 0},
        {"FX2N special registers have one block", "MITSUBISHI", "Rastrel", 64, {{"SD", 250, 6}},
         {{250, 6}}, 0},
        {"FX3U D7995 of ten words runs past D7999", "MITSUBISHI", "Quillon", 64,
         {{"D", 7995, 10}, {"D", 100, 1}}, {{100, 1}}, 1},
        {"Modbus reads at most 125 registers", "Tessmar", "Tessmar", 256, {{"D", 0, 200}},
         {{0, 125}, {125, 75}}, 0},
        {"Modbus reads at most 2000 coils", "Tessmar", "Tessmar", 256, {{"M", 0, 3000}},
         {{0, 1984}, {1984, 1016}}, 0},
        {"a damaged read length is held to the driver's", "SORVIK", "Sorvik_XC", 100000,
         {{"D", 0, 300}}, {{0, 125}, {125, 125}, {250, 50}}, 0},
        {"the programming port counts bytes in two characters", "MITSUBISHI", "Quillon", 256,
         {{"D", 0, 128}}, {{0, 127}, {127, 1}}, 0},
        {"FX2N special relays end at SM8255", "MITSUBISHI", "Rastrel", 256,
         {{"SM", 0, 256}, {"SM", 250, 7}}, {{0, 256}}, 1},
        {"computer-link contacts: eight a byte of a two-character count", "MITSUBISHI",
         "Pellinore", 256, {{"T", 0, 256}}, {{0, 248}, {248, 8}}, 0},
        {"computer-link 32-bit counters are two elements each", "MITSUBISHI", "Pellinore", 64,
         {{"32CV", 1406, 1}, {"32CV", 1400, 3}}, {{1400, 4}}, 0},
        {"an element beyond the unsigned range", "MITSUBISHI", "Quillon", 64,
         {{"D", 0xFFFFFFF0u, 1}, {"D", 0, 0xFFFFFFFFu}}, {}, 2},
        {"a register the protocol lacks", "Tessmar", "Tessmar", 64, {{"no such", 0, 1}}, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UsedAddrEntry> in;
        for (const Address &a : c.addresses)
            in.push_back(usedAt(c.protocol, a.reg, a.offset, a.length));
        std::vector<UsedAddrEntry> out, refused;
        const bool placed = sortOutAddrList(argOf(c.maker, c.protocol), in, out, c.maxRwLen, 0, &refused);
        // Must stop the test on a mismatch, since the loop below indexes the expected blocks by
        // the position in out.
        ASSERT_EQ(out.size(), c.blocks.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].offset, c.blocks[i].offset) << i;
            EXPECT_EQ(out[i].length, c.blocks[i].length) << i;
            // Comparing with the first input is enough because the addresses of one case all use
            // the same register.
            EXPECT_EQ(out[i].registerIndex, in[0].registerIndex) << i;
            EXPECT_EQ(out[i].station, 1u);
        }
        EXPECT_EQ(refused.size(), c.refused);
        // One refused address makes the result false even when others were placed, as with D7995
        // beside D100, so false does not mean that out is empty.
        EXPECT_EQ(placed, c.refused == 0);
    }
    // Without a list for the refusals the result still tells them.
    std::vector<UsedAddrEntry> out;
    // Two words from D7999 need D8000, which is past the end of the range.
    EXPECT_FALSE(sortOutAddrList(argOf("MITSUBISHI", "Quillon"),
                                 {usedAt("Quillon", "D", 7999, 2)}, out, 64, 0));
    EXPECT_TRUE(out.empty());
}
