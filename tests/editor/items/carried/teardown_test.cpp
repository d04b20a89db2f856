// One teardown for every composite item: each kind that the readers know, deleted through
// its graphics item, frees its child parts once and leaves its scene; an address list taken
// before the delete is refused afterwards.
#include <gtest/gtest.h>

#include <QGraphicsScene>

#include <memory>
#include <set>
#include <tuple>

#include "carriedfixture.h"
#include "projectsysdata.h"
#include "qelipseitem.h"
#include "sceneitemrecords.h"
#include "tvndatastream.h"

namespace {

int g_freedParts = 0;

// A child part that counts its own destruction.
class CountedRect : public QRectItem
{
public:
    CountedRect() : QRectItem(QRectF(0, 0, 10, 10), nullptr) {}
    ~CountedRect() override { ++g_freedParts; }
};

// Far more than any item's fields take: the readers fill every field from zero bytes.
QByteArray zeroRecord(const QByteArray &lead = QByteArray())
{
    return lead + QByteArray(8192, '\0');
}

// The kinds below 200 for which the scene reader builds a composite item, with the item.
std::vector<std::pair<int, std::unique_ptr<QGraphicsItem>>> sceneReaderKinds()
{
    std::vector<std::pair<int, std::unique_ptr<QGraphicsItem>>> made;
    for (int kind = 0; kind < 200; ++kind) {
        const QByteArray bytes = zeroRecord();
        TvnDataStream in(bytes);
        QGraphicsItem *item = nullptr;
        if (SceneItemRecords::readItemData(in, kind, SceneItemRecords::ProjectReader, &item) == SceneItemRecords::Created
            && dynamic_cast<QItemGroup *>(item))
            made.emplace_back(kind, std::unique_ptr<QGraphicsItem>(item));
        else
            delete item;
    }
    SceneItemRecords::clearError();
    return made;
}

// The kinds below 200 that the group loader recreates as a composite child.
std::set<int> groupLoaderKinds()
{
    std::set<int> kinds;
    for (int kind = 0; kind < 200; ++kind) {
        QByteArray lead;
        {
            TvnDataStream out(&lead, QIODevice::WriteOnly);
            out << qint32(1) << qint32(kind);
        }
        const QByteArray bytes = zeroRecord(lead);
        TvnDataStream in(bytes);
        QItemGroup group;
        group.load(in);
        // Vector pictures are stored under their own type number (13), not as composites.
        if (QItemGroup::loadError().isEmpty() && group.childItems().size() == 1
            && dynamic_cast<QItemGroup *>(group.childItems().first()))
            kinds.insert(kind);
    }
    return kinds;
}

} // namespace

TEST(ItemTeardown, EveryKindFreesItsPartsOnceThroughItsGraphicsItem)
{
    SwitchFake fake;
    auto kinds = sceneReaderKinds();
    std::set<int> known;
    for (auto &[kind, item] : kinds) {
        SCOPED_TRACE(kind);
        known.insert(kind);
        QGraphicsScene scene;
        QGraphicsItem *raw = item.release();
        auto *group = static_cast<QItemGroup *>(raw);
        const int ownParts = int(group->childItems().size());
        group->addToGroup(new CountedRect());
        group->addToGroup(new CountedRect());
        auto *nested = new QItemGroup();
        nested->addToGroup(new CountedRect());
        group->addToGroup(nested);
        scene.addItem(raw);
        ASSERT_GE(int(scene.items().size()), ownParts + 5);
        g_freedParts = 0;
        delete raw;
        EXPECT_EQ(g_freedParts, 3);
        EXPECT_TRUE(scene.items().isEmpty());
    }
    // The carried kinds and the families before them are among those read.
    for (int kind : {int(KIND_GROUP), int(KIND_SWITCH), int(KIND_NUMERIC), int(KIND_MULTI_BUTTON),
                     int(KIND_MESSAGE_BOARD), int(KIND_SCHEDULER), int(KIND_ROTARY)})
        EXPECT_TRUE(known.count(kind)) << kind;
    // Both readers know the same kinds: a project holds at the top level what a group holds.
    EXPECT_EQ(groupLoaderKinds(), known);
}

TEST(ItemTeardown, AnAddressListTakenBeforeADeleteIsRefusedAfterIt)
{
    SwitchFake fake;
    for (QVisableItem *item : {static_cast<QVisableItem *>(makeRotary()), static_cast<QVisableItem *>(makeSchedule())}) {
        SCOPED_TRACE(item->getItemKind());
        const QVector<AddrUse> uses = item->addrList();
        ASSERT_FALSE(uses.isEmpty());
        const quint64 stamp = QVisableItem::liveStamp(item);
        ASSERT_TRUE(QVisableItem::isLive(item, stamp));
        delete static_cast<QGraphicsItem *>(item);
        EXPECT_FALSE(QVisableItem::isLive(item, stamp));
        // A new item, even one made at the freed address, is not the one the list was taken of.
        std::unique_ptr<rollGraphicItem> next(makeRotary());
        EXPECT_FALSE(QVisableItem::isLive(item, stamp));
        EXPECT_TRUE(QVisableItem::isLive(next.get(), QVisableItem::liveStamp(next.get())));
    }
}

TEST(ItemTeardown, EllipseBoundsAreItsRectangleWithoutThePen)
{
    QElipseItem ellipse(QRectF(5, 6, 40, 20));
    ellipse.setLineWidth(12);
    EXPECT_EQ(ellipse.boundingRect(), QRectF(5, 6, 40, 20));
    EXPECT_EQ(ellipse.type(), QGraphicsItem::UserType + 16);
    EXPECT_EQ(ellipse.type(), 65552);
}

TEST(SharedRecords, AClockIsBuiltWithItsDefaultsAndMacroIndexesCountFromZero)
{
    const ClockSetting clock;
    for (const ClockTransfer *part : {&clock.write, &clock.read}) {
        EXPECT_EQ(std::make_tuple(part->nDataType, part->nDataLen, part->nTriggerType, part->nTimeInterval),
                  std::make_tuple(0, 0, 0, 60));
        EXPECT_EQ(part->sAddr.sText, QStringLiteral("LW0"));
        EXPECT_EQ(part->sTriggerAddr.sText, QStringLiteral("LB0"));
    }

    SwitchFake fake;
    fake.addMacro(QStringLiteral("first"), true);
    fake.addMacro(QStringLiteral("second"), false);
    EXPECT_EQ(QVisableItem::macroListIndex(QStringLiteral("first")), 0);
    EXPECT_EQ(QVisableItem::macroListIndex(QStringLiteral("second")), 1);
    EXPECT_EQ(QVisableItem::macroListIndex(QStringLiteral("missing")), -1);
}
