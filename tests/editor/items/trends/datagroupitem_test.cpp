// The data group display's stream, copy, address list and preview curves.
#include <gtest/gtest.h>

#include <QGraphicsScene>

#include "chartparastream.h"
#include "itemkind.h"
#include "itemreread.h"
#include "language.h"
#include "qfoldlineitem.h"
#include "trendsfixture.h"
#include "tvndatastream.h"

namespace {

// A group whose every setting differs from the constructor's.
QTrendDataGroupAttr *changedDataGroup()
{
    // Built with two channels, which the writes to m_vecChannels[0] and [1] below depend on, and
    // which the damaged-stream test expects to find unchanged. The caller owns the returned item
    // until a scene or group takes it over.
    QTrendDataGroupAttr *item = makeFiguredDataGroup(2);
    item->m_bLeftToRight = false;
    item->m_nSampleMode = 1;
    item->m_nDataType = 6;
    item->m_TriggerAddr = internalAddr("LB", 7);
    item->m_ReadAddr = internalAddr("LW", 100);
    item->m_SampleAddr = internalAddr("LW", 90);
    item->m_nSampleCount = 250;
    item->m_bDrawPoint = false;
    item->m_bDrawLine = false;
    item->m_BackColor = QColor(1, 2, 3);
    item->m_FrameColor = QColor(4, 5, 6);
    item->m_BottomColor = QColor(7, 8, 9);
    item->m_vecChannels[0].color = QColor(0, 0, 255);
    item->m_vecChannels[1].nLineStyle = 4;
    item->m_vecChannels[1].dMax = 12.5;
    item->m_vecChannels[1].dMin = -3;
    item->m_chartXY.nMajorX = 7;
    item->m_chartXY.dMaxX = 55;
    // Limit source 1 takes the Y maximum from an address, so MaxLimitAddress is set along with it.
    item->m_chartXY.nLimitSource = 1;
    item->m_chartXY.MaxLimitAddress = internalAddr("LW", 30);
    item->m_chartXY.dMinY = -10;
    item->m_chartXY.nFractionalY = 2;
    item->m_security.showEnabled = true;
    return item;
}

// Compares the settings that changedDataGroup alters, plus the channel count. Of the axis record
// it looks at six fields, so the history fields such as nHour need their own checks in the tests
// that care about them.
void expectSameSettings(const QTrendDataGroupAttr &a, const QTrendDataGroupAttr &b)
{
    EXPECT_EQ(a.m_bLeftToRight, b.m_bLeftToRight);
    EXPECT_EQ(a.m_nSampleMode, b.m_nSampleMode);
    EXPECT_EQ(a.m_nChannelCount, b.m_nChannelCount);
    EXPECT_EQ(a.m_nDataType, b.m_nDataType);
    EXPECT_EQ(a.m_TriggerAddr, b.m_TriggerAddr);
    EXPECT_EQ(a.m_ReadAddr, b.m_ReadAddr);
    EXPECT_EQ(a.m_SampleAddr, b.m_SampleAddr);
    EXPECT_EQ(a.m_nSampleCount, b.m_nSampleCount);
    EXPECT_EQ(a.m_bDrawPoint, b.m_bDrawPoint);
    EXPECT_EQ(a.m_bDrawLine, b.m_bDrawLine);
    EXPECT_EQ(a.m_BackColor, b.m_BackColor);
    EXPECT_EQ(a.m_FrameColor, b.m_FrameColor);
    EXPECT_EQ(a.m_BottomColor, b.m_BottomColor);
    // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves just this
    // helper: the calling test is marked failed but goes on with its next line.
    ASSERT_EQ(a.m_vecChannels.size(), b.m_vecChannels.size());
    for (int i = 0; i < a.m_vecChannels.size(); ++i) {
        EXPECT_EQ(a.m_vecChannels[i].color, b.m_vecChannels[i].color) << i;
        EXPECT_EQ(a.m_vecChannels[i].nLineStyle, b.m_vecChannels[i].nLineStyle) << i;
        EXPECT_EQ(a.m_vecChannels[i].dMax, b.m_vecChannels[i].dMax) << i;
        EXPECT_EQ(a.m_vecChannels[i].dMin, b.m_vecChannels[i].dMin) << i;
    }
    EXPECT_EQ(a.m_chartXY.nMajorX, b.m_chartXY.nMajorX);
    EXPECT_EQ(a.m_chartXY.dMaxX, b.m_chartXY.dMaxX);
    EXPECT_EQ(a.m_chartXY.nLimitSource, b.m_chartXY.nLimitSource);
    EXPECT_EQ(a.m_chartXY.MaxLimitAddress, b.m_chartXY.MaxLimitAddress);
    EXPECT_EQ(a.m_chartXY.dMinY, b.m_chartXY.dMinY);
    EXPECT_EQ(a.m_chartXY.nFractionalY, b.m_chartXY.nFractionalY);
    EXPECT_EQ(a.m_security.showEnabled, b.m_security.showEnabled);
}

// The base part of an item as the group and permission writer give it.
QByteArray basePart(QTrendDataGroupAttr &item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    // The qualified name switches off virtual dispatch, so the base class's part is written
    // without the data group's own fields, which handBuilt then adds by hand.
    item.QVisableItem::save(out);
    return bytes;
}

// The item's fields in the order of their stored form, written by hand, with `channels` as
// the count and `pens` pens behind it.
QByteArray handBuilt(QTrendDataGroupAttr &base, qint32 channels, int pens)
{
    QByteArray bytes = basePart(base);
    // Append puts the writing position behind the base part; without it the fields would be
    // written over the base bytes from the front.
    TvnDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    // The stream carries no field names or sizes, so order and width are the whole format. The
    // qint32 casts fix four bytes for each of these numbers, and one wrong width would shift every
    // field behind it.
    out << false << qint32(0) << channels << qint32(3) << internalAddr("LB", 4) << internalAddr("LW", 40)
        << internalAddr("LW", 44) << qint32(77) << true << false << QColor(10, 20, 30) << QColor(40, 50, 60)
        << QColor(70, 80, 90);
    // The pen values follow from the index, so a swapped or skipped pen shows up. Pen 1 has colour
    // (10, 0, 0), style 2, maximum 101 and minimum -1. The number of pens is independent of the
    // stored count, which lets a test make the two disagree.
    for (int i = 0; i < pens; ++i)
        out << QColor(i * 10, 0, 0) << qint32(i + 1) << double(100 + i) << double(-i);
    // X part, then Y part with the limit fields.
    out << false << true << QColor(1, 1, 1) << QColor(2, 2, 2) << qint16(6) << qint16(3) << false << qint16(24)
        << 5.0 << 500.0 << qint16(6) << qint16(1);
    // In the Y part the limit source and its address stand between the font size and the minimum.
    // The X part has nothing in that place, so the two parts cannot share one field order.
    out << true << false << QColor(3, 3, 3) << QColor(4, 4, 4) << qint16(8) << qint16(1) << true << qint16(48)
        << qint16(1) << internalAddr("LW", 60) << -1.5 << 99.5 << qint16(5) << qint16(2);
    return bytes;
}

} // namespace

