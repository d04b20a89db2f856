// A stored record carries no length: the next record starts where the class of this one stops
// reading. Every kind the registry makes is read between neighbours by the screen readers and
// the group reader; a record that its class would read one byte short or long fails the read
// with the screen named, and never reads on as if the items after it were not there.

#include <gtest/gtest.h>

#include <memory>

#include "itemkind.h"
#include "itemkindregistry.h"
#include "itemtypeid.h"
#include "hisdataitem.h"
#include "itemclipboardpayload.h"
#include "qitemgroup.h"
#include "qrectitem.h"
#include "sceneitemrecords.h"
#include "scenestreamfake.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

namespace {

const QString kScreenName = QStringLiteral("Framing 7");

QByteArray itemData(QItemGroup *item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    item->save(out);
    return bytes;
}

// A screen of three records: a rectangle, the item's data stored under `code`, a rectangle.
QByteArray screenAround(int code, const QByteArray &data)
{
    TvnDrawScene empty;
    empty.setPageRect(0, 0, 800, 480);
    empty.m_pageRect = QRectF(0, 0, 800, 480);
    empty.m_sName = kScreenName;
    QByteArray head;
    {
        TvnDataStream out(&head, QIODevice::WriteOnly);
        TvnDrawScene::saveScene(out, &empty);
    }
    head.chop(4); // the record count of the empty screen
    QByteArray bytes = head;
    TvnDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    QRectItem before(QRectF(0, 0, 10, 10), nullptr);
    QRectItem after(QRectF(20, 0, 10, 10), nullptr);
    out << qint32(3);
    out << true;
    SceneItemRecords::writeCodeAndData(out, &before);
    out << double(1);
    out << true << qint32(code);
    out.writeRawData(data.constData(), int(data.size()));
    out << double(2);
    out << true;
    SceneItemRecords::writeCodeAndData(out, &after);
    out << double(3);
    return bytes;
}

// Three records without a movable flag, as a group's children and the clipboard hold them: a
// rectangle, the item's data under `code` and a rectangle; with `zs` each followed by its z
// value (1, 2, 3).
void threeRecords(QDataStream &out, int code, const QByteArray &data, bool zs)
{
    QRectItem before(QRectF(0, 0, 10, 10), nullptr);
    QRectItem after(QRectF(20, 0, 10, 10), nullptr);
    out << qint32(3);
    SceneItemRecords::writeCodeAndData(out, &before);
    if (zs)
        out << double(1);
    out << qint32(code);
    out.writeRawData(data.constData(), int(data.size()));
    if (zs)
        out << double(2);
    SceneItemRecords::writeCodeAndData(out, &after);
    if (zs)
        out << double(3);
}

// A plain group whose children are a rectangle, the item under `code` and a rectangle.
QByteArray groupAround(int code, const QByteArray &data)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    threeRecords(out, code, data, false);
    out << qint32(0) << QString() << qint32(5);
    return bytes;
}

// The data as a class would meet it that reads one byte less (`shift` 1) or one more (-1)
// than its writer wrote.
QByteArray misframed(const QByteArray &data, int shift)
{
    return shift > 0 ? data + QByteArray(1, '\0') : data.left(data.size() - 1);
}

// The kind the registry's item reports once read: the older code reads as the kind it stands for.
int readsAs(int code)
{
    std::unique_ptr<QItemGroup> made(ItemKindRegistry::makeComposite(code));
    return made ? made->getItemKind() : -1;
}

class RecordFraming : public ::testing::Test {
protected:
    SceneStreamFake fake;
};

} // namespace

TEST_F(RecordFraming, StoredKind27ReadsAsTheHistoryDataDisplay)
{
    std::unique_ptr<QItemGroup> made(ItemKindRegistry::makeComposite(KIND_FUNC_SELECT));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<QHistoryDataShowAttr *>(made.get()), nullptr);
    EXPECT_EQ(made->getItemKind(), KIND_HIS_DATA);

    QHistoryDataShowAttr display;
    const QByteArray data = itemData(&display);
    TvnDrawScene screen;
    TvnDataStream in(screenAround(KIND_FUNC_SELECT, data));
    TvnDrawScene::loadProjectScene(in, &screen);
    ASSERT_EQ(in.status(), QDataStream::Ok) << qPrintable(TvnDrawScene::sceneLoadError());
    ASSERT_EQ(screen.TopItems().size(), 3);
    int displays = 0;
    for (QGraphicsItem *item : screen.TopItems())
        displays += dynamic_cast<QHistoryDataShowAttr *>(item) ? 1 : 0;
    EXPECT_EQ(displays, 1);
}

