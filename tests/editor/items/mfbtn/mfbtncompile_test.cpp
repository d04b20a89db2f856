// The multi-function button's compiled record, read back byte by byte from the record file it
// appends to.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "compiledrecord.h"
#include "itemdatakey.h"
#include "mfbtnfixture.h"
#include "projectlinks.h"
#include "tvndrawscene.h"

namespace {

class MfBtnCompile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
        fake.context.m_nItemPicOffset[3] = 7000;
        fake.context.m_nItemPicSize[3] = 900;
        for (const char *name : {"Main", "Popup", "Other"}) {
            auto *s = new TvnDrawScene();
            s->m_sName = QString::fromLatin1(name);
            fake.sceneList.append(s);
        }
    }
    void TearDown() override { qDeleteAll(fake.sceneList); }

    MfBtnItem *button(const QVector<MfBtnOperation> &ops)
    {
        MfBtnItem *b = placedButton(scene);
        b->m_operations = ops;
        b->setPos(10.5, 20.4);
        return b;
    }

    // Compiles the button as item 3 of its screen and reads the record back; an empty record
    // when the compile refused it.
    Record compile(MfBtnItem *b)
    {
        QFile::remove(fake.recordPath);
        fake.ok = true;
        fake.messages.clear();
        b->compile(0, nullptr, 3);
        QFile file(fake.recordPath);
        Record r{file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()};
        return r;
    }

    PlcAddr plcWord(int number)
    {
        PlcAddr a;
        a.nLinkNo = 1;
        a.sLinkName = QStringLiteral("PLC1");
        a.sRegister = QStringLiteral("D");
        a.sNumber = QString::number(number);
        a.nAddrType = 1;
        refreshAddrText(a);
        return a;
    }

    QTemporaryDir dir;
    SwitchFake fake;
    QGraphicsScene scene;
};

} // namespace

TEST_F(MfBtnCompile, ASetOnCoilOperationFillsTheHeadAndOneEntry)
{
    MfBtnItem *b = button({coilOp(QStringLiteral("LB"), 0, 1)});
    b->m_pics[0].flicker = 1;
    const Record r = compile(b);
    ASSERT_EQ(r.b.size(), MfBtnItem::kRecordSize);
    EXPECT_TRUE(fake.ok);
    EXPECT_EQ(r.u8(0), 38);
    EXPECT_EQ(r.u8(1), 0);
    EXPECT_EQ(r.u8(2), 0);
    EXPECT_EQ(r.i16(4), 11);
    EXPECT_EQ(r.i16(6), 20);
    EXPECT_EQ(r.u32(12), 7000u);
    EXPECT_EQ(r.u32(16), 900u);
    EXPECT_EQ(r.u8(160), 0);
    EXPECT_EQ(r.u8(161), 1);
    EXPECT_EQ(r.u8(163), 1);
    EXPECT_EQ(r.u8(168), 1);
    EXPECT_EQ(r.u8(172), 0);
    r.expectAddr(176, 'B', 0, 0);
    EXPECT_TRUE(r.zero(212, 640));
    EXPECT_TRUE(r.zero(220, 640));
}

