// The history trend's stored form (written by hand for the older versions), copies, its two
// picture states and its address list.
#include <gtest/gtest.h>

#include <QDataStream>

#include <memory>

#include "histrendfixture.h"
#include "itemdatakey.h"
#include "itemfigurebuilder.h"
#include "itemkind.h"
#include "itemreread.h"
#include "tvndatastream.h"

namespace {

// The axis record as the history trend stores it, field by field: the X part with the five
// time fields, then the Y part without the data group's limit fields.
void writeAxesByHand(QDataStream &s, const ChartXYPara &a)
{
    // QDataStream writes bare values without names or tags, so the order and the width of each
    // field here are the format itself. One field moved or widened shifts every value behind it.
    s << a.bShowTicksX << a.bShowGridX << a.AxisColorX << a.GridColorX << a.nMajorX << a.nSubX << a.bShowMarksX
      << a.nFontSizeX << a.dMinX << a.dMaxX << a.nTotalDigitsX << a.nFractionalX << a.bDisplayTime << a.nTimeFormat
      << a.nHour << a.nMinute << a.nSecond;
    s << a.bShowTicksY << a.bShowGridY << a.AxisColorY << a.GridColorY << a.nMajorY << a.nSubY << a.bShowMarksY
      << a.nFontSizeY << a.dMinY << a.dMaxY << a.nTotalDigitsY << a.nFractionalY;
}

// The members stand in the order of the stored record. The style is a qint32 and so takes four
// bytes in the stream.
struct HandChannel {
    QColor color;
    qint32 style;
    double max, min;
    QString source;
};

// A history trend stream as a project of `version` holds it, the counts as given.
QByteArray handStream(int version, qint32 current, qint32 firstCount, qint32 count,
                      const QVector<HandChannel> &channels, const ChartXYPara &axes)
{
    QByteArray bytes;
    TvnDataStream s(&bytes, QIODevice::WriteOnly);
    QHistrendAttr base;
    // The qualified call bypasses the override and writes only the base part, so everything that
    // belongs to the history trend itself is put down by hand below.
    base.QVisableItem::save(s);
    s << QColor(10, 20, 30) << QColor(40, 50, 60) << QStringLiteral("oven");
    // Version 109 is the first that holds the current channel. A stream of 108 goes straight from
    // the group name to the two counts.
    if (version > 108)
        s << current;
    s << firstCount << count;
    // The loop follows the given records and not the count, so a caller can claim 1000000 curves
    // and supply none.
    for (const HandChannel &c : channels)
        s << c.color << c.style << c.max << c.min << c.source;
    writeAxesByHand(s, axes);
    return bytes;
}

class HisTrendItem : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so a version set on the fake in one test is
    // not carried over by this member into the next.
    HisTrendFake fake;
};

} // namespace

TEST_F(HisTrendItem, AStreamOfTheCurrentVersionReadsBackAndWritesTheSameBytes)
{
    std::unique_ptr<QHistrendAttr> item(new QHistrendAttr);
    item->m_nCurveNum = 3;
    item->m_nCurrentChannel = 2;
    item->m_sDataLogger = QStringLiteral("oven");
    // The records are sized apart from m_nCurveNum, so both must be 3 here. With fewer records
    // than the count, only the existing records would be stored.
    item->m_channels = QVector<HisChannelPara>(3);
    item->m_channels[1].color = QColor(0, 0, 255);
    item->m_channels[1].nLineStyle = 4;
    item->m_channels[1].sDataSource = QStringLiteral("T2");
    item->m_channels[2].dMin = -12.25;
    // Hour, minute and format all differ from their defaults of 1, 0 and 0, so a value that gets
    // lost on the way changes the bytes written the second time.
    item->m_chartXY.nHour = 0;
    item->m_chartXY.nMinute = 30;
    item->m_chartXY.nTimeFormat = 1;
    ItemFigureBuilder().buildHisTrendFigure(item.get());
    const QByteArray first = savedItem(*item);
    std::unique_ptr<QHistrendAttr> back = rereadItem<QHistrendAttr>(KIND_HIS_TREND, first);
    ASSERT_TRUE(back);
    // Equal bytes alone would not reveal a field that is never stored, since it would be missing
    // from both streams. The value checks that follow cover that for the fields they name.
    EXPECT_EQ(savedItem(*back), first);
    EXPECT_EQ(back->m_nCurrentChannel, 2);
    EXPECT_EQ(back->m_nCurveNum, 3);
    EXPECT_EQ(back->m_channels.at(1).sDataSource, QStringLiteral("T2"));
    EXPECT_EQ(back->m_chartXY.nMinute, 30);
    EXPECT_EQ(back->childItems().size(), item->childItems().size());
}