// Comparing bytes as well as settings covers stored fields that expectSameSettings does not list,
// such as nMajorY. Bytes alone would not do: a field missing from both save and load would still
// give equal bytes.
TEST(DataGroupStream, SaveLoadSaveGivesTheSameBytesAndSettings)
{
    SwitchFake fake;
    std::unique_ptr<QTrendDataGroupAttr> item(changedDataGroup());
    const QByteArray first = savedItem(*item);
    std::unique_ptr<QTrendDataGroupAttr> back = rereadItem<QTrendDataGroupAttr>(KIND_DATA_GROUP, first);
    ASSERT_TRUE(back);
    expectSameSettings(*item, *back);
    EXPECT_EQ(childNames(back.get()), childNames(item.get()));
    EXPECT_EQ(savedItem(*back), first);
}

TEST(DataGroupStream, AHandBuiltStreamOfTheFieldTableLoadsItsValues)
{
    SwitchFake fake;
    QTrendDataGroupAttr base;
    const QByteArray bytes = handBuilt(base, 2, 2);
    QTrendDataGroupAttr item;
    item.m_vecChannels = QVector<ChannelPara>(5); // whatever the list held goes
    TvnDataStream in(bytes);
    item.load(in);
    ASSERT_EQ(in.status(), QDataStream::Ok);
    // Being exactly at the end, with the status still Ok, shows that load took as many bytes as
    // handBuilt wrote. A field read too narrow would leave bytes over, and one read too wide would
    // run past the end.
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(item.m_bLeftToRight);
    EXPECT_EQ(item.m_nSampleMode, 0);
    EXPECT_EQ(item.m_nChannelCount, 2);
    EXPECT_EQ(item.m_nDataType, 3);
    EXPECT_EQ(item.m_TriggerAddr.sText, QStringLiteral("LB4"));
    EXPECT_EQ(item.m_ReadAddr.sText, QStringLiteral("LW40"));
    EXPECT_EQ(item.m_SampleAddr.sText, QStringLiteral("LW44"));
    EXPECT_EQ(item.m_nSampleCount, 77);
    EXPECT_TRUE(item.m_bDrawPoint);
    EXPECT_FALSE(item.m_bDrawLine);
    EXPECT_EQ(item.m_BackColor, QColor(10, 20, 30));
    EXPECT_EQ(item.m_FrameColor, QColor(40, 50, 60));
    EXPECT_EQ(item.m_BottomColor, QColor(70, 80, 90));
    // The list had five entries before the load, so a size of 2 shows that it was replaced and not
    // added to. The check also guards the index 1 used below.
    ASSERT_EQ(item.m_vecChannels.size(), 2);
    EXPECT_EQ(item.m_vecChannels[1].color, QColor(10, 0, 0));
    EXPECT_EQ(item.m_vecChannels[1].nLineStyle, 2);
    EXPECT_EQ(item.m_vecChannels[1].dMax, 101.0);
    EXPECT_EQ(item.m_vecChannels[1].dMin, -1.0);
    const ChartXYPara &a = item.m_chartXY;
    EXPECT_FALSE(a.bShowTicksX);
    EXPECT_EQ(a.AxisColorX, QColor(1, 1, 1));
    EXPECT_EQ(a.nMajorX, 6);
    EXPECT_EQ(a.nFontSizeX, 24);
    EXPECT_EQ(a.dMinX, 5.0);
    EXPECT_EQ(a.dMaxX, 500.0);
    EXPECT_EQ(a.nFractionalX, 1);
    EXPECT_FALSE(a.bShowGridY);
    EXPECT_EQ(a.nMajorY, 8);
    EXPECT_EQ(a.nFontSizeY, 48);
    EXPECT_EQ(a.nLimitSource, 1);
    EXPECT_EQ(a.MaxLimitAddress.sText, QStringLiteral("LW60"));
    EXPECT_EQ(a.dMinY, -1.5);
    EXPECT_EQ(a.dMaxY, 99.5);
    EXPECT_EQ(a.nTotalDigitsY, 5);
    EXPECT_EQ(a.nFractionalY, 2);
    // The history-trend fields are not in the stream and keep their defaults.
    EXPECT_EQ(a.nHour, 1);
    EXPECT_TRUE(a.bDisplayTime);
}

