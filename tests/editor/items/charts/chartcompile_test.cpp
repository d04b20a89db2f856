// The chart's compiled record per chart type, read back byte by byte from the record file it
// appends to.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTemporaryDir>

#include "chartfixture.h"
#include "compiledrecord.h"
#include "itemtypeid.h"
#include "qitemgroup.h"
#include "qlineitem.h"

namespace {

// Gives each test its own temporary folder, record file path, fake context and scene. A test puts
// a chart into the scene with placed(), compiles it with compile() and checks the returned bytes
// at fixed offsets.
class ChartCompile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
        // Entry 2 belongs to the item number that compile() passes. The bar test finds these two
        // values again at offsets 12 and 16.
        fake.context.m_nItemPicOffset[2] = 1024;
        fake.context.m_nItemPicSize[2] = 9600;
    }

    // The scene takes ownership of the item, so tests never delete what they place.
    template <typename T>
    T *placed(T *item, const QPointF &at = QPointF())
    {
        scene.addItem(item);
        item->setPos(at);
        return item;
    }

    // Compiles the item as item 2 of its screen; an empty record when nothing was written.
    Record compile(ChartItem *item)
    {
        // Charts append to the file, so a record left from an earlier call would make it 1280
        // bytes instead of 640 and put the old record first.
        QFile::remove(fake.recordPath);
        fake.ok = true;
        item->compile(0, nullptr, 2);
        QFile file(fake.recordPath);
        // Tests that assert a size of 640 stop here cleanly, before they read offsets an empty
        // record doesn't have.
        if (!file.open(QIODevice::ReadOnly))
            return Record{};
        Record r{file.readAll()};
        EXPECT_EQ(r.b.size(), ChartItem::kRecordSize);
        // No chart type writes beyond offset 304. The bar comes closest: its last address starts
        // at 268 and takes 36 bytes, which ends exactly there.
        EXPECT_TRUE(r.zero(304, 640));
        return r;
    }

    QTemporaryDir dir;
    SwitchFake fake;
    // Declared after the fake and so destroyed before it: the scene deletes its charts while the
    // fake still exists.
    QGraphicsScene scene;
};

} // namespace

TEST_F(ChartCompile, BarGraphRecord)
{
    // The two coordinates lie on either side of a half: 10.5 is written as 11 and 20.49 as 20.
    ChartItem *bar = placed(makeBar(QRectF(0, 0, 200, 30)), QPointF(10.5, 20.49));
    ChartCommonPara c = bar->m_commonPara;
    c.bBipolar = true;
    c.nDataType = 3;
    c.nRangeType = 1;
    c.nDirection = 0x10004; // only the low half reaches the record
    c.dMiddleValue = 12.5;
    c.dShowMin = -20;
    c.dShowMax = 180.5;
    c.addrMonitor = internalAddr("LW", 10);
    c.addrSourceMax = internalAddr("LW", 22);
    c.addrSourceMin = internalAddr("LW", 20);
    c.sSourceMin = QStringLiteral("7");   // kept, never compiled
    bar->setCommonPara(c);
    bar->m_security.notifyEnabled = true;
    bar->m_security.notifyAddr = internalAddr("LB", 3);
    const Record r = compile(bar);
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_TRUE(fake.ok);
    EXPECT_EQ(r.u8(0), 11);
    EXPECT_EQ(r.i16(4), 11);
    EXPECT_EQ(r.i16(6), 20);
    EXPECT_EQ(r.i16(8), 200);
    EXPECT_EQ(r.i16(10), 30);
    EXPECT_EQ(r.u32(12), 1024u);
    EXPECT_EQ(r.u32(16), 9600u);
    EXPECT_EQ(r.u8(22), 1);
    EXPECT_EQ(r.u8(88 + 5), 1);
    // Offset 160 holds the chart type: 0 for a bar, 2 for a meter, 3 for a ring. What follows it
    // is laid out differently for each type.
    EXPECT_EQ(r.i32(160), 0);
    EXPECT_EQ(r.u8(164), 1);
    EXPECT_EQ(r.u8(165), 0);
    EXPECT_EQ(r.u16(166), 3);
    EXPECT_EQ(r.u16(168), 1);
    EXPECT_EQ(r.i16(170), 4);
    EXPECT_EQ(r.f64(172), 12.5);
    EXPECT_EQ(r.f64(180), -20.0);
    EXPECT_EQ(r.f64(188), 180.5);
    r.expectAddr(196, 'W', 10, 0);
    // The address of the maximum comes before that of the minimum, the reverse of the two fixed
    // limits, where the minimum is at 180 and the maximum at 188.
    r.expectAddr(232, 'W', 22, 0);
    r.expectAddr(268, 'W', 20, 0);
    // The 32-bit type reads two words, also from the range addresses.
    EXPECT_EQ(bar->m_commonPara.addrMonitor.nLength, 2);
    EXPECT_EQ(bar->m_commonPara.addrSourceMax.nLength, 2);
    EXPECT_EQ(bar->m_commonPara.addrSourceMin.nLength, 2);
}

