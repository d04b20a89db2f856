// The display's compiled record, read back byte by byte from the record file it appends to.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtEndian>

#include "compiledrecord.h"
#include "datadisplayfixture.h"

namespace {

// Compiles one display item at a time into an empty record file and checks the 640 bytes by
// offset. SetUp points the fake at a file in a temporary directory, placed() makes an item and
// hands it to the scene, and compile() runs the item and returns what reached the file. The fake
// also supplies the macro library and collects the success flag and the messages, so the failure
// tests look there as well as at the bytes. Several tests also read the item's own fields after
// the compile, since word lengths and rectangles are expected there too.
class DataDisplayCompile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
        // Index 1 matches the item number that compile() passes. The numeric test expects these
        // two values back at offsets 12 and 16.
        fake.context.m_nItemPicOffset[1] = 512;
        fake.context.m_nItemPicSize[1] = 4800;
    }

    DataDisplayItem *placed(int type, const QRectF &rect = QRectF(0, 0, 80, 30))
    {
        DataDisplayItem *item = makeDisplay(type, rect);
        scene.addItem(item);
        return item;
    }

    // Compiles the item as item 1 of its screen; an empty record when nothing was written.
    Record compile(DataDisplayItem *item)
    {
        // Records are appended, so a file left from an earlier compile would make the next read
        // longer than one record. Removing it also makes a compile that writes nothing show up as
        // an empty record.
        QFile::remove(fake.recordPath);
        fake.ok = true;
        item->compile(0, nullptr, 1);
        QFile file(fake.recordPath);
        if (!file.open(QIODevice::ReadOnly))
            return Record{};
        Record r{file.readAll()};
        // This check does not stop the test, so callers assert the size again before they read by
        // offset.
        EXPECT_EQ(r.b.size(), DataDisplayItem::kRecordSize);
        return r;
    }

    QTemporaryDir dir;
    SwitchFake fake;
    // Declared last and so destroyed first: the scene deletes its items while the fake and the
    // directory still exist.
    QGraphicsScene scene;
};

} // namespace

TEST_F(DataDisplayCompile, NumericRecordByteByByte)
{
    DataDisplayItem *item = placed(0, QRectF(10.5, 20.49, 80, 30));
    ValueDisplayPara n = fullNumeric();
    // fullNumeric() names a macro and the fake's library is empty here. Left on, the macro would
    // fail the compile and no record would be written.
    n.bUseMacro = false;
    n.nRangeSource = 0;
    n.sHighLimit = QStringLiteral("90.5");
    // Text that is no number compiles to 0, expected at offset 236.
    n.sLowLimit = QStringLiteral("abc");
    n.nLimitSource = 0;
    n.sMaxLimit = QStringLiteral("1e3");
    n.sMinLimit = QStringLiteral("-20");
    n.nDataType = 5;
    item->setNumericPara(n);
    item->setAlignment(4);
    const Record r = compile(item);
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_TRUE(fake.ok);
    EXPECT_EQ(r.u8(0), 12);
    EXPECT_EQ(r.u8(1), 0);
    EXPECT_EQ(r.i16(4), 11); // 10.5 rounds up
    EXPECT_EQ(r.i16(6), 20); // 20.49 rounds down
    EXPECT_EQ(r.i16(8), 80);
    EXPECT_EQ(r.u32(12), 512u);
    EXPECT_EQ(r.u32(16), 4800u);
    EXPECT_EQ(r.u8(160), 1); // compiled as set, although the stream does not keep it
    EXPECT_EQ(r.u8(164), 1);
    EXPECT_EQ(r.u8(165), 1);
    EXPECT_EQ(r.u8(166), 1);
    EXPECT_EQ(r.u8(167), 1);
    EXPECT_EQ(r.u8(168), 0);
    EXPECT_EQ(r.u8(169), 1);
    EXPECT_EQ(r.i16(170), 2); // left
    // This rectangle drops the fraction, 10.5 to 10, while the position at offset 4 rounds to 11,
    // so the two can differ by a pixel.
    EXPECT_EQ(r.i16(172), 10);
    EXPECT_EQ(r.i16(174), 20);
    EXPECT_EQ(r.i16(176), 80);
    EXPECT_EQ(r.i16(178), 30);
    EXPECT_EQ(r.i16(180), 2);
    EXPECT_EQ(r.i16(182), 3);
    EXPECT_EQ(r.i16(184), 7);
    EXPECT_EQ(r.i16(186), 2);
    EXPECT_EQ(r.i16(188), 5);
    EXPECT_EQ(r.i16(190), 1);
    EXPECT_EQ(r.i16(192), 0);
    EXPECT_EQ(r.i16(194), 0);
    // A colour takes four bytes: red, green, blue and a zero.
    EXPECT_EQ(r.b.mid(196, 4), QByteArray::fromHex("ff000000")); // red
    EXPECT_EQ(r.b.mid(200, 4), QByteArray::fromHex("0000ff00")); // blue
    EXPECT_EQ(r.u32(204), 0x030201u);
    EXPECT_EQ(r.f64(212), 2.5);
    EXPECT_EQ(r.f64(220), -3.0);
    EXPECT_EQ(r.f64(228), 90.5);
    EXPECT_EQ(r.f64(236), 0.0);
    EXPECT_EQ(r.f64(244), 1000.0);
    EXPECT_EQ(r.f64(252), -20.0);
    // An address slot takes 36 bytes, so the one at 440 ends at 476, where the zeros begin. The
    // last argument is the written mark, the slot's sixth byte: 0 for addresses that are read, 1
    // for the input address.
    r.expectAddr(260, 'W', 10, 0);
    r.expectAddr(296, 'W', 20, 0);
    r.expectAddr(332, 'W', 22, 0);
    r.expectAddr(440, 'W', 40, 1);
    EXPECT_TRUE(r.zero(476, 640));
    EXPECT_EQ(item->m_numeric.monitorAddr.nLength, 2); // a 32-bit type
    EXPECT_EQ(item->m_numeric.inputAddr.nLength, 1);
    EXPECT_EQ(item->m_numeric.itemRect.x, 10);
    EXPECT_EQ(item->m_numeric.textRect.width, 80);
}