TEST(DataGroupStream, DamagedChannelCountsAreRefusedAndTheItemKeepsItsSettings)
{
    SwitchFake fake;
    // The counts are negative, huge, far above the two pens present, and just one above them. The
    // last is the subtle one: a reader trusting the 3 would take its third pen from the bytes of
    // the X part and run short only further on.
    struct Case {
        qint32 count;
        int pens;
    } cases[] = {{-1, 0}, {0x7fffffff, 2}, {40, 2}, {3, 2}};
    for (const Case &c : cases) {
        QTrendDataGroupAttr base;
        const QByteArray bytes = handBuilt(base, c.count, c.pens);
        std::unique_ptr<QTrendDataGroupAttr> item(changedDataGroup());
        TvnDataStream in(bytes);
        item->load(in);
        EXPECT_NE(in.status(), QDataStream::Ok) << c.count;
        EXPECT_EQ(item->m_nChannelCount, 2) << c.count;
        EXPECT_EQ(item->m_vecChannels.size(), 2) << c.count;
        // The stream holds data type 3, placed before the pens, and the item started with 6. Still
        // finding 6 means that values read ahead of the failure were not left in the item.
        EXPECT_EQ(item->m_nDataType, 6) << c.count;
    }
}

TEST(DataGroupItem, ACopyKeepsEverySettingWhileALoadKeepsTheItemsOwnHistoryFields)
{
    SwitchFake fake;
    std::unique_ptr<QTrendDataGroupAttr> item(changedDataGroup());
    // These two fields are not in the data group's stream, so they tell a copy from a save and
    // load: Clone has to carry them over, while load cannot know them.
    item->m_chartXY.nHour = 5;
    item->m_chartXY.bDisplayTime = false;
    item->m_itemId = 42;
    std::unique_ptr<QTrendDataGroupAttr> copy(dynamic_cast<QTrendDataGroupAttr *>(item->Clone()));
    ASSERT_TRUE(copy);
    expectSameSettings(*item, *copy);
    EXPECT_EQ(copy->m_chartXY.nHour, 5);
    EXPECT_FALSE(copy->m_chartXY.bDisplayTime);
    EXPECT_EQ(copy->m_itemId, 42);
    EXPECT_EQ(childNames(copy.get()), childNames(item.get()));

    QTrendDataGroupAttr target;
    target.m_chartXY.nHour = 9;
    const QByteArray bytes = savedItem(*item);
    TvnDataStream in(bytes);
    target.load(in);
    ASSERT_EQ(in.status(), QDataStream::Ok);
    // The saved item had 5 and the target 9. The target's own 9 remains because the stream says
    // nothing about the hour.
    EXPECT_EQ(target.m_chartXY.nHour, 9);

    // A group to which nothing was added gives a null clone, so a caller of Clone has to check the
    // result.
    QTrendDataGroupAttr empty;
    EXPECT_EQ(empty.Clone(), nullptr);
}

