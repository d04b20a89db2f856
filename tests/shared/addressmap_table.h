#ifndef ADDRESSMAP_TABLE_H
#define ADDRESSMAP_TABLE_H

// The agreement between the editor's address conversion and the panel's drivers: for every
// protocol that a driver of ours speaks, what a user types (register and number) and what the
// compiled address carries to the panel — the area letter that the panel puts into the
// request's `area` and the element number it puts into `address`. The editor's tests check
// that the conversion library produces exactly these; the driver and simulator tests read the
// same rows to check which frames a compiled address leads to. Plain C++, no Qt.

#include <cstdint>

struct AddressMapRow
{
    const char *manufacturer; // ProtocolInfo::manufacturer
    const char *protocol;     // ProtocolInfo::protocol
    const char *driver;       // the driver library, PlcDll/<driver>.so
    int plcType;              // brand index and protocol index of the compiled link block
    int plcSubtype;
    const char *reg;          // register name as the user types it
    const char *number;       // number as the user types it
    int kind;                 // 0 bit address, 1 word address
    char area;                // area letter of the compiled address / of the driver request
    int32_t element;          // element number of the compiled address / of the driver request
};

#define TVN_TESSMAR "Tessmar", "Tessmar", "Tessmar", 27, 0
#define TVN_SORVIK_XC "SORVIK", "Sorvik_XC", "Sorvik", 10, 0
#define TVN_SORVIK_XCM "SORVIK", "Sorvik_XCM", "Sorvik", 10, 1
#define TVN_RASTREL "MITSUBISHI", "Rastrel", "Rastrel", 4, 2
#define TVN_QUILLON "MITSUBISHI", "Quillon", "Quillon", 4, 3
#define TVN_PELLINORE "MITSUBISHI", "Pellinore", "Pellinore", 4, 4

