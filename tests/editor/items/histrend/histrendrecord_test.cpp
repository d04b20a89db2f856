// The history trend's 640-byte record read back from the record file its compile appends to,
// its entry of the compile's curve table, and the sources that name no data-log channel.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "compiledrecord.h"
#include "histrendfixture.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"

namespace {

// Each test places a trend, compiles it into a scratch record file and checks the bytes read back
// by offset, together with the curve table kept in `fake.tables`. The record file, the messages
// and the ok flag start afresh with each call of `compile`, but the curve table does not, so its
// entries add up over the compiles of one test.
class HisTrendCompile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
        // The order matters: a curve is recorded by its source's index in this list, so T1 is 0,
        // T2 is 1 and T3 is 2.
        fake.setDataLog({"T1", "T2", "T3"});
    }

    // The scene takes ownership, so a test may keep the bare pointer.
    QHistrendAttr *placed(QHistrendAttr *item)
    {
        scene.addItem(item);
        return item;
    }

    QByteArray compile(QVisableItem *item, int sceneIndex = 0, int itemIndex = 3)
    {
        // The compile appends, so without this a second call would read back 1280 bytes instead of
        // one record of 640.
        QFile::remove(fake.recordPath);
        fake.ok = true;
        fake.messages.clear();
        item->compile(sceneIndex, nullptr, itemIndex);
        QFile file(fake.recordPath);
        // An empty array stands for a compile that wrote no record.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Record entry(int i) const
    {
        // Entries are 52 bytes each, so entry 1 starts at byte 52. The bytes are copied, and `i`
        // is not checked here: look at `m_nCurveCount` first.
        return Record{QByteArray(reinterpret_cast<const char *>(fake.tables.m_curveEntries.data()) + i * 52, 52)};
    }

    QTemporaryDir dir;
    HisTrendFake fake;
    QGraphicsScene scene;
};

} // namespace

TEST_F(HisTrendCompile, TheDefaultTrendAtAKnownPlaceGivesItsPlotAxesAndOneChannelEntry)
{
    QHistrendAttr *item = placed(makeHisTrend(QRectF(100, 50, 400, 250), {"T1"}));
    const Record r{compile(item, 2, 3)};
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_TRUE(fake.ok);
    EXPECT_EQ(r.u8(0), 47);
    EXPECT_EQ(r.u16(4), 100);
    EXPECT_EQ(r.u16(6), 50);
    EXPECT_EQ(r.u16(8), 400);
    EXPECT_EQ(r.u16(10), 250);
    EXPECT_EQ(r.u8(160), 1);  // the X texts are times
    EXPECT_EQ(r.u8(161), 0);
    EXPECT_EQ(r.u16(162), 1); // one hour
    EXPECT_EQ(r.u16(164), 0);
    EXPECT_EQ(r.u16(166), 0);
    EXPECT_EQ(r.u16(168), 16);
    EXPECT_EQ(r.u16(170), 0);
    EXPECT_EQ(r.u16(172), 4);
    EXPECT_EQ(r.u16(174), 0);
    EXPECT_EQ(r.b.mid(176, 4), QByteArray(4, '\0'));
    // The plot is in screen coordinates, not relative to the item: 100 + 60, 50 + 20, then 400 -
    // 90 wide and 250 - 60 high.
    EXPECT_EQ(r.u32(180), 160u);
    EXPECT_EQ(r.u32(184), 70u);
    EXPECT_EQ(r.u32(188), 310u);
    EXPECT_EQ(r.u32(192), 190u);
    EXPECT_EQ(r.i32(196), 1);
    EXPECT_EQ(r.u16(200), 0);
    EXPECT_EQ(r.u16(202), 0);
    EXPECT_EQ(r.f64(204), 0.0);
    EXPECT_EQ(r.f64(212), 1000.0);
    // The curves start at byte 220, 28 bytes apiece: colour at +0 (red, green, blue, zero), line
    // style at +4, channel index at +8, maximum at +12 and minimum at +20.
    EXPECT_EQ(r.b.mid(220, 4), QByteArray::fromHex("FF000000"));
    EXPECT_EQ(r.i32(224), 1);
    EXPECT_EQ(r.i32(228), 0);
    EXPECT_EQ(r.f64(232), 1000.0);
    EXPECT_EQ(r.f64(240), 0.0);
    EXPECT_TRUE(r.zero(248, 640));

    ASSERT_EQ(fake.tables.m_nCurveCount, 1u);
    const Record e = entry(0);
    EXPECT_EQ(e.u8(0), 0);
    EXPECT_EQ(e.u8(1), 0);
    // Byte 2 counts the trend's curves; bytes 3 and 4 repeat the scene and item index passed to
    // `compile`, here 2 and 3.
    EXPECT_EQ(e.u8(2), 1);
    EXPECT_EQ(e.u8(3), 2);
    EXPECT_EQ(e.u8(4), 3);
    EXPECT_EQ(e.u8(6), 47);
    EXPECT_TRUE(e.zero(7, 52));
}