TEST_F(HisTrendItem, OlderStreamsHaveNoCurrentChannelAndTheNewOneReadsItsRecordsByHand)
{
    ChartXYPara axes;
    axes.nHour = 2;
    axes.nSecond = 15;
    axes.dMaxY = 50.5;
    const QVector<HandChannel> channels = {{QColor(0, 255, 0), 3, 80.0, 5.0, QStringLiteral("T3")},
                                           {QColor(255, 0, 0), 1, 1000.0, 0.0, QString()}};
    // 108 and 109 lie on the two sides of the format change. The hand-written current channel is
    // 7: versions 109 and 114 read it, while 105 and 108 have no such field and keep the default
    // 1. As only two curves are stored, this also shows that 7 is not clamped to the curve count.
    struct Case {
        int version;
        int currentAfterLoad;
    } cases[] = {{108, 1}, {105, 1}, {109, 7}, {114, 7}};
    for (const Case &c : cases) {
        // The version has to be set before the stream is written and loaded, because load gets
        // nothing but the stream and takes the version from the fake.
        fake.version = c.version;
        QHistrendAttr item;
        const QByteArray bytes = handStream(c.version, 7, 2, 2, channels, axes);
        TvnDataStream in(bytes);
        item.load(in);
        ASSERT_EQ(in.status(), QDataStream::Ok) << c.version;
        // Reaching the end exactly shows that no field was skipped. An Ok status alone would also
        // come from a read that stops too early.
        EXPECT_TRUE(in.atEnd()) << c.version;
        EXPECT_EQ(item.m_nCurrentChannel, c.currentAfterLoad) << c.version;
        EXPECT_EQ(item.m_backColor, QColor(10, 20, 30));
        EXPECT_EQ(item.m_bgColor, QColor(40, 50, 60));
        EXPECT_EQ(item.m_sDataLogger, QStringLiteral("oven"));
        ASSERT_EQ(item.m_nCurveNum, 2);
        ASSERT_EQ(item.m_channels.size(), 2);
        EXPECT_EQ(item.m_channels.at(0).color, QColor(0, 255, 0));
        EXPECT_EQ(item.m_channels.at(0).nLineStyle, 3);
        EXPECT_EQ(item.m_channels.at(0).dMax, 80.0);
        EXPECT_EQ(item.m_channels.at(0).dMin, 5.0);
        EXPECT_EQ(item.m_channels.at(0).sDataSource, QStringLiteral("T3"));
        // A null name comes back as an empty one.
        EXPECT_FALSE(item.m_channels.at(1).sDataSource.isNull());
        EXPECT_EQ(item.m_chartXY.nHour, 2);
        EXPECT_EQ(item.m_chartXY.nSecond, 15);
        EXPECT_EQ(item.m_chartXY.dMaxY, 50.5);
    }
}

