// The chart item: its project stream by chart type and version, copies, address lists and the
// picture states the compiler puts it in.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <memory>

#include "chartfixture.h"
#include "itemreread.h"
#include "itemkind.h"
#include "itemtypeid.h"
#include "language.h"
#include "qlineitem.h"
#include "tvndatastream.h"

namespace {

// Checks ChartItem from two sides: what it writes to and reads from a project stream, and how its
// child shapes change when a picture state is asked for. The stream tests fill a record with
// fullBar, fullMeter or fullRing, save the item to bytes, read it back and compare both the bytes
// and single fields. The project version comes from a SwitchFake, and the language of the names
// and texts from the global g_bEnglish, which the tests that change it set back to 0. The picture
// tests find the shapes by the names stored under ItemNameKey.
QByteArray saved(ChartItem &item)
{
    return savedItem(item);
}

std::unique_ptr<ChartItem> reread(const QByteArray &itemBytes)
{
    return rereadItem<ChartItem>(KIND_CHART, itemBytes);
}

// Fills the bar record with mostly distinct numbers and texts, such as 11, 12 and 13 for nSpare1,
// nShapeId and nSpare2, so that two fields read in the wrong order come back with each other's
// value.
ChartCommonPara fullBar()
{
    ChartCommonPara c;
    c.nSpare1 = 11;
    c.nShapeId = 12;
    c.sMonitorAddr = QStringLiteral("LW10");
    c.nDataType = 3;
    c.nRangeType = 1;
    c.nDirection = 4;
    c.sShowColor = QStringLiteral("1+2+3");
    c.sBackColor = QStringLiteral("4+5+6");
    c.nSpare2 = 13;
    c.bSpare1 = c.bSpare2 = true;
    c.nSpare3 = 14;
    c.sSpare1 = QStringLiteral("s1");
    c.nBarStyle = 4;
    c.dMainScaleLength = 6.5;
    c.nSpare4 = 15;
    c.nSpare5 = 16;
    c.sSourceMin = QStringLiteral("LW20");
    c.sSourceMax = QStringLiteral("LW22");
    c.bSpare3 = true;
    c.dShowMin = -5.5;
    c.dShowMax = 250.25;
    c.nShapeKind = 3;
    c.bSpare4 = c.bSpare5 = c.bSpare6 = c.bSpare7 = true;
    c.nSpare6 = 17;
    c.nPattern = 7;
    c.sShapeColor = QStringLiteral("7+8+9");
    c.sSpare2 = QStringLiteral("s2");
    c.nSpare7 = 18;
    c.nSpare8 = 19;
    c.ring.ptRingPos = QPoint(1, 2);
    c.ring.ptRingPos2 = QPoint(25, 26);
    c.ring.bCenterCircle = 1;
    c.ring.nCenterCircleSize = 9;
    c.ring.sRingColor = QStringLiteral("255+0+0");
    c.ring.sRingColor2 = QStringLiteral("255+255+255");
    c.ring.sRingLineColor = QStringLiteral("0+0+1");
    c.ring.nRingStart = 10;
    c.ring.nRingSpan = 180;
    c.ring.nRingScaleStart = 90;
    c.ring.nRingScaleSpan = 181;
    c.ring.nRingMainScale = 4;
    c.ring.nRingSubScale = 2;
    c.ring.bRingFlag = true;
    c.ring.nRingAlpha = 77;    // not saved
    c.ring.bRingFrame = true;  // not saved
    c.bAlarm = true;
    c.nAlarmType = 1;
    c.sAlarmText1 = QStringLiteral("a1");
    c.sAlarmText2 = QStringLiteral("a2");
    c.sAlarmText3 = QStringLiteral("a3");
    c.sAlarmText4 = QStringLiteral("a4");
    // The source and monitor addresses repeat the texts set above: LW10 is the monitor word, LW20
    // the minimum and LW22 the maximum. The alarm addresses use numbers of their own, 30 and 32,
    // so a mix-up between the pairs shows.
    c.addrAlarmMin = internalAddr("LW", 30);
    c.addrAlarmMax = internalAddr("LW", 32);
    c.addrMonitor = internalAddr("LW", 10);
    c.addrSourceMax = internalAddr("LW", 22);
    c.addrSourceMin = internalAddr("LW", 20);
    c.nStartAngle = 5;
    // These differ from the values of a new record (span 360, alpha 255, frame shown), so a field
    // that is skipped on reading does not pass as a restored one.
    c.nSpanAngle = 90;
    c.nAlpha = 128;
    c.bShowFrame = false;
    c.bBipolar = true;
    c.sMiddleValue = QStringLiteral("50");
    c.dMiddleValue = 50;
    return c;
}

// Fills the meter record. The limits stand in it twice, as text and as number (-1.5 and 99.5), and
// both forms are kept in step here.
ChartMeterPara fullMeter()
{
    ChartMeterPara m;
    m.nSpare1 = 1;
    m.nDirection = 7;
    m.sMonitorAddr = QStringLiteral("LW40");
    m.nDataType = 6;
    m.nSpare2 = 2;
    m.nRangeType = 1;
    m.sMin = QStringLiteral("-1.5");
    m.sMax = QStringLiteral("99.5");
    m.bSpare1 = m.bSpare2 = m.bSpare3 = true;
    m.dMin = -1.5;
    m.dMax = 99.5;
    m.sPointerColor = QStringLiteral("255+0+0");
    m.sBackColor = QStringLiteral("0+255+0");
    m.sScaleColor = QStringLiteral("0+0+255");
    m.nMainScale = 5;
    m.nSpare3 = 33; // not saved
    m.nSubScale = 3;
    m.dMainScaleLength = 6.25;
    m.bShowSubScale = m.bShowScaleValue = true;
    m.nTransparent = 1;
    m.nPointerType = 2;
    m.nSpare4 = 44; // not saved
    m.nCircleStart = 315;
    m.nCircleSpan = 270;
    m.nScaleStart = 45;
    m.nScaleSpan = 270;
    m.bAlarm = true;
    // Has to lie between 5 and 100; a size outside that range comes back as 8 and the byte
    // comparison after a round trip would fail.
    m.nFontSize = 14;
    m.sAlarmText1 = QStringLiteral("m1");
    m.sAlarmText2 = QStringLiteral("m2");
    m.sAlarmText3 = QStringLiteral("m3");
    m.sAlarmText4 = QStringLiteral("m4");
    m.addrAlarmMin = internalAddr("LW", 50);
    m.addrAlarmMax = internalAddr("LW", 52);
    m.addrMonitor = internalAddr("LW", 40);
    m.addrSourceMax = internalAddr("LW", 44);
    m.addrSourceMin = internalAddr("LW", 42);
    m.nShape = 3;
    return m;
}

// Fills the ring record. The fields that are not saved get values too, because the same record
// serves two tests: after a round trip nSpare2 has to be 0, while a copy has to keep its 9.
ChartDonutPara fullRing()
{
    ChartDonutPara d;
    d.nSpare1 = 1;
    d.nLineType = 2;
    d.nLineWidth = 5;
    d.nRingWidth = 6;
    d.nRadius = 30;
    d.nSpanAngle = 270;
    d.nAlpha = 200;
    d.nSpare2 = 9;              // not saved
    d.nStartAngle = 45;
    d.bFullRing = true;
    d.lineColor = QColor(10, 20, 30);
    d.frontColor = QColor(1, 1, 1); // not saved
    d.backColor = QColor(2, 2, 2);  // not saved
    d.dMin = -10;
    d.dMax = 1000;
    d.sMonitorAddr = QStringLiteral("LW60");
    d.nDataType = 2;
    d.addrMonitor = internalAddr("LW", 60);
    d.nSpare3 = d.nSpare4 = d.nSpare5 = d.nSpare6 = 7; // not saved
    return d;
}

// The bytes an item of the given type writes after its base part.
QByteArray recordBytes(ChartItem &item)
{
    // Saves the whole item first, then its base part alone; what follows the length of the base
    // part is the chart's own record.
    const QByteArray all = saved(item);
    QByteArray head;
    {
        TvnDataStream out(&head, QIODevice::WriteOnly);
        // The qualified call bypasses the virtual dispatch, so only the base part is written. A
        // plain save() would write the chart record as well and leave nothing to return.
        static_cast<QVisableItem &>(item).QVisableItem::save(out);
    }
    return all.mid(head.size());
}

} // namespace

