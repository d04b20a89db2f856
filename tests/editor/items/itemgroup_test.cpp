// The composite item base: its defaults, picture and text children, setters and copying.
#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QTemporaryDir>
#include <memory>

#include "itemdatakey.h"
#include "language.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

namespace {

// A composite item that names its text child, as every derived item does in its builder.
class TextGroup : public QItemGroup
{
public:
    // Adding a text to the group does not make it the one the setters act on; this does. The group
    // still owns it as a child.
    void useTextChild(QGraphicsItem *t) { m_textItem = t; }
};

// A derived item with a state and language of its own, recording the redraw it was asked for.
class StatefulItem : public QItemGroup
{
public:
    // State 1 and language 0 differ from what the tests pass to the outer group, so the recorded
    // pair shows whose values arrived.
    int getCurState() override { return 1; }
    int getCurLanguage() override { return 0; }
    void changeItem(int state, int language) override { seen = {state, language}; }
    // The pair -9, -9 means no redraw was asked for.
    std::pair<int, int> seen{-9, -9};
};

// A vector picture file of the given size in the folder.
QString writeSvg(const QTemporaryDir &dir, const QString &name, int w, int h)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // The file is closed, and so flushed, when `f` goes out of scope on return, before a caller
    // loads the picture.
    if (f.open(QIODevice::WriteOnly))
        f.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                               "<rect width='%1' height='%2'/></svg>")
                    .arg(w)
                    .arg(h)
                    .toUtf8());
    return path;
}

// A group whose one child is a vector picture of the file, placed and scaled.
void addVectorPicture(QItemGroup &group, const QString &path, qreal scale, QPointF pos)
{
    auto *svg = new QGraphicsSvgItem(path);
    svg->setTransform(QTransform::fromScale(scale, scale));
    svg->setPos(pos);
    // The group takes ownership of the picture.
    group.addToGroup(svg);
    // `Clone` rebuilds a vector picture from the group's path, so the path has to be set along
    // with the child.
    group.setPicPath(path);
}

QPixmap filledPixmap(int w, int h)
{
    // A new pixmap's contents are undefined until it is filled.
    QPixmap p(w, h);
    p.fill(Qt::red);
    return p;
}

} // namespace

TEST(ItemGroup, PlainGroupDefaults)
{
    QItemGroup group;
    // Qt leaves type numbers from 65536 (`UserType`) up to applications; this one is 65536 + 23.
    EXPECT_EQ(group.type(), 65559);
    EXPECT_EQ(group.getItemKind(), 100);
    EXPECT_EQ(group.getCurState(), -1);
    EXPECT_EQ(group.getCurLanguage(), -1);
    // The string is passed as a variable to show that `checkMacro` leaves it as it was.
    QString macro = "keep";
    EXPECT_EQ(group.checkMacro(macro), 1);
    EXPECT_EQ(macro, "keep");
    EXPECT_TRUE(group.getAddrs().isEmpty());
    EXPECT_TRUE(group.getStateNames().isEmpty());
    EXPECT_TRUE(group.getFontNames().isEmpty());
    EXPECT_TRUE(group.addrList().isEmpty());
    EXPECT_TRUE(group.getLanTexts().texts.isEmpty());
    // Callers have to expect null from `Clone`.
    EXPECT_EQ(group.Clone(), nullptr) << "an empty group has nothing to copy";

    // The language is a global shared with the other tests, so it is put back at the end. The name
    // is looked up at each call and follows the switch at once.
    const int saved = g_bEnglish;
    g_bEnglish = 1;
    EXPECT_EQ(group.getItemName(), "Composite figure");
    g_bEnglish = 0;
    EXPECT_EQ(group.getItemName(), QString::fromUtf8("组合图形"));
    g_bEnglish = saved;
}

TEST(ItemGroup, PictureChildIsFoundInOrderOfTheRules)
{
    QItemGroup group;
    // This group comes first and holds a pixmap, but without a tag it is passed over and not
    // searched.
    auto *untagged = new QItemGroup();
    untagged->addToGroup(new QPixmapItem(filledPixmap(4, 4), QSize(4, 4)));
    auto *tagged = new QItemGroup();
    tagged->addToGroup(new QRectItem());
    // The tag alone makes this group the picture: it holds only a rectangle, and it wins over the
    // pixmap added after it.
    tagged->setData(ItemTagKey, 199);
    auto *pixmap = new QPixmapItem(filledPixmap(4, 4), QSize(4, 4));
    group.addToGroup(untagged);
    group.addToGroup(tagged);
    group.addToGroup(pixmap);
    EXPECT_EQ(group.getPicItem(), tagged) << "a group tagged 0 is skipped, even holding pictures";

    QItemGroup marked;
    auto *back = new QRectItem();
    back->setName("mBackRect");
    auto *mark = new QRectItem();
    // A plain rectangle counts as the picture when its `ItemNameKey` data is 1000; the one named
    // mBackRect does not.
    mark->setData(ItemNameKey, 1000);
    marked.addToGroup(back);
    EXPECT_EQ(marked.getPicItem(), nullptr);
    marked.addToGroup(mark);
    EXPECT_EQ(marked.getPicItem(), mark);
}

