// The trend graph's and the X-Y curve's stored forms, copies, address lists and preview curves.
#include <gtest/gtest.h>

#include <memory>

#include "chartparastream.h"
#include "curvesfixture.h"
#include "itemkind.h"
#include "itemreread.h"
#include "language.h"
#include "tvndatastream.h"

namespace {

// Gives the bytes QVisableItem itself stores for the item, without the fields of the derived
// class. The expected and hand-built streams below start with them, so these tests need not know
// the layout of the base part.
QByteArray basePart(QVisableItem &item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    // The qualified call runs the base class's save even where a derived class overrides it.
    // Without the qualifier the item's own fields could follow the base part here and then a
    // second time from the caller.
    item.QVisableItem::save(out);
    return bytes;
}

// The axis fields both items store, X part then Y part, with the record's defaults.
void writeDefaultAxes(QDataStream &out)
{
    // Both parts hold the same twelve fields. The qint16 casts fix the stored width: a plain int
    // would take four bytes and shift everything behind it.
    for (int part = 0; part < 2; ++part)
        out << true << true << QColor(0, 0, 0) << QColor(0, 128, 0) << qint16(4) << qint16(2) << true << qint16(16)
            << 0.0 << 1000.0 << qint16(4) << qint16(0);
}

// The stream of a trend or X-Y curve after its base part: `head` is everything before the
// channel count, then the count, `pens` pens and the default axes.
QByteArray curveStream(QVisableItem &base, bool leadingFlag, qint32 count, int pens)
{
    // `count` and `pens` are separate so that a stream can announce more channels than it carries,
    // such as 0x7fffffff with 8 pens. `base` must be of the class that will load the stream.
    QByteArray bytes = basePart(base);
    // Append sets the write position behind the base part; without it the fields would overwrite
    // the base part from its first byte.
    TvnDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    out << leadingFlag << count << qint32(2) << internalAddr("LB", 3) << internalAddr("LW", 30)
        << internalAddr("LB", 4) << qint32(5) << qint32(90) << false << true << QColor(1, 2, 3) << QColor(4, 5, 6)
        << QColor(7, 8, 9);
    // Pen 2, for example, is stored as colour (40, 10, 0), style 3, maximum 300 and minimum -2.
    // The double casts matter, because an int would be streamed in another form and width.
    for (int i = 0; i < pens; ++i)
        out << QColor(i * 20, 10, 0) << qint32(i % 5 + 1) << double(100 * (i + 1)) << double(-i);
    writeDefaultAxes(out);
    return bytes;
}

// Builds a trend whose settings differ from channel to channel, so that a swapped or dropped
// channel shows up in a comparison. Channel 2 gets colour (60, 253, 7), style 3, maximum 52.5 and
// minimum -4.5. The caller owns the item.
QTrendAttr *changedTrend(int channels)
{
    QTrendAttr *item = makeFiguredTrend(channels);
    item->bLeftToRight = false;
    item->nDataType = 6;
    item->addrTrigger = internalAddr("LB", 7);
    item->addrRead = internalAddr("LW", 100);
    item->addrClear = internalAddr("LB", 8);
    item->nTime = 9;
    item->nLength = 33;
    item->bIfPoint = false;
    item->bIfLine = false;
    item->backGroundColor = QColor(11, 12, 13);
    item->frameColor = QColor(14, 15, 16);
    item->bottomColor = QColor(17, 18, 19);
    for (int i = 0; i < channels; ++i) {
        item->m_channels[i].color = QColor(i * 30, 255 - i, 7);
        item->m_channels[i].nLineStyle = i % 5 + 1;
        item->m_channels[i].dMax = 50.5 + i;
        item->m_channels[i].dMin = -2.25 * i;
    }
    item->m_xyPara.nMajorX = 6;
    item->m_xyPara.dMaxY = 77.5;
    item->m_xyPara.nFractionalX = 2;
    item->m_security.showEnabled = true;
    return item;
}

// Compares field by field, so a failure names the setting that was lost. From the axes and the
// security settings it takes just the members that changedTrend sets; a new setting there needs
// its own line here to be checked.
void expectSameTrend(const QTrendAttr &a, const QTrendAttr &b)
{
    EXPECT_EQ(a.bLeftToRight, b.bLeftToRight);
    EXPECT_EQ(a.nChannelCount, b.nChannelCount);
    EXPECT_EQ(a.nDataType, b.nDataType);
    EXPECT_EQ(a.addrTrigger, b.addrTrigger);
    EXPECT_EQ(a.addrRead, b.addrRead);
    EXPECT_EQ(a.addrClear, b.addrClear);
    EXPECT_EQ(a.nTime, b.nTime);
    EXPECT_EQ(a.nLength, b.nLength);
    EXPECT_EQ(a.bIfPoint, b.bIfPoint);
    EXPECT_EQ(a.bIfLine, b.bIfLine);
    EXPECT_EQ(a.backGroundColor, b.backGroundColor);
    EXPECT_EQ(a.frameColor, b.frameColor);
    EXPECT_EQ(a.bottomColor, b.bottomColor);
    // Stops this function before the loop could index past the shorter list. It returns from here
    // alone, and the calling test runs on after the failure is recorded.
    ASSERT_EQ(a.m_channels.size(), b.m_channels.size());
    for (int i = 0; i < a.m_channels.size(); ++i) {
        EXPECT_EQ(a.m_channels[i].color, b.m_channels[i].color) << i;
        EXPECT_EQ(a.m_channels[i].nLineStyle, b.m_channels[i].nLineStyle) << i;
        EXPECT_EQ(a.m_channels[i].dMax, b.m_channels[i].dMax) << i;
        EXPECT_EQ(a.m_channels[i].dMin, b.m_channels[i].dMin) << i;
    }
    EXPECT_EQ(a.m_xyPara.nMajorX, b.m_xyPara.nMajorX);
    EXPECT_EQ(a.m_xyPara.dMaxY, b.m_xyPara.dMaxY);
    EXPECT_EQ(a.m_xyPara.nFractionalX, b.m_xyPara.nFractionalX);
    EXPECT_EQ(a.m_security.showEnabled, b.m_security.showEnabled);
}

} // namespace

