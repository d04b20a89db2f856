// The switch's compiled record, read back byte by byte from the record file it appends to.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include "compiledrecord.h"
#include "language.h"
#include "switchfake.h"
#include "switchitem.h"
#include "tvndrawscene.h"

namespace {

// gtest builds a new fixture for each test, so the directory, the fake and the scene start afresh.
// Within a test, the fake's `ok` and `messages` carry over from one compile to the next, so tests
// reset them before checking them again.
class SwitchCompile : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running without a directory to write
        // to.
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
        // The record's picture slots come from the compile's tables.
        fake.context.m_nItemPicOffset[2] = 4000;
        // Slot 2 matches the item number that compile() passes below. The head test finds the two
        // values at bytes 12 and 16.
        fake.context.m_nItemPicSize[2] = 1600;
    }

    // The scene owns the switch from addItem on and deletes it if the test does not. A test may
    // delete it first, since an item leaves its scene when it is destroyed.
    SwitchItem *placed(int type)
    {
        auto *s = new SwitchItem;
        s->initDefault();
        s->m_nSwitchType = type;
        scene.addItem(s);
        // The fractions show the rounding: the record and the messages give the position as 10 and
        // 21.
        s->setPos(10.4, 20.6);
        return s;
    }

    // Compiles the switch as item 2 of its screen and reads its record back.
    Record compile(SwitchItem *s)
    {
        // Records are appended, so a file left from an earlier compile would hold two of them and
        // fail the size check.
        QFile::remove(fake.recordPath);
        s->compile(0, nullptr, 2);
        QFile file(fake.recordPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        Record r{file.readAll()};
        EXPECT_EQ(r.b.size(), SwitchItem::kRecordSize);
        // This function returns a value, so it cannot stop with ASSERT. A record of zeros takes
        // the place of one of the wrong size, and the caller's reads stay within bounds while the
        // test has already failed.
        if (r.b.size() != SwitchItem::kRecordSize)
            r.b = QByteArray(SwitchItem::kRecordSize, '\0');
        return r;
    }

    // Members are destroyed in reverse order: the scene with the items still in it, then the fake,
    // then the directory with the record file.
    QTemporaryDir dir;
    SwitchFake fake;
    QGraphicsScene scene;
};

} // namespace

// The common head is the one every item builds, with the switch's kind and macro bytes.
TEST_F(SwitchCompile, TheHeadIsTheCommonHeadWithTheMacroBytes)
{
    fake.addMacro(QStringLiteral("A"), true);
    // B is the second macro added, so byte 2 of the record holds its place counted from 0, which
    // is 1. Byte 1 tells that a macro is used.
    fake.addMacro(QStringLiteral("B"), true);
    SwitchItem *s = placed(SwitchItem::IndicatorLamp);
    s->m_security.notifyEnabled = true;
    s->m_security.notifyAddr = internalAddr("LB", 33);
    s->m_bUseMacro = true;
    s->m_sMacroName = QStringLiteral("B");
    const Record r = compile(s);
    ControlParaHead head;
    // Built with the same context and item number as the compile, or the picture slots would
    // differ.
    ASSERT_TRUE(s->buildHead(head, fake.context, 2));
    EXPECT_EQ(r.u8(0), 10);
    EXPECT_EQ(r.u8(1), 1);
    EXPECT_EQ(r.u8(2), 1);
    // Bytes 0 to 2 are the kind and macro bytes checked above, so the comparison starts at 3. It
    // ends at 3 + 157 = 160, where the switch's own part begins.
    EXPECT_EQ(r.b.mid(3, 157), QByteArray(reinterpret_cast<const char *>(head.bytes.data()) + 3, 157));
    EXPECT_EQ(r.u16(4), 10);
    EXPECT_EQ(r.u16(6), 21);
    EXPECT_EQ(r.i32(12), 4000);
    EXPECT_EQ(r.i32(16), 1600);
    r.expectAddr(88, 'B', 33, 1);
    EXPECT_TRUE(r.zero(344, 640));

    // The name B stays set, which shows that the flag alone decides whether the macro bytes are
    // filled.
    s->m_bUseMacro = false;
    const Record none = compile(s);
    EXPECT_EQ(none.u8(1), 0);
    EXPECT_EQ(none.u8(2), 0);
}

