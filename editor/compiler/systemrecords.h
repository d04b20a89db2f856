#ifndef SYSTEMRECORDS_H
#define SYSTEMRECORDS_H

#include "addresscompiler.h"

#include <QtEndian>
#include <QtGlobal>

#include <cstddef>

// The fixed little-endian records of the panel's system files. The panel and the simulator
// read them as they lie on disk, so every field sits at a fixed offset; the records are
// filled in memory and written whole, which needs a little-endian host.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the system records are written as they lie in memory");

#pragma pack(push, 1)

// A compiled address and the 24 zero bytes that follow it in every record.
struct AddrBlock {
    CompiledAddr addr;
    quint8 zero[24];
};
static_assert(sizeof(AddrBlock) == 36, "address block");

// "compile/SysPara.dat" ------------------------------------------------------------------------

struct SystemBlock {
    quint8 version;          // 1
    quint8 orientation;      // 0..3
    quint8 firstScreen;      // 255: none
    quint8 screensaverMinutes;
    quint8 flickFqc;
    quint8 reserved5;
    quint8 zero6;
    quint8 alarmVoiceOff;
    quint8 touchVoiceOff;
    quint8 screensaverOn;
    quint8 screensaverScreen;
    quint8 reserved11;
    quint8 thirdScreen;
    quint8 logoTime;
    quint8 logoOn;
    quint8 reserved15[3];
    quint8 sceneCount;
    quint8 reserved19;
    quint8 defaultUser;
    quint8 reserved21[4];
    quint8 one25;
    quint8 reserved26[10];
    quint16 zero36;
    quint8 reserved38[4];
    quint16 ten42;
    quint32 zero44;
    quint8 reserved48[8];
    quint32 zero56;
    quint32 userPasswords[8];
};
static_assert(offsetof(SystemBlock, orientation) == 1, "");
static_assert(offsetof(SystemBlock, firstScreen) == 2, "");
static_assert(offsetof(SystemBlock, screensaverMinutes) == 3, "");
static_assert(offsetof(SystemBlock, flickFqc) == 4, "");
static_assert(offsetof(SystemBlock, zero6) == 6, "");
static_assert(offsetof(SystemBlock, alarmVoiceOff) == 7, "");
static_assert(offsetof(SystemBlock, touchVoiceOff) == 8, "");
static_assert(offsetof(SystemBlock, screensaverOn) == 9, "");
static_assert(offsetof(SystemBlock, screensaverScreen) == 10, "");
static_assert(offsetof(SystemBlock, thirdScreen) == 12, "");
static_assert(offsetof(SystemBlock, logoTime) == 13, "");
static_assert(offsetof(SystemBlock, logoOn) == 14, "");
static_assert(offsetof(SystemBlock, sceneCount) == 18, "");
static_assert(offsetof(SystemBlock, defaultUser) == 20, "");
static_assert(offsetof(SystemBlock, one25) == 25, "");
static_assert(offsetof(SystemBlock, zero36) == 36, "");
static_assert(offsetof(SystemBlock, ten42) == 42, "");
static_assert(offsetof(SystemBlock, zero44) == 44, "");
static_assert(offsetof(SystemBlock, zero56) == 56, "");
static_assert(offsetof(SystemBlock, userPasswords) == 60, "");
static_assert(sizeof(SystemBlock) == 92, "system block");

struct ClockTransferBlock {
    quint8 reserved[8];
    quint32 triggerType;
    quint32 interval;
    AddrBlock clockAddr;   // byte 3 of the compiled address holds 7, the clock's word count
    AddrBlock triggerAddr;
};
static_assert(offsetof(ClockTransferBlock, triggerType) == 8, "");
static_assert(offsetof(ClockTransferBlock, interval) == 12, "");
static_assert(offsetof(ClockTransferBlock, clockAddr) == 16, "");
static_assert(offsetof(ClockTransferBlock, triggerAddr) == 52, "");
static_assert(sizeof(ClockTransferBlock) == 88, "clock transfer block");