TEST_F(ChartCompile, AddressLengthsByDataType)
{
    // Each row gives the data type, the range type and the expected lengths of the monitor address
    // and of the two range addresses. Types 1, 3, 5 and 6 take two words, the others here one. In
    // the row {3, 0, 2, 5} the range type is 0, so the range addresses are left alone and keep
    // their preset 5.
    const struct {
        int dataType;
        int rangeType;
        int monitor;
        int range;
    } cases[] = {{0, 1, 1, 1}, {1, 1, 2, 2}, {2, 1, 1, 1}, {3, 0, 2, 5}, {4, 1, 1, 1}, {5, 1, 2, 2}, {6, 1, 2, 2}, {9, 1, 1, 1}};
    for (const auto &c : cases) {
        ChartItem *bar = placed(makeBar());
        bar->m_commonPara.nDataType = qint16(c.dataType);
        bar->m_commonPara.nRangeType = qint16(c.rangeType);
        // Compiling sets a length of 1 or 2 in these cases, so a 5 that is still there afterwards
        // shows that the field wasn't touched.
        bar->m_commonPara.addrSourceMax.nLength = 5;
        bar->m_commonPara.addrSourceMin.nLength = 5;
        compile(bar);
        EXPECT_EQ(bar->m_commonPara.addrMonitor.nLength, c.monitor) << c.dataType;
        EXPECT_EQ(bar->m_commonPara.addrSourceMax.nLength, c.range) << c.dataType;
        EXPECT_EQ(bar->m_commonPara.addrSourceMin.nLength, c.range) << c.dataType;

        // Meters and rings follow the same rule for the monitor address, but each keeps it in its
        // own parameter block.
        ChartItem *meter = placed(makeMeter());
        meter->m_meterPara.nDataType = qint16(c.dataType);
        compile(meter);
        EXPECT_EQ(meter->m_meterPara.addrMonitor.nLength, c.monitor) << c.dataType;

        ChartItem *ring = placed(makeRing(true));
        ring->m_donutPara.nDataType = qint16(c.dataType);
        compile(ring);
        EXPECT_EQ(ring->m_donutPara.addrMonitor.nLength, c.monitor) << c.dataType;
    }
}

TEST_F(ChartCompile, HeadGeometryIsRoundedAndAtLeastOnePixel)
{
    ChartItem *bar = placed(makeBar(QRectF(0, 0, 0.3, 40)), QPointF(-3.7, 10));
    const Record r = compile(bar);
    // A negative position moves toward zero: -3.7 becomes -3, as it does when a half is added and
    // the fraction cut off (-3.2 to -3). Rounding to the nearest number would give -4.
    EXPECT_EQ(r.i16(4), -3);
    EXPECT_EQ(r.i16(6), 10);
    // A width of 0.3 would round to 0 and is raised to 1.
    EXPECT_EQ(r.i16(8), 1);
    EXPECT_EQ(r.i16(10), 40);
}

