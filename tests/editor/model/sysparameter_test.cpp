/*
 * Checks how the project's system parameters are stored and read back, together with the smaller
 * project-info record and the default user passwords. Most tests start from one sample project
 * with distinctive values, write it to bytes, and read those bytes as a chosen file version. They
 * then compare records, bytes or the stream position. Lists over their limit, changed names and
 * damaged counts are checked for the same rule: fields behind them stay in step, or the read fails
 * and the target is unchanged. The password test redirects the settings path before it asks for a
 * password.
 */
#include "projectinfo.h"
#include "projectversion.h"
#include "sysparameter.h"
#include "tvndatastream.h"
#include "userpassworddefaults.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const SysParameter &sys)
{
    QByteArray out;
    TvnDataStream stream(&out, QIODevice::WriteOnly);
    stream << sys;
    return out;
}

// Gives many parts of the record a value other than the default, so that a field lost or shifted
// on the way shows up. Several tests depend on details here: the two links, the set bCtrl flag and
// the filled start-logo fields.
SysParameter sampleProject()
{
    SysParameter sys;
    sys.model.modelName = QStringLiteral("TV-070");
    sys.model.languageNames << QStringLiteral("English");
    sys.options.flag8 = true;
    sys.options.setting13 = -4;
    sys.options.textList = QStringList{QStringLiteral("a"), QString()};
    sys.options.users[2].enabled = true;
    sys.links << LinkInfo(0, QStringLiteral("COM1")) << LinkInfo(1, QStringLiteral("COM2"));
    ProtocolInfo device;
    device.deviceName = QStringLiteral("PLC1");
    device.commSetting1 = 3;
    device.registerLists[0] = QStringList{QStringLiteral("D"), QStringLiteral("M")};
    // This second register list is not written to the file. It is filled to show that a read
    // leaves it empty, which the round-trip test allows for.
    device.registerLists[1] = QStringList{QStringLiteral("not stored")};
    device.value7 = 9;
    sys.links[0].protocols << device;
    LegacyLinkEntry legacy;
    legacy.byte5 = 6;
    legacy.short4 = 1000;
    legacy.list1 = QStringList(4, QStringLiteral("0"));
    sys.legacyLinks << legacy;
    // The second text is left null on purpose, so that null texts take part in the byte
    // comparison.
    sys.initMacros << InitMacroInfo{QStringLiteral("init"), QString()};
    GlobalMacroInfo macro;
    macro.sMacroName = QStringLiteral("tick");
    macro.bCtrl = true;
    macro.nCtrlAddrSet = 1;
    sys.globalMacros << macro;
    VarRecord var;
    var.sName = QStringLiteral("speed");
    var.nDataType = 2;
    var.addr.setDefault(true);
    sys.variables << var;
    sys.startLogoEnabled = true;
    sys.startLogoPicture = QStringLiteral("logo.png");
    sys.startLogoTime = 3;
    return sys;
}

// Returns the record whether or not the read succeeded; failure is visible only through ok. A
// caller that leaves ok out relies on its own comparisons to notice a failed read.
SysParameter readOrFail(const QByteArray &bytes, int version, bool *ok = nullptr, qint64 *pos = nullptr)
{
    TvnDataStream in(bytes);
    SysParameter sys;
    const bool read = readSysParameter(in, sys, version);
    if (ok)
        *ok = read;
    if (pos)
        *pos = in.device()->pos();
    return sys;
}

// The start-logo fields end the block: a bool, a text and a 16-bit number.
QByteArray withoutStartLogo(const SysParameter &sys)
{
    // One byte for the bool, 4 for the text's length, 2 per UTF-16 character and 2 for the time.
    // For "logo.png" that is 1 + 4 + 16 + 2 = 23 bytes. A field added behind the start logo would
    // have to be counted here as well.
    const qsizetype tail = 1 + 4 + sys.startLogoPicture.size() * 2 + 2;
    return bytesOf(sys).chopped(tail);
}

} // namespace

