/*
 * Exercises the reader and writer of the system-data section by turning records into bytes and
 * back. Two small helpers wrap saving and loading, and a hand-written fixture produces the section
 * as files of several versions stored it, so the reader is checked against bytes its own writer
 * did not make. The tests cover the defaults of a fresh record, exact bytes, older layouts, capped
 * lists and damaged input. Reading depends on the version passed in, while saving takes no version
 * and writes the current layout. Records take their first language name from the global g_bEnglish
 * at construction, so that flag has to be set before a record is made.
 */
#include "language.h"
#include "projectsysdata.h"
#include "projectversion.h"
#include "sysparameter.h"
#include "tvndatastream.h"

#include <gtest/gtest.h>

namespace {

// Saving takes no version, so the result has to be loaded as PROJECT_FILE_VERSION.
QByteArray sectionOf(const ProjectSysData &data)
{
    QByteArray out;
    TvnDataStream stream(&out, QIODevice::WriteOnly);
    saveSystemData(stream, &data);
    return out;
}

// The target is passed in as it is, not reset, so a test can preset a field and see whether the
// load overwrote it or left it alone. The optional pos receives the stream position after the
// load; compared with the input size it shows whether the whole section was consumed.
bool load(const QByteArray &bytes, ProjectSysData &data, int version, QStringList *warnings = nullptr,
          qint64 *pos = nullptr)
{
    TvnDataStream in(bytes);
    const bool ok = loadSystemData(in, &data, version, warnings);
    if (pos)
        *pos = in.device()->pos();
    return ok;
}

// The first two characters are taken as the register name and the rest as the number: "LW10" gives
// sNumber "10". Texts with a longer or shorter register name would be split in the wrong place.
PlcAddr word(const char *text)
{
    PlcAddr addr;
    addr.setDefault(true);
    addr.sText = QLatin1String(text);
    addr.sNumber = addr.sText.mid(2);
    return addr;
}

// Writes the section the way a file of version `v` carried it, field by field, with fixed
// sample values: one recipe group, one data-log group with one channel, three bit alarms,
// one condition alarm, two data transfers. `bitAlarms` is the stored count of bit alarms.
QByteArray oldSection(int v, qint32 bitAlarms = 3)
{
    QByteArray bytes;
    TvnDataStream s(&bytes, QIODevice::WriteOnly);
    const QString null;
    // A null and an empty text are stored differently, so both kinds are used here: the second
    // field is null, while the third, the model name, is empty but not null.
    s << QStringLiteral("r1") << null << QString(QLatin1String("")) << true << QStringLiteral("Main") << qint32(5)
      << qint32(7) << true << false << true << false << null << null << qint32(2) << qint32(3) << true << false
      << true << false << QStringLiteral("up") << QStringLiteral("top");
    // Eight entries, one password for each user level; the layout test checks that all eight come
    // back.
    s << (QStringList() << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("3") << QStringLiteral("4")
                        << QStringLiteral("5") << QStringLiteral("6") << QStringLiteral("7") << QStringLiteral("8"));
    s << null;
    // Each reserved block holds four null texts and twelve numbers, 4 * 4 + 12 * 4 = 64 bytes. The
    // block index is written as its first number, so the second block is recognised by value1 == 1
    // and a mix-up of the two would show.
    for (int block = 0; block < 2; ++block) {
        s << null << null << qint32(block) << null << null;
        for (int i = 0; i < 11; ++i)
            s << qint32(i);
    }
    // recipes
    s << qint32(1) << true << true << false << true << QStringLiteral("R") << null << qint32(2) << qint32(1)
      << qint32(0) << word("LW10") << word("LW10") << null << null << QStringLiteral("RWI0") << qint32(1)
      << (QStringList() << QStringLiteral("1") << QStringLiteral("2")) << (QStringList() << QStringLiteral("first"));
    // data logs
    s << qint32(1) << true << false << true << false << QStringLiteral("log") << qint32(1) << qint32(10) << qint32(0)
      << qint32(5) << qint32(1) << qint32(80) << PlcAddr() << word("LW20") << PlcAddr();
    // From 114 on the trigger model sits inside the data-log group, ahead of its channel, not at
    // the end of the section. A reader that took the wrong version would misread everything after
    // this point.
    if (v >= 114)
        s << qint32(2);
    s << qint32(1) << qint32(1) << qint32(0) << qint32(4) << qint32(0) << false << QStringLiteral("data_0") << null
      << null;
    // alarms
    if (v >= 107)
        s << qint32(1);
    // Only the bit-alarm count varies with the argument. The three messages below are written
    // whatever it says, so a test can store a count that disagrees with them without shifting the
    // fields that follow.
    s << PlcAddr() << bitAlarms << qint32(1) << qint32(3);
    for (int i = 0; i < 3; ++i)
        s << true << QStringLiteral("alarm %1").arg(i);
    // The single condition alarm carries four limits with the values "0", "10", "20" and "30", so
    // the last one proves that all four were read in order.
    s << word("LW30") << qint32(1) << qint32(1) << qint32(1);
    for (int i = 0; i < 4; ++i)
        s << qint32(1) << true << QStringLiteral("limit %1").arg(i) << QString::number(i * 10);
    // panel status, PLC control, clock, file password
    s << true << false << false << word("LW40") << word("LW0") << word("LW0");
    s << false << true << false << false << word("LW0") << word("LW41") << word("LW0") << word("LW0");
    s << true << false << true;
    // Two clock blocks of equal shape, each with a data length of 7.
    for (int block = 0; block < 2; ++block)
        s << qint32(0) << qint32(7) << qint32(0) << qint32(60) << word("LW50") << PlcAddr();
    s << true << QStringLiteral("abc123");
    s << qint32(2);
    // The two transfers differ in their second number, 1 and 2; the rest is the same.
    for (int i = 0; i < 2; ++i)
        s << qint32(0) << qint32(i + 1) << qint32(0) << qint32(1) << PlcAddr() << word("LW60") << word("LW70");
    // The fields added in 112 follow the data transfers instead of sitting in the alarm records
    // they belong to. The reader therefore has to go back and fill in alarms it has already read.
    if (v >= 112) {
        s << qint32(6) << qint32(1)
          << (QStringList() << QStringLiteral("中文") << QStringLiteral("English") << null << null << null << null)
          << qint32(1) << true;
        // Two pairs, the first for the bit alarm and the second for the condition alarm. The
        // language counts are the second number of each pair, 2 and 1, so swapped alarms would be
        // noticed.
        s << qint32(1) << qint32(2) << qint32(0) << qint32(1);
        // The back screens come before the jump screens, and there are three of each to match the
        // three alarms.
        s << qint32(3) << QStringLiteral("B0") << QStringLiteral("B1") << QStringLiteral("B2");
        s << qint32(3) << QStringLiteral("J0") << QStringLiteral("J1") << QStringLiteral("J2");
    }
    // The tail added in 113 ends with the number of data-log upload flags, one flag for the single
    // group and the cloud index 4. The damage test finds the flag count by going back 4 + 1 + 4
    // bytes from the end, so anything appended here moves that offset.
    if (v >= 113)
        s << true << true << qint32(1) << true << qint32(4);
    return bytes;
}

} // namespace