TEST_F(ChartCompile, MeterRecord)
{
    ChartItem *meter = placed(makeMeter(halfDialFigure()), QPointF(100, 40));
    meter->m_meterPara.nDataType = 2;
    meter->m_meterPara.sPointerColor = QStringLiteral("255+0+0");
    meter->m_meterPara.sBackColor = QStringLiteral("0+128+0");
    meter->m_meterPara.sScaleColor = QStringLiteral("1+2");
    meter->m_meterPara.addrMonitor = internalAddr("LW", 40);
    meter->m_meterPara.nPointerType = 3;
    const Record r = compile(meter);
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.i32(160), 2);
    EXPECT_EQ(r.u16(164), 2);
    EXPECT_EQ(r.i32(168), 8);
    // Red is in the lowest byte, so 255+0+0 is stored as the bytes 255, 0, 0, 0. The green 128 of
    // the next colour therefore reads as 0x008000.
    EXPECT_EQ(r.u8(172), 255);
    EXPECT_EQ(r.u8(173), 0);
    EXPECT_EQ(r.u8(174), 0);
    EXPECT_EQ(r.u8(175), 0);
    EXPECT_EQ(r.u32(176), 0x008000u);
    EXPECT_EQ(r.u32(180), 0u); // a colour text of two parts is black
    EXPECT_EQ(r.i32(184), 3);
    EXPECT_EQ(r.i32(188), 0);
    EXPECT_EQ(r.f64(192), 0.0);
    EXPECT_EQ(r.f64(200), 100.0);
    // The dial's rectangle (0, 0, 60, 60) at (100, 40).
    EXPECT_EQ(r.f64(208), 30.0);
    // The centre is in scene coordinates: 100 + 30 = 130 across and 40 + 30 = 70 down. The 30
    // before it is half the dial's width.
    EXPECT_EQ(r.f64(216), 130.0);
    EXPECT_EQ(r.f64(224), 70.0);
    r.expectAddr(232, 'W', 40, 0);
    EXPECT_TRUE(r.zero(268, 304));
    EXPECT_EQ(meter->m_meterPara.addrMonitor.nLength, 1);
}

TEST_F(ChartCompile, AMeterWithoutItsDialUsesItsOwnRectangle)
{
    auto *meter = new ChartItem;
    meter->m_nChartType = ChartItem::Meter;
    auto *face = new QRectItem(QRectF(0, 0, 80, 40), nullptr);
    // The only child doesn't carry the dial's name, so the search for the dial finds nothing.
    face->setName(QStringLiteral("face"));
    meter->addToGroup(face);
    placed(meter, QPointF(20, 10));
    const Record r = compile(meter);
    // Half the width of 80, not half the height of 40. The centre is 20 + 40 = 60 and 10 + 20 =
    // 30.
    EXPECT_EQ(r.f64(208), 40.0);
    EXPECT_EQ(r.f64(216), 60.0);
    EXPECT_EQ(r.f64(224), 30.0);
}

