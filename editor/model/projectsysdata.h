#ifndef PROJECTSYSDATA_H
#define PROJECTSYSDATA_H

#include "plcaddr.h"

#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// Stored with the project; nothing else reads or writes it.
class ReservedBlock
{
public:
    static constexpr int kValues = 11;
    bool operator==(const ReservedBlock &other) const;

    QString text1, text2;
    qint32 value1 = 0;
    QString text3, text4;
    qint32 values[kValues] = {};
};

class BitAlarmMessage
{
public:
    bool operator==(const BitAlarmMessage &o) const { return bUse == o.bUse && sMessage == o.sMessage; }

    bool bUse = true;
    QString sMessage;
};

// The bit alarm zone: nReadLen bits from sReadAddr, each with a message per language
// (alarm-major: index = alarm × nLanCount + language) and the screens opened when it starts
// and ends ("未使用" for none).
class BitAlarmZone
{
public:
    BitAlarmZone();
    bool operator==(const BitAlarmZone &other) const;

    qint32 BitAlarmType = 0;
    PlcAddr sReadAddr;
    qint32 nReadLen = 0;
    qint32 nScanTime = 1;
    qint32 nCurLan = 0;
    qint32 nLanCount = 1;
    bool nIsUpLoad = false;
    QVector<QString> sJumpScreens;
    QVector<QString> sBackScreens;
    QVector<BitAlarmMessage> messages;
};

class WordAlarmLimit
{
public:
    bool operator==(const WordAlarmLimit &other) const;

    bool bUse = true;
    qint32 nDataType = 0;
    QString sMessage = QLatin1String("");
    QString sLimit = QStringLiteral("0");
};

// The four limits of one condition alarm: low-low, low, high, high-high.
class WordAlarmLimits
{
public:
    static constexpr int kLimits = 4;
    bool operator==(const WordAlarmLimits &other) const;

    WordAlarmLimit limit[kLimits];
};

class CondAlarmZone
{
public:
    CondAlarmZone();
    bool operator==(const CondAlarmZone &other) const;

    PlcAddr sReadAddr;
    qint32 nReadLen = 0;
    qint32 nScanTime = 1;
    qint32 nCurLan = 0;
    qint32 nLanCount = 0;
    bool nIsUpLoad = false;
    QVector<WordAlarmLimits> limits; // one per alarm and language, alarm-major
};

// Panel status written to the PLC: each flag switches on the address of the same position.
class HmiStatusSetting
{
public:
    HmiStatusSetting();
    bool operator==(const HmiStatusSetting &other) const;

    bool bCurSceneId = false;
    bool bCurRecipeId = false;
    bool bCurUserLevel = false;
    PlcAddr sCurSceneAddr, sCurRecipeAddr, sCurUserLevelAddr;
};

// Panel functions the PLC controls: each flag switches on the address of the same position.
class PlcControlSetting
{
public:
    PlcControlSetting();
    bool operator==(const PlcControlSetting &other) const;

    bool bCtlSceneSwitch = false;
    bool bCtlRecipeChange = false;
    bool bCtlRecipeWrite = false;
    bool bCtlCurUserId = false;
    PlcAddr sSwitchSceneAddr, sChangeRecipeAddr, sWriteRecipeAddr, sCtlUserIdAddr;
};

// One direction of the clock synchronisation.
class ClockTransfer
{
public:
    ClockTransfer();
    bool operator==(const ClockTransfer &other) const;

    qint32 nDataType = 0;
    qint32 nDataLen = 0;
    qint32 nTriggerType = 0; // by time interval or by trigger address
    qint32 nTimeInterval = 60;
    PlcAddr sAddr;        // word address
    PlcAddr sTriggerAddr; // bit address
};

class ClockSetting
{
public:
    bool operator==(const ClockSetting &other) const;

    bool bDownloadToHMI = false;
    bool bWriteToPLC = false;
    bool bReadFromPLC = false;
    ClockTransfer write;
    ClockTransfer read;
};

// The project file's own password, asked for when the project is opened. It is kept as typed:
// the file is a stated format that other readers rely on, and the password guards opening the
// project in the editor, not the bytes of the file (whoever clears the flag byte opens it).
class FileProtectSetting
{
public:
    bool operator==(const FileProtectSetting &o) const { return bUsePWD == o.bUsePWD && sPWD == o.sPWD; }

    // Earlier builds of this editor gave a protected project's file its own version and kept
    // only a salted digest of the password in it. Such a file still opens: whether a text is
    // such a digest, and whether entry is the password it was made from.
    static bool isEarlierDigest(const QString &text);
    static bool digestMatches(const QString &digest, const QString &entry);

    bool bUsePWD = false;
    QString sPWD;
};

class DataTransProperty
{
public:
    bool operator==(const DataTransProperty &other) const;

    qint32 nDataType = 0; // 0 bits, 1 words, 2 double words
    qint32 nDataLen = 1;
    qint32 nTriggerType = 0;
    qint32 nTimeInterval = 1;
    PlcAddr sTriggerAddr, sSrcAddr, sDestAddr;
};

class LanguageSetting
{
public:
    LanguageSetting();
    bool operator==(const LanguageSetting &other) const;

    qint32 m_nLanNum = 6;
    qint32 m_nCurLan = 0; // languages in use − 1
    qint32 m_nCurLanNum = 0;
    bool m_nInit = false;
    QVector<QString> sLanguageNames;
};

