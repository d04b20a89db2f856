// The dynamic alarm bar item: its stored form in the interleaved field order, damaged and
// short streams, the readers of scenes and groups, the copy, the sample text around the
// compiler's picture, and its 640-byte compiled record.
#include <gtest/gtest.h>

#include <QtEndian>

#include "alarmbarfixture.h"
#include "compiledrecord.h"
#include "itemmodifier.h"
#include "qrectitem.h"
#include "switchfake.h"
#include "tvndrawscene.h"

namespace {

AlarmBar *childlessBar()
{
    return new AlarmBar();
}

// A bar whose only child is a text part "mText" at the given rectangle, inside a frame part
// "mFramRect" of the given size.
AlarmBar *barWithText(const QRectF &text, const QSizeF &frame = QSizeF(200, 40))
{
    auto *bar = new AlarmBar();
    auto *rect = new QRectItem(QRectF(QPointF(0, 0), frame), nullptr);
    rect->setName(QStringLiteral("mFramRect"));
    bar->addToGroup(rect);
    auto *part = new QSimpleTextItem(text, QString());
    part->setName(QStringLiteral("mText"));
    part->setShowFrame(false);
    bar->addToGroup(part);
    return bar;
}

Record recordOf(AlarmBar &bar, int index = 2)
{
    return builtRecord(bar, index, 7000, 320);
}

} // namespace