// The expected bytes are written by hand, not by the item's own save, so a change in the order,
// width or default of a stored field fails here even if save and load still agree with each other.
TEST(CurveStreams, ANewXYCurveStreamsItsDefaultsInTheStoredOrder)
{
    // Declared ahead of the item, so it is destroyed after it.
    SwitchFake fake;
    std::unique_ptr<XYtrend> item(makeXY());
    QByteArray expected = basePart(*item);
    {
        TvnDataStream out(&expected, QIODevice::WriteOnly | QIODevice::Append);
        // setDefault(false) gives the bit address LB0 and setDefault(true) the word address LW0.
        // Both are checked first, so that a changed address default is not mistaken for a changed
        // stream order.
        PlcAddr bit, word;
        bit.setDefault(false);
        word.setDefault(true);
        EXPECT_EQ(bit.sText, QStringLiteral("LB0"));
        EXPECT_EQ(word.sText, QStringLiteral("LW0"));
        // One channel of data type 0, then trigger, read and clear address, period 1 and 60
        // points, the two drawing flags and three colours. The single pen closes the line: red,
        // style 1, range 0 to 1000.
        out << false << qint32(1) << qint32(0) << bit << word << bit << qint32(1) << qint32(60) << true << true << QColor(240, 240, 240)
            << QColor(192, 192, 192) << QColor(255, 255, 0) << QColor(255, 0, 0) << qint32(1) << 1000.0 << 0.0;
        writeDefaultAxes(out);
    }
    EXPECT_EQ(savedItem(*item), expected);
}