TEST(ChartItem, KindAndTypeName)
{
    ChartItem item;
    EXPECT_EQ(item.getItemKind(), 11);
    // A chart reports the type of an item group, so type() does not tell it from a plain group;
    // the item kind of 11 does.
    EXPECT_EQ(item.type(), int(ItemGroupType));
    g_bEnglish = 0;
    EXPECT_EQ(item.getItemName(), QStringLiteral("图表"));
    g_bEnglish = 1;
    EXPECT_EQ(item.getItemName(), QStringLiteral("Chart"));
    // The flag is global and outlives the test, so later tests in the same process would otherwise
    // get the English texts.
    g_bEnglish = 0;
}

TEST(ChartItem, NewRecordsHoldTheirDefaults)
{
    ChartItem item;
    // Type 0 is the bar graph, so an item that nobody has given a type acts as a bar.
    EXPECT_EQ(item.m_nChartType, 0);
    EXPECT_FALSE(item.m_bJustLoaded);
    EXPECT_EQ(item.m_commonPara.nSpanAngle, 360);
    EXPECT_EQ(item.m_commonPara.nAlpha, 255);
    EXPECT_TRUE(item.m_commonPara.bShowFrame);
    // An address that was never set reads LB0, not an empty text. Later tests use this to show
    // that a record was left alone.
    EXPECT_EQ(item.m_commonPara.addrMonitor.sText, QStringLiteral("LB0"));
    EXPECT_EQ(item.m_meterPara.addrSourceMin.sText, QStringLiteral("LB0"));
    EXPECT_EQ(item.m_donutPara.addrMonitor.sText, QStringLiteral("LB0"));
    EXPECT_FALSE(item.m_donutPara.lineColor.isValid());
}