TEST_F(SwitchCompile, BitAndWordSwitchesByOperateType)
{
    struct Case {
        int type;
        int operate;
        int dataType;
        // The value expected with the operation's own address. For a bit switch it is 1 with
        // operate type 3 and 0 with 0 and 2; for a word switch it is 1 with 0 and 1 and 0 with 4
        // and 6.
        int byte5;
    } cases[] = {{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 3, 0, 1}, {1, 1, 4, 1}, {1, 4, 6, 0}, {1, 0, 1, 1}, {1, 6, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " operate " << c.operate);
        SwitchItem *s = placed(c.type);
        s->m_bCloudUpload = true;
        s->m_b3D = true;
        if (c.type == 0) {
            BitOperation op;
            op.address = internalAddr("LB", 70);
            op.nOperateType = c.operate;
            op.bOption2 = true;
            op.nOption = 3;
            s->setBitOperation(op);
        } else {
            WordOperation op;
            op.address = internalAddr("LW", 12);
            op.nOperateType = c.operate;
            op.nDataType = c.dataType;
            op.dConstant = 2.5;
            op.dMax = 99;
            op.dMin = -1;
            op.nTotalDigits = 5;
            op.nDecimals = 1;
            op.secondAddress = internalAddr("LW", 300);
            s->setWordOperation(op);
        }
        const Record r = compile(s);
        EXPECT_EQ(r.u8(160), 1);
        EXPECT_EQ(r.u8(161), 0);
        EXPECT_EQ(r.u16(162), c.type);
        EXPECT_EQ(r.u8(164), 1);
        EXPECT_EQ(r.u8(167), 0);
        EXPECT_EQ(r.u8(170), 0);
        EXPECT_EQ(r.u8(171), 0);
        // From byte 168 on the layout depends on the switch type: byte 172 holds the option of a
        // bit switch but the total digits of a word switch, and the address starts at 180 or at
        // 212.
        if (c.type == 0) {
            EXPECT_EQ(r.u8(168), 0);
            EXPECT_EQ(r.u8(169), 1);
            EXPECT_EQ(r.i32(172), 3);
            EXPECT_EQ(r.i32(176), c.operate);
            r.expectAddr(180, 'B', 70, c.byte5);
        } else {
            EXPECT_EQ(r.i32(172), 5);
            EXPECT_EQ(r.i32(176), 1);
            EXPECT_EQ(r.i32(180), c.operate);
            EXPECT_EQ(r.i32(184), c.dataType);
            EXPECT_EQ(r.f64(188), 2.5);
            EXPECT_EQ(r.f64(196), 99);
            EXPECT_EQ(r.f64(204), -1);
            r.expectAddr(212, 'W', 12, c.byte5);
            // An address takes 36 bytes, so the second one follows at 212 + 36 = 248 and ends at
            // 284, where the monitor part begins. Its last value stays 0 whatever the operate
            // type.
            r.expectAddr(248, 'W', 300, 0);
            // The compile leaves the 32-bit types' length in the item.
            const bool wide = c.dataType == 1 || c.dataType == 6;
            EXPECT_EQ(s->m_wordOperation.address.nLength, wide ? 2 : 1);
        }
        // Without a monitor only its kind is written.
        EXPECT_TRUE(r.zero(284, 344));
        delete s;
    }
}

