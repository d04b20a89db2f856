// Copy, cut and paste through the clipboard, fresh ids for copies, and foreign clipboard data.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "itemclipboardpayload.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qitemgroup.h"
#include "qpolygonbasicitem.h"
#include "qrectitem.h"
#include "scenestreamfake.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"

namespace {

QRectItem *rectAt(TvnDrawScene &scene, double z, const QString &id = QString())
{
    auto *item = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (!id.isEmpty()) {
        QStringList ids;
        for (int i = 0; i < 20; ++i)
            ids << QString();
        ids[19] = id;
        item->setData(ItemIdListKey, ids);
    }
    scene.addItemEx(item, z);
    return item;
}

void setPayload(const QByteArray &bytes)
{
    auto *mime = new QMimeData();
    mime->setData(QStringLiteral("Tolvane_Item"), bytes);
    QApplication::clipboard()->setMimeData(mime);
}

QByteArray payload()
{
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    return mime ? mime->data(QStringLiteral("Tolvane_Item")) : QByteArray();
}

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::clipboard()->clear();
        fake.sceneList = {&scene};
    }
    void TearDown() override
    {
        qDeleteAll(scene.m_pasteSources);
        qDeleteAll(scene.m_pasteItems);
        scene.m_pasteSources.clear();
        scene.m_pasteItems.clear();
    }
    SceneStreamFake fake;
    TvnDrawScene scene;
};

TEST_F(ClipboardTest, CopyWritesAscendingZAndPasteMakesUnlockedCopies)
{
    QRectItem *a = rectAt(scene, 5);
    QRectItem *b = rectAt(scene, 1);
    QRectItem *c = rectAt(scene, 3);
    auto *group = new QItemGroup();
    group->addToGroup(new QRectItem(QRectF(0, 0, 4, 4), nullptr));
    group->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItemEx(group, 4);
    b->setFlag(QGraphicsItem::ItemIsMovable, false); // locked
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(a), static_cast<QGraphicsItem *>(b),
                                static_cast<QGraphicsItem *>(c), static_cast<QGraphicsItem *>(group)})
        item->setSelected(true);
    scene.copyItems();

    // The record codes in stream order: count, then code / data / z per item.
    const QByteArray bytes = payload();
    TvnDataStream in(bytes);
    qint32 count = 0, code = 0;
    in >> count >> code;
    EXPECT_EQ(count, 4);
    EXPECT_EQ(code, RectItemType);

    scene.pasteItems();
    ASSERT_EQ(scene.m_pasteSources.size(), 4);
    ASSERT_EQ(scene.m_pasteItems.size(), 4);
    QList<double> zs;
    for (QGraphicsItem *item : std::as_const(scene.m_pasteSources))
        zs << item->zValue();
    EXPECT_EQ(zs, QList<double>({1, 3, 4, 5}));
    // The group came back by its kind; every copy is movable and selectable, off the scene.
    EXPECT_EQ(scene.m_pasteSources.at(2)->type(), ItemGroupType);
    for (QGraphicsItem *copy : std::as_const(scene.m_pasteItems)) {
        EXPECT_TRUE(copy->flags() & QGraphicsItem::ItemIsMovable);
        EXPECT_TRUE(copy->flags() & QGraphicsItem::ItemIsSelectable);
        EXPECT_EQ(copy->scene(), nullptr);
    }
    EXPECT_TRUE(scene.m_bPastePlacing);
    EXPECT_EQ(g_currentShapeId, 32);
    EXPECT_EQ(fake.pending, nullptr); // the clone the slot made is dropped again
    g_currentShapeId = 0;

    // A second paste replaces the lists.
    scene.pasteItems();
    EXPECT_EQ(scene.m_pasteSources.size(), 4);
}

// A paste while a multi-click tool has its shape open would take the tool away from that shape
// and leave the drawing flag set, under which no drawing command switches tools: it waits.
TEST_F(ClipboardTest, APasteWaitsWhileAShapeIsOpen)
{
    rectAt(scene, 1)->setSelected(true);
    scene.copyItems();
    g_currentShapeId = 5;
    g_drawingBusy = 1;
    scene.pasteItems();
    EXPECT_TRUE(scene.m_pasteItems.isEmpty());
    EXPECT_TRUE(scene.m_pasteSources.isEmpty());
    EXPECT_FALSE(scene.m_bPastePlacing);
    EXPECT_EQ(g_currentShapeId, 5);

    g_drawingBusy = 0;
    scene.pasteItems();
    EXPECT_EQ(scene.m_pasteItems.size(), 1);
    EXPECT_TRUE(scene.m_bPastePlacing);
    EXPECT_EQ(g_currentShapeId, 32);
    g_currentShapeId = 0;
}

TEST_F(ClipboardTest, ANewSceneTakesItsOwnPasteSignal)
{
    // Before any paste: the signal alone makes the pending item and the placement mode.
    QRectItem copy(QRectF(0, 0, 8, 6), nullptr);
    emit scene.key_paste(&copy, nullptr);
    ASSERT_NE(fake.pending, nullptr);
    EXPECT_NE(fake.pending, &copy);
    EXPECT_EQ(fake.pending->type(), RectItemType);
    EXPECT_EQ(g_currentShapeId, 32);
    g_currentShapeId = 0;
}