// One layout serves both classes: the leading flag lands in m_bReserved of the X-Y curve and in
// bLeftToRight of the trend. The two halves use opposite flags and different counts to show that
// the values come from the stream.
TEST(CurveStreams, AHandBuiltStreamLoadsIntoEitherItem)
{
    SwitchFake fake;
    XYtrend xyBase;
    XYtrend xy;
    TvnDataStream xyIn(curveStream(xyBase, true, 3, 3));
    xy.load(xyIn);
    ASSERT_EQ(xyIn.status(), QDataStream::Ok);
    // Being at the end proves that load consumed exactly the fields written; a field skipped or
    // read too narrow would leave bytes over.
    EXPECT_TRUE(xyIn.atEnd());
    EXPECT_TRUE(xy.m_bReserved);
    EXPECT_EQ(xy.m_nChannelNum, 3);
    EXPECT_EQ(xy.m_nDataType, 2);
    EXPECT_EQ(xy.m_triggerAddr.sText, QStringLiteral("LB3"));
    EXPECT_EQ(xy.m_readAddr.sText, QStringLiteral("LW30"));
    EXPECT_EQ(xy.m_clearAddr.sText, QStringLiteral("LB4"));
    EXPECT_EQ(xy.m_nPeriod, 5);
    EXPECT_EQ(xy.m_nPointNum, 90);
    EXPECT_FALSE(xy.m_bDrawPoint);
    EXPECT_TRUE(xy.m_bDrawLine);
    EXPECT_EQ(xy.m_bottomColor, QColor(7, 8, 9));
    ASSERT_EQ(xy.m_channels.size(), 3);
    // The last pen is checked because an error in the size of one pen adds up over those before
    // it.
    EXPECT_EQ(xy.m_channels[2].color, QColor(40, 10, 0));
    EXPECT_EQ(xy.m_channels[2].nLineStyle, 3);
    EXPECT_EQ(xy.m_channels[2].dMax, 300.0);
    EXPECT_EQ(xy.m_channels[2].dMin, -2.0);

    QTrendAttr trendBase;
    QTrendAttr trend;
    // A base part from a trend is needed here, as the X-Y curve's need not have the same bytes.
    TvnDataStream trendIn(curveStream(trendBase, false, 2, 2));
    trend.load(trendIn);
    ASSERT_EQ(trendIn.status(), QDataStream::Ok);
    EXPECT_TRUE(trendIn.atEnd());
    EXPECT_FALSE(trend.bLeftToRight);
    EXPECT_EQ(trend.nChannelCount, 2);
    EXPECT_EQ(trend.addrRead.sText, QStringLiteral("LW30"));
    EXPECT_EQ(trend.nTime, 5);
    EXPECT_EQ(trend.nLength, 90);
    EXPECT_EQ(trend.frameColor, QColor(4, 5, 6));
    ASSERT_EQ(trend.m_channels.size(), 2);
    EXPECT_EQ(trend.m_channels[1].dMax, 200.0);
}

TEST(CurveStreams, AnEightChannelTrendReadsBackWithEverySettingAndTheSameBytes)
{
    SwitchFake fake;
    // Eight is the highest channel count that load accepts.
    std::unique_ptr<QTrendAttr> item(changedTrend(8));
    const QByteArray first = savedItem(*item);
    std::unique_ptr<QTrendAttr> back = rereadItem<QTrendAttr>(KIND_TREND, first);
    ASSERT_TRUE(back);
    expectSameTrend(*item, *back);
    std::unique_ptr<XYtrend> xy(makeFiguredXY(8));
    xy->m_chartXY.dMinX = -40;
    const QByteArray xyFirst = savedItem(*xy);
    std::unique_ptr<XYtrend> xyBack = rereadItem<XYtrend>(KIND_XY_TREND, xyFirst);
    ASSERT_TRUE(xyBack);
    EXPECT_EQ(xyBack->m_channels.size(), 8);
    EXPECT_EQ(xyBack->m_chartXY.dMinX, -40.0);
    // Saving the reread item again covers the stored fields that are not compared one by one.
    EXPECT_EQ(savedItem(*xyBack), xyFirst);
}

