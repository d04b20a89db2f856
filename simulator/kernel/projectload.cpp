/*
 * Fills the panel's tables from the compiled project and answers start-up's questions about it.
 * Read_Message runs the loaders in one order. Block after block passes through the shared
 * g_flashScratch, so a loader has to copy what it needs before the next one reads. Counts are held
 * to their tables before later code indexes with them. Read_Message uses the system parameters
 * without loading them, so the sysParaLoad hook has to come first. Work that belongs to other
 * parts is called through g_projectLoadHooks.
 */
#include "projectload.h"

#include "datatrans.h"
#include "debugprintf.h"
#include "flashblock.h"
#include "gui.h"
#include "hzfont.h"
#include "linkdriver.h"
#include "memoryareas.h"
#include "pictures.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "trends.h"
#include "valueconv.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

SheetParaEntry sheet_s[SHEET_TABLE_SIZE];
int Sheet_Count = 0;
uint8_t Sheet_ItemCount[SHEET_TABLE_SIZE];
uint8_t SimMessage_Area[SIM_MESSAGE_AREA_SIZE];
uint32_t SheetPicLen[SHEET_TABLE_SIZE];
uint32_t WidgetPicTotalLen[SHEET_TABLE_SIZE];
uint32_t WidgetPicCount[SHEET_TABLE_SIZE];
int Curve_Count = 0;
uint8_t Curve_Index[CURVE_TABLE_SIZE][CURVE_ENTRY_SIZE];
uint8_t Curve_Samples[CURVE_TABLE_SIZE][CURVE_CHANNELS][CURVE_SAMPLES_BYTES];
uint8_t Curve_SampleState[CURVE_TABLE_SIZE][CURVE_CHANNELS];
float Curve_XYCurrent[CURVE_TABLE_SIZE][CURVE_CHANNELS][2];
float Curve_XYPoints[CURVE_TABLE_SIZE][CURVE_CHANNELS][2][CURVE_XY_POINTS];
int DataTrans_Count = 0;
uint8_t DataTrans_Records[DATA_TRANS_TABLE_SIZE][DATA_TRANS_ENTRY_SIZE];
uint8_t Collect_Settings[COLLECT_RECORD_SIZE];
uint8_t Recipe_Image[RECIPE_IMAGE_SIZE];
uint8_t Alarm_Digital[ALARM_BIT_SECTION_SIZE];
uint8_t Alarm_Condition[ALARM_WORD_SECTION_SIZE];
uint8_t AlarmText_Table[ALARM_TEXT_TABLE_SIZE];
uint32_t AlarmText_Length = 0;
uint8_t Alarm_ActiveList[ALARM_ACTIVE_LIST_SIZE];
uint8_t Alarm_ListChanged = 0;
uint8_t ItemSource[ITEM_SOURCE_SIZE];
uint8_t Com1_SlaveMode = 0;
uint8_t Com2_SlaveMode = 0;
uint8_t Com1_VarBitUnit = 8;
uint8_t Com2_VarBitUnit = 8;
uint8_t KbdLanguageChinese = 0;
uint8_t KbdColourCyan = 0;
ProjectLoadHooks g_projectLoadHooks{};