TEST(ItemGroup, AspectRatioComesFromAPixmapPictureOnly)
{
    QItemGroup withPixmap;
    // The ratio comes from the shown size, 200 / 100 = 2, not from the square 10 by 10 pixels.
    withPixmap.addToGroup(new QPixmapItem(filledPixmap(10, 10), QSize(200, 100)));
    EXPECT_DOUBLE_EQ(withPixmap.aspectRatio(), 2.0);

    QTemporaryDir dir;
    QItemGroup withSvg;
    // The drawing is 40 by 10, yet the ratio is 1 and not 4, because a vector picture is not
    // measured.
    addVectorPicture(withSvg, writeSvg(dir, "p.svg", 40, 10), 1, QPointF());
    EXPECT_DOUBLE_EQ(withSvg.aspectRatio(), 1.0);
}

TEST(ItemGroup, TextSettersActOnTheNamedTextChildOnly)
{
    TextGroup group;
    auto *text = new QSimpleTextItem("old");
    group.addToGroup(text);
    group.setText("new");
    EXPECT_EQ(text->getText(), "old") << "a combined group has no text child of its own";
    // `getTextItem` finds the text among the children even when the setters have no text child to
    // act on.
    EXPECT_EQ(group.getTextItem(), text);

    group.useTextChild(text);
    group.setText("new");
    group.setFontSize(22);
    group.setFontName("simsun");
    group.setFontBold(true);
    group.setFontItalic(true);
    group.setFontUnderline(true);
    group.setTextColor(Qt::green);
    EXPECT_EQ(text->getText(), "new");
    EXPECT_EQ(text->getFontSize(), 22);
    EXPECT_EQ(text->getFontFamily(), "simsun");
    EXPECT_TRUE(text->isBold());
    EXPECT_TRUE(text->isItalic());
    EXPECT_TRUE(text->isUnderline());
    EXPECT_EQ(text->getFontColor(), QColor(Qt::green));

    group.setAlignment(6);
    EXPECT_EQ(text->getAlignment(), 6);
    EXPECT_EQ(text->getDrawAlignment(), 0x86);
    // 0x81 is `Qt::AlignLeft` with `Qt::AlignVCenter`.
    group.setAlignment(4);
    EXPECT_EQ(text->getDrawAlignment(), 0x81);
    // The code itself is stored as 3, while the drawing flags stay as the call with 4 left them.
    group.setAlignment(3);
    EXPECT_EQ(text->getAlignment(), 3);
    EXPECT_EQ(text->getDrawAlignment(), 0x81) << "codes other than 4, 5, 6 keep the flags";
}

TEST(ItemGroup, ChangeItemPassesEachChildItsOwnStateAndLanguage)
{
    QItemGroup outer;
    auto *inner = new QItemGroup();
    auto *item = new StatefulItem();
    inner->addToGroup(item);
    outer.addToGroup(inner);
    // The 5 and 2 stop at the outer group: the item two levels down is redrawn with what its own
    // `getCurState` and `getCurLanguage` return.
    outer.changeItem(5, 2);
    EXPECT_EQ(item->seen, std::make_pair(1, 0));
}

TEST(ItemGroup, CloneCopiesChildrenInOrderWithNameAndTagButNoIdList)
{
    QGraphicsScene scene;
    auto *group = new QItemGroup();
    auto *rect = new QRectItem(QRectF(0, 0, 30, 20), nullptr);
    auto *text = new QSimpleTextItem(QRectF(0, 40, 50, 20), "T");
    auto *nested = new QItemGroup();
    nested->addToGroup(new QRectItem(QRectF(60, 0, 10, 10), nullptr));
    group->addToGroup(rect);
    group->addToGroup(text);
    group->addToGroup(nested);
    group->setData(ItemNameKey, "G");
    group->setData(ItemTagKey, 7);
    // The id list is set only to show that the copy leaves it out, while name, tag and `m_itemId`
    // go along.
    group->setData(ItemIdListKey, QStringList{"a"});
    group->m_itemId = 42;
    scene.addItem(group);
    // The group moves after its children are in, so the copy has to take over its position as well
    // for the children to lie in the same place.
    group->setPos(100, 50);

    QGraphicsItem *made = group->Clone();
    ASSERT_NE(made, nullptr);
    auto *copy = dynamic_cast<QItemGroup *>(made);
    ASSERT_NE(copy, nullptr);
    const QList<QGraphicsItem *> kids = copy->childItems();
    ASSERT_EQ(kids.size(), 3);
    EXPECT_EQ(kids[0]->type(), RectItemType);
    EXPECT_EQ(kids[1]->type(), SimpleTextItemType);
    EXPECT_EQ(kids[2]->type(), ItemGroupType);
    // The copied children cannot be selected on their own, only as part of the group.
    for (QGraphicsItem *k : kids)
        EXPECT_FALSE(k->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), "G");
    EXPECT_EQ(copy->data(ItemTagKey).toInt(), 7);
    EXPECT_FALSE(copy->data(ItemIdListKey).isValid());
    EXPECT_EQ(copy->m_itemId, 42);
    EXPECT_EQ(copy->parentItem(), nullptr);
    // Without a parent or a scene the copy belongs to the caller, hence the delete below.
    EXPECT_EQ(copy->scene(), nullptr);
    EXPECT_EQ(kids[0]->sceneBoundingRect(), rect->sceneBoundingRect()) << "copies lie where the originals lie";
    delete copy;
}