TEST(CurveStreams, ChannelCountsOutsideZeroToEightAreRefusedAndTheItemKeepsItsSettings)
{
    SwitchFake fake;
    struct Case {
        // Nine pens stand behind the count of 9, so that stream is refused for its count and not
        // for running out of data. The largest qint32 has just 8 pens behind it.
        qint32 count;
        int pens;
    } cases[] = {{9, 9}, {-1, 0}, {0x7fffffff, 8}};
    for (const Case &c : cases) {
        QTrendAttr trendBase;
        std::unique_ptr<QTrendAttr> trend(changedTrend(2));
        TvnDataStream trendIn(curveStream(trendBase, true, c.count, c.pens));
        trend->load(trendIn);
        EXPECT_NE(trendIn.status(), QDataStream::Ok) << c.count;
        // The item had two channels and data type 6 before the load, while the stream carries type
        // 2. The old values show that a refused stream leaves no half-read settings behind.
        EXPECT_EQ(trend->nChannelCount, 2) << c.count;
        EXPECT_EQ(trend->m_channels.size(), 2) << c.count;
        EXPECT_EQ(trend->nDataType, 6) << c.count;

        // The trend refuses a negative count but the X-Y curve accepts it, so that case belongs to
        // the next loop.
        if (c.count < 0)
            continue;
        XYtrend xyBase;
        std::unique_ptr<XYtrend> xy(makeXY(QRectF(0, 0, 100, 100), 2));
        TvnDataStream xyIn(curveStream(xyBase, true, c.count, c.pens));
        xy->load(xyIn);
        EXPECT_NE(xyIn.status(), QDataStream::Ok) << c.count;
        EXPECT_EQ(xy->m_nChannelNum, 2) << c.count;
        EXPECT_EQ(xy->m_readAddr.sText, QStringLiteral("LW0")) << c.count;
    }
    // An X-Y curve's count of 0 or less has no pens behind it: the rest of the item reads on,
    // the count is kept as stored and written back to the same bytes.
    for (qint32 count : {0, -1, -7}) {
        XYtrend xyBase;
        const QByteArray stored = curveStream(xyBase, true, count, 0);
        std::unique_ptr<XYtrend> xy(makeXY(QRectF(0, 0, 100, 100), 2));
        TvnDataStream xyIn(stored);
        xy->load(xyIn);
        EXPECT_EQ(xyIn.status(), QDataStream::Ok) << count;
        EXPECT_TRUE(xyIn.atEnd()) << count;
        // Count and list may disagree after such a load, for example -7 against an empty
        // m_channels. Code that walks the channels must not take m_nChannelNum as the list's size.
        EXPECT_EQ(xy->m_nChannelNum, count);
        EXPECT_TRUE(xy->m_channels.isEmpty()) << count;
        EXPECT_EQ(xy->m_readAddr.sText, QStringLiteral("LW30")) << count;
        EXPECT_EQ(xy->m_chartXY.dMaxY, 1000.0) << count;
        // The base part comes from the loaded item on both sides, so the comparison rests on the
        // bytes behind it, which must equal those of the stream.
        EXPECT_EQ(basePart(*xy) + stored.mid(basePart(xyBase).size()), savedItem(*xy)) << count;
    }
    // No channel at all is a count the stream may hold.
    QTrendAttr base;
    QTrendAttr none;
    TvnDataStream in(curveStream(base, true, 0, 0));
    none.load(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(none.m_channels.isEmpty());
}

TEST(CurveItems, UnstoredAxisFieldsReturnToTheirDefaultsAfterALoadWhileACopyKeepsThem)
{
    SwitchFake fake;
    std::unique_ptr<QTrendAttr> trend(changedTrend(1));
    std::unique_ptr<XYtrend> xy(makeFiguredXY(1));
    // Both classes keep their axes in a ChartXYPara, so one loop can set the four members that the
    // stream leaves out.
    for (ChartXYPara *axes : {&trend->m_xyPara, &xy->m_chartXY}) {
        axes->nHour = 5;
        axes->bDisplayTime = false;
        axes->nLimitSource = 1;
        axes->MaxLimitAddress = internalAddr("LW", 12);
    }
    trend->m_itemId = 41;
    // Clone hands over a new item through a base pointer. The cast gives null for a wrong class,
    // which the assertion below catches.
    std::unique_ptr<QTrendAttr> trendCopy(dynamic_cast<QTrendAttr *>(trend->Clone()));
    std::unique_ptr<XYtrend> xyCopy(dynamic_cast<XYtrend *>(xy->Clone()));
    ASSERT_TRUE(trendCopy && xyCopy);
    expectSameTrend(*trend, *trendCopy);
    EXPECT_EQ(trendCopy->m_itemId, 41);
    std::unique_ptr<QTrendAttr> trendBack = rereadItem<QTrendAttr>(KIND_TREND, savedItem(*trend));
    std::unique_ptr<XYtrend> xyBack = rereadItem<XYtrend>(KIND_XY_TREND, savedItem(*xy));
    ASSERT_TRUE(trendBack && xyBack);
    const ChartXYPara defaults;
    // In each pair the first is the copy, which must hold the changed values, and the second the
    // reread item, which must match a default-constructed ChartXYPara.
    const std::pair<const ChartXYPara *, const ChartXYPara *> pairs[] = {
        {&trendCopy->m_xyPara, &trendBack->m_xyPara}, {&xyCopy->m_chartXY, &xyBack->m_chartXY}};
    for (const auto &p : pairs) {
        EXPECT_EQ(p.first->nHour, 5);
        EXPECT_FALSE(p.first->bDisplayTime);
        EXPECT_EQ(p.first->nLimitSource, 1);
        EXPECT_EQ(p.first->MaxLimitAddress.sText, QStringLiteral("LW12"));
        EXPECT_EQ(p.second->nHour, defaults.nHour);
        EXPECT_EQ(p.second->bDisplayTime, defaults.bDisplayTime);
        EXPECT_EQ(p.second->nLimitSource, defaults.nLimitSource);
        EXPECT_EQ(p.second->MaxLimitAddress, defaults.MaxLimitAddress);
    }
    // An item without parts has nothing to copy.
    QTrendAttr bare;
    EXPECT_EQ(bare.Clone(), nullptr);
}

// The name decides what counts as a preview curve: "PenLine" in any case followed by digits. So
// "PenLine1" and "penline12" go, while "PenLineA" stays.
TEST(CurveItems, StateZeroTakesThePreviewCurvesByNameAndOtherStatesBringThemBack)
{
    SwitchFake fake;
    QGraphicsScene scene;
    const QStringList others = {QStringLiteral("backRect"), QStringLiteral("PenLineA")};
    const QStringList curves = {QStringLiteral("PenLine1"), QStringLiteral("penline12")};
    QTrendAttr *trend = makeTrend(QRectF(0, 0, 200, 100), 2);
    XYtrend *xy = makeXY(QRectF(0, 0, 200, 100), 2);
    for (QItemGroup *item : {static_cast<QItemGroup *>(trend), static_cast<QItemGroup *>(xy)}) {
        // The item brings its own backRect, so only the second of the remaining names is added.
        // The scene takes ownership of both items below.
        addNamedCurve(item, others.at(1));
        for (const QString &name : curves)
            addNamedCurve(item, name);
        scene.addItem(item);
    }
    // The trend removes its curves from the child list, whereas the X-Y curve merely hides them
    // and keeps all four children.
    trend->changePicture(0, 0);
    EXPECT_EQ(childNames(trend), others);
    xy->changePicture(0, 0);
    EXPECT_EQ(visibleChildNames(xy), others);
    EXPECT_EQ(childNames(xy).size(), 4);

    // The trend draws one fresh curve per channel, the X-Y curve shows its own again.
    trend->changePicture(1, 0);
    const QStringList fresh = {QStringLiteral("PenLine0"), QStringLiteral("PenLine1")};
    // The fresh curves are numbered from the channels, 0 and 1, and come behind the parts that
    // stayed. The added "penline12" is not restored.
    EXPECT_EQ(childNames(trend), others + fresh);
    xy->changePicture(1, 0);
    EXPECT_EQ(visibleChildNames(xy), others + curves);
}

TEST(CurveItems, ATrendOnePixelHighStillDrawsItsCurvesFlat)
{
    SwitchFake fake;
    // Heights of 1 and 0.5 leave hardly any room for a curve, yet each of the three channels must
    // still get its part.
    for (const QRectF &rect : {QRectF(5, 5, 200, 1), QRectF(5, 5, 1, 1), QRectF(5, 5, 200, 0.5)}) {
        std::unique_ptr<QTrendAttr> trend(makeTrend(rect, 3));
        trend->addPreviewCurves(3);
        EXPECT_EQ(childNames(trend.get()).filter(QStringLiteral("PenLine")).size(), 3) << rect.height();
    }
}

// The stored form writes every child part, the preview curves with the rest; reading it back
// takes them out again, and every setting behind them reads whole.
TEST(CurveItems, ATrendStoresItsPreviewCurvesAndAReopenedOneShowsNone)
{
    SwitchFake fake;
    std::unique_ptr<QTrendAttr> trend(changedTrend(3));
    ASSERT_EQ(childNames(trend.get()).filter(QStringLiteral("PenLine")).size(), 3);
    const QByteArray bytes = savedItem(*trend);
    TvnDataStream in(bytes);
    // The saved form opens with the number of child parts, so the first qint32 can be read without
    // decoding the rest.
    qint32 stored = 0;
    in >> stored;
    EXPECT_EQ(stored, trend->childItems().size());
    std::unique_ptr<QTrendAttr> back = rereadItem<QTrendAttr>(KIND_TREND, bytes);
    ASSERT_TRUE(back);
    expectSameTrend(*trend, *back);
    EXPECT_TRUE(childNames(back.get()).filter(QStringLiteral("PenLine")).isEmpty());
    EXPECT_TRUE(childNames(back.get()).contains(QStringLiteral("backRect")));
    // Exactly the three curves are missing; no other part may be dropped with them.
    EXPECT_EQ(back->childItems().size(), trend->childItems().size() - 3);
}

TEST(CurveItems, TheAddressListGivesTriggerReadAndClearAfterThePermissionAddresses)
{
    SwitchFake fake;
    struct Case {
        // The label lists are kept apart because the English trigger label differs in its first
        // letter: "trigger addr" for the trend, "Trigger addr" for the X-Y curve.
        int english;
        QStringList trendLabels;
        QStringList xyLabels;
    } cases[] = {
        {0, {"触发地址", "读取地址", "清除地址"}, {"触发地址", "读取地址", "清除地址"}},
        {1, {"trigger addr", "Read addr", "Delete addr"}, {"Trigger addr", "Read addr", "Delete addr"}},
    };
    const int saved = g_bEnglish;
    for (const Case &c : cases) {
        g_bEnglish = c.english;
        std::unique_ptr<QTrendAttr> trend(makeTrend());
        std::unique_ptr<XYtrend> xy(makeXY());
        const QVector<AddrUse> trendUses = trend->addrList();
        ASSERT_EQ(trendUses.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(trendUses[i].text, c.trendLabels[i]);
            // The read address in the middle is of kind 1, a word; trigger and clear are bits of
            // kind 0.
            EXPECT_EQ(trendUses[i].kind, i == 1 ? 1 : 0);
        }
        // The entry points at the item's own member, not at a copy.
        EXPECT_EQ(trendUses[1].addr, &trend->addrRead);
        // Turning the notification on puts one permission address in front. The list grows from 3
        // to 4, and the read address moves from index 1 to 2.
        xy->m_security.notifyEnabled = true;
        const QVector<AddrUse> xyUses = xy->addrList();
        ASSERT_EQ(xyUses.size(), 4);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(xyUses[i + 1].text, c.xyLabels[i]);
        EXPECT_EQ(xyUses[2].addr, &xy->m_readAddr);
        EXPECT_EQ(xyUses[2].kind, 1);
        EXPECT_EQ(trend->getItemName(), c.english ? QStringLiteral("Trend chart") : QStringLiteral("趋势图"));
        EXPECT_EQ(xy->getItemName(), c.english ? QStringLiteral("X-Y Curve") : QStringLiteral("X-Y曲线"));
    }
    g_bEnglish = saved;
}
