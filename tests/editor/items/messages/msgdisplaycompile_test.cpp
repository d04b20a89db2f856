// The message display's compile: its 640-byte record and its block of message entries, read
// back from the files the compile appends to, and the limits the panel's index sets.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTemporaryDir>

#include "compiledrecord.h"
#include "gb2312codec.h"
#include "itemdatakey.h"
#include "msgdisplayfixture.h"

namespace {

// Compiles message display items against a fake project and reads back the two files the compile
// appends to. Tests put items into a scene, run them through compile(), and check the record it
// returns, the message file and fake.sizes, the list that gains a block's size when the block is
// written. The message file and the list carry over between compiles of one test, so a later item
// lands behind an earlier one; loops that need a fresh start reset what they check. An entry takes
// 104 bytes, four for the colour and 100 for the text.
class MessageCompile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
        fake.messagePath = dir.filePath("Message.dat");
        // Tests that make items with another number of languages set this again before they
        // compile.
        fake.sys.model.languageCount = 2;
        UsedAddrMap *used = new UsedAddrMap;
        // usedMap owns the map while the context holds a plain pointer to it, so the map has to
        // outlive the compiles of a test.
        usedMap.reset(used);
        fake.context.usedAddrs = used;
    }

    // The scene takes ownership of the item, so the caller must not delete what it gets back.
    QMessageShowAttr *placed(QMessageShowAttr *item)
    {
        scene.addItem(item);
        return item;
    }

    // Compiles the item and gives its record; the message file and index are left as they are.
    Record compile(QMessageShowAttr *item, int itemIndex = 0)
    {
        // With an old record left in place the new one would be appended behind it, and offset 0
        // would belong to the earlier item.
        QFile::remove(fake.recordPath);
        fake.ok = true;
        item->compile(0, nullptr, itemIndex);
        // A compile that fails before writing leaves no file here, and the failing cases expect an
        // empty record from that.
        return Record{MessageFake::read(fake.recordPath)};
    }

    // Members are destroyed in reverse order: the scene deletes its items while the fake and the
    // directory still exist.
    QTemporaryDir dir;
    MessageFake fake;
    QGraphicsScene scene;
    std::unique_ptr<UsedAddrMap> usedMap;
};

// Gives the 100 text bytes of an entry, skipping its colour: entry 1 starts at 104, so its text is
// bytes 108 to 207. A block that ends early gives a shorter or empty result.
QByteArray entryText(const QByteArray &block, int entry)
{
    return block.mid(entry * 104 + 4, 100);
}

} // namespace

TEST_F(MessageCompile, StatesRunLanguageByLanguageWithColoursAndTexts)
{
    QMessageShowAttr *item = placed(makeMessage(3, 2));
    item->m_states[1].texts[0].fontColor = QColor(255, 0, 128);
    const Record r = compile(item);
    ASSERT_TRUE(fake.ok) << fake.messages.join(' ').toStdString();
    ASSERT_EQ(r.b.size(), 640);
    const QByteArray block = MessageFake::read(fake.messagePath);
    // 3 states x 2 languages x 104 bytes.
    ASSERT_EQ(block.size(), 624);
    EXPECT_EQ(fake.sizes, QVector<quint16>{624});
    // The entry index is language x state count + state, so S1L1 is entry 1 x 3 + 1 = 4.
    const char *order[] = {"S0L0", "S1L0", "S2L0", "S0L1", "S1L1", "S2L1"};
    for (int e = 0; e < 6; ++e) {
        const QByteArray text = entryText(block, e);
        EXPECT_EQ(text.left(4), QByteArray(order[e])) << e;
        EXPECT_EQ(text.mid(4), QByteArray(96, '\0')) << e;
    }
    // Entry 1 is state 1 in language 0, coloured above: red, green, blue and a zero byte. The
    // length is given because the literal contains zeros.
    EXPECT_EQ(block.mid(104, 4), QByteArray("\xFF\x00\x80\x00", 4));
    EXPECT_EQ(block.mid(0, 4), QByteArray(4, '\0'));
}

