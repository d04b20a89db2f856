// The flow block item: segments per phase, stream, copy, addresses and compiled record.
#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include "compiledrecord.h"
#include "flowblockitem.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "language.h"
#include "qrectitem.h"
#include "itemreread.h"
#include "switchfake.h"

namespace {

// Parameters for count blocks in the given display mode. Each of the five colours is different, so
// a test can tell from a segment's colour whether the flow or the pipe, and the front or the
// background value, was used.
FlowBlockPara colours(int count, int mode)
{
    FlowBlockPara p;
    p.sFlowFrontColor = QStringLiteral("255+255+255");
    p.sFlowBackColor = QStringLiteral("255+0+0");
    p.sPipeFrontColor = QStringLiteral("0+0+255");
    p.sPipeBackColor = QStringLiteral("0+255+0");
    p.sFramColor = QStringLiteral("10+20+30");
    p.nPattern = 1;
    p.nCount = qint16(count);
    p.nDisplayMode = mode;
    p.nSpeed = 4;
    p.triggerAddr = internalAddr("LB", 30);
    p.sTriggerAddr = QStringLiteral("LB30");
    return p;
}

// A flow block over the area with the segments of phase 0, as its dialog builds it.
FlowBlockItem *makeFlow(const FlowBlockPara &para, const QRectF &area)
{
    // The parameters are set first and passed to addSegments again, as it takes them as an
    // argument. The item has no owner yet: the caller puts it into a scene or a unique_ptr.
    auto *item = new FlowBlockItem;
    item->setFlowData(para);
    FlowBlockItem::addSegments(item, area, para, 0);
    return item;
}

// Gives the children that are rectangles and carry a segment name, in z order, so that index i is
// segment i. Unlike childItems() it leaves out foreign children, which is why some tests compare
// both counts.
QList<QRectItem *> segments(FlowBlockItem *item)
{
    QList<QRectItem *> list;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        if (child->type() == RectItemType && FlowBlockItem::isSegmentName(child->data(ItemNameKey).toString()))
            list << static_cast<QRectItem *>(child);
    std::sort(list.begin(), list.end(), [](QRectItem *a, QRectItem *b) { return a->zValue() < b->zValue(); });
    return list;
}

} // namespace

TEST(FlowBlockItem, SegmentsOfEachPhase)
{
    // Declared before the scene and therefore destroyed after it, so it outlives the items the
    // scene owns.
    SwitchFake fake;
    QGraphicsScene scene;
    // Three blocks are nine segments, so a width of 90 gives 10 each, and segment i starts at 10 +
    // 10 * i.
    const QRectF area(10, 20, 90, 18);
    FlowBlockItem *item = makeFlow(colours(3, 1), area);
    scene.addItem(item);
    const struct {
        // The rows fit (i + phase) % 3 == 2. For phase -1, segment 3 gives 2 % 3 = 2 and is pipe,
        // but segment 0 gives -1 % 3 = -1, as a C++ remainder keeps the sign, and so stays a flow
        // segment.
        int phase;
        QList<int> pipe;
    } cases[] = {
        // A surrounding group passes phase -1: segment 0 then keeps the flow-block colours.
        {0, {2, 5, 8}}, {1, {1, 4, 7}}, {2, {0, 3, 6}}, {-1, {3, 6}}};
    for (const auto &c : cases) {
        item->changePicture(c.phase, 0);
        // changePicture rebuilds the segments, so the list is fetched again in each round;
        // pointers from the round before must not be used.
        const QList<QRectItem *> parts = segments(item);
        ASSERT_EQ(parts.size(), 9) << c.phase;
        // The count of all children must be nine too, or segments of the previous phase would be
        // left beside the new ones.
        ASSERT_EQ(item->childItems().size(), 9) << c.phase;
        for (int i = 0; i < 9; ++i) {
            QRectItem *s = parts[i];
            EXPECT_EQ(s->data(ItemNameKey).toString(), QStringLiteral("Flow%1").arg(i));
            // The bounding rectangle may include the outline and reach a little past the segment,
            // hence the wide tolerance; rect() is exact.
            EXPECT_NEAR(s->sceneBoundingRect().left(), 10 + i * 10, 0.6) << c.phase << i;
            EXPECT_NEAR(s->rect().width(), 10, 1e-9) << c.phase << i;
            EXPECT_NEAR(s->rect().height(), 18, 1e-9) << c.phase << i;
            EXPECT_EQ(s->zValue(), i + 2);
            const bool pipe = c.pipe.contains(i);
            EXPECT_EQ(s->getBackColor(), pipe ? QColor(0, 255, 0) : QColor(255, 0, 0)) << c.phase << i;
            EXPECT_EQ(s->getLineColor(), QColor(10, 20, 30));
            EXPECT_EQ(s->getPattern(), 1);
            EXPECT_EQ(s->getLineType(), 1);
            // A segment cannot be selected on its own, apart from the flow block it belongs to.
            EXPECT_FALSE(s->flags() & QGraphicsItem::ItemIsSelectable);
        }
    }
}

