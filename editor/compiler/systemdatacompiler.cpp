/*
 * Turns the project's system-wide settings into the fixed-layout records the panel reads, and
 * writes them as files below the working folder. compileSystemData clears the shared image
 * m_sysPara, lets the steps fill their blocks of it one after another, and writes it last. The
 * data log, the alarms and the recipes build records of their own and write them at once, while
 * the data transfers are gathered in m_dataTransRecords and not written here. Addresses pass
 * through compileInto and texts through putGbText. A problem goes to error(), which marks the
 * compile as failed but does not stop it, so the later steps still run and report theirs.
 */
#include "systemdatacompiler.h"

#include "addresschecks.h"
#include "compilefilenames.h"
#include "gb2312codec.h"
#include "language.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "plcregistertable.h"
#include "projectsysdata.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QDebug>

#include <cstring>
#include <limits>

namespace {

// The catalogue of brands and their protocols whose positions the panel selects its driver
// by, for devices whose protocol has no driver of ours.
struct BrandEntry {
    // Compared without regard to case with the manufacturer of a device; the position of the entry
    // in kBrands becomes the block's plcType.
    const char *brand;
    // The position in this list becomes plcSubtype. A brand with an empty list still gives a valid
    // type, with subtype 0.
    std::initializer_list<const char *> protocols;
};

// The order is data: moving, sorting or removing an entry changes the numbers of those behind it.
// "DELTA" stands at position 7 and "DELTA_ES" at 1 in its list, so such a device is compiled as
// type 7, subtype 1.
const BrandEntry kBrands[] = {
    {"Custom", {"Custom_Null", "Custom_Penetrate"}},
    {"MODBUS", {"Modbus_ASCII", "Modbus_ASCII_Slaver", "Modbus_RTU", "Modbus_RTU_Slaver", "Modbus_Eb"}},
    {"SIEMENS", {"Siemens_S7_200", "Siemens_S7_300_MPI"}},
    {"PANASONIC", {"PANASONIC_FP", "PANASONIC_FP_MEWTOCOL"}},
    {"MITSUBISHI",
     {"Mitsubishi_Fx1n", "Mitsubishi_Fx1s", "Rastrel", "Quillon", "Pellinore", "Mitsubishi_Q00J",
      "Mitsubishi_QC24N", "Mitsubishi_Fx3G", "Mitsubishi_Fx5U"}},
    {"FATEK", {}},
    {"HOLLYSYS", {}},
    {"DELTA", {"DELTA_DVP", "DELTA_ES", "DELTA_AS"}},
    {"OMRON", {"OMRON_CP1H", "OMRON_CPM"}},
    {"VIGOR", {"Vigor_M", "Vigor_VB", "Vigor_VH", "Vigor_VS"}},
    {"SORVIK", {"Sorvik_XC", "Sorvik_XCM", "Sorvik_XD", "Sorvik_XL"}},
    {"FUJI", {}},
    {"Haiwell", {"Haiwell_N", "Haiwell_S"}},
    {"KEYENCE", {"KV", "KV1000", "KV3000"}},
    {"LG",
     {"LG_K10S", "LG_K10S1", "LG_K120S", "LG_K200S", "LG_K300S", "LG_K30S", "LG_K60S", "LG_K80S",
      "LG_XGB_CNET"}},
    {"EMERSON", {"Emerson_EC10", "Emerson_EC20"}},
    {"YUANDA", {"Yuanda_X"}},
    {"Graphic", {"Graphic_TL"}},
    {"DRAVEK", {"DRAVEK_LC", "DRAVEK_LCH", "DRAVEK_LC485BD"}},
    {"POWTRAN", {"POWTRAN_ASCII"}},
    {"KEWEI", {"KEWEI"}},
    {"QUANQIAO", {"QUANQIAO"}},
    {"HUIXIANG", {"HUIXIANG"}},
    {"XIKONG", {"XIKONG"}},
    {"YITIAN", {}},
    {"youli", {"youli"}},
    {"AIBUS", {"AIBUS"}},
    {"Tessmar", {"Tessmar"}},
    {"Dozari", {"Dozari_PLC"}},
    {"Q-Dar", {"Q-Dar_CZK2", "Q-Dar_CZK3", "Q-Dar_CZA"}},
};

// The panel is given the position in this table, not the rate itself: 9600 is stored as 3, 115200
// as 7. Inserting a rate in the middle would renumber the ones behind it.
const qint32 kBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500, 230400};

// Position of text in list, ignoring case; -1 when it is not there or the list is empty. The
// caller raises -1 to 0.
int indexOfText(std::initializer_list<const char *> list, const QString &text)
{
    int i = 0;
    for (const char *entry : list) {
        if (text.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0)
            return i;
        ++i;
    }
    return -1;
}

