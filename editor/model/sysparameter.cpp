/*
 * Defaults, compares and streams the project-wide record, whose fields lie one after another in
 * the file without names or tags. The writer and readSysParameter must therefore pass through the
 * same fields in the same order; a field added or retyped in one alone shifts whatever follows it.
 * The reader fills a copy, has addresses converted by that copy's protocols through a query
 * installed for the duration, and hands the copy over only if the stream is still good. The caps
 * given to the list writers and readers are the ones cutListWarnings tests.
 */
#include "sysparameter.h"

#include "language.h"
#include "streamlists.h"
#include "userpassworddefaults.h"

#include <QCoreApplication>

// Entry 3 is named "user3" and gets levels[0] to levels[2] true and the other five false, since
// level n sits at position n - 1. The entry stays disabled. An index above 8 would set every level
// but get an empty password, as the password defaults know levels 1 to 8 only.
UserEntry::UserEntry(int index)
    : name(QStringLiteral("user%1").arg(index)), password(UserPasswordDefaults::password(index))
{
    for (int level = 1; level <= kLevels; ++level)
        levels[level - 1] = level <= index;
}

bool UserEntry::operator==(const UserEntry &o) const
{
    return enabled == o.enabled && name == o.name && password == o.password
        && std::equal(levels, levels + kLevels, o.levels);
}

PanelOptions::PanelOptions()
    : textStyle({QStringLiteral("0"), QStringLiteral("255+255+255"), QStringLiteral("0+0+0"),
                 QString::fromUtf8("宋体"), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"),
                 QStringLiteral("0")})
{
    // Default construction has already made all eight entries with index 1, so without this loop
    // each would be called "user1" and hold level 1 alone.
    for (int i = 0; i < kUsers; ++i)
        users[i] = UserEntry(i + 1);
}

// A new field has to be added here by hand as well, or two records that differ only in it compare
// equal.
bool PanelOptions::operator==(const PanelOptions &o) const
{
    return setting1 == o.setting1 && screenRefC == o.screenRefC && setting2 == o.setting2 && setting3 == o.setting3
        && flag1 == o.flag1 && flag2 == o.flag2 && flag3 == o.flag3 && flag4 == o.flag4
        && screenRefA == o.screenRefA && screenRefB == o.screenRefB && setting4 == o.setting4
        && setting5 == o.setting5 && setting6 == o.setting6 && setting7 == o.setting7 && setting8 == o.setting8
        && setting9 == o.setting9 && setting10 == o.setting10 && flag5 == o.flag5 && flag6 == o.flag6
        && flag7 == o.flag7 && flag8 == o.flag8 && flag9 == o.flag9 && flag10 == o.flag10 && flag11 == o.flag11
        && flag12 == o.flag12 && flag13 == o.flag13 && flag14 == o.flag14 && flag15 == o.flag15
        && flag16 == o.flag16 && flag17 == o.flag17 && setting11 == o.setting11 && setting12 == o.setting12
        && setting13 == o.setting13 && setting14 == o.setting14 && screenWidth == o.screenWidth
        && screenHeight == o.screenHeight && intSetting == o.intSetting && text1 == o.text1 && text2 == o.text2
        && text3 == o.text3 && text4 == o.text4 && text5 == o.text5 && text6 == o.text6 && text7 == o.text7
        && ipAddress == o.ipAddress && ipPort == o.ipPort && textList == o.textList && colour1 == o.colour1
        && colour2 == o.colour2 && std::equal(users, users + kUsers, o.users) && textStyle == o.textStyle;
}

// The first language's name is picked by the editor language at the moment of construction and is
// plain data from then on, so a later switch does not rename it. languageCount is a field of its
// own and is not derived from this list.
ModelSetup::ModelSetup()
    : modelFiles({QStringLiteral("model.dat"), QStringLiteral("EMModel.dat"), QStringLiteral("EHmodel.dat"),
                  QStringLiteral("EGmodel.dat"), QStringLiteral("EFmodel.dat"), QStringLiteral("EEmodel.dat"),
                  QStringLiteral("EDmodel.dat"), QStringLiteral("ECmodel.dat"), QStringLiteral("EBmodel.dat"),
                  QStringLiteral("EAmodel.dat")})
{
    languageNames.append(g_bEnglish ? QCoreApplication::translate("SysParameter", "Chinese")
                                    : QCoreApplication::translate("SysParameter", "中文"));
}