struct ClockBlock {
    quint8 downloadToHmi;
    quint8 writeToPlc;
    quint8 readFromPlc;
    quint8 runState3; // the panel's own
    quint8 runState4; // the panel's own
    quint8 reserved5[43];
    ClockTransferBlock write;
    ClockTransferBlock read;
};
static_assert(offsetof(ClockBlock, runState3) == 3, "");
static_assert(offsetof(ClockBlock, write) == 48, "");
static_assert(offsetof(ClockBlock, read) == 136, "");
static_assert(sizeof(ClockBlock) == 224, "clock block");

// Second, minute, hour, day of the week (1 Monday), day, month, four-digit year.
struct CompileTime {
    qint32 values[7];
};
static_assert(sizeof(CompileTime) == 28, "compile time");

struct FlagAddrEntry {
    quint8 flag;
    quint8 reserved[3];
    AddrBlock addr;
};
static_assert(offsetof(FlagAddrEntry, addr) == 4, "");
static_assert(sizeof(FlagAddrEntry) == 40, "flag and address entry");

struct PanelStatusBlock {
    FlagAddrEntry entries[3]; // scene, recipe, user level
    quint8 reserved[280];
};
static_assert(sizeof(PanelStatusBlock) == 400, "panel status block");

struct PlcControlBlock {
    FlagAddrEntry entries[4]; // scene switch, recipe change, recipe write, user level
    quint8 reserved[240];
};
static_assert(sizeof(PlcControlBlock) == 400, "PLC control block");

struct PasswordOptions {
    quint8 zero[4];
    quint8 highLevelPwd;
    quint8 needUpload;
    quint8 operate;
    quint8 reserved7;
    quint32 highLevelPassword;
};
static_assert(offsetof(PasswordOptions, highLevelPwd) == 4, "");
static_assert(offsetof(PasswordOptions, needUpload) == 5, "");
static_assert(offsetof(PasswordOptions, operate) == 6, "");
static_assert(offsetof(PasswordOptions, highLevelPassword) == 8, "");
static_assert(sizeof(PasswordOptions) == 12, "password options");

struct GlobalMacroEntry {
    quint8 macroNumber;
    quint8 period; // 100 ms units
    quint8 zero2[3];
    quint8 reserved5[3];
    quint32 runCount; // 0 for ever
};
static_assert(offsetof(GlobalMacroEntry, period) == 1, "");
static_assert(offsetof(GlobalMacroEntry, zero2) == 2, "");
static_assert(offsetof(GlobalMacroEntry, runCount) == 8, "");
static_assert(sizeof(GlobalMacroEntry) == 12, "global macro entry");

struct GlobalMacroTable {
    static constexpr int kEntries = 64;
    quint8 count;
    quint8 zero1;
    quint8 reserved2[2];
    GlobalMacroEntry entries[kEntries];
};
static_assert(offsetof(GlobalMacroTable, entries) == 4, "");
static_assert(sizeof(GlobalMacroTable) == 772, "global macro table");

struct InitMacroTable {
    static constexpr int kSlots = 16;
    quint8 count;
    quint8 zero1;
    quint8 one2;
    quint8 zero3;
    quint8 reserved4[2];
    quint8 zero6;
    quint8 zero7;
    quint8 zero8[16];
    quint8 macroNumbers[kSlots];
};
static_assert(offsetof(InitMacroTable, one2) == 2, "");
static_assert(offsetof(InitMacroTable, zero6) == 6, "");
static_assert(offsetof(InitMacroTable, zero8) == 8, "");
static_assert(offsetof(InitMacroTable, macroNumbers) == 24, "");
static_assert(sizeof(InitMacroTable) == 40, "init macro table");