TEST(SysParameter, DefaultsOfANewRecord)
{
    const SysParameter sys;
    // The one name and the count of 6 below are separate stored fields and do not have to agree.
    EXPECT_EQ(sys.model.languageNames.size(), 1);
    EXPECT_EQ(sys.model.languageCount, 6);
    EXPECT_EQ(sys.model.modelFiles.size(), 10);
    EXPECT_TRUE(sys.links.isEmpty());
    EXPECT_FALSE(sys.startLogoEnabled);
    EXPECT_EQ(sys.startLogoTime, 0);
    EXPECT_EQ(sys.options.users[0].name, QLatin1String("user1"));
    const UserEntry &third = sys.options.users[2];
    // The third user, index 2, has levels 0 to 2 switched on and the rest off.
    for (int level = 0; level < UserEntry::kLevels; ++level)
        EXPECT_EQ(third.levels[level], level < 3) << level;
    EXPECT_EQ(sys.options.textStyle.at(3), QString::fromUtf8("宋体"));
    EXPECT_EQ(LinkInfo(1, QStringLiteral("COM2")).baudRate, 9600);
}

TEST(SysParameter, StoredHeadOfADefaultRecord)
{
    const QByteArray bytes = bytesOf(SysParameter());
    // lead byte, null model name and note, orientation 1, nine null model texts,
    // 800 x 480, 6 languages, current 0, one language name.
    const QByteArray head = QByteArray::fromHex("00" "ffffffff" "ffffffff" "00000001")
        + QByteArray::fromHex("ffffffff").repeated(9) + QByteArray::fromHex("00000320" "000001e0" "0006" "0000"
                                                                             "00000001");
    // Only the first 65 bytes are compared. The language name itself lies behind them and depends
    // on the editor's language, so it is left out.
    EXPECT_EQ(bytes.left(head.size()).toHex(), head.toHex());
}

TEST(SysParameter, SaveReadSaveIsByteIdentical)
{
    const SysParameter sys = sampleProject();
    bool ok = false;
    const SysParameter back = readOrFail(bytesOf(sys), PROJECT_FILE_VERSION, &ok);
    ASSERT_TRUE(ok);
    // Comparing bytes also catches differences that record equality can miss, such as a null text
    // that came back empty.
    EXPECT_EQ(bytesOf(back), bytesOf(sys));
    // Fields outside the stored form keep the reading record's values.
    EXPECT_TRUE(back.links[0].protocols[0].registerLists[1].isEmpty());
    // The register list that is not stored is cleared in a copy, so everything else can still be
    // compared in one step.
    SysParameter expected = sys;
    expected.links[0].protocols[0].registerLists[1].clear();
    EXPECT_EQ(back, expected);
}

