/*
 * Streams the project's system data section and gives its records their starting values and
 * field-by-field comparison. saveSystemData writes one fixed sequence in the current layout, with
 * helpers for the nested records; loadSystemData walks the same sequence and uses the file version
 * to decide which later items are present. The items carry no tags, so a writer and its reader
 * must change together. Loading works on a copy that replaces the caller's record once the section
 * has been read without a stream error.
 */
#include "projectsysdata.h"

#include "language.h"
#include "projectversion.h"
#include "streamlists.h"
#include "userpassworddefaults.h"

#include <QCoreApplication>

namespace {

// Starting value for the word addresses set in the constructors below. Addresses they do not
// mention, such as the trigger addresses, keep PlcAddr's own default.
PlcAddr wordAddr()
{
    PlcAddr addr;
    addr.setDefault(true);
    // A word default of these records is a new address with the text and register of "LW0":
    // its link, register index, station and kind bytes stay 0.
    addr.nRegIndex = 0;
    addr.nAddrType = 0;
    return addr;
}

// Looked up at each call, so the text follows the translation in force at that moment. It goes
// into the file as ordinary text.
QString noScreen()
{
    return QCoreApplication::translate("ProjectSysData", "未使用");
}

// The value array has no count in the stream; its length is fixed by kValues, so changing that
// constant shifts everything after the block.
QDataStream &operator<<(QDataStream &out, const ReservedBlock &b)
{
    out << b.text1 << b.text2 << b.value1 << b.text3 << b.text4;
    for (qint32 value : b.values)
        out << value;
    return out;
}

QDataStream &operator>>(QDataStream &in, ReservedBlock &b)
{
    in >> b.text1 >> b.text2 >> b.value1 >> b.text3 >> b.text4;
    for (qint32 &value : b.values)
        in >> value;
    return in;
}

QDataStream &operator<<(QDataStream &out, const ClockTransfer &c)
{
    return out << c.nDataType << c.nDataLen << c.nTriggerType << c.nTimeInterval << c.sAddr << c.sTriggerAddr;
}

QDataStream &operator>>(QDataStream &in, ClockTransfer &c)
{
    return in >> c.nDataType >> c.nDataLen >> c.nTriggerType >> c.nTimeInterval >> c.sAddr >> c.sTriggerAddr;
}

// sSpareRows, curLan and lanCount are not written, although RecipeInfo's comparison includes them.
// The rows go out as a counted list in which each element is itself a text list.
void writeRecipe(QDataStream &out, const RecipeInfo &r)
{
    out << r.bUse << r.bWRecipeToPlc << r.bRRecipeFromPlc << r.bRaddrSameWaddr << r.sRecipeName << r.sDescription
        << r.nRecipeLen << r.nRecipeTotalNum << r.nDataType << r.sWRecipeAddr << r.sRRecipeAddr
        << r.sRecMemAddrRange << r.sCurrRecAddrRange << r.sRecipeRegNum;
    writeCountedList(out, r.sRecipeRows, [](QDataStream &s, const QStringList &row) { s << row; });
    out << r.sRecipeNames;
}

void readRecipe(QDataStream &in, RecipeInfo &r)
{
    in >> r.bUse >> r.bWRecipeToPlc >> r.bRRecipeFromPlc >> r.bRaddrSameWaddr >> r.sRecipeName >> r.sDescription
        >> r.nRecipeLen >> r.nRecipeTotalNum >> r.nDataType >> r.sWRecipeAddr >> r.sRRecipeAddr
        >> r.sRecMemAddrRange >> r.sCurrRecAddrRange >> r.sRecipeRegNum;
    readCountedList(in, r.sRecipeRows, [](QDataStream &s, QStringList &row) { readTextList(s, row); });
    readTextList(in, r.sRecipeNames);
}

void writeChannel(QDataStream &out, const HisdatalogData &c)
{
    out << c.nDataType << c.nDataShowType << c.nDataLen << c.nDataPointLen << c.bZoom << c.sAddrName << c.sZoomStr
        << c.sOffsetStr;
}

void readChannel(QDataStream &in, HisdatalogData &c)
{
    in >> c.nDataType >> c.nDataShowType >> c.nDataLen >> c.nDataPointLen >> c.bZoom >> c.sAddrName >> c.sZoomStr
        >> c.sOffsetStr;
}

// nIsUpLoad is left out here: saveSystemData writes those flags as a separate list near the end of
// the section.
void writeDataLog(QDataStream &out, const DataLogGroup &g)
{
    out << g.bUsed << g.bFullStop << g.bFullNotic << g.bSpare << g.sHisdatalogName << g.nSampleLen << g.nSampleSize
        << g.nSampleType << g.nTimeInterval << g.nTriggerTime << g.nFullNoticPercent << g.sTriggerAddr
        << g.sReadAddr << g.sFullNoticAddr << g.TriggerModel;
    writeCountedList(out, g.channels, writeChannel);
}

void readDataLog(QDataStream &in, DataLogGroup &g, int fileVersion)
{
    in >> g.bUsed >> g.bFullStop >> g.bFullNotic >> g.bSpare >> g.sHisdatalogName >> g.nSampleLen >> g.nSampleSize
        >> g.nSampleType >> g.nTimeInterval >> g.nTriggerTime >> g.nFullNoticPercent >> g.sTriggerAddr
        >> g.sReadAddr >> g.sFullNoticAddr;
    // TriggerModel sits between the group's addresses and its channels. Reading it from a version
    // 113 file would consume the start of the channel list and put the rest out of step.
    if (fileVersion >= 114)
        in >> g.TriggerModel;
    readCountedList(in, g.channels, readChannel);
}

// A group has a fixed number of limits, so no count is written. nDataType goes before bUse, and
// the reader depends on that order.
void writeLimits(QDataStream &out, const WordAlarmLimits &group)
{
    for (const WordAlarmLimit &l : group.limit)
        out << l.nDataType << l.bUse << l.sMessage << l.sLimit;
}

void readLimits(QDataStream &in, WordAlarmLimits &group)
{
    for (WordAlarmLimit &l : group.limit)
        in >> l.nDataType >> l.bUse >> l.sMessage >> l.sLimit;
}

void writeDataTrans(QDataStream &out, const DataTransProperty &t)
{
    out << t.nDataType << t.nDataLen << t.nTriggerType << t.nTimeInterval << t.sTriggerAddr << t.sSrcAddr
        << t.sDestAddr;
}

void readDataTrans(QDataStream &in, DataTransProperty &t)
{
    in >> t.nDataType >> t.nDataLen >> t.nTriggerType >> t.nTimeInterval >> t.sTriggerAddr >> t.sSrcAddr
        >> t.sDestAddr;
}

void writeTexts(QDataStream &out, const QVector<QString> &texts)
{
    writeCountedList(out, texts, [](QDataStream &s, const QString &t) { s << t; });
}

void readTexts(QDataStream &in, QVector<QString> &texts)
{
    readCountedList(in, texts, [](QDataStream &s, QString &t) { s >> t; });
}

// Shared by the loader and cutListWarnings, so both report in the same words. With 23 transfers
// and a limit of 20 the English text reads "23 data transfers: only the first 20 are kept".
QString dataTransWarning(qsizetype count)
{
    return pickText("数据传输共 %1 项, 只保留前 %2 项", "%1 data transfers: only the first %2 are kept")
        .arg(count)
        .arg(ProjectSysData::kMaxDataTrans);
}

} // namespace