TEST(ItemGroup, CloneOfUncopyableChildrenIsNull)
{
    QItemGroup group;
    // A bare Qt rectangle is not an item the group can copy. With no child copied the result is
    // null, as for an empty group.
    group.addToGroup(new QGraphicsRectItem(0, 0, 5, 5));
    EXPECT_EQ(group.Clone(), nullptr);
}

TEST(ItemGroup, CloneRebuildsAVectorPictureFromTheGroupPath)
{
    QTemporaryDir dir;
    const QString svgPath = writeSvg(dir, "p.svg", 20, 10);
    QGraphicsScene scene;
    auto *group = new QItemGroup();
    auto *svg = new QGraphicsSvgItem(svgPath);
    // Unequal factors show that each axis keeps its own scale: 20 by 10 becomes 60 by 50, at 100 +
    // 7 and 50 + 9.
    svg->setTransform(QTransform::fromScale(3, 5));
    svg->setPos(7, 9);
    svg->setZValue(4);
    group->addToGroup(svg);
    group->setPicPath(svgPath);
    scene.addItem(group);
    group->setPos(100, 50);
    ASSERT_EQ(svg->sceneBoundingRect(), QRectF(107, 59, 60, 50));

    std::unique_ptr<QGraphicsItem> made(group->Clone());
    auto *copy = dynamic_cast<QItemGroup *>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPicPath(), svgPath);
    ASSERT_EQ(copy->childItems().size(), 1);
    QGraphicsItem *picture = copy->childItems().first();
    EXPECT_EQ(picture->type(), int(QGraphicsSvgItem::Type));
    EXPECT_NE(picture, svg);
    // The new picture loads at its own 20 by 10, so this also checks that the child's scale is
    // carried over.
    EXPECT_EQ(picture->sceneBoundingRect(), QRectF(107, 59, 60, 50)) << "the copy covers the child's place";
    EXPECT_EQ(picture->zValue(), 4);
    EXPECT_FALSE(picture->flags() & QGraphicsItem::ItemIsSelectable);
}

TEST(ItemGroup, StateAndPictureRefreshesWalkTheWholeTree)
{
    // A derived item that records what it is asked to redraw.
    class Recorder : public StatefulItem
    {
    public:
        // Overriding `changePicture` as well keeps the two kinds of refresh apart, each with its
        // own record.
        void changePicture(int state, int language) override { pictureSeen = {state, language}; }
        std::pair<int, int> pictureSeen{-9, -9};
    };
    QItemGroup outer;
    auto *inner = new QItemGroup();
    auto *deep = new Recorder();
    auto *direct = new Recorder();
    inner->addToGroup(deep);
    outer.addToGroup(inner);
    outer.addToGroup(direct);

    outer.changePicture(5, 2);
    EXPECT_EQ(deep->pictureSeen, std::make_pair(1, 0)) << "each item is redrawn in its own state and language";
    EXPECT_EQ(direct->pictureSeen, std::make_pair(1, 0));
    // This has to be checked before `changeItem` runs below, which fills `seen`.
    EXPECT_EQ(deep->seen, std::make_pair(-9, -9)) << "a picture refresh is no state change";

    outer.changeItem(7, 3);
    EXPECT_EQ(deep->seen, std::make_pair(1, 0));
    EXPECT_EQ(direct->seen, std::make_pair(1, 0));
}

TEST(ItemGroup, APictureThatShowsNothingKeepsItsPlaceAndRatio)
{
    // A picture child with no pixels (a picture cut to nothing) has no ratio to keep.
    QItemGroup empty;
    // With no pixels there is no height to divide by, so the ratio falls back to 1.
    empty.addToGroup(new QPixmapItem());
    EXPECT_DOUBLE_EQ(empty.aspectRatio(), 1.0);

    // A vector picture whose file is gone has no size of its own: the copy keeps the area.
    QTemporaryDir dir;
    const QString svgPath = writeSvg(dir, "gone.svg", 20, 10);
    QItemGroup group;
    addVectorPicture(group, svgPath, 2, QPointF(5, 6));
    // The file goes only after the child has loaded it: the original still knows its size, while
    // the copy finds nothing to load.
    ASSERT_TRUE(QFile::remove(svgPath));
    std::unique_ptr<QGraphicsItem> copy(group.Clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->childItems().size(), 1);
    // The area is the original's: 20 by 10 at scale 2 gives 40 by 20 at (5, 6).
    EXPECT_EQ(copy->childItems().first()->sceneBoundingRect(), QRectF(5, 6, 40, 20));
}