TEST(SysParameter, OlderVersions)
{
    SysParameter sys = sampleProject();
    bool ok = false;
    // Up to 101 the start-logo fields are not in the file.
    const SysParameter v101 = readOrFail(withoutStartLogo(sys), 101, &ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(v101.startLogoEnabled);
    EXPECT_EQ(v101.startLogoTime, 0);
    // The variables are the last field before the start logo, so they show that the read was still
    // in step where a version 101 block ends.
    EXPECT_EQ(v101.variables, sys.variables);
    // 102 is the first version with the start-logo fields, so the full bytes are used here.
    const SysParameter v102 = readOrFail(bytesOf(sys), 102, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(v102.startLogoEnabled);
    EXPECT_EQ(v102.startLogoTime, 3);
    // Up to 110 a global macro's controlled flag is dropped.
    EXPECT_FALSE(readOrFail(bytesOf(sys), 110).globalMacros.at(0).bCtrl);
    // The bytes are the same as for 110, with the flag set in both. Only the version passed in
    // decides whether the reader keeps it.
    EXPECT_TRUE(readOrFail(bytesOf(sys), 111).globalMacros.at(0).bCtrl);
}

// The record keeps the start delay its file holds, also one the start-picture dialog cannot
// set: saving the project again gives back the same bytes. Only the compile holds it to 0..99 s.
TEST(SysParameter, TheStartDelayIsReadAsStored)
{
    // Covers both ends of 0..99, the first value above, and the largest qint16. The field is a
    // signed 16-bit number, so -1 has to come back as -1 and not as 65535.
    for (const qint16 stored : {qint16(0), qint16(99), qint16(100), qint16(255), qint16(-1), qint16(32767)}) {
        SysParameter sys;
        sys.startLogoEnabled = true;
        sys.startLogoTime = stored;
        bool ok = false;
        const QByteArray bytes = bytesOf(sys);
        const SysParameter back = readOrFail(bytes, PROJECT_FILE_VERSION, &ok);
        EXPECT_TRUE(ok) << stored;
        EXPECT_EQ(back.startLogoTime, stored);
        EXPECT_EQ(bytesOf(back), bytes) << stored;
    }
}

TEST(SysParameter, CappedListsStayInStepAndAreReported)
{
    SysParameter sys = sampleProject();
    // The three lists exceed their limits of 5, 64 and 128 entries, the last two by just one.
    sys.legacyLinks = QVector<LegacyLinkEntry>(7);
    // Index 4 is the last entry that is kept and index 5 the first that is dropped, so the names
    // show that the end of the list is cut and not the start.
    sys.legacyLinks[4].name = QStringLiteral("fifth");
    sys.legacyLinks[5].name = QStringLiteral("sixth");
    sys.initMacros = QVector<InitMacroInfo>(65);
    sys.globalMacros = QVector<GlobalMacroInfo>(129);
    const QByteArray bytes = bytesOf(sys);
    bool ok = false;
    qint64 pos = 0;
    const SysParameter back = readOrFail(bytes, PROJECT_FILE_VERSION, &ok, &pos);
    ASSERT_TRUE(ok);
    // The surplus entries are still read from the stream. If they were left there, the links and
    // variables behind them would be read from the wrong place.
    EXPECT_EQ(pos, bytes.size());
    EXPECT_EQ(back.legacyLinks.size(), 5);
    EXPECT_EQ(back.legacyLinks.last().name, QLatin1String("fifth"));
    EXPECT_EQ(back.initMacros.size(), 64);
    EXPECT_EQ(back.globalMacros.size(), 128);
    EXPECT_EQ(back.variables, sys.variables);
    // One warning for each of the three long lists. The record that was read back is within the
    // limits and has none.
    EXPECT_EQ(sys.cutListWarnings().size(), 3);
    EXPECT_TRUE(back.cutListWarnings().isEmpty());
}

TEST(SysParameter, ReaderConversions)
{
    SysParameter sys = sampleProject();
    // A device with this exact manufacturer gets a new manufacturer name and a new protocol name,
    // whatever protocol was stored. "Tolvane2" below shows that the whole name has to match, not
    // just its start.
    sys.links[0].protocols[0].manufacturer = QStringLiteral("Tolvane");
    sys.links[0].protocols[0].protocol = QStringLiteral("OldName");
    ProtocolInfo other;
    other.manufacturer = QStringLiteral("Tolvane2");
    sys.links[1].protocols << other;
    const SysParameter back = readOrFail(bytesOf(sys), PROJECT_FILE_VERSION);
    EXPECT_EQ(back.links[0].protocols[0].manufacturer, QLatin1String("Tessmar"));
    EXPECT_EQ(back.links[0].protocols[0].protocol, QLatin1String("Tessmar"));
    EXPECT_EQ(back.links[1].protocols[0].manufacturer, QLatin1String("Tolvane2"));

    // Variables follow the links in the block, so the links just read convert them.
    sys = sampleProject();
    // With this protocol a timer address gets a bit part, so "[PLC1]T7" becomes "[PLC1]T7.00". The
    // address names the device by "PLC1", the device name set in the sample project.
    sys.links[0].protocols[0].protocol = QStringLiteral("OMRON_CP1H");
    VarRecord timer;
    timer.addr.nLinkNo = 1;
    timer.addr.sLinkName = QStringLiteral("PLC1");
    timer.addr.sRegister = QStringLiteral("T");
    timer.addr.sNumber = QStringLiteral("7");
    timer.addr.sText = QStringLiteral("[PLC1]T7");
    sys.variables << timer;
    const SysParameter converted = readOrFail(bytesOf(sys), PROJECT_FILE_VERSION);
    EXPECT_EQ(converted.variables.last().addr.sText, QLatin1String("[PLC1]T7.00"));
    // The links just read are consulted only during the read. If they stayed behind as the
    // project's protocols, later address work outside this read would be affected by them.
    EXPECT_FALSE(PlcAddr::projectHasProtocol(QStringLiteral("OMRON_CP1H")));
}

TEST(SysParameter, DamagedBlocksFailWithoutTouchingTheRecord)
{
    const SysParameter sys = sampleProject();
    const QByteArray full = bytesOf(sys);
    // Runs through each shorter prefix, including the empty one. The lead byte is the first byte
    // of the block, so it would be the first to change if the reader wrote straight into the
    // target.
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        bool ok = true;
        TvnDataStream in(full.left(cut));
        SysParameter target;
        target.leadByte = 42;
        ok = readSysParameter(in, target, PROJECT_FILE_VERSION);
        ASSERT_FALSE(ok) << cut;
        // The stream has to be marked bad as well as the call returning false, so code that looks
        // only at the stream status also notices the failure.
        ASSERT_NE(in.status(), QDataStream::Ok) << cut;
        ASSERT_EQ(target.leadByte, 42) << cut;
    }

    // The link count sits right after the global macros; replace it with damaged counts.
    SysParameter noLinks = sys;
    noLinks.links.clear();
    noLinks.variables.clear();
    noLinks.startLogoEnabled = false;
    noLinks.startLogoPicture.clear();
    noLinks.startLogoTime = 0;
    const QByteArray empty = bytesOf(noLinks);
    // With no links, no variables and an empty start logo the tail has a fixed size: link count 4,
    // variable count 4, bool 1, text length 4 and time 2, together 15 bytes.
    const qsizetype linkCountAt = empty.size() - (4 + 4 + 1 + 4 + 2);
    // Makes sure the offset points at the zero link count before it is overwritten.
    ASSERT_EQ(empty.mid(linkCountAt, 4), QByteArray(4, '\0'));
    // Read as qint32 these are -1, the lowest value and the highest value.
    for (const char *count : {"ffffffff", "80000000", "7fffffff"}) {
        SCOPED_TRACE(count);
        QByteArray damaged = empty;
        damaged.replace(linkCountAt, 4, QByteArray::fromHex(count));
        bool ok = true;
        readOrFail(damaged, PROJECT_FILE_VERSION, &ok);
        EXPECT_FALSE(ok);
    }
}

TEST(ProjectInfo, StoresItsWrittenFieldsOnly)
{
    ProjectInfo info;
    info.projectName = QStringLiteral("demo");
    // The model note is not written. The check below expects it empty after reading, then copies
    // it over so the remaining fields can be compared as a whole.
    info.modelNote = QStringLiteral("not stored");
    info.firstScreenName = QStringLiteral("Screen1");
    info.screenColour1 = QColor(197, 222, 255);
    info.infoFlag1 = true;
    info.infoValue2 = -1;
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << info;
    }
    TvnDataStream in(bytes);
    ProjectInfo back;
    in >> back;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(back.modelNote.isEmpty());
    back.modelNote = info.modelNote;
    EXPECT_EQ(back, info);

    // Two missing bytes at the end have to make the read fail and leave the target as it was,
    // although nearly all fields could be read.
    TvnDataStream shortIn(bytes.chopped(2));
    ProjectInfo kept;
    kept.projectName = QStringLiteral("kept");
    shortIn >> kept;
    EXPECT_NE(shortIn.status(), QDataStream::Ok);
    EXPECT_EQ(kept.projectName, QLatin1String("kept"));
}