// Compares modelFiles and modelText4 too, though neither is in the record's stream.
bool ModelSetup::operator==(const ModelSetup &o) const
{
    return modelName == o.modelName && orientation == o.orientation && modelText1 == o.modelText1
        && pixelText == o.pixelText && modelText2 == o.modelText2 && modelText3 == o.modelText3
        && modelText4 == o.modelText4 && modelText5 == o.modelText5 && modelText6 == o.modelText6
        && modelText7 == o.modelText7 && modelText8 == o.modelText8 && modelText9 == o.modelText9
        && panelWidth == o.panelWidth && panelHeight == o.panelHeight && modelText10 == o.modelText10
        && modelFiles == o.modelFiles && languageCount == o.languageCount && currentLanguage == o.currentLanguage
        && languageNames == o.languageNames;
}

bool LegacyLinkEntry::operator==(const LegacyLinkEntry &o) const
{
    return byte1 == o.byte1 && byte2 == o.byte2 && byte3 == o.byte3 && byte4 == o.byte4 && byte5 == o.byte5
        && byte6 == o.byte6 && byte7 == o.byte7 && byte8 == o.byte8 && byte9 == o.byte9 && byte10 == o.byte10
        && byte11 == o.byte11 && byte12 == o.byte12 && short1 == o.short1 && short2 == o.short2
        && short3 == o.short3 && short4 == o.short4 && short5 == o.short5 && int1 == o.int1 && name == o.name
        && t2 == o.t2 && plcType == o.plcType && ip1 == o.ip1 && port1 == o.port1 && ip2 == o.ip2
        && port2 == o.port2 && list1 == o.list1 && list2 == o.list2;
}

// The order is the file's, not the declaration's: byte10 and int1 follow byte1, and ip2 and port2
// come before ip1 and port1. Many neighbours share a type, so swapping two of them in one operator
// alone would still read without an error and just exchange their values.
QDataStream &operator<<(QDataStream &out, const LegacyLinkEntry &e)
{
    out << e.byte1 << e.byte10 << e.int1 << e.byte7 << e.short3 << e.byte2 << e.byte4 << e.byte3 << e.byte6
        << e.byte11 << e.byte12 << e.short2 << e.byte5 << e.byte9 << e.byte8 << e.short1 << e.short4 << e.short5
        << e.name << e.plcType << e.t2 << e.ip2 << e.port2 << e.ip1 << e.port1 << e.list1 << e.list2;
    return out;
}

QDataStream &operator>>(QDataStream &in, LegacyLinkEntry &e)
{
    in >> e.byte1 >> e.byte10 >> e.int1 >> e.byte7 >> e.short3 >> e.byte2 >> e.byte4 >> e.byte3 >> e.byte6
        >> e.byte11 >> e.byte12 >> e.short2 >> e.byte5 >> e.byte9 >> e.byte8 >> e.short1 >> e.short4 >> e.short5
        >> e.name >> e.plcType >> e.t2 >> e.ip2 >> e.port2 >> e.ip1 >> e.port1;
    // The writer sends both lists with Qt's own list operator, a count followed by the texts, so
    // this must consume exactly that form to leave the stream at the next entry.
    readTextList(in, e.list1);
    readTextList(in, e.list2);
    return in;
}

GlobalMacroInfo::GlobalMacroInfo() = default;

bool GlobalMacroInfo::operator==(const GlobalMacroInfo &o) const
{
    return sMacroName == o.sMacroName && sFuncName == o.sFuncName && nRate == o.nRate && bCtrl == o.bCtrl
        && nCtrlType == o.nCtrlType && ctrlAddr == o.ctrlAddr && nCtrlAddrSet == o.nCtrlAddrSet
        && nScriptCount == o.nScriptCount;
}

QDataStream &operator<<(QDataStream &out, const GlobalMacroInfo &m)
{
    out << m.sMacroName << m.sFuncName << m.nRate << m.bCtrl << m.nCtrlType << m.ctrlAddr << m.nCtrlAddrSet
        << m.nScriptCount;
    return out;
}

QDataStream &operator>>(QDataStream &in, GlobalMacroInfo &m)
{
    in >> m.sMacroName >> m.sFuncName >> m.nRate >> m.bCtrl >> m.nCtrlType >> m.ctrlAddr >> m.nCtrlAddrSet
        >> m.nScriptCount;
    return in;
}

SysParameter::SysParameter() = default;

// Equality also covers members that are not streamed, such as cloudIndex and loadVariables. A
// record with cloudIndex 2, written and read into a fresh one, comes back with 0 and compares
// unequal.
bool SysParameter::operator==(const SysParameter &o) const
{
    return leadingText == o.leadingText && leadByte == o.leadByte && options == o.options && model == o.model
        && cloudIndex == o.cloudIndex && links == o.links && legacyLinks == o.legacyLinks
        && initMacros == o.initMacros && globalMacros == o.globalMacros && loadVariables == o.loadVariables
        && variables == o.variables && startLogoEnabled == o.startLogoEnabled
        && startLogoPicture == o.startLogoPicture && startLogoTime == o.startLogoTime
        && trailingAddrs == o.trailingAddrs;
}

