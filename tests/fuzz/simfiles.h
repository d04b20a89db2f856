// The compiled files a simulator fuzz input can carry, by their index in the input. An input
// is one configuration byte, then entries of: file index, a length, a number of zero bytes that
// follow the given ones (so that a seed stays small where the editor writes long runs of
// zeros), and the bytes.
#ifndef TVN_SIMFILES_H
#define TVN_SIMFILES_H

#include <cstdint>

inline constexpr const char *kSimFuzzFiles[] = {
    "compile/SysPara.dat",      "compile/SheetPara.dat",  "compile/SimMessage.dat",
    "compile/AlarmPara.dat",    "compile/AlarmMuti.dat",  "compile/Collect.dat",
    "compile/Recipe.dat",       "compile/Curve.dat",      "compile/PicLenPara.dat",
    "compile/LogoPixel.dat",    "compile/SheetPixel.dat", "compile/ControlPixel.dat",
    "compile/ControlPara.dat",  "compile/AddrPara.dat",   "compile/SimListMessage.dat",
    "compile/upLoad.tvr",       "Firmware/HZ.bin",        "compile/ControlPixel0.dat",
    "compile/ControlPixel1.dat", "compile/ControlPixel2.dat", "compile/ControlPixel3.dat",
};
inline constexpr int kSimFuzzFileCount = int(sizeof kSimFuzzFiles / sizeof kSimFuzzFiles[0]);
inline constexpr int kSimFuzzFontFile = 16;
// Zero padding beyond this is cut: the largest file the loaders read whole is the item source.
inline constexpr uint32_t kSimFuzzMaxPadding = 4u * 1024u * 1024u;

// The configuration byte: bits 0..1 the resolution (320x240, 480x272, 800x480), bit 2 the
// build with uncompressed pictures, bit 3 a portrait panel.
inline constexpr int kSimFuzzWidths[] = {320, 480, 800, 480};
inline constexpr int kSimFuzzHeights[] = {240, 272, 480, 272};

#endif