TEST(UserPasswordDefaults, ComeFromTheEditorsSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Sends the user's settings to an empty temporary folder, so passwords stored on the machine
    // running the test do not matter. It has to come before the first password lookup.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    EXPECT_EQ(UserPasswordDefaults::password(1), QLatin1String("1111"));
    EXPECT_EQ(UserPasswordDefaults::password(8), QLatin1String("8888"));
    // Levels run from 1 to 8, each with its digit four times as the default; a level beyond that
    // gives an empty text.
    EXPECT_TRUE(UserPasswordDefaults::password(9).isEmpty());
    {
        // The two names have to be the ones the password lookup uses. The braces destroy the
        // object before the lookups below, which writes the values out to the file.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelrin HMI"),
                           QStringLiteral("TolvaneStudio"));
        settings.setValue(QStringLiteral("userLevels/password2"), QStringLiteral("4321"));
        // Contains a letter, so it is not accepted and level 3 keeps its default.
        settings.setValue(QStringLiteral("userLevels/password3"), QStringLiteral("12x4"));
    }
    EXPECT_EQ(UserPasswordDefaults::password(2), QLatin1String("4321"));
    EXPECT_EQ(UserPasswordDefaults::password(3), QLatin1String("3333"));
    // Users are counted from 0 and levels from 1, so users[1] takes the password of level 2 when
    // the record is constructed.
    EXPECT_EQ(SysParameter().options.users[1].password, QLatin1String("4321"));
}