TEST_F(SwitchCompile, ScreenAndFunctionSwitches)
{
    auto *main = new TvnDrawScene;
    main->m_sName = QStringLiteral("Main");
    auto *other = new TvnDrawScene;
    // Twelve characters, two more than the record's name field holds, so the record shows
    // Settings12 while the lookup needs the whole name.
    other->m_sName = QStringLiteral("Settings12AB");
    fake.sceneList = {main, other};
    fake.sys.model.languageCount = 2;

    SwitchItem *s = placed(SwitchItem::ScreenSwitch);
    ScreenOperation screen;
    screen.nOperType = 2;
    screen.sScreenName = QStringLiteral("Settings12AB");
    screen.bChangeLevel = true;
    screen.nNewLevel = 3;
    screen.nOption = 6;
    s->setScreenOperation(screen);
    MonitorSetting mo;
    mo.nKind = 1;
    mo.bFollowOperation = true;
    mo.nBitIndex = 4;
    mo.address = internalAddr("LB", 9);
    s->setMonitor(mo);
    Record r = compile(s);
    EXPECT_EQ(r.u8(169), 1);
    EXPECT_EQ(r.b.mid(170, 10), QByteArray("Settings12"));
    EXPECT_EQ(r.i32(180), 2);
    EXPECT_EQ(r.i32(184), 6);
    // The target's index in the fake's scene list, where Settings12AB is second and so has index
    // 1.
    EXPECT_EQ(r.i32(188), 1);
    EXPECT_EQ(r.i32(192), 3);
    // A screen switch with a bit monitor gets the whole monitor part.
    EXPECT_EQ(r.u8(285), 1);
    EXPECT_EQ(r.u8(286), 0);
    EXPECT_EQ(r.i32(288), 1);
    EXPECT_EQ(r.i32(292), 4);
    EXPECT_EQ(r.i32(300), 2);
    r.expectAddr(308, 'B', 9, 0);

    // A target the project lacks fails the compile, naming the switch, its screen and the
    // target; no record is written.
    const int savedLanguage = g_bEnglish;
    g_bEnglish = 1;
    // Moves the switch out of the fixture's scene, because the message below names the screen the
    // switch stands on.
    main->addItem(s);
    s->m_screenOperation.sScreenName = QStringLiteral("Old");
    // The compile above left a record here, which would make the check for a missing file fail.
    QFile::remove(fake.recordPath);
    fake.messages.clear();
    // Called directly, since the fixture's compile() expects a record to read back.
    s->compile(0, nullptr, 2);
    EXPECT_FALSE(fake.ok);
    EXPECT_FALSE(QFile::exists(fake.recordPath));
    EXPECT_EQ(s->m_screenOperation.nScreenIndex, -1);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages.first(),
              QStringLiteral("The switch on Main (10, 21) opens the screen Old, which does not exist"));
    g_bEnglish = savedLanguage;
    // Back names no screen of its own: a stale name stays harmless; a short one is
    // zero-padded.
    fake.ok = true;
    s->m_screenOperation.nOperType = 1;
    r = compile(s);
    EXPECT_TRUE(fake.ok);
    EXPECT_EQ(r.i32(188), -1);
    // The length is given because the literal contains zero bytes, at which QByteArray would
    // otherwise end the text.
    EXPECT_EQ(r.b.mid(170, 10), QByteArray("Old\0\0\0\0\0\0\0", 10));

    // Must come before main is deleted: the switch now belongs to that scene, which would destroy
    // it as well.
    delete s;
    s = placed(SwitchItem::FunctionSwitch);
    FunctionOperation f;
    f.nFunction = FunctionOperation::kLanguageSwitch;
    // Not below the language count of 2 set above. The record gets 0 at byte 184, while the item
    // keeps its 2.
    f.nParam = 2;
    f.sText = QStringLiteral("abcdefghijkl");
    s->setFunctionOperation(f);
    s->setMonitor(mo);
    r = compile(s);
    EXPECT_EQ(r.b.mid(170, 10), QByteArray("abcdefghij"));
    EXPECT_EQ(r.i32(180), 13);
    EXPECT_EQ(r.i32(184), 0);
    EXPECT_EQ(s->m_functionOperation.nParam, 2);
    // A function switch's monitor is only its kind.
    EXPECT_EQ(r.i32(288), 1);
    // The kind fills bytes 288 to 291, so the ranges on both sides of it must be zero, although
    // the monitor has an address and a bit index.
    EXPECT_TRUE(r.zero(284, 288));
    EXPECT_TRUE(r.zero(292, 344));
    delete s;
    delete main;
    delete other;
    fake.sceneList.clear();
}