QStringList SysParameter::cutListWarnings() const
{
    QStringList warnings;
    // A list exactly at its cap gives no warning: 5 older connections pass, while 6 give "6 older
    // connection entries: only the first 5 are saved". The links and variables are written without
    // a cap and so have no check.
    auto check = [&warnings](qsizetype size, int cap, const char *chinese, const char *english) {
        if (size > cap)
            warnings << pickText(chinese, english).arg(size).arg(cap);
    };
    check(legacyLinks.size(), kMaxLegacyLinks, "旧连接设置共 %1 项, 只保存前 %2 项",
          "%1 older connection entries: only the first %2 are saved");
    check(initMacros.size(), kMaxInitMacros, "初始化宏共 %1 个, 只保存前 %2 个",
          "%1 initialisation macros: only the first %2 are saved");
    check(globalMacros.size(), kMaxGlobalMacros, "全局宏共 %1 个, 只保存前 %2 个",
          "%1 global macros: only the first %2 are saved");
    return warnings;
}

// Compares the protocol text exactly, case included, and stops at the first match; without links
// the answer is false. The reader below uses it as the protocol query for addresses.
bool SysParameter::hasProtocol(const QString &protocol) const
{
    for (const LinkInfo &link : links) {
        for (const ProtocolInfo &device : link.protocols) {
            if (device.protocol == protocol)
                return true;
        }
    }
    return false;
}

QDataStream &operator<<(QDataStream &out, const SysParameter &s)
{
    const ModelSetup &m = s.model;
    const PanelOptions &o = s.options;
    out << s.leadByte << m.modelName << m.modelText10 << m.orientation << m.modelText1 << m.pixelText
        << m.modelText2 << m.modelText3 << m.modelText5 << m.modelText6 << m.modelText7 << m.modelText8
        << m.modelText9 << m.panelWidth << m.panelHeight << m.languageCount << m.currentLanguage;
    writeCountedList(out, m.languageNames, [](QDataStream &st, const QString &name) { st << name; });
    out << o.flag10 << o.flag1 << o.flag2 << o.flag5 << o.flag4 << o.flag9 << o.flag11 << o.flag3 << o.flag7
        << o.flag6 << o.flag12 << o.flag13 << o.flag14 << o.flag15 << o.flag16 << o.flag17 << o.flag8;
    out << o.setting1 << o.setting5 << o.setting3 << o.screenRefB << o.setting4 << o.setting9 << o.setting8
        << o.setting10;
    // Height goes before width. Both are 32-bit numbers, so reading them the other way round would
    // turn 800 by 600 into 600 by 800 without failing the stream.
    out << o.screenHeight << o.screenWidth;
    out << o.screenRefA << o.setting2 << o.setting6 << o.setting7 << o.screenRefC;
    out << o.intSetting;
    out << o.setting11 << o.setting12 << o.setting13 << o.setting14;
    out << o.text1 << o.text2 << o.text3 << o.text6 << o.text4 << o.text5 << o.textList;
    out << o.text7 << o.ipAddress << o.ipPort << o.colour1 << o.colour2 << o.textStyle;
    // No count is written for the users or their levels, so kUsers and kLevels are part of the
    // file layout: each entry is one flag, two texts and eight more flags. Changing either
    // constant would make existing files unreadable.
    for (const UserEntry &user : o.users) {
        out << user.enabled << user.name << user.password;
        for (bool level : user.levels)
            out << level;
    }
    writeCountedList(out, s.legacyLinks, [](QDataStream &st, const LegacyLinkEntry &e) { st << e; },
                     SysParameter::kMaxLegacyLinks);
    writeCountedList(out, s.initMacros,
                     [](QDataStream &st, const InitMacroInfo &e) { st << e.sMacroName << e.sFuncName; },
                     SysParameter::kMaxInitMacros);
    writeCountedList(out, s.globalMacros, [](QDataStream &st, const GlobalMacroInfo &e) { st << e; },
                     SysParameter::kMaxGlobalMacros);
    writeCountedList(out, s.links, [](QDataStream &st, const LinkInfo &l) { st << l; });
    // The address stands between name and type here, unlike in the declaration of the variable.
    writeCountedList(out, s.variables,
                     [](QDataStream &st, const VarRecord &v) { st << v.sName << v.addr << v.nDataType; });
    out << s.startLogoEnabled << s.startLogoPicture << s.startLogoTime;
    return out;
}