// These values are more than a starting point for new projects: the reader falls back on several
// of them when an older file lacks the field, so a changed default also changes how old files
// open.
TEST(ProjectSysData, DefaultsOfANewProject)
{
    const ProjectSysData data;
    EXPECT_TRUE(data.recipes.isEmpty());
    EXPECT_TRUE(data.dataLogs.isEmpty());
    EXPECT_TRUE(data.dataTrans.isEmpty());
    EXPECT_EQ(data.bitAlarm.nReadLen, 0);
    EXPECT_EQ(data.condAlarm.nReadLen, 0);
    // A new record holds one "none" entry although its alarm count is 0. An old file with a stored
    // count of 0 gets no entry at all, so the two cases must not be merged.
    EXPECT_EQ(data.bitAlarm.sJumpScreens, QVector<QString>{QString::fromUtf8("未使用")});
    EXPECT_EQ(data.bitAlarm.sBackScreens, QVector<QString>{QString::fromUtf8("未使用")});
    // The two alarms start with different language counts, 0 here and 1 for the bit alarm. Files
    // older than 112 are expected to give the same pair.
    EXPECT_EQ(data.condAlarm.nLanCount, 0);
    EXPECT_EQ(data.bitAlarm.nLanCount, 1);
    // Seven names, the first six empty and the language name at index 6. The Chinese name below
    // requires g_bEnglish to be 0 when this test runs.
    ASSERT_EQ(data.languages.sLanguageNames.size(), 7);
    EXPECT_TRUE(data.languages.sLanguageNames.at(5).isEmpty());
    EXPECT_EQ(data.languages.sLanguageNames.at(6), QString::fromUtf8("中文"));
    EXPECT_EQ(data.sUserPasswords.size(), ProjectSysData::kUserLevels);
    // An "LW0" default keeps the four leading bytes of a new address at 0.
    const PlcAddr &lw = data.hmiStatus.sCurSceneAddr;
    EXPECT_EQ(lw.sText, QLatin1String("LW0"));
    EXPECT_EQ(lw.sRegister, QLatin1String("LW"));
    EXPECT_EQ(lw.nRegIndex, 0);
    EXPECT_EQ(lw.nAddrType, 0);
    EXPECT_EQ(data.clock.write.sTriggerAddr.sText, QLatin1String("LB0"));
    EXPECT_EQ(RecipeInfo().sRecipeRegNum, QLatin1String("RWI0"));
    EXPECT_EQ(DataLogGroup().nFullNoticPercent, 90);
}

