// The trend graph's and the X-Y curve's 640-byte records read back from the record file their
// compile appends to, and their entries of the compile's curve table.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "compiledrecord.h"
#include "curvemessagefiles.h"
#include "curvesfixture.h"
#include "itemkind.h"

namespace {

// Each test gets a fresh directory, fake and scene. Items are placed in the scene, compiled into
// the record file or the fake's curve table, and read back as raw bytes.
class CurveCompile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
    }

    // Hands the item to the scene, which deletes it, and returns it with its own type so that a
    // test can still change its settings before compiling.
    template <typename Item>
    Item *placed(Item *item)
    {
        scene.addItem(item);
        return item;
    }

    // The bytes the compile of the item as item `itemIndex` of screen `sceneIndex` appended.
    QByteArray compile(QVisableItem *item, int sceneIndex = 0, int itemIndex = 3)
    {
        // Compiling appends, so an older file must go first; otherwise the result would begin with
        // the record of an earlier item.
        QFile::remove(fake.recordPath);
        fake.ok = true;
        item->compile(sceneIndex, nullptr, itemIndex);
        QFile file(fake.recordPath);
        // A file that was not written gives an empty array, which the callers' size checks report.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Copies one 52-byte entry out of the table; entry 8 starts at byte 416. The index must lie
    // within the table, as nothing checks it here.
    Record entry(int i) const
    {
        return Record{QByteArray(reinterpret_cast<const char *>(fake.tables.m_curveEntries.data()) + i * 52, 52)};
    }

    QTemporaryDir dir;
    CurveFake fake;
    // Declared last, so the scene and its items are destroyed while the fake still exists.
    QGraphicsScene scene;
};

} // namespace

TEST_F(CurveCompile, ThePlotAreaFollowsTheItemsRectangleAndKeepsTheSignOfANegativeEdge)
{
    // The plot area lies inside the item's rectangle, in proportion to its size. Moving the first
    // rectangle 110 to the left takes the edge from 40 to -69, not -70, which fits a fraction cut
    // off towards zero. Such values cannot be found by plain subtraction.
    struct Case {
        QRectF rect;
        qint32 left, top, width, height;
    } cases[] = {
        {QRectF(10, 20, 200, 100), 40, 28, 155, 76},
        {QRectF(-100, 30, 200, 100), -69, 38, 155, 76},
        {QRectF(5, -60, 40, 50), 11, -55, 31, 38},
    };
    for (const Case &c : cases) {
        // Both classes must give the same four numbers at the same offsets.
        for (QVisableItem *item : {static_cast<QVisableItem *>(placed(makeTrend(c.rect))),
                                   static_cast<QVisableItem *>(placed(makeXY(c.rect)))}) {
            const Record r{compile(item)};
            // The size is settled first because the reads below go to fixed offsets.
            ASSERT_EQ(r.b.size(), 640);
            EXPECT_EQ(r.i32(160), c.left) << item->getItemKind() << " " << c.rect.x();
            EXPECT_EQ(r.i32(164), c.top) << item->getItemKind() << " " << c.rect.y();
            EXPECT_EQ(r.i32(168), c.width) << item->getItemKind();
            EXPECT_EQ(r.i32(172), c.height) << item->getItemKind();
        }
    }
}

