// The data group's 640-byte record, read back from the record file its compile appends to.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTemporaryDir>

#include "compiledrecord.h"
#include "trendsfixture.h"

namespace {

class DataGroupCompile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
        fake.context.m_nItemPicOffset[3] = 2048;
        fake.context.m_nItemPicSize[3] = 4800;
    }

    QTrendDataGroupAttr *placed(QTrendDataGroupAttr *item)
    {
        scene.addItem(item);
        return item;
    }

    // The bytes the compile of the item as item 3 of its screen appended.
    QByteArray compile(QTrendDataGroupAttr *item)
    {
        QFile::remove(fake.recordPath);
        fake.ok = true;
        fake.messages.clear();
        item->compile(0, nullptr, 3);
        QFile file(fake.recordPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    SwitchFake fake;
    QGraphicsScene scene;
};

} // namespace

TEST_F(DataGroupCompile, TheDefaultGroupGivesItsPlotAreaSettingsAndOneChannel)
{
    QTrendDataGroupAttr *item = placed(makeDataGroup(QRectF(100, 50, 300, 200)));
    const Record r{compile(item)};
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_TRUE(fake.ok);
    EXPECT_EQ(r.u8(0), 14);
    EXPECT_EQ(r.u16(4), 100);
    EXPECT_EQ(r.u16(6), 50);
    EXPECT_EQ(r.u16(8), 300);
    EXPECT_EQ(r.u16(10), 200);
    EXPECT_EQ(r.u32(12), 2048u);
    EXPECT_EQ(r.u32(16), 4800u);
    EXPECT_EQ(r.u32(160), 145u);
    EXPECT_EQ(r.u32(164), 66u);
    EXPECT_EQ(r.u32(168), 233u);
    EXPECT_EQ(r.u32(172), 152u);
    EXPECT_EQ(r.u8(176), 2);
    EXPECT_TRUE(r.zero(177, 184));
    EXPECT_EQ(r.u32(184), 60u);
    EXPECT_EQ(r.u32(188), 1u);
    EXPECT_EQ(r.u32(192), 1u);
    EXPECT_EQ(r.u32(196), 0u);
    EXPECT_EQ(r.u16(200), 0);
    EXPECT_EQ(r.f64(204), 0.0);
    EXPECT_EQ(r.f64(212), 1000.0);
    EXPECT_TRUE(r.zero(220, 230));
    EXPECT_EQ(r.u16(230), 16);
    EXPECT_EQ(r.u16(232), 1);
    EXPECT_EQ(r.u16(234), 4);
    EXPECT_TRUE(r.zero(236, 264));
    r.expectAddr(264, 'W', 0, 0);
    r.expectAddr(300, 'B', 0, 0);
    r.expectAddr(336, 'W', 0, 0);
    r.expectAddr(372, 'B', 0, 0);
    EXPECT_EQ(r.u16(408), 0);
    // Colour bytes FF 00 00 00, line type 1, 1000 and 0; seven zero entries and a zero tail.
    EXPECT_EQ(r.u8(412), 0xFF);
    EXPECT_TRUE(r.zero(413, 416));
    EXPECT_EQ(r.u8(416), 1);
    EXPECT_EQ(r.f64(420), 1000.0);
    EXPECT_EQ(r.f64(428), 0.0);
    EXPECT_TRUE(r.zero(436, 640));
}

TEST_F(DataGroupCompile, TheDataTypeSetsTheWordsOfTheSampleAndLimitAddresses)
{
    struct Case {
        int dataType;
        int words;
    } cases[] = {{0, 1}, {1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 2}};
    for (const Case &c : cases) {
        QTrendDataGroupAttr *item = placed(makeDataGroup());
        item->m_nDataType = c.dataType;
        item->m_SampleAddr = internalAddr("LW", 20);
        item->m_chartXY.MaxLimitAddress = internalAddr("LW", 30);
        const Record r{compile(item)};
        ASSERT_EQ(r.b.size(), 640) << c.dataType;
        EXPECT_EQ(r.u8(176), c.dataType);
        EXPECT_EQ(item->m_SampleAddr.nLength, c.words) << c.dataType;
        EXPECT_EQ(item->m_chartXY.MaxLimitAddress.nLength, c.words) << c.dataType;
        r.expectAddr(336, 'W', 20, 0);
        r.expectAddr(372, 'W', 30, 0);
    }
}