// The one language a new project starts with is named in the language the editor runs in, in
// both records that hold the names.
TEST(ProjectSysData, TheFirstLanguageIsNamedInTheEditorsLanguage)
{
    // The flag is global and other tests rely on it, so it is put back at the end. The checks in
    // the loop are EXPECT and not ASSERT because a failing ASSERT would return before the restore.
    const int saved = g_bEnglish;
    for (const auto &c : {std::pair<int, const char *>{0, "中文"}, {1, "Chinese"}}) {
        // Has to come before both records are constructed, since the name is picked in their
        // constructors.
        g_bEnglish = c.first;
        const QString name = QString::fromUtf8(c.second);
        const ProjectSysData data;
        // QVector<QString>(6) << name builds six empty texts followed by the name, which makes the
        // seven entries with the name at index 6.
        EXPECT_EQ(data.languages.sLanguageNames, (QVector<QString>(6) << name)) << c.second;
        EXPECT_EQ(SysParameter().model.languageNames, QVector<QString>{name}) << c.second;
    }
    g_bEnglish = saved;
}

TEST(ProjectSysData, StoredHeadAndRoundTrip)
{
    const ProjectSysData data;
    // The 25 bytes compared below are 4 + 4 + 4 for the three texts, 1 for the bool, 4 for the
    // null screen name and 4 + 4 for the two numbers.
    const QByteArray bytes = sectionOf(data);
    // Two null texts, an empty (not null) model name, false, null first screen, 1, 10.
    EXPECT_EQ(bytes.left(25).toHex(), QByteArray("ffffffff" "ffffffff" "00000000" "00" "ffffffff" "00000001"
                                                 "0000000a"));
    ProjectSysData back;
    // Differs from the default of 1, so the equality below holds only if the load really overwrote
    // the field.
    back.nScreensaver = 99;
    ASSERT_TRUE(load(bytes, back, PROJECT_FILE_VERSION));
    EXPECT_EQ(back, data);
    // QString compares null and empty as equal, so the record comparison above cannot see this
    // difference. A model name that came back null would be saved as ffffffff instead of 00000000
    // and change the file.
    EXPECT_FALSE(back.m_strModelName.isNull());
    EXPECT_EQ(sectionOf(back), bytes);

    // A full fixture read as the current version saves back to the same bytes.
    ProjectSysData full;
    ASSERT_TRUE(load(oldSection(114), full, 114));
    EXPECT_EQ(sectionOf(full), oldSection(114));
}

