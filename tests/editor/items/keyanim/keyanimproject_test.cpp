// A keyboard and an animation in a whole project file and on the clipboard: they are read back
// with their pictures shown and written again byte for byte; copy and paste bring them back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "keyanimfixture.h"
#include "projectfixture.h"
#include "qpixmapitem.h"
#include "scenestreamfake.h"
#include "tvndrawscene.h"

namespace {

template <typename T>
T *topItem(TvnDrawScene *scene)
{
    for (QGraphicsItem *item : scene->TopItems())
        if (auto *t = dynamic_cast<T *>(item))
            return t;
    return nullptr;
}

int pictureChildren(QGraphicsItem *item)
{
    int n = 0;
    for (QGraphicsItem *child : item->childItems())
        n += child->type() == PixmapItemType;
    return n;
}

// A keyboard showing a picture and an animation in state 1 whose state 2 shows a picture file.
void fillScreen(TvnDrawScene *screen, const QString &keyPicture, const QString &statePicture)
{
    KeyBoardItem *key = makeKeyboard(QColor(0, 160, 0), keyPicture);
    screen->addItemEx(key, 1);
    key->setPos(20, 20);
    AnimationItem *anim = makeAnimation();
    AnimationPara p;
    anim->getAnimationData(p);
    p.picEntries[0].sPicPath = keyPicture;
    p.picEntries[1].sPicPath = statePicture;
    anim->setAnimationData(p);
    screen->addItemEx(anim, 2);
    anim->setPos(200, 40);
    for (QGraphicsItem *item : screen->TopItems())
        item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
}

class KeyAnimProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A project kept for opening by hand keeps its pictures beside it.
        const QByteArray keep = qgetenv("TVN_KEYANIM_PROJECT");
        folder = keep.isEmpty() ? dir.path() : QFileInfo(QString::fromLocal8Bit(keep)).absolutePath();
        ASSERT_TRUE(writePicture(keyPicture(), QColor(0, 0, 255)));
        ASSERT_TRUE(writePicture(statePicture(), QColor(255, 0, 255)));
    }
    QString keyPicture() const { return QDir(folder).filePath(QStringLiteral("key.png")); }
    QString statePicture() const { return QDir(folder).filePath(QStringLiteral("state.png")); }
    QTemporaryDir dir;
    QString folder;
};

} // namespace

// Opening shows the keyboard's picture and the animation's stored state; the opened project
// saves as it was read, and that save reads back the same.
TEST_F(KeyAnimProject, ProjectOpensShowsThePicturesAndSavesAgainByteForByte)
{
    SceneStreamFake fake;
    StoredProject p;
    p.sys.model.modelName = QStringLiteral("EK070A");
    p.sys.model.languageCount = 1;
    p.data.sFirstScene = QStringLiteral("画面1");
    p.info.projectName = QStringLiteral("keyanim.xdh");
    p.scenes = {makeScene(0, QStringLiteral("画面1"), false)};
    fillScreen(p.scenes.first(), keyPicture(), statePicture());
    const QByteArray first = p.bytes();
    ASSERT_FALSE(first.isEmpty());
    // Kept for opening in the editor by hand.
    if (const QByteArray keep = qgetenv("TVN_KEYANIM_PROJECT"); !keep.isEmpty()) {
        QFile file(QString::fromLocal8Bit(keep));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(first);
    }

    StoredProject back;
    ASSERT_TRUE(back.read(first));
    ASSERT_EQ(back.scenes.size(), 1);
    TvnDrawScene *screen = back.scenes.first();
    EXPECT_EQ(screen->TopItems().size(), 2);
    auto *key = topItem<KeyBoardItem>(screen);
    auto *anim = topItem<AnimationItem>(screen);
    ASSERT_TRUE(key && anim);
    EXPECT_EQ(pictureChildren(key), 1) << "the reader showed the keyboard's picture";
    EXPECT_EQ(anim->getCurState(), 1);
    int animPictures = 0;
    for (QGraphicsItem *child : anim->childItems())
        if (child->data(ItemNameKey).toString() == QLatin1String("mMain"))
            animPictures += pictureChildren(child);
    EXPECT_EQ(animPictures, 1) << "the reader rebuilt the main group for the stored state";
    const QByteArray second = back.bytes();
    StoredProject again;
    ASSERT_TRUE(again.read(second));
    EXPECT_EQ(again.bytes(), second);
}

TEST_F(KeyAnimProject, CopyAndPasteBringBothBack)
{
    QApplication::clipboard()->clear();
    SceneStreamFake fake;
    TvnDrawScene scene;
    fake.sceneList = {&scene};
    fillScreen(&scene, keyPicture(), statePicture());
    for (QGraphicsItem *item : scene.TopItems())
        item->setSelected(true);
    scene.copyItems();
    scene.pasteItems();
    ASSERT_EQ(scene.m_pasteItems.size(), 2);
    int keys = 0, anims = 0;
    for (QGraphicsItem *copy : std::as_const(scene.m_pasteItems)) {
        if (auto *k = dynamic_cast<KeyBoardItem *>(copy)) {
            ++keys;
            EXPECT_EQ(k->keyBoardPara().sPicturePath, keyPicture());
            EXPECT_EQ(k->keyBoardPara().nValueC, 70000);
            EXPECT_EQ(pictureChildren(k), 1);
        } else if (auto *a = dynamic_cast<AnimationItem *>(copy)) {
            ++anims;
            QVector<TrackPoint> points;
            a->getTrackPoints(points);
            EXPECT_EQ(points.size(), 2);
            EXPECT_EQ(a->getCurState(), 1);
            EXPECT_EQ(AnimationItem::pointMarkers(a).size(), 2);
        }
    }
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(anims, 1);
    qDeleteAll(scene.m_pasteSources);
    qDeleteAll(scene.m_pasteItems);
    scene.m_pasteSources.clear();
    scene.m_pasteItems.clear();
}