TEST(ChartItem, EachChartTypeComesBackWithEverySavedField)
{
    SwitchFake fake;
    // Bar graph.
    {
        std::unique_ptr<ChartItem> bar(makeBar());
        bar->setCommonPara(fullBar());
        bar->m_security.touchEnabled = true;
        const QByteArray bytes = saved(*bar);
        std::unique_ptr<ChartItem> back = reread(bytes);
        ASSERT_TRUE(back);
        // Set by reading only: a new item and a copy have it false. A meter's first picture change
        // depends on it.
        EXPECT_TRUE(back->m_bJustLoaded);
        EXPECT_EQ(back->m_nChartType, 0);
        // Saving the read item again must give the same bytes. This covers the fields in the
        // stream without naming them; the checks below make sure that the values also landed in
        // the right members.
        EXPECT_EQ(saved(*back), bytes);
        const ChartCommonPara &c = back->m_commonPara;
        EXPECT_EQ(c.addrSourceMin.sText, QStringLiteral("LW20"));
        EXPECT_EQ(c.dShowMax, 250.25);
        EXPECT_EQ(c.ring.ptRingPos2, QPoint(25, 26));
        EXPECT_EQ(c.ring.nCenterCircleSize, 9);
        EXPECT_EQ(c.dMiddleValue, 50.0);
        EXPECT_TRUE(back->m_security.touchEnabled);
        // Not saved, so read as a new chart has them.
        EXPECT_EQ(c.ring.nRingAlpha, 0);
        EXPECT_FALSE(c.ring.bRingFrame);
        // The other two records are not in the stream.
        EXPECT_EQ(back->m_meterPara.sPointerColor, QString());
        EXPECT_EQ(back->childItems().size(), bar->childItems().size());
    }
    // Meter.
    {
        std::unique_ptr<ChartItem> meter(makeMeter());
        meter->setMeterPara(fullMeter());
        const QByteArray bytes = saved(*meter);
        std::unique_ptr<ChartItem> back = reread(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(saved(*back), bytes);
        const ChartMeterPara &m = back->m_meterPara;
        EXPECT_EQ(m.nFontSize, 14);
        EXPECT_EQ(m.nShape, 3);
        EXPECT_EQ(m.addrSourceMax.sText, QStringLiteral("LW44"));
        // fullMeter had set 33 and 44 in these two spares, so the zeros show that they were not
        // carried by the stream.
        EXPECT_EQ(m.nSpare3, 0);
        EXPECT_EQ(m.nSpare4, 0);
    }
    // Ring.
    {
        std::unique_ptr<ChartItem> ring(makeRing(true));
        ring->setDonutPara(fullRing());
        const QByteArray bytes = saved(*ring);
        std::unique_ptr<ChartItem> back = reread(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(saved(*back), bytes);
        const ChartDonutPara &d = back->m_donutPara;
        EXPECT_EQ(d.lineColor, QColor(10, 20, 30));
        EXPECT_EQ(d.nRingWidth, 6);
        EXPECT_TRUE(d.bFullRing);
        EXPECT_EQ(d.nSpare2, 0);
        // Not in the record: the pattern colours come back from the ring's shape part.
        auto *shape = dynamic_cast<QElipseItem *>(back->childItems().value(0));
        ASSERT_TRUE(shape);
        // makeRing gives the shape no front colour, so the record is compared with whatever the
        // shape holds and not with a fixed colour.
        EXPECT_EQ(d.frontColor, shape->getFrontColor());
        // White is what makeRing painted the shape with; the (2,2,2) that fullRing put into the
        // record is lost on saving.
        EXPECT_EQ(d.backColor, QColor(255, 255, 255));
        EXPECT_EQ(d.nSpare6, 0);
    }
}

// The round trip alone would still pass if save and load changed their order together, and
// existing projects would then be misread. This test therefore fixes the order from outside.
TEST(ChartItem, TheRecordFollowsTheBasePartInItsOrder)
{
    SwitchFake fake;
    std::unique_ptr<ChartItem> ring(makeRing(false));
    ring->setDonutPara(fullRing());
    QByteArray expected;
    {
        const ChartDonutPara d = fullRing();
        TvnDataStream out(&expected, QIODevice::WriteOnly);
        // Written field by field in the stored order, starting with the chart type, 3 for a ring.
        // The casts fix the width at four bytes, whatever type the member has.
        out << qint32(3) << qint32(d.nSpare1) << d.sMonitorAddr << d.nDataType << qint32(d.nAlpha)
            << qint32(d.nLineType) << qint32(d.nLineWidth) << qint32(d.nRadius) << qint32(d.nSpanAngle)
            << qint32(d.nStartAngle) << d.lineColor << d.addrMonitor << d.bFullRing << d.dMin << d.dMax
            << qint32(d.nRingWidth);
    }
    EXPECT_EQ(recordBytes(*ring), expected);

    std::unique_ptr<ChartItem> meter(makeMeter());
    meter->setMeterPara(fullMeter());
    // For the meter only the first four values are read back: type 2, spare 1, direction 7 and the
    // monitor text.
    const QByteArray m = recordBytes(*meter);
    TvnDataStream in(m);
    qint32 type = 0, spare = 0, direction = 0;
    QString monitor;
    in >> type >> spare >> direction >> monitor;
    EXPECT_EQ(type, 2);
    EXPECT_EQ(spare, 1);
    EXPECT_EQ(direction, 7);
    EXPECT_EQ(monitor, QStringLiteral("LW40"));
}

TEST(ChartItem, ARingInAnOldProjectIsReadWithoutItsRecord)
{
    SwitchFake fake;
    // Set before the first save, since both writing and reading look at the project version. 111
    // lies just below the 112 from which a ring lists its monitor word.
    fake.version = 111;
    std::unique_ptr<ChartItem> ring(makeRing(true));
    ring->setDonutPara(fullRing());
    const QByteArray old = saved(*ring);
    EXPECT_EQ(recordBytes(*ring).size(), 4); // the chart type alone
    std::unique_ptr<ChartItem> back = reread(old);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_nChartType, 3);
    // fullRing had set a width of 5; with no record in the stream the new item keeps its initial
    // 0.
    EXPECT_EQ(back->m_donutPara.nLineWidth, 0);
    EXPECT_EQ(back->m_donutPara.addrMonitor.sText, QStringLiteral("LB0"));
    // Below 112 a ring lists no word of its own, only the security addresses switched on.
    back->m_security.showEnabled = true;
    back->m_security.showMode = ByBit;
    QVector<AddrUse> uses = back->addrList();
    ASSERT_EQ(uses.size(), 1);
    // The entry points at the address inside the item and is no copy, so the list must not be used
    // after the item is gone.
    EXPECT_EQ(uses.at(0).addr, &back->m_security.showAddr);
    // The item stays the same and only the version changes: addrList works out its entries anew on
    // each call.
    fake.version = 112;
    uses = back->addrList();
    ASSERT_EQ(uses.size(), 2);
    // The chart's own word comes first and the security address after it.
    EXPECT_EQ(uses.at(0).addr, &back->m_donutPara.addrMonitor);
    EXPECT_EQ(uses.at(1).addr, &back->m_security.showAddr);
}

// Both limits are inclusive: 5 and 100 are kept, while 4, 101 and 0 become 8.
TEST(ChartItem, MeterLabelSizesOutsideFiveToHundredAreReadAsEight)
{
    SwitchFake fake;
    const struct {
        qint16 stored, read;
    } cases[] = {{4, 8}, {5, 5}, {100, 100}, {101, 8}, {0, 8}};
    for (const auto &c : cases) {
        std::unique_ptr<ChartItem> meter(makeMeter());
        ChartMeterPara m = fullMeter();
        m.nFontSize = c.stored;
        meter->setMeterPara(m);
        std::unique_ptr<ChartItem> back = reread(saved(*meter));
        ASSERT_TRUE(back) << c.stored;
        EXPECT_EQ(back->m_meterPara.nFontSize, c.read) << c.stored;
        EXPECT_EQ(back->m_meterPara.nShape, 3) << c.stored; // the fields after it still line up
    }
}

TEST(ChartItem, AChartOfTypeOneIsItsTypeAlone)
{
    SwitchFake fake;
    // Starts from a bar with a full record, so the test shows that the type decides what is
    // written and not what the records hold.
    std::unique_ptr<ChartItem> item(makeBar());
    item->setCommonPara(fullBar());
    item->m_nChartType = 1;
    // Four bytes are the chart type as one qint32, with no record behind it.
    EXPECT_EQ(recordBytes(*item).size(), 4);
    std::unique_ptr<ChartItem> back = reread(saved(*item));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_nChartType, 1);
    EXPECT_EQ(back->m_commonPara.sMonitorAddr, QString());
    EXPECT_TRUE(back->getAddrs().isEmpty());
    // Type 1 has no active record, so the given address is dropped and the bar record keeps its
    // LB0.
    back->setAddrs({internalAddr("LW", 5)});
    EXPECT_EQ(back->m_commonPara.addrMonitor.sText, QStringLiteral("LB0"));
    back->m_security.showEnabled = true;
    back->m_security.showMode = ByBit;
    const QVector<AddrUse> uses = back->addrList();
    ASSERT_EQ(uses.size(), 1);
    EXPECT_EQ(uses.at(0).addr, &back->m_security.showAddr);
}