TEST(ProjectSysData, ReadsEveryOlderLayout)
{
    // The list holds both sides of the layout changes at 107, 112, 113 and 114, plus 101 and 110
    // as further versions that share a layout with a neighbour.
    for (int v : {101, 106, 107, 110, 111, 112, 113, 114}) {
        SCOPED_TRACE(v);
        ProjectSysData d;
        qint64 pos = 0;
        const QByteArray bytes = oldSection(v);
        ASSERT_TRUE(load(bytes, d, v, nullptr, &pos));
        // Ending exactly at the last byte shows that the reader took the right number of fields
        // for this version. One field too many or too few could otherwise go unnoticed while the
        // sample values still fit.
        EXPECT_EQ(pos, bytes.size());

        EXPECT_EQ(d.sReserved1, QLatin1String("r1"));
        EXPECT_EQ(d.sFirstScene, QLatin1String("Main"));
        EXPECT_EQ(d.sUserPasswords.size(), 8);
        EXPECT_EQ(d.reservedBlockB.value1, 1);
        EXPECT_EQ(d.reservedBlockB.values[10], 10);
        ASSERT_EQ(d.recipes.size(), 1);
        EXPECT_EQ(d.recipes[0].sRecipeRows, QVector<QStringList>{QStringList({"1", "2"})});
        EXPECT_EQ(d.recipes[0].sRecipeNames, QStringList{"first"});
        ASSERT_EQ(d.dataLogs.size(), 1);
        EXPECT_EQ(d.dataLogs[0].sReadAddr.sText, QLatin1String("LW20"));
        EXPECT_EQ(d.dataLogs[0].channels.at(0).sAddrName, QLatin1String("data_0"));
        // A field the file does not have must end up at its default: below 114 the trigger model
        // is 0, not the 2 that the fixture writes from 114 on.
        EXPECT_EQ(d.dataLogs[0].TriggerModel, v >= 114 ? 2 : 0);
        EXPECT_EQ(d.dataLogs[0].nIsUpLoad, v >= 113);
        EXPECT_EQ(d.bitAlarm.BitAlarmType, v >= 107 ? 1 : 0);
        EXPECT_EQ(d.bitAlarm.nReadLen, 3);
        EXPECT_EQ(d.bitAlarm.messages.at(2).sMessage, QLatin1String("alarm 2"));
        EXPECT_EQ(d.condAlarm.sReadAddr.sText, QLatin1String("LW30"));
        EXPECT_EQ(d.condAlarm.limits.at(0).limit[3].sLimit, QLatin1String("30"));
        EXPECT_EQ(d.plcControl.sChangeRecipeAddr.sText, QLatin1String("LW41"));
        EXPECT_EQ(d.clock.read.nDataLen, 7);
        EXPECT_EQ(d.fileProtect.sPWD, QLatin1String("abc123"));
        ASSERT_EQ(d.dataTrans.size(), 2);
        EXPECT_EQ(d.dataTrans[1].sDestAddr.sText, QLatin1String("LW70"));

        if (v >= 112) {
            EXPECT_EQ(d.languages.m_nCurLan, 1);
            EXPECT_EQ(d.languages.sLanguageNames.at(1), QLatin1String("English"));
            EXPECT_TRUE(d.languages.m_nInit);
            EXPECT_EQ(d.bitAlarm.nLanCount, 2);
            EXPECT_EQ(d.condAlarm.nLanCount, 1);
            EXPECT_EQ(d.bitAlarm.sJumpScreens.at(2), QLatin1String("J2"));
        } else {
            // Without stored languages the whole setting must equal a fresh one, including the
            // name chosen by g_bEnglish.
            EXPECT_EQ(d.languages, LanguageSetting());
            EXPECT_EQ(d.bitAlarm.nCurLan, 0);
            EXPECT_EQ(d.bitAlarm.nLanCount, 1);
            EXPECT_EQ(d.condAlarm.nLanCount, 0);
            // Three entries because the fixture stores a count of three alarms, not the single
            // entry of a new record.
            EXPECT_EQ(d.bitAlarm.sJumpScreens, QVector<QString>(3, QString::fromUtf8("未使用")));
            EXPECT_EQ(d.bitAlarm.sBackScreens, QVector<QString>(3, QString::fromUtf8("未使用")));
        }
        EXPECT_EQ(d.bitAlarm.nIsUpLoad, v >= 113);
        EXPECT_EQ(d.m_nCloudIndex, v >= 113 ? 4 : 0);

        // Whatever was read, the next save writes the full current layout.
        ProjectSysData again;
        // The first load used the old version v, this one uses the current version. Equality shows
        // that converting to the current layout loses nothing the old file held or the reader
        // filled in.
        ASSERT_TRUE(load(sectionOf(d), again, PROJECT_FILE_VERSION));
        EXPECT_EQ(again, d);
    }
}