TEST(FlowBlockItem, DisplayModeTwoSplitsTheHeightAnyOtherTheWidth)
{
    SwitchFake fake;
    QGraphicsScene scene;
    // Mode 1 is the ordinary horizontal one; 0 and 7 show that unknown values are drawn like it
    // and not refused.
    for (int mode : {2, 1, 0, 7}) {
        FlowBlockPara para = colours(2, mode);
        para.bNoFram = true;
        // The area is square, so only the mode can decide the shape: six segments of 10 by 60, or
        // of 60 by 10 in mode 2.
        FlowBlockItem *item = makeFlow(para, QRectF(0, 0, 60, 60));
        scene.addItem(item);
        // The rebuild gets no area, so the sizes below also show that it keeps the one the
        // segments had.
        item->changePicture(1, 0);
        const QList<QRectItem *> parts = segments(item);
        ASSERT_EQ(parts.size(), 6) << mode;
        for (QRectItem *s : parts) {
            EXPECT_NEAR(s->rect().width(), mode == 2 ? 60 : 10, 1e-9) << mode;
            EXPECT_NEAR(s->rect().height(), mode == 2 ? 10 : 60, 1e-9) << mode;
            EXPECT_EQ(s->getLineType(), 0) << mode;
        }
    }
}

TEST(FlowBlockItem, OnlyChildrenNamedLikeSegmentsAreRebuilt)
{
    SwitchFake fake;
    QGraphicsScene scene;
    auto *item = new FlowBlockItem;
    item->setFlowData(colours(1, 1));
    auto *lower = new QRectItem(QRectF(0, 0, 30, 10), nullptr);
    // A lower-case name with a number counts as a segment, so this child is replaced. The one
    // named Flow has no number and survives.
    lower->setName(QStringLiteral("flow3"));
    auto *plain = new QRectItem(QRectF(30, 0, 30, 10), nullptr);
    plain->setName(QStringLiteral("Flow"));
    item->addToGroup(lower);
    item->addToGroup(plain);
    scene.addItem(item);
    item->changePicture(0, 0);
    QStringList names;
    for (QGraphicsItem *child : item->childItems())
        names << child->data(ItemNameKey).toString();
    // Sorted because only the set of names matters here, not the order of the children.
    names.sort();
    EXPECT_EQ(names, QStringList({"Flow", "Flow0", "Flow1", "Flow2"}));

    // Without any segment nothing changes; a count below 1 leaves none.
    auto *bare = new FlowBlockItem;
    bare->setFlowData(colours(3, 1));
    // This child has no segment name, so the item holds nothing to rebuild from, and the three
    // blocks in its parameters are not drawn.
    bare->addToGroup(new QRectItem(QRectF(0, 0, 9, 9), nullptr));
    scene.addItem(bare);
    bare->changePicture(0, 0);
    EXPECT_EQ(bare->childItems().size(), 1);
    // The old segments are removed before the count is applied, so with 0 blocks none remain.
    item->m_para.nCount = 0;
    item->changePicture(0, 0);
    EXPECT_TRUE(segments(item).isEmpty());
}