// The paste has no item for the older code of the history data display either: a clipboard
// holding one such record between two rectangles pastes the two rectangles.
TEST_F(RecordFraming, APasteLeavesOutAnOlderHistoryDataRecordAndPastesTheItemsAroundIt)
{
    QHistoryDataShowAttr display;
    const QByteArray data = itemData(&display);
    QByteArray payload;
    {
        TvnDataStream out(&payload, QIODevice::WriteOnly);
        threeRecords(out, KIND_FUNC_SELECT, data, true);
    }
    TvnDrawScene target;
    fake.sceneList = {&target};
    QList<QGraphicsItem *> pasted;
    QString error;
    EXPECT_TRUE(ItemClipboardPayload::read(payload, &target, pasted, &error)) << qPrintable(error);
    fake.sceneList.clear();
    ASSERT_EQ(pasted.size(), 2);
    EXPECT_EQ(pasted.at(0)->type(), RectItemType);
    EXPECT_EQ(pasted.at(1)->type(), RectItemType);
    EXPECT_EQ(pasted.at(1)->zValue(), 3);
    qDeleteAll(pasted);
}

TEST_F(RecordFraming, EveryKindReadsExactlyItsRecordAndAMisframedOneFailsNamingTheScreen)
{
    const QList<int> kinds = ItemKindRegistry::compositeKinds();
    ASSERT_TRUE(kinds.contains(KIND_FUNC_SELECT));
    for (int code : kinds) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        std::unique_ptr<QItemGroup> item(ItemKindRegistry::makeComposite(code));
        ASSERT_NE(item, nullptr);
        const QByteArray data = itemData(item.get());
        ASSERT_FALSE(data.isEmpty());

        // The project reader takes every kind; the library reader has no item for the older
        // code of the history data display: that record yields nothing, and the rectangle after
        // it is read all the same.
        for (bool library : {false, true}) {
            SCOPED_TRACE(library ? "library reader" : "project reader");
            const bool leftOut = library && code == KIND_FUNC_SELECT;
            TvnDrawScene screen;
            TvnDataStream in(screenAround(code, data));
            if (library)
                screen.loadScene(in, &screen);
            else
                TvnDrawScene::loadProjectScene(in, &screen);
            ASSERT_EQ(in.status(), QDataStream::Ok) << qPrintable(TvnDrawScene::sceneLoadError());
            ASSERT_EQ(screen.TopItems().size(), leftOut ? 2 : 3);
            int rects = 0, ofKind = 0;
            for (QGraphicsItem *read : screen.TopItems()) {
                rects += read->type() == RectItemType ? 1 : 0;
                auto *group = dynamic_cast<QItemGroup *>(read);
                ofKind += group && group->getItemKind() == readsAs(code) ? 1 : 0;
            }
            EXPECT_EQ(rects, 2);
            EXPECT_EQ(ofKind, leftOut ? 0 : 1);

            for (int shift : {1, -1}) {
                SCOPED_TRACE(shift > 0 ? "read one byte short" : "read one byte long");
                TvnDrawScene damaged;
                TvnDataStream wrong(screenAround(code, misframed(data, shift)));
                if (library)
                    damaged.loadScene(wrong, &damaged);
                else
                    TvnDrawScene::loadProjectScene(wrong, &damaged);
                EXPECT_NE(wrong.status(), QDataStream::Ok);
                EXPECT_TRUE(TvnDrawScene::sceneLoadError().contains(kScreenName))
                    << qPrintable(TvnDrawScene::sceneLoadError());
            }
        }

        // The same record as a group's child, between two rectangles.
        {
            QItemGroup group;
            TvnDataStream in(groupAround(code, data));
            group.load(in);
            ASSERT_EQ(in.status(), QDataStream::Ok) << qPrintable(QItemGroup::loadError());
            EXPECT_EQ(group.childItems().size(), 3);
            EXPECT_EQ(group.m_itemId, 5);
        }
        for (int shift : {1, -1}) {
            SCOPED_TRACE(shift > 0 ? "child read one byte short" : "child read one byte long");
            QItemGroup group;
            TvnDataStream in(groupAround(code, misframed(data, shift)));
            group.load(in);
            EXPECT_NE(in.status(), QDataStream::Ok);
        }
    }
}

TEST_F(RecordFraming, AScreenWithFewerRecordsThanItsCountFailsNamingTheScreen)
{
    TvnDrawScene source;
    source.setPageRect(0, 0, 800, 480);
    source.m_pageRect = QRectF(0, 0, 800, 480);
    source.m_sName = kScreenName;
    source.addItemEx(new QRectItem(QRectF(0, 0, 10, 10), nullptr), 1);
    auto *last = new QRectItem(QRectF(20, 0, 10, 10), nullptr);
    source.addItemEx(last, 2);
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        TvnDrawScene::saveScene(out, &source);
    }
    // Two records promised; the data ends after the first.
    QByteArray record;
    {
        TvnDataStream out(&record, QIODevice::WriteOnly);
        out << true;
        SceneItemRecords::writeCodeAndData(out, last);
        out << double(2);
    }
    ASSERT_LT(record.size(), bytes.size());
    bytes.chop(record.size());
    TvnDrawScene screen;
    TvnDataStream in(bytes);
    TvnDrawScene::loadProjectScene(in, &screen);
    EXPECT_NE(in.status(), QDataStream::Ok);
    EXPECT_TRUE(TvnDrawScene::sceneLoadError().contains(kScreenName)) << qPrintable(TvnDrawScene::sceneLoadError());
}