// A file older than 112 has no screen lists of its bit alarms: each gets one "none" entry per
// stored alarm, none for a count of zero or below, and the file still opens. Only a count the
// zone cannot hold (above 511) is damage.
TEST(ProjectSysData, OldBitAlarmCountsGiveOneNoneScreenEach)
{
    // The lowest qint32 is written as -2147483647 - 1 because 2147483648 does not fit an int
    // before the minus is applied. The last two rows stand on either side of the limit of 511.
    const struct { qint32 stored; bool read; int screens; } cases[] = {
        {0, true, 0}, {-1, true, 0}, {-2147483647 - 1, true, 0}, {511, true, 511}, {512, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        ProjectSysData d;
        ASSERT_EQ(load(oldSection(111, c.stored), d, 111), c.read);
        // A refused section leaves nothing further to compare.
        if (!c.read)
            continue;
        // The count itself is kept as stored, even when negative; only the number of screen
        // entries is held at zero.
        EXPECT_EQ(d.bitAlarm.nReadLen, c.stored);
        EXPECT_EQ(d.bitAlarm.sJumpScreens, QVector<QString>(c.screens, QString::fromUtf8("未使用")));
        EXPECT_EQ(d.bitAlarm.sBackScreens, QVector<QString>(c.screens, QString::fromUtf8("未使用")));
        // The password lies behind the alarms in the section, so a correct value shows that an odd
        // count did not throw the reader out of step.
        EXPECT_EQ(d.fileProtect.sPWD, QLatin1String("abc123"));
    }
}

TEST(ProjectSysData, DataTransfersBeyondTwentyAreReadAndReported)
{
    ProjectSysData data;
    data.dataTrans = QVector<DataTransProperty>(25);
    // Index 19 is the twentieth transfer, the last one that survives the cut from 25 to 20.
    data.dataTrans[19].nDataLen = 19;
    data.m_nCloudIndex = 3;
    // The record can report the coming cut before it is saved; the reader reports it again through
    // its warnings list.
    EXPECT_EQ(data.cutListWarnings().size(), 1);
    ProjectSysData back;
    QStringList warnings;
    ASSERT_TRUE(load(sectionOf(data), back, PROJECT_FILE_VERSION, &warnings));
    EXPECT_EQ(back.dataTrans.size(), 20);
    EXPECT_EQ(back.dataTrans.last().nDataLen, 19);
    // The cloud index is stored behind the transfers. It comes back right only if the five surplus
    // ones are read and dropped, not left in the stream.
    EXPECT_EQ(back.m_nCloudIndex, 3);
    EXPECT_EQ(warnings.size(), 1);
}

TEST(ProjectSysData, DamagedSectionsFailWithoutTouchingTheRecord)
{
    const QByteArray full = oldSection(114);
    // Tries each shorter prefix, from no bytes at all to one byte less than the full section. The
    // flicker value stays at 42 only if nothing reaches the caller's record before the whole
    // section has been read.
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        ProjectSysData d;
        d.nFlickFqc = 42;
        ASSERT_FALSE(load(full.left(cut), d, 114)) << cut;
        ASSERT_EQ(d.nFlickFqc, 42) << cut;
    }

    // The recipe count follows the second reserved block; damage it.
    const ProjectSysData empty;
    const QByteArray bytes = sectionOf(empty);
    // The part ahead of the reserved blocks is written once more, in stored order, just to measure
    // its length. A field added to that part of the section has to be added here too.
    QByteArray head;
    {
        TvnDataStream s(&head, QIODevice::WriteOnly);
        s << empty.sReserved1 << empty.sReserved2 << empty.m_strModelName << empty.bReserved << empty.sFirstScene
          << empty.nScreensaver << empty.nFlickFqc << empty.bAlarmVoice << empty.bTouchVoice << empty.bScreensaver
          << empty.bInitScene << empty.sScreensaver << empty.sThirdScene << empty.nInitTime << empty.nDefautUser
          << empty.bHighLevelPWD << empty.bNeedUpLoad << empty.bOperate << empty.bUploadPWD << empty.sUploadPWD
          << empty.sHighLevelPWD << empty.sUserPasswords << empty.sReserved3;
    }
    // Two reserved blocks of 4 texts and 12 numbers each. Their texts are empty in a new record
    // and take 4 bytes apiece, so the blocks add 2 * 64 = 128 bytes.
    const qsizetype recipeCountAt = head.size() + 2 * (4 * 4 + 12 * 4);
    // The empty recipe list is stored as a zero count. This guards the offset: without it a
    // changed layout could make the test damage some other field.
    ASSERT_EQ(bytes.mid(recipeCountAt, 4), QByteArray(4, '\0'));
    // As a qint32 these are -1 and 2147483647, a negative count and one far beyond the data that
    // follows.
    for (const char *count : {"ffffffff", "7fffffff"}) {
        SCOPED_TRACE(count);
        QByteArray damaged = bytes;
        damaged.replace(recipeCountAt, 4, QByteArray::fromHex(count));
        ProjectSysData d;
        EXPECT_FALSE(load(damaged, d, 114));
    }
    // An upload flag count that does not match the data-log groups.
    QByteArray mismatched = full;
    // Counted from the end: the flag count (4 bytes), one flag (1 byte) and the cloud index (4
    // bytes). The fixture has one group, so a count of 2 does not match.
    const qsizetype flagCountAt = full.size() - (4 + 1 + 4);
    mismatched.replace(flagCountAt, 4, QByteArray::fromHex("00000002"));
    ProjectSysData d;
    EXPECT_FALSE(load(mismatched, d, 114));
    // The bytes are intact here; the load has to fail because there is no record to fill. The
    // temporary stream lives until the end of the full expression, which covers the call.
    EXPECT_FALSE(loadSystemData(*std::make_unique<TvnDataStream>(full), nullptr, 114));
}