// Saves an item, reads it back and compares field by field. Each reserved field gets a value of
// its own, some negative, so a field that is lost, exchanged or read with the wrong sign is found.
TEST(FlowBlockItem, StreamKeepsEveryFieldButTheFlowSecurity)
{
    SwitchFake fake;
    FlowBlockPara p = colours(4, 2);
    p.sReserved1 = QStringLiteral("r1");
    p.nReserved1 = 1;
    p.nReserved2 = -2;
    p.nReserved3 = 3;
    p.nReserved4 = 4;
    p.nDirection = 1;
    p.sDirection = QStringLiteral("向下");
    p.bReserved = true;
    p.sReserved2 = QStringLiteral("r2");
    p.bNoFram = true;
    p.nReserved5 = 555;
    p.nSpeed = 5;
    p.sReserved3 = QStringLiteral("r3");
    p.nReserved6 = 6;
    p.nReserved7 = -7;
    // Four blocks in mode 2 are twelve segments of height 9; the item read back must have twelve
    // again.
    std::unique_ptr<FlowBlockItem> item(makeFlow(p, QRectF(0, 0, 18, 108)));
    ItemSecurity own;
    own.touchEnabled = true;
    own.touchAddr = internalAddr("LB", 99);
    // This record is set only to show that it is not saved: the item read back has a default one,
    // while m_security returns whole.
    item->setFlowSecurity(own);
    item->m_security.showEnabled = true;
    item->m_security.showAddr = internalAddr("LB", 8);

    const QByteArray first = savedItem(*item);
    std::unique_ptr<FlowBlockItem> back = rereadItem<FlowBlockItem>(KIND_FLOW_BLOCK, first);
    ASSERT_TRUE(back);
    const FlowBlockPara &q = back->m_para;
    EXPECT_EQ(q.sReserved1, p.sReserved1);
    EXPECT_EQ(q.nReserved1, p.nReserved1);
    EXPECT_EQ(q.nReserved2, p.nReserved2);
    EXPECT_EQ(q.nReserved3, p.nReserved3);
    EXPECT_EQ(q.nReserved4, p.nReserved4);
    EXPECT_EQ(q.sFlowFrontColor, p.sFlowFrontColor);
    EXPECT_EQ(q.sFlowBackColor, p.sFlowBackColor);
    EXPECT_EQ(q.sPipeFrontColor, p.sPipeFrontColor);
    EXPECT_EQ(q.sPipeBackColor, p.sPipeBackColor);
    EXPECT_EQ(q.sFramColor, p.sFramColor);
    EXPECT_EQ(q.nPattern, p.nPattern);
    EXPECT_EQ(q.sTriggerAddr, p.sTriggerAddr);
    EXPECT_EQ(q.nDisplayMode, p.nDisplayMode);
    EXPECT_EQ(q.nDirection, p.nDirection);
    EXPECT_EQ(q.sDirection, p.sDirection);
    EXPECT_EQ(q.bReserved, p.bReserved);
    EXPECT_EQ(q.sReserved2, p.sReserved2);
    EXPECT_EQ(q.nCount, p.nCount);
    EXPECT_EQ(q.bNoFram, p.bNoFram);
    EXPECT_EQ(q.nReserved5, p.nReserved5);
    EXPECT_EQ(q.nSpeed, p.nSpeed);
    EXPECT_EQ(q.sReserved3, p.sReserved3);
    EXPECT_EQ(q.nReserved6, p.nReserved6);
    EXPECT_EQ(q.nReserved7, p.nReserved7);
    EXPECT_EQ(q.triggerAddr, p.triggerAddr);
    EXPECT_EQ(back->m_security, item->m_security);
    EXPECT_EQ(back->m_flowSecurity, ItemSecurity());
    EXPECT_EQ(segments(back.get()).size(), 12);
    // Saving the reread item must give the same bytes, which also covers whatever the comparisons
    // above do not name.
    EXPECT_EQ(savedItem(*back), first);
}

TEST(FlowBlockItem, AddressesAndTheirTexts)
{
    SwitchFake fake;
    FlowBlockItem item;
    // The trigger address counts even when it was never set, so the list always has one entry
    // here.
    EXPECT_EQ(item.getAddrs().size(), 1);
    // An empty list resets the trigger address to the default; of a longer list, as below, only
    // the first entry is taken.
    item.setAddrs({});
    EXPECT_EQ(item.m_para.triggerAddr, PlcAddr());
    item.setAddrs({internalAddr("LB", 4), internalAddr("LB", 5)});
    EXPECT_EQ(item.m_para.triggerAddr.sText, QStringLiteral("LB4"));

    item.m_security.showEnabled = true;
    item.m_security.showMode = ByBit;
    item.m_security.showAddr = internalAddr("LB", 6);
    g_bEnglish = 1;
    const QVector<AddrUse> uses = item.addrList();
    ASSERT_EQ(uses.size(), 2);
    // The entries point into the item itself and are not copies, so they are valid only while the
    // item lives.
    EXPECT_EQ(uses[0].addr, &item.m_para.triggerAddr);
    EXPECT_EQ(uses[0].text, QStringLiteral("Flow-block--trigger addr"));
    EXPECT_EQ(uses[1].addr, &item.m_security.showAddr);
    EXPECT_EQ(uses[1].text, QStringLiteral("Flow-block--permissions addr"));
    EXPECT_EQ(item.getItemName(), QStringLiteral("Flow-block"));
    g_bEnglish = 0;
    EXPECT_EQ(item.addrList().first().text, QStringLiteral("流动块--触发地址"));
    // Only the item's own permission record lists addresses; the flow security does not.
    FlowBlockItem fresh;
    ItemSecurity own;
    own.showEnabled = true;
    own.showMode = ByBit;
    fresh.setFlowSecurity(own);
    EXPECT_EQ(fresh.addrList().size(), 1);
}

