#ifndef SYSPARAMETER_H
#define SYSPARAMETER_H

#include "linkinfo.h"
#include "plcaddr.h"
#include "varrecord.h"

#include <QColor>
#include <QDataStream>
#include <QString>
#include <QStringList>
#include <QVector>

// One of the eight user entries of the panel options.
class UserEntry
{
public:
    static constexpr int kLevels = 8;

    // Entry `index` (1..8): named "user<index>", with the default password of that level and
    // the levels 1..index.
    explicit UserEntry(int index = 1);
    bool operator==(const UserEntry &other) const;

    bool enabled = false;
    QString name;
    QString password;
    bool levels[kLevels] = {};
};

// Panel options, colours and user entries. The settings dialogs and the compiler decide what
// each numbered setting and flag drives; the record keeps, defaults and stores them.
class PanelOptions
{
public:
    static constexpr int kUsers = 8;

    PanelOptions();
    bool operator==(const PanelOptions &other) const;

    qint8 setting1 = 0;
    qint8 screenRefC = 0; // a scene index
    qint8 setting2 = 1;
    qint8 setting3 = 10;
    bool flag1 = false;
    bool flag2 = true;
    bool flag3 = false;
    bool flag4 = false;
    qint8 screenRefA = 0; // a scene index
    qint8 screenRefB = 0; // a scene index
    qint8 setting4 = 1;
    qint8 setting5 = 0;
    qint8 setting6 = 1;
    qint8 setting7 = 1;
    qint8 setting8 = 0;
    qint8 setting9 = 0;
    qint8 setting10 = 0;
    bool flag5 = true;
    bool flag6 = false;
    bool flag7 = false;
    bool flag8 = false;
    bool flag9 = false;
    bool flag10 = false;
    bool flag11 = true;
    bool flag12 = false;
    bool flag13 = false;
    bool flag14 = true;
    bool flag15 = true;
    bool flag16 = true;
    bool flag17 = true;
    qint8 setting11 = 0;
    qint8 setting12 = 0;
    qint8 setting13 = 0;
    qint8 setting14 = 1;
    qint32 screenWidth = 800; // design size of a screen in the chosen orientation
    qint32 screenHeight = 600;
    qint32 intSetting = 0;
    QString text1, text2, text3, text4, text5, text6, text7;
    QString ipAddress = QStringLiteral("0.0.0.0");
    QString ipPort = QStringLiteral("8000");
    QStringList textList;
    QColor colour1 = QColor(0, 0, 0, 255);
    QColor colour2 = QColor(255, 0, 0, 255);
    UserEntry users[kUsers];
    QStringList textStyle; // colours as "red+green+blue"
};

// Panel model, display geometry and the project's text languages.
class ModelSetup
{
public:
    ModelSetup();
    bool operator==(const ModelSetup &other) const;

    QString modelName; // key into the model catalogue
    qint32 orientation = 1; // 1 horizontal, 2 vertical, 3 and 4 the same turned by 180 degrees
    QString modelText1;
    QString pixelText; // "width*height"
    QString modelText2, modelText3, modelText4, modelText5, modelText6, modelText7, modelText8, modelText9;
    qint32 panelWidth = 800;
    qint32 panelHeight = 480;
    QString modelText10;
    QStringList modelFiles; // model catalogue files tried in order when a project is opened; not stored
    qint16 languageCount = 6;
    qint16 currentLanguage = 0;
    QVector<QString> languageNames;
};

// The older form of a connection, still kept and stored.
class LegacyLinkEntry
{
public:
    bool operator==(const LegacyLinkEntry &other) const;

    qint8 byte1 = 0, byte2 = 0, byte3 = 0, byte4 = 0, byte5 = 0, byte6 = 0;
    qint8 byte7 = 0, byte8 = 0, byte9 = 0, byte10 = 0, byte11 = 0, byte12 = 0;
    qint16 short1 = 0, short2 = 0, short3 = 0, short4 = 0, short5 = 0;
    qint32 int1 = 0;
    QString name;
    QString t2;
    QString plcType;
    QString ip1;
    QString port1;
    QString ip2;
    QString port2;
    QStringList list1;
    QStringList list2;
};