TEST_F(CurveCompile, AnXYCurveRecordCarriesItsSettingsAndThreeChannelsLeaveTheRestZero)
{
    XYtrend *xy = placed(makeXY(QRectF(10, 20, 200, 100), 3));
    xy->m_nPeriod = 7;
    xy->m_nPointNum = 45;
    xy->m_triggerAddr = internalAddr("LB", 5);
    xy->m_clearAddr = internalAddr("LB", 6);
    xy->m_chartXY.nFractionalX = 1;
    xy->m_chartXY.nFractionalY = 3;
    xy->m_chartXY.dMinX = -5;
    xy->m_chartXY.dMaxX = 50;
    xy->m_chartXY.dMinY = -1.5;
    xy->m_chartXY.dMaxY = 99.25;
    xy->m_channels[1].color = QColor(255, 128, 0);
    xy->m_channels[1].nLineStyle = 4;
    xy->m_channels[1].dMax = 12.5;
    xy->m_channels[1].dMin = -3;
    const Record r{compile(xy)};
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_TRUE(fake.ok);
    EXPECT_EQ(r.u8(0), 40);
    EXPECT_EQ(r.u8(1), 0);
    EXPECT_EQ(r.u8(2), 0);
    EXPECT_EQ(r.u16(4), 10);
    EXPECT_EQ(r.u16(8), 200);
    EXPECT_EQ(r.u32(176), 7u);
    EXPECT_EQ(r.u32(180), 45u);
    EXPECT_EQ(r.u32(184), 3u);
    EXPECT_EQ(r.u16(188), 1);
    EXPECT_EQ(r.u16(190), 3);
    EXPECT_EQ(r.f64(192), -5.0);
    EXPECT_EQ(r.f64(200), 50.0);
    EXPECT_EQ(r.f64(208), -1.5);
    EXPECT_EQ(r.f64(216), 99.25);
    // The end offset is not included: the trigger address starts at 232. An address takes 36
    // bytes, which puts the clear address at 268 and the first channel at 304.
    EXPECT_TRUE(r.zero(224, 232));
    r.expectAddr(232, 'B', 5, 0);
    r.expectAddr(268, 'B', 6, 0);
    // A channel takes 24 bytes: red, green, blue and a zero, the style, three zero bytes, then
    // maximum and minimum as doubles. The second one thus starts at 328.
    const int second = 304 + 24;
    EXPECT_EQ(r.u8(second), 255);
    EXPECT_EQ(r.u8(second + 1), 128);
    EXPECT_EQ(r.u8(second + 2), 0);
    EXPECT_EQ(r.u8(second + 3), 0);
    EXPECT_EQ(r.u8(second + 4), 4);
    EXPECT_TRUE(r.zero(second + 5, second + 8));
    EXPECT_EQ(r.f64(second + 8), 12.5);
    EXPECT_EQ(r.f64(second + 16), -3.0);
    EXPECT_EQ(r.u32(304), 255u); // the default red pen
    // Three channels end at 304 + 72 = 376, and the unused places up to 640 must be zero.
    EXPECT_TRUE(r.zero(304 + 3 * 24, 640));
}

// The trend's layout is not that of the X-Y curve: a direction value sits at 188, only the Y range
// is stored, and the channels start at 292 instead of 304.
TEST_F(CurveCompile, ATrendRecordCarriesItsSettingsAndEightChannelsFillUpTo484)
{
    QTrendAttr *trend = placed(makeTrend(QRectF(0, 0, 400, 250), 8));
    trend->nTime = 3;
    trend->nLength = 100;
    trend->bLeftToRight = false;
    trend->addrTrigger = internalAddr("LB", 9);
    trend->addrClear = internalAddr("LB", 10);
    trend->m_xyPara.nFractionalX = 2;
    trend->m_xyPara.dMinY = -20;
    trend->m_xyPara.dMaxY = 80;
    for (int i = 0; i < 8; ++i) {
        trend->m_channels[i].color = QColor(i, 2 * i, 3 * i);
        trend->m_channels[i].nLineStyle = i % 5 + 1;
        trend->m_channels[i].dMax = 100 + i;
    }
    const Record r{compile(trend)};
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.u8(0), 113);
    EXPECT_EQ(r.u32(176), 3u);
    EXPECT_EQ(r.u32(180), 100u);
    EXPECT_EQ(r.u32(184), 8u);
    EXPECT_EQ(r.u32(188), 0u);
    EXPECT_EQ(r.u16(192), 2);
    EXPECT_EQ(r.u16(194), 0);
    EXPECT_EQ(r.f64(196), -20.0);
    EXPECT_EQ(r.f64(204), 80.0);
    EXPECT_TRUE(r.zero(212, 220));
    r.expectAddr(220, 'B', 9, 0);
    r.expectAddr(256, 'B', 10, 0);
    for (int i = 0; i < 8; ++i) {
        const int at = 292 + 24 * i;
        // Red is the lowest byte. Channel 7 with colour (7, 14, 21) reads as 7 + 14 * 256 + 21 *
        // 65536 = 1379847.
        EXPECT_EQ(r.u32(at), quint32(i | (2 * i) << 8 | (3 * i) << 16)) << i;
        EXPECT_EQ(r.u8(at + 4), i % 5 + 1) << i;
        EXPECT_EQ(r.f64(at + 8), 100.0 + i) << i;
    }
    EXPECT_EQ(r.f64(292 + 7 * 24 + 8), 107.0);
    EXPECT_TRUE(r.zero(484, 640));

    // A trend with its direction unchanged stores 1 at 188, and its one channel ends at 292 + 24 =
    // 316.
    QTrendAttr *one = placed(makeTrend(QRectF(0, 0, 400, 250), 1));
    const Record single{compile(one)};
    EXPECT_EQ(single.u32(188), 1u);
    EXPECT_TRUE(single.zero(316, 640));
}

