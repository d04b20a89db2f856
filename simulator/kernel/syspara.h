// The project's system settings: the 8192-byte parameter image read from "compile/SysPara.dat"
// (4990 bytes used) and the records it is unpacked into. Settings windows change the records and
// call SysPara_Save, which packs them back into the image; nothing is written to disk.
#pragma once

#include <cstdint>

constexpr uint32_t SYSPARA_IMAGE_SIZE = 8192;
constexpr uint32_t SYSPARA_FILE_SIZE = 4990;
constexpr uint16_t SYSPARA_BLOCK = 949;
constexpr uint16_t SYSPARA_SECOND_BLOCK = 929;
constexpr int SYSPARA_MAX_LANGUAGES = 10;

// Image offsets of the regions.
constexpr uint32_t SYSPARA_OFF_SYSTEM = 0;
constexpr uint32_t SYSPARA_OFF_CLOCK = 92;
constexpr uint32_t SYSPARA_OFF_STATUS = 344;
constexpr uint32_t SYSPARA_OFF_PLCCONTROL = 744;
constexpr uint32_t SYSPARA_OFF_USERLEVEL = 1300;
constexpr uint32_t SYSPARA_OFF_PERIODIC_MACROS = 1312;
constexpr uint32_t SYSPARA_OFF_INIT_MACROS = 2084;
constexpr uint32_t SYSPARA_OFF_COM1 = 2124;
constexpr uint32_t SYSPARA_OFF_COM2 = 2144;
constexpr uint32_t SYSPARA_OFF_LANGUAGE = 2164;
constexpr uint32_t SYSPARA_OFF_MACRO_TRIGGERS = 2170;
// The station blocks stand where the editor writes its port device tables, after the macro
// trigger records.
constexpr uint32_t SYSPARA_OFF_COM1_STATIONS = 4730;
constexpr uint32_t SYSPARA_OFF_COM2_STATIONS = 4860;

#pragma pack(push, 1)

// The seven touch-calibration values.
struct CalibrationData {
    int32_t a, b, c, d, e, f, divider;
};

// The first 92 bytes come from the image; "run" fields are the runtime's own. The current and
// previous screen and the item count live in Cur_Sheet, Pre_Sheet and Item_Count.
struct SystemParameter {
    uint8_t version;              // 0
    uint8_t orientation;          // 1: 0 landscape, 1 portrait (2, 3 the turned ones)
    uint8_t startScreen;          // 2
    uint8_t screenSaverMinutes;   // 3
    uint8_t blinkPeriod;          // 4
    uint8_t keyboardItem;         // 5 run
    uint8_t byte6;
    uint8_t alarmSound;           // 7
    uint8_t touchSound;           // 8
    uint8_t screenSaverOn;        // 9
    uint8_t returnScreen;         // 10
    uint8_t byte11;
    uint8_t thirdScreen;          // 12
    uint8_t loadtime;             // 13
    uint8_t logoFlag;             // 14
    uint8_t returnState[3];       // 15..17 run
    uint8_t screenCount;          // 18
    uint8_t curSheetByte;         // 19 (see Cur_Sheet)
    uint8_t userLevel;            // 20 run
    uint8_t openWindowKind;       // 21 run
    uint8_t backlight;            // 22
    uint8_t blinkPhase;           // 23 run
    uint8_t usbMode;              // 24
    uint8_t default_level;        // 25: 1 Chinese
    uint8_t Window_Flag;          // 26 run
    uint8_t Window_Sheet;         // 27 run
    uint8_t itemCountByte;        // 28 (see Item_Count)
    uint8_t screenChange[3];      // 29..31 run
    uint8_t preSheetByte;         // 32 (see Pre_Sheet)
    uint8_t byte33;
    uint8_t settingsPage;         // 34 run
    uint8_t byte35;
    uint16_t systemWords[3];      // 36, 38, 40
    uint16_t Window_CloseButtonHeight;  // 42: key colour, 0 default, 1 cyan
    int32_t Window_X, Window_Y, Window_W, Window_H;  // 44..59 run
    uint32_t userPasswords[8];    // 60
    // Run-time fields after the image part.
    CalibrationData calibration;
};
static_assert(sizeof(SystemParameter) == 92 + sizeof(CalibrationData), "image part is 92 bytes");

