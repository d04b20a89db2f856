// The keyboard and the animation deleted through a plain graphics item pointer free every part
// once (the sanitizer build reports a second free), and address lists taken before are refused.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTemporaryDir>

#include "keyanimfixture.h"
#include "switchfake.h"

TEST(KeyAnimTeardown, DeletedThroughAGraphicsItemEachPartIsFreedOnce)
{
    SwitchFake fake;
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("key.png"));
    ASSERT_TRUE(writePicture(picture, QColor(0, 0, 255)));
    QGraphicsScene scene;
    KeyBoardItem *key = makeKeyboard(QColor(0, 160, 0), picture);
    scene.addItem(key);
    key->changeItem(0, 0);
    key->changeItem(0, 0);
    AnimationItem *anim = makeAnimation();
    scene.addItem(anim);
    anim->changeItem(2, 0);
    const QVector<AddrUse> uses = anim->addrList();
    ASSERT_EQ(uses.size(), 3);
    const quint64 keyStamp = QVisableItem::liveStamp(key);
    const quint64 animStamp = QVisableItem::liveStamp(anim);

    QGraphicsItem *items[] = {key, anim};
    for (QGraphicsItem *item : items)
        delete item;
    EXPECT_TRUE(scene.items().isEmpty());
    EXPECT_FALSE(QVisableItem::isLive(key, keyStamp));
    EXPECT_FALSE(QVisableItem::isLive(anim, animStamp)) << "the address list must not be written through";

    // Items out of a scene, and a keyboard whose back rectangle was reached through its pointer.
    KeyBoardItem *loose = makeKeyboard();
    loose->setBackColor(QColor(1, 2, 3));
    QGraphicsItem *asItem = loose;
    delete asItem;
    QGraphicsItem *looseAnim = makeAnimation();
    delete looseAnim;
}