TEST_F(DataGroupCompile, DirectionModeRangeTypeAndChannelBytes)
{
    QTrendDataGroupAttr *item = placed(makeDataGroup(QRectF(0, 0, 400, 250)));
    item->m_bLeftToRight = false;
    item->m_nSampleMode = 1;
    item->m_chartXY.nLimitSource = 1;
    item->m_chartXY.AxisColorY = QColor(255, 255, 255);
    item->m_chartXY.bShowTicksY = false;
    item->m_chartXY.nFractionalY = 3;
    item->m_chartXY.dMinY = -5.5;
    item->m_ReadAddr = internalAddr("LW", 200);
    item->m_TriggerAddr = internalAddr("LB", 9);
    item->m_nChannelCount = 8;
    item->m_vecChannels = QVector<ChannelPara>(8);
    item->m_vecChannels[7].color = QColor(0, 0, 255);
    item->m_vecChannels[7].nLineStyle = 5;
    const Record r{compile(item)};
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.u32(192), 0u);
    EXPECT_EQ(r.u32(196), 1u);
    EXPECT_EQ(r.u16(200), 3);
    EXPECT_EQ(r.f64(204), -5.5);
    EXPECT_EQ(r.u16(232), 0);
    EXPECT_EQ(r.u16(236), 0); // the scale texts stay black whatever the axis colour
    EXPECT_EQ(r.u16(408), 1);
    EXPECT_EQ(r.u32(188), 8u);
    r.expectAddr(264, 'W', 200, 0);
    r.expectAddr(300, 'B', 9, 0);
    const int last = 412 + 7 * 24;
    EXPECT_EQ(r.u32(last), 0x00FF0000u);
    EXPECT_EQ(r.u8(last + 4), 5);
    EXPECT_EQ(r.f64(last + 8), 1000.0);
    EXPECT_TRUE(r.zero(604, 640));
}

TEST_F(DataGroupCompile, MoreChannelsThanTheRecordHoldsFailTheCompileNamingTheItem)
{
    QTrendDataGroupAttr *item = placed(makeDataGroup());
    item->setData(ItemNameKey, QStringLiteral("DG_7"));
    item->m_nChannelCount = 9;
    item->m_vecChannels = QVector<ChannelPara>(9);
    EXPECT_TRUE(compile(item).isEmpty());
    EXPECT_FALSE(fake.ok);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].contains(QLatin1String("DG_7"))) << fake.messages[0].toStdString();
}

TEST_F(DataGroupCompile, AConstantCountAboveWhatThePanelKeepsIsWarnedAbout)
{
    struct Case {
        int mode;
        int count;
        bool warned;
    } cases[] = {{0, 480, false}, {0, 481, true}, {0, 800, true}, {1, 800, false}};
    for (const Case &c : cases) {
        QTrendDataGroupAttr *item = placed(makeDataGroup());
        item->setData(ItemNameKey, QStringLiteral("DG_2"));
        item->m_nSampleMode = c.mode;
        item->m_nSampleCount = c.count;
        const Record r{compile(item)};
        EXPECT_EQ(r.b.size(), 640) << c.count;
        EXPECT_TRUE(fake.ok);
        EXPECT_EQ(r.u32(184), quint32(c.count));
        ASSERT_EQ(fake.messages.size(), c.warned ? 1 : 0) << c.mode << " " << c.count;
        if (c.warned) {
            EXPECT_TRUE(fake.messages[0].contains(QLatin1String("DG_2")));
        }
    }
}

TEST_F(DataGroupCompile, AFailedAppendFailsTheCompile)
{
    QTrendDataGroupAttr *item = placed(makeDataGroup());
    fake.recordPath = dir.filePath("missing/ControlPara.dat");
    fake.ok = true;
    item->compile(0, nullptr, 3);
    EXPECT_FALSE(fake.ok);
}
