// What a paste waiting for its placing click holds: the items read from the clipboard and
// their copies. A later paste and the scene's end free what was never placed; the per-item
// signal names its two items in the order it sends them. Under the sanitizer build an item
// left behind fails the test.
#include <gtest/gtest.h>

#include <QMetaMethod>

#include "qrectitem.h"
#include "tvndrawscene.h"
#include "undofake.h"

namespace {

struct PasteBench {
    PasteBench()
    {
        scene = fake.addScene("001", "Main", 0);
        fake.selectScene(scene);
        for (const QRectF &r : {QRectF(10, 10, 40, 30), QRectF(80, 10, 40, 30)}) {
            auto *item = new QRectItem(r, nullptr);
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            scene->addItemEx(item, -1);
            item->setSelected(true);
        }
        scene->copyItems();
    }

    UndoFake fake;
    TvnDrawScene *scene;
};

QList<QByteArray> parameterNames(const char *signature)
{
    const QMetaObject &meta = TvnDrawScene::staticMetaObject;
    const int index = meta.indexOfMethod(QMetaObject::normalizedSignature(signature));
    return index < 0 ? QList<QByteArray>() : meta.method(index).parameterNames();
}

TEST(PasteSignal, NamesTheCopyThenTheItemReadFromTheClipboardAsItSendsThem)
{
    PasteBench b;
    QList<QPair<QGraphicsItem *, QGraphicsItem *>> sent;
    QObject::connect(b.scene, &TvnDrawScene::key_paste,
                     [&](QGraphicsItem *first, QGraphicsItem *second) { sent.append(qMakePair(first, second)); });
    b.scene->pasteItems();

    ASSERT_EQ(sent.size(), 2);
    ASSERT_EQ(b.scene->m_pasteItems.size(), 2);
    ASSERT_EQ(b.scene->m_pasteSources.size(), 2);
    for (int i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first, b.scene->m_pasteItems.at(i));
        EXPECT_EQ(sent[i].second, b.scene->m_pasteSources.at(i));
    }
    // A receiver connected by the declared names gets what those names say.
    const QList<QByteArray> copyThenSource = {"copy", "source"};
    EXPECT_EQ(parameterNames("key_paste(QGraphicsItem*,QGraphicsItem*)"), copyThenSource);
    EXPECT_EQ(parameterNames("Onkey_paste(QGraphicsItem*,QGraphicsItem*)"), copyThenSource);
    // The slot's prepared item is dropped by the paste itself: the copies are what is placed.
    EXPECT_EQ(b.fake.pending, nullptr);
}

TEST(PasteLists, ALaterPasteAndTheScenesEndFreeWhatWasNeverPlaced)
{
    PasteBench b;
    b.scene->pasteItems();
    const QList<QGraphicsItem *> firstCopies = b.scene->m_pasteItems;
    ASSERT_EQ(firstCopies.size(), 2);

    // The first paste is dropped unplaced: its copies and read items go, the second's wait.
    b.scene->pasteItems();
    ASSERT_EQ(b.scene->m_pasteItems.size(), 2);
    EXPECT_EQ(b.scene->TopItems().size(), 2);

    // A placed copy is the scene's: the scene's end frees it once, with its items.
    QGraphicsItem *placed = b.scene->m_pasteItems.takeFirst();
    b.scene->addItemEx(placed, -1);
    b.fake.sceneList.removeAll(b.scene);
    delete b.scene;
}

} // namespace