namespace {

// While the record is read, the addresses in it are converted by the links read so far, as
// they would be if the project's own record were read in place.
class LinksBeingRead
{
public:
    // Keeps a reference, not a copy, so that the query sees the record as it fills; the record
    // must outlive this object. The former query is saved before the new one replaces it.
    explicit LinksBeingRead(const SysParameter &sys) : previous(PlcAddr::protocolQuery())
    {
        PlcAddr::setProtocolQuery([&sys](const QString &protocol) { return sys.hasProtocol(protocol); });
    }
    // Runs on every way out of the reader, failed reads included, so no query is left pointing at
    // a record that is gone.
    ~LinksBeingRead() { PlcAddr::setProtocolQuery(previous); }

private:
    PlcAddr::ProtocolQuery previous;
};

} // namespace

bool readSysParameter(QDataStream &in, SysParameter &target, int fileVersion)
{
    if (in.status() != QDataStream::Ok)
        return false;
    // Starting from the target's values rather than from defaults lets members outside the stream
    // survive the read, among them leadingText, cloudIndex, modelText4 and modelFiles.
    SysParameter s = target;
    // Declared after the copy on purpose: locals are destroyed in reverse order, so the old query
    // is back before the copy it refers to goes away.
    LinksBeingRead convertBy(s);
    ModelSetup &m = s.model;
    PanelOptions &o = s.options;
    in >> s.leadByte >> m.modelName >> m.modelText10 >> m.orientation >> m.modelText1 >> m.pixelText
        >> m.modelText2 >> m.modelText3 >> m.modelText5 >> m.modelText6 >> m.modelText7 >> m.modelText8
        >> m.modelText9 >> m.panelWidth >> m.panelHeight >> m.languageCount >> m.currentLanguage;
    readCountedList(in, m.languageNames, [](QDataStream &st, QString &name) { st >> name; });
    in >> o.flag10 >> o.flag1 >> o.flag2 >> o.flag5 >> o.flag4 >> o.flag9 >> o.flag11 >> o.flag3 >> o.flag7
        >> o.flag6 >> o.flag12 >> o.flag13 >> o.flag14 >> o.flag15 >> o.flag16 >> o.flag17 >> o.flag8;
    in >> o.setting1 >> o.setting5 >> o.setting3 >> o.screenRefB >> o.setting4 >> o.setting9 >> o.setting8
        >> o.setting10;
    in >> o.screenHeight >> o.screenWidth;
    in >> o.screenRefA >> o.setting2 >> o.setting6 >> o.setting7 >> o.screenRefC;
    in >> o.intSetting;
    in >> o.setting11 >> o.setting12 >> o.setting13 >> o.setting14;
    in >> o.text1 >> o.text2 >> o.text3 >> o.text6 >> o.text4 >> o.text5;
    readTextList(in, o.textList);
    in >> o.text7 >> o.ipAddress >> o.ipPort >> o.colour1 >> o.colour2;
    readTextList(in, o.textStyle);
    for (UserEntry &user : o.users) {
        in >> user.enabled >> user.name >> user.password;
        for (bool &level : user.levels)
            in >> level;
    }
    readCountedList(in, s.legacyLinks, [](QDataStream &st, LegacyLinkEntry &e) { st >> e; },
                    SysParameter::kMaxLegacyLinks);
    readCountedList(in, s.initMacros, [](QDataStream &st, InitMacroInfo &e) { st >> e.sMacroName >> e.sFuncName; },
                    SysParameter::kMaxInitMacros);
    readCountedList(
        in, s.globalMacros,
        [fileVersion](QDataStream &st, GlobalMacroInfo &e) {
            // The flag is read even where it is then cleared, because its byte is in the stream in
            // any case. A file of version 110 ends up with false, one of version 111 keeps what it
            // stored.
            st >> e;
            // The controlled flag of files up to 110 is not taken over.
            if (fileVersion <= 110)
                e.bCtrl = false;
        },
        SysParameter::kMaxGlobalMacros);
    // The global macros above are read while the copy still holds the target's former links; the
    // variables below come after this list, so their addresses are converted by the links just
    // read.
    readCountedList(in, s.links, [](QDataStream &st, LinkInfo &l) { st >> l; });
    readCountedList(in, s.variables, [](QDataStream &st, VarRecord &v) { st >> v.sName >> v.addr >> v.nDataType; });
    // A file of version 101 ends before these three fields, and the copy keeps the target's
    // start-logo values; from version 102 on they are read.
    if (fileVersion > 101)
        in >> s.startLogoEnabled >> s.startLogoPicture >> s.startLogoTime;
    // One check at the end is enough for the plain reads, since a QDataStream keeps its first
    // error until it is reset.
    if (in.status() != QDataStream::Ok)
        return false;
    target = s;
    return true;
}
