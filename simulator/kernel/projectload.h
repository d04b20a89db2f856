// Project loading: the test for a compiled project, the no-project lines, and Read_Message, the
// one fixed sequence that loads the compiled files into panel memory before the kernel starts.
// Every count read from a file is held to its table, so a damaged file gives an empty feature.
#pragma once

#include <cstdint>

constexpr int SHEET_TABLE_SIZE = 200;

#pragma pack(push, 1)
struct SheetParaEntry {
    uint8_t Sheet_Type;      // 0 base screen, 1 pop-up window
    uint8_t itemCount;
    uint8_t centred;         // a window: 1 centred, 0 at its stored place
    uint8_t number;
    uint8_t spare;
    uint8_t windowOption;
    char name[40];
    uint16_t width;
    uint16_t height;
    uint16_t x;
    uint16_t y;
    uint8_t reserved[2];
    uint32_t pictureLength;  // uncompressed builds: length of the sheet's item-picture file
};
#pragma pack(pop)
static_assert(sizeof(SheetParaEntry) == 60, "screen table entry");

// The screen table and the item counts derived from it.
extern SheetParaEntry sheet_s[SHEET_TABLE_SIZE];
extern int Sheet_Count;
extern uint8_t Sheet_ItemCount[SHEET_TABLE_SIZE];

// The message display texts (head of 512 bytes, then the texts).
constexpr uint32_t SIM_MESSAGE_AREA_SIZE = 126976;
extern uint8_t SimMessage_Area[SIM_MESSAGE_AREA_SIZE];

// The picture length tables.
constexpr int PICTURES_PER_SHEET = 1000;
extern uint32_t SheetPicLen[SHEET_TABLE_SIZE];
extern uint32_t WidgetPicTotalLen[SHEET_TABLE_SIZE];
extern uint32_t WidgetPicCount[SHEET_TABLE_SIZE];

// Curves and data transmissions.
constexpr int CURVE_TABLE_SIZE = 4;
constexpr int CURVE_ENTRY_SIZE = 52;
constexpr int CURVE_CHANNELS = 8;
constexpr int CURVE_SAMPLES_BYTES = 1024;
constexpr int DATA_TRANS_TABLE_SIZE = 10;
constexpr int DATA_TRANS_ENTRY_SIZE = 120;
extern int Curve_Count;
extern uint8_t Curve_Index[CURVE_TABLE_SIZE][CURVE_ENTRY_SIZE];
extern uint8_t Curve_Samples[CURVE_TABLE_SIZE][CURVE_CHANNELS][CURVE_SAMPLES_BYTES];
// The point count of each X-Y curve pen.
extern uint8_t Curve_SampleState[CURVE_TABLE_SIZE][CURVE_CHANNELS];
// X-Y curves: each pen's latest value pair (X, Y) as the links and internal memory deliver it,
// and its point history, Y values then X values, the newest point first.
constexpr int CURVE_XY_POINTS = 256;
extern float Curve_XYCurrent[CURVE_TABLE_SIZE][CURVE_CHANNELS][2];
extern float Curve_XYPoints[CURVE_TABLE_SIZE][CURVE_CHANNELS][2][CURVE_XY_POINTS];
extern int DataTrans_Count;
extern uint8_t DataTrans_Records[DATA_TRANS_TABLE_SIZE][DATA_TRANS_ENTRY_SIZE];

// Data log settings.
constexpr uint32_t COLLECT_RECORD_SIZE = 1436;
constexpr uint32_t COLLECT_WRITTEN_SIZE = 1428;
constexpr int COLLECT_CHANNELS = 32;
extern uint8_t Collect_Settings[COLLECT_RECORD_SIZE];

// Recipes.
constexpr uint32_t RECIPE_IMAGE_SIZE = 208904;
constexpr int RECIPE_MAX_RECIPES = 200;
constexpr uint32_t RECIPE_VALUE_WORDS = 102400;
extern uint8_t Recipe_Image[RECIPE_IMAGE_SIZE];
int Recipe_WordsPerValue(uint8_t dataType);

// Alarms: the two definition sections, the texts of every language, the active list.
constexpr uint32_t ALARM_BIT_SECTION_SIZE = 38960;
constexpr uint32_t ALARM_WORD_SECTION_SIZE = 8880;
constexpr int ALARM_BIT_MAX = 512;
constexpr int ALARM_WORD_MAX = 32;
constexpr uint32_t ALARM_TEXT_TABLE_SIZE = 131072;
constexpr uint32_t ALARM_TEXT_SLOT = 50;
constexpr uint32_t ALARM_ACTIVE_LIST_SIZE = 49282;
extern uint8_t Alarm_Digital[ALARM_BIT_SECTION_SIZE];
extern uint8_t Alarm_Condition[ALARM_WORD_SECTION_SIZE];
extern uint8_t AlarmText_Table[ALARM_TEXT_TABLE_SIZE];
extern uint32_t AlarmText_Length;  // bytes of the table that came from the file
extern uint8_t Alarm_ActiveList[ALARM_ACTIVE_LIST_SIZE];
extern uint8_t Alarm_ListChanged;
bool AlarmPara_BitSectionInUse();
bool AlarmPara_WordSectionInUse();
// A 50-byte text slot of the text table; nullptr when the slot lies beyond the loaded texts.
const char *AlarmText_Slot(uint32_t slot);

// The item records of all sheets, 640 bytes each.
constexpr uint32_t ITEM_SOURCE_SIZE = 3538944;
constexpr uint32_t ITEM_RECORD_SIZE = 640;
extern uint8_t ItemSource[ITEM_SOURCE_SIZE];

// Per-link state that the load sets: Modbus slave mode and the bit unit of macro variables.
extern uint8_t Com1_SlaveMode;
extern uint8_t Com2_SlaveMode;
extern uint8_t Com1_VarBitUnit;
extern uint8_t Com2_VarBitUnit;
// Keyboard language and key colour chosen by the system parameters.
extern uint8_t KbdLanguageChinese;
extern uint8_t KbdColourCyan;

// Loading steps that belong to other parts of the runtime (nullptr: nothing to do).
struct ProjectLoadHooks {
    void (*historyLoad)();      // after the data log settings
    void (*recipeLoadStart)();  // after the recipe image
    void (*macrosLoad)();       // after the areas and links are reset
    void (*resetLinkState)();   // write queues, jog write, pending error, request bookkeeping
};
extern ProjectLoadHooks g_projectLoadHooks;

int Project_Exists();
void Project_ShowCorrupt();
void Read_Message();
void Curve_Load();
void Recipe_Load();
void AlarmPara_Load();
void Collect_Load();
void PicLen_Load();
void LinkSettings_ApplyLimits();
void Memory_InitAreas();
void Link_ResetAtLoad();

// Fills the start-up's project entries (project test, no-project lines, system parameters, logo,
// loading, screen table).
void ProjectLoad_InstallStartupHooks();