TEST(ChartItem, AddressUseListsByChartType)
{
    // The texts are chosen when addrList runs, so the language has to be set before the calls.
    g_bEnglish = 1;
    struct Case {
        const char *name;
        int type;
        int rangeType;
        int alarmType;
        QStringList texts;
    };
    const QString monitor = QStringLiteral("Chart monitoring word address");
    const QString min = QStringLiteral("The chart source range minimum address");
    // Texts are compared letter by letter, and the maximum is worded differently by type: "chart
    // source range max address" for a bar, "The chart source range Max address" for a meter.
    const Case cases[] = {
        {"bar, constants", 0, 0, 0, {monitor}},
        {"bar, range and alarm addresses", 0, 1, 1,
         {monitor, min, QStringLiteral("chart source range max address"), QStringLiteral("Chart alarm the minimum address"),
          QStringLiteral("Chart alarm the Max address")}},
        {"bar, alarm addresses", 0, 0, 1,
         {monitor, QStringLiteral("Chart alarm the minimum address"), QStringLiteral("Chart alarm the Max address")}},
        {"meter, constants", 2, 0, 0, {monitor}},
        {"meter, range addresses", 2, 1, 1, {monitor, min, QStringLiteral("The chart source range Max address")}},
        {"ring", 3, 1, 1, {monitor}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ChartItem item;
        item.m_nChartType = c.type;
        // The range and alarm switches are set in the bar record for each case, whatever its type.
        // The meter and ring rows thus show that a type does not pick up addresses from a record
        // that is not its own.
        item.m_commonPara.nRangeType = qint16(c.rangeType);
        item.m_commonPara.nAlarmType = qint16(c.alarmType);
        item.m_meterPara.nRangeType = qint16(c.rangeType);
        item.m_security.touchEnabled = true;
        item.m_security.touchMode = ByBit;
        const QVector<AddrUse> uses = item.addrList();
        // One more than the chart's texts, for the touch address switched on above. A bar with
        // range and alarm addresses gives 5 + 1 = 6.
        ASSERT_EQ(uses.size(), c.texts.size() + 1);
        for (int i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(uses.at(i).text, c.texts.at(i)) << i;
            EXPECT_EQ(uses.at(i).kind, 1) << i;
        }
        EXPECT_EQ(uses.last().addr, &item.m_security.touchAddr);
        // The call also leaves its result in m_addrUses.
        EXPECT_EQ(item.m_addrUses.size(), uses.size());
    }
    // A second bar without any security address, to check which member each entry points at: the
    // monitor word, then minimum before maximum for the source range and for the alarm.
    ChartItem bar;
    bar.m_commonPara.nRangeType = 1;
    bar.m_commonPara.nAlarmType = 1;
    const QVector<AddrUse> uses = bar.addrList();
    ASSERT_EQ(uses.size(), 5);
    EXPECT_EQ(uses.at(0).addr, &bar.m_commonPara.addrMonitor);
    EXPECT_EQ(uses.at(1).addr, &bar.m_commonPara.addrSourceMin);
    EXPECT_EQ(uses.at(2).addr, &bar.m_commonPara.addrSourceMax);
    EXPECT_EQ(uses.at(3).addr, &bar.m_commonPara.addrAlarmMin);
    EXPECT_EQ(uses.at(4).addr, &bar.m_commonPara.addrAlarmMax);
    g_bEnglish = 0;
    EXPECT_EQ(bar.addrList().at(0).text, QStringLiteral("图表监控字地址"));
}

TEST(ChartItem, AddressesGivenAndTakenAreTheActiveMonitorWord)
{
    ChartItem item;
    item.m_nChartType = ChartItem::Meter;
    item.m_meterPara.addrMonitor = internalAddr("LW", 3);
    ASSERT_EQ(item.getAddrs().size(), 1);
    EXPECT_EQ(item.getAddrs().at(0).sText, QStringLiteral("LW3"));
    // An empty list changes nothing; the monitor word stays LW3.
    item.setAddrs({});
    EXPECT_EQ(item.m_meterPara.addrMonitor.sText, QStringLiteral("LW3"));
    // Only the first address is taken, so LW8 is set and LW9 is ignored. The text form
    // sMonitorAddr follows the address, and the record of another chart type stays untouched.
    item.setAddrs({internalAddr("LW", 8), internalAddr("LW", 9)});
    EXPECT_EQ(item.m_meterPara.addrMonitor.sText, QStringLiteral("LW8"));
    EXPECT_EQ(item.m_meterPara.sMonitorAddr, QStringLiteral("LW8"));
    EXPECT_EQ(item.m_commonPara.addrMonitor.sText, QStringLiteral("LB0"));
    item.m_nChartType = ChartItem::Ring;
    item.setAddrs({internalAddr("LW", 12)});
    EXPECT_EQ(item.m_donutPara.sMonitorAddr, QStringLiteral("LW12"));
}

TEST(ChartItem, ACopyTakesTheWholeRecordsAndTheParts)
{
    std::unique_ptr<ChartItem> ring(makeRing(false));
    ring->setDonutPara(fullRing());
    // The records of the inactive types are filled as well, because a copy takes all three,
    // whereas the stream holds only the one that belongs to the type.
    ring->setCommonPara(fullBar());
    ring->setMeterPara(fullMeter());
    ring->setData(ItemNameKey, QStringLiteral("Chart_7"));
    ring->setData(ItemTagKey, 5);
    ring->m_security.notifyEnabled = true;
    ring->m_itemId = 42;
    // Clone returns a new item through a base pointer; the caller owns it, hence the cast into a
    // unique_ptr.
    std::unique_ptr<ChartItem> copy(static_cast<ChartItem *>(ring->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nChartType, 3);
    EXPECT_EQ(copy->m_donutPara.frontColor, QColor(1, 1, 1)); // not saved, but copied
    EXPECT_EQ(copy->m_donutPara.nSpare2, 9);
    EXPECT_EQ(copy->m_commonPara.ring.nRingAlpha, 77);
    EXPECT_EQ(copy->m_meterPara.nSpare4, 44);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("Chart_7"));
    EXPECT_EQ(copy->data(ItemTagKey).toInt(), 5);
    EXPECT_TRUE(copy->m_security.notifyEnabled);
    EXPECT_EQ(copy->m_itemId, 42);
    // A copy does not count as loaded.
    EXPECT_FALSE(copy->m_bJustLoaded);
    ASSERT_EQ(copy->childItems().size(), 1);
    EXPECT_EQ(copy->childItems().at(0)->data(ItemNameKey).toString(), QStringLiteral("mDonut"));
    // The parts of the copy cannot be selected by themselves, so a selection can only take the
    // chart as a whole.
    EXPECT_FALSE(copy->childItems().at(0)->flags() & QGraphicsItem::ItemIsSelectable);

    std::unique_ptr<ChartItem> meter(makeMeter());
    std::unique_ptr<ChartItem> meterCopy(static_cast<ChartItem *>(meter->Clone()));
    ASSERT_TRUE(meterCopy);
    EXPECT_EQ(meterCopy->childItems().size(), 2); // the dial and the inner group

    ChartItem empty;
    // A chart without child shapes gives no copy but a null pointer, so code that clones charts
    // has to check the result.
    EXPECT_EQ(empty.Clone(), nullptr);
}

TEST(ChartItem, ChartsAreMadeByTheProjectReaderAlsoInsideAGroup)
{
    SwitchFake fake;
    auto *group = new QItemGroup;
    ChartItem *bar = makeBar();
    bar->setCommonPara(fullBar());
    // From here the group owns the bar, and deleting the group at the end deletes both.
    group->addToGroup(bar);
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        group->save(out);
    }
    QItemGroup back;
    TvnDataStream in(bytes);
    back.load(in);
    // Ok means that the reader did not run past the end of the bytes.
    EXPECT_EQ(in.status(), QDataStream::Ok);
    ASSERT_EQ(back.childItems().size(), 1);
    auto *chart = dynamic_cast<ChartItem *>(back.childItems().at(0));
    // The cast succeeds only if the reader made a real ChartItem for the child; a plain group in
    // its place would give null.
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->m_commonPara.sSourceMax, QStringLiteral("LW22"));
    delete group;
}

