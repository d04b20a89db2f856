// The keyboard component: its stored fields, its one picture child, its copy and its picture
// in a packed project.
#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <memory>

#include "itemreread.h"
#include "keyanimfixture.h"
#include "language.h"
#include "picturecopies.h"
#include "qpixmapitem.h"
#include "switchfake.h"

namespace {

int pictureChildren(QGraphicsItem *item)
{
    int n = 0;
    for (QGraphicsItem *child : item->childItems())
        n += child->type() == PixmapItemType;
    return n;
}

void expectSameStoredFields(const KeyBoardPara &a, const KeyBoardPara &b)
{
    EXPECT_EQ(a.colorsA, b.colorsA);
    EXPECT_EQ(a.nValueA, b.nValueA);
    EXPECT_EQ(a.colorsB, b.colorsB);
    EXPECT_EQ(a.nValueB, b.nValueB);
    EXPECT_EQ(a.nValueC, b.nValueC);
    EXPECT_EQ(a.sTextA, b.sTextA);
    EXPECT_EQ(a.nValueD, b.nValueD);
    EXPECT_EQ(a.sTextB.isNull(), b.sTextB.isNull());
    EXPECT_EQ(a.sTextC.isNull(), b.sTextC.isNull());
    EXPECT_EQ(a.nValueE, b.nValueE);
    EXPECT_EQ(a.colorC, b.colorC);
    EXPECT_EQ(a.nValuesF, b.nValuesF);
    EXPECT_EQ(a.bUsePicture, b.bUsePicture);
    EXPECT_EQ(a.sPicturePath, b.sPicturePath);
}

class KeyboardTest : public ::testing::Test
{
protected:
    SwitchFake fake;
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

} // namespace

// The stored fields come back and save again byte for byte; the two unsaved ones are lost in
// the file but a copy carries them.
TEST_F(KeyboardTest, StoredFieldsComeBackAndTheCopyCarriesTheUnsavedOnes)
{
    std::unique_ptr<KeyBoardItem> item(makeKeyboard());
    const QByteArray bytes = savedItem(*item);
    std::unique_ptr<KeyBoardItem> back = rereadItem<KeyBoardItem>(KIND_KEYBOARD, bytes);
    ASSERT_TRUE(back);
    expectSameStoredFields(back->keyBoardPara(), item->keyBoardPara());
    EXPECT_TRUE(back->keyBoardPara().sText0.isEmpty());
    EXPECT_EQ(savedItem(*back), bytes);
    EXPECT_EQ(back->backRect(), back->findBackRect());
    ASSERT_NE(back->backRect(), nullptr);
    EXPECT_EQ(back->frameRect(), back->findFrameRect());
    ASSERT_NE(back->textChild(), nullptr);
    EXPECT_EQ(back->textChild()->type(), SimpleTextItemType);

    std::unique_ptr<KeyBoardItem> copy(static_cast<KeyBoardItem *>(item->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->keyBoardPara().sText0, QStringLiteral("unsaved"));
    EXPECT_EQ(copy->keyBoardPara().nValue0, (std::array<qint16, 4>{1, 2, 3, 4}));
    EXPECT_EQ(savedItem(*copy), bytes);
    EXPECT_NE(copy->backRect(), item->backRect());
    EXPECT_EQ(copy->backRect(), copy->findBackRect());
    EXPECT_EQ(copy->getItemKind(), KIND_KEYBOARD);

    KeyBoardItem empty;
    EXPECT_EQ(empty.Clone(), nullptr) << "a copy without children is refused";
}

// A stream cut inside the record fails the read; the fields before the cut are read as they
// were stored and the rest as a failed stream gives them, and the children are found as after
// any load (the scene's reader then discards the item).
TEST_F(KeyboardTest, ACutRecordFailsTheReadAfterTheFieldsBeforeTheCut)
{
    std::unique_ptr<KeyBoardItem> item(makeKeyboard(QColor(0, 160, 0), QStringLiteral("key.png")));
    const QByteArray bytes = savedItem(*item);
    const KeyBoardPara &stored = item->keyBoardPara();
    const struct {
        const char *where;
        int cut;
        bool recordRead; // every field before the picture path was in the bytes
    } cases[] = {
        {"in the group part", 8, false},
        {"in the picture path", int(bytes.size()) - 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        KeyBoardItem back;
        TvnDataStream in(bytes.left(c.cut));
        back.load(in);
        EXPECT_NE(in.status(), QDataStream::Ok);
        const KeyBoardPara &read = back.keyBoardPara();
        EXPECT_TRUE(read.sPicturePath.isEmpty());
        if (!c.recordRead) {
            EXPECT_FALSE(read.bUsePicture);
            EXPECT_EQ(read.nValueC, 0);
            continue;
        }
        EXPECT_EQ(read.colorsA, stored.colorsA);
        EXPECT_EQ(read.nValueC, stored.nValueC);
        EXPECT_EQ(read.colorC, stored.colorC);
        EXPECT_EQ(read.nValuesF, stored.nValuesF);
        EXPECT_TRUE(read.bUsePicture);
        EXPECT_NE(back.textChild(), nullptr);
        EXPECT_NE(back.backRect(), nullptr);
        EXPECT_NE(back.frameRect(), nullptr);
    }
}

// Repeated picture changes, and a load of an item saved with its picture, leave one picture
// child, laid over the text's rectangle, with the children stacked frame, back, picture, text.
TEST_F(KeyboardTest, OnePictureChildHoweverOftenThePictureIsShown)
{
    ASSERT_TRUE(writePicture(path("key.png"), QColor(0, 0, 255)));
    QGraphicsScene scene;
    KeyBoardItem *item = makeKeyboard(QColor(0, 160, 0), path("key.png"));
    scene.addItem(item);
    for (int i = 0; i < 3; ++i)
        item->changeItem(i, 1);
    ASSERT_EQ(pictureChildren(item), 1);
    EXPECT_EQ(item->childItems().size(), 4);
    QGraphicsItem *picture = nullptr;
    for (QGraphicsItem *child : item->childItems())
        if (child->type() == PixmapItemType)
            picture = child;
    EXPECT_EQ(picture->sceneBoundingRect(), item->textChild()->sceneBoundingRect());
    EXPECT_EQ(picture->zValue(), 3);
    EXPECT_EQ(item->frameRect()->zValue(), 1);
    EXPECT_EQ(item->backRect()->zValue(), 2);
    EXPECT_EQ(item->textChild()->zValue(), 5);
    EXPECT_EQ(scene.items().size(), 5) << "the replaced pictures left the scene";

    std::unique_ptr<KeyBoardItem> back = rereadItem<KeyBoardItem>(KIND_KEYBOARD, savedItem(*item));
    ASSERT_TRUE(back);
    EXPECT_EQ(pictureChildren(back.get()), 1);
    back->changeItem(0, 0);
    EXPECT_EQ(pictureChildren(back.get()), 1);
    QGraphicsScene other;
    other.addItem(back.get());
    back->changeItem(0, 0);
    EXPECT_EQ(pictureChildren(back.get()), 1);
    other.removeItem(back.get());
}

// Without a picture to show the children stay as they are.
TEST_F(KeyboardTest, NoPictureLeavesTheChildren)
{
    QFile junk(path("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    ASSERT_TRUE(writePicture(path("key.png"), QColor(0, 0, 255)));
    const struct {
        const char *name;
        bool use;
        QString file;
        bool dropBack;
    } cases[] = {
        {"switched off", false, path("key.png"), false},
        {"empty path", true, QString(), false},
        {"missing file", true, path("gone.png"), false},
        {"not a picture", true, path("junk.png"), false},
        {"no back rectangle", true, path("key.png"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<KeyBoardItem> item(makeKeyboard());
        KeyBoardPara p = item->keyBoardPara();
        p.bUsePicture = c.use;
        p.sPicturePath = c.file;
        item->setKeyBoardPara(p);
        if (c.dropBack) {
            delete item->findBackRect();
            item->findChildParts();
        }
        const QList<QGraphicsItem *> before = item->childItems();
        item->changeItem(0, 0);
        EXPECT_EQ(item->childItems(), before);
    }
}

// The text operations reach the text child; right alignment is stored as 0x86; the colour
// setters reach the frame and back rectangles.
TEST_F(KeyboardTest, SettersReachTheirChildren)
{
    std::unique_ptr<KeyBoardItem> item(makeKeyboard());
    auto *text = static_cast<QSimpleTextItem *>(item->textChild());
    item->setAlignment(6);
    EXPECT_EQ(text->getDrawAlignment(), 0x86);
    item->setText(QStringLiteral("Enter"));
    EXPECT_EQ(text->getText(), QStringLiteral("Enter"));
    item->setBackColor(QColor(1, 1, 1));
    EXPECT_EQ(item->backRect()->getBackColor(), QColor(1, 1, 1));
    item->setFrameColor(QColor(2, 2, 2));
    EXPECT_EQ(static_cast<QRectItem *>(item->frameRect())->getBackColor(), QColor(2, 2, 2));
    item->setFrontColor(QColor(3, 3, 3));
    EXPECT_EQ(item->backRect()->getFrontColor(), QColor(3, 3, 3));

    g_bEnglish = 1;
    EXPECT_EQ(item->getItemName(), QStringLiteral("Keyboard"));
    g_bEnglish = 0;
    EXPECT_EQ(item->getItemName(), QStringLiteral("键盘组件"));
}

// Packing copies the background picture while it is switched on and lies on the back rectangle;
// the reference becomes the package name and goes back after the packing. A file of which no
// copy can be made keeps its reference.
TEST_F(KeyboardTest, PackingTakesTheShownPictureWhoseCopyCanBeMade)
{
    ASSERT_TRUE(writePicture(path("key.png"), QColor(0, 0, 255)));
    QFile secret(path("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("password=1234\n");
    secret.close();
    QDir(dir.path()).mkpath(QStringLiteral("work/resource"));
    PictureCopies copies(dir.filePath(QStringLiteral("work")));
    int asked = 0;
    const KeyBoardItem::PictureCopier copier = [&](const QString &source, const QSizeF &box) {
        ++asked;
        return copies.copy(source, box);
    };

    // The picture goes in as a copy named under the project, and the map leads back to it.
    const auto packed = [&](KeyBoardItem *keyboard, QMap<QString, QString> &names) {
        keyboard->collectPicture(names, QStringLiteral("demo.xdh"), copier);
        EXPECT_TRUE(keyboard->keyBoardPara().sPicturePath.startsWith(QStringLiteral("Picture/demo.xdh/")))
            << keyboard->keyBoardPara().sPicturePath.toStdString();
        EXPECT_EQ(names.values(), QStringList{path("key.png")});
    };
    std::unique_ptr<KeyBoardItem> item(makeKeyboard(QColor(0, 160, 0), path("key.png")));
    QMap<QString, QString> names;
    packed(item.get(), names);
    EXPECT_EQ(asked, 1);
    item->restorePicture(names);
    EXPECT_EQ(item->keyBoardPara().sPicturePath, path("key.png"));

    for (const QString &refused : {path("secret.txt"), path("gone.png")}) {
        std::unique_ptr<KeyBoardItem> crafted(makeKeyboard(QColor(0, 160, 0), refused));
        QMap<QString, QString> none;
        crafted->collectPicture(none, QStringLiteral("demo.xdh"), copier);
        EXPECT_TRUE(none.isEmpty()) << refused.toStdString();
        EXPECT_EQ(crafted->keyBoardPara().sPicturePath, refused);
    }
    asked = 0;
    // Switched off, the picture stays out of the package.
    std::unique_ptr<KeyBoardItem> off(makeKeyboard(QColor(0, 160, 0), path("key.png")));
    KeyBoardPara p = off->keyBoardPara();
    p.bUsePicture = false;
    off->setKeyBoardPara(p);
    QMap<QString, QString> none;
    off->collectPicture(none, QStringLiteral("demo.xdh"), copier);
    EXPECT_EQ(asked, 0);

    // A keyboard without its back rectangle, where its picture lies, packs nothing: its
    // reference stays as it was and the map stays empty.
    std::unique_ptr<KeyBoardItem> bare(makeKeyboard(QColor(0, 160, 0), path("key.png")));
    for (QGraphicsItem *child : bare->childItems())
        if (child->data(ItemNameKey).toString() == QLatin1String("mBackRect"))
            delete child;
    bare->findChildParts();
    ASSERT_EQ(bare->backRect(), nullptr);
    QMap<QString, QString> bareNames;
    bare->collectPicture(bareNames, QStringLiteral("demo.xdh"), copier);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(bareNames.isEmpty());
    EXPECT_EQ(bare->keyBoardPara().sPicturePath, path("key.png"));
}