// Each operation's entry by its kind: the code counted from 0, the invert's bit compiled to
// be read back, a word's value and its word count from the data type, the screen's place in
// the project.
TEST_F(MfBtnCompile, EachOperationKindCompilesItsEntry)
{
    struct Case {
        const char *what;
        MfBtnOperation op;
        int byte4;
        int byte5;
    };
    const Case cases[] = {
        {"invert", coilOp(QStringLiteral("LB"), 7, 3), 2, 0},
        {"dot", coilOp(QStringLiteral("LB"), 7, 4), 3, 0},
        {"float set data", wordOp(10, 2, 7, 1.5), 1, 6},
        {"unsigned user input", wordOp(10, 1, 3, 0), 0, 2},
        {"open the second scene", screenOp(3, QStringLiteral("Popup")), 2, 0},
        {"back", screenOp(2, QString()), 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Record r = compile(button({c.op}));
        ASSERT_EQ(r.b.size(), MfBtnItem::kRecordSize);
        EXPECT_EQ(r.u8(168), c.op.nType);
        EXPECT_EQ(r.u8(172), c.byte4);
        EXPECT_EQ(r.u8(173), c.byte5);
        switch (c.op.nType) {
        case MfBtnOperation::Coil: r.expectAddr(176, 'B', 7, c.op.nBitOper == 3 ? 1 : 0); break;
        case MfBtnOperation::Word:
            EXPECT_EQ(r.f64(176), c.op.dValue);
            r.expectAddr(184, 'W', 10, 1);
            break;
        default:
            EXPECT_EQ(r.i32(176), c.op.nScreenOper == 3 ? 1 : 0);
            EXPECT_TRUE(r.zero(180, 220));
            break;
        }
        EXPECT_TRUE(r.zero(220, 640));
    }
}

// On a PLC the panel polls what it reads: an invert reads its bit before writing it (data kind
// 8, in the used-address map); a set-on and a set-data only write (data kind 1, not polled).
TEST_F(MfBtnCompile, AnInvertOnAPlcIsPolledAndPlainWritesAreNot)
{
    UsedAddrMap used;
    fake.context.links = testLinks();
    fake.context.usedAddrs = &used;
    auto plcBit = [&](int number) {
        PlcAddr a = plcWord(number);
        a.sRegister = QStringLiteral("M");
        a.nAddrType = 0;
        refreshAddrText(a);
        return a;
    };
    MfBtnOperation invert = coilOp(QStringLiteral("LB"), 0, 3);
    invert.bitAddr = plcBit(5);
    MfBtnOperation setOn = coilOp(QStringLiteral("LB"), 0, 1);
    setOn.bitAddr = plcBit(6);
    MfBtnOperation floatWord = wordOp(0, 2, 7, 1.5);
    floatWord.wordAddr = plcWord(40);
    MfBtnItem *b = button({invert, setOn, floatWord});
    const Record r = compile(b);
    ASSERT_EQ(r.b.size(), MfBtnItem::kRecordSize) << fake.messages.join('\n').toStdString();
    EXPECT_EQ(r.u8(176), 1); // a device on the first link
    EXPECT_EQ(r.u8(176 + 5), 1);
    EXPECT_EQ(r.u8(176 + 52 + 5), 0);
    EXPECT_EQ(r.u8(168 + 104 + 16 + 5), 1);
    ASSERT_EQ(used.size(), 1);
    EXPECT_EQ(used.first().offset, 5u);
    EXPECT_EQ(used.first().useCode, 8u);
    // The button itself keeps the length it had.
    EXPECT_EQ(b->m_operations[2].wordAddr.nLength, floatWord.wordAddr.nLength);
    fake.context.usedAddrs = nullptr;
}

TEST_F(MfBtnCompile, EightOperationsFillTheBodyToByte583)
{
    QVector<MfBtnOperation> ops;
    for (int i = 0; i < 8; ++i)
        ops.append(coilOp(QStringLiteral("LB"), i, 1));
    const Record r = compile(button(ops));
    ASSERT_EQ(r.b.size(), MfBtnItem::kRecordSize);
    EXPECT_EQ(r.u8(161), 8);
    EXPECT_EQ(r.u8(168 + 52 * 7), 1);
    r.expectAddr(168 + 52 * 7 + 8, 'B', 7, 0);
    EXPECT_TRUE(r.zero(584, 640));
}

// The macro byte is the macro's place in the project's list; a macro the list lacks gives the
// list's length, which starts nothing on the panel.
TEST_F(MfBtnCompile, TheMacroByteIsTheMacrosPlaceInTheList)
{
    for (const char *name : {"A", "B", "C"})
        fake.addMacro(QString::fromLatin1(name), true);
    MfBtnItem *b = button({coilOp(QStringLiteral("LB"), 0, 1)});
    b->m_bUseMacro = true;
    b->m_sMacroName = QStringLiteral("C");
    Record r = compile(b);
    EXPECT_EQ(r.u8(1), 1);
    EXPECT_EQ(r.u8(2), 2);
    b->m_sMacroName = QStringLiteral("c");
    r = compile(b);
    EXPECT_EQ(r.u8(2), 3);
    // Past place 255 the byte cannot say which macro: the button is refused.
    for (int i = 0; i < 300; ++i)
        fake.addMacro(QStringLiteral("X%1").arg(i), true);
    b->m_sMacroName = QStringLiteral("X290");
    r = compile(b);
    EXPECT_TRUE(r.b.isEmpty());
    EXPECT_FALSE(fake.ok);
}

TEST_F(MfBtnCompile, ASizeBelowOneCompilesAsOne)
{
    MfBtnItem *b = button({coilOp(QStringLiteral("LB"), 0, 1)});
    b->setTransform(QTransform::fromScale(0.004, 1));
    const Record r = compile(b);
    ASSERT_EQ(r.b.size(), MfBtnItem::kRecordSize);
    EXPECT_EQ(r.u16(8), 1);
    EXPECT_EQ(r.u16(10), 100);
}

// A screen the project no longer has, and more operations than the record holds, are compile
// errors that name the button; nothing is written for it.
TEST_F(MfBtnCompile, AMissingScreenAndANinthOperationAreRefused)
{
    QVector<MfBtnOperation> nine;
    for (int i = 0; i < 9; ++i)
        nine.append(coilOp(QStringLiteral("LB"), i, 1));
    const struct {
        const char *what;
        QVector<MfBtnOperation> ops;
        const char *named;
    } cases[] = {
        {"deleted screen", {screenOp(1, QStringLiteral("Deleted"))}, "Deleted"},
        {"deleted window", {screenOp(3, QStringLiteral("main"))}, "main"},
        {"nine operations", nine, "9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MfBtnItem *b = button(c.ops);
        b->setData(ItemNameKey, QStringLiteral("MF_3"));
        const Record r = compile(b);
        EXPECT_TRUE(r.b.isEmpty());
        EXPECT_FALSE(fake.ok);
        ASSERT_FALSE(fake.messages.isEmpty());
        EXPECT_TRUE(fake.messages.join('\n').contains(QStringLiteral("MF_3")));
        EXPECT_TRUE(fake.messages.join('\n').contains(QString::fromLatin1(c.named)));
    }
}