// One serial link as the panel opens it, with the settings of its first device.
struct LinkBlock {
    quint8 parityIndex;
    quint8 baudIndex;
    quint8 stopBitsIndex;
    quint8 dataBitsIndex;
    quint8 maxLength;    // commSetting3
    quint8 hmiStation;
    quint8 station;      // commSetting1
    quint8 frameInterval; // commSetting5
    quint8 retries;      // commSetting4
    quint8 multiDevice;  // 1 with two or more devices
    quint8 plcType;
    quint8 plcSubtype;
    quint8 rsModeIndex;
    quint8 reserved13[3];
    quint32 timeout;     // commSetting2 (ms) in ticks of 2 ms; 0 in the second block: no second link
};
static_assert(offsetof(LinkBlock, baudIndex) == 1, "");
static_assert(offsetof(LinkBlock, maxLength) == 4, "");
static_assert(offsetof(LinkBlock, hmiStation) == 5, "");
static_assert(offsetof(LinkBlock, station) == 6, "");
static_assert(offsetof(LinkBlock, frameInterval) == 7, "");
static_assert(offsetof(LinkBlock, retries) == 8, "");
static_assert(offsetof(LinkBlock, multiDevice) == 9, "");
static_assert(offsetof(LinkBlock, plcType) == 10, "");
static_assert(offsetof(LinkBlock, plcSubtype) == 11, "");
static_assert(offsetof(LinkBlock, rsModeIndex) == 12, "");
static_assert(offsetof(LinkBlock, timeout) == 16, "");
static_assert(sizeof(LinkBlock) == 20, "link block");

struct LanguageWords {
    quint16 currentLanguage;
    quint16 languageCount;
    quint16 cloudIndex;
};
static_assert(sizeof(LanguageWords) == 6, "language and cloud words");

struct GlobalMacroAddrEntry {
    quint16 controlled;
    quint8 reserved2[2];
    AddrBlock addr;
};
static_assert(offsetof(GlobalMacroAddrEntry, addr) == 4, "");
static_assert(sizeof(GlobalMacroAddrEntry) == 40, "global macro address entry");

struct PortDeviceTable {
    static constexpr int kDevices = 63;
    quint16 devices[kDevices]; // station | 0x100 (first table) or 0x200 (second)
    quint16 portIndex;
    quint8 count;
    quint8 reserved;
};
static_assert(offsetof(PortDeviceTable, portIndex) == 126, "");
static_assert(offsetof(PortDeviceTable, count) == 128, "");
static_assert(sizeof(PortDeviceTable) == 130, "port device table");

struct SysParaRecord {
    SystemBlock system;
    ClockBlock clock;
    CompileTime compileTime;
    PanelStatusBlock panelStatus;
    PlcControlBlock plcControl;
    quint8 reserved[156];
    PasswordOptions passwords;
    GlobalMacroTable globalMacros;
    InitMacroTable initMacros;
    LinkBlock firstLink;
    LinkBlock secondLink;
    LanguageWords language;
    GlobalMacroAddrEntry globalMacroAddrs[GlobalMacroTable::kEntries];
    PortDeviceTable firstPort;
    PortDeviceTable secondPort;
};
static_assert(offsetof(SysParaRecord, clock) == 92, "");
static_assert(offsetof(SysParaRecord, compileTime) == 316, "");
static_assert(offsetof(SysParaRecord, panelStatus) == 344, "");
static_assert(offsetof(SysParaRecord, plcControl) == 744, "");
static_assert(offsetof(SysParaRecord, reserved) == 1144, "");
static_assert(offsetof(SysParaRecord, passwords) == 1300, "");
static_assert(offsetof(SysParaRecord, globalMacros) == 1312, "");
static_assert(offsetof(SysParaRecord, initMacros) == 2084, "");
static_assert(offsetof(SysParaRecord, firstLink) == 2124, "");
static_assert(offsetof(SysParaRecord, secondLink) == 2144, "");
static_assert(offsetof(SysParaRecord, language) == 2164, "");
static_assert(offsetof(SysParaRecord, globalMacroAddrs) == 2170, "");
static_assert(offsetof(SysParaRecord, firstPort) == 4730, "");
static_assert(offsetof(SysParaRecord, secondPort) == 4860, "");
static_assert(sizeof(SysParaRecord) == 4990, "SysPara.dat");

// "compile/Collect.dat" -----------------------------------------------------------------------

