/*
 * Keeps the project's parameter image and the records unpacked from it in step. Loading goes from
 * flash through g_flashScratch into the image and then region by region into the records; saving
 * walks the same region table the other way and leaves the result in the scratch buffer.
 * Calibration takes its own path, between system_parameter and a block inside g_retentiveSettings.
 * The orientation byte picks the calibration set, so SysPara_Load has to come before
 * Calibration_Load.
 */
#include "syspara.h"

#include "flashblock.h"
#include "memoryareas.h"
#include "startup.h"

#include <cstring>

uint8_t g_sysParaImage[SYSPARA_IMAGE_SIZE];
SystemParameter system_parameter;
PlcClockSettings PlcClock_Settings;
SysAddrRecord PanelStatus_Records[10];
SysAddrRecord PlcControl_Records[10];
UserLevelSettings UserLevel_Settings;
uint8_t Macro_PeriodicList[772];
uint8_t Macro_InitList[40];
uint8_t Macro_TriggerRecords[2560];
LinkSettings Com1_Settings;
LinkSettings Com2_Settings;
StationBlock Com1_Stations;
StationBlock Com2_Stations;
uint32_t SysPara_Language;
uint8_t g_retentiveSettings[RETENTIVE_SETTINGS_SIZE];

namespace {

// SystemParameter is longer than its image part, as the calibration follows byte 92. Copying
// sizeof the struct would run on into the clock region.
constexpr uint32_t SYSTEM_IMAGE_PART = 92;

// One region of the image and the record it is unpacked into.
struct Region {
    uint32_t offset;
    void *record;
    uint32_t size;
};

// Both copy directions use this table, so an offset plus its size must not reach into the next
// region: status at 344 with 10 records of 40 bytes ends at 744, where PLC control begins. Gaps
// such as 2168 to 2169 belong to no record.
const Region kRegions[] = {
    {SYSPARA_OFF_SYSTEM, &system_parameter, SYSTEM_IMAGE_PART},
    {SYSPARA_OFF_CLOCK, &PlcClock_Settings, sizeof PlcClock_Settings},
    {SYSPARA_OFF_STATUS, PanelStatus_Records, sizeof PanelStatus_Records},
    {SYSPARA_OFF_PLCCONTROL, PlcControl_Records, sizeof PlcControl_Records},
    {SYSPARA_OFF_USERLEVEL, &UserLevel_Settings, sizeof UserLevel_Settings},
    {SYSPARA_OFF_PERIODIC_MACROS, Macro_PeriodicList, sizeof Macro_PeriodicList},
    {SYSPARA_OFF_INIT_MACROS, Macro_InitList, sizeof Macro_InitList},
    {SYSPARA_OFF_COM1, &Com1_Settings, sizeof Com1_Settings},
    {SYSPARA_OFF_COM2, &Com2_Settings, sizeof Com2_Settings},
    {SYSPARA_OFF_LANGUAGE, &SysPara_Language, sizeof SysPara_Language},
    {SYSPARA_OFF_MACRO_TRIGGERS, Macro_TriggerRecords, sizeof Macro_TriggerRecords},
    {SYSPARA_OFF_COM1_STATIONS, &Com1_Stations, sizeof Com1_Stations},
    {SYSPARA_OFF_COM2_STATIONS, &Com2_Stations, sizeof Com2_Stations},
};

void unpack()
{
    // Bytes that belong to no region stay in the image and go out again unchanged at a save.
    for (const Region &r : kRegions)
        std::memcpy(r.record, g_sysParaImage + r.offset, r.size);
}

void pack()
{
    for (const Region &r : kRegions)
        std::memcpy(g_sysParaImage + r.offset, r.record, r.size);
}

int32_t readBigEndian(const uint8_t *p)
{
    // The casts come before the shifts because a byte promotes to int, where 0x80 << 24 does not
    // fit. Bytes 00 00 01 02 give 258.
    return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

void writeBigEndian(uint8_t *p, int32_t v)
{
    const uint32_t u = uint32_t(v);
    p[0] = uint8_t(u >> 24);
    p[1] = uint8_t(u >> 16);
    p[2] = uint8_t(u >> 8);
    p[3] = uint8_t(u);
}

void calibrationDefaults()
{
    if (g_startupHooks.calibrationDefaults)
        g_startupHooks.calibrationDefaults();
}

void readCoefficients(const uint8_t *set)
{
    int32_t v[7];
    for (int i = 0; i < 7; ++i)
        v[i] = readBigEndian(set + 4 * i);
    system_parameter.calibration = CalibrationData{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

}  // namespace

int SysPara_CurrentLanguage()
{
    // An index of 10 or more falls back to language 0, so the result can index a table of
    // SYSPARA_MAX_LANGUAGES entries.
    const int index = int(SysPara_Language & 0xFFFF);
    return index < SYSPARA_MAX_LANGUAGES ? index : 0;
}

int SysPara_LanguageCount()
{
    // 0x00030001 gives 3; the half is read as signed, so 0xFFFF there gives -1.
    return int(int16_t(SysPara_Language >> 16));
}

bool SysPara_ComBlockBlank(const uint8_t *image)
{
    // Parity, baud, stop bits and data bits decide; the rest of the COM1 block is not looked at.
    const uint8_t *c = image + SYSPARA_OFF_COM1;
    const bool zero = c[0] == 0 && c[1] == 0 && c[2] == 0 && c[3] == 0;
    const bool erased = c[0] == 0xFF && c[1] == 0xFF && c[2] == 0xFF && c[3] == 0xFF;
    return zero || erased;
}

uint8_t SysPara_Load()
{
    // What a short file does not deliver reads as 0, not as the buffer's earlier contents.
    std::memset(g_flashScratch, 0, SYSPARA_IMAGE_SIZE);
    Flash_ReadBlock(SYSPARA_BLOCK, g_flashScratch, SYSPARA_IMAGE_SIZE);
    std::memcpy(g_sysParaImage, g_flashScratch, SYSPARA_IMAGE_SIZE);
    if (SysPara_ComBlockBlank(g_sysParaImage)) {
        // The panel's second image has no file here: the read leaves the scratch buffer with
        // the first image, which stays in force.
        Flash_ReadBlock(SYSPARA_SECOND_BLOCK, g_flashScratch, SYSPARA_IMAGE_SIZE);
        std::memcpy(g_sysParaImage, g_flashScratch, SYSPARA_IMAGE_SIZE);
    }
    unpack();
    // These lie inside the clock region, so they can be cleared only after unpack has filled it.
    PlcClock_Settings.readPending = 0;
    PlcClock_Settings.writePending = 0;
    // The PLC-control record of the screen number keeps two run-time values in its address block.
    std::memset(PlcControl_Records[0].addr + 12, 0, sizeof(double));
    std::memset(PlcControl_Records[0].addr + 28, 0, sizeof(double));
    // Too large a count discards both halves: 0x10000 means one language, with language 0 current.
    if (SysPara_LanguageCount() > SYSPARA_MAX_LANGUAGES)
        SysPara_Language = 0x10000;
    Station_LoadTable();
    return system_parameter.orientation;
}

void SysPara_Save()
{
    pack();
    std::memcpy(g_flashScratch, g_sysParaImage, SYSPARA_IMAGE_SIZE);
}

void Calibration_Load()
{
    calibrationDefaults();
    // Each set is 28 bytes of values followed by its marker: 1 + 28 = 29 and 41 + 28 = 69. Without
    // the marker the defaults set above stay, which is the case while the block is all zero.
    const uint8_t *block = g_retentiveSettings + CALIBRATION_BLOCK_OFFSET;
    switch (system_parameter.orientation) {
    case 0:
        if (std::memcmp(block + 29, "tvn", 3) == 0)
            readCoefficients(block + 1);
        break;
    case 1:
        if (std::memcmp(block + 69, "tvn", 3) == 0)
            readCoefficients(block + 41);
        break;
    default:
        calibrationDefaults();
        break;
    }
}

void Calibration_Store()
{
    // Working on a copy of the whole block keeps the other orientation's set as it was.
    uint8_t block[100];
    std::memcpy(block, g_retentiveSettings + CALIBRATION_BLOCK_OFFSET, sizeof block);
    uint8_t *set = block + (system_parameter.orientation == 1 ? 41 : 1);
    const CalibrationData &c = system_parameter.calibration;
    const int32_t v[7] = {c.a, c.b, c.c, c.d, c.e, c.f, c.divider};
    for (int i = 0; i < 7; ++i)
        writeBigEndian(set + 4 * i, v[i]);
    std::memcpy(set + 28, "tvn", 3);
    std::memcpy(g_retentiveSettings + CALIBRATION_BLOCK_OFFSET, block, sizeof block);
    std::memcpy(g_flashScratch, g_retentiveSettings, RETENTIVE_SETTINGS_SIZE);
}