class RecipeInfo
{
public:
    RecipeInfo();
    bool operator==(const RecipeInfo &other) const;

    bool bUse = true;
    bool bWRecipeToPlc = false;
    bool bRRecipeFromPlc = false;
    bool bRaddrSameWaddr = true;
    QString sRecipeName;
    QString sDescription;
    qint32 nRecipeLen = 4;
    qint32 nRecipeTotalNum = 1;
    qint32 nDataType = 0;
    PlcAddr sWRecipeAddr, sRRecipeAddr;
    QString sRecMemAddrRange;
    QString sCurrRecAddrRange;
    QString sRecipeRegNum = QStringLiteral("RWI0");
    QStringList sRecipeNames;
    QVector<QStringList> sSpareRows; // not stored
    QVector<QStringList> sRecipeRows; // one list of values per recipe
    qint32 curLan = 0;   // not stored
    qint32 lanCount = 1; // not stored
};

// One channel of a data-log group.
class HisdatalogData
{
public:
    bool operator==(const HisdatalogData &other) const;

    qint32 nDataType = 0;
    qint32 nDataShowType = 0;
    qint32 nDataLen = 4;
    qint32 nDataPointLen = 0;
    bool bZoom = false;
    QString sAddrName;
    QString sZoomStr;
    QString sOffsetStr;
};

class DataLogGroup
{
public:
    DataLogGroup();
    bool operator==(const DataLogGroup &other) const;

    bool bUsed = false;
    bool bFullStop = false;
    bool bFullNotic = false;
    bool bSpare = false;
    QString sHisdatalogName;
    qint32 nSampleLen = 1;
    qint32 nSampleSize = 1;
    qint32 nSampleType = 0;
    qint32 nTimeInterval = 1;
    qint32 nTriggerTime = 1;
    qint32 nFullNoticPercent = 90;
    PlcAddr sTriggerAddr, sReadAddr, sFullNoticAddr;
    QVector<HisdatalogData> channels;
    bool nIsUpLoad = false;
    qint32 TriggerModel = 0;
};

// Everything about a project that is neither a screen, an item nor a PLC link.
class ProjectSysData
{
public:
    static constexpr int kUserLevels = 8;
    static constexpr int kMaxDataTrans = 20;
    // The ranges the system settings dialog offers for its numbers. The project keeps what its
    // file holds; the compile holds a value outside them (a damaged file) to them, so that the
    // panel never gets a setting the dialog cannot make (a blink period of 0, a default user of
    // level 200).
    struct Range {
        int min;
        int max;
        qint32 bound(qint32 value) const { return qBound(min, value, max); }
    };
    static constexpr Range kScreensaverMinutes{0, 60};
    static constexpr Range kFlickFqc{1, 50}; // in 0.1 s
    static constexpr Range kDefaultUser{1, kUserLevels};

    ProjectSysData();
    bool operator==(const ProjectSysData &other) const;

    // The index of the first scene whose name equals `name` ignoring case, −1 for none.
    static int findSceneIndex(const QStringList &sceneNames, const QString &name);

    // Bilingual warnings for lists longer than a project file keeps when it is read again.
    QStringList cutListWarnings() const;

    // What the panel compares a typed password with: the text as a decimal number from 1 to
    // 4294967295; 0 for any other text, which a panel password must never be, since 0 is what
    // an operator types first.
    static quint32 panelPasswordValue(const QString &text);
    // Bilingual: what a panel password must be.
    static QString panelPasswordRule();

    QString sReserved1;
    QString sReserved2;
    QString m_strModelName = QLatin1String("");
    bool bReserved = false;
    QString sFirstScene;
    qint32 nScreensaver = 1;
    qint32 nFlickFqc = 10;
    bool bAlarmVoice = false;
    bool bTouchVoice = true;
    bool bScreensaver = false;
    bool bInitScene = false;
    QString sScreensaver;
    QString sThirdScene;
    qint32 nInitTime = 1;
    qint32 nDefautUser = 1;
    bool bHighLevelPWD = false;
    bool bNeedUpLoad = false;
    bool bOperate = false;
    bool bUploadPWD = false;
    QString sUploadPWD;
    QString sHighLevelPWD;
    QVector<QString> sUserPasswords; // level − 1
    QString sReserved3;
    ReservedBlock reservedBlockA;
    ReservedBlock reservedBlockB;
    QVector<RecipeInfo> recipes;
    QVector<DataLogGroup> dataLogs;
    BitAlarmZone bitAlarm;
    CondAlarmZone condAlarm;
    HmiStatusSetting hmiStatus;
    PlcControlSetting plcControl;
    ClockSetting clock;
    FileProtectSetting fileProtect;
    QVector<DataTransProperty> dataTrans; // at most 20
    LanguageSetting languages;
    qint32 m_nCloudIndex = 0;
};

Q_DECLARE_METATYPE(HisdatalogData)
Q_DECLARE_METATYPE(DataTransProperty)

// Writes the project file's system data section, always in the current layout.
QDataStream &saveSystemData(QDataStream &out, const ProjectSysData *data);

// Reads the section as a file of the given version wrote it. On success the record holds
// what was read; notes about entries the file held beyond what a project keeps go to
// `warnings`. A short or damaged section returns false, fails the stream and leaves the
// record as it was: the caller stops reading and reports the file as damaged.
bool loadSystemData(QDataStream &in, ProjectSysData *data, int fileVersion, QStringList *warnings = nullptr);

#endif