bool ReservedBlock::operator==(const ReservedBlock &o) const
{
    return text1 == o.text1 && text2 == o.text2 && value1 == o.value1 && text3 == o.text3 && text4 == o.text4
        && std::equal(values, values + kValues, o.values);
}

// Both lists start with one "none" entry rather than empty. sReadAddr is not given the word
// default here, unlike in CondAlarmZone.
BitAlarmZone::BitAlarmZone() : sJumpScreens({noScreen()}), sBackScreens({noScreen()}) {}

bool BitAlarmZone::operator==(const BitAlarmZone &o) const
{
    return BitAlarmType == o.BitAlarmType && sReadAddr == o.sReadAddr && nReadLen == o.nReadLen
        && nScanTime == o.nScanTime && nCurLan == o.nCurLan && nLanCount == o.nLanCount
        && nIsUpLoad == o.nIsUpLoad && sJumpScreens == o.sJumpScreens && sBackScreens == o.sBackScreens
        && messages == o.messages;
}

bool WordAlarmLimit::operator==(const WordAlarmLimit &o) const
{
    return bUse == o.bUse && nDataType == o.nDataType && sMessage == o.sMessage && sLimit == o.sLimit;
}

bool WordAlarmLimits::operator==(const WordAlarmLimits &o) const
{
    return std::equal(limit, limit + kLimits, o.limit);
}