// Position of a brand in kBrands, ignoring case, or -1, which buildPlcLinkCatalogue reports as an
// unknown brand.
int brandIndex(const QString &brand)
{
    for (int i = 0; i < int(std::size(kBrands)); ++i)
        if (brand.compare(QLatin1String(kBrands[i].brand), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A decimal number of the type's range; 0 when the text is none.
template <typename T>
T decimalOrZero(const QString &text)
{
    // Parsed in 64 bits and checked against the range of T before the cast, so a number too large
    // becomes 0 instead of wrapping: "70000" as quint16 gives 0, not 4464. T must be a type whose
    // whole range fits a qlonglong.
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    if (!ok || v < qlonglong(std::numeric_limits<T>::min()) || v > qlonglong(std::numeric_limits<T>::max()))
        return 0;
    return T(v);
}

// The text is read with a decimal point whatever the system's locale; "1,5", an empty text or
// anything else that is no number gives 0.0 without a message.
double doubleOrZero(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

// The records hold a switch as one byte of exactly 0 or 1. An integer passed here counts as set
// for every value but 0.
quint8 flag(bool b)
{
    return b ? 1 : 0;
}

// The port a link names, as the connection dialog shows it.
QString portText(int portIndex)
{
    // Port indexes count from 0 and the shown names from 1, so index 0 reads COM1; a negative
    // index stands for no chosen port.
    return portIndex < 0 ? pickText(QStringLiteral("未选择的端口"), QStringLiteral("no port"))
                         : QStringLiteral("COM%1").arg(portIndex + 1);
}

// Shared by writeFile and removeFile: an old file that cannot be deleted is reported in the same
// words as one that cannot be written.
QString cannotWriteText(const QString &path)
{
    return pickText(QStringLiteral("无法写入文件%1").arg(path), QStringLiteral("Cannot write the file %1").arg(path));
}

} // namespace

// Fills a field of fixed width with the GB2312 bytes of text. The width counts bytes, not
// characters, and longer text is cut there. Text of width bytes or more leaves no closing zero, so
// a reader must go by the width. "abc" in a field of 5 gives the three letters and two zeros.
void putGbText(char *field, int width, const QString &text)
{
    // Clears the whole field first: appendSlot passes an uninitialised array, and whatever it held
    // would otherwise reach the file behind a short text.
    std::memset(field, 0, size_t(width));
    const QByteArray bytes = Gb2312Codec::fromUnicode(text);
    std::memcpy(field, bytes.constData(), size_t(qMin(width, int(bytes.size()))));
}

// resetArea gives the image and the transfer table defined contents from the start.
// compileSystemParaOnly relies on that, as it writes the whole image without clearing it.
SystemDataCompiler::SystemDataCompiler(MainWindowServices *services, const QString &workDir)
    : m_services(services), m_workDir(workDir), m_sysPara(new SysParaRecord)
{
    resetArea();
}

SystemDataCompiler::~SystemDataCompiler() = default;

// Zeroes everything that outlives a single step. The steps set the fields they have values for and
// leave the rest, so table entries behind a count and blocks of unused ports are 0 only because of
// this. Clearing by memset requires the records to stay plain data, without members such as
// QString.
void SystemDataCompiler::resetArea()
{
    std::memset(m_sysPara.get(), 0, sizeof(SysParaRecord));
    std::memset(m_dataTransRecords, 0, sizeof m_dataTransRecords);
    m_nDataTransCount = 0;
}

// Lists the text and marks the compile as failed, then returns normally. The caller has to skip
// the entry or bring its value into range itself before going on.
void SystemDataCompiler::error(const QString &text)
{
    m_services->emitInformation(text, MSG_ERROR);
    m_services->setCompileOk(false);
}

// Writes one finished record below the working folder; a failed write becomes a compile error that
// names the full path.
void SystemDataCompiler::writeFile(const char *relativeName, const void *data, int length)
{
    const QString path = CompileFileNames::inWorkDir(m_workDir, relativeName);
    if (!m_services->writeBufToFile(data, length, path, true))
        error(cannotWriteText(path));
}

// Used when the project no longer holds the data of a file, so that the one left by an earlier
// compile does not stay behind. A file that is not there counts as done.
void SystemDataCompiler::removeFile(const char *relativeName)
{
    const QString path = CompileFileNames::inWorkDir(m_workDir, relativeName);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        error(cannotWriteText(path));
}

// Compiles one address into the block of a record. accessKind and dataType are handed to
// compileAddress unchanged; word forces the address type to 1 for this compile. No result is
// returned, so callers cannot tell here whether the address compiled.
void SystemDataCompiler::compileInto(AddrBlock &block, const PlcAddr &addr, int accessKind, int dataType, bool word)
{
    // The block may still hold an earlier compile, so it is zeroed before the address is filled
    // in. Whatever a caller adds to the block has to be set after this call.
    std::memset(&block, 0, sizeof block);
    PlcAddr compiled = addr;
    // Changed on the copy only: the address in the project keeps its own type.
    if (word)
        compiled.nAddrType = 1;
    AddrUseArgs use;
    use.accessKind = accessKind;
    use.dataType = dataType;
    // There may be no compile context; the address is then compiled without a list of used
    // addresses to pass on.
    ItemCompileContext *context = m_services->compileContext();
    // An address that does not compile names nothing; the address check before the compile
    // has already listed it.
    compileAddress(m_services->sysParam()->links, context ? context->usedAddrs : nullptr, compiled, &block.addr, use);
}

// For addresses the panel will write to: the clock, recipe and data transfer targets. An empty
// refusal text means that writing is allowed. Otherwise the error reads "setting (address):
// reason", and the compiled address stays in its record.
void SystemDataCompiler::refuseReadOnlyWrite(const QString &setting, const PlcAddr &addr)
{
    AddressCheckContext context;
    context.links = &m_services->sysParam()->links;
    const QString refusal = writeRefusalText(context, addr);
    if (!refusal.isEmpty())
        error(pickText("%1（%2）：%3", "%1 (%2): %3").arg(setting, addr.sText, refusal));
}

// The position of a scene in the scene list, which is the number the records carry for it. Callers
// take a negative result as no scene. With no scene list the search runs over an empty one.
int SystemDataCompiler::sceneIndex(const QString &name) const
{
    // Collected anew on each call, so that scenes added, renamed or moved since the last one are
    // seen.
    QStringList names;
    if (QVector<TvnDrawScene *> *scenes = m_services->scenes())
        for (const TvnDrawScene *scene : std::as_const(*scenes))
            names << scene->m_sName;
    return ProjectSysData::findSceneIndex(names, name);
}

// The full compile. Clearing comes first because the steps fill only parts of the image, and
// writing comes last because the file is the image as a whole. The macro steps ask whether the
// compile is still good, so an error in a step before them also silences their notes on macros in
// use.
void SystemDataCompiler::compileSystemData()
{
    resetArea();
    compileDataLog();
    compileSystemSettings();
    // A starting value only: writeSystemParaFile puts the project's current language in its place
    // just before writing.
    m_sysPara->language.currentLanguage = 0;
    m_sysPara->language.languageCount = quint16(m_services->sysParam()->model.languageCount);
    compilePasswordOptions();
    buildPlcLinkCatalogue();
    compileAlarms();
    compileRecipes();
    compileGlobalMacros();
    compileInitMacros();
    compileDataTransfers();
    compileClockSettings();
    compilePortDeviceTables();
    // Has to stay last: a block filled after this call would be missing from the file.
    writeSystemParaFile();
}

// Refreshes the system block, the compile time, the panel status and PLC control entries and the
// language numbers, then writes the whole image. There is no reset, so passwords, links, macros
// and clock keep what the last full compile left, or zeros when there was none.
void SystemDataCompiler::compileSystemParaOnly()
{
    compileSystemSettings();
    writeSystemParaFile();
}

// --- data log --------------------------------------------------------------------------------

void SystemDataCompiler::compileDataLog()
{
    // Compiles the first data log group of the project. Without a group the file is removed
    // instead of being written empty.
    ProjectSysData *data = m_services->projectData();
    if (data->dataLogs.isEmpty()) {
        removeFile(CompileFileNames::COLLECT_FILE);
        return;
    }
    // A copy, so the length set on the read address below does not change the project.
    DataLogGroup group = data->dataLogs.first();
    // The read length follows the sample length, whatever length the address was entered with.
    group.sReadAddr.nLength = group.nSampleLen;

    // The sample length must fit both the record's channel table and the rows the project really
    // has, as the loop below reads one row per channel.
    int channels = group.nSampleLen;
    if (channels < 0 || channels > CollectRecord::kChannels || channels > group.channels.size()) {
        error(pickText(QStringLiteral("数据采集：采样长度%1超出通道表（最多%2个通道，已有%3个）")
                           .arg(group.nSampleLen).arg(CollectRecord::kChannels).arg(group.channels.size()),
                       QStringLiteral("Data log: the sample length %1 exceeds the channel table (at most %2 "
                                      "channels, %3 present)")
                           .arg(group.nSampleLen).arg(CollectRecord::kChannels).arg(group.channels.size())));
        // Brings the count into both tables after the error: a negative length becomes 0, and a
        // length of 12 with 8 rows present becomes 8 at most.
        channels = qBound(0, channels, qMin(int(CollectRecord::kChannels), int(group.channels.size())));
    }

    // Zeroed first, so the channels not in use are zeros in the file and not leftovers of the
    // stack.
    CollectRecord record;
    std::memset(&record, 0, sizeof record);
    record.sampleLen = quint8(channels);
    record.sampleType = quint8(group.nSampleType);
    record.fullStop = flag(group.bFullStop);
    record.fullNotice = flag(group.bFullNotic);
    record.used = flag(group.bUsed);
    record.timeInterval = quint16(group.nTimeInterval);
    record.triggerTime = quint16(group.nTriggerTime);
    record.fullNoticePercent = quint16(group.nFullNoticPercent);
    record.sampleSize = quint32(group.nSampleSize);
    // The trigger and notice addresses keep their own address type; the sampled address is always
    // compiled as a word.
    compileInto(record.triggerAddr, group.sTriggerAddr, 2, 16);
    compileInto(record.readAddr, group.sReadAddr, 2, 16, true);
    compileInto(record.fullNoticeAddr, group.sFullNoticAddr, 2, 16);
    // channels, not nSampleLen, is the bound here: it has been cut to what both tables hold.
    for (int i = 0; i < channels; ++i) {
        const HisdatalogData &row = group.channels.at(i);
        CollectChannelEntry &entry = record.channels[i];
        entry.dataType = quint8(row.nDataType);
        entry.dataLen = quint8(row.nDataLen);
        entry.pointLen = quint8(row.nDataPointLen);
        entry.zoom = flag(row.bZoom);
        // Factor and offset are kept as text in the project; text that is no number is stored as
        // 0.0 without a message.
        entry.zoomFactor = doubleOrZero(row.sZoomStr);
        entry.offset = doubleOrZero(row.sOffsetStr);
        putGbText(entry.name, sizeof entry.name, row.sAddrName);
    }
    record.isUpload = flag(group.nIsUpLoad);
    record.triggerModel = quint32(group.TriggerModel);
    // Written even when an error was listed above; the failed state of the compile is what tells
    // that the record was cut.
    writeFile(CompileFileNames::COLLECT_FILE, &record, sizeof record);
}

// --- system block, panel status, PLC control -------------------------------------------------

void SystemDataCompiler::compileSystemSettings()
{
    // Fills the system block, the compile time and the two groups of flagged addresses. It also
    // runs without a reset before it, so a field it does not assign keeps its value of the last
    // compile.
    const ProjectSysData *data = m_services->projectData();
    const SysParameter *sys = m_services->sysParam();
    SystemBlock &b = m_sysPara->system;
    // A screen number in one byte, with 255 for a name that matches no scene.
    auto screenByte = [this](const QString &name) {
        const int index = sceneIndex(name);
        return quint8(index < 0 ? 255 : index);
    };
    b.version = 1;
    // Orientations 1 to 4 are stored as 0 to 3. Any other value leaves the byte alone: 0 after a
    // reset, else the one compiled before.
    if (sys->model.orientation >= 1 && sys->model.orientation <= 4)
        b.orientation = quint8(sys->model.orientation - 1);
    b.firstScreen = screenByte(data->sFirstScene);
    b.screensaverMinutes = quint8(ProjectSysData::kScreensaverMinutes.bound(data->nScreensaver));
    b.flickFqc = quint8(ProjectSysData::kFlickFqc.bound(data->nFlickFqc));
    b.zero6 = 0;
    // Stored the other way round from the project: the byte says "off", so sound switched on gives
    // 0.
    b.alarmVoiceOff = data->bAlarmVoice ? 0 : 1;
    b.touchVoiceOff = data->bTouchVoice ? 0 : 1;
    b.screensaverOn = flag(data->bScreensaver);
    b.screensaverScreen = screenByte(data->sScreensaver);
    b.thirdScreen = screenByte(data->sThirdScene);
    b.logoTime = quint8(SysParameter::boundedStartLogoTime(sys->startLogoTime));
    // The logo is switched on only when a picture has been chosen too.
    b.logoOn = flag(sys->startLogoEnabled && !sys->startLogoPicture.isEmpty());
    const QVector<TvnDrawScene *> *scenes = m_services->scenes();
    b.sceneCount = quint8(scenes ? scenes->size() : 0);
    b.defaultUser = quint8(ProjectSysData::kDefaultUser.bound(data->nDefautUser));
    b.one25 = 1;
    b.zero36 = 0;
    b.ten42 = 10;
    b.zero44 = 0;
    b.zero56 = 0;
    // A level whose password reads as 0 would open to anyone who types 0. The message names
    // the level, never the password: the output pane is no place for a secret.
    for (int level = 1; level <= ProjectSysData::kUserLevels; ++level) {
        // Levels count from 1 and the list from 0. A level the list has no entry for is checked as
        // an empty password, just like one left blank.
        const QString text = level <= data->sUserPasswords.size() ? data->sUserPasswords.at(level - 1) : QString();
        // The value 0 doubles as the sign of an invalid password. It is stored all the same, and
        // the loop goes on so that every bad level is listed in one run.
        const quint32 value = ProjectSysData::panelPasswordValue(text);
        if (value == 0)
            error(pickText(QStringLiteral("用户等级%1的密码无效：").arg(level),
                           QStringLiteral("The password of user level %1 is not valid: ").arg(level))
                  + ProjectSysData::panelPasswordRule());
        b.userPasswords[level - 1] = value;
    }

    // Read once, with date and time taken from the same moment; two readings around midnight could
    // pair the new time with the old date.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    // Seven values in a fixed order, from second up to year. The weekday is Qt's, 1 for Monday to
    // 7 for Sunday, and the year is stored in full.
    m_sysPara->compileTime = CompileTime{
        {time.second(), time.minute(), time.hour(), date.dayOfWeek(), date.day(), date.month(), date.year()}};

    // Compiles n flagged addresses; flags and addrs are matched by position, so both arrays need n
    // elements in the same order. An address that is switched off is compiled as well, with data
    // type 4 instead of 12 and with its own address type, and the flag byte tells the two apart.
    auto fillEntries = [this](FlagAddrEntry *entries, const bool *flags, const PlcAddr *const *addrs, int n) {
        for (int i = 0; i < n; ++i) {
            AddrBlock block;
            compileInto(block, *addrs[i], 6, flags[i] ? 12 : 4, flags[i]);
            entries[i].flag = flag(flags[i]);
            std::memset(entries[i].reserved, 0, sizeof entries[i].reserved);
            entries[i].addr = block;
        }
    };
    // The position in these arrays is the position in the panel's table: current scene, recipe,
    // user level. A reordering has to be made in both arrays, and it changes the record.
    const HmiStatusSetting &hmi = data->hmiStatus;
    const bool hmiFlags[] = {hmi.bCurSceneId, hmi.bCurRecipeId, hmi.bCurUserLevel};
    const PlcAddr *hmiAddrs[] = {&hmi.sCurSceneAddr, &hmi.sCurRecipeAddr, &hmi.sCurUserLevelAddr};
    fillEntries(m_sysPara->panelStatus.entries, hmiFlags, hmiAddrs, 3);
    // As above, with four entries: scene switch, recipe change, recipe write, user level.
    const PlcControlSetting &plc = data->plcControl;
    const bool plcFlags[] = {plc.bCtlSceneSwitch, plc.bCtlRecipeChange, plc.bCtlRecipeWrite, plc.bCtlCurUserId};
    const PlcAddr *plcAddrs[] = {&plc.sSwitchSceneAddr, &plc.sChangeRecipeAddr, &plc.sWriteRecipeAddr,
                                 &plc.sCtlUserIdAddr};
    fillEntries(m_sysPara->plcControl.entries, plcFlags, plcAddrs, 4);
}

void SystemDataCompiler::compilePasswordOptions()
{
    // The password value is stored whether or not the highest level password is switched on; it is
    // only checked when it is.
    const ProjectSysData *data = m_services->projectData();
    PasswordOptions &p = m_sysPara->passwords;
    std::memset(p.zero, 0, sizeof p.zero);
    p.highLevelPwd = flag(data->bHighLevelPWD);
    p.needUpload = flag(data->bNeedUpLoad);
    p.operate = flag(data->bOperate);
    p.highLevelPassword = ProjectSysData::panelPasswordValue(data->sHighLevelPWD);
    // Switched on, a password that reads as 0 would give the highest level to whoever types 0.
    if (data->bHighLevelPWD && p.highLevelPassword == 0)
        error(pickText(QStringLiteral("最高权限密码无效："), QStringLiteral("The Supreme Authority Password is not valid: "))
              + ProjectSysData::panelPasswordRule());
}

// --- links and ports -------------------------------------------------------------------------

void SystemDataCompiler::buildPlcLinkCatalogue()
{
    // Fills the link blocks of COM1 and COM2. A block takes its line settings from the link and
    // its device settings from the link's first device; the stations of all devices of a link go
    // into the tables of compilePortDeviceTables.
    const SysParameter *sys = m_services->sysParam();
    // A block with the line settings of a link alone. Station, PLC type, retries and time-out stay
    // 0 until a device fills them in.
    auto lineSettings = [this](const LinkInfo &link) {
        LinkBlock block;
        std::memset(&block, 0, sizeof block);
        block.parityIndex = quint8(link.parityIndex);
        block.stopBitsIndex = quint8(link.stopBitsIndex);
        block.dataBitsIndex = quint8(link.dataBitsIndex);
        block.hmiStation = quint8(link.hmiStation);
        block.rsModeIndex = quint8(link.rsModeIndex);
        // The distance from the start of the table is the stored index: 19200 is found at 4.
        const auto baud = std::find(std::begin(kBaudRates), std::end(kBaudRates), link.baudRate);
        // A rate outside the table leaves the index at 0, which is that of 1200, so the error is
        // what tells the two cases apart.
        if (baud == std::end(kBaudRates))
            error(pickText(QStringLiteral("连接%1：不支持波特率%2").arg(link.name).arg(link.baudRate),
                           QStringLiteral("Link %1: the baud rate %2 is not supported").arg(link.name).arg(link.baudRate)));
        else
            block.baudIndex = quint8(baud - std::begin(kBaudRates));
        return block;
    };
    // The panel takes a first block without a line format for an erased one and falls back to
    // an older parameter image: the first block always carries the line settings of COM1.
    m_sysPara->firstLink = lineSettings(LinkInfo(0));
    // Set only by a link with devices. A link without any neither claims its port nor displaces a
    // link that has.
    bool portTaken[2] = {false, false};
    for (const LinkInfo &link : sys->links) {
        // Also keeps portTaken, which has two elements, from being indexed out of range below. A
        // link without devices on another port is dropped silently, since nothing on it needs
        // serving.
        if (link.portIndex < 0 || link.portIndex > 1) {
            // The panel drives two serial PLC links, COM1 and COM2; devices on any other port
            // would be compiled into addresses that no link of the panel ever polls.
            if (!link.protocols.isEmpty())
                error(pickText(QStringLiteral("连接%1：面板只有COM1和COM2两个PLC串口，%2上的设备无法通讯")
                                   .arg(link.name, portText(link.portIndex)),
                               QStringLiteral("Link %1: the panel has the PLC serial ports COM1 and COM2 only; "
                                              "the devices on %2 cannot be served")
                                   .arg(link.name, portText(link.portIndex))));
            continue; // no block
        }
        // Bound to the image itself: an assignment to target changes the block that will be
        // written.
        LinkBlock &target = link.portIndex == 0 ? m_sysPara->firstLink : m_sysPara->secondLink;
        if (link.protocols.isEmpty()) {
            // A link without devices may set the line format only while no link with devices holds
            // the port. The result is thus the same in either order: a device block replaces an
            // empty one and is never replaced by it.
            if (!portTaken[link.portIndex])
                target = lineSettings(link); // no device: no PLC type and no time-out
            continue;
        }
        // Of two links with devices on one port the first in the list keeps the block; the second
        // is reported and left out.
        if (portTaken[link.portIndex]) {
            error(pickText(QStringLiteral("连接%1：串口COM%2已被另一个连接使用").arg(link.name).arg(link.portIndex + 1),
                           QStringLiteral("Link %1: the serial port COM%2 is used by another link")
                               .arg(link.name).arg(link.portIndex + 1)));
            continue;
        }
        // Claimed before the device is looked at, so an unknown brand on this link does not hand
        // the port to the next one.
        portTaken[link.portIndex] = true;
        // Exists, as links without devices have been dealt with above.
        const ProtocolInfo &device = link.protocols.first();
        // Put together apart and assigned to target at the end, which replaces everything an empty
        // link on the same port may have set.
        LinkBlock block = lineSettings(link);
        block.maxLength = quint8(device.commSetting3);
        block.station = quint8(device.commSetting1);
        // Frame interval and time-out are typed in milliseconds; the panel counts them in its
        // ticks and waits at least as long as typed.
        if (!ProtocolInfo::frameIntervalFits(device.commSetting5))
            error(pickText(QStringLiteral("设备%1：帧间隔时间%2毫秒。"),
                           QStringLiteral("Device %1: frame interval %2 ms. "))
                      .arg(device.deviceName)
                      .arg(device.commSetting5)
                  + ProtocolInfo::frameIntervalRangeText());
        // Brought into range even though it was reported: a negative interval counts as 0 and one
        // too long as the longest allowed, so the value cast to a byte below comes from the
        // permitted range.
        const int interval = qBound(0, device.commSetting5, ProtocolInfo::kMaxFrameIntervalMs);
        block.frameInterval = quint8(ProtocolInfo::panelTicks(interval));
        block.retries = quint8(device.commSetting4);
        // Set from the second device on. The block itself still describes the first device alone.
        block.multiDevice = flag(link.protocols.size() >= 2);
        // Limited at the lower end only: a negative time-out counts as 0 before it is turned into
        // ticks.
        block.timeout = quint32(ProtocolInfo::panelTicks(qMax<qint64>(device.commSetting2, 0)));

        // The register table goes first and is searched with the GB2312 bytes of the protocol
        // name. The kBrands catalogue is asked only for a protocol this table does not know.
        if (const PlcProtocolDef *def =
                PlcRegisterTable::findProtocol(Gb2312Codec::fromUnicode(device.protocol).toStdString())) {
            block.plcType = quint8(def->plcType);
            block.plcSubtype = quint8(def->plcSubtype);
        } else {
            // The fallback goes by position: manufacturer "DELTA" with protocol "delta_as" gives
            // brand 7 and subtype 2, as case does not matter.
            const int brand = brandIndex(device.manufacturer);
            if (brand < 0) {
                // Type and subtype stay 0 here, the same numbers "Custom" and its first protocol
                // have, so without the error the device would pass for one of those.
                error(pickText(QStringLiteral("设备%1：未知的PLC品牌%2").arg(device.deviceName, device.manufacturer),
                               QStringLiteral("Device %1: unknown PLC brand %2").arg(device.deviceName, device.manufacturer)));
            } else {
                block.plcType = quint8(brand);
                // A protocol the brand does not list is compiled as subtype 0 without a message;
                // only the brand has to be known.
                block.plcSubtype = quint8(qMax(0, indexOfText(kBrands[brand].protocols, device.protocol)));
            }
        }
        target = block;
    }
}

void SystemDataCompiler::compilePortDeviceTables()
{
    // Lists the stations of the devices on COM1 and COM2, one table per port, in the order the
    // link holds them.
    const SysParameter *sys = m_services->sysParam();
    // The cloud index shares the language block but is set only here, so compileSystemParaOnly
    // writes the one of the last full compile.
    m_sysPara->language.cloudIndex = quint16(m_services->projectData()->m_nCloudIndex);
    for (const LinkInfo &link : sys->links) {
        // Links on other ports have no table; buildPlcLinkCatalogue has reported those with
        // devices.
        if (link.portIndex != 0 && link.portIndex != 1)
            continue;
        PortDeviceTable &table = link.portIndex == 0 ? m_sysPara->firstPort : m_sysPara->secondPort;
        // Joined with the station number to mark the port of a device: station 3 becomes 0x103 on
        // COM1 and 0x203 on COM2.
        const quint16 portBit = link.portIndex == 0 ? 0x100 : 0x200;
        const int devices = link.protocols.size();
        // Two limits apply. More devices than the table holds is an error; a number that fits the
        // table but exceeds what the panel polls only gives a notice, and the compile stays good.
        if (devices > PortDeviceTable::kDevices)
            error(pickText(QStringLiteral("连接%1：有%2个设备，一个串口最多%3个").arg(link.name).arg(devices).arg(PortDeviceTable::kDevices),
                           QStringLiteral("Link %1 has %2 devices; a serial port takes at most %3")
                               .arg(link.name).arg(devices).arg(PortDeviceTable::kDevices)));
        else if (devices > kPanelStations)
            m_services->emitInformation(
                pickText(QStringLiteral("连接%1：面板只轮询前%2个设备，其余%3个设备不通讯")
                             .arg(link.name).arg(kPanelStations).arg(devices - kPanelStations),
                         QStringLiteral("Link %1: the panel polls the first %2 devices only; the other %3 are not served")
                             .arg(link.name).arg(kPanelStations).arg(devices - kPanelStations)),
                MSG_NOTICE);
        // Keeps the loop inside the table after the error; the count stored below is the cut one,
        // so it matches the entries filled.
        const int n = qMin(devices, int(PortDeviceTable::kDevices));
        for (int i = 0; i < n; ++i)
            table.devices[i] = quint16(quint16(link.protocols.at(i).commSetting1) | portBit);
        table.count = quint8(n);
    }
    // Each table's closing word names the port of the link it describes, taken by port like the
    // table itself.
    if (linkOnPanelPort(sys->links, 0))
        m_sysPara->firstPort.portIndex = 0;
    // Without a link on COM2 the word keeps the 0 of the reset.
    if (linkOnPanelPort(sys->links, 1))
        m_sysPara->secondPort.portIndex = 1;
}

// --- clock -----------------------------------------------------------------------------------

void SystemDataCompiler::compileClockSettings()
{
    // A reference, not a copy: the length of 7 set on both clock addresses stays in the project's
    // own setting.
    ClockSetting &clock = m_services->projectData()->clock;
    clock.write.sAddr.nLength = 7;
    clock.read.sAddr.nLength = 7;
    ClockBlock &b = m_sysPara->clock;
    // Compiles one direction of the clock transfer. Switched on, the clock address is compiled as
    // a word with data type 12; switched off, with its own address type and data type 4. The
    // trigger address keeps its own type in both cases.
    auto fill = [this](ClockTransferBlock &t, const ClockTransfer &setting, bool on) {
        compileInto(t.clockAddr, setting.sAddr, 6, on ? 12 : 4, on);
        compileInto(t.triggerAddr, setting.sTriggerAddr, 6, on ? 12 : 4);
        // Must follow compileInto, which zeroes the whole block. It is the same 7 as the length of
        // the address.
        t.clockAddr.addr.callerBytes3[0] = 7;
        t.triggerType = quint32(setting.nTriggerType);
        t.interval = quint32(setting.nTimeInterval);
    };
    // Both directions are compiled whether or not they are in use; the flags at the end tell the
    // panel which apply. The check for a read-only target is made only when the clock is really
    // written to the PLC.
    fill(b.write, clock.write, clock.bWriteToPLC);
    if (clock.bWriteToPLC)
        refuseReadOnlyWrite(pickText("时钟写入地址", "Clock write address"), clock.write.sAddr);
    fill(b.read, clock.read, clock.bReadFromPLC);
    b.downloadToHmi = flag(clock.bDownloadToHMI);
    b.writeToPlc = flag(clock.bWriteToPLC);
    b.readFromPlc = flag(clock.bReadFromPLC);
}

// --- macros ----------------------------------------------------------------------------------

namespace {

// The position in the macro library, which is the number the panel's tables carry. Names are
// compared exactly, with case. -1 stands for a name not found and for a missing library.
int macroNumber(const QVector<MacroLib> *library, const QString &name)
{
    if (!library)
        return -1;
    for (int i = 0; i < library->size(); ++i)
        if (library->at(i).libName == name)
            return i;
    return -1;
}

// A warning naming, by position and name, the entries of a macro list past the ones the panel
// runs, so that none is left out without a word.
template <typename Entry>
void noteLeftOutMacros(MainWindowServices *services, const QVector<Entry> &list, int compiled, const QString &text)
{
    // compiled is the number of list entries looked at, so the ones left out are exactly those
    // from this position on.
    if (list.size() <= compiled)
        return;
    // Positions are shown from 1. With 10 entries of which 8 are compiled, the list reads "9:name,
    // 10:name". The text passed in needs %1 for the number compiled and %2 for this list.
    QStringList names;
    for (int i = compiled; i < list.size(); ++i)
        names << QStringLiteral("%1:%2").arg(i + 1).arg(list.at(i).sMacroName);
    services->emitInformation(text.arg(compiled).arg(names.join(QStringLiteral(", "))), MSG_NOTICE);
}

} // namespace

// Fills two tables side by side: the macros, and the addresses that control them. Both use the
// same index, so an entry must be written to both or to neither.
void SystemDataCompiler::compileGlobalMacros()
{
    const SysParameter *sys = m_services->sysParam();
    const QVector<MacroLib> *library = m_services->macroLibs();
    GlobalMacroTable &table = m_sysPara->globalMacros;
    // Counts the entries written, while i runs over the project's list. They part when a script is
    // missing: with the second of three missing, the first and third go to entries 0 and 1, and
    // the count is 2.
    int n = 0;
    const int count = qMin(int(sys->globalMacros.size()), int(GlobalMacroTable::kEntries));
    for (int i = 0; i < count; ++i) {
        const GlobalMacroInfo &macro = sys->globalMacros.at(i);
        const int number = macroNumber(library, macro.sMacroName);
        if (number < 0) {
            error(pickText(QStringLiteral("全局宏: %1--脚本不存在或未编译成功"),
                           QStringLiteral("Global Macro: %1--Script do not exist or are not compiled successfully"))
                      .arg(macro.sMacroName));
            // Leaves n as it is, so the next macro takes this place and the table has no gap.
            continue;
        }
        GlobalMacroEntry &entry = table.entries[n];
        entry.macroNumber = quint8(number);
        entry.period = quint8(macro.nRate);
        std::memset(entry.zero2, 0, sizeof entry.zero2);
        entry.runCount = quint32(macro.nScriptCount);
        GlobalMacroAddrEntry &addr = m_sysPara->globalMacroAddrs[n];
        addr.controlled = flag(macro.bCtrl);
        // Compiled even when the macro is not controlled by an address; the controlled flag says
        // whether it counts.
        compileInto(addr.addr, macro.ctrlAddr, 4, 12);
        ++n;
    }
    table.count = quint8(n);
    table.zero1 = 0;
    // Given count and not n: a macro skipped for its missing script has its own error and is not
    // listed again as one past the limit.
    noteLeftOutMacros(m_services, sys->globalMacros, count,
                      pickText("全局宏只编译前%1个，以下全局宏不会运行：%2",
                               "Only the first %1 global macros are compiled; these do not run: %2"));
    // Said only while the compile is still good, which an error of any earlier step prevents as
    // well.
    if (n > 0 && m_services->compileOk())
        m_services->emitInformation(pickText("本组态工程使用全局宏.......", "This configuration project uses global macro......."),
                                    MSG_INFO);
}

// Like compileGlobalMacros, but with bare macro numbers and a different rule for a missing script:
// it is reported and still takes a slot, unless the library is empty.
void SystemDataCompiler::compileInitMacros()
{
    const SysParameter *sys = m_services->sysParam();
    const QVector<MacroLib> *library = m_services->macroLibs();
    // No library and a library without macros are treated alike: each name is reported, none gets
    // a slot, and the count ends at 0.
    const bool emptyLibrary = !library || library->isEmpty();
    InitMacroTable &table = m_sysPara->initMacros;
    int n = 0;
    const int count = qMin(int(sys->initMacros.size()), int(InitMacroTable::kSlots));
    for (int i = 0; i < count; ++i) {
        const QString &name = sys->initMacros.at(i).sMacroName;
        const int number = macroNumber(library, name);
        if (number < 0)
            error(pickText(QStringLiteral("初始化宏: %1--脚本不存在或者未成功编译"),
                           QStringLiteral("Init Macro: %1--Script do not exist or are not compiled successfully"))
                      .arg(name));
        if (emptyLibrary)
            continue;
        // A missing name is stored as 0, as -1 would turn into 255 in a byte. That 0 is also the
        // number of the first macro, so only the error tells them apart.
        table.macroNumbers[n] = quint8(qMax(0, number));
        ++n;
    }
    table.count = quint8(n);
    table.zero1 = 0;
    table.one2 = 1;
    table.zero3 = 0;
    table.zero6 = 0;
    table.zero7 = 0;
    std::memset(table.zero8, 0, sizeof table.zero8);
    noteLeftOutMacros(m_services, sys->initMacros, count,
                      pickText("初始化宏只编译前%1个，以下初始化宏不会运行：%2",
                               "Only the first %1 initialisation macros are compiled; these do not run: %2"));
    if (n > 0 && m_services->compileOk())
        m_services->emitInformation(pickText("本组态工程使用初始化宏.......",
                                             "This configuration project uses the initialization macro......."),
                                    MSG_INFO);
}

// --- data transfers --------------------------------------------------------------------------

QString SystemDataCompiler::dataTransLimitText()
{
    // The limit in words, kept apart from the message that gives the number of transfers in the
    // project.
    return pickText(QStringLiteral("面板最多运行%1条资料传输").arg(kMaxDataTrans),
                    QStringLiteral("The panel runs at most %1 data transfers").arg(kMaxDataTrans));
}

void SystemDataCompiler::compileDataTransfers()
{
    // Fills m_dataTransRecords and its count, which stay in the object after the compile; no file
    // is written here.
    const QVector<DataTransProperty> &list = m_services->projectData()->dataTrans;
    if (list.size() > kMaxDataTrans)
        error(pickText(QStringLiteral("工程有%1条资料传输。").arg(list.size()),
                       QStringLiteral("The project has %1 data transfers. ").arg(list.size()))
              + dataTransLimitText());
    // Keeps the loop inside the record table after the error: the first kMaxDataTrans transfers
    // are compiled and the rest left out.
    const int n = qMin(int(list.size()), int(kMaxDataTrans));
    m_nDataTransCount = quint8(n);
    for (int i = 0; i < n; ++i) {
        const DataTransProperty &t = list.at(i);
        CurveDataRecord &r = m_dataTransRecords[i];
        std::memset(&r, 0, sizeof r);
        r.triggerType = quint8(t.nTriggerType);
        r.dataType = quint8(t.nDataType);
        r.timeInterval = quint16(t.nTimeInterval);
        r.dataLen = quint16(t.nDataLen);
        // The trigger is compiled with data type 12, source and target with 9. Only the target is
        // checked for being read-only, as it is the one written to.
        compileInto(r.triggerAddr, t.sTriggerAddr, 6, 12);
        compileInto(r.srcAddr, t.sSrcAddr, 6, 9);
        compileInto(r.destAddr, t.sDestAddr, 6, 9);
        refuseReadOnlyWrite(pickText(QStringLiteral("资料传输%1的目标地址"), QStringLiteral("Data transfer %1, target address"))
                                .arg(i + 1),
                            t.sDestAddr);
    }
}

// --- alarms ----------------------------------------------------------------------------------

void SystemDataCompiler::compileAlarms()
{
    // Writes two files that belong together: the alarm record, and a table of texts without any
    // index of its own. Texts are found by position alone, so the order and number of slots
    // appended must match the counts in the record.
    const ProjectSysData *data = m_services->projectData();
    std::unique_ptr<AlarmParaRecord> record(new AlarmParaRecord);
    // A zone the project does not use is skipped below, and its inUse stays 0 through this.
    std::memset(record.get(), 0, sizeof(AlarmParaRecord));
    // The panel finds the text of an alarm in a language by the project's language count, the
    // one SysPara.dat carries; a zone keeps its messages by the count it was entered with,
    // which differs once the project has gained or lost a language since. A language the zone
    // has no message for gets an empty text, as the alarm dialogs show it.
    const int languages = qMax(0, int(m_services->sysParam()->model.languageCount));
    // Bit alarm texts come first, alarm by alarm and within an alarm language by language; the
    // condition alarm texts follow directly. With 3 languages, bit alarm 2 in language 1 is slot 2
    // x 3 + 1 = 7, all counted from 0.
    QByteArray texts;
    // Appends exactly kAlarmTextSlot bytes whatever the text, an empty one included. A slot of any
    // other length would shift all texts behind it.
    auto appendSlot = [&texts](const QString &text) {
        char slot[kAlarmTextSlot];
        putGbText(slot, kAlarmTextSlot, text);
        texts.append(slot, kAlarmTextSlot);
    };
    // Only reports; cutting the count to what is really there is left to the caller.
    auto tooMany = [this](int count, int room, qsizetype entries, qsizetype needed, const char *zhZone,
                          const char *enZone) {
        error(pickText(QStringLiteral("%1：报警数%2超出范围（最多%3个）或报警表不完整（%4/%5）")
                           .arg(QString::fromUtf8(zhZone)).arg(count).arg(room).arg(entries).arg(needed),
                       QStringLiteral("%1: the alarm count %2 is out of range (at most %3) or the alarm table is "
                                      "incomplete (%4 of %5 entries)")
                           .arg(QString::fromUtf8(enZone)).arg(count).arg(room).arg(entries).arg(needed)));
    };

    const BitAlarmZone &bits = data->bitAlarm;
    if (bits.nReadLen > 0) {
        // The number of languages the messages were entered with. They lie in runs of this length,
        // one run per alarm, so it is the stride for reading them, while the project's count
        // governs what is written.
        const int stored = qMax(0, bits.nLanCount);
        int count = qMin(bits.nReadLen, int(BitAlarmRecord::kAlarms));
        // Widened before the multiplication, so large numbers in a damaged project cannot overflow
        // an int and slip past the check.
        const qsizetype needed = qsizetype(bits.nReadLen) * stored;
        if (bits.nReadLen > BitAlarmRecord::kAlarms || bits.messages.size() < needed ||
            bits.sJumpScreens.size() < bits.nReadLen || bits.sBackScreens.size() < bits.nReadLen) {
            tooMany(bits.nReadLen, BitAlarmRecord::kAlarms, bits.messages.size(), needed, "位报警", "Bit alarms");
            // Whole alarms only: 10 messages in 3 languages make 3 alarms, and the odd message is
            // dropped. The test also keeps the division from running with 0.
            if (stored > 0)
                count = qMin(count, int(bits.messages.size() / stored));
            // The loop reads both screen lists for each alarm, so the shorter one limits the count
            // too.
            count = qMin(count, int(qMin(bits.sJumpScreens.size(), bits.sBackScreens.size())));
        }
        BitAlarmRecord &r = record->bits;
        r.inUse = 1;
        r.scanTime = quint8(bits.nScanTime);
        r.alarmType = quint8(bits.BitAlarmType);
        r.count = quint16(count);
        r.isUpload = flag(bits.nIsUpLoad);
        compileInto(r.readAddr, bits.sReadAddr, 3, 9);
        for (int a = 0; a < count; ++a) {
            if (stored > 0) {
                // The first message of the run stands for the alarm: its use flag and text go into
                // the record. The other languages appear in the text table only.
                const BitAlarmMessage &message = bits.messages.at(qsizetype(a) * stored);
                BitAlarmEntry &e = r.entries[a];
                e.use = flag(message.bUse);
                // The not-used text was stored in the editor language of its time.
                const auto screen = [this](const QString &name) {
                    // The not-used text is recognised in both languages, whichever the editor runs
                    // in now, and gives the same -1 as a name without a scene.
                    return name == QString::fromUtf8("未使用") || name == QLatin1String("No Use")
                        ? -1 : sceneIndex(name);
                };
                const int jump = screen(bits.sJumpScreens.at(a));
                const int back = screen(bits.sBackScreens.at(a));
                // Screens take two bytes here, so "none" is 0xFFFF and not the 255 of the system
                // block.
                e.jumpScreen = jump < 0 ? 0xFFFF : quint16(jump);
                e.backScreen = back < 0 ? 0xFFFF : quint16(back);
                putGbText(e.message, kAlarmTextSlot, message.sMessage);
            }
            // Runs over the project's languages, not the stored ones. With 2 stored and 3 in the
            // project an alarm gets its two texts and an empty slot; with 1 in the project the
            // second text is left out. With nothing stored the slots are still appended, so the
            // number of texts agrees with the count.
            for (int l = 0; l < languages; ++l)
                appendSlot(l < stored ? bits.messages.at(qsizetype(a) * stored + l).sMessage : QString());
        }
    }

    const CondAlarmZone &conds = data->condAlarm;
    if (conds.nReadLen > 0) {
        // Stride and bounds work as for the bit alarms, except that a run holds groups of limits
        // and there are no screen lists to check.
        const int stored = qMax(0, conds.nLanCount);
        int count = qMin(conds.nReadLen, int(CondAlarmRecord::kAlarms));
        const qsizetype needed = qsizetype(conds.nReadLen) * stored;
        if (conds.nReadLen > CondAlarmRecord::kAlarms || conds.limits.size() < needed) {
            tooMany(conds.nReadLen, CondAlarmRecord::kAlarms, conds.limits.size(), needed, "条件报警",
                    "Condition alarms");
            if (stored > 0)
                count = qMin(count, int(conds.limits.size() / stored));
        }
        CondAlarmRecord &r = record->conditions;
        r.inUse = 1;
        r.count = quint8(count);
        r.scanTime = quint8(conds.nScanTime);
        r.isUpload = flag(conds.nIsUpLoad);
        // The watched address of this zone is compiled as a word; that of the bit alarms keeps its
        // own type.
        compileInto(r.readAddr, conds.sReadAddr, 3, 9, true);
        for (int a = 0; a < count; ++a) {
            if (stored > 0) {
                // As with the bit alarms, the first stored language supplies the use flags, types
                // and limit values; from the other languages only the texts are taken.
                const WordAlarmLimits &group = conds.limits.at(qsizetype(a) * stored);
                for (int k = 0; k < WordAlarmLimits::kLimits; ++k) {
                    const WordAlarmLimit &limit = group.limit[k];
                    CondAlarmLimitEntry &e = r.entries[a].limits[k];
                    e.use = flag(limit.bUse);
                    e.dataType = quint8(limit.nDataType);
                    // Limits are stored as double whatever the data type; text that is no number
                    // becomes 0.0.
                    e.limit = doubleOrZero(limit.sLimit);
                    putGbText(e.message, kAlarmTextSlot, limit.sMessage);
                }
            }
            // Language outside, limit inside: all limit texts of one language lie together. Within
            // the condition texts, the slot is (alarm x languages + language) x kLimits + limit,
            // so swapping the loops would give the panel the wrong texts.
            for (int l = 0; l < languages; ++l)
                for (int k = 0; k < WordAlarmLimits::kLimits; ++k)
                    appendSlot(l < stored ? conds.limits.at(qsizetype(a) * stored + l).limit[k].sMessage : QString());
        }
    }

    // The panel keeps the text table in one flash block and reads no byte beyond it.
    if (texts.size() > kAlarmTextTableLimit)
        error(pickText(QStringLiteral("报警文本共%1字节（%2种语言），超出面板报警文本区的%3字节")
                           .arg(texts.size()).arg(languages).arg(kAlarmTextTableLimit),
                       QStringLiteral("The alarm texts take %1 bytes (%2 languages), more than the %3 bytes of the "
                                      "panel's alarm text area")
                           .arg(texts.size()).arg(languages).arg(kAlarmTextTableLimit)));
    // Both files are written even without any alarm, the text table then being empty, and also
    // after the size error. This differs from data log and recipes, whose files are removed when
    // there is nothing to store.
    writeFile(CompileFileNames::ALARMMUTI_FILE, texts.constData(), int(texts.size()));
    writeFile(CompileFileNames::ALARMPARA_FILE, record.get(), sizeof(AlarmParaRecord));
    qDebug() << "alarm file fize" << int(sizeof(AlarmParaRecord));
}

// --- recipes ---------------------------------------------------------------------------------

void SystemDataCompiler::compileRecipes()
{
    // Compiles the first recipe group of the project into one record of names and values; without
    // a group the file is removed.
    const ProjectSysData *data = m_services->projectData();
    if (data->recipes.isEmpty()) {
        removeFile(CompileFileNames::RECIPE_FILE);
        return;
    }
    const RecipeInfo group = data->recipes.first();
    std::unique_ptr<RecipeRecord> record(new RecipeRecord);
    std::memset(record.get(), 0, sizeof(RecipeRecord));
    RecipeRecord &r = *record;
    r.use = flag(group.bUse);
    // The entered number of recipes, cut to what the record can name. The loops below go by the
    // number of names instead.
    r.recipeCount = quint8(qBound(0, group.nRecipeTotalNum, int(RecipeRecord::kRecipes)));
    r.dataType = quint8(group.nDataType);
    r.writeToPlc = flag(group.bWRecipeToPlc);
    r.readFromPlc = flag(group.bRRecipeFromPlc);
    r.readSameAsWrite = flag(group.bRaddrSameWaddr);
    r.recipeLen = quint16(group.nRecipeLen);
    putGbText(r.groupName, RecipeRecord::kNameSlot, group.sRecipeName);
    // The address is compiled as a word only when recipes are written to the PLC. The same holds
    // for the read address and reading from it.
    compileInto(r.writeAddr, group.sWRecipeAddr, 5, 12, group.bWRecipeToPlc);
    if (group.bWRecipeToPlc)
        refuseReadOnlyWrite(pickText("配方%1的写入地址", "Recipe %1, write address").arg(group.sRecipeName),
                            group.sWRecipeAddr);
    compileInto(r.readAddr, group.sRRecipeAddr, 5, 12, group.bRRecipeFromPlc);

    // Types 0 and 2 are the 16-bit ones; any other type takes two words per value.
    const int wordsPerValue = group.nDataType == 0 || group.nDataType == 2 ? 1 : 2;
    // Computed in 64 bits, so large entries cannot overflow before the comparison. 10 recipes of
    // 50 values of type 4 need 10 x 50 x 2 = 1000 words.
    const qint64 neededWords = qint64(group.sRecipeNames.size()) * qMax(0, group.nRecipeLen) * wordsPerValue;
    int recipes = int(group.sRecipeNames.size());
    // Covers both too much data for the record and too few rows for the names; either would take
    // the loops below past the end of a table.
    if (recipes > RecipeRecord::kRecipes || neededWords > RecipeRecord::kWords ||
        group.sRecipeRows.size() < recipes || group.nRecipeTotalNum > RecipeRecord::kRecipes) {
        error(pickText(QStringLiteral("配方%1：%2个配方、每个%3个数据超出配方文件的容量（最多%4个配方，%5个字），或数据表不完整")
                           .arg(group.sRecipeName).arg(recipes).arg(group.nRecipeLen).arg(RecipeRecord::kRecipes)
                           .arg(RecipeRecord::kWords),
                       QStringLiteral("Recipe %1: %2 recipes of %3 values exceed the recipe file (at most %4 recipes, "
                                      "%5 words), or the value table is incomplete")
                           .arg(group.sRecipeName).arg(recipes).arg(group.nRecipeLen).arg(RecipeRecord::kRecipes)
                           .arg(RecipeRecord::kWords)));
        // Limits names and rows only. Too many words are stopped inside the value loop, so the
        // recipes that still fit are stored.
        recipes = qMin(recipes, qMin(int(RecipeRecord::kRecipes), int(group.sRecipeRows.size())));
    }
    for (int i = 0; i < recipes; ++i)
        putGbText(r.names[i], RecipeRecord::kNameSlot, group.sRecipeNames.at(i));

    // Recipe i starts at word i x nRecipeLen x words per value, where the panel looks for it.
    const int length = qMax(0, group.nRecipeLen);
    // A row shorter than the recipe length leaves its missing values 0, and values past that
    // length are not stored.
    for (int i = 0; i < recipes; ++i) {
        const QStringList &row = group.sRecipeRows.at(i);
        // Each start is computed afresh, so a short row does not shift the recipes behind it. With
        // 3 values of two words, recipe 2 starts at word 2 x 3 x 2 = 12.
        qint64 word = qint64(i) * length * wordsPerValue;
        for (int j = 0; j < qMin(int(row.size()), length); ++j) {
            // Tested for the whole value, so a two-word value is never stored by half at the end
            // of the area.
            if (word + wordsPerValue > RecipeRecord::kWords)
                break;
            const QString &text = row.at(j);
            // Every type is brought into this one 32-bit pattern, which is then split into words.
            // Text that is no number, or is out of range for its type, stays 0.
            quint32 bits = 0;
            switch (group.nDataType) {
            case 0: bits = decimalOrZero<quint16>(text); break;
            case 1: bits = decimalOrZero<quint32>(text); break;
            // The cast keeps the 16-bit pattern of a negative number: -2 becomes 0xFFFE.
            case 2: bits = quint16(decimalOrZero<qint16>(text)); break;
            case 4: {
                bool ok = false;
                // The bit pattern of the float is copied, not its rounded value: 1.0 is 0x3F800000
                // and is stored as the words 0x0000 and 0x3F80.
                const float f = text.trimmed().toFloat(&ok);
                if (ok)
                    std::memcpy(&bits, &f, sizeof bits);
                break;
            }
            // Every other type number, 3 included, is read as a signed 32-bit integer.
            default: bits = quint32(decimalOrZero<qint32>(text)); break;
            }
            // The low word comes first: 100000 is 0x186A0 and is stored as 0x86A0, then 0x0001.
            r.values[word++] = quint16(bits & 0xFFFF);
            if (wordsPerValue == 2)
                r.values[word++] = quint16(bits >> 16);
        }
    }
    writeFile(CompileFileNames::RECIPE_FILE, record.get(), sizeof(RecipeRecord));
    qDebug() << "recipe file fize" << int(sizeof(RecipeRecord));
}

// --- SysPara.dat -----------------------------------------------------------------------------

void SystemDataCompiler::writeSystemParaFile()
{
    // Ends both the full compile and compileSystemParaOnly. The language numbers are taken from
    // the project once more, so the file carries the present ones whichever way was used.
    const SysParameter *sys = m_services->sysParam();
    // Cleared here as well, because compileSystemParaOnly comes without a reset and does not touch
    // the clock block.
    m_sysPara->clock.runState3 = 0;
    m_sysPara->clock.runState4 = 0;
    m_sysPara->language.currentLanguage = quint16(sys->model.currentLanguage);
    m_sysPara->language.languageCount = quint16(sys->model.languageCount);
    qDebug() << "system file fize 2" << int(offsetof(SysParaRecord, secondLink));
    qDebug() << "pwnd->system_cloud.nCurCloudprotocol" << m_sysPara->language.cloudIndex;
    qDebug() << "new system file fize" << int(sizeof(SysParaRecord));
    // The record goes out as it lies in memory, so the member order, sizes and padding of
    // SysParaRecord are the file format; changing any of them changes what is read at each offset.
    writeFile(CompileFileNames::SYSPARA_FILE, m_sysPara.get(), sizeof(SysParaRecord));
}