inline constexpr AddressMapRow kAddressMapRows[] = {
    // Modbus RTU, Tessmar map: the driver adds the area's base; 32-bit registers from 200.
    {TVN_TESSMAR, "X", "0", 0, 'X', 0},
    {TVN_TESSMAR, "X", "9999", 0, 'X', 9999},
    {TVN_TESSMAR, "Y", "12", 0, 'Y', 12},
    {TVN_TESSMAR, "M", "100", 0, 'M', 100},
    {TVN_TESSMAR, "H", "10511", 0, 'H', 10511},
    {TVN_TESSMAR, "C", "7", 0, 'C', 7},
    {TVN_TESSMAR, "T", "255", 0, 'T', 255},
    {TVN_TESSMAR, "D", "100", 1, 'D', 100},
    {TVN_TESSMAR, "D", "8191", 1, 'D', 8191},
    {TVN_TESSMAR, "D_BIT", "2.03", 0, 'K', 35},
    {TVN_TESSMAR, "D_BIT", "10.15", 0, 'K', 175},
    {TVN_TESSMAR, "IW", "5", 1, 'i', 5},
    {TVN_TESSMAR, "QW", "5", 1, 'O', 5},
    {TVN_TESSMAR, "SD", "7", 1, 'v', 7},
    {TVN_TESSMAR, "SN", "3", 1, 'n', 3},
    {TVN_TESSMAR, "CV", "10", 1, 'c', 10},
    {TVN_TESSMAR, "TV", "10", 1, 't', 10},
    {TVN_TESSMAR, "32CV", "200", 1, 'N', 200},
    {TVN_TESSMAR, "32CV", "255", 1, 'N', 255},

    // Modbus RTU, Sorvik map: X and Y typed in octal; M, D and R keep their number, the
    // driver switches base at 8000.
    {TVN_SORVIK_XC, "X", "17", 0, 'X', 15},
    {TVN_SORVIK_XC, "Y", "1777", 0, 'Y', 1023},
    {TVN_SORVIK_XC, "M", "8005", 0, 'M', 8005},
    {TVN_SORVIK_XC, "S", "3", 0, 'H', 3},
    {TVN_SORVIK_XC, "T", "3", 0, 'T', 3},
    {TVN_SORVIK_XC, "C", "3", 0, 'C', 3},
    {TVN_SORVIK_XC, "D", "8000", 1, 'D', 8000},
    {TVN_SORVIK_XC, "R", "100", 1, 'R', 100},
    {TVN_SORVIK_XC, "ED", "4", 1, 'N', 4},
    {TVN_SORVIK_XC, "CV", "10", 1, 'c', 10},
    {TVN_SORVIK_XC, "TV", "10", 1, 't', 10},
    {TVN_SORVIK_XCM, "X", "10", 0, 'X', 8},
    {TVN_SORVIK_XCM, "D", "7999", 1, 'D', 7999},

    // FX2N programming port: byte addresses from bit and element numbers; X and Y octal;
    // special relays and registers and 32-bit counters start at element 0.
    {TVN_RASTREL, "X", "17", 0, 'X', 15},
    {TVN_RASTREL, "Y", "5", 0, 'Y', 5},
    {TVN_RASTREL, "M", "10", 0, 'M', 10},
    {TVN_RASTREL, "SM", "8002", 0, 'H', 2},
    {TVN_RASTREL, "S", "20", 0, 'K', 20},
    {TVN_RASTREL, "T", "3", 0, 'T', 3},
    {TVN_RASTREL, "C", "3", 0, 'C', 3},
    {TVN_RASTREL, "D", "100", 1, 'D', 100},
    {TVN_RASTREL, "D_BIT", "2.03", 0, 'L', 35},
    {TVN_RASTREL, "SD", "8000", 1, 'N', 0},
    {TVN_RASTREL, "SD", "8255", 1, 'N', 255},
    {TVN_RASTREL, "CV", "5", 1, 'c', 5},
    {TVN_RASTREL, "TV", "5", 1, 't', 5},
    {TVN_RASTREL, "32CV", "200", 1, 'x', 0},

    // FX3U programming port: as FX2N, with file registers and the larger areas.
    {TVN_QUILLON, "X", "17", 0, 'X', 15},
    {TVN_QUILLON, "Y", "5", 0, 'Y', 5},
    {TVN_QUILLON, "M", "13", 0, 'M', 13},
    {TVN_QUILLON, "SM", "8511", 0, 'H', 511},
    {TVN_QUILLON, "S", "999", 0, 'K', 999},
    {TVN_QUILLON, "T", "511", 0, 'T', 511},
    {TVN_QUILLON, "C", "3", 0, 'C', 3},
    {TVN_QUILLON, "D", "7999", 1, 'D', 7999},
    {TVN_QUILLON, "D_BIT", "2.03", 0, 'L', 35},
    {TVN_QUILLON, "SD", "8100", 1, 'N', 100},
    {TVN_QUILLON, "SD", "8300", 1, 'N', 300},
    {TVN_QUILLON, "R", "32767", 1, 'R', 32767},
    {TVN_QUILLON, "CV", "199", 1, 'c', 199},
    {TVN_QUILLON, "TV", "5", 1, 't', 5},
    {TVN_QUILLON, "32CV", "255", 1, 'x', 55},

    // FX computer link: device names carry the typed digits, X and Y included; 32-bit
    // counters are elements 1000 + 2 x counter.
    {TVN_PELLINORE, "X", "17", 0, 'X', 17},
    {TVN_PELLINORE, "Y", "377", 0, 'Y', 377},
    {TVN_PELLINORE, "M", "8", 0, 'M', 8},
    {TVN_PELLINORE, "SM", "8002", 0, 'H', 8002},
    {TVN_PELLINORE, "S", "20", 0, 'K', 20},
    {TVN_PELLINORE, "T", "2", 0, 'T', 2},
    {TVN_PELLINORE, "C", "2", 0, 'C', 2},
    {TVN_PELLINORE, "D", "100", 1, 'D', 100},
    {TVN_PELLINORE, "SD", "8000", 1, 'N', 8000},
    {TVN_PELLINORE, "R", "32767", 1, 'R', 32767},
    {TVN_PELLINORE, "TV", "5", 1, 't', 5},
    {TVN_PELLINORE, "CV", "199", 1, 'c', 199},
    {TVN_PELLINORE, "32CV", "200", 1, 'c', 1400},
};

#undef TVN_TESSMAR
#undef TVN_SORVIK_XC
#undef TVN_SORVIK_XCM
#undef TVN_RASTREL
#undef TVN_QUILLON
#undef TVN_PELLINORE

#endif