TEST_F(HisTrendItem, ADamagedCurveCountOrAShortStreamFailsTheReadAndKeepsTheItem)
{
    const ChartXYPara axes;
    const QVector<HandChannel> eight(8, HandChannel{QColor(1, 2, 3), 2, 9.0, 1.0, QStringLiteral("T1")});
    // Nine curves come with nine full records, so that read fails on the count and not for want of
    // data. With two curves and 30 bytes cut off, the counts and channels are intact and the data
    // runs out inside the axis record.
    struct Case {
        qint32 count;
        QVector<HandChannel> channels;
        int cut; // bytes taken off the end
    } cases[] = {
        {9, eight + eight.mid(0, 1), 0},
        {-1, {}, 0},
        {1000000, {}, 0},
        {2, eight.mid(0, 2), 30},
    };
    for (const Case &c : cases) {
        QHistrendAttr item;
        // These values differ from those in the stream, such as "kept" against "oven". Since the
        // short stream fails only near its end, load may not leave anything it has read so far in
        // the item.
        item.m_nCurveNum = 1;
        item.m_channels = {HisChannelPara()};
        item.m_sDataLogger = QStringLiteral("kept");
        QByteArray bytes = handStream(114, 1, c.count, c.count, c.channels, axes);
        bytes.chop(c.cut);
        TvnDataStream in(bytes);
        item.load(in);
        EXPECT_NE(in.status(), QDataStream::Ok) << c.count;
        EXPECT_EQ(item.m_nCurveNum, 1) << c.count;
        EXPECT_EQ(item.m_channels.size(), 1) << c.count;
        EXPECT_EQ(item.m_sDataLogger, QStringLiteral("kept")) << c.count;
    }
    // Eight curves are the most, and read.
    QHistrendAttr full;
    const QByteArray bytes = handStream(114, 1, 8, 8, eight, axes);
    TvnDataStream in(bytes);
    full.load(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(full.m_nCurveNum, 8);
}

TEST_F(HisTrendItem, OneDefaultCurveIsStoredAsItsCountTwiceThenItsRecord)
{
    QHistrendAttr item;
    item.m_channels = {HisChannelPara()};
    QByteArray base;
    {
        TvnDataStream s(&base, QIODevice::WriteOnly);
        // The base part is saved alone to learn its length. The full stream begins with the same
        // part, so cutting off that many bytes leaves the history trend's own fields.
        item.QVisableItem::save(s);
    }
    const QByteArray bytes = savedItem(item);
    TvnDataStream in(bytes.mid(base.size()));
    QColor back, plot, colour;
    QString logger, source;
    qint32 current = 0, first = 0, second = 0, style = 0;
    double max = 0, min = 0;
    in >> back >> plot >> logger >> current >> first >> second >> colour >> style >> max >> min >> source;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(back, QColor(240, 240, 240));
    EXPECT_EQ(plot, QColor(192, 192, 192));
    EXPECT_EQ(current, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(colour, QColor(255, 0, 0));
    EXPECT_EQ(style, 1);
    EXPECT_EQ(max, 1000.0);
    EXPECT_EQ(min, 0.0);
    EXPECT_TRUE(source.isEmpty());
    // QDataStream marks a null string differently from an empty one, so the two can be told apart
    // after reading.
    EXPECT_FALSE(source.isNull());
    // The default axes: after the X digits a true flag and the time shorts 0, 1, 0, 0.
    bool ticks, grid, marks, displayTime;
    QColor axis, gridColour;
    // The variable types are part of the check: a wider integer would swallow bytes of the next
    // field. The name second16 keeps the time apart from second, the repeated curve count.
    qint16 major, sub, font, total, fraction, format, hour, minute, second16;
    double dmin, dmax;
    in >> ticks >> grid >> axis >> gridColour >> major >> sub >> marks >> font >> dmin >> dmax >> total >> fraction
        >> displayTime >> format >> hour >> minute >> second16;
    EXPECT_TRUE(displayTime);
    EXPECT_EQ(format, 0);
    EXPECT_EQ(hour, 1);
    EXPECT_EQ(minute, 0);
    EXPECT_EQ(second16, 0);
}

TEST_F(HisTrendItem, MoreCurvesThanRecordsAreStoredAndCopiedAsTheRecordsThereAre)
{
    std::unique_ptr<QHistrendAttr> item(makeHisTrend(QRectF(0, 0, 400, 250), {"T1", "T2"}));
    // Five curves are claimed but two records exist, so both the stored form and the copy end up
    // with 2.
    item->m_nCurveNum = 5;
    std::unique_ptr<QHistrendAttr> back = rereadItem<QHistrendAttr>(KIND_HIS_TREND, savedItem(*item));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_nCurveNum, 2);
    EXPECT_EQ(back->m_channels.size(), 2);
    std::unique_ptr<QHistrendAttr> copy(dynamic_cast<QHistrendAttr *>(item->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nCurveNum, 2);
}

TEST_F(HisTrendItem, ACopyHoldsEverySettingAndAnItemWithoutPartsGivesNone)
{
    std::unique_ptr<QHistrendAttr> item(makeHisTrend(QRectF(5, 6, 300, 200), {"T1", "T3"}));
    item->m_backColor = QColor(1, 2, 3);
    item->m_bgColor = QColor(4, 5, 6);
    item->m_sDataLogger = QStringLiteral("oven");
    item->m_nCurrentChannel = 2;
    // The limit source is not among the stored axis fields, so the copy must receive it by another
    // way than the stream.
    item->m_chartXY.nLimitSource = 1;
    item->m_chartXY.nHour = 5;
    item->setData(ItemNameKey, QStringLiteral("HT_0001"));
    item->m_security.showEnabled = true;
    // The copy follows the project version as a saved item does. In version 108 the current
    // channel falls back to 1, although the item holds 2.
    struct Case {
        int version;
        int current;
    } cases[] = {{114, 2}, {108, 1}};
    for (const Case &c : cases) {
        fake.version = c.version;
        std::unique_ptr<QHistrendAttr> copy(dynamic_cast<QHistrendAttr *>(item->Clone()));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->m_nCurrentChannel, c.current) << c.version;
        EXPECT_EQ(copy->m_backColor, QColor(1, 2, 3));
        EXPECT_EQ(copy->m_bgColor, QColor(4, 5, 6));
        EXPECT_EQ(copy->m_sDataLogger, QStringLiteral("oven"));
        EXPECT_EQ(copy->m_nCurveNum, 2);
        EXPECT_EQ(copy->m_channels.at(1).sDataSource, QStringLiteral("T3"));
        EXPECT_EQ(copy->m_chartXY.nLimitSource, 1);
        EXPECT_EQ(copy->m_chartXY.nHour, 5);
        EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("HT_0001"));
        EXPECT_TRUE(copy->m_security.showEnabled);
        EXPECT_EQ(copy->sceneBoundingRect(), item->sceneBoundingRect());
    }
    // No part was added to this group, and Clone answers with a null pointer that callers have to
    // expect.
    QHistrendAttr empty;
    EXPECT_EQ(empty.Clone(), nullptr);
}