// A screen switch's screen name and a function switch's text reach the panel in GB2312, in
// at most 10 bytes that end after a whole character.
TEST_F(SwitchCompile, ScreenNamesAndFunctionTextsAreGb2312CutAtAWholeCharacter)
{
    // A Chinese character takes two bytes in GB2312. The third text would need 1 + 5 * 2 = 11
    // bytes, so it stops after four characters at 9 bytes and a zero fills the tenth. The second
    // has 12 bytes and is cut at exactly 10.
    const struct {
        int type;
        const char *text;
        QByteArray bytes;
    } cases[] = {
        {SwitchItem::ScreenSwitch, "主画面", QByteArray::fromHex("d6f7bbadc3e600000000")},
        {SwitchItem::ScreenSwitch, "主画面主画面", QByteArray::fromHex("d6f7bbadc3e6d6f7bbad")},
        {SwitchItem::ScreenSwitch, "a主画面主画", QByteArray::fromHex("61d6f7bbadc3e6d6f700")},
        {SwitchItem::FunctionSwitch, "设置", QByteArray::fromHex("c9e8d6c3000000000000")},
        {SwitchItem::FunctionSwitch, "12345设置画面", QByteArray::fromHex("3132333435c9e8d6c300")},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        auto *target = new TvnDrawScene;
        // The target carries the uncut name, so the lookup by name succeeds even where the
        // record's name is shortened.
        target->m_sName = text;
        fake.sceneList = {target};
        SwitchItem *s = placed(c.type);
        if (c.type == SwitchItem::ScreenSwitch) {
            ScreenOperation screen;
            screen.sScreenName = text;
            s->setScreenOperation(screen);
        } else {
            FunctionOperation f;
            f.sText = text;
            s->setFunctionOperation(f);
        }
        const Record r = compile(s);
        // Compared as hex text, so a failure prints readable bytes.
        EXPECT_EQ(r.b.mid(170, 10).toHex().toStdString(), c.bytes.toHex().toStdString());
        delete s;
        delete target;
        fake.sceneList.clear();
    }
}