TEST_F(HisTrendCompile, EightCurvesEndAtByte444AndEachTakesItsSourceColourAndRange)
{
    // Sources repeat and run backwards, so a channel index taken from the curve's own position
    // would not pass.
    const QStringList sources = {"T1", "T2", "T3", "T3", "T2", "T1", "T2", "T3"};
    QHistrendAttr *item = placed(makeHisTrend(QRectF(0, 0, 400, 250), sources));
    item->m_channels[1].color = QColor(0, 0, 255);
    item->m_channels[7].nLineStyle = 5;
    item->m_channels[7].dMax = 75.5;
    item->m_channels[7].dMin = -3.0;
    item->m_chartXY.AxisColorY = QColor(0, 0, 255);
    item->m_chartXY.nFractionalY = 2;
    const Record r{compile(item)};
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.i32(196), 8);
    EXPECT_EQ(r.u16(200), 2);
    EXPECT_EQ(r.b.mid(176, 4), QByteArray::fromHex("0000FF00"));
    EXPECT_EQ(r.b.mid(248, 4), QByteArray::fromHex("0000FF00"));
    const int expected[] = {0, 1, 2, 2, 1, 0, 1, 2};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(r.i32(220 + 28 * i + 8), expected[i]) << i;
    // The eighth curve starts at 220 + 196 = 416 and ends at 444.
    const int last = 220 + 28 * 7;
    EXPECT_EQ(r.i32(last + 4), 5);
    EXPECT_EQ(r.f64(last + 12), 75.5);
    EXPECT_EQ(r.f64(last + 20), -3.0);
    EXPECT_EQ(last + 28, 444);
    EXPECT_NE(r.u32(last), 0u);
    EXPECT_TRUE(r.zero(444, 640));
}

TEST_F(HisTrendCompile, ASourceNamingNoChannelOrAProjectWithoutADataLogStopsTheCompileNamingBoth)
{
    // Channel names match by case, so "T2" is found and "t2" is not. This item joins no scene, so
    // the pointer owns it.
    std::unique_ptr<QHistrendAttr> item(makeHisTrend(QRectF(0, 0, 400, 250), {"T2", "t2"}));
    item->setData(ItemNameKey, QStringLiteral("HT_0007"));
    // The record as it would be: T2 is the second channel, t2 matches none and gets the length.
    QByteArray record, curveEntry;
    QStringList errors;
    // The record is filled in even though the result is false, which lets the unmatched index be
    // read.
    EXPECT_FALSE(item->buildRecord(record, curveEntry, fake.context, &fake.data.dataLogs.first(), 0, 1, &errors));
    const Record r{record};
    EXPECT_EQ(r.i32(220 + 8), 1);
    // Three channels have indices 0 to 2, so 3 lies just past the last.
    EXPECT_EQ(r.i32(220 + 28 + 8), 3);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("HT_0007")));
    EXPECT_TRUE(errors.first().contains(QStringLiteral("t2")));

    // Through the compile: nothing is written and the compile fails, in both settings.
    struct Case {
        bool english;
        QStringList channels;
        // Null marks the case where the project has no data log at all, as opposed to one without
        // channels.
        const char *words;
    } cases[] = {
        {false, {"T1", "T2", "T3"}, "不是数据采集 oven 的通道"},
        {true, {"T1", "T2", "T3"}, "is no channel of the data collection oven"},
        {true, {}, "is no channel of the data collection oven"},
        {true, QStringList(), nullptr},
    };
    for (const Case &c : cases) {
        // The message language is a global, reset after the loop; the checks inside are EXPECTs,
        // so a failed one still reaches the reset.
        g_bEnglish = c.english;
        if (c.words)
            fake.setDataLog(c.channels);
        else
            fake.data.dataLogs.clear();
        EXPECT_TRUE(compile(item.get()).isEmpty());
        EXPECT_FALSE(fake.ok);
        const QString text = fake.messages.join(QLatin1Char('|'));
        EXPECT_TRUE(text.contains(QStringLiteral("HT_0007"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\"t2\"")) || text.contains(QStringLiteral("“t2”")))
            << text.toStdString();
        if (c.words)
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.words))) << text.toStdString();
        else
            EXPECT_TRUE(text.contains(QStringLiteral("the project has no data collection"))) << text.toStdString();
    }
    g_bEnglish = false;
}

TEST_F(HisTrendCompile, AFullCurveTableLeavesTheTrendOutWithANoticeAndStillWritesItsRecord)
{
    // Deleting the item takes it out of the fixture's scene, which outlives this pointer, so it is
    // not deleted twice.
    std::unique_ptr<QHistrendAttr> first(placed(makeHisTrend()));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(compile(first.get(), 0, i).size(), 640);
    EXPECT_EQ(fake.tables.m_nCurveCount, 9u);
    EXPECT_TRUE(fake.messages.isEmpty());
    fake.messages.clear();
    first->setData(ItemNameKey, QStringLiteral("HT_0010"));
    // The tenth trend finds nine entries in the table: it gets a notice and no entry, yet the
    // compile stays ok.
    EXPECT_EQ(compile(first.get(), 0, 9).size(), 640);
    EXPECT_EQ(fake.tables.m_nCurveCount, 9u);
    EXPECT_TRUE(fake.ok);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("HT_0010")));
}

TEST_F(HisTrendCompile, ANarrowItemIsOneWideAndMoreCurvesThanRecordsCompileTheRecordsThereAre)
{
    // A width of 0.4 would come to 0 as a whole number; the record holds 1.
    QHistrendAttr *narrow = placed(makeHisTrend(QRectF(10, 10, 0.4, 100)));
    EXPECT_EQ(Record{compile(narrow)}.u16(8), 1);

    QHistrendAttr *item = placed(makeHisTrend(QRectF(0, 0, 400, 250), {"T1", "T2"}));
    // The count is held to the two channels there are; bytes from 220 + 56 = 276 on stay zero.
    item->m_nCurveNum = 12;
    const Record r{compile(item)};
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.i32(196), 2);
    EXPECT_TRUE(r.zero(220 + 2 * 28, 640));
    // The narrow trend already took entry 0, so this trend's is the last one.
    EXPECT_EQ(entry(fake.tables.m_nCurveCount - 1).u8(2), 2);
}