struct CollectChannelEntry {
    quint8 dataType;
    quint8 dataLen;
    quint8 pointLen;
    quint8 zoom;
    double zoomFactor;
    double offset;
    char name[20];
};
static_assert(offsetof(CollectChannelEntry, zoomFactor) == 4, "");
static_assert(offsetof(CollectChannelEntry, offset) == 12, "");
static_assert(offsetof(CollectChannelEntry, name) == 20, "");
static_assert(sizeof(CollectChannelEntry) == 40, "data-log channel");

struct CollectRecord {
    static constexpr int kChannels = 32;
    quint8 zero0;
    quint8 zero1;
    quint8 sampleLen;
    quint8 sampleType;
    quint8 fullStop;
    quint8 fullNotice;
    quint8 used;
    quint8 zero7[3];
    quint16 zero10;
    quint16 timeInterval;
    quint16 triggerTime;
    quint16 fullNoticePercent;
    quint8 reserved18[2];
    quint32 sampleSize;
    quint32 zero24;
    quint32 zero28;
    AddrBlock triggerAddr;
    AddrBlock readAddr;
    AddrBlock fullNoticeAddr;
    CollectChannelEntry channels[kChannels];
    quint32 isUpload;
    quint32 triggerModel;
};
static_assert(offsetof(CollectRecord, sampleLen) == 2, "");
static_assert(offsetof(CollectRecord, used) == 6, "");
static_assert(offsetof(CollectRecord, timeInterval) == 12, "");
static_assert(offsetof(CollectRecord, triggerTime) == 14, "");
static_assert(offsetof(CollectRecord, fullNoticePercent) == 16, "");
static_assert(offsetof(CollectRecord, sampleSize) == 20, "");
static_assert(offsetof(CollectRecord, triggerAddr) == 32, "");
static_assert(offsetof(CollectRecord, readAddr) == 68, "");
static_assert(offsetof(CollectRecord, fullNoticeAddr) == 104, "");
static_assert(offsetof(CollectRecord, channels) == 140, "");
static_assert(offsetof(CollectRecord, isUpload) == 1420, "");
static_assert(offsetof(CollectRecord, triggerModel) == 1424, "");
static_assert(sizeof(CollectRecord) == 1428, "Collect.dat");

// One data transfer of "compile/Curve.dat".
struct CurveDataRecord {
    quint8 zero[3];
    quint8 triggerType;
    quint8 dataType;
    quint8 reserved5;
    quint16 timeInterval;
    quint16 dataLen;
    quint8 reserved10[2];
    AddrBlock triggerAddr;
    AddrBlock srcAddr;
    AddrBlock destAddr;
};
static_assert(offsetof(CurveDataRecord, triggerType) == 3, "");
static_assert(offsetof(CurveDataRecord, dataType) == 4, "");
static_assert(offsetof(CurveDataRecord, timeInterval) == 6, "");
static_assert(offsetof(CurveDataRecord, dataLen) == 8, "");
static_assert(offsetof(CurveDataRecord, triggerAddr) == 12, "");
static_assert(offsetof(CurveDataRecord, srcAddr) == 48, "");
static_assert(offsetof(CurveDataRecord, destAddr) == 84, "");
static_assert(sizeof(CurveDataRecord) == 120, "data transfer record");

// "compile/AlarmPara.dat" ---------------------------------------------------------------------

constexpr int kAlarmTextSlot = 50;
// "compile/AlarmMuti.dat" goes into one flash block of the panel: a longer table is cut there.
constexpr int kAlarmTextTableLimit = 131072;

struct BitAlarmEntry {
    quint8 use;
    quint8 reserved1;
    quint16 jumpScreen; // 0xFFFF: none
    quint16 backScreen;
    quint8 reserved6[18];
    char message[kAlarmTextSlot];
    quint8 reserved74[2];
};
static_assert(offsetof(BitAlarmEntry, jumpScreen) == 2, "");
static_assert(offsetof(BitAlarmEntry, backScreen) == 4, "");
static_assert(offsetof(BitAlarmEntry, message) == 24, "");
static_assert(sizeof(BitAlarmEntry) == 76, "bit alarm entry");