// The input range of the octal and hexadecimal types is read in their base.
TEST_F(DataDisplayCompile, InputRangeByDataType)
{
    // Types 3 and 9 are read as octal and 4 and 10 as hexadecimal: "17" gives 1*8+7 = 15 and "777"
    // gives 448+56+7 = 511. A digit outside the base makes the whole limit 0, as "8" does in octal
    // and "zz" in hexadecimal.
    const struct {
        int type;
        const char *max;
        const char *min;
        double compiledMax;
        double compiledMin;
    } cases[] = {
        {10, "FFFF", "10", 65535.0, 16.0}, {4, "ff", "zz", 255.0, 0.0}, {9, "777", "10", 511.0, 8.0},
        {3, "17", "8", 15.0, 0.0},         {5, "1e3", "-7.5", 1000.0, -7.5}, {0, "32767", "-32768", 32767.0, -32768.0},
    };
    for (const auto &c : cases) {
        DataDisplayItem *item = placed(0);
        ValueDisplayPara n = fullNumeric();
        n.bUseMacro = false;
        n.nLimitSource = 0;
        n.nDataType = qint16(c.type);
        n.sMaxLimit = QString::fromLatin1(c.max);
        n.sMinLimit = QString::fromLatin1(c.min);
        item->setNumericPara(n);
        const Record r = compile(item);
        ASSERT_EQ(r.b.size(), 640) << c.type;
        EXPECT_EQ(r.f64(244), c.compiledMax) << c.type;
        EXPECT_EQ(r.f64(252), c.compiledMin) << c.type;
        EXPECT_EQ(item->m_numeric.monitorAddr.nLength, ValueDisplayPara::wordLength(c.type)) << c.type;
    }
}

// Where an entered value goes: the monitor address, the input address or nowhere; the slot is
// marked as written in every case.
TEST_F(DataDisplayCompile, InputSlotOfNumericAndAsciiKinds)
{
    // isMonitor decides before allow does: with it set the slot holds the monitor address 10 even
    // when input is not allowed. The input address 40 is used only when input is allowed and
    // isMonitor is off.
    const struct {
        bool allow;
        bool isMonitor;
        int offset; // -1 for zeros
    } cases[] = {{true, true, 10}, {false, true, 10}, {true, false, 40}, {false, false, -1}};
    for (const auto &c : cases) {
        DataDisplayItem *item = placed(0);
        ValueDisplayPara n = fullNumeric();
        n.bUseMacro = false;
        n.bAllowInput = c.allow;
        n.bInputIsMonitor = c.isMonitor;
        item->setNumericPara(n);
        const Record r = compile(item);
        ASSERT_EQ(r.b.size(), 640);
        if (c.offset < 0) {
            // The mark at 440+5 stays 1 without an address, so the zeros are checked in two parts
            // around it.
            EXPECT_TRUE(r.zero(440, 445));
            EXPECT_EQ(r.u8(445), 1);
            EXPECT_TRUE(r.zero(446, 476));
        } else {
            r.expectAddr(440, 'W', c.offset, 1);
        }
    }
    DataDisplayItem *text = placed(1);
    AsciiDisplayPara a = fullAscii();
    a.bUseMacro = false;
    a.bInputIsMonitor = true;
    text->setAsciiPara(a);
    const Record r = compile(text);
    ASSERT_EQ(r.b.size(), 640);
    // The slot holds the monitor address 50, where the same display with its own input address
    // gets 70.
    r.expectAddr(268, 'W', 50, 1);
}