CondAlarmZone::CondAlarmZone() : sReadAddr(wordAddr()) {}

bool CondAlarmZone::operator==(const CondAlarmZone &o) const
{
    return sReadAddr == o.sReadAddr && nReadLen == o.nReadLen && nScanTime == o.nScanTime && nCurLan == o.nCurLan
        && nLanCount == o.nLanCount && nIsUpLoad == o.nIsUpLoad && limits == o.limits;
}

HmiStatusSetting::HmiStatusSetting()
    : sCurSceneAddr(wordAddr()), sCurRecipeAddr(wordAddr()), sCurUserLevelAddr(wordAddr())
{
}

bool HmiStatusSetting::operator==(const HmiStatusSetting &o) const
{
    return bCurSceneId == o.bCurSceneId && bCurRecipeId == o.bCurRecipeId && bCurUserLevel == o.bCurUserLevel
        && sCurSceneAddr == o.sCurSceneAddr && sCurRecipeAddr == o.sCurRecipeAddr
        && sCurUserLevelAddr == o.sCurUserLevelAddr;
}

PlcControlSetting::PlcControlSetting()
    : sSwitchSceneAddr(wordAddr()), sChangeRecipeAddr(wordAddr()), sWriteRecipeAddr(wordAddr()),
      sCtlUserIdAddr(wordAddr())
{
}

bool PlcControlSetting::operator==(const PlcControlSetting &o) const
{
    return bCtlSceneSwitch == o.bCtlSceneSwitch && bCtlRecipeChange == o.bCtlRecipeChange
        && bCtlRecipeWrite == o.bCtlRecipeWrite && bCtlCurUserId == o.bCtlCurUserId
        && sSwitchSceneAddr == o.sSwitchSceneAddr && sChangeRecipeAddr == o.sChangeRecipeAddr
        && sWriteRecipeAddr == o.sWriteRecipeAddr && sCtlUserIdAddr == o.sCtlUserIdAddr;
}

ClockTransfer::ClockTransfer() : sAddr(wordAddr()) {}

bool ClockTransfer::operator==(const ClockTransfer &o) const
{
    return nDataType == o.nDataType && nDataLen == o.nDataLen && nTriggerType == o.nTriggerType
        && nTimeInterval == o.nTimeInterval && sAddr == o.sAddr && sTriggerAddr == o.sTriggerAddr;
}

bool ClockSetting::operator==(const ClockSetting &o) const
{
    return bDownloadToHMI == o.bDownloadToHMI && bWriteToPLC == o.bWriteToPLC && bReadFromPLC == o.bReadFromPLC
        && write == o.write && read == o.read;
}

bool DataTransProperty::operator==(const DataTransProperty &o) const
{
    return nDataType == o.nDataType && nDataLen == o.nDataLen && nTriggerType == o.nTriggerType
        && nTimeInterval == o.nTimeInterval && sTriggerAddr == o.sTriggerAddr && sSrcAddr == o.sSrcAddr
        && sDestAddr == o.sDestAddr;
}

