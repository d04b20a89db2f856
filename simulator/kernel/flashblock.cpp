#include "flashblock.h"

#include <cstdio>
#include <cstring>
#include <climits>

uint8_t g_flashScratch[FLASH_SCRATCH_SIZE];

namespace {

// Every read opens the file, reads from start on and closes it again: a compiled file written
// anew between two reads is read as it is now. The name is taken relative to the current folder
// as it stands, with no path of its own to build, so a folder of any depth reads its files.
// -1 when the file cannot be opened.
int64_t readFile(const char *relativePath, uint64_t start, void *buffer, uint32_t length)
{
    FILE *f = std::fopen(relativePath, "rb");
    if (!f)
        return -1;
    size_t n = 0;
    if (length > 0 && start <= uint64_t(LONG_MAX) && std::fseek(f, long(start), SEEK_SET) == 0)
        n = std::fread(buffer, 1, length, f);
    std::fclose(f);
    return int64_t(n);
}

}  // namespace

FlashBlockTarget FlashBlockMap(uint16_t block)
{
    auto file = [](const char *name, uint32_t offset = 0) {
        return FlashBlockTarget{FlashBlockKind::File, name, offset};
    };
    switch (block) {
    case 861: return file(SIM_SIMLISTMESSAGE_FILE);
    case 865: return file(SIM_CONTROLPARA_FILE);
    case 894:
    case 917:
    case 924: return FlashBlockTarget{FlashBlockKind::ZeroFill, nullptr, 0};
    // Stored alarms and stored history: a panel keeps them in flash; the simulator starts with
    // none. A second parameter image does not exist either: reading it changes nothing.
    case 905:
    case 908:
    case 964: return FlashBlockTarget{FlashBlockKind::ZeroData, nullptr, 0};
    case 929: return FlashBlockTarget{FlashBlockKind::None, nullptr, 0};
    // The alarm texts of every language, where the editor writes them.
    case 926: return file(SIM_ALARMMUTI_FILE);
    case 927: return file(SIM_SHEETPARA_FILE);
    case 930: return file(SIM_SIMMESSAGE_FILE);
    case 933: return file(SIM_ALARMPARA_FILE);
    case 938: return file(SIM_LOGOPIXEL_FILE);
    case 946: return file(SIM_CURVE_FILE);
    case 949: return file(SIM_SYSPARA_FILE);
    case 958: return file(SIM_COLLECT_FILE);
    case 961: return file(SIM_RECIPE_FILE);
    default: break;
    }
    if (block >= 980)
        return file(SIM_FONT_FILE);
    if (block >= 975)
        return file(SIM_PICLENPARA_FILE);
    if (block >= 973)
        return file(SIM_ADDRPARA_FILE, block == 974 ? FLASH_BLOCK_SIZE : 0);
    if (block >= 480)
        return file(SIM_CONTROLPIXEL_FILE);
    return FlashBlockTarget{FlashBlockKind::None, nullptr, 0};
}

void Flash_ReadBlock(uint16_t block, void *buffer, uint32_t length)
{
    if (!buffer)
        return;
    const FlashBlockTarget t = FlashBlockMap(block);
    if (t.kind == FlashBlockKind::ZeroFill) {
        std::memset(buffer, 0, FLASH_ZERO_FILL_SIZE);
        return;
    }
    Flash_ReadBlockAt(block, 0, buffer, length);
}

uint32_t Flash_ReadBlockAt(uint16_t block, uint32_t offset, void *buffer, uint32_t length)
{
    if (!buffer || length == 0)
        return 0;
    const FlashBlockTarget t = FlashBlockMap(block);
    switch (t.kind) {
    case FlashBlockKind::None:
        return 0;
    case FlashBlockKind::ZeroFill:
    case FlashBlockKind::ZeroData:
        std::memset(buffer, 0, length);
        return length;
    case FlashBlockKind::File:
        break;
    }
    const int64_t n = readFile(t.file, uint64_t(t.fileOffset) + offset, buffer, length);
    return n < 0 ? 0 : uint32_t(n);
}

int64_t Flash_ReadFileAt(const char *relativePath, uint32_t offset, void *buffer, uint32_t length)
{
    if (!relativePath)
        return -1;
    if (!buffer)
        length = 0;
    return readFile(relativePath, offset, buffer, length);
}
