// The simulator's project loading over arbitrary compiled files: the system parameters, the
// logo, every table Read_Message fills, each sheet's background and item pictures, the alarm
// texts and the panel fonts, in the order a start and the first screens take them.
#include "compiledwriter.h"
#include "flashblock.h"
#include "fuzzinput.h"
#include "hzfont.h"
#include "pictures.h"
#include "projectload.h"
#include "simfiles.h"
#include "simtestgui.h"
#include "syspara.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// A fixed-size text field of a compiled file, cut at its end whatever it holds.
std::string field(const void *data, size_t size)
{
    const char *p = static_cast<const char *>(data);
    return std::string(p, strnlen(p, size));
}

// Texts of the project in every panel font, which reads its glyphs from the font file.
void drawTexts(const std::string &text)
{
    Gui_Lock();
    HzFont_InstallDecoder();
    for (int size : {12, 16, 24, 48, 64, 96, 192}) {
        Font_SelectBySize(size);
        Gui_DispStringAt(text.c_str(), 0, 0);
        Gui_DispStringAt("\xd6\xd0\xce\xc4 ABC", 10, 10);
    }
    for (int size : {12, 16, 24, 48}) {
        Font_SelectLabelBySize(size);
        Gui_DispStringAt(text.c_str(), 0, 20);
    }
    Gui_SetTextDecoder(nullptr);
    Gui_Unlock();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t config = input.u8();
    const int resolution = config & 3;
    startSimGui(kSimFuzzWidths[resolution], kSimFuzzHeights[resolution], !(config & 4), config & 8);
    g_startupHooks = StartupHooks{};
    g_projectLoadHooks = ProjectLoadHooks{};

    std::map<int, Bytes> files;
    while (input.left() > 0) {
        const int index = input.u8() % kSimFuzzFileCount;
        const uint32_t length = input.u32();
        uint32_t padding = input.u32();
        if (padding > kSimFuzzMaxPadding)
            padding = kSimFuzzMaxPadding;
        Bytes bytes = input.bytes(length);
        bytes.resize(bytes.size() + padding, 0);
        files[index] = std::move(bytes);
    }

    SimWorkDir dir;
    if (!files.count(kSimFuzzFontFile))
        dir.linkFont();
    for (const auto &[index, bytes] : files)
        dir.write(kSimFuzzFiles[index], bytes);

    (void)Project_Exists();
    SysPara_Load();
    if (system_parameter.logoFlag == 1) {
        LogoPixel_Load();
        Logo_Draw();
    }
    Read_Message();
    // The first sheets and the last: offsets into the picture files are sums over the sheets
    // before, so the last reaches as far as any; the ones between add only time.
    std::vector<int> sheets;
    std::string texts;
    for (int sheet = 0; sheet < Sheet_Count && sheet < 4; ++sheet)
        sheets.push_back(sheet);
    if (Sheet_Count > 4)
        sheets.push_back(Sheet_Count - 1);
    for (int sheet : sheets) {
        Picture_SheetOpened = 1;
        Sheet_DrawBackground(sheet, sheet_s[sheet].Sheet_Type == 1 ? 1 : 0);
        Picture_ReloadFlag = 1;
        (void)ControlPixel_LoadScreen(sheet);
        (void)ControlPixel_AreaUsed();
        texts += field(sheet_s[sheet].name, sizeof sheet_s[sheet].name);
    }
    for (uint32_t slot = 0; slot < ALARM_TEXT_TABLE_SIZE / ALARM_TEXT_SLOT; ++slot)
        if (const char *text = AlarmText_Slot(slot))
            (void)field(text, ALARM_TEXT_SLOT);
    texts += field(SimMessage_Area + 512, 200);
    drawTexts(texts);
    return 0;
}