LanguageSetting::LanguageSetting()
{
    // Resizing to six first puts the appended entry at index 6, seven names in total. Its wording
    // is picked from g_bEnglish at construction.
    sLanguageNames.resize(6);
    sLanguageNames.append(g_bEnglish ? QCoreApplication::translate("ProjectSysData", "Chinese")
                                     : QCoreApplication::translate("ProjectSysData", "中文"));
}

bool LanguageSetting::operator==(const LanguageSetting &o) const
{
    return m_nLanNum == o.m_nLanNum && m_nCurLan == o.m_nCurLan && m_nCurLanNum == o.m_nCurLanNum
        && m_nInit == o.m_nInit && sLanguageNames == o.sLanguageNames;
}

RecipeInfo::RecipeInfo() : sWRecipeAddr(wordAddr()), sRRecipeAddr(wordAddr()) {}

bool RecipeInfo::operator==(const RecipeInfo &o) const
{
    return bUse == o.bUse && bWRecipeToPlc == o.bWRecipeToPlc && bRRecipeFromPlc == o.bRRecipeFromPlc
        && bRaddrSameWaddr == o.bRaddrSameWaddr && sRecipeName == o.sRecipeName && sDescription == o.sDescription
        && nRecipeLen == o.nRecipeLen && nRecipeTotalNum == o.nRecipeTotalNum && nDataType == o.nDataType
        && sWRecipeAddr == o.sWRecipeAddr && sRRecipeAddr == o.sRRecipeAddr
        && sRecMemAddrRange == o.sRecMemAddrRange && sCurrRecAddrRange == o.sCurrRecAddrRange
        && sRecipeRegNum == o.sRecipeRegNum && sRecipeNames == o.sRecipeNames && sSpareRows == o.sSpareRows
        && sRecipeRows == o.sRecipeRows && curLan == o.curLan && lanCount == o.lanCount;
}

bool HisdatalogData::operator==(const HisdatalogData &o) const
{
    return nDataType == o.nDataType && nDataShowType == o.nDataShowType && nDataLen == o.nDataLen
        && nDataPointLen == o.nDataPointLen && bZoom == o.bZoom && sAddrName == o.sAddrName
        && sZoomStr == o.sZoomStr && sOffsetStr == o.sOffsetStr;
}

DataLogGroup::DataLogGroup() : sReadAddr(wordAddr()) {}

bool DataLogGroup::operator==(const DataLogGroup &o) const
{
    return bUsed == o.bUsed && bFullStop == o.bFullStop && bFullNotic == o.bFullNotic && bSpare == o.bSpare
        && sHisdatalogName == o.sHisdatalogName && nSampleLen == o.nSampleLen && nSampleSize == o.nSampleSize
        && nSampleType == o.nSampleType && nTimeInterval == o.nTimeInterval && nTriggerTime == o.nTriggerTime
        && nFullNoticPercent == o.nFullNoticPercent && sTriggerAddr == o.sTriggerAddr && sReadAddr == o.sReadAddr
        && sFullNoticAddr == o.sFullNoticAddr && channels == o.channels && nIsUpLoad == o.nIsUpLoad
        && TriggerModel == o.TriggerModel;
}

ProjectSysData::ProjectSysData()
{
    for (const QString &password : UserPasswordDefaults::all())
        sUserPasswords.append(password);
}

// Nested records are compared through their own operators, so a field added to a nested type must
// be added there to be noticed here.
bool ProjectSysData::operator==(const ProjectSysData &o) const
{
    return sReserved1 == o.sReserved1 && sReserved2 == o.sReserved2 && m_strModelName == o.m_strModelName
        && bReserved == o.bReserved && sFirstScene == o.sFirstScene && nScreensaver == o.nScreensaver
        && nFlickFqc == o.nFlickFqc && bAlarmVoice == o.bAlarmVoice && bTouchVoice == o.bTouchVoice
        && bScreensaver == o.bScreensaver && bInitScene == o.bInitScene && sScreensaver == o.sScreensaver
        && sThirdScene == o.sThirdScene && nInitTime == o.nInitTime && nDefautUser == o.nDefautUser
        && bHighLevelPWD == o.bHighLevelPWD && bNeedUpLoad == o.bNeedUpLoad && bOperate == o.bOperate
        && bUploadPWD == o.bUploadPWD && sUploadPWD == o.sUploadPWD && sHighLevelPWD == o.sHighLevelPWD
        && sUserPasswords == o.sUserPasswords && sReserved3 == o.sReserved3 && reservedBlockA == o.reservedBlockA
        && reservedBlockB == o.reservedBlockB && recipes == o.recipes && dataLogs == o.dataLogs
        && bitAlarm == o.bitAlarm && condAlarm == o.condAlarm && hmiStatus == o.hmiStatus
        && plcControl == o.plcControl && clock == o.clock && fileProtect == o.fileProtect
        && dataTrans == o.dataTrans && languages == o.languages && m_nCloudIndex == o.m_nCloudIndex;
}