// --- Picture states --------------------------------------------------------------------------

namespace {

// Finds the value rectangle among the direct children by its name, and returns null if there is
// none. A second one makes the test fail, so each use also checks that a redraw has replaced the
// old rectangle.
QGraphicsItem *showRect(ChartItem &item)
{
    QGraphicsItem *found = nullptr;
    for (QGraphicsItem *child : item.childItems())
        if (child->data(ItemNameKey).toString() == QLatin1String("mShowRect")) {
            EXPECT_EQ(found, nullptr) << "a second value rectangle";
            found = child;
        }
    return found;
}

// Looks two levels down: the pointer parts are not children of the chart but of a group inside it.
// The match is on part of the name and case-sensitive, so it takes both "mPointerBase" and
// "Pointer".
QList<QGraphicsItem *> pointers(ChartItem &item)
{
    QList<QGraphicsItem *> list;
    for (QGraphicsItem *child : item.childItems())
        if (child->type() == ItemGroupType)
            for (QGraphicsItem *part : child->childItems())
                if (part->data(ItemNameKey).toString().contains(QLatin1String("Pointer")))
                    list << part;
    return list;
}

} // namespace

TEST(ChartItemLook, TheHalfBarFollowsTheDirection)
{
    // The bar covers 100 by 40 from (10,10), so half of it is 50 wide or 20 high. Direction 3
    // fills the right half (x = 10 + 50 = 60), 4 the left, 5 the lower (y = 10 + 20 = 30) and 6
    // the upper; 9 gives the same as 5.
    const struct {
        int direction;
        QRectF expected;
    } cases[] = {{3, {60, 10, 50, 40}}, {4, {10, 10, 50, 40}}, {5, {10, 30, 100, 20}},
                 {6, {10, 10, 100, 20}}, {9, {10, 30, 100, 20}}};
    for (const auto &c : cases) {
        QGraphicsScene scene;
        ChartItem *bar = makeBar(QRectF(0, 0, 100, 40));
        // The scene takes ownership of the bar and deletes it at the end of each round.
        scene.addItem(bar);
        bar->setPos(10, 10);
        // Setting the member moves nothing by itself; the changeItem call below draws the value
        // rectangle for the new direction.
        bar->m_commonPara.nDirection = c.direction;
        bar->changeItem(0, 0);
        QGraphicsItem *value = showRect(*bar);
        ASSERT_TRUE(value) << c.direction;
        EXPECT_EQ(value->sceneBoundingRect(), c.expected) << c.direction;
        // Above the frame, which makeBar put at 1; with a lower value the frame would cover the
        // bar.
        EXPECT_EQ(value->zValue(), 2.0);
        auto *rect = static_cast<QRectItem *>(value);
        EXPECT_EQ(rect->getBackColor(), QColor(255, 0, 0));
        EXPECT_EQ(rect->getLineType(), 0);
        EXPECT_EQ(rect->getPattern(), 1);
        // Exchanging the value rectangle must not move or resize the chart itself.
        EXPECT_EQ(bar->sceneBoundingRect(), QRectF(10, 10, 100, 40));
    }
}