// The system settings' numbers are kept as the file holds them, also outside what the dialog
// offers (a damaged or hand-edited file): saving again gives back the same bytes. Only the
// compile holds them to the dialog's ranges.
TEST(ProjectSysData, SystemSettingsAreReadAsStored)
{
    // Pointers to members let one loop cover three different fields. Each case starts from a new
    // record, so a single field differs from the defaults.
    const struct { qint32 ProjectSysData::*field; qint32 stored; } cases[] = {
        {&ProjectSysData::nScreensaver, 60}, {&ProjectSysData::nScreensaver, 61}, {&ProjectSysData::nScreensaver, -1},
        {&ProjectSysData::nFlickFqc, 0},     {&ProjectSysData::nFlickFqc, 255},   {&ProjectSysData::nDefautUser, 0},
        {&ProjectSysData::nDefautUser, 8},   {&ProjectSysData::nDefautUser, 200},
    };
    for (const auto &c : cases) {
        ProjectSysData data;
        data.*c.field = c.stored;
        const QByteArray bytes = sectionOf(data);
        ProjectSysData back;
        ASSERT_TRUE(load(bytes, back, PROJECT_FILE_VERSION)) << c.stored;
        EXPECT_EQ(back.*c.field, c.stored);
        EXPECT_EQ(sectionOf(back), bytes) << c.stored;
    }
}

// The first match in list order wins, even when a later entry has the exact spelling: "alarm"
// finds "ALARM" at 1, not "alarm" at 2. An empty name is looked up like any other and finds the
// empty entry at 3; no match gives -1.
TEST(ProjectSysData, FindSceneIndexIgnoresCase)
{
    const QStringList scenes{QStringLiteral("Main"), QStringLiteral("ALARM"), QStringLiteral("alarm"), QString()};
    EXPECT_EQ(ProjectSysData::findSceneIndex(scenes, QStringLiteral("alarm")), 1);
    EXPECT_EQ(ProjectSysData::findSceneIndex(scenes, QStringLiteral("main")), 0);
    EXPECT_EQ(ProjectSysData::findSceneIndex(scenes, QString()), 3);
    EXPECT_EQ(ProjectSysData::findSceneIndex(scenes, QStringLiteral("none")), -1);
    EXPECT_EQ(ProjectSysData::findSceneIndex({}, QStringLiteral("Main")), -1);
}