TEST_F(SwitchCompile, MultiStateSwitchAndFlickerBytes)
{
    SwitchItem *s = placed(SwitchItem::MultiStateSwitch);
    MStateBtnPara m;
    m.nOperation = 2;
    // With this set, the monitor address replaces the write address: both places in the record
    // hold LW20, and the item's own writeAddr changes from LW21 to LW20 too.
    m.bWriteAsMonitor = true;
    m.monitorAddr = internalAddr("LW", 20);
    m.writeAddr = internalAddr("LW", 21);
    m.nDataType = 1;
    m.nStateCount = 3;
    s->setMultiStateOperation(m);
    // Fewer picture entries than states: what is missing has no flicker.
    SwitchStatePicture flickering;
    flickering.bFlicker = 1;
    s->setExterior(false, {{}, {}, {}}, {flickering});
    Record r = compile(s);
    EXPECT_EQ(r.u8(165), 1);
    EXPECT_EQ(r.u8(166), 0);
    EXPECT_EQ(r.u8(168), 1);
    EXPECT_TRUE(r.zero(169, 172));
    EXPECT_EQ(r.i32(172), 3);
    EXPECT_EQ(r.i32(176), 2);
    EXPECT_EQ(r.i32(180), 1);
    r.expectAddr(184, 'W', 20, 0);
    r.expectAddr(220, 'W', 20, 0);
    EXPECT_EQ(s->m_multiStateOperation.writeAddr.sText, "LW20");
    // Data type 1 is a 32-bit type, so the compile sets the address length to two words, as it
    // does for word switches.
    EXPECT_EQ(s->m_multiStateOperation.monitorAddr.nLength, 2);

    struct Flicker {
        int states;
        QVector<int> flags;
        int b165;
        int b166;
    } flickers[] = {{2, {1, 1}, 1, 1}, {2, {1}, 1, 0}, {1, {1, 1}, 1, 0}, {2, {}, 0, 0}, {3, {0, 1, 1}, 0, 1}};
    // Bytes 165 and 166 stand for the first two states. A picture counts only if its state exists,
    // so one state with flags {1, 1} gives 1 and 0, and the third flag of {0, 1, 1} has no byte
    // here.
    for (const Flicker &c : flickers) {
        SwitchItem *b = placed(SwitchItem::BitSwitch);
        MonitorSetting mo;
        // A bit switch takes its number of states from the monitor, unlike the multi-state switch
        // above, which has a count of its own.
        mo.nStateCount = c.states;
        b->setMonitor(mo);
        SwitchPictureTable pictures;
        for (int flag : c.flags) {
            SwitchStatePicture p;
            p.bFlicker = flag;
            pictures.append(p);
        }
        b->setExterior(false, {}, pictures);
        r = compile(b);
        EXPECT_EQ(r.u8(165), c.b165) << c.states << " states, " << c.flags.size() << " pictures";
        EXPECT_EQ(r.u8(166), c.b166) << c.states << " states, " << c.flags.size() << " pictures";
        delete b;
    }
}

// Each way a switch cannot be compiled fails the compile with a line naming the switch or the
// file, and appends no record.
TEST_F(SwitchCompile, AMissingMacroOrAFailedWriteFailsTheCompile)
{
    const int saved = g_bEnglish;
    g_bEnglish = 1;
    fake.addMacro(QStringLiteral("A"), true);
    SwitchItem *s = placed(SwitchItem::BitSwitch);
    s->m_bUseMacro = true;
    // Only A exists, so the lookup of this name fails.
    s->m_sMacroName = QStringLiteral("Deleted");
    QFile::remove(fake.recordPath);
    s->compile(0, nullptr, 0);
    EXPECT_FALSE(fake.ok);
    EXPECT_FALSE(QFile::exists(fake.recordPath));
    ASSERT_FALSE(fake.messages.isEmpty());
    EXPECT_TRUE(fake.messages.last().contains("Switch")) << fake.messages.last().toStdString();
    EXPECT_TRUE(fake.messages.last().contains("Deleted"));

    // A macro in place 256 is beyond what the record's byte holds.
    fake.ok = true;
    // A has place 0, so M1 to M256 get the places 1 to 256. M256 is the first that does not fit a
    // byte, and M255 still does.
    for (int i = 1; i <= 256; ++i)
        fake.addMacro(QStringLiteral("M%1").arg(i), true);
    s->m_sMacroName = QStringLiteral("M256");
    s->compile(0, nullptr, 0);
    EXPECT_FALSE(fake.ok);
    s->m_sMacroName = QStringLiteral("M255");
    fake.ok = true;
    const Record r = compile(s);
    EXPECT_TRUE(fake.ok);
    EXPECT_EQ(r.u8(2), 255);

    // A record file that cannot be written.
    fake.recordPath = dir.filePath("missing/ControlPara.dat");
    // With the macro off, the failed write is the one error left, so exactly one message is
    // expected.
    s->m_bUseMacro = false;
    fake.messages.clear();
    s->compile(0, nullptr, 0);
    EXPECT_FALSE(fake.ok);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages.first().contains("ControlPara.dat"));
    g_bEnglish = saved;
}