TEST(ChartItemLook, TheCompilersRequestsGiveEmptyFullAndHalfBars)
{
    QGraphicsScene scene;
    ChartItem *bar = makeBar(QRectF(0, 0, 80, 30));
    scene.addItem(bar);
    bar->setPos(5, 7);
    // State 0 is the empty bar: the value rectangle that makeBar added is taken out and the frame
    // alone remains.
    bar->changePicture(0, 0);
    EXPECT_EQ(showRect(*bar), nullptr);
    EXPECT_EQ(bar->childItems().size(), 1);
    bar->changePicture(0, 0); // nothing left to take out
    EXPECT_EQ(bar->childItems().size(), 1);
    // State 1 fills the frame: the value rectangle covers the whole 80 by 30.
    bar->changePicture(1, 0);
    ASSERT_TRUE(showRect(*bar));
    EXPECT_EQ(showRect(*bar)->sceneBoundingRect(), QRectF(5, 7, 80, 30));
    // State 2 leaves the children as they are, here the frame and the full bar.
    bar->changePicture(2, 0);
    EXPECT_EQ(bar->childItems().size(), 2);
    bar->changeItem(7, 0); // any state: the half bar again
    ASSERT_TRUE(showRect(*bar));
    // The half bar has replaced the full one: for direction 5 it is the lower half, 30 / 2 = 15
    // high and starting at 7 + 15 = 22.
    EXPECT_EQ(showRect(*bar)->sceneBoundingRect(), QRectF(5, 22, 80, 15));
    // The chart, its frame and one value rectangle. The ones taken out earlier must have left the
    // scene too, and not only the group.
    EXPECT_EQ(scene.items().size(), 3);

    // State 1 on a bar that still has its half bar puts a full one on top.
    bar->changePicture(1, 0);
    // Counted here by hand, because showRect reports a second value rectangle as a failure and
    // this case expects two.
    int bars = 0;
    for (QGraphicsItem *child : bar->childItems())
        bars += child->data(ItemNameKey).toString() == QLatin1String("mShowRect");
    EXPECT_EQ(bars, 2);
}