TEST(FlowBlockItem, CloneCopiesOrGivesNull)
{
    SwitchFake fake;
    std::unique_ptr<FlowBlockItem> item(makeFlow(colours(2, 1), QRectF(3, 4, 60, 18)));
    ItemSecurity own;
    own.notifyEnabled = true;
    item->setFlowSecurity(own);
    item->m_security.touchEnabled = true;
    item->m_itemId = 41;
    item->setData(ItemNameKey, QStringLiteral("FB_0001"));
    // The caller owns the clone, hence the unique_ptr.
    std::unique_ptr<QGraphicsItem> made(item->Clone());
    auto *copy = dynamic_cast<FlowBlockItem *>(made.get());
    ASSERT_NE(copy, nullptr);
    // Clone carries the flow security along, unlike the stream, which drops it.
    EXPECT_EQ(copy->m_flowSecurity, own);
    EXPECT_EQ(copy->m_security, item->m_security);
    EXPECT_EQ(copy->m_itemId, 41);
    EXPECT_EQ(copy->m_para.sPipeBackColor, item->m_para.sPipeBackColor);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("FB_0001"));
    EXPECT_EQ(segments(copy).size(), 6);
    EXPECT_EQ(copy->sceneBoundingRect(), item->sceneBoundingRect());

    FlowBlockItem empty;
    // An item without children gives null, and so does one with a child of a foreign type, like
    // the ellipse below. A caller has to test the pointer before using it.
    EXPECT_EQ(empty.Clone(), nullptr);
    FlowBlockItem foreign;
    foreign.addToGroup(new QGraphicsEllipseItem(0, 0, 5, 5));
    EXPECT_EQ(foreign.Clone(), nullptr);
}

// Compiles two items into one file and checks the bytes of each record at fixed offsets, then
// shows which parameters leave the record unchanged.
TEST(FlowBlockItem, RecordBytes)
{
    QTemporaryDir dir;
    SwitchFake fake;
    fake.recordPath = dir.filePath("ControlPara.dat");
    QGraphicsScene scene;
    FlowBlockPara down = colours(3, 2);
    down.nDirection = 1;
    down.nSpeed = 4;
    FlowBlockItem *vertical = makeFlow(down, QRectF(50, 0, 18, 108));
    scene.addItem(vertical);
    FlowBlockPara plain = colours(5, 1);
    plain.triggerAddr = PlcAddr(); // the default address is compiled too
    plain.nSpeed = 3;
    FlowBlockItem *horizontal = makeFlow(plain, QRectF(0, 50, 108, 18));
    scene.addItem(horizontal);
    vertical->compile(0, nullptr, 0);
    horizontal->compile(0, nullptr, 1);
    EXPECT_TRUE(fake.ok);
    QFile file(fake.recordPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray both = file.readAll();
    // Each compile call appends one record of 640 bytes, so the second item starts at offset 640.
    ASSERT_EQ(both.size(), 1280);
    const Record a{both.left(640)};
    const Record b{both.mid(640)};
    EXPECT_EQ(a.u8(0), 21);
    EXPECT_TRUE(a.zero(1, 4));
    // Left edge, width and height of the area, each as a 16-bit number.
    EXPECT_EQ(a.u16(4), 50);
    EXPECT_EQ(a.u16(8), 18);
    EXPECT_EQ(a.u16(10), 108);
    // Three 16-bit numbers, low byte first: display mode 2, direction 1, speed 4. The second item
    // gives 1, 0 and 3 in the same place.
    EXPECT_EQ(a.b.mid(160, 6), QByteArray::fromHex("020001000400"));
    EXPECT_TRUE(a.zero(166, 172));
    a.expectAddr(172, 'B', 30, 0);
    EXPECT_TRUE(a.zero(208, 640));
    EXPECT_EQ(b.b.mid(160, 6), QByteArray::fromHex("010000000300"));
    b.expectAddr(172, 'B', 0, 0);

    // Colours, pattern, count and frame do not reach the record.
    file.close();
    // Compiling appends, so the old file has to go first, and it is closed before that because an
    // open file cannot be deleted on every platform.
    QFile::remove(fake.recordPath);
    vertical->m_para.sFlowBackColor = QStringLiteral("1+2+3");
    vertical->m_para.nPattern = 9;
    vertical->m_para.nCount = 7;
    vertical->m_para.bNoFram = true;
    vertical->compile(0, nullptr, 0);
    QFile again(fake.recordPath);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // Equal to the first record byte for byte, although colour, pattern, count and frame were
    // changed.
    EXPECT_EQ(again.readAll(), both.left(640));
}