TEST_F(DataDisplayCompile, AsciiRecordAndItsWordCount)
{
    DataDisplayItem *item = placed(1);
    AsciiDisplayPara a = fullAscii();
    a.bUseMacro = false;
    a.nGB2312 = 0;
    item->setAsciiPara(a);
    item->setAlignment(6);
    Record r = compile(item);
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.u8(0), 16);
    EXPECT_EQ(r.u8(160), 1);
    EXPECT_EQ(r.u8(164), 1);
    EXPECT_EQ(r.u8(165), 1);
    EXPECT_EQ(r.u8(166), 0);
    EXPECT_EQ(r.u8(167), 1);
    EXPECT_EQ(r.i16(168), 3); // right
    EXPECT_EQ(r.i16(176), 30);
    EXPECT_EQ(r.i16(178), 1);
    EXPECT_EQ(r.i16(180), 1);
    EXPECT_EQ(r.i16(182), 2);
    EXPECT_EQ(r.i16(184), 5);
    EXPECT_EQ(r.i16(186), 0);
    EXPECT_EQ(r.u32(188), 0x00ff00u);
    // Read as a number the bytes come out reversed: 0x1e140a is red 10, green 20, blue 30.
    EXPECT_EQ(r.u32(192), 0x1e140au);
    r.expectAddr(196, 'W', 50, 0);
    r.expectAddr(232, 'W', 60, 0);
    r.expectAddr(268, 'W', 70, 1);
    EXPECT_TRUE(r.zero(304, 640));
    // With nGB2312 at 0 two characters share a word, so the 5 characters need 3 words, the odd one
    // taking a word of its own.
    EXPECT_EQ(item->m_ascii.monitorAddr.nLength, 3);
    EXPECT_EQ(item->m_ascii.inputAddr.nLength, 3);

    // With this value each character takes a whole word, so the same 5 characters need 5.
    item->m_ascii.nGB2312 = 2;
    r = compile(item);
    EXPECT_EQ(item->m_ascii.monitorAddr.nLength, 5);
}

TEST_F(DataDisplayCompile, DateTimeRecordHasNoAddress)
{
    // Both sizes would round to 0; the record holds at least 1 for each.
    DataDisplayItem *item = placed(2, QRectF(0, 0, 0.4, 0.2));
    DateTimeDisplayPara &d = item->m_dateTime;
    d.bShowDate = true;
    d.bShowWeek = true;
    d.nFontIndex = 1;
    d.nFontSizeIndex = 4;
    d.nDateFormat = 8;
    d.nTimeFormat = 1;
    d.sTextColor = QStringLiteral("255+255+255");
    d.sBackColor = QStringLiteral("0+0+0");
    const Record r = compile(item);
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.u8(0), 17);
    EXPECT_EQ(r.i16(8), 1); // a width below a pixel
    EXPECT_EQ(r.i16(10), 1);
    EXPECT_EQ(r.u8(164), 1);
    EXPECT_EQ(r.u8(165), 0);
    EXPECT_EQ(r.u8(166), 1);
    EXPECT_EQ(r.i16(168), 1); // centred
    EXPECT_EQ(r.i16(174), 1);
    EXPECT_EQ(r.i16(178), 1);
    EXPECT_EQ(r.i16(180), 4);
    EXPECT_EQ(r.i16(182), 8);
    EXPECT_EQ(r.i16(184), 1);
    EXPECT_EQ(r.u32(188), 0xffffffu);
    EXPECT_TRUE(r.zero(196, 640));

    // A type other than 0, 1 and 2 still gives a record of full length, with nothing set from
    // offset 160 on.
    item->nDisplayType = 7;
    const Record other = compile(item);
    ASSERT_EQ(other.b.size(), 640);
    EXPECT_TRUE(other.zero(160, 640));
}

// The macro byte is the macro's place in the library; a macro that is not there fails the
// compile rather than pointing past the table.
TEST_F(DataDisplayCompile, MacroIndexAndAMissingMacro)
{
    fake.addMacro(QStringLiteral("a"), true);
    fake.addMacro(QStringLiteral("b"), true);
    fake.addMacro(QStringLiteral("calc"), true);
    DataDisplayItem *item = placed(0);
    item->setNumericPara(fullNumeric());
    Record r = compile(item);
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.u8(1), 1);
    // Places count from 0, so "calc", added third, is 2.
    EXPECT_EQ(r.u8(2), 2);

    item->m_numeric.sMacroName = QStringLiteral("deleted");
    // compile() resets the success flag but not the messages, so they are cleared here for the
    // count below to cover this compile alone.
    fake.messages.clear();
    r = compile(item);
    EXPECT_TRUE(r.b.isEmpty());
    EXPECT_FALSE(fake.ok);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("deleted")));
}

// A record file that cannot be written fails the compile and says so.
TEST_F(DataDisplayCompile, AnUnwritableRecordFileFailsTheCompile)
{
    // The directory "missing" is never created, so the file cannot be opened for writing.
    fake.recordPath = dir.filePath("missing/ControlPara.dat");
    DataDisplayItem *item = placed(2);
    item->compile(0, nullptr, 1);
    EXPECT_FALSE(fake.ok);
    EXPECT_EQ(fake.messages.size(), 1);
}