TEST(DataGroupItem, KindNameAndTheThreeAddressesItLists)
{
    SwitchFake fake;
    std::unique_ptr<QTrendDataGroupAttr> item(makeDataGroup());
    EXPECT_EQ(item->getItemKind(), 14);
    const QVector<AddrUse> uses = item->addrList();
    ASSERT_EQ(uses.size(), 3);
    // The list holds pointers to the item's own address fields, not to copies, so an entry can be
    // used only as long as the item lives.
    EXPECT_EQ(uses[0].addr, &item->m_TriggerAddr);
    // Kind 0 goes with the trigger, which is a bit address such as LB7, and kind 1 with the two
    // word addresses such as LW100.
    EXPECT_EQ(uses[0].kind, 0);
    EXPECT_EQ(uses[1].addr, &item->m_ReadAddr);
    EXPECT_EQ(uses[1].kind, 1);
    EXPECT_EQ(uses[2].addr, &item->m_SampleAddr);
    EXPECT_EQ(uses[2].kind, 1);
    // The language is a global shared with other tests, so it is put back at the end. The checks
    // in between are EXPECTs, which do not return early; a failing ASSERT there would skip the
    // restore. The list is fetched again after each switch because its texts follow the language
    // at the time of the call.
    const int english = g_bEnglish;
    g_bEnglish = 0;
    EXPECT_EQ(item->addrList()[0].text, QStringLiteral("触发地址"));
    EXPECT_EQ(item->getItemName(), QStringLiteral("数据群组"));
    g_bEnglish = 1;
    EXPECT_EQ(item->addrList()[2].text, QStringLiteral("Sample addr"));
    EXPECT_EQ(item->getItemName(), QStringLiteral("Data Group"));
    g_bEnglish = english;
}

namespace {

// Looks at direct children only and returns them in child order, which the callers rely on when
// they take curves[0] as PenLine0. The item keeps ownership, so a list taken before
// changePicture(0, 0) holds dead pointers afterwards and has to be fetched anew.
QList<QFoldLineItem *> curvesOf(QGraphicsItem *item)
{
    QList<QFoldLineItem *> curves;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        if (auto *curve = dynamic_cast<QFoldLineItem *>(child))
            curves << curve;
    return curves;
}

} // namespace

TEST(DataGroupPreview, StateZeroTakesOnlyThePenLinesAwayAndFreesThem)
{
    SwitchFake fake;
    QGraphicsScene scene;
    QTrendDataGroupAttr *item = makeDataGroup();
    // The scene owns the item from here on, which is why it is not held in a unique_ptr.
    scene.addItem(item);
    // A pen line is "PenLine" in either case followed by digits. So PenLine0 and penline12 go,
    // while PenLineA, with a letter, and PenLine, with no number, stay.
    for (const char *name : {"PenLine0", "penline12", "PenLineA", "PenLine"}) {
        auto *curve = new QFoldLineItem(QPainterPath(QPointF(1, 1)), nullptr);
        curve->setName(QLatin1String(name));
        item->addToGroup(curve);
    }
    const int before = scene.items().size();
    item->changePicture(0, 0);
    EXPECT_EQ(childNames(item), (QStringList{"backRect", "PenLineA", "PenLine"}));
    // A curve merely taken out of the group would still be in the scene. Counting the scene's
    // items shows that the two are gone from there as well.
    EXPECT_EQ(scene.items().size(), before - 2);
}

