#ifndef COMMONDLL_H
#define COMMONDLL_H

#include <cstdint>
#include <string>
#include <vector>

// The address conversion library of the editor: what a register name and number mean in a
// given PLC protocol (the area letter the panel's driver reads, the element number, how the
// next address is spelled, which blocks the panel polls). Its records cross the boundary as
// raw memory, so their layouts are fixed.

// The first argument of every function: the device's maker and protocol, and a register text
// (only the address text check fills the third).
struct CommonDllAddrArg
{
    std::string manufacturer;
    std::string protocol;
    std::string registerText;
};

// One address (80 bytes, little-endian).
struct CommonDllAddrRecord
{
    int32_t reserved;     // no value defined; the editor sets 0
    int32_t length;       // count of consecutive units
    int32_t station;      // the device's station number
    char registerName[32]; // zero-terminated 8-bit text
    char number[32];       // zero-terminated 8-bit text
    int32_t tail;          // 1
};
static_assert(sizeof(CommonDllAddrRecord) == 80, "CommonDllAddrRecord is an 80-byte record");

// One used PLC address, and one block to poll (20 bytes, little-endian).
struct UsedAddrEntry
{
    uint16_t protocolOrdinal; // 1-based position of the device among all devices of all links
    uint16_t registerIndex;   // position of the register in the device's register list
    uint32_t length;          // units covered
    uint32_t station;
    uint32_t offset;          // element number (address offset)
    uint32_t useCode;         // data type the address was compiled with
};
static_assert(sizeof(UsedAddrEntry) == 20, "UsedAddrEntry is a 20-byte record");

// Codes of the two checks. Every code but 1 refuses the address.
enum CommonDllCheckCode {
    kAddrValid = 1,
    kAddrFormatError = 3,   // unknown register name, or a number with a character outside its radix
    kAddrOutOfRange = 5,
    kAddrKindMismatch = 6,  // a bit register for a word address or the other way round
    kAddrNumberEmpty = 8,
    kAddrNoProtocol = 9     // a protocol the library knows nothing of
};

// Fills rec.registerName / rec.number from the register part of an address text ("D100") and
// answers a check code. kindPlus1: 1 bit, 2 word.
int checkStrAddr(CommonDllAddrArg arg, int kindPlus1, CommonDllAddrRecord *answer);

// Judges a register name and number that are already apart.
int checkAddrCorrect(CommonDllAddrArg arg, CommonDllAddrRecord rec, int kindPlus1);

// The area letter the panel sends to the driver for the register; false for a register or
// protocol that cannot be compiled (unknown, or a protocol without a driver).
bool getConVertNameFromReg(CommonDllAddrArg arg, CommonDllAddrRecord rec, unsigned char *code);

// The element number of the address in result->offset (byte 12 of the 20 bytes); false when
// the address cannot be compiled. The other fields of the result are left alone.
bool addrStringToInt(CommonDllAddrArg arg, CommonDllAddrRecord rec, UsedAddrEntry *result);

// Appends count records for the addresses at step, 2 x step ... count x step after first,
// held within the register's range; false (nothing appended) for an address it cannot read.
bool addrsMutilCopy(CommonDllAddrArg arg, CommonDllAddrRecord first, std::vector<CommonDllAddrRecord> *out,
                    int step, int count);

// Groups the used addresses of one device into the blocks the panel polls: per register and
// station, neighbouring addresses merged while a block stays within maxRwLen bytes and within
// what one read of the device's driver carries. Addresses are taken by the elements they
// cover: no block spans a place where the driver changes its base (Sorvik M, D and R at 8000,
// the FX3U special registers at 256), and a longer address is polled in several blocks.
// An address the driver cannot read (past the end of its register, or of a register the
// library does not know) gets no block; it is appended to `refused` when that is given.
// True when every address got its blocks.
bool sortOutAddrList(const CommonDllAddrArg &arg, const std::vector<UsedAddrEntry> &in,
                     std::vector<UsedAddrEntry> &out, int maxRwLen, int flags,
                     std::vector<UsedAddrEntry> *refused = nullptr);

#endif