// Types 1, 3, 5 and 6 need two words and the others one. The test never sets nLength, so the
// expected value comes from compiling the item.
TEST_F(CurveCompile, TheDataTypeSetsTheReadWordsAndTheCurveEntryCarriesTheItemsPlace)
{
    struct Case {
        int dataType;
        int words;
    } cases[] = {{0, 1}, {1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 2}};
    int slot = 0;
    for (const Case &c : cases) {
        QTrendAttr *trend = placed(makeTrend(QRectF(0, 0, 100, 100), 2));
        trend->nDataType = c.dataType;
        trend->nTime = 12;
        trend->addrRead = internalAddr("LW", 40);
        XYtrend *xy = placed(makeXY(QRectF(0, 0, 100, 100), 3));
        xy->m_nDataType = c.dataType;
        xy->m_nPeriod = 4;
        // Emptying the table on each pass keeps the trend at entry 0 and the X-Y curve at entry 1.
        fake.tables.resetForCompile();
        compile(trend, 5, 17);
        compile(xy, 300, 2);
        ASSERT_EQ(fake.tables.m_nCurveCount, 2u) << c.dataType;
        EXPECT_EQ(trend->addrRead.nLength, c.words) << c.dataType;
        EXPECT_EQ(xy->m_readAddr.nLength, c.words) << c.dataType;
        const Record t = entry(0);
        EXPECT_EQ(t.u8(0), 0);
        EXPECT_EQ(t.u8(1), c.dataType);
        EXPECT_EQ(t.u8(2), 2);
        EXPECT_EQ(t.u8(3), 5);
        EXPECT_EQ(t.u8(4), 17);
        EXPECT_EQ(t.u8(5), 0);
        EXPECT_EQ(t.u8(6), 113);
        EXPECT_EQ(t.u8(7), 0);
        EXPECT_EQ(t.u32(8), 12u);
        EXPECT_EQ(t.u32(12), 0u);
        // The 36-byte read address fills the entry from 16 to its end at 52.
        t.expectAddr(16, 'W', 40, 0);
        const Record x = entry(1);
        EXPECT_EQ(x.u8(1), c.dataType);
        EXPECT_EQ(x.u8(2), 3);
        // The screen number has one byte in the entry, so 300 is stored as 44.
        EXPECT_EQ(x.u8(3), 300 & 0xff);
        EXPECT_EQ(x.u8(4), 2);
        EXPECT_EQ(x.u8(6), 40);
        EXPECT_EQ(x.u32(8), 4u);
        ++slot;
    }
    EXPECT_EQ(slot, 7);
}

// The table holds nine entries. A tenth item is no error: its record is written and the compile
// stays good, but a message names the item left out.
TEST_F(CurveCompile, TheTenthCurveItemOfACompileGetsItsRecordAndANoticeButNoEntry)
{
    fake.tables.resetForCompile();
    fake.messages.clear();
    QFile::remove(fake.recordPath);
    for (int i = 0; i < 10; ++i) {
        QVisableItem *item = i % 2 ? static_cast<QVisableItem *>(placed(makeXY(QRectF(0, 0, 100, 100))))
                                   : static_cast<QVisableItem *>(placed(makeTrend(QRectF(0, 0, 100, 100))));
        if (i == 9)
            item->setData(ItemNameKey, QStringLiteral("LastCurve"));
        fake.ok = true;
        // Called directly, since the fixture's compile would delete the records gathered so far.
        item->compile(0, nullptr, i);
        EXPECT_TRUE(fake.ok) << i;
    }
    QFile records(fake.recordPath);
    ASSERT_TRUE(records.open(QIODevice::ReadOnly));
    EXPECT_EQ(records.size(), 10 * 640);
    EXPECT_EQ(fake.tables.m_nCurveCount, 9u);
    EXPECT_EQ(entry(8).u8(4), 8);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("LastCurve"))) << fake.messages.first().toStdString();
    const QByteArray file = CurveMessageFiles::curveFileBytes(fake.tables.m_nCurveCount, fake.tables.m_curveEntries.data(),
                                                              0, nullptr);
    EXPECT_EQ(quint8(file.at(0)), 9);
    // The file has one count byte and then the entries, so this is byte 6 of entry 8, at 423. Item
    // 8 is even and therefore a trend, 113.
    EXPECT_EQ(quint8(file.at(1 + 8 * 52 + 6)), 113);
}

TEST_F(CurveCompile, ARecordThatCannotBeWrittenFailsTheCompile)
{
    fake.tables.resetForCompile();
    // The directory does not exist, and opening a file does not create it, so the append fails.
    fake.recordPath = dir.filePath("missing/ControlPara.dat");
    for (QVisableItem *item : {static_cast<QVisableItem *>(placed(makeTrend())),
                               static_cast<QVisableItem *>(placed(makeXY()))}) {
        // Set again for each item, so that the second failure is not left over from the first.
        fake.ok = true;
        fake.messages.clear();
        item->compile(0, nullptr, 1);
        EXPECT_FALSE(fake.ok) << item->getItemKind();
        ASSERT_FALSE(fake.messages.isEmpty());
        EXPECT_TRUE(fake.messages.last().contains(QStringLiteral("ControlPara"))) << item->getItemKind();
    }
}