TEST(ChartItemLook, AJustLoadedMeterKeepsItsPointerUntilItsFirstPicture)
{
    SwitchFake fake;
    std::unique_ptr<ChartItem> built(makeMeter());
    // Only an item that came from a stream has m_bJustLoaded set, so the meter is saved and read
    // back first.
    std::unique_ptr<ChartItem> meter = reread(saved(*built));
    ASSERT_TRUE(meter);
    // The list can be kept through the whole test because the states only hide and show these
    // parts and do not replace them.
    const QList<QGraphicsItem *> parts = pointers(*meter);
    ASSERT_EQ(parts.size(), 2); // the hub "mPointerBase" and the "Pointer"
    // State 0 would hide the pointer, but on a just loaded meter this call has no visible effect.
    meter->changeItem(0, 0);
    for (QGraphicsItem *p : parts)
        EXPECT_TRUE(p->isVisible());
    // The first changePicture does hide it, and from then on changeItem works too: the same
    // changeItem(0, 0) that did nothing above hides the pointer further down.
    meter->changePicture(0, 0);
    for (QGraphicsItem *p : parts)
        EXPECT_FALSE(p->isVisible());
    meter->changeItem(1, 0);
    for (QGraphicsItem *p : parts)
        EXPECT_TRUE(p->isVisible());
    meter->changeItem(0, 0);
    for (QGraphicsItem *p : parts)
        EXPECT_FALSE(p->isVisible());
    meter->changeItem(5, 0); // other states change nothing
    for (QGraphicsItem *p : parts)
        EXPECT_FALSE(p->isVisible());
    // The dial itself is never hidden.
    for (QGraphicsItem *child : meter->childItems())
        EXPECT_TRUE(child->isVisible());
}