TEST(AlarmBarItem, StoredFormFollowsTheFieldTableNotTheMemberOrder)
{
    auto window = projectWindow(1);
    std::unique_ptr<AlarmBar> bar(dialogBar());
    giveDistinctValues(*bar);
    bar->m_security.showEnabled = true;
    const QByteArray bytes = storedForm(bar.get());

    // Read back by hand in the order of the stored form.
    TvnDataStream in(bytes);
    QVisableItem base;
    base.load(in);
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(base.m_security.showEnabled);
    qint32 reserved1, direction, fontSize, pattern, reserved3, reserved2, order, speed;
    QColor back, frame, fore, text;
    bool all = false;
    QStringList groups;
    in >> reserved1 >> back >> all >> direction >> fontSize >> frame >> fore >> pattern >> reserved3 >> reserved2
       >> order >> speed >> text >> groups;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(reserved1, 11);
    EXPECT_EQ(back, QColor(4, 5, 6));
    EXPECT_TRUE(all);
    EXPECT_EQ(direction, 2);
    EXPECT_EQ(fontSize, 48);
    EXPECT_EQ(frame, QColor(1, 2, 3));
    EXPECT_EQ(fore, QColor(7, 8, 9));
    EXPECT_EQ(pattern, 5);
    EXPECT_EQ(reserved3, 33);
    EXPECT_EQ(reserved2, 22);
    EXPECT_EQ(order, 2);
    EXPECT_EQ(speed, 7);
    EXPECT_EQ(text, QColor(10, 11, 12));
    EXPECT_EQ(groups, QStringList({"G1", "组2"}));

    bool atEnd = false, ok = false;
    auto loaded = loadedFrom<AlarmBar>(bytes, &atEnd, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(atEnd);
    expectSameSettings(*loaded, *bar);
    EXPECT_TRUE(loaded->m_security.showEnabled);
    EXPECT_EQ(loaded->childItems().size(), 3);
    EXPECT_NE(namedText(loaded.get(), QStringLiteral("mText")), nullptr);

    // An empty group list is the count 0 at the very end.
    bar->m_groups.clear();
    const QByteArray empty = storedForm(bar.get());
    EXPECT_EQ(empty.right(4), QByteArray(4, '\0'));
    EXPECT_TRUE(loadedFrom<AlarmBar>(empty)->m_groups.isEmpty());
}

TEST(AlarmBarItem, ShortOrDamagedStreamsFailWithoutMisreading)
{
    auto window = projectWindow(1);
    std::unique_ptr<AlarmBar> bar(dialogBar());
    giveDistinctValues(*bar);
    const QByteArray bytes = storedForm(bar.get());
    // Cut inside the settings, inside the group names and just before the end.
    for (int cut : {40, 20, 9, 1}) {
        SCOPED_TRACE(cut);
        bool ok = true;
        loadedFrom<AlarmBar>(bytes.left(bytes.size() - cut), nullptr, &ok);
        EXPECT_FALSE(ok);
    }
    // A group count the bytes left could never hold is refused before anything is sized by it.
    QByteArray damaged = bytes;
    // The count, then "G1" and "组2", each a 4-byte length and two UTF-16 units.
    const qsizetype countAt = damaged.size() - 4 - 2 * (4 + 4);
    qToBigEndian<quint32>(0x7FFFFFF0u, damaged.data() + countAt);
    bool ok = true;
    auto loaded = loadedFrom<AlarmBar>(damaged, nullptr, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(loaded->m_groups.isEmpty());
}

TEST(AlarmBarItem, ScenesAndGroupsRecreateTheBarByItsKind)
{
    auto window = projectWindow(1);
    TvnDrawScene scene;
    AlarmBar *bar = dialogBar();
    giveDistinctValues(*bar);
    scene.addItemEx(bar, 4);
    bar->setPos(30, 40);
    // The same bar inside a composite group.
    AlarmBar *inner = dialogBar();
    giveDistinctValues(*inner);
    inner->m_nSpeed = 29;
    auto *group = new QItemGroup();
    group->addToGroup(inner);
    auto *rect = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    group->addToGroup(rect);
    scene.addItemEx(group, 5);

    QByteArray run;
    {
        TvnDataStream out(&run, QIODevice::WriteOnly);
        TvnDrawScene::saveScene(out, &scene);
    }
    TvnDrawScene back;
    TvnDataStream in(run);
    TvnDrawScene::loadProjectScene(in, &back);
    ASSERT_EQ(in.status(), QDataStream::Ok) << TvnDrawScene::sceneLoadError().toStdString();
    AlarmBar *top = nullptr, *nested = nullptr;
    for (QGraphicsItem *item : back.items()) {
        auto *b = dynamic_cast<AlarmBar *>(item);
        if (!b)
            continue;
        (b->parentItem() ? nested : top) = b;
    }
    ASSERT_NE(top, nullptr);
    ASSERT_NE(nested, nullptr);
    expectSameSettings(*top, *bar);
    expectSameSettings(*nested, *inner);
    EXPECT_EQ(top->getItemKind(), 19);
    EXPECT_EQ(top->sceneBoundingRect().topLeft(), QPointF(30, 40));
}

TEST(AlarmBarItem, CopyNameTextsAndAddresses)
{
    auto window = projectWindow(1);
    std::unique_ptr<AlarmBar> bar(dialogBar());
    giveDistinctValues(*bar);
    bar->m_security.showEnabled = true;
    bar->m_itemId = 77;
    std::unique_ptr<AlarmBar> copy(static_cast<AlarmBar *>(bar->Clone()));
    ASSERT_NE(copy, nullptr);
    expectSameSettings(*copy, *bar);
    EXPECT_TRUE(copy->m_security.showEnabled);
    EXPECT_EQ(copy->m_itemId, 77);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("mMain"));
    QStringList names;
    for (QGraphicsItem *c : copy->childItems()) {
        names << c->data(ItemNameKey).toString();
        EXPECT_FALSE(c->flags() & QGraphicsItem::ItemIsSelectable);
    }
    EXPECT_EQ(names, QStringList({"mFramRect", "mBackRect", "mText"}));

    std::unique_ptr<AlarmBar> empty(childlessBar());
    EXPECT_EQ(empty->Clone(), nullptr);

    // The picture step empties the text, the editor shows the sample again, whatever the
    // state and language.
    QSimpleTextItem *text = namedText(copy.get(), QStringLiteral("mText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), QStringLiteral("Sample Message"));
    for (int arg : {0, 3, -1}) {
        copy->changePicture(arg, arg);
        EXPECT_TRUE(text->getText().isEmpty());
        copy->changeItem(arg, arg);
        EXPECT_EQ(text->getText(), QStringLiteral("Sample Message"));
    }

    EXPECT_EQ(copy->getItemName(), QStringLiteral("动态报警条"));
    g_bEnglish = 1;
    EXPECT_EQ(copy->getItemName(), QStringLiteral("Dynamic Alarm"));
    g_bEnglish = 0;

    // Only switched-on permission addresses are listed; the bar has none of its own.
    std::unique_ptr<AlarmBar> plain(dialogBar());
    EXPECT_TRUE(plain->addrList().isEmpty());
    plain->m_security.showEnabled = true;
    plain->m_security.showMode = ByBit;
    plain->m_security.showAddr = internalAddr("LB", 5);
    EXPECT_EQ(plain->addrList().size(), 1);
    EXPECT_EQ(plain->m_addrs.size(), 1);
}

TEST(AlarmBarRecord, DialogDefaultsAndTheTextArea)
{
    auto window = projectWindow(1);
    std::unique_ptr<AlarmBar> bar(dialogBar());
    bar->setPos(30, 40);
    const Record r = recordOf(*bar);
    EXPECT_EQ(r.u8(0), 19);
    EXPECT_EQ(r.u16(4), 30);
    EXPECT_EQ(r.u16(6), 40);
    EXPECT_EQ(r.u16(8), 100);
    EXPECT_EQ(r.u16(10), 100);
    EXPECT_EQ(r.u32(12), 7000u);
    EXPECT_EQ(r.u32(16), 320u);
    // The text child's rectangle on the screen.
    EXPECT_EQ(r.u32(160), 34u);
    EXPECT_EQ(r.u32(164), 44u);
    EXPECT_EQ(r.u32(168), 92u);
    EXPECT_EQ(r.u32(172), 92u);
    EXPECT_EQ(r.u32(180), 0xE0E0E0u);
    EXPECT_EQ(r.u32(184), 0xC0C0C0u);
    EXPECT_EQ(r.u32(188), 0u);
    EXPECT_EQ(r.u32(192), 0u);
    EXPECT_EQ(r.i32(196), 16);
    EXPECT_EQ(r.i32(200), 3);
    EXPECT_EQ(r.i32(204), 1);
    EXPECT_EQ(r.i32(208), 1);
    EXPECT_TRUE(r.zero(176, 180));
    EXPECT_TRUE(r.zero(212, 640));

    // The area follows the text child when the bar is moved and resized.
    ItemModifier modifier(bar.get());
    modifier.setWidth(300);
    modifier.setHeight(50);
    bar->setPos(100, 200);
    const QRectF text = namedText(bar.get(), QStringLiteral("mText"))->sceneBoundingRect();
    const Record moved = recordOf(*bar);
    EXPECT_EQ(moved.u16(4), 100);
    EXPECT_EQ(moved.u16(8), 300);
    EXPECT_EQ(moved.u32(160), quint32(text.x() + 0.5));
    EXPECT_EQ(moved.u32(164), quint32(text.y() + 0.5));
    EXPECT_EQ(moved.u32(168), 276u); // 92 of 100 scaled to 300
    EXPECT_EQ(moved.u32(172), 46u);
    EXPECT_GT(moved.u32(160), 100u);
}

TEST(AlarmBarRecord, CoordinatesColoursAndABarWithoutItsText)
{
    auto window = projectWindow(1);
    struct Case {
        QRectF text;
        quint32 fields[4];
    };
    const Case cases[] = {
        {{10.4, 10.5, 50.49, 20.5}, {10, 11, 50, 21}},
        // Below the origin: cut toward zero, then the 16-bit two's complement.
        {{-3.7, -0.2, 8, 8}, {65533, 0, 8, 8}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.x());
        std::unique_ptr<AlarmBar> bar(barWithText(c.text));
        const Record r = recordOf(*bar);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.u32(160 + 4 * i), c.fields[i]) << i;
    }
    std::unique_ptr<AlarmBar> bar(barWithText(QRectF(5, 5, 20, 20)));
    bar->m_textColor = QColor(255, 0, 128);
    bar->m_frameColor = QColor(1, 2, 3, 40); // alpha is dropped
    bar->m_backColor = QColor();              // an invalid colour packs as 0
    bar->m_foreColor = QColor(0, 255, 0);
    const Record r = recordOf(*bar);
    EXPECT_EQ(r.b.mid(192, 4), QByteArray("\xFF\x00\x80\x00", 4));
    EXPECT_EQ(r.u32(180), 0x030201u);
    EXPECT_EQ(r.u32(184), 0u);
    EXPECT_EQ(r.u32(188), 0x00FF00u);

    // A look without a text child: the alarms scroll through the whole bar.
    auto *shapeOnly = new AlarmBar();
    auto *rect = new QRectItem(QRectF(0, 0, 120, 30), nullptr);
    rect->setName(QStringLiteral("mFramRect"));
    shapeOnly->addToGroup(rect);
    shapeOnly->setPos(12, 14);
    std::unique_ptr<AlarmBar> owner(shapeOnly);
    const Record own = recordOf(*shapeOnly);
    const QRectF box = shapeOnly->sceneBoundingRect();
    EXPECT_EQ(own.u32(160), quint32(box.x() + 0.5));
    EXPECT_EQ(own.u32(164), quint32(box.y() + 0.5));
    EXPECT_EQ(own.u32(168), quint32(box.width() + 0.5));
    EXPECT_EQ(own.u32(172), quint32(box.height() + 0.5));
    EXPECT_EQ(own.u16(4), own.u32(160));
}
