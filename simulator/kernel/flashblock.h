// The panel reads its project from flash by block number; here every block is one of the files
// the editor compiled into the "compile" folder, or the font file of the "Firmware" folder, under
// the current folder. Every loader goes through Flash_ReadBlock; the few readers whose data lie
// further into a file than their buffer reaches use Flash_ReadBlockAt.
//
// Nothing is kept between reads: every read opens its file, reads and closes it.
#pragma once

#include <cstdint>

constexpr uint32_t FLASH_BLOCK_SIZE = 131072;
constexpr uint32_t FLASH_SCRATCH_SIZE = 1048576;
constexpr uint32_t FLASH_ZERO_FILL_SIZE = 65536;

// The shared scratch buffer of the loaders, which is also the flash write buffer: every save
// builds at its start the image that a panel would write to flash.
extern uint8_t g_flashScratch[FLASH_SCRATCH_SIZE];

// Names of the files behind the blocks, relative to the current folder.
constexpr char SIM_SYSPARA_FILE[] = "compile/SysPara.dat";
constexpr char SIM_ADDRPARA_FILE[] = "compile/AddrPara.dat";
constexpr char SIM_CONTROLPARA_FILE[] = "compile/ControlPara.dat";
constexpr char SIM_CONTROLPIXEL_FILE[] = "compile/ControlPixel.dat";
constexpr char SIM_CONTROLPIXEL_PREFIX[] = "compile/ControlPixel";  // + sheet number + ".dat"
constexpr char SIM_LOGOPIXEL_FILE[] = "compile/LogoPixel.dat";
constexpr char SIM_SHEETPIXEL_FILE[] = "compile/SheetPixel.dat";
constexpr char SIM_SHEETPARA_FILE[] = "compile/SheetPara.dat";
constexpr char SIM_ALARMPARA_FILE[] = "compile/AlarmPara.dat";
constexpr char SIM_ALARMMUTI_FILE[] = "compile/AlarmMuti.dat";
constexpr char SIM_COLLECT_FILE[] = "compile/Collect.dat";
constexpr char SIM_RECIPE_FILE[] = "compile/Recipe.dat";
constexpr char SIM_CURVE_FILE[] = "compile/Curve.dat";
constexpr char SIM_SIMMESSAGE_FILE[] = "compile/SimMessage.dat";
constexpr char SIM_SIMLISTMESSAGE_FILE[] = "compile/SimListMessage.dat";
constexpr char SIM_PICLENPARA_FILE[] = "compile/PicLenPara.dat";
constexpr char SIM_UPLOAD_FILE[] = "compile/upLoad.tvr";
constexpr char SIM_FONT_FILE[] = "Firmware/HZ.bin";

enum class FlashBlockKind : uint8_t {
    None,      // nothing is read, the buffer keeps what it held
    ZeroFill,  // the first 65536 bytes of the buffer become 0 (the macro blocks)
    ZeroData,  // a panel area without a file here: the asked bytes read as 0 (no stored data)
    File,      // a file, from fileOffset on
};

struct FlashBlockTarget {
    FlashBlockKind kind;
    const char *file;     // File only
    uint32_t fileOffset;  // where the block starts in the file
};

FlashBlockTarget FlashBlockMap(uint16_t block);

// Reads up to length bytes of the block's file, from the block's start, into buffer; a short file
// fills only what it has, a missing one nothing. No result: absence shows only in the data.
void Flash_ReadBlock(uint16_t block, void *buffer, uint32_t length);

// Reads length bytes at offset within the block's file (from the block's start) into buffer;
// returns the bytes delivered. Zero-data blocks deliver zeros, blocks without a file nothing.
uint32_t Flash_ReadBlockAt(uint16_t block, uint32_t offset, void *buffer, uint32_t length);

// The same for a file of the current folder that no block names (the raw item-picture files and
// the direct background reads); -1 when it cannot be opened.
int64_t Flash_ReadFileAt(const char *relativePath, uint32_t offset, void *buffer, uint32_t length);