// bFullRing decides: state 0 hides an arc, while a whole ring stays visible.
TEST(ChartItemLook, AnArcRingHidesInStateZeroAWholeRingNever)
{
    std::unique_ptr<ChartItem> arc(makeRing(false));
    std::unique_ptr<ChartItem> whole(makeRing(true));
    QGraphicsItem *arcPart = arc->childItems().at(0);
    arc->changePicture(0, 0);
    whole->changePicture(0, 0);
    EXPECT_FALSE(arc->isVisible());
    // The chart goes as a whole: its part keeps its own visibility, which the project stores.
    EXPECT_TRUE(arcPart->isVisibleTo(arc.get()));
    EXPECT_TRUE(whole->isVisible());
    EXPECT_TRUE(whole->childItems().at(0)->isVisible());
    // A state other than 0 shows the hidden arc again.
    arc->changePicture(3, 0);
    EXPECT_TRUE(arc->isVisible());
    EXPECT_TRUE(arcPart->isVisibleTo(arc.get()));
    // Only changePicture hides an arc; changeItem with the same state leaves it visible.
    arc->changeItem(0, 0);
    EXPECT_TRUE(arc->isVisible());

    std::unique_ptr<ChartItem> other(makeBar());
    // With type 1 neither call touches the shapes, so the frame and the value rectangle from
    // makeBar are both still there.
    other->m_nChartType = 1;
    other->changePicture(0, 0);
    other->changeItem(0, 0);
    EXPECT_EQ(other->childItems().size(), 2);
}