TEST_F(ChartCompile, MainScaleLengthAndBarStyleGoBackIntoTheItem)
{
    ChartItem *meter = placed(makeMeter());
    const Record r = compile(meter);
    ASSERT_EQ(r.b.size(), 640);
    // The first main tick of the inner group, a radial line of six pixels.
    QGraphicsItem *tick = nullptr;
    // Looks one level down, in the parts of the child groups, and keeps the first match; the test
    // for a null tick stops later ones from replacing it.
    for (QGraphicsItem *child : meter->childItems())
        if (child->type() == ItemGroupType)
            for (QGraphicsItem *part : child->childItems())
                if (!tick && part->data(ItemNameKey).toString() == QLatin1String("MainLineScal0"))
                    tick = part;
    ASSERT_TRUE(tick);
    const QRectF box = tick->boundingRect();
    EXPECT_DOUBLE_EQ(meter->m_meterPara.dMainScaleLength,
                     std::sqrt(box.width() * box.width() + box.height() * box.height()));
    // Without this the comparison above would also hold for an empty box, where both sides are 0.
    EXPECT_GT(meter->m_meterPara.dMainScaleLength, 5.9);
    // A meter's length goes into its own block; the common block, which bars use, stays as it was.
    EXPECT_EQ(meter->m_commonPara.dMainScaleLength, 0.0);

    // A bar: the histogram kind turns into bar style 4; a scale line among its own children
    // ends the walk.
    ChartItem *bar = placed(makeBar());
    bar->m_commonPara.nShapeKind = 3;
    QPainterPath path;
    // The line is 5 long, with sides of 3 and 4. The expected length below is still worked out
    // from the rectangle the item reports, because that is what compile() measures.
    path.moveTo(0, 0);
    path.lineTo(3, 4);
    auto *line = new QLineItem(path, nullptr);
    line->setName(QStringLiteral("MainLineScal0"));
    bar->addToGroup(line);
    compile(bar);
    EXPECT_EQ(bar->m_commonPara.nBarStyle, 4);
    const QRectF lb = line->boundingRect();
    EXPECT_DOUBLE_EQ(bar->m_commonPara.dMainScaleLength, std::sqrt(lb.width() * lb.width() + lb.height() * lb.height()));

    ChartItem *plain = placed(makeBar());
    // With no scale line to measure, compiling keeps the stored 2.5 and doesn't reset it to 0.
    // Shape kind 1 likewise leaves the bar style at 0.
    plain->m_commonPara.dMainScaleLength = 2.5;
    plain->m_commonPara.nShapeKind = 1;
    compile(plain);
    EXPECT_EQ(plain->m_commonPara.nBarStyle, 0);
    EXPECT_EQ(plain->m_commonPara.dMainScaleLength, 2.5);
}

TEST_F(ChartCompile, RingRecordAndItsGrownHead)
{
    ChartItem *ring = placed(makeRing(false, QRectF(0, 0, 60, 60)), QPointF(10, 10));
    ring->m_donutPara.addrMonitor = internalAddr("LW", 60);
    ring->m_donutPara.nDataType = 1;
    Record r = compile(ring);
    ASSERT_EQ(r.b.size(), 640);
    // Line width index 4: the head grows by 5 on every side.
    EXPECT_EQ(r.i16(4), 5);
    EXPECT_EQ(r.i16(6), 5);
    // 60 + 2 * 5 = 70, and the corner moves from 10 to 10 - 5 = 5.
    EXPECT_EQ(r.i16(8), 70);
    EXPECT_EQ(r.i16(10), 70);
    EXPECT_EQ(r.i32(160), 3);
    EXPECT_EQ(r.u16(164), 1);
    // Blue fills the third byte, since red is the lowest.
    EXPECT_EQ(r.u32(168), 0xff0000u); // blue
    EXPECT_EQ(r.u32(172), 0u);
    EXPECT_EQ(r.i32(176), 4);
    EXPECT_EQ(r.i32(180), 3);
    EXPECT_EQ(r.i32(184), 270);
    EXPECT_EQ(r.i32(188), 255);
    EXPECT_EQ(r.i32(192), 90);
    EXPECT_EQ(r.u32(196), 0u);
    EXPECT_EQ(r.f64(200), 0.0);
    EXPECT_EQ(r.f64(208), 100.0);
    // The radius and centre come from the plain rectangle, not the grown head: 60 / 2 = 30, where
    // the head would give 35, and 10 + 30 = 40 for both coordinates.
    EXPECT_EQ(r.f64(216), 30.0);
    EXPECT_EQ(r.f64(224), 40.0);
    EXPECT_EQ(r.f64(232), 40.0);
    r.expectAddr(240, 'W', 60, 0);
    EXPECT_TRUE(r.zero(276, 304));
    EXPECT_EQ(ring->m_donutPara.addrMonitor.nLength, 2);

    // Three pixels from the left border there is no room: the plain rectangle.
    ring->setPos(3, 10);
    r = compile(ring);
    EXPECT_EQ(r.i16(4), 3);
    // Growing is all or nothing. Only the left side lacks room (3 - 5 = -2), yet the top stays at
    // 10 and the size at 60.
    EXPECT_EQ(r.i16(6), 10);
    EXPECT_EQ(r.i16(8), 60);
    EXPECT_EQ(r.u32(196), 0u);

}