// One link's 20-byte settings block.
struct LinkSettings {
    uint8_t parity;          // 0 none, 1 even, 2 odd
    uint8_t baudIndex;       // 0..9
    uint8_t stopBits;        // 0 one, 1 two
    uint8_t dataBits;        // 0 seven, 1 eight
    uint8_t blockLength;
    uint8_t slaveOperation;  // COM2 only
    uint8_t defaultStation;
    uint8_t period;          // ticks
    uint8_t retries;
    uint8_t perEntryStation;
    uint8_t plcType;
    uint8_t plcSubtype;
    uint8_t unused[4];
    uint32_t timeout;        // ticks; COM2: 0 means not configured
};
static_assert(sizeof(LinkSettings) == 20, "link settings block");

// A link's 130-byte station block.
struct StationBlock {
    int16_t stations[63];  // 256 (COM1) or 512 (COM2) + station number
    int16_t portNumber;    // byte 126
    uint8_t count;         // byte 128
    uint8_t reserved;
};
static_assert(sizeof(StationBlock) == 130, "station block");

// The PLC clock settings region (image 92..315) as one record; offsets in the comments are
// image offsets.
struct PlcClockDirection {
    uint8_t pad0[8];
    uint32_t mode;           // 148 / 236: 0 by interval, 1 on trigger
    uint32_t interval;
    uint8_t link;            // 156 / 244
    uint8_t area;
    uint8_t station;
    int8_t wordCount;        // read direction only
    uint8_t pad1[4];
    uint32_t address;        // 164 / 252
    uint8_t pad2[24];
    uint8_t triggerLink;     // 192 / 280: 1 COM1, 2 COM2
    uint8_t triggerArea;
    uint8_t pad3[6];
    uint32_t triggerAddress; // 200 / 288
    uint8_t pad4[24];
};
static_assert(sizeof(PlcClockDirection) == 88, "clock direction");

struct PlcClockSettings {
    uint8_t byte92;
    uint8_t writeEnabled;    // 93
    uint8_t readEnabled;     // 94
    uint8_t readPending;     // 95 run
    uint8_t writePending;    // 96 run
    uint8_t pad0[3];
    uint32_t readCounter;    // 100 run
    uint32_t writeCounter;   // 104 run
    double readTrigger;      // 108 run
    double writeTrigger;     // 116 run
    double prevReadTrigger;  // 124 run
    double prevWriteTrigger; // 132 run
    PlcClockDirection write; // 140
    PlcClockDirection read;  // 228
};
static_assert(sizeof(PlcClockSettings) == 224, "clock region");

// A panel-status or PLC-control record: flag and the 36-byte address block.
struct SysAddrRecord {
    uint8_t enabled;
    uint8_t pad[3];
    uint8_t addr[36];
};
static_assert(sizeof(SysAddrRecord) == 40, "status record");

struct UserLevelSettings {
    uint8_t zero[4];
    uint8_t highestAuthority;
    uint8_t uploadNeedsPassword;
    uint8_t authorityOperation;
    uint8_t pad;
    uint32_t highestPassword;
};
static_assert(sizeof(UserLevelSettings) == 12, "user level settings");

#pragma pack(pop)

// The records.
extern uint8_t g_sysParaImage[SYSPARA_IMAGE_SIZE];
extern SystemParameter system_parameter;
extern PlcClockSettings PlcClock_Settings;
extern SysAddrRecord PanelStatus_Records[10];
extern SysAddrRecord PlcControl_Records[10];
extern UserLevelSettings UserLevel_Settings;
extern uint8_t Macro_PeriodicList[772];
extern uint8_t Macro_InitList[40];
extern uint8_t Macro_TriggerRecords[2560];
extern LinkSettings Com1_Settings;
extern LinkSettings Com2_Settings;
extern StationBlock Com1_Stations;
extern StationBlock Com2_Stations;
extern uint32_t SysPara_Language;  // low 16 bits the current language, high 16 the count

int SysPara_CurrentLanguage();
int SysPara_LanguageCount();

// Reads the image (the second image when COM1's block is blank), unpacks it; returns the
// orientation byte.
uint8_t SysPara_Load();
// Packs the records back into the image and copies it to the flash write buffer.
void SysPara_Save();
bool SysPara_ComBlockBlank(const uint8_t *image);

// The panel's 2048-byte retentive settings block, zero in the simulator, with the calibration
// block at 1100.
constexpr uint32_t RETENTIVE_SETTINGS_SIZE = 2048;
constexpr uint32_t CALIBRATION_BLOCK_OFFSET = 1100;
extern uint8_t g_retentiveSettings[RETENTIVE_SETTINGS_SIZE];
void Calibration_Load();
void Calibration_Store();