TEST_F(HisTrendItem, PictureStateZeroHidesOnlyThePenLinesAndTimeTextsAndStateOneShowsThem)
{
    QHistrendAttr item;
    QMap<QString, QRectItem *> parts;
    // The first three names have digits behind the prefix, in either case for the pen line, and
    // are the ones that get hidden. "PenLine" and "HTxtA" have the prefix without a number and
    // stay visible.
    for (const char *name : {"PenLine3", "penline3", "HTxt12", "PenLine", "HTxtA", "mBGRect"}) {
        auto *part = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
        part->setName(QLatin1String(name));
        // The group owns the part from here on, so the pointers in the map are valid only while
        // item lives and must not be deleted.
        item.addToGroup(part);
        parts.insert(QLatin1String(name), part);
    }
    item.changePicture(0, 0);
    for (const char *name : {"PenLine3", "penline3", "HTxt12"})
        EXPECT_FALSE(parts.value(QLatin1String(name))->isVisible()) << name;
    // In Qt a child of a hidden item is not visible either, so this also shows that the group
    // itself was not hidden.
    for (const char *name : {"PenLine", "HTxtA", "mBGRect"})
        EXPECT_TRUE(parts.value(QLatin1String(name))->isVisible()) << name;
    item.changePicture(1, 0);
    for (QRectItem *part : parts)
        EXPECT_TRUE(part->isVisible());
}

TEST_F(HisTrendItem, TheAddressListHoldsOnlyThePermissionAddressesSwitchedOn)
{
    QHistrendAttr item;
    EXPECT_TRUE(item.addrList().isEmpty());
    item.m_security.showEnabled = true;
    item.m_security.showMode = ByBit;
    // Switching the show permission on is enough for one entry, even though no address text was
    // set.
    EXPECT_EQ(item.addrList().size(), 1);
    EXPECT_EQ(item.getItemKind(), 47);
}