TEST_F(MessageCompile, TextsEndWithinNinetyNineBytesOnACharacter)
{
    fake.sys.model.languageCount = 1;
    struct Case {
        const char *name;
        QString text;
        QByteArray expected;
    };
    const QString han = QStringLiteral("温");
    const QByteArray hanBytes = Gb2312Codec::fromUnicode(han);
    ASSERT_EQ(hanBytes.size(), 2);
    const Case cases[] = {
        {"5 bytes", QStringLiteral("ABCDE"), "ABCDE"},
        {"99 bytes", QString(99, QLatin1Char('a')), QByteArray(99, 'a')},
        {"100 bytes", QString(100, QLatin1Char('b')), QByteArray(99, 'b')},
        {"120 bytes", QString(120, QLatin1Char('c')), QByteArray(99, 'c')},
        // 98 single bytes and a two-byte character: it would end at byte 100, so it goes.
        {"a character across the cut", QString(98, QLatin1Char('d')) + han, QByteArray(98, 'd')},
        {"a character ending at 99", QString(97, QLatin1Char('e')) + han, QByteArray(97, 'e') + hanBytes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QMessageShowAttr> item(makeMessage(1, 1));
        scene.addItem(item.get());
        item->m_states[0].texts[0].sText = c.text;
        // Both are reset so that entry 0 read below belongs to this case and not to the one
        // before.
        QFile::remove(fake.messagePath);
        fake.sizes.clear();
        compile(item.get());
        const QByteArray text = entryText(MessageFake::read(fake.messagePath), 0);
        ASSERT_EQ(text.size(), 100);
        EXPECT_EQ(text.left(c.expected.size()), c.expected);
        // What follows is zero, so the panel always finds the end of the text.
        EXPECT_EQ(text.mid(c.expected.size()), QByteArray(100 - c.expected.size(), '\0'));
        // Taking the item out of the scene hands ownership back, so the unique_ptr alone frees it.
        scene.removeItem(item.get());
    }
}

TEST_F(MessageCompile, RecordFieldsInBothLayouts)
{
    fake.sys.model.languageCount = 3;
    QMessageShowAttr *item = placed(makeMessage(4, 3));
    // Away from the origin, scene coordinates differ from the item's own, so the record's position
    // shows which of them was used.
    item->setPos(30, 40);
    item->m_b32Bit = true;
    item->m_nMoveMode = 1;
    item->m_nMoveSpeed = 7;
    item->m_states[0].texts[0].nFontSize = 24;
    item->m_states[0].texts[1].nFontSize = 48;
    item->m_states[0].texts[2].nFontSize = 12;
    QGraphicsItem *text = nullptr;
    for (QGraphicsItem *c : item->childItems())
        if (c->data(ItemNameKey).toString() == QLatin1String("mText"))
            text = c;
    ASSERT_NE(text, nullptr);
    const QRectF box = text->sceneBoundingRect();

    for (int usb : {2, 0}) {
        SCOPED_TRACE(usb);
        fake.usbKind = usb;
        // An emptied list makes this the first block again, hence index 0 at offset 161 in both
        // passes.
        fake.sizes.clear();
        const Record r = compile(item, 2);
        ASSERT_TRUE(fake.ok) << fake.messages.join(' ').toStdString();
        EXPECT_EQ(r.u8(0), 35);
        EXPECT_EQ(r.u8(160), 1);
        EXPECT_EQ(r.u8(161), 0);
        EXPECT_EQ(r.u16(162), 4);
        EXPECT_EQ(r.u16(164), 1);
        EXPECT_EQ(r.u16(166), 7);
        EXPECT_TRUE(r.zero(168, 176));
        // Adding 0.5 before the cut to an integer rounds to the nearest pixel: 30.6 becomes 31.
        EXPECT_EQ(r.u32(176), quint32(box.x() + 0.5));
        EXPECT_EQ(r.u32(180), quint32(box.y() + 0.5));
        EXPECT_EQ(r.u32(184), quint32(box.width() + 0.5));
        EXPECT_EQ(r.u32(188), quint32(box.height() + 0.5));
        // The address length follows the data width: two words for 32 bits here, one after
        // m_b32Bit is cleared below.
        EXPECT_EQ(item->m_monitorAddr.nLength, 2);
        r.expectAddr(192, 'W', 0, 0);
        EXPECT_EQ(r.u32(228), 24u);
        // With kind 2 the sizes of all three languages follow one another from 228; with kind 0
        // the first language's size stands alone and the rest stays zero.
        if (usb == 2) {
            EXPECT_EQ(r.u32(232), 48u);
            EXPECT_EQ(r.u32(236), 12u);
            EXPECT_TRUE(r.zero(240, 640));
        } else {
            EXPECT_TRUE(r.zero(232, 640));
        }
    }
    item->m_b32Bit = false;
    // A size the list does not offer goes to the panel as it is stored.
    item->m_states[0].texts[0].nFontSize = -12;
    const Record r = compile(item, 2);
    EXPECT_EQ(r.u8(160), 0);
    EXPECT_EQ(item->m_monitorAddr.nLength, 1);
    // The negative size keeps its bit pattern as an unsigned number, 4294967284.
    EXPECT_EQ(r.u32(228), quint32(-12));
}

TEST_F(MessageCompile, SecondItemTakesTheNextBlock)
{
    QMessageShowAttr *first = placed(makeMessage(3, 2));
    QMessageShowAttr *second = placed(makeMessage(2, 2));
    compile(first, 0);
    const Record r = compile(second, 1);
    EXPECT_EQ(r.u8(161), 1);
    EXPECT_EQ(fake.sizes, (QVector<quint16>{624, 416}));
    const QByteArray messages = MessageFake::read(fake.messagePath);
    ASSERT_EQ(messages.size(), 624 + 416);
    // The first item fills entries 0 to 5. The second has two states, so its languages start at
    // entries 6 and 8.
    EXPECT_EQ(entryText(messages, 6).left(4), QByteArray("S0L0"));
    EXPECT_EQ(entryText(messages, 8).left(4), QByteArray("S0L1"));
}

// A damaged file can give a state count that differs from its state records: the record's
// count and the block always agree, so the panel never looks for an entry that is not there.
TEST_F(MessageCompile, AStateCountThatDiffersFromTheRecordsCompilesWhatBothHave)
{
    // The smaller of the two numbers is compiled: 2 records with a count of 3 give 2 states.
    struct Case {
        int records;
        int count;
        int compiled;
    } cases[] = {{2, 3, 2}, {3, 1, 1}, {2, 0, 0}};
    for (const Case &c : cases) {
        QFile::remove(fake.messagePath);
        fake.sizes.clear();
        QMessageShowAttr *item = placed(makeMessage(c.records, 2));
        item->m_nStateCount = qint16(c.count);
        const Record r = compile(item);
        ASSERT_TRUE(fake.ok) << c.count << fake.messages.join(' ').toStdString();
        EXPECT_EQ(r.u16(162), c.compiled) << c.count;
        const QByteArray block = MessageFake::read(fake.messagePath);
        EXPECT_EQ(block.size(), c.compiled * 2 * 104) << c.count;
        // The second language starts right after the compiled states, not after the stored ones: 3
        // records with a count of 1 put S0L1 at entry 1.
        if (c.compiled > 0) {
            EXPECT_EQ(entryText(block, c.compiled).left(4), QByteArray("S0L1")) << c.count;
        }
    }
}

// Sizes the index cannot hold, and more than the panel reads, fail the compile with the item's
// name; nothing is written for it.
TEST_F(MessageCompile, WhatTheIndexCannotHoldFailsNamingTheItem)
{
    // The first case needs 128 x 5 x 104 = 66,560 bytes. The third needs 62,400, which fits on its
    // own, so it fails on the sum with the 65,000 bytes before it.
    struct Case {
        const char *name;
        int states;
        int languages;
        int blocksBefore;
        quint16 bytesBefore;
    } cases[] = {
        {"a block over 65,535 bytes", 128, 5, 0, 0},
        {"the 201st message display", 1, 1, 200, 104},
        {"more bytes than the panel reads", 120, 5, 2, 65000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fake.sys.model.languageCount = qint16(c.languages);
        fake.sizes = QVector<quint16>(c.blocksBefore, 0);
        // The first earlier block carries all the earlier bytes and the others are empty; with no
        // earlier blocks there is no first element to set.
        if (c.blocksBefore)
            fake.sizes.first() = c.bytesBefore;
        std::unique_ptr<QMessageShowAttr> item(makeMessage(c.states, c.languages));
        item->setData(ItemNameKey, QStringLiteral("MS_0042"));
        scene.addItem(item.get());
        QFile::remove(fake.messagePath);
        fake.messages.clear();
        const Record r = compile(item.get());
        EXPECT_FALSE(fake.ok);
        EXPECT_TRUE(r.b.isEmpty());
        EXPECT_FALSE(QFile::exists(fake.messagePath));
        EXPECT_EQ(fake.sizes.size(), c.blocksBefore);
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("MS_0042"))) << fake.messages.first().toStdString();
        scene.removeItem(item.get());
    }
    // Right at the limits it compiles: 126 states in 5 languages are 65,520 bytes.
    fake.sys.model.languageCount = 5;
    fake.sizes.clear();
    std::unique_ptr<QMessageShowAttr> item(makeMessage(126, 5));
    scene.addItem(item.get());
    compile(item.get());
    EXPECT_TRUE(fake.ok) << fake.messages.join(' ').toStdString();
    // One state more would need 127 x 5 x 104 = 66,040 bytes, over the 16-bit limit.
    EXPECT_EQ(fake.sizes, QVector<quint16>{65520});
    scene.removeItem(item.get());
}

TEST_F(MessageCompile, AMessageFileThatCannotBeWrittenFailsTheCompile)
{
    // Opening a file for writing does not create its directory, so the open fails here.
    fake.messagePath = dir.filePath("missing/Message.dat");
    QMessageShowAttr *item = placed(makeMessage(2, 2));
    compile(item);
    EXPECT_FALSE(fake.ok);
    // A size without its block would shift the place of the blocks that follow, so the list must
    // stay empty.
    EXPECT_TRUE(fake.sizes.isEmpty());
}