// While the main window holds a project version of 110 or lower a ring compiles as its head and
// type alone: neither its word nor its length is touched. Above 110 the body is there.
TEST_F(ChartCompile, ARingAtVersionHundredTenOrLowerIsItsHeadAndType)
{
    ChartItem *ring = placed(makeRing(true, QRectF(0, 0, 60, 60)), QPointF(10, 10));
    ring->m_donutPara.addrMonitor = internalAddr("LW", 60);
    ring->m_donutPara.nDataType = 1;
    const struct {
        int version;
        bool body;
    } cases[] = {{109, false}, {110, false}, {111, true}, {114, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        fake.version = c.version;
        // One ring serves all the cases, and a pass that writes the body sets the length to 2.
        // Starting from 1 each time shows whether this pass changed it.
        ring->m_donutPara.addrMonitor.nLength = 1;
        const Record r = compile(ring);
        ASSERT_EQ(r.b.size(), 640);
        EXPECT_EQ(r.u8(0), 11);
        EXPECT_EQ(r.i16(4), 5); // the head still grows by the ring's line
        EXPECT_EQ(r.i32(160), 3);
        if (c.body) {
            EXPECT_EQ(r.u16(164), 1);
            // This ring was made with true and has 1 here; the one made with false in the test
            // before has 0.
            EXPECT_EQ(r.u32(196), 1u);
            r.expectAddr(240, 'W', 60, 0);
            EXPECT_EQ(ring->m_donutPara.addrMonitor.nLength, 2);
        } else {
            EXPECT_TRUE(r.zero(164, 640));
            EXPECT_EQ(ring->m_donutPara.addrMonitor.nLength, 1);
        }
    }
}

TEST_F(ChartCompile, AChartOfTypeOneIsItsHeadAndType)
{
    ChartItem *other = placed(makeBar());
    other->m_nChartType = 1;
    // The address is set so that the zero check means something: a body written for this type
    // would show up in it.
    other->m_commonPara.addrMonitor = internalAddr("LW", 10);
    const Record r = compile(other);
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.u8(0), 11);
    EXPECT_EQ(r.i32(160), 1);
    EXPECT_TRUE(r.zero(164, 640));
}

TEST_F(ChartCompile, RecordsAreAppendedOnePerChart)
{
    QFile::remove(fake.recordPath);
    ChartItem *bar = placed(makeBar());
    ChartItem *meter = placed(makeMeter());
    // Called directly, because the fixture's compile() removes the file first and would leave only
    // the last record.
    bar->compile(0, nullptr, 0);
    meter->compile(0, nullptr, 1);
    QFile file(fake.recordPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray both = file.readAll();
    ASSERT_EQ(both.size(), 1280);
    // The second record starts at 640 and is of type 2, the meter, so the records stand in the
    // order of the calls.
    EXPECT_EQ(Record{both.mid(640)}.i32(160), 2);
}

TEST_F(ChartCompile, ARecordThatCannotBeWrittenFailsTheCompile)
{
    // Opening a file for writing doesn't create missing folders, so the record file can't be
    // opened.
    fake.recordPath = dir.filePath("missing/folder/ControlPara.dat");
    ChartItem *bar = placed(makeBar());
    // Set to true first, so that the false below can only come from this compile.
    fake.ok = true;
    bar->compile(0, nullptr, 0);
    EXPECT_FALSE(fake.ok);
    ASSERT_FALSE(fake.messages.isEmpty());
    EXPECT_TRUE(fake.messages.last().contains(QLatin1String("ControlPara.dat")));
}

TEST_F(ChartCompile, PackedColours)
{
    EXPECT_EQ(ChartItem::packColor(QColor(255, 0, 0)), 0x0000ffu);
    // Alpha is dropped, so a fully transparent colour packs like an opaque one: 1 + (2 << 8) + (3
    // << 16) = 0x030201. An invalid colour packs as black.
    EXPECT_EQ(ChartItem::packColor(QColor(1, 2, 3, 0)), 0x030201u);
    EXPECT_EQ(ChartItem::packColor(QColor()), 0u);
}