TEST_F(ClipboardTest, CutRemovesFirstAndUndoBringsBack)
{
    QRectItem *a = rectAt(scene, 7);
    a->setSelected(true);
    scene.cutItems();
    EXPECT_EQ(a->scene(), nullptr);
    EXPECT_EQ(fake.removedFromTree, QList<QGraphicsItem *>({a}));
    ASSERT_EQ(fake.stack.count(), 1);
    EXPECT_FALSE(payload().isEmpty());
    fake.stack.undo();
    EXPECT_EQ(a->scene(), &scene);
    EXPECT_EQ(a->zValue(), 7);

    // Nothing selected still pushes an (empty) step; during a compile nothing happens.
    fake.stack.redo();
    scene.clearSelection();
    scene.cutItems();
    EXPECT_EQ(fake.stack.count(), 2);
    fake.compiling = true;
    scene.cutItems();
    EXPECT_EQ(fake.stack.count(), 2);
    EXPECT_EQ(a->scene(), nullptr);
}

TEST_F(ClipboardTest, EmptyClipboardAndCopyWithoutSelectionChangeNothing)
{
    rectAt(scene, 1);
    scene.copyItems();
    EXPECT_TRUE(payload().isEmpty());
    fake.pending = new QRectItem(QRectF(0, 0, 1, 1), nullptr);
    scene.pasteItems();
    EXPECT_TRUE(scene.m_pasteItems.isEmpty());
    EXPECT_FALSE(scene.m_bPastePlacing);
    EXPECT_EQ(fake.pending, nullptr);
}

// Clipboard data can come from any program.
TEST_F(ClipboardTest, ForeignPayloadsAreRefused)
{
    QRectItem *a = rectAt(scene, 1);
    a->setSelected(true);
    scene.copyItems();
    const QByteArray good = payload();

    struct Case {
        const char *what;
        QByteArray bytes;
    };
    QByteArray hugeCount = good;
    hugeCount.replace(0, 4, QByteArray::fromHex("7FFFFFFF"));
    QByteArray negative = good;
    negative.replace(0, 4, QByteArray::fromHex("FFFFFFFF"));
    QByteArray unknownCode = QByteArray::fromHex("00000002") + good.mid(4) + QByteArray::fromHex("000010920000");
    // A rectangle whose id list claims two billion strings.
    a->setData(ItemIdListKey, QStringList({"QQ"}));
    scene.copyItems();
    QByteArray hugeList = payload();
    const QByteArray idList = QByteArray::fromHex("000000010000000400510051");
    ASSERT_GT(hugeList.indexOf(idList), 0);
    hugeList.replace(hugeList.indexOf(idList), 4, QByteArray::fromHex("7FFFFFF0"));
    const Case cases[] = {{"count", hugeCount}, {"negative", negative}, {"code", unknownCode},
                          {"list", hugeList}};
    for (const Case &c : cases) {
        fake.messages.clear();
        setPayload(c.bytes);
        scene.pasteItems();
        EXPECT_TRUE(scene.m_pasteItems.isEmpty()) << c.what;
        EXPECT_EQ(fake.messages.size(), 1) << c.what;
    }

    // Fewer records than the count: the records there are still paste.
    QByteArray shortOne = good;
    shortOne.replace(0, 4, QByteArray::fromHex("00000001"));
    setPayload(shortOne + QByteArray());
    scene.pasteItems();
    EXPECT_EQ(scene.m_pasteItems.size(), 1);
}

TEST_F(ClipboardTest, RenewedIdsTakeTheSmallestFreeNumber)
{
    for (int i = 0; i <= 5; ++i)
        rectAt(scene, i, QStringLiteral("SW%1").arg(i, 4, 10, QLatin1Char('0')));
    struct Case {
        QString before;
        QString after;
    };
    const Case cases[] = {{"SW0003", "SW0006"}, {"ABC", "ABC0000"}, {"XY10000", "XY10000"}};
    for (const Case &c : cases) {
        QRectItem loose(QRectF(0, 0, 1, 1), nullptr);
        QStringList ids(20);
        ids[19] = c.before;
        loose.setData(ItemIdListKey, ids);
        scene.renewItemId(&loose);
        EXPECT_EQ(loose.data(ItemIdListKey).toStringList().at(19), c.after) << qPrintable(c.before);
    }
    // Free number 1 is found before the highest plus one.
    delete scene.TopItems().at(4); // SW0001
    QRectItem loose(QRectF(0, 0, 1, 1), nullptr);
    QStringList ids(20);
    ids[19] = QStringLiteral("SW0003");
    loose.setData(ItemIdListKey, ids);
    scene.renewItemId(&loose);
    EXPECT_EQ(loose.data(ItemIdListKey).toStringList().at(19), QStringLiteral("SW0001"));
    // Fewer than 20 entries, or an empty id text: unchanged.
    QRectItem shortList(QRectF(0, 0, 1, 1), nullptr);
    shortList.setData(ItemIdListKey, QStringList({"a", "b"}));
    scene.renewItemId(&shortList);
    EXPECT_EQ(shortList.data(ItemIdListKey).toStringList(), QStringList({"a", "b"}));
}

TEST_F(ClipboardTest, MirrorFlipsPolygonsAndSkipsSymmetricShapes)
{
    auto *poly = new QPolygonBasicItem(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 20)}));
    poly->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItemEx(poly, 1);
    poly->setSelected(true);
    const QPolygonF before = poly->polygon();
    scene.mirrorItems(2);
    EXPECT_NE(poly->polygon(), before);
    EXPECT_EQ(fake.stack.count(), 1);
    scene.mirrorItems(2);
    EXPECT_EQ(poly->polygon(), before);

    poly->setSelected(false);
    QRectItem *plain = rectAt(scene, 2);
    plain->setSelected(true);
    scene.mirrorItems(1); // no security record: an undo step that changes nothing
    EXPECT_EQ(fake.stack.count(), 3);
    poly->setSelected(true); // two selected: nothing
    scene.mirrorItems(1);
    EXPECT_EQ(fake.stack.count(), 3);
}

} // namespace