// A macro run once when the panel starts.
class InitMacroInfo
{
public:
    bool operator==(const InitMacroInfo &other) const
    {
        return sMacroName == other.sMacroName && sFuncName == other.sFuncName;
    }

    QString sMacroName;
    QString sFuncName; // stored empty by the editor
};

// A macro the panel runs for the project as a whole, every nRate × 100 ms.
class GlobalMacroInfo
{
public:
    GlobalMacroInfo();
    bool operator==(const GlobalMacroInfo &other) const;

    QString sMacroName;
    QString sFuncName = QStringLiteral("MACRO_MAIN");
    qint32 nRate = 1;
    bool bCtrl = false; // runs only under the controlled address
    qint32 nCtrlType = 0; // 0 bit address, 1 word address
    PlcAddr ctrlAddr;
    qint32 nCtrlAddrSet = 0; // 1 when the controlled trigger was switched on
    qint32 nScriptCount = 0; // 0 runs for ever
};

// An entry of the address list that older project files carry after their last section.
class TrailingAddrEntry
{
public:
    bool operator==(const TrailingAddrEntry &other) const
    {
        return value == other.value && addr == other.addr && text == other.text;
    }

    qint32 value = 0;
    PlcAddr addr;
    QString text;
};

// The project-wide parameters: panel model and geometry, languages, panel options, user
// entries, PLC connections, macro lists, the variable table and the start-logo settings.
// Exactly one exists while a project is open.
class SysParameter
{
public:
    // The caps of the stored lists: the writer stores the full count and only this many
    // entries, the reader keeps as many.
    static constexpr int kMaxLegacyLinks = 5;
    static constexpr int kMaxInitMacros = 64;
    static constexpr int kMaxGlobalMacros = 128;
    // The start picture's delay as the start-picture dialog offers it, in seconds. The project
    // keeps whatever its file holds; the compile holds a value outside it (a damaged file) to
    // it, so that the panel never keeps its start picture longer than anyone could have set.
    static constexpr int kMaxStartLogoSeconds = 99;
    static qint16 boundedStartLogoTime(int seconds) { return qint16(qBound(0, seconds, kMaxStartLogoSeconds)); }

    SysParameter();
    bool operator==(const SysParameter &other) const;

    // Bilingual warnings for every list longer than the project file keeps; the save reports
    // them so that no entry is dropped without a word. Empty when nothing is cut.
    QStringList cutListWarnings() const;

    // True when a device of one of the links uses the given protocol.
    bool hasProtocol(const QString &protocol) const;

    // Free text of the project file written ahead of the record, cut before its first "(";
    // not part of the record's own stream.
    QString leadingText;

    qint8 leadByte = 0;
    PanelOptions options;
    ModelSetup model;
    qint16 cloudIndex = 0; // copy of the project's cloud protocol index; not stored
    QVector<LinkInfo> links;
    QVector<LegacyLinkEntry> legacyLinks;
    QVector<InitMacroInfo> initMacros;
    QVector<GlobalMacroInfo> globalMacros;
    QVector<VarRecord> loadVariables; // a working list of the project reader; not stored
    QVector<VarRecord> variables;
    bool startLogoEnabled = false;
    QString startLogoPicture;
    qint16 startLogoTime = 0;

    // Filled from the trailing address list of older files; never written by this editor.
    QVector<TrailingAddrEntry> trailingAddrs;
};

QDataStream &operator<<(QDataStream &out, const LegacyLinkEntry &entry);
QDataStream &operator>>(QDataStream &in, LegacyLinkEntry &entry);
QDataStream &operator<<(QDataStream &out, const GlobalMacroInfo &macro);
QDataStream &operator>>(QDataStream &in, GlobalMacroInfo &macro);

// Writes the record's block of the project file, always in the current layout.
QDataStream &operator<<(QDataStream &out, const SysParameter &sys);

// Reads the block as a file of the given version wrote it. On success the record holds what
// was read and true is returned. A short or damaged block returns false, fails the stream
// and leaves the record as it was: the caller stops reading and reports the file as damaged.
bool readSysParameter(QDataStream &in, SysParameter &sys, int fileVersion);

#endif