// Each non-zero state adds a set of curves and keeps the ones before it; the compile's state 0
// before each picture takes them all, so a state 0 then 1 leaves one set.
TEST(DataGroupPreview, AnyOtherStateAddsASetOfCurvesInsideThePlot)
{
    SwitchFake fake;
    QGraphicsScene scene;
    QTrendDataGroupAttr *item = makeDataGroup(QRectF(20, 10, 400, 250));
    scene.addItem(item);
    item->m_vecChannels = QVector<ChannelPara>(2);
    item->m_vecChannels[1].color = QColor(0, 255, 0);
    item->m_chartXY.nMajorX = 3;
    const QRectF r = item->sceneBoundingRect();
    // The plot is a fixed share of the item, with its corner rounded to whole pixels by adding 0.5
    // and cutting. For a rectangle of exactly (20, 10, 400, 250) the corner is (80, 30) and the
    // size 310 by 190, so curves must lie within x 80 to 390 and y 30 to 220.
    const QRectF plot(int(r.x() + 0.15 * r.width() + 0.5), int(r.y() + 0.08 * r.height() + 0.5), 0.775 * r.width(),
                      0.76 * r.height());
    // State 5 stands for any non-zero state; the value does not choose a curve.
    item->changePicture(5, 0);
    const QList<QFoldLineItem *> curves = curvesOf(item);
    ASSERT_EQ(curves.size(), 2);
    EXPECT_EQ(curves[0]->data(ItemNameKey).toString(), QStringLiteral("PenLine0"));
    EXPECT_EQ(curves[1]->data(ItemNameKey).toString(), QStringLiteral("PenLine1"));
    EXPECT_FALSE(curves[0]->flags() & QGraphicsItem::ItemIsSelectable);
    for (QFoldLineItem *curve : curves) {
        const QPolygonF points = curve->getScenePoints();
        // With nMajorX set to 3 above, a curve has five points.
        EXPECT_EQ(points.size(), 5);
        for (const QPointF &p : points) {
            EXPECT_GE(p.x(), plot.left() - 0.01);
            EXPECT_LE(p.x(), plot.right() + 0.01);
            EXPECT_GE(p.y(), plot.top() - 0.01);
            EXPECT_LE(p.y(), plot.bottom() + 0.01);
        }
    }
    EXPECT_EQ(curves[1]->pen().color(), QColor(0, 255, 0));

    item->changePicture(5, 0);
    QStringList names;
    for (QFoldLineItem *curve : curvesOf(item))
        names << curve->data(ItemNameKey).toString();
    // Numbering starts again at 0 with each set, so a curve's name does not identify it within the
    // item.
    EXPECT_EQ(names, (QStringList{"PenLine0", "PenLine1", "PenLine0", "PenLine1"}));

    item->changePicture(0, 0);
    EXPECT_TRUE(curvesOf(item).isEmpty());
    item->changePicture(1, 0);
    // Saved and read back, the group has the one set.
    const QByteArray bytes = savedItem(*item);
    std::unique_ptr<QTrendDataGroupAttr> back = rereadItem<QTrendDataGroupAttr>(KIND_DATA_GROUP, bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(curvesOf(back.get()).size(), 2);
}

TEST(DataGroupPreview, TheYTextsFollowTheStatesOnlyWhenTheMaximumComesFromAnAddress)
{
    SwitchFake fake;
    for (short source : {short(0), short(1)}) {
        std::unique_ptr<QTrendDataGroupAttr> item(makeFiguredDataGroup());
        item->m_chartXY.nLimitSource = source;
        // The texts are collected once and looked at after both state changes, so changePicture
        // has to show and hide these same items and not replace them.
        QList<QGraphicsItem *> texts;
        const QList<QGraphicsItem *> children = item->childItems();
        for (QGraphicsItem *child : children)
            if (child->data(ItemNameKey).toString().startsWith(QLatin1String("YMainText")))
                texts << child;
        // Without this check an item lacking the texts would pass, as the loops below would have
        // nothing to look at.
        ASSERT_EQ(texts.size(), 5) << source;
        item->changePicture(0, 0);
        // With source 0 the texts stay visible in state 0. With source 1 they are hidden in state
        // 0 and come back in state 1.
        for (QGraphicsItem *text : texts)
            EXPECT_EQ(text->isVisible(), source == 0) << source;
        item->changePicture(1, 0);
        for (QGraphicsItem *text : texts)
            EXPECT_TRUE(text->isVisible()) << source;
    }
}

TEST(DataGroupPreview, AnItemTooLowForACurveGetsNone)
{
    SwitchFake fake;
    // At 0.76 of the item's height the plots would be 0.76, 0.912 and 0.38 high, each less than
    // one pixel. The height of 2 tried below gives 1.52 and gets its curve, so the limit lies
    // between 1.2 and 2.
    for (double height : {1.0, 1.2, 0.5}) {
        std::unique_ptr<QTrendDataGroupAttr> item(makeDataGroup(QRectF(0, 0, 200, height)));
        item->changePicture(1, 0);
        EXPECT_TRUE(curvesOf(item.get()).isEmpty()) << height;
    }
    std::unique_ptr<QTrendDataGroupAttr> item(makeDataGroup(QRectF(0, 0, 200, 2)));
    item->changePicture(1, 0);
    EXPECT_EQ(curvesOf(item.get()).size(), 1);
}

TEST(ChannelAndAxisRecords, DefaultsStreamAsTheirFieldsInOrder)
{
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        writeChannelPara(out, ChannelPara());
        writeHisTrendAxes(out, ChartXYPara());
    }
    TvnDataStream in(bytes);
    QColor colour;
    qint32 style = 0;
    double max = 0, min = 1;
    in >> colour >> style >> max >> min;
    EXPECT_EQ(colour, QColor(255, 0, 0));
    EXPECT_EQ(style, 1);
    EXPECT_EQ(max, 1000.0);
    EXPECT_EQ(min, 0.0);
    // The history trend's X part: after the digits a true flag and 0, 1, 0, 0.
    bool b = false;
    // These variables are used again and again just to step over the X fields ahead of the time
    // part. Their types must match the stored widths, or the history values below would be read
    // from the wrong place.
    QColor c;
    qint16 s = 0;
    double d = 0;
    in >> b >> b >> c >> c >> s >> s >> b >> s >> d >> d >> s >> s;
    bool time = false;
    qint16 format = -1, hour = -1, minute = -1, second = -1;
    in >> time >> format >> hour >> minute >> second;
    EXPECT_TRUE(time);
    EXPECT_EQ(format, 0);
    EXPECT_EQ(hour, 1);
    EXPECT_EQ(minute, 0);
    EXPECT_EQ(second, 0);
    // A QDataStream that has run out gives zeros, which several of the expected values are too.
    // The status tells a real zero from a missing field.
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // Each form reads back what its writer wrote.
    ChartXYPara changed;
    changed.nMajorY = 9;
    changed.nSecond = 30;
    changed.nLimitSource = 1;
    using Pair = std::pair<void (*)(QDataStream &, const ChartXYPara &), void (*)(QDataStream &, ChartXYPara &)>;
    // Pairs each writer with its own reader. The three forms store the same record with different
    // fields, so a reader cannot be used on another form's bytes.
    for (const Pair &form : {Pair{writeCurveAxes, readCurveAxes}, Pair{writeDataGroupAxes, readDataGroupAxes},
                             Pair{writeHisTrendAxes, readHisTrendAxes}}) {
        QByteArray one;
        {
            TvnDataStream out(&one, QIODevice::WriteOnly);
            form.first(out, changed);
        }
        TvnDataStream back(one);
        ChartXYPara read;
        form.second(back, read);
        EXPECT_EQ(back.status(), QDataStream::Ok);
        EXPECT_TRUE(back.atEnd());
        // nMajorY is stored in all three forms and lies behind the X part, so it comes out as 9
        // only if the X part was read with the right widths.
        EXPECT_EQ(read.nMajorY, 9);
    }
}

// A data group the user grouped with other items comes back inside its group.
TEST(DataGroupStream, ADataGroupInsideAGroupIsReadBack)
{
    SwitchFake fake;
    QGraphicsScene scene;
    auto *group = new QItemGroup;
    QTrendDataGroupAttr *item = changedDataGroup();
    // The group takes over the item and the scene then takes over the group, so neither is deleted
    // here; item stays valid for the comparison at the end.
    group->addToGroup(item);
    scene.addItem(group);
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        group->save(out);
    }
    QItemGroup back;
    TvnDataStream in(bytes);
    back.load(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    ASSERT_EQ(back.childItems().size(), 1);
    // The outer group has to recreate the child from the stream as the right class. A child of
    // another type makes the cast null and stops the test. The pointer belongs to back and must
    // not be deleted.
    auto *read = dynamic_cast<QTrendDataGroupAttr *>(back.childItems().first());
    ASSERT_TRUE(read);
    expectSameSettings(*item, *read);
}