struct BitAlarmRecord {
    static constexpr int kAlarms = 512;
    quint8 inUse;
    quint8 scanTime;
    quint8 reserved2;
    quint8 alarmType;
    quint16 count;
    quint8 reserved6[2];
    AddrBlock readAddr;
    BitAlarmEntry entries[kAlarms];
    quint32 isUpload;
};
static_assert(offsetof(BitAlarmRecord, alarmType) == 3, "");
static_assert(offsetof(BitAlarmRecord, count) == 4, "");
static_assert(offsetof(BitAlarmRecord, readAddr) == 8, "");
static_assert(offsetof(BitAlarmRecord, entries) == 44, "");
static_assert(offsetof(BitAlarmRecord, isUpload) == 38956, "");
static_assert(sizeof(BitAlarmRecord) == 38960, "bit alarm record");

struct CondAlarmLimitEntry {
    quint8 use;
    quint8 dataType;
    quint8 reserved2[2];
    double limit;
    char message[kAlarmTextSlot];
    quint8 reserved62[2];
};
static_assert(offsetof(CondAlarmLimitEntry, limit) == 4, "");
static_assert(offsetof(CondAlarmLimitEntry, message) == 12, "");
static_assert(sizeof(CondAlarmLimitEntry) == 64, "condition limit entry");

struct CondAlarmEntry {
    quint8 reserved[20];
    CondAlarmLimitEntry limits[4]; // low-low, low, high, high-high
};
static_assert(offsetof(CondAlarmEntry, limits) == 20, "");
static_assert(sizeof(CondAlarmEntry) == 276, "condition alarm entry");

struct CondAlarmRecord {
    static constexpr int kAlarms = 32;
    quint8 inUse;
    quint8 count;
    quint8 scanTime;
    quint8 reserved3[5];
    AddrBlock readAddr;
    CondAlarmEntry entries[kAlarms];
    quint32 isUpload;
};
static_assert(offsetof(CondAlarmRecord, scanTime) == 2, "");
static_assert(offsetof(CondAlarmRecord, readAddr) == 8, "");
static_assert(offsetof(CondAlarmRecord, entries) == 44, "");
static_assert(offsetof(CondAlarmRecord, isUpload) == 8876, "");
static_assert(sizeof(CondAlarmRecord) == 8880, "condition alarm record");

struct AlarmParaRecord {
    BitAlarmRecord bits;
    CondAlarmRecord conditions;
};
static_assert(offsetof(AlarmParaRecord, conditions) == 38960, "");
static_assert(sizeof(AlarmParaRecord) == 47840, "AlarmPara.dat");

// "compile/Recipe.dat" ------------------------------------------------------------------------

struct RecipeRecord {
    static constexpr int kRecipes = 200;
    static constexpr int kWords = 102400;
    static constexpr int kNameSlot = 20;
    quint8 use;
    quint8 zero1;
    quint8 recipeCount;
    quint8 dataType;
    quint8 writeToPlc;
    quint8 readFromPlc;
    quint8 readSameAsWrite;
    quint8 reserved7;
    quint16 recipeLen;
    char groupName[kNameSlot];
    quint8 reserved30[2];
    AddrBlock writeAddr;
    AddrBlock readAddr;
    char names[kRecipes][kNameSlot];
    quint16 values[kWords];
};
static_assert(offsetof(RecipeRecord, recipeCount) == 2, "");
static_assert(offsetof(RecipeRecord, dataType) == 3, "");
static_assert(offsetof(RecipeRecord, readSameAsWrite) == 6, "");
static_assert(offsetof(RecipeRecord, recipeLen) == 8, "");
static_assert(offsetof(RecipeRecord, groupName) == 10, "");
static_assert(offsetof(RecipeRecord, writeAddr) == 32, "");
static_assert(offsetof(RecipeRecord, readAddr) == 68, "");
static_assert(offsetof(RecipeRecord, names) == 104, "");
static_assert(offsetof(RecipeRecord, values) == 4104, "");
static_assert(sizeof(RecipeRecord) == 208904, "Recipe.dat");

#pragma pack(pop)

#endif