// The first match wins when names differ only in case. With scenes Main and Alarm, "ALARM" gives 1
// and "Start" gives -1; an empty list also gives -1.
int ProjectSysData::findSceneIndex(const QStringList &sceneNames, const QString &name)
{
    for (int i = 0; i < sceneNames.size(); ++i) {
        if (sceneNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Zero stands for no usable password: it comes back for text that is not a decimal number, for a
// number that is too large and for "0" itself.
quint32 ProjectSysData::panelPasswordValue(const QString &text)
{
    bool ok = false;
    // Parsing to 64 bits lets a number just above the 32-bit range be recognised and refused
    // instead of wrapping: 4294967296 parses but gives 0. Surrounding spaces are dropped, so " 42
    // " gives 42.
    const qulonglong value = text.trimmed().toULongLong(&ok, 10);
    return ok && value <= 0xFFFFFFFFull ? quint32(value) : 0;
}

QString ProjectSysData::panelPasswordRule()
{
    return pickText("密码必须是1到4294967295之间的数字", "a password must be a number from 1 to 4294967295");
}

// Tells beforehand what loading would drop, since saveSystemData writes the complete transfer list
// and loadSystemData cuts it. Exactly kMaxDataTrans entries give no warning.
QStringList ProjectSysData::cutListWarnings() const
{
    if (dataTrans.size() > kMaxDataTrans)
        return {dataTransWarning(dataTrans.size())};
    return {};
}

// Takes no version because the current layout is the one written. A null record adds nothing to
// the stream, while loadSystemData expects a full section.
QDataStream &saveSystemData(QDataStream &out, const ProjectSysData *data)
{
    if (!data)
        return out;
    const ProjectSysData &d = *data;
    out << d.sReserved1 << d.sReserved2 << d.m_strModelName << d.bReserved << d.sFirstScene << d.nScreensaver
        << d.nFlickFqc << d.bAlarmVoice << d.bTouchVoice << d.bScreensaver << d.bInitScene << d.sScreensaver
        << d.sThirdScene << d.nInitTime << d.nDefautUser << d.bHighLevelPWD << d.bNeedUpLoad << d.bOperate
        << d.bUploadPWD << d.sUploadPWD << d.sHighLevelPWD << d.sUserPasswords << d.sReserved3 << d.reservedBlockA
        << d.reservedBlockB;
    writeCountedList(out, d.recipes, writeRecipe);
    writeCountedList(out, d.dataLogs, writeDataLog);

    // BitAlarmType leads the zone and is read back from version 107 on. The zone's language
    // fields, screen lists and upload flag are written further down, after the language setting.
    const BitAlarmZone &bit = d.bitAlarm;
    out << bit.BitAlarmType << bit.sReadAddr << bit.nReadLen << bit.nScanTime;
    writeCountedList(out, bit.messages, [](QDataStream &s, const BitAlarmMessage &m) { s << m.bUse << m.sMessage; });
    const CondAlarmZone &cond = d.condAlarm;
    out << cond.sReadAddr << cond.nReadLen << cond.nScanTime;
    writeCountedList(out, cond.limits, writeLimits);

    const HmiStatusSetting &h = d.hmiStatus;
    out << h.bCurSceneId << h.bCurRecipeId << h.bCurUserLevel << h.sCurSceneAddr << h.sCurRecipeAddr
        << h.sCurUserLevelAddr;
    const PlcControlSetting &p = d.plcControl;
    out << p.bCtlSceneSwitch << p.bCtlRecipeChange << p.bCtlRecipeWrite << p.bCtlCurUserId << p.sSwitchSceneAddr
        << p.sChangeRecipeAddr << p.sWriteRecipeAddr << p.sCtlUserIdAddr;
    out << d.clock.bDownloadToHMI << d.clock.bWriteToPLC << d.clock.bReadFromPLC << d.clock.write << d.clock.read;
    out << d.fileProtect.bUsePWD << d.fileProtect.sPWD;
    writeCountedList(out, d.dataTrans, writeDataTrans);

    // The reader expects what follows, down to the jump screens, from version 112 on. It stands
    // after the transfers, so its absence in an older file shifts nothing before it.
    const LanguageSetting &l = d.languages;
    out << l.m_nLanNum << l.m_nCurLan << l.sLanguageNames << l.m_nCurLanNum << l.m_nInit;
    out << bit.nCurLan << bit.nLanCount << cond.nCurLan << cond.nLanCount;
    // Back screens go first, then jump screens. Both lists have the same element type, so swapping
    // them on one side would still read without error and exchange the two.
    writeTexts(out, bit.sBackScreens);
    writeTexts(out, bit.sJumpScreens);
    // The condition alarm's flag precedes the bit alarm's. These flags, the list below and the
    // cloud index form the part read from version 113 on.
    out << cond.nIsUpLoad << bit.nIsUpLoad;
    // One flag per data log group, in group order, with a leading count that the reader checks
    // against the number of groups.
    writeCountedList(out, d.dataLogs, [](QDataStream &s, const DataLogGroup &g) { s << g.nIsUpLoad; });
    out << d.m_nCloudIndex;
    return out;
}

bool loadSystemData(QDataStream &in, ProjectSysData *data, int v, QStringList *warnings)
{
    // A stream that has already failed is refused before anything is read, so an error from an
    // earlier step also ends in false here.
    if (!data || in.status() != QDataStream::Ok)
        return false;
    // Working on a copy keeps the caller's record whole if reading fails halfway. It also supplies
    // the values of items an older file lacks: below version 112, for example, the language
    // setting stays as the caller had it.
    ProjectSysData d = *data;
    in >> d.sReserved1 >> d.sReserved2 >> d.m_strModelName >> d.bReserved >> d.sFirstScene >> d.nScreensaver
        >> d.nFlickFqc >> d.bAlarmVoice >> d.bTouchVoice >> d.bScreensaver >> d.bInitScene >> d.sScreensaver
        >> d.sThirdScene >> d.nInitTime >> d.nDefautUser >> d.bHighLevelPWD >> d.bNeedUpLoad >> d.bOperate
        >> d.bUploadPWD >> d.sUploadPWD >> d.sHighLevelPWD;
    readTextList(in, d.sUserPasswords);
    in >> d.sReserved3 >> d.reservedBlockA >> d.reservedBlockB;
    readCountedList(in, d.recipes, readRecipe);
    readCountedList(in, d.dataLogs, [v](QDataStream &s, DataLogGroup &g) { readDataLog(s, g, v); });

    BitAlarmZone &bit = d.bitAlarm;
    // Older files get an explicit 0, since the copy may hold another type from the caller's
    // record.
    if (v >= 107)
        in >> bit.BitAlarmType;
    else
        bit.BitAlarmType = 0;
    in >> bit.sReadAddr >> bit.nReadLen >> bit.nScanTime;
    readCountedList(in, bit.messages, [](QDataStream &s, BitAlarmMessage &m) { s >> m.bUse >> m.sMessage; });
    CondAlarmZone &cond = d.condAlarm;
    in >> cond.sReadAddr >> cond.nReadLen >> cond.nScanTime;
    readCountedList(in, cond.limits, readLimits);

    HmiStatusSetting &h = d.hmiStatus;
    in >> h.bCurSceneId >> h.bCurRecipeId >> h.bCurUserLevel >> h.sCurSceneAddr >> h.sCurRecipeAddr
        >> h.sCurUserLevelAddr;
    PlcControlSetting &p = d.plcControl;
    in >> p.bCtlSceneSwitch >> p.bCtlRecipeChange >> p.bCtlRecipeWrite >> p.bCtlCurUserId >> p.sSwitchSceneAddr
        >> p.sChangeRecipeAddr >> p.sWriteRecipeAddr >> p.sCtlUserIdAddr;
    in >> d.clock.bDownloadToHMI >> d.clock.bWriteToPLC >> d.clock.bReadFromPLC >> d.clock.write >> d.clock.read;
    in >> d.fileProtect.bUsePWD >> d.fileProtect.sPWD;
    // Every transfer is read so that the rest of the section stays in step; a project keeps 20.
    readCountedList(in, d.dataTrans, readDataTrans);
    // The list has been read to its end by now, so cutting it does not affect the stream. Of 23
    // transfers the last 3 are dropped; the warning is made first, while the size is still 23.
    if (d.dataTrans.size() > ProjectSysData::kMaxDataTrans) {
        if (warnings)
            *warnings << dataTransWarning(d.dataTrans.size());
        d.dataTrans.resize(ProjectSysData::kMaxDataTrans);
    }

    // A version 112 file has this block but not the next one. For older files the condition
    // alarm's language fields keep the caller's values, unlike the bit alarm's, which are reset
    // further down.
    if (v >= 112) {
        LanguageSetting &l = d.languages;
        in >> l.m_nLanNum >> l.m_nCurLan;
        readTextList(in, l.sLanguageNames);
        in >> l.m_nCurLanNum >> l.m_nInit;
        in >> bit.nCurLan >> bit.nLanCount >> cond.nCurLan >> cond.nLanCount;
        readTexts(in, bit.sBackScreens);
        readTexts(in, bit.sJumpScreens);
    }
    if (v >= 113) {
        in >> cond.nIsUpLoad >> bit.nIsUpLoad;
        // Read by hand, not with readCountedList, because the groups already exist and just one
        // field of theirs is filled in. With 4 groups the stream must hold the count 4 and then 4
        // flags.
        qint32 count = 0;
        in >> count;
        // The flags belong to the groups read above, one each; any other count is damage.
        if (count != d.dataLogs.size())
            in.setStatus(QDataStream::ReadCorruptData);
        for (DataLogGroup &group : d.dataLogs)
            in >> group.nIsUpLoad;
        in >> d.m_nCloudIndex;
    }
    // Without a language block in the file, the bit alarm's language fields and screen lists are
    // built here from nReadLen, which was read above. A length of 3 gives three entries in both
    // lists; 511 is still accepted and 512 is refused.
    if (v < 112) {
        // One "none" entry per bit alarm (none for a count of zero or below); the zone holds at
        // most 511, so a larger count is damage rather than a list of millions of entries.
        if (bit.nReadLen > 511)
            in.setStatus(QDataStream::ReadCorruptData);
        bit.nCurLan = 0;
        bit.nLanCount = 1;
        // The copy may already hold entries, such as the one the BitAlarmZone constructor puts in,
        // and appending to them would give too many.
        bit.sBackScreens.clear();
        bit.sJumpScreens.clear();
        // The status test keeps the loop from running on a length that was refused above or read
        // from a damaged stream.
        for (qint32 i = 0; i < bit.nReadLen && in.status() == QDataStream::Ok; ++i) {
            bit.sBackScreens.append(noScreen());
            bit.sJumpScreens.append(noScreen());
        }
    }
    // One test is enough for the whole section, because a QDataStream keeps its first error status
    // until it is reset, through later reads and setStatus calls. Warnings added above stay in the
    // list even when this returns false.
    if (in.status() != QDataStream::Ok)
        return false;
    *data = d;
    return true;
}