namespace {

constexpr uint16_t BLOCK_ITEM_SOURCE = 865;
constexpr uint16_t BLOCK_ALARM_TEXTS = 926;
constexpr uint16_t BLOCK_SHEET_TABLE = 927;
constexpr uint16_t BLOCK_MESSAGES = 930;
constexpr uint16_t BLOCK_ALARMS = 933;
constexpr uint16_t BLOCK_CURVES = 946;
constexpr uint16_t BLOCK_COLLECT = 958;
constexpr uint16_t BLOCK_RECIPE = 961;
constexpr uint32_t LW_LANGUAGE = 4003;

// A loader's read: what the file does not deliver reads as 0, not as an earlier read's bytes.
void readZeroed(uint16_t block, void *buffer, uint32_t length)
{
    std::memset(buffer, 0, length);
    Flash_ReadBlock(block, buffer, length);
}

uint16_t getU16(const uint8_t *p)
{
    return uint16_t(p[0] | p[1] << 8);
}

void putU16(uint8_t *p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void call(void (*fn)())
{
    if (fn)
        fn();
}

// Types 8 and 9 depend on the subtype: type 8 gives 16 as subtype 0, type 9 as subtype 3. A type
// not listed gets 8, the value both globals start with.
uint8_t varBitUnit(const LinkSettings &s)
{
    switch (s.plcType) {
    case 5:
    case 11:
    case 13:
    case 14: return 16;
    case 8: return s.plcSubtype == 0 ? 16 : 8;
    case 9: return s.plcSubtype == 3 ? 16 : 8;
    default: return 8;
    }
}

void loadSheetTable()
{
    readZeroed(BLOCK_SHEET_TABLE, g_flashScratch, FLASH_BLOCK_SIZE);
    // A project of more screens than the panel holds is refused whole: none of its screens is
    // kept, so no screen change can load one either (start-up tells the user).
    Sheet_Count = system_parameter.screenCount <= SHEET_TABLE_SIZE ? system_parameter.screenCount
                                                                   : 0;
    // The whole table is cleared first, so entries from Sheet_Count on read as zero and not as
    // screens of an earlier load.
    std::memset(sheet_s, 0, sizeof sheet_s);
    std::memcpy(sheet_s, g_flashScratch, size_t(Sheet_Count) * sizeof(SheetParaEntry));
}

}  // namespace

int Recipe_WordsPerValue(uint8_t dataType)
{
    return dataType == 0 || dataType == 2 ? 1 : 2;
}

bool AlarmPara_BitSectionInUse()
{
    return Alarm_Digital[0] == 1;
}

bool AlarmPara_WordSectionInUse()
{
    return Alarm_Condition[0] == 1;
}

const char *AlarmText_Slot(uint32_t slot)
{
    // The division drops a slot the file delivered in part: 120 loaded bytes give slots 0 and 1,
    // and slot 2 is refused although the table has room for it.
    if (slot >= AlarmText_Length / ALARM_TEXT_SLOT)
        return nullptr;
    return reinterpret_cast<const char *>(AlarmText_Table + slot * ALARM_TEXT_SLOT);
}

// Tests whether the file opens, not what is in it, so an empty or damaged file still counts as a
// project.
int Project_Exists()
{
    FILE *f = std::fopen(SIM_UPLOAD_FILE, "rb");
    if (!f)
        return 0;
    std::fclose(f);
    return 1;
}

void Project_ShowCorrupt()
{
    Gui_Lock();
    // The strings below are two-byte GB2312 codes, so the decoder has to be installed before they
    // are drawn.
    HzFont_InstallDecoder();
    Gui_SetColor(0xFF0000);
    Gui_SetBkColor(GUI_WHITE);
    Gui_SetTextMode(GUI_TM_NORMAL);
    Gui_Clear();
    Font_SelectBySize(16);
    Gui_DispStringAt("\xc3\xbb\xd3\xd0\xd7\xe9\xcc\xac\xbb\xf2\xca\xc7\xd7\xe9\xcc\xac\xd2\xd1"
                     "\xbe\xad\xcb\xf0\xbb\xb5",
                     140, 146);  // 没有组态或是组态已经损坏
    Gui_DispStringAt("\xc7\xeb\xd6\xd8\xd0\xc2\xcf\xc2\xd4\xd8", 140, 166);  // 请重新下载
    Gui_Unlock();
}

// One block holds two tables: the curve count at byte 0 with 52-byte entries from byte 1, and the
// transmission count at byte 500 with 120-byte entries from byte 501.
void Curve_Load()
{
    readZeroed(BLOCK_CURVES, g_flashScratch, 262144);
    // More curves than the panel keeps count as its table. A data-transmission table longer than
    // the panel runs is taken as none at all: running only its first entries would move some of
    // a project's data and silently drop the rest.
    Curve_Count = g_flashScratch[0] > CURVE_TABLE_SIZE ? CURVE_TABLE_SIZE : g_flashScratch[0];
    std::memset(Curve_Index, 0, sizeof Curve_Index);
    std::memcpy(Curve_Index, g_flashScratch + 1, size_t(Curve_Count) * CURVE_ENTRY_SIZE);
    for (int c = 0; c < Curve_Count; ++c) {
        std::memset(Curve_Samples[c], 0, sizeof Curve_Samples[c]);
        std::memset(Curve_SampleState[c], 0, sizeof Curve_SampleState[c]);
        std::memset(Curve_XYCurrent[c], 0, sizeof Curve_XYCurrent[c]);
        std::memset(Curve_XYPoints[c], 0, sizeof Curve_XYPoints[c]);
    }
    Trends_Reset();
    DataTrans_Reset();
    const int b = g_flashScratch[500];
    // A count byte of 11 gives 0 transmissions here, whereas 6 curves above are cut to 4.
    DataTrans_Count = b > DATA_TRANS_TABLE_SIZE ? 0 : b;
    if (b <= DATA_TRANS_TABLE_SIZE)
        Debug_Printf("DataTransmissionNO %d\r\n", b);
    std::memset(DataTrans_Records, 0, sizeof DataTrans_Records);
    std::memcpy(DataTrans_Records, g_flashScratch + 501, size_t(DataTrans_Count) * DATA_TRANS_ENTRY_SIZE);
}

void Recipe_Load()
{
    readZeroed(BLOCK_RECIPE, g_flashScratch, 262144);
    const uint8_t flag = g_flashScratch[0];
    std::memset(Recipe_Image, 0, sizeof Recipe_Image);
    // Any flag but 1 leaves the image zeroed apart from the flag, so the recipe count is 0 and no
    // group can be selected.
    if (flag == 1) {
        std::memcpy(Recipe_Image, g_flashScratch, RECIPE_IMAGE_SIZE);
        // Counts beyond the image's room are held to it: at most 200 recipes, and no more values
        // per recipe than the value area holds for them.
        if (Recipe_Image[2] > RECIPE_MAX_RECIPES)
            Recipe_Image[2] = RECIPE_MAX_RECIPES;
        // An empty image still needs a divisor other than 0. With 200 recipes of two-word values
        // the limit below is 102400 / 400 = 256 values each. It is written back just when the
        // 16-bit count exceeds it, so it fits in 16 bits.
        const uint32_t recipes = Recipe_Image[2] ? Recipe_Image[2] : 1;
        const uint32_t words = uint32_t(Recipe_WordsPerValue(Recipe_Image[3]));
        const uint32_t maxLength = RECIPE_VALUE_WORDS / (recipes * words);
        if (getU16(Recipe_Image + 8) > maxLength)
            putU16(Recipe_Image + 8, uint16_t(maxLength));
        Memory_StoreBytes('Z', RWI_RECIPE_NAMES, Recipe_Image + 104, 2000);
    } else {
        Recipe_Image[0] = flag;
        Recipe_Image[1] = 0;
    }
    // Called for an unused image too, and after the counts are held, because the recipe side sets
    // its group and count registers from them.
    call(g_projectLoadHooks.recipeLoadStart);
}

void AlarmPara_Load()
{
    std::memset(AlarmText_Table, 0, sizeof AlarmText_Table);
    AlarmText_Length = Flash_ReadBlockAt(BLOCK_ALARM_TEXTS, 0, AlarmText_Table, ALARM_TEXT_TABLE_SIZE);
    readZeroed(BLOCK_ALARMS, g_flashScratch, 262144);
    std::memcpy(Alarm_Digital, g_flashScratch, ALARM_BIT_SECTION_SIZE);
    std::memcpy(Alarm_Condition, g_flashScratch + ALARM_BIT_SECTION_SIZE, ALARM_WORD_SECTION_SIZE);
    // 512 records of 76 bytes after the 44-byte head end at byte 38956, inside the 38960-byte
    // section, so the held count keeps the loop below within the array.
    if (getU16(Alarm_Digital + 4) > ALARM_BIT_MAX)
        putU16(Alarm_Digital + 4, ALARM_BIT_MAX);
    if (Alarm_Condition[1] > ALARM_WORD_MAX)
        Alarm_Condition[1] = ALARM_WORD_MAX;
    const int bitAlarms = getU16(Alarm_Digital + 4);
    Debug_Printf("Alarm_Digital.length %d\r\n", bitAlarms);
    if (AlarmPara_BitSectionInUse()) {
        // Each record carries a double at its offset 8, that of record 1 at byte 44 + 76 + 8 =
        // 128. It restarts at 0 whatever the file holds; memcpy is used because these places need
        // not be aligned for a double.
        const double zero = 0.0;
        for (int r = 0; r < bitAlarms; ++r)
            std::memcpy(Alarm_Digital + 44 + 76 * r + 8, &zero, sizeof zero);
    }
    std::memset(Alarm_ActiveList, 0, sizeof Alarm_ActiveList);
    Alarm_Digital[2] = 0;
    putU16(Alarm_Digital + 6, 0);
    Alarm_Condition[3] = 0;
    putU16(Alarm_Condition + 4, 0);
    if (AlarmPara_BitSectionInUse() || AlarmPara_WordSectionInUse()) {
        AlarmHistory_Load();
        Alarm_ListChanged = 1;
    }
}

void Collect_Load()
{
    readZeroed(BLOCK_COLLECT, g_flashScratch, 2000);
    std::memcpy(Collect_Settings, g_flashScratch, COLLECT_RECORD_SIZE);
    // The editor writes 1428 bytes; the runtime's last eight read as 0 whatever follows them.
    std::memset(Collect_Settings + COLLECT_WRITTEN_SIZE, 0, COLLECT_RECORD_SIZE - COLLECT_WRITTEN_SIZE);
    if (Collect_Settings[2] > COLLECT_CHANNELS)
        Collect_Settings[2] = COLLECT_CHANNELS;
    call(g_projectLoadHooks.historyLoad);
}

// Three tables of 200 four-byte entries lie back to back, 800 bytes each, which gives the offsets
// 0, 800 and 1600.
void PicLen_Load()
{
    readZeroed(PICLEN_BLOCK, g_flashScratch, PICLEN_TABLES_SIZE);
    std::memcpy(SheetPicLen, g_flashScratch, sizeof SheetPicLen);
    std::memcpy(WidgetPicTotalLen, g_flashScratch + 800, sizeof WidgetPicTotalLen);
    std::memcpy(WidgetPicCount, g_flashScratch + 1600, sizeof WidgetPicCount);
}

// The limit helper can lower a block length but not raise it, so where several limits apply the
// smallest wins. On Com2 a type 2 link set to 100 goes to 32 and then to 16. On Com1 a type that
// matches none of the branches keeps its length, apart from the Modbus limit that follows.
void LinkSettings_ApplyLimits()
{
    auto limit = [](LinkSettings &s, uint8_t most) {
        if (s.blockLength > most)
            s.blockLength = most;
    };
    auto threeSevenTen = [](int t) { return t == 3 || t == 7 || t == 10; };
    if (threeSevenTen(Com1_Settings.plcType))
        limit(Com1_Settings, 27);
    else if (Plc_ByteOrder(Com1_Settings.plcType, Com1_Settings.plcSubtype) ==
             PlcByteOrder::LowByteFirst)
        limit(Com1_Settings, 32);
    else if (Com1_Settings.plcType == 2)
        limit(Com1_Settings, 16);
    limit(Com2_Settings, 32);
    if (threeSevenTen(Com2_Settings.plcType))
        limit(Com2_Settings, 27);
    else if (Com2_Settings.plcType == 2)
        limit(Com2_Settings, 16);
    // Data group lists and transfers are read in frames of the block length: a Modbus slave
    // answers none longer than its protocol allows, on either port.
    for (LinkSettings *s : {&Com1_Settings, &Com2_Settings})
        if (PlcDriver_SpeaksModbus(s->plcType, s->plcSubtype))
            limit(*s, MODBUS_MAX_READ_REGISTERS);
    // The period is held from below instead: 5 becomes 12, and 50 stays.
    for (LinkSettings *s : {&Com1_Settings, &Com2_Settings})
        if (s->period < 12)
            s->period = 12;
}

void Memory_InitAreas()
{
    Memory_FillAreaCells();
    auto slave = [](const LinkSettings &s) {
        return uint8_t(s.plcType == 1 && (s.plcSubtype == 1 || s.plcSubtype == 3) ? 1 : 0);
    };
    Com1_SlaveMode = slave(Com1_Settings);
    Com2_SlaveMode = slave(Com2_Settings);
}

// Runs after Memory_ClearAreas and Memory_InitAreas in Read_Message, so the ten bits set here,
// 1000 to 1009, are not overwritten by them.
void Link_ResetAtLoad()
{
    call(g_projectLoadHooks.resetLinkState);
    for (uint32_t b = 1000; b <= 1009; ++b)
        Memory_WriteBit(b, 1);
    // With this set, Recipe_FillBatchPart takes the station from the recipe image instead of the
    // link's default.
    for (LinkSettings *s : {&Com1_Settings, &Com2_Settings})
        if (s->plcType == 13 && s->plcSubtype == 0)
            s->perEntryStation = 1;
}

void Read_Message()
{
    Curve_Load();
    Calibration_Load();
    loadSheetTable();
    // The areas are emptied before Recipe_Load, which already writes recipe names, group and count
    // into Z registers; clearing later would lose them.
    Memory_ClearAreas();
    Recipe_Load();
    AlarmPara_Load();
    LinkSettings_ApplyLimits();
    Debug_Printf("Read_Message\r\n");
    readZeroed(BLOCK_MESSAGES, SimMessage_Area, SIM_MESSAGE_AREA_SIZE);
    PicLen_Load();
    Collect_Load();
    Memory_InitAreas();
    Link_ResetAtLoad();
    call(g_projectLoadHooks.macrosLoad);
    readZeroed(BLOCK_ITEM_SOURCE, ItemSource, ITEM_SOURCE_SIZE);
    // Runs over the full table, so screens past Sheet_Count report 0 items to start-up.
    for (int i = 0; i < SHEET_TABLE_SIZE; ++i)
        Sheet_ItemCount[i] = i < Sheet_Count ? sheet_s[i].itemCount : 0;
    Com1_VarBitUnit = varBitUnit(Com1_Settings);
    Com2_VarBitUnit = varBitUnit(Com2_Settings);
    Memory_WriteWord('W', LW_LANGUAGE, uint16_t(SysPara_CurrentLanguage()));
    system_parameter.userLevel = 1;
    // A stored 10 is turned to 0 before the field is read below, where 1 selects the cyan keys. In
    // the same way default_level picks the keyboard language here.
    if (system_parameter.Window_CloseButtonHeight == 10)
        system_parameter.Window_CloseButtonHeight = 0;
    KbdLanguageChinese = system_parameter.default_level == 1 ? 1 : 0;
    KbdColourCyan = system_parameter.Window_CloseButtonHeight == 1 ? 1 : 0;
    if (!g_simConfig.compressedPictures)
        ControlPixel_LoadAllFiles();
    Picture_ReloadFlag = 1;
}

namespace {

// These small functions give start-up plain calls in place of access to system_parameter and the
// tables; they read the current values at each call.
int sysParaLoad()
{
    return SysPara_Load();
}

int logoFlag()
{
    return system_parameter.logoFlag;
}

int logoTime()
{
    return system_parameter.loadtime;
}

void logoLoadAndDraw()
{
    LogoPixel_Load();
    Logo_Draw();
}

int startScreen()
{
    return system_parameter.startScreen;
}

void setStartScreen(int screen)
{
    system_parameter.startScreen = uint8_t(screen);
}

int screenCount()
{
    return system_parameter.screenCount;
}

// A number outside the table answers 0, as does a screen the project lacks, so the caller need not
// check first.
int itemCount(int screen)
{
    return screen >= 0 && screen < SHEET_TABLE_SIZE ? Sheet_ItemCount[screen] : 0;
}

// A timeout of 0 is taken as the sign that Com2 is unused.
int com2Configured()
{
    return Com2_Settings.timeout != 0 ? 1 : 0;
}

}  // namespace

void ProjectLoad_InstallStartupHooks()
{
    g_startupHooks.projectExists = Project_Exists;
    g_startupHooks.showCorrupt = Project_ShowCorrupt;
    g_startupHooks.sysParaLoad = sysParaLoad;
    g_startupHooks.logoFlag = logoFlag;
    g_startupHooks.logoTime = logoTime;
    g_startupHooks.logoLoadAndDraw = logoLoadAndDraw;
    g_startupHooks.readMessages = Read_Message;
    g_startupHooks.startScreen = startScreen;
    g_startupHooks.setStartScreen = setStartScreen;
    g_startupHooks.screenCount = screenCount;
    g_startupHooks.itemCount = itemCount;
    g_startupHooks.com2Configured = com2Configured;
}
